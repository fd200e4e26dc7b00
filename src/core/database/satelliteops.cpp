/*
 * Edits the satellite and transponder tables in place and keeps every service's satellite and
 * transponder indexes pointing at the same records afterwards. Destructive methods validate the
 * selection and ask through prompter(). They remove the services that would lose their record in
 * one mark-and-purge pass, shift the later slots down with memmove, then decrement the indexes
 * that pointed past the removed slot. Two transponders count as one when sameTransponder says so.
 */
#include "database/servicetable.h"
#include "database/sametransponder.h"
#include "database/tovaneldoc.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tovanel {

using namespace serviceops;

namespace {

constexpr std::string_view kErrorCaption = "Error";
constexpr std::string_view kQuestionCaption = "Warnning";

constexpr std::string_view kCannotAddSatellite = "Cannot add more satellite!";
constexpr std::string_view kSameSatelliteName = "Same Satellite Name is exist!";
constexpr std::string_view kSatelliteNameTooShort = "Satellite Name is too short!";
constexpr std::string_view kDeleteSatellite = "Delete Satellite?";
constexpr std::string_view kServicesUseSatellite =
    "One or more TV/Radio services use this sat info.\nWant to continue?";
constexpr std::string_view kDeleteTransponder = "Delete TP information?";
constexpr std::string_view kServicesUseTransponder =
    "One or more TV/Radio services use this TP info.\nWant to continue?";

using layout::kSatelliteLimit;
using layout::kSatelliteNameLimit;

constexpr ServiceKind kServiceKinds[] = {ServiceKind::Tv, ServiceKind::Radio};

// Stops at the first service for which pred holds, handing it the const view of each service of
// both tables, TV first.
template <typename Pred> bool anyService(CTovanelDoc& doc, Pred pred) {
    for (ServiceKind kind : kServiceKinds)
        for (std::size_t i = 0; i < usedServices(doc, kind); ++i)
            if (pred(std::as_const(doc).service(kind, i)))
                return true;
    return false;
}

// Matches are only marked inside the loop and purged once afterwards, so the positions being
// walked never shift under the loop.
template <typename Pred> void removeServices(CTovanelDoc& doc, Pred pred) {
    for (ServiceKind kind : kServiceKinds)
        for (std::size_t i = 0; i < usedServices(doc, kind); ++i)
            if (pred(std::as_const(doc).service(kind, i)))
                doc.MarkDeleted(kind, i);
    doc.PurgeDeletedServices();
}

// The dialog allows 15 characters; other sources are cut to the field.
std::string_view satelliteNameField(std::string_view entered) {
    // Cuts at the first NUL or at kSatelliteNameLimit, whichever comes first; find gives npos when
    // there is no NUL, so then only the limit applies.
    return entered.substr(0, std::min(entered.find('\0'), kSatelliteNameLimit));
}

// Clears the whole record first, then sets the name and gives both tuners, 0 and 1, the same LNB
// defaults.
void fillNewSatellite(Satellite sat, std::string_view name) {
    std::ranges::fill(sat.bytes(), 0);
    sat.setName(name);
    for (std::size_t tuner = 0; tuner < 2; ++tuner) {
        Lnb lnb = sat.lnb(tuner);
        lnb.setLnbPower(true);
        lnb.setDualLo(true);
        lnb.setLoLow(9750);
        lnb.setLoHigh(10600);
        lnb.setExt8(127);
        lnb.setExt9(127);
    }
}

} // namespace

bool CTovanelDoc::CanAddSatellite() {
    if (satelliteCount() >= kSatelliteLimit) {
        prompter().message(kCannotAddSatellite, kErrorCaption, PromptIcon::Error);
        return false;
    }
    return true;
}

// The name is cut as AddSatellite cuts it, and duplicates are checked before length, so an
// existing one-character name gets the duplicate message; the comparison is byte for byte.
bool CTovanelDoc::CheckSatelliteName(std::string_view entered) {
    const std::string_view name = satelliteNameField(entered);
    const std::size_t n = satelliteCount();
    for (std::size_t s = 0; s < n; ++s)
        if (std::as_const(*this).satellite(s).name() == name) {
            prompter().message(kSameSatelliteName, kErrorCaption, PromptIcon::Error);
            return false;
        }
    if (name.size() < 2) {
        prompter().message(kSatelliteNameTooShort, kErrorCaption, PromptIcon::Error);
        return false;
    }
    return true;
}

// Returns the new satellite's index, which is the old count, or nothing when the table is full or
// the name is rejected, each refusal having shown its error.
std::optional<std::size_t> CTovanelDoc::AddSatellite(std::string_view entered) {
    if (!CanAddSatellite())
        return std::nullopt;
    const std::string_view name = satelliteNameField(entered);
    if (!CheckSatelliteName(name))
        return std::nullopt;
    const std::size_t n = satelliteCount();
    fillNewSatellite(satellite(n), name);
    std::ranges::fill(satellite(n + 1).bytes(), 0);
    setSatelliteCount(static_cast<std::uint8_t>(n + 1));
    return n;
}

// Returns true only when the satellite was removed; an empty selection, an index past the used
// satellites or a No at either prompt changes nothing.
bool CTovanelDoc::DeleteSatellite(std::optional<std::size_t> selected) {
    const std::size_t n = usedSatellites(*this);
    if (!selected || *selected >= n)
        return false;
    const std::size_t s = *selected;
    if (!prompter().askYesNo(kDeleteSatellite, kQuestionCaption, PromptIcon::Warning))
        return false;
    auto onSatellite = [s](const ConstService& svc) { return svc.satelliteIndex() == s; };
    if (anyService(*this, onSatellite)) {
        if (!prompter().askYesNo(kServicesUseSatellite, kQuestionCaption, PromptIcon::Warning))
            return false;
        // Services go before any index moves: onSatellite compares against the old index s, and
        // after renumbering the services of satellite s+1 would carry s and be purged too.
        removeServices(*this, onSatellite);
    }

    auto table = region(layout::kSatelliteTableOffset, layout::kSatelliteTableSize);
    const std::size_t size = layout::kSatelliteSize;
    // Moves every later slot down one record: with n = 4 and s = 1, old slots 2 and 3 become 1 and
    // 2, and the last used slot is then cleared.
    std::memmove(table.data() + s * size, table.data() + (s + 1) * size,
                 (layout::kSatelliteSlots - 1 - s) * size);
    std::ranges::fill(satellite(n - 1).bytes(), 0);
    // The shifted satellites also store their own position, so their satellite number and each of
    // their transponder slots, used or not, drop by one.
    for (std::size_t moved = s; moved + 1 < n; ++moved) {
        Satellite sat = satellite(moved);
        for (std::size_t t = 0; t < layout::kTransponderSlots; ++t) {
            Transponder tp = sat.transponder(t);
            tp.setSatelliteIndex(static_cast<std::uint8_t>(tp.satelliteIndex() - 1));
        }
        sat.setSatelliteNumber(static_cast<std::uint8_t>(sat.satelliteNumber() - 1));
    }
    for (ServiceKind kind : kServiceKinds)
        for (std::size_t i = 0; i < usedServices(*this, kind); ++i) {
            Service svc = service(kind, i);
            if (svc.satelliteIndex() > s)
                svc.setSatelliteIndex(static_cast<std::uint8_t>(svc.satelliteIndex() - 1));
        }
    setSatelliteCount(static_cast<std::uint8_t>(n - 1));
    return true;
}

std::optional<std::size_t> CTovanelDoc::AddTransponder(std::optional<std::size_t> selected,
                                                       std::uint16_t frequency, std::uint16_t symbolRate,
                                                       unsigned polarity) {
    // Returns the index of the transponder now holding the values, or nothing for a bad selection
    // or a full transponder table.
    if (!selected || *selected >= usedSatellites(*this))
        return std::nullopt;
    const std::size_t s = *selected;
    Satellite sat = satellite(s);
    const std::size_t count = usedTransponders(sat);
    // Only bit 0 is kept, both for the comparison and for the stored value.
    polarity &= 1;
    for (std::size_t i = 0; i < count; ++i) {
        Transponder tp = sat.transponder(i);
        // Only a transponder the receiver tunes as entered (mode 0) takes
        // the new values in place.
        if (tp.tpMode() == 0 && sameTransponder(tp.polarity(), tp.frequency(), polarity, frequency)) {
            // With 11836 on the same polarisation already present, entering 11838 lands here and
            // rewrites that transponder to 11838 instead of adding a second one.
            tp.setFrequency(frequency);
            tp.setSymbolRate(symbolRate);
            return i;
        }
    }
    if (count >= layout::kTransponderSlots)
        return std::nullopt;
    Transponder tp = sat.transponder(count);
    // A new transponder starts zeroed, so its mode is 0 and a later entry within 3 MHz updates it
    // in place.
    std::ranges::fill(tp.bytes(), 0);
    tp.setSatelliteIndex(static_cast<std::uint8_t>(s));
    tp.setPolarity(polarity);
    tp.setFrequency(frequency);
    tp.setSymbolRate(symbolRate);
    sat.setTpCount(static_cast<std::uint16_t>(count + 1));
    return count;
}

bool CTovanelDoc::EditTransponder(std::optional<std::size_t> selected, std::optional<std::size_t> row,
                                  std::uint16_t frequency, std::uint16_t symbolRate, unsigned polarity) {
    if (!selected || *selected >= usedSatellites(*this))
        return false;
    Satellite sat = satellite(*selected);
    if (!row || *row >= usedTransponders(sat))
        return false;
    Transponder tp = sat.transponder(*row);
    tp.setFrequency(frequency);
    tp.setSymbolRate(symbolRate);
    tp.setPolarity(polarity & 1);
    return true;
}

bool CTovanelDoc::DeleteTransponder(std::optional<std::size_t> selected, std::optional<std::size_t> row) {
    if (!prompter().askYesNo(kDeleteTransponder, kQuestionCaption, PromptIcon::Warning))
        return false;
    if (!selected || *selected >= usedSatellites(*this))
        return false;
    const std::size_t s = *selected;
    Satellite sat = satellite(s);
    const std::size_t count = usedTransponders(sat);
    if (!row || *row >= count)
        return false;
    const std::size_t t = *row;
    // The row index alone is shared by every satellite, so only services on satellite s count.
    auto onTransponder = [s, t](const ConstService& svc) {
        return svc.satelliteIndex() == s && svc.tpIndex() == t;
    };
    if (anyService(*this, onTransponder)) {
        if (!prompter().askYesNo(kServicesUseTransponder, kQuestionCaption, PromptIcon::Warning))
            return false;
        removeServices(*this, onTransponder);
    }

    auto slots =
        sat.bytes().subspan(layout::kSatTransponders, layout::kTransponderSlots * layout::kTransponderSize);
    const std::size_t size = layout::kTransponderSize;
    // Later transponder slots of this satellite move down one; services pointing at them are
    // renumbered below, after those on row t were purged.
    std::memmove(slots.data() + t * size, slots.data() + (t + 1) * size,
                 (layout::kTransponderSlots - 1 - t) * size);
    sat.setTpCount(static_cast<std::uint16_t>(count - 1));
    for (ServiceKind kind : kServiceKinds)
        for (std::size_t i = 0; i < usedServices(*this, kind); ++i) {
            Service svc = service(kind, i);
            // Only services of satellite s past row t move: with t = 2, a service on row 5 becomes
            // row 4.
            if (svc.satelliteIndex() == s && svc.tpIndex() > t)
                svc.setTpIndex(svc.tpIndex() - 1);
        }
    return true;
}

} // namespace tovanel
