/*
 * Decides whether two lists carry the same stream by packing both and walking the packed bytes
 * field by field. verifyStoredStream parses the raw read-back and hands it to verifyStoredList.
 * verifyStoredList first round-trips the written list through pack and parse so that both sides
 * are read the same way, checks the two model classes, packs both again and calls compareStreams.
 * compareStreams drives a Walk over the expected stream's layout, taking every count from the
 * expected bytes, and the Walk keeps only the first differing field with its table, record number
 * and byte offset.
 */
#include "safety/verify.h"

#include "database/tovaneldoc.h"
#include "serial/dbstream.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

namespace tovanel::safety {

namespace {

// One fixed-size field of a record and the name it is reported under.
struct Part {
    std::size_t size;
    const char* name;
};

// The stream's records, field by field, in the order the packer writes them.
constexpr Part kTransponder[] = {{1, "satellite index"}, {1, "polarity"},    {1, "mode"},
                                 {2, "frequency"},       {2, "symbol rate"}, {2, "extra"}};
constexpr Part kSatelliteTail[] = {{1, "satellite number"}, {1, "tail byte"}, {12, "tail words"}};
constexpr Part kSystemSettings[] = {{2, "current tv"},
                                    {2, "alternate tv"},
                                    {2, "current radio"},
                                    {2, "alternate radio"},
                                    {1, "byte 8"},
                                    {1, "byte 9 bit 0"},
                                    {1, "byte 9 bits 1-2"},
                                    {1, "byte 9 bits 3-4"},
                                    {1, "byte 9 bits 5-6"},
                                    {1, "byte 9 bit 7"},
                                    {1, "byte 10 bits 0-1"},
                                    {1, "byte 10 bits 2-7"},
                                    {1, "byte 11 bits 0-2"},
                                    {1, "byte 11 bit 3"},
                                    {1, "byte 11 bit 4"},
                                    {1, "byte 11 bits 5-6"},
                                    {1, "byte 12"},
                                    {1, "favourite group count"},
                                    {1, "current favourite group"},
                                    {1, "byte 15"},
                                    {1, "byte 16"},
                                    {1, "byte 17 bit 0"},
                                    {1, "byte 17 bit 1"}};
// Extra system settings fields that only twin-tuner models carry, walked after kSystemSettings.
constexpr Part kSystemSettingsTwin[] = {{1, "byte 17 bit 2"}, {1, "byte 17 bit 3"}, {10, "bytes 18-27"}};
constexpr Part kExtraSettings[] = {
    {1, "flag 0"},     {1, "flag 1"},     {2, "value at 2"}, {2, "value at 4"}, {2, "tv service number"},
    {2, "value at 8"}, {2, "value at 10"}};
constexpr Part kPositioner[] = {{2, "value at 0"}, {2, "value at 2"}, {2, "value at 4"}, {4, "value at 8"}};
// The LNB block is 14 bytes per satellite on single-tuner models and 16 on twin-tuner ones, which
// also carry a second block.
constexpr std::size_t kLnbWire = 14;
constexpr std::size_t kLnbTwinWire = 16;
// NVOD bytes per entry that are stepped over without being compared.
constexpr std::size_t kNvodFiller = 10;
constexpr std::size_t kFavoriteNameWire = 12;
// Each favourite group stores 50 two-byte entries followed by 50 one-byte kinds.
constexpr std::size_t kFavoriteEntries = 50;

// Walks the expected stream `a` and compares each field with the same bytes
// of `b`. Counts are fields too and come before what they count, so the two
// layouts agree up to the first difference.
class Walk {
  public:
    Walk(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) : m_a(a), m_b(b) {}

    const std::optional<StoredDifference>& difference() const { return m_difference; }
    bool done() const { return m_difference.has_value(); }
    std::size_t pos() const { return m_pos; }
    // Counts are read from the expected stream at the current position and give 0 past its end, so
    // a stream that is cut short ends its loops instead of reading out of range.
    std::size_t u8() const { return m_pos < m_a.size() ? m_a[m_pos] : 0; }
    // Little endian: bytes 34 12 read as 0x1234, which is 4660.
    std::size_t u16() const { return m_pos + 1 < m_a.size() ? m_a[m_pos] | (m_a[m_pos + 1] << 8) : 0; }

    // One field; `sub` > 0 names an inner record ("transponder 4: frequency").
    void field(std::size_t size, const char* table, std::size_t position, std::string_view name,
               const char* subName = nullptr, std::size_t sub = 0) {
        // After the first difference, every later field does nothing, so the position stays at the
        // end of the differing field.
        if (done())
            return;
        // A field that runs past the end of either stream counts as different.
        const bool differs = m_pos + size > m_a.size() || m_pos + size > m_b.size() ||
                             std::memcmp(m_a.data() + m_pos, m_b.data() + m_pos, size) != 0;
        if (differs) {
            // Finds the first differing byte within the field: a two-byte field at offset 10
            // holding 05 01 against 05 02 reports offset 11. When one stream ends inside the
            // field, the offset is that stream's length.
            std::size_t at = m_pos;
            while (at < m_pos + size && at < m_a.size() && at < m_b.size() && m_a[at] == m_b[at])
                ++at;
            // Builds a field name such as transponder 4: frequency, which text() then prefixes
            // with the table and position.
            std::string text =
                subName ? std::string(subName) + " " + std::to_string(sub) + ": " : std::string();
            text += name;
            m_difference = StoredDifference{table, position, std::move(text), at};
        }
        m_pos += size;
    }
    void parts(std::span<const Part> parts, const char* table, std::size_t position) {
        for (const Part& p : parts)
            field(p.size, table, position, p.name);
    }
    // Bytes that carry nothing (the NVOD filler): stepped over.
    void skip(std::size_t size) { m_pos += size; }
    // Runs only when every field matched: streams that agree through the whole layout but differ
    // in length report a length difference at the shorter length.
    void end() {
        if (!done() && m_a.size() != m_b.size())
            m_difference = StoredDifference{"stream", 0, "length", std::min(m_a.size(), m_b.size())};
    }

  private:
    std::span<const std::uint8_t> m_a;
    std::span<const std::uint8_t> m_b;
    std::size_t m_pos = 0;
    std::optional<StoredDifference> m_difference;
};

void walkServices(Walk& w, const char* table, bool tv, bool twin) {
    // The count is read before its own field moves the position past it.
    const std::size_t count = w.u16();
    w.field(2, table, 0, "count");
    // Records are numbered from 1, matching StoredDifference::position; the loop stops at the
    // first difference.
    for (std::size_t i = 1; i <= count && !w.done(); ++i) {
        w.field(1, table, i, "satellite index");
        w.field(2, table, i, "transponder");
        // Twin-tuner models carry an extra byte per service and TV services carry an extra video
        // PID, so the layout depends on both flags.
        if (twin)
            w.field(1, table, i, "pvr bits");
        w.field(1, table, i, "flags");
        w.field(2, table, i, "service id");
        w.field(2, table, i, "pmt pid");
        w.field(2, table, i, "pcr pid");
        if (tv)
            w.field(2, table, i, "video pid");
        w.field(2, table, i, "audio");
        w.field(layout::kServiceNameSize, table, i, "name");
    }
}

// The count comes from the earlier service table, with one NVOD entry per service.
void walkNvods(Walk& w, const char* table, std::size_t count) {
    for (std::size_t i = 1; i <= count && !w.done(); ++i) {
        w.field(1, table, i, "nvod mode");
        w.field(1, table, i, "nvod value");
        w.skip(kNvodFiller);
    }
}

std::optional<StoredDifference> compareStreams(std::span<const std::uint8_t> a,
                                               std::span<const std::uint8_t> b, bool twin, bool positioner) {
    Walk w(a, b);
    w.skip(2); // the model number; its class was compared before
    // The satellite count is a single byte, unlike the two-byte service counts.
    const std::size_t satellites = w.u8();
    w.field(1, "satellite", 0, "count");
    for (std::size_t s = 1; s <= satellites && !w.done(); ++s) {
        const std::size_t tps = w.u16();
        w.field(2, "satellite", s, "transponder count");
        w.field(15, "satellite", s, "name");
        // Fields are reported as transponder t: name within satellite s.
        for (std::size_t t = 1; t <= tps && !w.done(); ++t)
            for (const Part& p : kTransponder)
                w.field(p.size, "satellite", s, p.name, "transponder", t);
        w.field(twin ? kLnbTwinWire : kLnbWire, "satellite", s, "lnb");
        if (twin)
            w.field(kLnbTwinWire, "satellite", s, "second lnb");
        w.parts(kSatelliteTail, "satellite", s);
    }
    // Taken before walkServices consumes the count, and used again for the NVOD entries at the end
    // of the stream.
    const std::size_t tvCount = w.u16();
    walkServices(w, "tv", true, twin);
    const std::size_t radioCount = w.u16();
    walkServices(w, "radio", false, twin);
    // Every group slot is walked whatever the groups hold; each one takes 12 + 1 + 100 + 50 + 1 =
    // 164 bytes.
    for (std::size_t g = 1; g <= layout::kFavoriteGroupSlots && !w.done(); ++g) {
        w.field(kFavoriteNameWire, "favourite", g, "name");
        // The byte after the name is also entries[0]'s low byte.
        w.field(1, "favourite", g, "entry 1");
        // These inner loops need no done() check, because field does nothing after the first
        // difference.
        for (std::size_t e = 1; e <= kFavoriteEntries; ++e)
            w.field(2, "favourite", g, "entry " + std::to_string(e));
        for (std::size_t e = 1; e <= kFavoriteEntries; ++e)
            w.field(1, "favourite", g, "kind " + std::to_string(e));
        w.field(1, "favourite", g, "entry count");
    }
    w.parts(kSystemSettings, "system settings", 0);
    if (twin)
        w.parts(kSystemSettingsTwin, "system settings", 0);
    w.parts(kExtraSettings, "extra settings", 0);
    if (positioner)
        w.parts(kPositioner, "positioner", 0);
    w.field(5, "nvod", 0, "marker");
    walkNvods(w, "tv", tvCount);
    walkNvods(w, "radio", radioCount);
    w.end();
    return w.difference();
}

// Uses nothrow new, so a failed allocation yields null, which the callers report as out of memory.
std::unique_ptr<CTovanelDoc> newDoc() {
    return std::unique_ptr<CTovanelDoc>(new (std::nothrow) CTovanelDoc());
}

} // namespace

std::string StoredDifference::text() const {
    // Position 0 leaves the number out: satellite 2 with field transponder 4: frequency gives
    // satellite 2: transponder 4: frequency, while table tv at position 0 with field count gives
    // tv: count.
    return position ? table + " " + std::to_string(position) + ": " + field : table + ": " + field;
}

VerifyResult verifyStoredList(const CTovanelDoc& written, const CTovanelDoc& readBack) {
    VerifyResult result;
    // What the receiver should now hold: the written stream as a receive
    // would read it.
    std::vector<std::uint8_t> sent;
    auto expected = newDoc();
    if (!expected) {
        result.status = Status::fail("verify: out of memory");
        return result;
    }
    // The written list goes through pack and parse, the same rules a receive uses, so both sides
    // compared below have been read alike.
    if (!BuildDatabaseStream(written, sent) || !ParseDatabaseStream(*expected, sent)) {
        result.status = Status::fail("verify: the written list does not pack into a stream");
        return result;
    }
    // The stream layout depends on both flags, so lists of differing classes cannot be walked; the
    // difference is reported at offset 0.
    if (expected->m_isTwinTuner != readBack.m_isTwinTuner ||
        expected->m_isPositioner != readBack.m_isPositioner) {
        result.difference = StoredDifference{"model", 0, "class", 0};
        return result;
    }
    std::vector<std::uint8_t> a;
    std::vector<std::uint8_t> b;
    if (!BuildDatabaseStream(*expected, a) || !BuildDatabaseStream(readBack, b)) {
        result.status = Status::fail("verify: the list read back does not pack into a stream");
        return result;
    }
    // The expected side's flags choose the layout; after the check above they equal readBack's.
    result.difference = compareStreams(a, b, expected->m_isTwinTuner, expected->m_isPositioner);
    return result;
}

VerifyResult verifyStoredStream(const CTovanelDoc& written, std::span<const std::uint8_t> readBack) {
    auto stored = newDoc();
    if (!stored) {
        VerifyResult result;
        result.status = Status::fail("verify: out of memory");
        return result;
    }
    // A stream that fails to parse is a failure, not a difference, and its size goes into the
    // message.
    if (!ParseDatabaseStream(*stored, readBack)) {
        VerifyResult result;
        result.status = Status::fail("verify: the list read back is not a valid stream (" +
                                     std::to_string(readBack.size()) + " bytes)");
        return result;
    }
    return verifyStoredList(written, *stored);
}

} // namespace tovanel::safety
