/*
 * Converts between single bytes of the Windows-1254 code page and Unicode text. To decode,
 * cp1254ToUnicode maps each byte: 0x80-0x9F come from a table, six Turkish letters come from a
 * switch, and every other byte is the code point of the same value. appendUtf8 then writes each
 * code point out as UTF-8. To encode, nextUtf8 takes one checked code point at a time and
 * unicodeToCp1254 searches for its byte. The first character that fails stops the conversion, and
 * describeCharacter names it in the message.
 */
#include "text/cp1254.h"

#include <array>
#include <cstdio>

namespace tovanel::text {

namespace {

// 0x80-0x9F: the code page's own characters; the undefined bytes keep their
// C1 value so that they round-trip.
constexpr std::array<char32_t, 32> kHigh80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

// Writes one to four bytes, chosen by the code point's size. For example, U+011E is below 0x800,
// so it gives 0xC0|(0x11E>>6) = 0xC4 and then 0x80|0x1E = 0x9E.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at `pos`; nothing on a malformed, overlong or
// surrogate sequence.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    // The caller must keep pos below s.size(), because the lead byte is read without a check. pos
    // moves only when a whole valid sequence is taken.
    const std::uint8_t lead = byte(pos);
    std::size_t len = 0;
    char32_t c = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        len = 2, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4, c = lead & 0x07, min = 0x10000;
    } else {
        // A lone continuation byte (0x80-0xBF) or a lead byte of 0xF8 or higher starts no
        // sequence.
        return std::nullopt;
    }
    // A sequence cut off by the end of the text fails here. For example, E2 82 at the end needs
    // three bytes but has two.
    if (s.size() - pos < len)
        return std::nullopt;
    for (std::size_t i = 1; i < len; ++i) {
        const std::uint8_t b = byte(pos + i);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    // Each length has its own lowest value, so an overlong form is refused. For example, C0 80
    // builds 0, which is below 0x80.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    pos += len;
    return c;
}

} // namespace

char32_t cp1254ToUnicode(std::uint8_t byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kHigh80[byte - 0x80];
    switch (byte) {
    case 0xD0:
        return 0x011E; // Ğ
    case 0xDD:
        return 0x0130; // İ
    case 0xDE:
        return 0x015E; // Ş
    case 0xF0:
        return 0x011F; // ğ
    case 0xFD:
        return 0x0131; // ı
    case 0xFE:
        return 0x015F; // ş
    default:
        // Every byte has a character, so decoding can never fail.
        return byte;
    }
}

std::optional<std::uint8_t> unicodeToCp1254(char32_t c) {
    // Characters that stand for themselves, except where the Turkish letters
    // took the place of the Latin-1 ones.
    if (c < 0x80)
        return static_cast<std::uint8_t>(c);
    // A Latin-1 character keeps its own value only if that byte still decodes to it. U+00E9 gives
    // 0xE9, but U+00D0 gets nothing, because 0xD0 now decodes to U+011E.
    if (c >= 0xA0 && c <= 0xFF)
        return cp1254ToUnicode(static_cast<std::uint8_t>(c)) == c ? std::optional<std::uint8_t>(c)
                                                                  : std::nullopt;
    // A linear search over the 32 entries. C1 controls in 0x80-0x9F also end up here: U+0081 is
    // found and gives 0x81, while U+0080 is not in the table and gets nothing.
    for (std::size_t i = 0; i < kHigh80.size(); ++i)
        if (kHigh80[i] == c)
            return static_cast<std::uint8_t>(0x80 + i);
    switch (c) {
    case 0x011E:
        return 0xD0;
    case 0x0130:
        return 0xDD;
    case 0x015E:
        return 0xDE;
    case 0x011F:
        return 0xF0;
    case 0x0131:
        return 0xFD;
    case 0x015F:
        return 0xFE;
    default:
        return std::nullopt;
    }
}

std::string cp1254ToUtf8(std::string_view bytes) {
    std::string out;
    // This is only a first guess at the size. A byte can need up to three UTF-8 bytes, as 0x80
    // does, and the string grows past the guess when it must.
    out.reserve(bytes.size() * 2);
    for (char b : bytes)
        appendUtf8(out, cp1254ToUnicode(static_cast<std::uint8_t>(b)));
    return out;
}

Status utf8ToCp1254(std::string_view utf8, std::string& out) {
    out.clear();
    std::size_t pos = 0;
    std::size_t index = 0;
    while (pos < utf8.size()) {
        // The byte offset is kept before nextUtf8 runs, so an error names where the bad sequence
        // starts.
        const std::size_t at = pos;
        const auto c = nextUtf8(utf8, pos);
        if (!c)
            return Status::fail("invalid UTF-8 at byte " + std::to_string(at));
        const auto b = unicodeToCp1254(*c);
        if (!b)
            return Status::fail("character " + std::to_string(index + 1) + ", " + describeCharacter(*c) +
                                ", is not in the Windows-1254 code page");
        out.push_back(static_cast<char>(*b));
        ++index;
    }
    return Status::ok();
}

Status utf8ToUnicode(std::string_view utf8, std::u32string& out) {
    out.clear();
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t at = pos;
        const auto c = nextUtf8(utf8, pos);
        if (!c)
            return Status::fail("invalid UTF-8 at byte " + std::to_string(at));
        out.push_back(*c);
    }
    return Status::ok();
}

std::string describeCharacter(char32_t c) {
    char code[16];
    // %04X pads to at least four hex digits, so U+00E9 shows as "U+00E9" and U+1F600 as "U+1F600".
    // Sixteen bytes hold any char32_t value.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    // Control characters would garble the message; show only their code.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return code;
    std::string shown = "'";
    appendUtf8(shown, c);
    return shown + "' (" + code + ")";
}

} // namespace tovanel::text
