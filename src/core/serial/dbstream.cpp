/*
 * Converts a CTovanelDoc's memory image to and from a wire stream in which most packed bit fields
 * of the image travel as one byte each. BuildDatabaseStream writes the model code, satellites with
 * their transponders and LNBs, TV and radio services, favourite groups, system and extra settings
 * and positioner data, then a marker and NVOD entries. ParseDatabaseStream reads them back into
 * the image in the same order. Record sizes depend on twin tuner and positioner through Shape.
 * Reader checks no bounds, so streamFits must pass before any parse.
 */
#include "serial/dbstream.h"

#include "common/bytes.h"
#include "database/layout.h"

#include <cstring>
#include <new>

namespace tovanel {

using namespace layout;

namespace {

// An LNB as buildLnb writes it: seven one-byte fields, three copied bytes, two oscillator bytes
// and two more copied bytes, 7 + 3 + 2 + 2 = 14; a twin tuner's block adds two offset bytes.
constexpr std::size_t kLnbWire = 14;
constexpr std::size_t kLnbTwinWire = 16;
// Per transponder: one byte, two split fields and six copied bytes, 1 + 2 + 6 = 9.
constexpr std::size_t kTransponderWire = 9;
constexpr std::size_t kSatelliteFixedWire = 2 + 15 + 14; // tpCount, name, tail; LNB blocks come on top
// Four single bytes, 10 (TV) or 8 (radio) copied bytes and the name; a twin tuner adds one byte,
// as Shape::tv and Shape::radio count it.
constexpr std::size_t kTvWire = 38;
constexpr std::size_t kRadioWire = 36;
// A favourite group is sent as 13 + 151 bytes that overlap at image offset 12.
constexpr std::size_t kGroupWire = 164;
// Nine copied bytes, eleven one-byte fields, five copied bytes and two flags; a twin tuner adds
// two flags and ten bytes.
constexpr std::size_t kSystemWire = 27;
constexpr std::size_t kSystemTwinExtra = 12;
// Two flags and ten bytes; the positioner part is 6 + 4 bytes.
constexpr std::size_t kExtraWire = 12;
constexpr std::size_t kPositionerWire = 10;
// The four marker bytes and one zero byte; each NVOD entry is two bytes and ten zeros.
constexpr std::size_t kMarkerWire = 5;
constexpr std::size_t kNvodWire = 12;
constexpr std::uint8_t kMarker[4] = {'N', 'V', 'O', 'D'};

// Wire sizes of the records that depend on the model: a single-tuner satellite with 3 transponders
// takes 31 + 14 + 27 = 72 bytes.
struct Shape {
    bool twin;
    bool positioner;
    std::size_t satellite(std::size_t tpCount) const {
        return kSatelliteFixedWire + (twin ? 2 * kLnbTwinWire : kLnbWire) + kTransponderWire * tpCount;
    }
    std::size_t tv() const { return kTvWire + (twin ? 1 : 0); }
    std::size_t radio() const { return kRadioWire + (twin ? 1 : 0); }
    std::size_t settings() const {
        return kFavoriteGroupSlots * kGroupWire + kSystemWire + (twin ? kSystemTwinExtra : 0) + kExtraWire +
               (positioner ? kPositionerWire : 0);
    }
};

// Widens a signed field of width bits to a byte: width 6 and 0x3F give 0xFF (-1), width 2 and 2
// give 0xFE (-2), and positive values pass unchanged.
std::uint8_t signExtend(unsigned value, unsigned width) {
    const unsigned sign = 1u << (width - 1);
    return static_cast<std::uint8_t>((value & sign) ? (value | (0xFFu << width)) : value);
}

// Replaces `width` bits at `lo` of an image byte with the low bits of a wire byte.
void putBits(std::uint8_t& target, unsigned lo, unsigned width, std::uint8_t wire) {
    // lo 1, width 3 and wire 5 give mask 0x0E and write 101 into bits 1 to 3; the target's other
    // bits are kept and the wire's higher bits dropped.
    const unsigned mask = ((1u << width) - 1u) << lo;
    target = static_cast<std::uint8_t>((target & ~mask) | ((static_cast<unsigned>(wire) << lo) & mask));
}

class Writer {
  public:
    explicit Writer(std::vector<std::uint8_t>& out) : m_out(out) {}
    void u8(unsigned v) { m_out.push_back(static_cast<std::uint8_t>(v)); }
    // Values go out little-endian, low byte first.
    void u16(unsigned v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void bytes(const std::uint8_t* p, std::size_t n) { m_out.insert(m_out.end(), p, p + n); }
    void zeros(std::size_t n) { m_out.insert(m_out.end(), n, 0); }

  private:
    std::vector<std::uint8_t>& m_out;
};

// Reads a stream whose length has already been checked against its counts.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> s) : m_s(s) {}
    std::uint8_t u8() { return m_s[m_pos++]; }
    std::uint16_t u16() {
        const std::uint16_t v = static_cast<std::uint16_t>(m_s[m_pos] | (m_s[m_pos + 1] << 8));
        m_pos += 2;
        return v;
    }
    void bytes(std::uint8_t* p, std::size_t n) {
        std::memcpy(p, m_s.data() + m_pos, n);
        m_pos += n;
    }
    void skip(std::size_t n) { m_pos += n; }
    // The marker is optional; NVOD entries are read only when its four bytes follow the settings.
    bool markerFollows() const {
        return m_s.size() - m_pos >= sizeof kMarker &&
               std::memcmp(m_s.data() + m_pos, kMarker, sizeof kMarker) == 0;
    }

  private:
    std::span<const std::uint8_t> m_s;
    std::size_t m_pos = 0;
};

// In the image, byte 0 holds two flags and a six-bit field, and the word at 2–3 holds two flags in
// bits 0–1 and the oscillator in bits 2–15. Byte 6 holds a seven-bit field above a flag, and bytes
// 4–5 and 7–9 are copied. The oscillator goes as its low 8 bits, then its high 6: 9750 (0x2616)
// gives 0x16 and 0x26.
void buildLnb(Writer& w, const std::uint8_t* p, bool twin) {
    const unsigned lo = load_u16le(std::span<const std::uint8_t, 2>(p + 2, 2));
    w.u8(p[0] & 1);
    w.u8((p[0] >> 1) & 1);
    w.u8(p[0] >> 2);
    w.u8(lo & 1);
    w.u8((lo >> 1) & 1);
    w.u8(p[6] >> 1);
    w.u8(p[6] & 1);
    w.bytes(p + 7, 3);
    w.u8((lo >> 2) & 0xFF);
    w.u8(lo >> 10);
    w.bytes(p + 4, 2);
    // Twin tuners add byte 10, split into a six-bit and a two-bit signed field, each sign-extended
    // to a full byte.
    if (twin) {
        w.u8(signExtend(p[10] & 0x3F, 6));
        w.u8(signExtend(p[10] >> 6, 2));
    }
}

// Reverses buildLnb and keeps the image bits the wire does not carry; the word at 2–3 is put
// together from its two flags and the two oscillator bytes before it is stored.
void parseLnb(Reader& r, std::uint8_t* p, bool twin) {
    unsigned word = load_u16le(std::span<const std::uint8_t, 2>(p + 2, 2));
    putBits(p[0], 0, 1, r.u8());
    putBits(p[0], 1, 1, r.u8());
    putBits(p[0], 2, 6, r.u8());
    word = (word & ~1u) | (r.u8() & 1u);
    word = (word & ~2u) | ((r.u8() & 1u) << 1);
    putBits(p[6], 1, 7, r.u8());
    putBits(p[6], 0, 1, r.u8());
    r.bytes(p + 7, 3);
    const unsigned loLow = r.u8();
    // Only 6 bits of the high byte count, so the oscillator stays within 14 bits and its shift by
    // 2 fits the 16-bit word.
    const unsigned loLowHigh = r.u8() & 0x3Fu;
    word = (word & 3u) | ((loLow | (loLowHigh << 8)) << 2);
    store_u16le(std::span<std::uint8_t, 2>(p + 2, 2), static_cast<std::uint16_t>(word));
    r.bytes(p + 4, 2);
    // A block without a local oscillator gets the common universal LNB.
    if ((word >> 2) == 0) {
        LnbView<std::uint8_t> lnb(std::span<std::uint8_t>(p, kLnbSize));
        lnb.setDualLo(true);
        lnb.setLoLow(9750);
        lnb.setLoHigh(10600);
        lnb.setLnbPower(true);
        lnb.setSwitch12V(false);
        lnb.setDiseqc(0);
    }
    if (twin) {
        putBits(p[10], 0, 6, r.u8());
        putBits(p[10], 6, 2, r.u8());
    }
}

// Image byte 1 is not sent. Byte 3 goes as its low and high nibbles, with a twin tuner's two-bit
// field from the record's end between them.
void buildService(Writer& w, const std::uint8_t* p, ServiceKind kind, bool twin) {
    const bool tv = kind == ServiceKind::Tv;
    const std::size_t pvrAt = tv ? 38 : 36;
    w.u8(p[0]);
    w.u8(p[2]);
    w.u8(p[3] & 0x0F);
    if (twin)
        w.u8(p[pvrAt] & 3);
    w.u8(p[3] >> 4);
    w.bytes(p + 4, tv ? 10 : 8);
    w.bytes(p + (tv ? 14 : 12), kServiceNameSize);
}

// Reads in buildService's order; image byte 1 and the end byte's bits above its low two keep their
// old values.
void parseService(Reader& r, std::uint8_t* p, ServiceKind kind, bool twin) {
    const bool tv = kind == ServiceKind::Tv;
    p[0] = r.u8();
    p[2] = r.u8();
    putBits(p[3], 0, 4, r.u8());
    if (twin)
        putBits(p[tv ? 38 : 36], 0, 2, r.u8());
    putBits(p[3], 4, 4, r.u8());
    r.bytes(p + 4, tv ? 10 : 8);
    r.bytes(p + (tv ? 14 : 12), kServiceNameSize);
}

// Byte 9 is split into 1+2+2+2+1 bits, byte 10 into 2+6, byte 11 into 3+1+1+2 with bit 7 not sent,
// and byte 17 into two flags, giving 9 + 11 + 5 + 2 = 27 bytes. A twin tuner adds two more flags
// of byte 17 and bytes 18–27.
void buildSystemSettings(Writer& w, const std::uint8_t* g, bool twin) {
    w.bytes(g, 9);
    w.u8(g[9] & 1);
    w.u8((g[9] >> 1) & 3);
    w.u8((g[9] >> 3) & 3);
    w.u8((g[9] >> 5) & 3);
    w.u8(g[9] >> 7);
    w.u8(g[10] & 3);
    w.u8(g[10] >> 2);
    w.u8(g[11] & 7);
    w.u8((g[11] >> 3) & 1);
    w.u8((g[11] >> 4) & 1);
    w.u8((g[11] >> 5) & 3);
    w.bytes(g + 12, 5);
    w.u8(g[17] & 1);
    w.u8((g[17] >> 1) & 1);
    if (twin) {
        w.u8((g[17] >> 2) & 1);
        w.u8((g[17] >> 3) & 1);
        w.bytes(g + 18, 10);
    }
}

// Each putBits mirrors one byte of buildSystemSettings, so bits that are not sent, such as bit 7
// of byte 11, stay as they were in the image.
void parseSystemSettings(Reader& r, std::uint8_t* g, bool twin) {
    r.bytes(g, 9);
    putBits(g[9], 0, 1, r.u8());
    putBits(g[9], 1, 2, r.u8());
    putBits(g[9], 3, 2, r.u8());
    putBits(g[9], 5, 2, r.u8());
    putBits(g[9], 7, 1, r.u8());
    putBits(g[10], 0, 2, r.u8());
    putBits(g[10], 2, 6, r.u8());
    putBits(g[11], 0, 3, r.u8());
    putBits(g[11], 3, 1, r.u8());
    putBits(g[11], 4, 1, r.u8());
    putBits(g[11], 5, 2, r.u8());
    r.bytes(g + 12, 5);
    putBits(g[17], 0, 1, r.u8());
    putBits(g[17], 1, 1, r.u8());
    if (twin) {
        putBits(g[17], 2, 1, r.u8());
        putBits(g[17], 3, 1, r.u8());
        r.bytes(g + 18, 10);
    }
}

// Walks a stream's counts without writing anything and tells whether every
// section they announce lies within the bytes received and every count fits
// its table.
bool streamFits(std::span<const std::uint8_t> s) {
    // The model code and the satellite count, three bytes, must be present before anything else.
    if (s.size() < 3)
        return false;
    // The shape comes from the stream's own model code, the same code ParseDatabaseStream then
    // gives the document.
    const ModelInfo info = ClassifyModel(static_cast<std::uint16_t>(s[0] | (s[1] << 8)));
    const Shape shape{info.isTwinTuner, info.isPositioner};
    const std::size_t satellites = s[2];
    if (satellites > kSatelliteSlots)
        return false;
    std::size_t pos = 3;
    // has(n) holds when n more bytes lie beyond pos; it subtracts rather than adds, so a large n
    // cannot wrap the sum.
    auto has = [&](std::size_t n) { return pos <= s.size() && n <= s.size() - pos; };
    for (std::size_t i = 0; i < satellites; ++i) {
        if (!has(2))
            return false;
        const std::size_t tpCount = s[pos] | (s[pos + 1] << 8);
        // Each count is checked against its table's slots before its bytes are counted, so no
        // count can lead the parse to write beyond its table in the image.
        if (tpCount > kTransponderSlots || !has(shape.satellite(tpCount)))
            return false;
        pos += shape.satellite(tpCount);
    }
    if (!has(2))
        return false;
    const std::size_t tv = s[pos] | (s[pos + 1] << 8);
    if (tv > kTvSlots || !has(2 + tv * shape.tv()))
        return false;
    pos += 2 + tv * shape.tv();
    if (!has(2))
        return false;
    const std::size_t radio = s[pos] | (s[pos + 1] << 8);
    if (radio > kRadioSlots || !has(2 + radio * shape.radio()))
        return false;
    pos += 2 + radio * shape.radio();
    if (!has(shape.settings()))
        return false;
    pos += shape.settings();
    // Bytes after the settings are accepted when no marker follows; when it does, all NVOD entries
    // for tv + radio services must be present.
    const bool marker =
        s.size() - pos >= sizeof kMarker && std::memcmp(s.data() + pos, kMarker, sizeof kMarker) == 0;
    return !marker || has(kMarkerWire + kNvodWire * (tv + radio));
}

} // namespace

// Adds up the same parts BuildDatabaseStream writes, so the reserve there covers the whole stream.
// A single-tuner image with no positioner and no services still counts 3 + 2 + 2 + settings + 5.
std::size_t DatabaseStreamLength(const CTovanelDoc& doc) {
    const Shape shape{doc.m_isTwinTuner, doc.m_isPositioner};
    std::size_t n = 3;
    for (std::size_t i = 0; i < doc.satelliteCount(); ++i)
        n += shape.satellite(doc.satellite(i).tpCount());
    n += 2 + doc.tvCount() * shape.tv() + 2 + doc.radioCount() * shape.radio();
    n += shape.settings() + kMarkerWire + kNvodWire * (doc.tvCount() + doc.radioCount());
    return n;
}

bool DatabaseStreamFits(const CTovanelDoc& doc) {
    // A transponder count beyond its table cannot come from a file or a
    // receive; refuse it rather than read outside the image.
    for (std::size_t i = 0; i < doc.satelliteCount(); ++i)
        if (doc.satellite(i).tpCount() > kTransponderSlots)
            return false;
    return true;
}

// A refused document leaves out untouched, while a failed reserve leaves it cleared. The writes
// that follow stay within the reserved size.
bool BuildDatabaseStream(const CTovanelDoc& doc, std::vector<std::uint8_t>& out) {
    if (!DatabaseStreamFits(doc))
        return false;
    try {
        out.clear();
        out.reserve(DatabaseStreamLength(doc));
    } catch (const std::bad_alloc&) {
        return false;
    }
    const bool twin = doc.m_isTwinTuner;
    const std::uint8_t* img = doc.image().data();
    Writer w(out);

    // The model code goes first because the reader takes the record shape from it.
    w.u16(wireModelCode(doc.m_modelCode));
    w.u8(doc.satelliteCount());
    for (std::size_t i = 0; i < doc.satelliteCount(); ++i) {
        const std::uint8_t* sat = img + kSatelliteTableOffset + i * kSatelliteSize;
        // The transponder count sits little-endian in the satellite's first two image bytes; they
        // are sent unchanged and tell how many transponders follow.
        const std::size_t tpCount = sat[0] | (sat[1] << 8);
        w.bytes(sat, 2);
        w.bytes(sat + kSatName, 15);
        for (std::size_t t = 0; t < tpCount; ++t) {
            const std::uint8_t* tp = sat + kSatTransponders + t * kTransponderSize;
            w.u8(tp[0]);
            // Byte 1 goes as a flag from bit 0 and a three-bit field from bits 1–3; its higher
            // bits are not sent.
            w.u8(tp[1] & 1);
            w.u8((tp[1] >> 1) & 7);
            w.bytes(tp + 2, 6);
        }
        buildLnb(w, sat + kSatLnb0, twin);
        if (twin)
            buildLnb(w, sat + kSatLnb1, twin);
        w.bytes(sat + kSatSatelliteNumber, 14);
    }
    w.u16(doc.tvCount());
    for (std::size_t i = 0; i < doc.tvCount(); ++i)
        buildService(w, img + kTvTableOffset + i * kTvServiceSize, ServiceKind::Tv, twin);
    w.u16(doc.radioCount());
    for (std::size_t i = 0; i < doc.radioCount(); ++i)
        buildService(w, img + kRadioTableOffset + i * kRadioServiceSize, ServiceKind::Radio, twin);
    for (std::size_t g = 0; g < kFavoriteGroupSlots; ++g) {
        const std::uint8_t* grp = img + kFavoriteTableOffset + g * kFavoriteGroupSize;
        w.bytes(grp, 13); // the name and the byte after it, which is also entries[0]'s low byte
        // Offset 12 is sent twice, 13 + 151 = 164 bytes per group, and on parse the second copy
        // decides its value.
        w.bytes(grp + 12, 151);
    }
    buildSystemSettings(w, img + kSystemSettingsOffset, twin);
    const std::uint8_t* extra = img + kExtraSettingsOffset;
    // Bits 0 and 1 of byte 0 go as two flags, byte 1 is not sent, and bytes 2–11 are copied.
    w.u8(extra[0] & 1);
    w.u8((extra[0] >> 1) & 1);
    w.bytes(extra + 2, 10);
    if (doc.m_isPositioner) {
        // Positioner bytes 6 and 7 are not sent.
        w.bytes(img + kPositionerOffset, 6);
        w.bytes(img + kPositionerOffset + 8, 4);
    }
    w.bytes(kMarker, sizeof kMarker);
    // The fifth marker byte, always zero, completes kMarkerWire.
    w.u8(0);
    auto nvods = [&](std::size_t offset, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* n = img + offset + i * kNvodSize;
            // Only the top two bits of an entry's first byte and its second byte are sent,
            // followed by ten zero bytes.
            w.u8(n[0] >> 6);
            w.u8(n[1]);
            w.zeros(10);
        }
    };
    // All TV entries come before all radio entries, in the order the parse reads them.
    nvods(kTvNvodOffset, doc.tvCount());
    nvods(kRadioNvodOffset, doc.radioCount());
    return true;
}

bool ParseDatabaseStream(CTovanelDoc& doc, std::span<const std::uint8_t> stream) {
    // Nothing in the document changes unless the whole stream passes streamFits; after that every
    // read lies within the stream.
    if (!streamFits(stream))
        return false;
    Reader r(stream);
    doc.setModelCode(r.u16());
    const bool twin = doc.m_isTwinTuner;
    std::uint8_t* img = doc.image().data();

    // Each count is set before the loop that uses it; streamFits has already capped each one.
    doc.setSatelliteCount(r.u8());
    for (std::size_t i = 0; i < doc.satelliteCount(); ++i) {
        std::uint8_t* sat = img + kSatelliteTableOffset + i * kSatelliteSize;
        r.bytes(sat, 2);
        // The count is taken from the two bytes just stored, the same bytes BuildDatabaseStream
        // sends.
        const std::size_t tpCount = sat[0] | (sat[1] << 8);
        r.bytes(sat + kSatName, 15);
        for (std::size_t t = 0; t < tpCount; ++t) {
            std::uint8_t* tp = sat + kSatTransponders + t * kTransponderSize;
            tp[0] = r.u8();
            // Only bits 0–3 of transponder byte 1 are replaced; its higher bits keep their image
            // values.
            putBits(tp[1], 0, 1, r.u8());
            putBits(tp[1], 1, 3, r.u8());
            r.bytes(tp + 2, 6);
        }
        parseLnb(r, sat + kSatLnb0, twin);
        if (twin)
            parseLnb(r, sat + kSatLnb1, twin);
        r.bytes(sat + kSatSatelliteNumber, 14);
    }
    // The slot after the last satellite ends the table when the image is saved
    // and read back; a longer list held before must not reappear there.
    if (doc.satelliteCount() < kSatelliteSlots)
        doc.satellite(doc.satelliteCount()).setTpCount(0);

    doc.setTvCount(r.u16());
    for (std::size_t i = 0; i < doc.tvCount(); ++i)
        parseService(r, img + kTvTableOffset + i * kTvServiceSize, ServiceKind::Tv, twin);
    doc.setRadioCount(r.u16());
    for (std::size_t i = 0; i < doc.radioCount(); ++i)
        parseService(r, img + kRadioTableOffset + i * kRadioServiceSize, ServiceKind::Radio, twin);
    for (std::size_t g = 0; g < kFavoriteGroupSlots; ++g) {
        std::uint8_t* grp = img + kFavoriteTableOffset + g * kFavoriteGroupSize;
        r.bytes(grp, 13);
        r.bytes(grp + 12, 151); // entries[0] comes second and decides offset 12
    }
    parseSystemSettings(r, img + kSystemSettingsOffset, twin);
    std::uint8_t* extra = img + kExtraSettingsOffset;
    putBits(extra[0], 0, 1, r.u8());
    putBits(extra[0], 1, 1, r.u8());
    r.bytes(extra + 2, 10);
    if (doc.m_isPositioner) {
        r.bytes(img + kPositionerOffset, 6);
        r.bytes(img + kPositionerOffset + 8, 4);
    }

    // A stream without the marker is still accepted. Its NVOD values are then cleared below, after
    // twin-tuner and positioner models show an information message.
    if (r.markerFollows()) {
        r.skip(kMarkerWire);
        auto nvods = [&](std::size_t offset, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                std::uint8_t* n = img + offset + i * kNvodSize;
                putBits(n[0], 6, 2, r.u8());
                n[1] = r.u8();
                r.skip(10);
            }
        };
        nvods(kTvNvodOffset, doc.tvCount());
        nvods(kRadioNvodOffset, doc.radioCount());
        return true;
    }
    if (doc.m_isTwinTuner || doc.m_isPositioner)
        doc.prompter().message(kNoNvodSupport, kAppTitle, PromptIcon::Information);
    // Mode and value are zeroed for every service, so no earlier NVOD setting stays attached to
    // the new lists.
    for (std::size_t i = 0; i < doc.tvCount(); ++i) {
        doc.nvod(ServiceKind::Tv, i).setNvodMode(0);
        doc.nvod(ServiceKind::Tv, i).setNvodValue(0);
    }
    for (std::size_t i = 0; i < doc.radioCount(); ++i) {
        doc.nvod(ServiceKind::Radio, i).setNvodMode(0);
        doc.nvod(ServiceKind::Radio, i).setNvodValue(0);
    }
    return true;
}

} // namespace tovanel
