/*
 * Writes the whole database as one JSON text: every satellite with its two LNB blocks and its
 * transponders, the used TV and radio services each with its NVOD record, every favourite group
 * slot, the system and extra settings, and the positioner. Each record builder sets its named
 * fields and then calls putUnnamed, which keeps any bits outside the schema mask as hex, so no bit
 * of a record is lost. The tree uses an ordered JSON type, so members come out in insertion order,
 * and a custom writer prints it with short scalar containers on one line. exportDatabase turns an
 * allocation failure into a failed Status with empty output.
 */
#include "jsonio/jsonio.h"

#include "database/usedtables.h"
#include "jsonio/schema.h"
#include "text/cp1254.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <new>

namespace tovanel::jsonio {

namespace {

using Json = nlohmann::ordered_json;
using Bytes = std::span<const std::uint8_t>;

// Lowercase hex, two digits per byte, high nibble first: byte 0x3A gives "3a", and an empty span
// gives an empty string.
std::string hex(Bytes bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

// The bits of a record that no named field covers; only written when some
// of them are set, so that ordinary records stay short.
void putUnnamed(Json& o, Bytes record, Bytes mask) {
    // Every byte is written, zero or not, so the string has two digits per record byte and its
    // positions line up with the record; the mask is read at the same index, so it needs at least
    // as many bytes as the record.
    std::string digits;
    bool any = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        // Clearing the masked bits leaves only the unnamed ones: record byte 0xF3 with mask 0xF0
        // gives "03".
        const std::uint8_t b = static_cast<std::uint8_t>(record[i] & ~mask[i]);
        any = any || b != 0;
        const std::uint8_t one[1] = {b};
        digits += hex(one);
    }
    if (any)
        o["unnamed"] = digits;
}

// The name up to its terminator, decoded; whatever the field holds after the
// terminator is kept as hex when it is not all zero.
void putName(Json& o, Bytes field) {
    // n is the index of the first zero byte, or the field size when there is none, so a full field
    // is a name without a terminator.
    const std::size_t n = static_cast<std::size_t>(std::find(field.begin(), field.end(), 0) - field.begin());
    const auto raw = field.first(n);
    o["name"] = text::cp1254ToUtf8(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()));
    // The tail begins after the terminator; when the name fills the field, or leaves room only for
    // the terminator, there is no tail to keep.
    if (n + 1 < field.size()) {
        const auto tail = field.subspan(n + 1);
        if (std::any_of(tail.begin(), tail.end(), [](std::uint8_t b) { return b != 0; }))
            o["nameTail"] = hex(tail);
    }
}

Json lnbJson(ConstLnb lnb) {
    Json o = Json::object();
    o["lnbPower"] = lnb.lnbPower();
    o["switch12V"] = lnb.switch12V();
    o["diseqc"] = lnb.diseqc();
    o["dualLo"] = lnb.dualLo();
    o["tone22k"] = lnb.tone22k();
    o["loLow"] = lnb.loLow();
    o["loHigh"] = lnb.loHigh();
    o["ext6Flag"] = lnb.ext6Flag();
    o["ext6Value"] = lnb.ext6Value();
    o["ext7"] = lnb.ext7();
    o["ext8"] = lnb.ext8();
    o["ext9"] = lnb.ext9();
    o["ext10"] = lnb.ext10();
    o["tunerLink"] = lnb.tunerLink();
    putUnnamed(o, lnb.bytes(), schema::kLnbMask);
    return o;
}

Json transponderJson(ConstTransponder tp) {
    Json o = Json::object();
    o["satelliteIndex"] = tp.satelliteIndex();
    o["polarity"] = tp.polarity();
    o["tpMode"] = tp.tpMode();
    o["frequency"] = tp.frequency();
    o["symbolRate"] = tp.symbolRate();
    o["tpExtra"] = tp.tpExtra();
    putUnnamed(o, tp.bytes(), schema::kTransponderMask);
    return o;
}

Json satelliteJson(ConstSatellite sat) {
    Json o = Json::object();
    putName(o, sat.nameField());
    o["satelliteNumber"] = sat.satelliteNumber();
    o["tailByte"] = sat.tailByte();
    Json words = Json::array();
    for (std::size_t k = 0; k < layout::kSatTailWordCount; ++k)
        words.push_back(sat.tailWord(k));
    o["tailWords"] = words;
    // Two LNB blocks per satellite, written in index order.
    o["lnb"] = Json::array({lnbJson(sat.lnb(0)), lnbJson(sat.lnb(1))});
    Json tps = Json::array();
    // Transponders run to tpCount, which exportInto has already checked against the slot count.
    for (std::size_t t = 0; t < sat.tpCount(); ++t)
        tps.push_back(transponderJson(sat.transponder(t)));
    o["transponders"] = tps;
    return o;
}

Json nvodJson(ConstNvod nvod) {
    Json o = Json::object();
    o["nvodMode"] = nvod.nvodMode();
    o["nvodValue"] = nvod.nvodValue();
    putUnnamed(o, nvod.bytes(), schema::kNvodMask);
    return o;
}

Json serviceJson(ConstService svc, ConstNvod nvod) {
    Json o = Json::object();
    o["satelliteIndex"] = svc.satelliteIndex();
    o["tpIndex"] = svc.tpIndex();
    o["skip"] = svc.skip();
    o["locked"] = svc.locked();
    o["scrambled"] = svc.scrambled();
    o["deleted"] = svc.deleted();
    o["serviceId"] = svc.serviceId();
    o["pmtPid"] = svc.pmtPid();
    o["pcrPid"] = svc.pcrPid();
    // videoPid is written only for TV services, and the mask below follows the same kind split.
    if (svc.kind() == ServiceKind::Tv)
        o["videoPid"] = svc.videoPid();
    o["audioPid"] = svc.audioPid();
    o["audioExtra"] = svc.audioExtra();
    putName(o, svc.nameField());
    o["pvrBits"] = svc.pvrBits();
    if (svc.kind() == ServiceKind::Tv)
        putUnnamed(o, svc.bytes(), schema::kTvServiceMask);
    else
        putUnnamed(o, svc.bytes(), schema::kRadioServiceMask);
    o["nvod"] = nvodJson(nvod);
    return o;
}

Json favoriteGroupJson(ConstFavoriteGroup group) {
    Json o = Json::object();
    putName(o, group.nameField());
    o["entryCount"] = group.entryCount();
    // Both arrays run to the last entry that is used or holds anything, so
    // free entries keep their bytes without padding every group to 50.
    std::size_t len = std::min<std::size_t>(group.entryCount(), layout::kFavoriteEntrySlots);
    // Starting from the entry count capped at the slot count, any later slot with a nonzero entry
    // or kind moves the end just past it: count 3 with slot 7 holding a kind gives 8 values in
    // each array.
    for (std::size_t i = len; i < layout::kFavoriteEntrySlots; ++i)
        if (group.entry(i) != 0 || group.kind(i) != 0)
            len = i + 1;
    Json entries = Json::array();
    Json kinds = Json::array();
    for (std::size_t i = 0; i < len; ++i) {
        entries.push_back(group.entry(i));
        kinds.push_back(group.kind(i));
    }
    o["entries"] = entries;
    o["kinds"] = kinds;
    putUnnamed(o, group.bytes(), schema::kFavoriteGroupMask);
    return o;
}

Json systemSettingsJson(ConstSystemSettings s) {
    Json o = Json::object();
    o["currentTvIndex"] = s.currentTvIndex();
    o["altTvIndex"] = s.altTvIndex();
    o["currentRadioIndex"] = s.currentRadioIndex();
    o["altRadioIndex"] = s.altRadioIndex();
    o["favoriteGroupCount"] = s.favoriteGroupCount();
    o["currentFavoriteGroup"] = s.currentFavoriteGroup();
    putUnnamed(o, s.bytes(), schema::kSystemSettingsMask);
    return o;
}

bool isScalar(const Json& v) {
    // Strings, numbers, booleans and null are scalars; arrays and objects are not.
    return !v.is_structured();
}

std::string scalarText(const Json& v) {
    // A compact dump with strict error handling, so a string that is not valid UTF-8 throws rather
    // than being altered; keys go through here as well.
    return v.dump(-1, ' ', false, Json::error_handler_t::strict);
}

// One line for an array of scalars, and for a small object of scalars (a
// transponder, an NVOD entry); everything else one member per line.
bool fitsOnOneLine(const Json& v, std::string& line) {
    // Any nested array or object sends the value to the multi-line form.
    if (!std::all_of(v.begin(), v.end(), isScalar))
        return false;
    line = v.is_array() ? "[" : "{";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first)
            line += ", ";
        first = false;
        if (v.is_object())
            line += scalarText(it.key()) + ": ";
        line += scalarText(*it);
    }
    line += v.is_array() ? "]" : "}";
    // A scalar array always stays on one line whatever its length; an object does only when its
    // line is at most 110 characters.
    return v.is_array() || line.size() <= 110;
}

// indent is the column of the line holding the opening bracket; members go two spaces deeper, and
// the closing bracket returns to indent.
void write(std::string& out, const Json& v, std::size_t indent) {
    std::string line;
    if (isScalar(v)) {
        out += scalarText(v);
        return;
    }
    // Empty containers print as [] or {} with no line break.
    if (v.empty()) {
        out += v.is_array() ? "[]" : "{}";
        return;
    }
    if (fitsOnOneLine(v, line)) {
        out += line;
        return;
    }
    const std::string inner(indent + 2, ' ');
    out += v.is_array() ? "[\n" : "{\n";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first)
            out += ",\n";
        first = false;
        out += inner;
        if (v.is_object())
            out += scalarText(it.key()) + ": ";
        write(out, *it, indent + 2);
    }
    out += '\n' + std::string(indent, ' ') + (v.is_array() ? "]" : "}");
}

Status exportInto(const CTovanelDoc& doc, std::string& out) {
    // Output is cleared first, so a refused document leaves it empty rather than holding old text.
    out.clear();
    // This check runs before any JSON is built, so such a document produces no output at all.
    for (std::size_t s = 0; s < doc.satelliteCount(); ++s)
        if (doc.satellite(s).tpCount() > layout::kTransponderSlots)
            return Status::fail("satellite " + std::to_string(s) + " has more than " +
                                std::to_string(layout::kTransponderSlots) + " transponders");

    Json root = Json::object();
    root["modelCode"] = doc.m_modelCode;
    Json sats = Json::array();
    for (std::size_t s = 0; s < doc.satelliteCount(); ++s)
        sats.push_back(satelliteJson(doc.satellite(s)));
    root["satellites"] = sats;
    for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        Json list = Json::array();
        // Only used services are written, each paired with the NVOD record at the same index.
        for (std::size_t i = 0; i < usedServices(doc, kind); ++i)
            list.push_back(serviceJson(doc.service(kind, i), doc.nvod(kind, i)));
        root[kind == ServiceKind::Tv ? "tvServices" : "radioServices"] = list;
    }
    Json groups = Json::array();
    // Every group slot is written, used or free, not only as many as the system settings count.
    for (std::size_t g = 0; g < layout::kFavoriteGroupSlots; ++g)
        groups.push_back(favoriteGroupJson(doc.favoriteGroup(g)));
    root["favoriteGroups"] = groups;
    root["systemSettings"] = systemSettingsJson(doc.systemSettings());
    Json extra = Json::object();
    extra["tvServiceNumber"] = doc.extraSettings().tvServiceNumber();
    putUnnamed(extra, doc.extraSettings().bytes(), schema::kExtraSettingsMask);
    root["extraSettings"] = extra;
    Json positioner = Json::object();
    // The positioner has no named fields, so only its unnamed bits appear, and the object is empty
    // when they are all zero.
    putUnnamed(positioner, doc.positioner().bytes(), schema::kPositionerMask);
    root["positioner"] = positioner;

    write(out, root, 0);
    // The text ends with a single newline after the root object.
    out += '\n';
    return Status::ok();
}

} // namespace

// Only std::bad_alloc is caught, and out is reset so no partial text remains; other exceptions,
// such as a strict dump failing on a name, pass to the caller.
Status exportDatabase(const CTovanelDoc& doc, std::string& out) {
    try {
        return exportInto(doc, out);
    } catch (const std::bad_alloc&) {
        out = {};
        return Status::fail("not enough memory to write the JSON");
    }
}

} // namespace tovanel::jsonio
