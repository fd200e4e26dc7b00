/*
 * Matches service names against a search text without regard to case, and groups services stored
 * twice. A 256-entry fold table, built at compile time, lowers each code-page byte. A filter folds
 * the search text once; each name is then folded byte by byte while it is scanned. Unicode or
 * UTF-8 text is first turned into code-page bytes, and a character with no byte makes the filter
 * match nothing. The duplicate search packs satellite index, transponder index and service id into
 * one key and groups positions under it.
 */
#include "database/servicesearch.h"

#include "database/servicetable.h"
#include "text/cp1254.h"

#include <array>
#include <unordered_map>

namespace tovanel {

namespace {

// Starts as identity; later assignments override earlier ones. 0xDD is first set to 0xFD inside
// the À–Þ loop, and only the assignment after that loop makes it 'i', so that line must stay last.
constexpr std::array<std::uint8_t, 256> makeFoldTable() {
    std::array<std::uint8_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b)
        t[b] = static_cast<std::uint8_t>(b);
    for (unsigned b = 'A'; b <= 'Z'; ++b)
        t[b] = static_cast<std::uint8_t>(b + 0x20);
    t['I'] = 0xFD;  // ı
    t[0x8A] = 0x9A; // Š š
    t[0x8C] = 0x9C; // Œ œ
    t[0x9F] = 0xFF; // Ÿ ÿ
    // À–Þ sit 0x20 below their small letters, Ğ and Ş included; × has no pair.
    for (unsigned b = 0xC0; b <= 0xDE; ++b)
        if (b != 0xD7)
            t[b] = static_cast<std::uint8_t>(b + 0x20);
    t[0xDD] = 'i'; // İ
    return t;
}

constexpr std::array<std::uint8_t, 256> kFold = makeFoldTable();

std::string_view untilTerminator(std::string_view s) {
    const std::size_t end = s.find('\0');
    return end == std::string_view::npos ? s : s.substr(0, end);
}

// Text already folded; the name is folded byte by byte as it is compared.
bool containsFolded(std::string_view name, std::string_view folded) {
    // Bytes after the terminator are padding and must not produce matches.
    name = untilTerminator(name);
    if (folded.size() > name.size())
        return false;
    // A plain scan from each start. An empty folded text matches at start 0 because k already
    // equals its size, even in an empty name.
    for (std::size_t at = 0; at + folded.size() <= name.size(); ++at) {
        std::size_t k = 0;
        while (k < folded.size() &&
               kFold[static_cast<std::uint8_t>(name[at + k])] == static_cast<std::uint8_t>(folded[k]))
            ++k;
        if (k == folded.size())
            return true;
    }
    return false;
}

std::string fold(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(kFold[static_cast<std::uint8_t>(c)]);
    return out;
}

} // namespace

std::uint8_t foldNameByte(std::uint8_t byte) {
    return kFold[byte];
}

bool nameContains(std::string_view name, std::string_view text) {
    return ServiceNameFilter::fromCp1254(text).matches(name);
}

ServiceNameFilter ServiceNameFilter::fromCp1254(std::string_view text) {
    ServiceNameFilter f;
    // A name ends at its first zero byte, so a text holding one is in none.
    f.m_never = text.find('\0') != std::string_view::npos;
    // Only the text is folded here, and once. containsFolded folds the name's bytes as it compares
    // them, so the text must already be folded.
    f.m_folded = fold(text);
    return f;
}

ServiceNameFilter ServiceNameFilter::fromUnicode(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t c : text) {
        const auto b = text::unicodeToCp1254(c);
        // One character the code page lacks makes the whole text unmatchable, whatever the other
        // characters are.
        if (!b) {
            ServiceNameFilter never;
            never.m_never = true;
            return never;
        }
        bytes.push_back(static_cast<char>(*b));
    }
    return fromCp1254(bytes);
}

Status ServiceNameFilter::fromUtf8(std::string_view utf8, ServiceNameFilter& out) {
    std::u32string text;
    if (Status s = text::utf8ToUnicode(utf8, text); !s)
        return s;
    out = fromUnicode(text);
    return Status::ok();
}

bool ServiceNameFilter::matches(std::string_view name) const {
    return !m_never && containsFolded(name, m_folded);
}

std::vector<std::size_t> filterServices(const CTovanelDoc& doc, ServiceKind kind,
                                        const ServiceNameFilter& filter) {
    std::vector<std::size_t> rows;
    const std::size_t count = usedServices(doc, kind);
    for (std::size_t i = 0; i < count; ++i)
        if (filter.matches(doc.service(kind, i).name()))
            rows.push_back(i);
    return rows;
}

std::vector<std::vector<std::size_t>> findDuplicateServices(const CTovanelDoc& doc, ServiceKind kind) {
    // Key: satellite index (8 bits), transponder index (12 bits), service id (16 bits).
    std::unordered_map<std::uint64_t, std::size_t> groupOf;
    std::vector<std::vector<std::size_t>> groups;
    const std::size_t count = usedServices(doc, kind);
    groupOf.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const ConstService s = doc.service(kind, i);
        // For example, satellite 2, transponder 5, service 100 gives (2<<28)|(5<<16)|100.
        const std::uint64_t key =
            (std::uint64_t{s.satelliteIndex()} << 28) | (std::uint64_t{s.tpIndex()} << 16) | s.serviceId();
        // The map stores the index of the group made by the first member, so groups come out in
        // the order of their first members.
        const auto [it, added] = groupOf.try_emplace(key, groups.size());
        if (added)
            groups.push_back({i});
        else
            groups[it->second].push_back(i);
    }
    std::vector<std::vector<std::size_t>> duplicates;
    for (auto& g : groups)
        if (g.size() > 1)
            duplicates.push_back(std::move(g));
    return duplicates;
}

} // namespace tovanel
