#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Transponder tables from outside the receiver: the DVBv5 channel files and
// the older one-line files that scan-table packages install, and the
// satellites.xml files other receivers' users exchange. The readers give the
// values as the table holds them; turning them into the receiver's units is
// the import's business (database/transponderimport.h).
namespace tovanel::scantable {

enum class Polarization : std::uint8_t { Horizontal, Vertical, Left, Right };
enum class System : std::uint8_t { DvbS, DvbS2 };

struct Entry {
    std::uint32_t frequencyKhz = 0;
    std::uint32_t symbolRate = 0; // symbols/s
    Polarization polarization = Polarization::Horizontal;
    System system = System::DvbS;
};

// One satellite's transponders. A channel file holds one, named after the
// file; a satellites.xml holds many.
struct Satellite {
    std::string name;            // UTF-8
    std::optional<int> position; // tenths of a degree, east positive (satellites.xml)
    std::vector<Entry> entries;
};

enum class Format { DvbV5, Legacy, SatellitesXml };

enum class Problem {
    Unreadable,     // the file cannot be opened or read
    TooLarge,       // beyond kMaxTableBytes
    Binary,         // control bytes: not a text table
    UnknownFormat,  // text, but none of the three formats
    NotSatellite,   // a cable, terrestrial or other non-satellite table
    Malformed,      // a line or block the format does not allow
    BadNumber,      // a value that is not a number or is beyond any sane size
    DoctypeRefused, // a document type declaration with entities or an outside part
    XmlError,       // the XML parser stopped: truncated or not well-formed
    Empty,          // no satellite or no transponder at all
    XmlNotBuilt,    // this build reads no satellites.xml
};

struct Failure {
    Problem problem = Problem::Malformed;
    std::size_t line = 0; // 1-based, 0 when the problem has no line
    std::string detail;   // what was found, for the message
};

// The message for a failure, in English, naming the line.
std::string describe(const Failure& failure);

struct ReadResult {
    Format format = Format::DvbV5;
    std::vector<Satellite> satellites;
    std::optional<Failure> failure;
    bool ok() const { return !failure.has_value(); }
};

// The largest table read. The biggest satellites.xml files in circulation
// are a few megabytes; anything far beyond is not a table.
inline constexpr std::size_t kMaxTableBytes = 16u * 1024u * 1024u;

// Reads a table from its text; the format comes from the content.
// `name` names the satellite of a channel file.
ReadResult readTable(std::string_view text, std::string_view name);
// Reads a table file (at most kMaxTableBytes); a channel file's satellite is
// named after the file.
ReadResult readTableFile(const std::filesystem::path& path);

// Whether this build reads satellites.xml.
bool xmlSupported();

// ---- Installed tables ------------------------------------------------------

struct InstalledTable {
    std::string name; // the file's name: "Turksat-42.0E"
    std::filesystem::path path;
};

// The folders looked in, in order: $TOVANEL_SCAN_TABLES when set, else
// dvb/dvb-s and then dvb/dvb-legacy/dvb-s under each of $XDG_DATA_DIRS
// (/usr/local/share:/usr/share when unset), where scan-table packages put
// their satellite tables.
std::vector<std::filesystem::path> tableFolders();

// Every installed table by name, sorted, each name once (the first folder
// holding it wins); only names containing `filter`, ignoring ASCII case.
std::vector<InstalledTable> installedTables(std::string_view filter = {});

// The installed table of exactly this name.
std::optional<InstalledTable> findInstalledTable(std::string_view name);

// A satellite name of at most `limit` characters for a table name: cut from
// the end of its name part, so that a trailing orbital position
// ("-42.0E") stays when it can.
std::string shortSatelliteName(std::string_view tableName, std::size_t limit = 15);

// The satellite of a satellites.xml chosen by its exact name, else by its
// position attribute written as a number ("420", "-300"); none when neither
// matches exactly one.
std::optional<std::size_t> chooseSatellite(const std::vector<Satellite>& satellites, std::string_view key);

} // namespace tovanel::scantable
