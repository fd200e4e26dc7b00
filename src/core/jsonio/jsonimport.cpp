/*
 * Reads a JSON database in the form the exporter writes and rebuilds a document from it.
 * importDatabase parses the text and fills a fresh document record by record through Fields, which
 * checks each member's type and range and rejects unknown members; the caller's document is
 * replaced only when every record reads without a fault. Faults are thrown as Fault and become a
 * failed Status carrying a path such as "tvServices[3].pmtPid", while values that fit the record
 * but lie outside known use are kept and collected as warnings. Each record applies its "unnamed"
 * hex before its named setters, which then write the masked bits.
 */
#include "jsonio/jsonio.h"

#include "database/usedtables.h"
#include "jsonio/schema.h"
#include "text/cp1254.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace tovanel::jsonio {

namespace {

using Json = nlohmann::ordered_json;

// Raised while walking the JSON and turned into the Status of importDatabase;
// it never leaves this file.
struct Fault {
    std::string message;
};

// Values the record can hold but that lie outside what receivers are known
// to use are kept as they are and reported beside the result.
using Warnings = std::vector<std::string>;

// Entries read "path: reason", the same form as a fault message.
void warn(Warnings& warnings, const std::string& path, const std::string& what) {
    warnings.push_back(path + ": " + what);
}

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw Fault{path + ": " + what};
}

// Describes a wrong value for a message: the literal for null and booleans, a kind for strings and
// containers, and the number itself otherwise, with fractions marked as such.
std::string found(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return v.get<bool>() ? "true" : "false";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::number_float:
        return "the fraction " + v.dump();
    default:
        return v.dump();
    }
}

// The library stores non-negative integers as unsigned and negative ones as signed, so an integer
// that is not unsigned must be negative; a fraction such as 3.0 falls through to the type message.
std::uint64_t unsignedValue(const Json& v, const std::string& path, std::uint64_t max) {
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n > max)
            fail(path, std::to_string(n) + " is above " + std::to_string(max));
        return n;
    }
    if (v.is_number_integer())
        fail(path, v.dump() + " is below 0");
    fail(path, "expected a whole number, found " + found(v));
}

// max is checked only on unsigned values and min only on signed ones, since a non-negative integer
// is stored unsigned; with min -32768 and max 32767, 40000 fails as above and -40000 as below.
std::int64_t signedValue(const Json& v, const std::string& path, std::int64_t min, std::int64_t max) {
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(max))
            fail(path, std::to_string(n) + " is above " + std::to_string(max));
        return static_cast<std::int64_t>(n);
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n < min)
            fail(path, std::to_string(n) + " is below " + std::to_string(min));
        return n;
    }
    fail(path, "expected a whole number, found " + found(v));
}

// The limit is the slot count of the table being filled; the same reference is returned, so
// callers can check and index in one expression.
const Json& arrayOf(const Json& v, const std::string& path, std::size_t maxSize) {
    if (!v.is_array())
        fail(path, "expected an array, found " + found(v));
    if (v.size() > maxSize)
        fail(path, std::to_string(v.size()) + " entries, at most " + std::to_string(maxSize) + " fit");
    return v;
}

std::string indexed(const std::string& path, std::size_t i) {
    // indexed("satellites", 2) gives "satellites[2]".
    return path + "[" + std::to_string(i) + "]";
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The length must match the record exactly at two digits per byte, in either case; the reported
// character is 1-based, so "0g" reports character 2.
std::vector<std::uint8_t> hexBytes(const Json& v, const std::string& path, std::size_t size) {
    if (!v.is_string())
        fail(path, "expected a hex string, found " + found(v));
    const auto& s = v.get_ref<const std::string&>();
    if (s.size() != 2 * size)
        fail(path, "expected " + std::to_string(2 * size) + " hex digits, found " + std::to_string(s.size()));
    std::vector<std::uint8_t> out(size);
    for (std::size_t i = 0; i < size; ++i) {
        const int hi = hexDigit(s[2 * i]);
        const int lo = hexDigit(s[2 * i + 1]);
        if (hi < 0 || lo < 0)
            fail(path, "character " + std::to_string(2 * i + (hi < 0 ? 1 : 2)) + " is not a hex digit");
        out[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return out;
}

// One JSON object of a record: hands out its members by name and, at the
// end, rejects any member nobody asked for, so that a misspelt field is
// reported instead of silently dropped.
class Fields {
  public:
    // Only a reference to v is kept, so the JSON must outlive the Fields; an empty path marks the
    // root, whose members are named without a leading dot.
    Fields(const Json& v, std::string path) : m_v(v), m_path(std::move(path)) {
        if (!v.is_object())
            fail(m_path, "expected an object, found " + found(v));
    }

    std::string at(const char* key) const { return m_path.empty() ? key : m_path + "." + key; }
    const std::string& path() const { return m_path; }

    // The key counts as asked even when absent, so done accepts exactly the members some reader
    // requested.
    const Json* optional(const char* key) {
        m_asked.push_back(key);
        const auto it = m_v.find(key);
        return it == m_v.end() ? nullptr : &*it;
    }
    const Json& need(const char* key) {
        const Json* v = optional(key);
        if (!v)
            fail(at(key), "missing");
        return *v;
    }
    // max is inclusive.
    std::uint64_t uint(const char* key, std::uint64_t max) { return unsignedValue(need(key), at(key), max); }
    // A 16-bit PID field: every value is stored, those above 8191 with a warning.
    std::uint16_t pid(const char* key, Warnings& warnings) {
        const auto v = uint(key, 65535);
        if (v > schema::kMaxPid)
            warn(warnings, at(key), std::to_string(v) + " is above " + std::to_string(schema::kMaxPid));
        return static_cast<std::uint16_t>(v);
    }
    // Only JSON booleans are accepted; 0 and 1 are refused.
    bool flag(const char* key) {
        const Json& v = need(key);
        if (!v.is_boolean())
            fail(at(key), "expected true or false, found " + found(v));
        return v.get<bool>();
    }
    const Json& array(const char* key, std::size_t maxSize) { return arrayOf(need(key), at(key), maxSize); }

    // Applies the optional "unnamed" hex to the record: the bits that no
    // named field covers. It may not set a named bit.
    void unnamed(std::span<std::uint8_t> record, std::span<const std::uint8_t> mask) {
        const Json* v = optional("unnamed");
        // Without the member, the record is left untouched.
        if (!v)
            return;
        const auto bytes = hexBytes(*v, at("unnamed"), record.size());
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (bytes[i] & mask[i])
                fail(at("unnamed"), "byte " + std::to_string(i) + " sets bits that belong to named fields");
            // Masked bits keep their value and the others come from the hex: record 0xF3, mask
            // 0xF0, hex "05" gives 0xF5.
            record[i] = static_cast<std::uint8_t>((record[i] & mask[i]) | bytes[i]);
        }
    }

    // "name" and the optional "nameTail" into a fixed name field.
    void name(std::span<std::uint8_t> field) {
        const Json& v = need("name");
        if (!v.is_string())
            fail(at("name"), "expected a string, found " + found(v));
        std::string bytes;
        if (Status s = text::utf8ToCp1254(v.get_ref<const std::string&>(), bytes); !s)
            fail(at("name"), s.message());
        // An embedded zero would end the name early when putName reads it back.
        if (const auto nul = bytes.find('\0'); nul != std::string::npos)
            fail(at("name"), "character " + std::to_string(nul + 1) + ", U+0000, cannot be part of a name");
        // A name may fill the field exactly and so have no terminator, which putName reads back as
        // the whole field.
        if (bytes.size() > field.size())
            fail(at("name"), std::to_string(bytes.size()) + " characters, the field holds " +
                                 std::to_string(field.size()));
        // The field is zeroed first, so a shorter name is followed by its terminator and zero
        // padding unless nameTail fills the rest.
        std::fill(field.begin(), field.end(), 0);
        std::copy(bytes.begin(), bytes.end(), field.begin());
        if (const Json* tail = optional("nameTail")) {
            // nameTail must cover every byte after the terminator: a 20-byte field holding a
            // 5-byte name needs 14 bytes, that is 28 hex digits, while a name of 19 or 20 bytes
            // leaves no room, and any nameTail is then refused.
            const std::size_t room = bytes.size() + 1 < field.size() ? field.size() - bytes.size() - 1 : 0;
            if (room == 0)
                fail(at("nameTail"), "the name leaves no room after its terminator");
            const auto tailBytes = hexBytes(*tail, at("nameTail"), room);
            std::copy(tailBytes.begin(), tailBytes.end(),
                      field.begin() + static_cast<long>(bytes.size() + 1));
        }
    }

    // Must run after every reader of this object; a member asked for later would otherwise be
    // reported as unknown.
    void done() const {
        for (auto it = m_v.begin(); it != m_v.end(); ++it)
            if (std::find(m_asked.begin(), m_asked.end(), it.key()) == m_asked.end())
                fail(at(it.key().c_str()), "unknown field");
    }

  private:
    const Json& m_v;
    std::string m_path;
    std::vector<std::string> m_asked;
};

void readLnb(const Json& v, const std::string& path, Lnb lnb) {
    Fields f(v, path);
    // unnamed runs before the setters, so they write the masked bits last.
    f.unnamed(lnb.bytes(), schema::kLnbMask);
    lnb.setLnbPower(f.flag("lnbPower"));
    lnb.setSwitch12V(f.flag("switch12V"));
    lnb.setDiseqc(static_cast<unsigned>(f.uint("diseqc", 63)));
    lnb.setDualLo(f.flag("dualLo"));
    lnb.setTone22k(f.flag("tone22k"));
    lnb.setLoLow(static_cast<unsigned>(f.uint("loLow", 16383)));
    lnb.setLoHigh(static_cast<std::uint16_t>(f.uint("loHigh", 65535)));
    lnb.setExt6Flag(f.flag("ext6Flag"));
    lnb.setExt6Value(static_cast<unsigned>(f.uint("ext6Value", 127)));
    lnb.setExt7(static_cast<std::uint8_t>(f.uint("ext7", 255)));
    lnb.setExt8(static_cast<std::uint8_t>(f.uint("ext8", 255)));
    lnb.setExt9(static_cast<std::uint8_t>(f.uint("ext9", 255)));
    lnb.setExt10(static_cast<unsigned>(f.uint("ext10", 63)));
    lnb.setTunerLink(static_cast<unsigned>(f.uint("tunerLink", 3)));
    f.done();
}

void readTransponder(const Json& v, const std::string& path, Transponder tp) {
    Fields f(v, path);
    f.unnamed(tp.bytes(), schema::kTransponderMask);
    tp.setSatelliteIndex(static_cast<std::uint8_t>(f.uint("satelliteIndex", 255)));
    tp.setPolarity(static_cast<unsigned>(f.uint("polarity", 1)));
    tp.setTpMode(static_cast<unsigned>(f.uint("tpMode", 7)));
    tp.setFrequency(static_cast<std::uint16_t>(f.uint("frequency", 65535)));
    tp.setSymbolRate(static_cast<std::uint16_t>(f.uint("symbolRate", 65535)));
    tp.setTpExtra(static_cast<std::uint16_t>(f.uint("tpExtra", 65535)));
    f.done();
}

void readSatellite(const Json& v, const std::string& path, Satellite sat) {
    Fields f(v, path);
    f.name(sat.nameField());
    sat.setSatelliteNumber(static_cast<std::uint8_t>(f.uint("satelliteNumber", 255)));
    sat.setTailByte(static_cast<std::uint8_t>(f.uint("tailByte", 255)));
    // array() only bounds the size from above, so an exact count of kSatTailWordCount is checked
    // here.
    const Json& words = f.array("tailWords", layout::kSatTailWordCount);
    if (words.size() != layout::kSatTailWordCount)
        fail(f.at("tailWords"),
             std::to_string(words.size()) + " values, expected " + std::to_string(layout::kSatTailWordCount));
    for (std::size_t k = 0; k < words.size(); ++k)
        sat.setTailWord(
            k, static_cast<std::uint16_t>(unsignedValue(words[k], indexed(f.at("tailWords"), k), 65535)));
    const Json& lnbs = f.array("lnb", 2);
    // Likewise exactly two LNB blocks.
    if (lnbs.size() != 2)
        fail(f.at("lnb"), std::to_string(lnbs.size()) + " blocks, expected 2");
    for (std::size_t t = 0; t < 2; ++t)
        readLnb(lnbs[t], indexed(f.at("lnb"), t), sat.lnb(t));
    const Json& tps = f.array("transponders", layout::kTransponderSlots);
    // A satellite without transponders would end the list when the file is
    // read back, dropping it and every satellite after it.
    if (tps.empty())
        fail(f.at("transponders"), "a satellite needs at least one transponder");
    for (std::size_t t = 0; t < tps.size(); ++t)
        readTransponder(tps[t], indexed(f.at("transponders"), t), sat.transponder(t));
    // The count comes from the array length and is set after the transponders are read.
    sat.setTpCount(static_cast<std::uint16_t>(tps.size()));
    f.done();
}

void readNvod(const Json& v, const std::string& path, Nvod nvod) {
    Fields f(v, path);
    f.unnamed(nvod.bytes(), schema::kNvodMask);
    nvod.setNvodMode(static_cast<unsigned>(f.uint("nvodMode", 3)));
    nvod.setNvodValue(static_cast<std::uint8_t>(f.uint("nvodValue", 255)));
    f.done();
}

void readService(const Json& v, const std::string& path, const CTovanelDoc& doc, Service svc, Nvod nvod,
                 Warnings& warnings) {
    Fields f(v, path);
    // The kind comes from the slot being filled, not from the JSON; it picks the mask and whether
    // videoPid is read, so a radio service carrying videoPid fails in done as an unknown field.
    const bool tv = svc.kind() == ServiceKind::Tv;
    f.unnamed(svc.bytes(), tv ? std::span<const std::uint8_t>(schema::kTvServiceMask)
                              : std::span<const std::uint8_t>(schema::kRadioServiceMask));
    // Files and receivers may hold references to nothing; they are kept.
    const auto sat = f.uint("satelliteIndex", 255);
    const auto tp = f.uint("tpIndex", 4095);
    // The check reads the satellites already filled, which is why readDatabase reads satellites
    // before services; an index outside them is warned about and stored all the same.
    if (sat >= doc.satelliteCount()) {
        warn(warnings, f.at("satelliteIndex"),
             std::to_string(sat) + " names no satellite (there are " + std::to_string(doc.satelliteCount()) +
                 ")");
    } else if (const unsigned tps = doc.satellite(sat).tpCount(); tp >= tps) {
        warn(warnings, f.at("tpIndex"),
             std::to_string(tp) + " names no transponder of satellite " + std::to_string(sat) + " (it has " +
                 std::to_string(tps) + ")");
    }
    svc.setSatelliteIndex(static_cast<std::uint8_t>(sat));
    svc.setTpIndex(static_cast<unsigned>(tp));
    svc.setSkip(f.flag("skip"));
    svc.setLocked(f.flag("locked"));
    svc.setScrambled(f.flag("scrambled"));
    svc.setDeleted(f.flag("deleted"));
    svc.setServiceId(static_cast<std::uint16_t>(f.uint("serviceId", 65535)));
    svc.setPmtPid(f.pid("pmtPid", warnings));
    svc.setPcrPid(f.pid("pcrPid", warnings));
    if (tv)
        svc.setVideoPid(f.pid("videoPid", warnings));
    // audioPid above kMaxPid is a fault, unlike the other PIDs, which only warn.
    svc.setAudioPid(static_cast<unsigned>(f.uint("audioPid", schema::kMaxPid)));
    svc.setAudioExtra(static_cast<unsigned>(f.uint("audioExtra", 7)));
    f.name(svc.nameField());
    svc.setPvrBits(static_cast<std::uint16_t>(f.uint("pvrBits", 65535)));
    // nvod is a required nested object, read into the NVOD record at the same index.
    readNvod(f.need("nvod"), f.at("nvod"), nvod);
    f.done();
}

void readFavoriteGroup(const Json& v, const std::string& path, const CTovanelDoc& doc, bool used,
                       FavoriteGroup group, Warnings& warnings) {
    Fields f(v, path);
    f.unnamed(group.bytes(), schema::kFavoriteGroupMask);
    f.name(group.nameField());
    // A used group is bounded by its table; a free slot's bytes are kept as they are.
    const auto count = f.uint("entryCount", used ? layout::kFavoriteEntrySlots : 255);
    group.setEntryCount(static_cast<std::uint8_t>(count));
    // The arrays may be shorter than entryCount and differ in length; slots past each array are
    // not written.
    const Json& entries = f.array("entries", layout::kFavoriteEntrySlots);
    const Json& kinds = f.array("kinds", layout::kFavoriteEntrySlots);
    // Kinds and entries are stored before the checks, which read the stored values back.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        group.setKind(i, static_cast<std::uint8_t>(unsignedValue(kinds[i], indexed(f.at("kinds"), i), 255)));
    for (std::size_t i = 0; i < entries.size(); ++i)
        group.setEntry(i, static_cast<std::int16_t>(
                              signedValue(entries[i], indexed(f.at("entries"), i), -32768, 32767)));
    // Only used groups are checked, and only up to entryCount; a kind above 1 skips the service
    // check, since no table fits it.
    for (std::size_t i = 0; used && i < count; ++i) {
        const unsigned kind = group.kind(i);
        if (kind > 1) {
            warn(warnings, indexed(f.at("kinds"), i),
                 std::to_string(kind) + " is neither 0 (TV) nor 1 (radio)");
            continue;
        }
        const int index = group.entry(i);
        // The bound is the used service count of that kind, which readDatabase has already set.
        const auto have = static_cast<unsigned>(usedServices(doc, static_cast<ServiceKind>(kind)));
        if (index < 0 || static_cast<unsigned>(index) >= have)
            warn(warnings, indexed(f.at("entries"), i),
                 std::to_string(index) + " names no " + (kind == 0 ? "TV" : "radio") +
                     " service (there are " + std::to_string(have) + ")");
    }
    f.done();
}

void readSystemSettings(const Json& v, const std::string& path, SystemSettings s) {
    Fields f(v, path);
    f.unnamed(s.bytes(), schema::kSystemSettingsMask);
    s.setCurrentTvIndex(static_cast<std::uint16_t>(f.uint("currentTvIndex", 65535)));
    s.setAltTvIndex(static_cast<std::uint16_t>(f.uint("altTvIndex", 65535)));
    s.setCurrentRadioIndex(static_cast<std::uint16_t>(f.uint("currentRadioIndex", 65535)));
    s.setAltRadioIndex(static_cast<std::uint16_t>(f.uint("altRadioIndex", 65535)));
    // Capped at the group slot count, which readDatabase relies on to decide which groups are
    // used.
    s.setFavoriteGroupCount(
        static_cast<std::uint8_t>(f.uint("favoriteGroupCount", layout::kFavoriteGroupSlots)));
    s.setCurrentFavoriteGroup(static_cast<std::uint8_t>(f.uint("currentFavoriteGroup", 255)));
    f.done();
}

// Order matters: satellites before services for the transponder checks, services before groups for
// the entry checks, and system settings before groups for the used count.
void readDatabase(const Json& root, CTovanelDoc& doc, Warnings& warnings) {
    Fields f(root, "");
    doc.setModelCode(static_cast<std::uint16_t>(f.uint("modelCode", 65535)));

    const Json& sats = f.array("satellites", layout::kSatelliteSlots);
    for (std::size_t s = 0; s < sats.size(); ++s)
        readSatellite(sats[s], indexed("satellites", s), doc.satellite(s));
    // Counts are set only after their records have been read.
    doc.setSatelliteCount(static_cast<std::uint8_t>(sats.size()));

    for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        const char* key = kind == ServiceKind::Tv ? "tvServices" : "radioServices";
        // Each list is bounded by the capacity of its own table.
        const Json& list = f.array(key, CTovanelDoc::serviceCapacity(kind));
        for (std::size_t i = 0; i < list.size(); ++i)
            readService(list[i], indexed(key, i), doc, doc.service(kind, i), doc.nvod(kind, i), warnings);
        doc.setServiceCount(kind, static_cast<std::uint16_t>(list.size()));
    }

    readSystemSettings(f.need("systemSettings"), "systemSettings", doc.systemSettings());
    const std::size_t usedGroups = doc.systemSettings().favoriteGroupCount();
    const Json& groups = f.array("favoriteGroups", layout::kFavoriteGroupSlots);
    for (std::size_t g = 0; g < groups.size(); ++g)
        readFavoriteGroup(groups[g], indexed("favoriteGroups", g), doc, g < usedGroups, doc.favoriteGroup(g),
                          warnings);
    // Checked after the groups are read, so a fault inside a group is reported first.
    if (groups.size() < usedGroups)
        fail("favoriteGroups", std::to_string(groups.size()) + " groups, fewer than favoriteGroupCount " +
                                   std::to_string(usedGroups));

    Fields extra(f.need("extraSettings"), "extraSettings");
    extra.unnamed(doc.extraSettings().bytes(), schema::kExtraSettingsMask);
    doc.extraSettings().setTvServiceNumber(static_cast<std::uint16_t>(extra.uint("tvServiceNumber", 65535)));
    extra.done();

    Fields positioner(f.need("positioner"), "positioner");
    positioner.unnamed(doc.positioner().bytes(), schema::kPositionerMask);
    positioner.done();

    // Runs last, so an unknown top-level member is reported only once every record has read
    // cleanly.
    f.done();
}

// The import proper; running out of memory is caught by the caller.
Status importInto(std::string_view json, CTovanelDoc& doc, std::vector<std::string>& warnings) {
    Json root;
    try {
        root = Json::parse(json.begin(), json.end());
    } catch (const Json::exception& e) {
        // The library's text starts with its own error code in brackets.
        std::string what = e.what();
        // Removes a prefix like "[json.exception.parse_error.101] ", keeping the message text.
        if (const auto end = what.find("] ");
            what.starts_with("[json.exception.") && end != std::string::npos)
            what.erase(0, end + 2);
        return Status::fail("not valid JSON: " + what);
    }
    // A separate document is filled, so any fault leaves doc unchanged.
    auto fresh = std::make_unique<CTovanelDoc>();
    try {
        readDatabase(root, *fresh, warnings);
    } catch (const Fault& fault) {
        return Status::fail(fault.message);
    } catch (const Json::exception& e) {
        return Status::fail(std::string("cannot read the JSON: ") + e.what());
    }
    // hasData is set only after a complete read, just before the copy.
    fresh->setHasData(true);
    doc.CopyDatabaseFrom(*fresh);
    doc.ClearClipboard();
    return Status::ok();
}

} // namespace

// warnings may be null; when given, it is replaced only on success, so after a failure it still
// holds whatever it held before.
Status importDatabase(std::string_view json, CTovanelDoc& doc, std::vector<std::string>* warnings) {
    std::vector<std::string> found;
    try {
        Status s = importInto(json, doc, found);
        if (s && warnings)
            *warnings = std::move(found);
        return s;
    } catch (const std::bad_alloc&) {
        return Status::fail("not enough memory to read the JSON");
    }
}

} // namespace tovanel::jsonio
