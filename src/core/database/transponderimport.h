#pragma once

#include "scantable/scantable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Transponders of a scan table taken into a satellite of the list, or into a
// new satellite: first a plan that says what becomes of each entry and
// whether it all fits, then, if the user goes on, its application.
namespace tovanel {

class CTovanelDoc;

// The values the receiver and the editor's transponder dialog accept.
inline constexpr std::uint32_t kImportMinFrequency = 2000;  // MHz
inline constexpr std::uint32_t kImportMaxFrequency = 16383; // MHz
inline constexpr std::uint32_t kImportMinSymbolRate = 1000; // kS/s
inline constexpr std::uint32_t kImportMaxSymbolRate = 45000;

enum class ImportFate {
    New,               // added
    Present,           // the list (or an earlier entry taken) has it already
    SymbolRateUpdated, // present, and its symbol rate takes the table's
    NotTaken,          // DVB-S2, not asked for
    Refused,           // outside what the receiver accepts
};

enum class ImportRefusal { None, FrequencyRange, SymbolRateRange };

struct ImportRow {
    scantable::Entry entry;
    std::uint32_t frequency = 0;  // MHz, rounded half up
    std::uint32_t symbolRate = 0; // kS/s, rounded half up
    unsigned polarity = 1;        // the receiver's bit: 1 horizontal, 0 vertical
    bool circular = false;        // left taken as horizontal, right as vertical
    ImportFate fate = ImportFate::New;
    ImportRefusal refusal = ImportRefusal::None;
    // Present and SymbolRateUpdated: the list row it matched, or (matchedEntry)
    // the earlier row of the table that was taken.
    std::optional<std::size_t> matchedRow;
    std::optional<std::size_t> matchedEntry;
    std::uint16_t oldSymbolRate = 0; // SymbolRateUpdated: the list's value before
};

struct ImportOptions {
    bool updateSymbolRates = false;
    bool includeS2 = false;
};

// Why a plan cannot be carried out; nothing changes then.
enum class ImportBlock {
    None,
    NoSuchSatellite,     // the chosen satellite is not in the list
    TooManyTransponders, // more than 170 on the satellite afterwards
    TooManySatellites,   // no room for another satellite
    NameInvalid,         // a character the receiver cannot store
    NameTooLong,         // more than 15 characters
    NameTooShort,        // fewer than 2
    NameTaken,           // another satellite has this name
    NothingToAdd,        // a new satellite would have no transponder
};

struct ImportPlan {
    std::optional<std::size_t> satellite; // the list's satellite, none for a new one
    std::string name;                     // a new satellite's name, as the receiver stores it
    std::vector<ImportRow> rows;          // one per entry of the table, in its order
    std::size_t added = 0, present = 0, updated = 0, notTaken = 0, refused = 0;
    std::size_t listBefore = 0; // the satellite's transponders before
    std::size_t notInTable = 0; // of those, the ones no entry of the table matches (kept)
    ImportBlock block = ImportBlock::None;
    std::string blockDetail; // English, for the command line
    bool canApply() const { return block == ImportBlock::None; }
};

// kHz to MHz and symbols/s to kS/s, to the nearest, halves up.
constexpr std::uint32_t roundThousandths(std::uint32_t v) {
    return static_cast<std::uint32_t>((std::uint64_t{v} + 500) / 1000);
}

// The plan for the entries of one table: into the list's satellite
// `satellite` (0-based), or into a new satellite named `newName` (UTF-8)
// appended after the others when `satellite` is none.
ImportPlan planTransponderImport(const CTovanelDoc& doc, std::optional<std::size_t> satellite,
                                 std::string_view newName, std::span<const scantable::Entry> entries,
                                 const ImportOptions& options);

// Carries out a plan made for this document as it stands; the satellite the
// transponders went into, or none (nothing changed) for a blocked plan.
std::optional<std::size_t> applyTransponderImport(CTovanelDoc& doc, const ImportPlan& plan);

} // namespace tovanel
