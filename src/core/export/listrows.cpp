/*
 * Turns the document's used service tables and favourite groups into plain row values.
 * buildListRows first decodes every satellite name once into a TuningTable, then fills the TV and
 * radio rows from it, and last walks the used groups, listing each group's entries and recording
 * on each referenced row which groups hold it. A reference to a satellite, transponder, kind or
 * service outside the used tables is dropped, or left as no tuning, rather than failing.
 */
#include "export/listrows.h"

#include "database/servicetable.h"
#include "database/usedtables.h"
#include "text/cp1254.h"

#include <algorithm>

namespace tovanel::listexport {

std::optional<TableChoice> parseTableChoice(std::string_view word) {
    if (word == "tv")
        return TableChoice::Tv;
    if (word == "radio")
        return TableChoice::Radio;
    if (word == "both")
        return TableChoice::Both;
    return std::nullopt;
}

// Both leaves the switch and reaches the final return, which lists TV before radio.
std::vector<ServiceKind> kindsOf(TableChoice tables) {
    switch (tables) {
    case TableChoice::Tv:
        return {ServiceKind::Tv};
    case TableChoice::Radio:
        return {ServiceKind::Radio};
    case TableChoice::Both:
        break;
    }
    return {ServiceKind::Tv, ServiceKind::Radio};
}

std::string_view tableWord(ServiceKind kind) {
    // Any kind other than Tv reads as "radio".
    return kind == ServiceKind::Tv ? "tv" : "radio";
}

namespace {

// The tuning of every used transponder slot, decoded once: a full list has
// far more services than satellites.
class TuningTable {
  public:
    // Names are converted from CP1254 to UTF-8 here, once per satellite, so each row only copies a
    // string; m_names is indexed by satellite index.
    explicit TuningTable(const CTovanelDoc& doc) : m_doc(doc) {
        m_names.reserve(doc.satelliteCount());
        for (std::size_t s = 0; s < doc.satelliteCount(); ++s)
            m_names.push_back(text::cp1254ToUtf8(doc.satellite(s).name()));
    }
    // Returns nothing for a satellite index at or past the satellite count (the size of m_names),
    // or a transponder index at or past that satellite's used transponders.
    std::optional<TuningRow> of(std::uint8_t satellite, unsigned tp) const {
        if (satellite >= m_names.size())
            return std::nullopt;
        const ConstSatellite sat = m_doc.satellite(satellite);
        if (tp >= usedTransponders(sat))
            return std::nullopt;
        const ConstTransponder t = sat.transponder(tp);
        // A nonzero polarity reads as 'H' and zero as 'V'.
        return TuningRow{m_names[satellite], t.frequency(), t.polarity() ? 'H' : 'V', t.symbolRate()};
    }

  private:
    // Only a reference is kept, so the document must outlive the table.
    const CTovanelDoc& m_doc;
    std::vector<std::string> m_names;
};

std::vector<ServiceRow> serviceRows(const CTovanelDoc& doc, const TuningTable& tuning, ServiceKind kind) {
    // The vector is sized to the used services up front; position is the 1-based table index, so
    // service 0 becomes position 1.
    std::vector<ServiceRow> rows(usedServices(doc, kind));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ConstService s = doc.service(kind, i);
        ServiceRow& r = rows[i];
        r.kind = kind;
        r.position = i + 1;
        r.name = text::cp1254ToUtf8(s.name());
        r.tuning = tuning.of(s.satelliteIndex(), s.tpIndex());
        r.serviceId = s.serviceId();
        r.videoPid = s.videoPid();
        // The cast narrows audioPid() to the row's 16-bit field.
        r.audioPid = static_cast<std::uint16_t>(s.audioPid());
        r.pcrPid = s.pcrPid();
        r.pmtPid = s.pmtPid();
        r.scrambled = s.scrambled();
        r.locked = s.locked();
        r.skip = s.skip();
    }
    return rows;
}

} // namespace

// The TV and radio rows must exist before the group loop, because it indexes them to record
// memberships.
ListRows buildListRows(const CTovanelDoc& doc) {
    const TuningTable tuning(doc);
    ListRows out;
    out.tv = serviceRows(doc, tuning, ServiceKind::Tv);
    out.radio = serviceRows(doc, tuning, ServiceKind::Radio);
    const std::size_t groups = usedGroups(doc);
    out.groups.reserve(groups);
    for (std::size_t g = 0; g < groups; ++g) {
        const ConstFavoriteGroup group = doc.favoriteGroup(g);
        GroupRow& row = out.groups.emplace_back();
        row.name = text::cp1254ToUtf8(group.name());
        for (std::size_t e = 0; e < usedEntries(group); ++e) {
            const std::uint8_t k = group.kind(e);
            const std::int16_t v = group.entry(e);
            // Kinds above 1 and negative entries name no row and are skipped, so they appear
            // neither in the group's entries nor in any row's groups.
            if (k > 1 || v < 0)
                continue;
            const auto kind = static_cast<ServiceKind>(k);
            auto& rows = kind == ServiceKind::Tv ? out.tv : out.radio;
            const auto index = static_cast<std::size_t>(v);
            // An index at or past the used rows of that kind is skipped in the same way.
            if (index >= rows.size())
                continue;
            // Entry value 4 becomes position 5, matching the 1-based ServiceRow::position.
            row.entries.push_back({kind, index + 1});
            // Groups are visited in order, so a repeat of this group is last.
            auto& held = rows[index].groups;
            // Entries 3 and 3 in group 2 thus give row 3 the groups {2}, not {2, 2}.
            if (held.empty() || held.back() != g)
                held.push_back(g);
        }
    }
    return out;
}

} // namespace tovanel::listexport
