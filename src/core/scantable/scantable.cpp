/*
 * Reads transponder tables from text or a file into Satellite lists, and finds the installed ones.
 * readTableFile caps the size and hands the bytes to readTable. readTable refuses binary content
 * and picks a reader from the first line that is neither blank nor a comment. It returns either
 * satellites or a Failure whose Problem, line and detail describe turns into a message. Both line
 * readers share Lines, trim and parseUnsigned, and keep values in the table's own units, while
 * tableFolders, installedTables and findInstalledTable locate table files by name and
 * shortSatelliteName and chooseSatellite fit and pick names.
 */
#include "scantable/scantable.h"
#include "common/atomicfile.h"
#include "scantable/xmlreader.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <system_error>

namespace tovanel::scantable {

namespace {

// Strips blanks from both ends. '\r' is among them, so lines of a file with CRLF endings compare
// like the others; '\n' is not, as Lines has already split on it.
std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Splits text into lines without copying; the last line needs no newline.
class Lines {
  public:
    explicit Lines(std::string_view text) : m_rest(text) {}
    bool next(std::string_view& line) {
        if (m_done)
            return false;
        const std::size_t end = m_rest.find('\n');
        line = m_rest.substr(0, end);
        ++m_number;
        if (end == std::string_view::npos)
            m_done = true;
        else
            m_rest.remove_prefix(end + 1);
        return true;
    }
    // The 1-based number of the line last returned, which the readers put into their failures.
    std::size_t number() const { return m_number; }

  private:
    std::string_view m_rest;
    std::size_t m_number = 0;
    // Set once the last piece, the one with no newline after it, has been returned; next() then
    // returns false.
    bool m_done = false;
};

// Splits on runs of spaces and tabs and drops empty words: "S  11778\tV" gives "S", "11778" and
// "V".
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t')
            ++j;
        if (j > i)
            out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// A result holding only a failure and no satellites; every caller returns it at once.
ReadResult failed(Format format, Problem problem, std::size_t line, std::string detail) {
    ReadResult r;
    r.format = format;
    r.failure = Failure{problem, line, std::move(detail)};
    return r;
}

// Accepts a polarization spelt out in capitals or as one letter of either case; "Horizontal" in
// mixed case gives none.
std::optional<Polarization> polarizationOf(std::string_view word) {
    if (word == "HORIZONTAL" || word == "H" || word == "h")
        return Polarization::Horizontal;
    if (word == "VERTICAL" || word == "V" || word == "v")
        return Polarization::Vertical;
    if (word == "LEFT" || word == "L" || word == "l")
        return Polarization::Left;
    if (word == "RIGHT" || word == "R" || word == "r")
        return Polarization::Right;
    return std::nullopt;
}

// [CHANNEL] blocks of KEY = VALUE lines. Only the four keys a satellite
// transponder needs are read; the rest (FEC, modulation, stream id, ...) are
// the tuner's business.
ReadResult readDvbV5(std::string_view text, std::string_view name) {
    ReadResult result;
    result.format = Format::DvbV5;
    Satellite sat;
    sat.name = std::string(name);

    // The channel block being read. It keeps the line of its [ header, which missing-value
    // failures name, and the four values, each unset until its key is met; a repeated key
    // overwrites the earlier value.
    struct Block {
        std::size_t line = 0;
        std::optional<std::uint32_t> frequency, symbolRate;
        std::optional<Polarization> polarization;
        std::optional<System> system;
    };
    std::optional<Block> block;
    // Closes the open block, if any. The first missing value in the order DELIVERY_SYSTEM,
    // FREQUENCY, SYMBOL_RATE, POLARIZATION is reported at the block's header line; otherwise an
    // Entry is added and the block cleared. A block holding only FREQUENCY reports
    // DELIVERY_SYSTEM.
    auto finish = [&](std::size_t) -> std::optional<Failure> {
        if (!block)
            return std::nullopt;
        const char* missing = !block->system         ? "DELIVERY_SYSTEM"
                              : !block->frequency    ? "FREQUENCY"
                              : !block->symbolRate   ? "SYMBOL_RATE"
                              : !block->polarization ? "POLARIZATION"
                                                     : nullptr;
        if (missing)
            return Failure{Problem::Malformed, block->line,
                           std::string("the channel block has no ") + missing + " (is the file cut short?)"};
        sat.entries.push_back({*block->frequency, *block->symbolRate, *block->polarization, *block->system});
        block.reset();
        return std::nullopt;
    };

    Lines lines(text);
    std::string_view raw;
    while (lines.next(raw)) {
        const std::string_view line = trim(raw);
        const std::size_t n = lines.number();
        if (line.empty() || line.front() == '#')
            continue;
        // Any bracketed name opens a block, not only [CHANNEL]; the block before it must be
        // complete first.
        if (line.front() == '[') {
            if (line.back() != ']')
                return failed(Format::DvbV5, Problem::Malformed, n, "a block name without its closing ]");
            if (auto f = finish(n))
                return failed(Format::DvbV5, f->problem, f->line, f->detail);
            block = Block{n, {}, {}, {}, {}};
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return failed(Format::DvbV5, Problem::Malformed, n, "expected KEY = VALUE");
        // A KEY = VALUE line before the first header has no block to go into and fails the file.
        if (!block)
            return failed(Format::DvbV5, Problem::Malformed, n, "a value outside a [CHANNEL] block");
        const std::string_view key = trim(line.substr(0, eq));
        const std::string_view value = trim(line.substr(eq + 1));
        // Keys other than these four are read past without any check. Values quoted in failure
        // details are cut to 40 bytes.
        if (key == "DELIVERY_SYSTEM") {
            // Only DVBS and DVBS2 pass; any other delivery system fails the whole file as
            // NotSatellite.
            if (value == "DVBS")
                block->system = System::DvbS;
            else if (value == "DVBS2")
                block->system = System::DvbS2;
            else
                return failed(Format::DvbV5, Problem::NotSatellite, n,
                              "delivery system " + std::string(value.substr(0, 40)));
        } else if (key == "FREQUENCY" || key == "SYMBOL_RATE") {
            // "11778000" passes; "11778.0", "-1" or more than ten digits fail as BadNumber.
            const auto v = detail::parseUnsigned(value);
            if (!v)
                return failed(Format::DvbV5, Problem::BadNumber, n,
                              std::string(key) + " " + std::string(value.substr(0, 40)));
            (key == "FREQUENCY" ? block->frequency : block->symbolRate) = *v;
        } else if (key == "POLARIZATION") {
            block->polarization = polarizationOf(value);
            if (!block->polarization)
                return failed(Format::DvbV5, Problem::Malformed, n,
                              "polarization " + std::string(value.substr(0, 40)));
        }
    }
    // The last block has no following header to close it, so it is checked here; a block cut short
    // by the end of the file fails at this point.
    if (auto f = finish(lines.number()))
        return failed(Format::DvbV5, f->problem, f->line, f->detail);
    // Reached only when no header appeared at all, since every block either adds an entry or
    // fails.
    if (sat.entries.empty())
        return failed(Format::DvbV5, Problem::Empty, 0, "no channel block");
    result.satellites.push_back(std::move(sat));
    return result;
}

// "S freq pol sr fec" and "S2 freq pol sr fec rolloff modulation" lines.
ReadResult readLegacy(std::string_view text, std::string_view name) {
    ReadResult result;
    result.format = Format::Legacy;
    Satellite sat;
    sat.name = std::string(name);
    Lines lines(text);
    std::string_view raw;
    while (lines.next(raw)) {
        const std::string_view line = trim(raw);
        const std::size_t n = lines.number();
        if (line.empty() || line.front() == '#')
            continue;
        // The trimmed line is non-empty and starts with neither a space nor a tab, so w always has
        // a first word.
        const auto w = words(line);
        // Every content line must be an S or S2 line. One C, T or A line anywhere fails the whole
        // file as NotSatellite, and any other first word fails it as Malformed.
        if (w[0] != "S" && w[0] != "S2") {
            if (w[0] == "C" || w[0] == "T" || w[0] == "A")
                return failed(Format::Legacy, Problem::NotSatellite, n,
                              "a line of type " + std::string(w[0]));
            return failed(Format::Legacy, Problem::Malformed, n, "expected S or S2 at the start of the line");
        }
        // Only the first four words are used; any words after them are read past.
        if (w.size() < 4)
            return failed(Format::Legacy, Problem::Malformed, n,
                          "expected frequency, polarization and symbol rate (is the file cut short?)");
        const auto frequency = detail::parseUnsigned(w[1]);
        if (!frequency)
            return failed(Format::Legacy, Problem::BadNumber, n,
                          "frequency " + std::string(w[1].substr(0, 40)));
        const auto polarization = polarizationOf(w[2]);
        if (!polarization)
            return failed(Format::Legacy, Problem::Malformed, n,
                          "polarization " + std::string(w[2].substr(0, 40)));
        const auto symbolRate = detail::parseUnsigned(w[3]);
        if (!symbolRate)
            return failed(Format::Legacy, Problem::BadNumber, n,
                          "symbol rate " + std::string(w[3].substr(0, 40)));
        // S2 gives DVB-S2 and S gives DVB-S. The values stay in the table's units: "S 11778000 V
        // 27500000 3/4" gives frequency 11778000 and symbol rate 27500000.
        sat.entries.push_back(
            {*frequency, *symbolRate, *polarization, w[0] == "S2" ? System::DvbS2 : System::DvbS});
    }
    if (sat.entries.empty())
        return failed(Format::Legacy, Problem::Empty, 0, "no transponder line");
    result.satellites.push_back(std::move(sat));
    return result;
}

// The first line that is neither blank nor a comment.
std::string_view firstContentLine(std::string_view text) {
    Lines lines(text);
    std::string_view raw;
    while (lines.next(raw)) {
        const std::string_view line = trim(raw);
        if (!line.empty() && line.front() != '#')
            return line;
    }
    // Empty when the text holds only blank and comment lines, which readTable reports as Empty.
    return {};
}

} // namespace

namespace detail {

// The cap of ten digits keeps the sum within 64 bits before the range check. "4294967295" passes,
// "4294967296" is caught at the end, and "00000000001" fails for its length alone.
std::optional<std::uint32_t> parseUnsigned(std::string_view s) {
    if (s.empty() || s.size() > 10)
        return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    if (v > 0xFFFFFFFFu)
        return std::nullopt;
    return static_cast<std::uint32_t>(v);
}

} // namespace detail

#ifndef TOVANEL_HAVE_EXPAT
namespace detail {
// Without the XML parser every satellites.xml fails at once with XmlNotBuilt, with no line and no
// detail.
ReadResult readSatellitesXml(std::string_view) {
    return failed(Format::SatellitesXml, Problem::XmlNotBuilt, 0, {});
}
} // namespace detail
bool xmlSupported() {
    return false;
}
#else
bool xmlSupported() {
    return true;
}
#endif

std::string describe(const Failure& f) {
    std::string text;
    switch (f.problem) {
    case Problem::Unreadable:
        text = "cannot be read";
        break;
    case Problem::TooLarge:
        text = "is too large for a transponder table";
        break;
    case Problem::Binary:
        text = "is not a text table (it holds binary data)";
        break;
    case Problem::UnknownFormat:
        text = "is neither a DVBv5 channel file, a one-line scan table nor a satellites.xml";
        break;
    case Problem::NotSatellite:
        text = "is not a satellite table";
        break;
    case Problem::Malformed:
        text = "is damaged";
        break;
    case Problem::BadNumber:
        text = "holds a value that is not a plausible number";
        break;
    case Problem::DoctypeRefused:
        text = "declares entities or an outside document type, which are not read";
        break;
    case Problem::XmlError:
        text = "is not well-formed XML";
        break;
    case Problem::Empty:
        text = "holds no transponder";
        break;
    case Problem::XmlNotBuilt:
        return "satellites.xml files cannot be read: this build has no XML import";
    }
    if (f.line > 0)
        text += " (line " + std::to_string(f.line) + ")";
    if (!f.detail.empty())
        text += ": " + f.detail;
    return text;
}

// The checks run cheapest first: size, then the byte scan, then format detection on the first
// content line. Failures found before a format is known carry Format::DvbV5, the same as a default
// ReadResult.
ReadResult readTable(std::string_view text, std::string_view name) {
    if (text.size() > kMaxTableBytes)
        return failed(Format::DvbV5, Problem::TooLarge, 0, std::to_string(text.size()) + " bytes");
    // The three-byte prefix is removed so that the first-line tests below see the table's own
    // first character.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // Tables are text: a NUL or a control byte other than layout ones means
    // something else was picked.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes 0x7F and above pass, so UTF-8 names get through. The reported offset counts from
        // after any removed prefix: a NUL as fifth byte gives "byte 0 at offset 4".
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\n' && c != '\r' && c != '\t' && c != '\f')
            return failed(Format::DvbV5, Problem::Binary, 0,
                          "byte " + std::to_string(c) + " at offset " + std::to_string(i));
    }
    // Only the first content line chooses the reader; a file that mixes formats fails inside the
    // reader chosen for it.
    const std::string_view first = firstContentLine(text);
    if (first.starts_with("<"))
        return detail::readSatellitesXml(text);
    if (first.starts_with("["))
        return readDvbV5(text, name);
    // A bare "S" or "S2" with nothing after it matches none of these tests and ends as
    // UnknownFormat.
    if (first.starts_with("S ") || first.starts_with("S\t") || first.starts_with("S2 ") ||
        first.starts_with("S2\t"))
        return readLegacy(text, name);
    // C, T and A lines go to readLegacy only so that its first-word check reports NotSatellite
    // with the line number and the word.
    if (first.starts_with("C ") || first.starts_with("T ") || first.starts_with("A "))
        return readLegacy(text, name); // names the kind of table
    if (first.empty())
        return failed(Format::DvbV5, Problem::Empty, 0, "the file holds no table");
    return failed(Format::DvbV5, Problem::UnknownFormat, 0, {});
}

namespace {

// The path's bytes as UTF-8, as the core's file functions take them (on
// Windows a path's native form is wide).
std::string utf8(const std::filesystem::path& path) {
    // u8string gives char8_t bytes; copying them into a std::string keeps the same bytes whatever
    // the native path form is.
    const std::u8string u = path.u8string();
    return std::string(u.begin(), u.end());
}

} // namespace

ReadResult readTableFile(const std::filesystem::path& path) {
    // A table too large is refused by its size before anything is read.
    std::error_code ec;
    // A size that cannot be queried only skips this early check; the read below then decides.
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > kMaxTableBytes)
        return failed(Format::DvbV5, Problem::TooLarge, 0, std::to_string(size) + " bytes");
    // One byte beyond the limit tells a file that grew meanwhile.
    std::vector<std::uint8_t> bytes;
    if (Status s = readFileBytes(utf8(path), kMaxTableBytes + 1, bytes); !s)
        return failed(Format::DvbV5, Problem::Unreadable, 0, s.message());
    if (bytes.size() > kMaxTableBytes)
        return failed(Format::DvbV5, Problem::TooLarge, 0, "more than " + std::to_string(kMaxTableBytes) + " bytes");
    // The file's name, such as "Turksat-42.0E", becomes the satellite name of a channel file.
    return readTable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     utf8(path.filename()));
}

// ---- Installed tables ------------------------------------------------------

std::vector<std::filesystem::path> tableFolders() {
    // A non-empty TOVANEL_SCAN_TABLES is taken whole as one folder, not split at colons, and
    // replaces the entire search.
    if (const char* own = std::getenv("TOVANEL_SCAN_TABLES"); own && *own)
        return {std::filesystem::path(own)};
    std::string dirs = "/usr/local/share:/usr/share";
    if (const char* xdg = std::getenv("XDG_DATA_DIRS"); xdg && *xdg)
        dirs = xdg;
    std::vector<std::filesystem::path> bases;
    std::size_t start = 0;
    // Splits at colons and drops empty pieces: "/a::/b:" gives "/a" and "/b". The loop ends once
    // start passes the end, which also covers text with no trailing colon.
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (end > start)
            bases.emplace_back(dirs.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::filesystem::path> folders;
    // The subfolder loop is outside the base loop. Every base's dvb/dvb-s therefore comes before
    // any dvb/dvb-legacy/dvb-s, so in installedTables a table there shadows a legacy one of the
    // same name.
    for (const char* sub : {"dvb/dvb-s", "dvb/dvb-legacy/dvb-s"})
        for (const auto& base : bases)
            folders.push_back(base / sub);
    return folders;
}

namespace {

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    // Case folding covers ASCII letters only; bytes of other UTF-8 characters compare as they are.
    // An empty part matches any non-empty name, so an empty filter lists every table.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

} // namespace

std::vector<InstalledTable> installedTables(std::string_view filter) {
    std::map<std::string, std::filesystem::path> found;
    for (const auto& folder : tableFolders()) {
        std::error_code ec;
        // A folder that is missing or unreadable sets ec and is skipped without error; an error
        // during iteration ends that folder only.
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec))
                continue;
            std::string name = it->path().filename().string();
            // Names starting with a dot are skipped. emplace keeps the first path found for a
            // name, and the map keeps the names sorted.
            if (name.starts_with(".") || !containsIgnoringCase(name, filter))
                continue;
            found.emplace(std::move(name), it->path());
        }
    }
    std::vector<InstalledTable> tables;
    tables.reserve(found.size());
    for (auto& [name, path] : found)
        tables.push_back({name, path});
    return tables;
}

std::optional<InstalledTable> findInstalledTable(std::string_view name) {
    // A name containing '/' is refused, so the lookup stays within the table folders. The name
    // itself serves as the filter; because that filter ignores case, only the exact comparison
    // below decides.
    if (name.empty() || name.find('/') != std::string_view::npos)
        return std::nullopt;
    for (auto& t : installedTables(name))
        if (t.name == name)
            return t;
    return std::nullopt;
}

namespace {

// Characters of UTF-8 text: each byte that does not continue a sequence.
std::size_t characters(std::string_view s) {
    // Counts bytes other than UTF-8 continuation bytes (10xxxxxx): "Türksat" is 8 bytes and 7
    // characters.
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The first `count` characters of UTF-8 text.
std::string_view firstCharacters(std::string_view s, std::size_t count) {
    std::size_t i = 0, seen = 0;
    while (i < s.size()) {
        // Stops at the lead byte of character count + 1, so a multi-byte character is never split:
        // count 2 of "aüb" gives "aü", 3 bytes.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (seen == count)
                break;
            ++seen;
        }
        ++i;
    }
    return s.substr(0, i);
}

} // namespace

std::string shortSatelliteName(std::string_view tableName, std::size_t limit) {
    if (characters(tableName) <= limit)
        return std::string(tableName);
    // "Intelsat-10-02-1.0W": keep "-1.0W" and cut the name before it.
    const std::size_t dash = tableName.rfind('-');
    if (dash != std::string_view::npos && dash > 0) {
        const std::string_view tail = tableName.substr(dash);
        // A position is a dash, digits and dots, then E or W, at least three bytes in all: "-1.0W"
        // qualifies, while "-02" and "-W" do not.
        const bool position = tail.size() >= 3 && (tail.back() == 'E' || tail.back() == 'W') &&
                              tail.find_first_not_of("0123456789.", 1) == tail.size() - 1;
        // The + 2 leaves room for at least two characters of name before the position. With limit
        // 15, "Intelsat-10-02-1.0W" keeps 10 characters, "Intelsat-1", and gives
        // "Intelsat-1-1.0W".
        if (position && characters(tail) + 2 <= limit) {
            std::string_view head = firstCharacters(tableName.substr(0, dash), limit - characters(tail));
            // Separators at the cut end are dropped so that "Intelsat-" and "-1.0W" do not show
            // two dashes; the result may then be shorter than the limit.
            while (!head.empty() && (head.back() == '-' || head.back() == '_' || head.back() == ' '))
                head.remove_suffix(1);
            return std::string(head) + std::string(tail);
        }
    }
    // Without a usable position the name is cut plainly at the limit.
    return std::string(firstCharacters(tableName, limit));
}

std::optional<std::size_t> chooseSatellite(const std::vector<Satellite>& satellites, std::string_view key) {
    std::optional<std::size_t> chosen;
    std::size_t matches = 0;
    for (std::size_t i = 0; i < satellites.size(); ++i)
        if (satellites[i].name == key) {
            chosen = i;
            ++matches;
        }
    if (matches == 1)
        return chosen;
    // Two satellites sharing the key as their name give none at once, without trying positions.
    if (matches > 1)
        return std::nullopt;
    // Only a leading minus is taken; "+420" or " 420" fail in parseUnsigned. Up to 3600 tenths,
    // 360.0 degrees, is accepted, and "-300" gives -300.
    const bool negative = key.starts_with("-");
    const auto magnitude = detail::parseUnsigned(negative ? key.substr(1) : key);
    if (!magnitude || *magnitude > 3600)
        return std::nullopt;
    const int position = negative ? -static_cast<int>(*magnitude) : static_cast<int>(*magnitude);
    // matches is zero here. A satellite with no position never equals an int, so it is never
    // chosen this way, and two satellites at the same position give none.
    for (std::size_t i = 0; i < satellites.size(); ++i)
        if (satellites[i].position == position) {
            chosen = i;
            ++matches;
        }
    return matches == 1 ? chosen : std::nullopt;
}

} // namespace tovanel::scantable
