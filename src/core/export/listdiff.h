#pragma once

#include "export/listrows.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Compares two lists: services are paired as the reference-list reorder pairs
// them, then each pair is checked for moves and for changes in its name,
// tuning, PIDs and flags. Favourite groups and satellites are matched by
// name, transponders by satellite, frequency and polarisation.
namespace tovanel::listexport {

struct FieldChange {
    std::string field; // a CSV column name
    std::string before;
    std::string after;
};

struct DiffEntry {
    enum class Kind { OnlyInA, OnlyInB, Changed, Moved };
    Kind kind = Kind::OnlyInA;
    std::size_t positionA = 0; // 1-based; 0 when only in B
    std::size_t positionB = 0; // 1-based; 0 when only in A
    std::string name;          // as in A, or in B for a service only there
    std::vector<FieldChange> changes;
};

struct TableDiff {
    ServiceKind kind = ServiceKind::Tv;
    std::size_t inBoth = 0;
    std::size_t onlyInA = 0;
    std::size_t onlyInB = 0;
    // Unchanged paired services that only changed their place among the
    // others: the fewest whose moving turns A's order into B's. A service
    // inserted or removed before others moves none of them, and a changed
    // service is counted as changed only.
    std::size_t moved = 0;
    std::size_t changed = 0; // paired services with a changed field, moved or not
    // Only in A (A's order), only in B (B's order), then changed and moved
    // services in A's order.
    std::vector<DiffEntry> entries;
    bool identical() const { return onlyInA == 0 && onlyInB == 0 && moved == 0 && changed == 0; }
};

// A favourite group, satellite or transponder that differs.
struct ItemDiff {
    enum class Kind { OnlyInA, OnlyInB, Changed };
    Kind kind = Kind::OnlyInA;
    std::string placeA;             // "3", or "2:5" for transponder 5 of satellite 2; empty when only in B
    std::string placeB;             // empty when only in A
    std::string label;              // the name as a report line shows it
    std::vector<std::string> notes; // what changed, for Changed
};

struct SectionDiff {
    std::string_view word; // "favourites", "satellites", "transponders"
    std::size_t inBoth = 0;
    std::size_t onlyInA = 0;
    std::size_t onlyInB = 0;
    std::size_t changed = 0;
    std::vector<ItemDiff> entries; // only in A, only in B, then changed
    bool identical() const { return onlyInA == 0 && onlyInB == 0 && changed == 0; }
};

struct ListDiff {
    std::vector<TableDiff> tables;
    SectionDiff favourites;
    SectionDiff satellites;
    SectionDiff transponders;
    // Every table and section the same.
    bool identical() const;
};

// The service tables chosen, then the favourite groups, satellites and
// transponders, which are always compared.
ListDiff compareLists(const CTovanelDoc& a, const CTovanelDoc& b, TableChoice tables);

// Per table: "tv: N in both, X only in A, Y only in B, M moved, C changed",
// then one line per service: "- tv P. NAME", "+ tv P. NAME",
// "~ tv PA -> PB. NAME: field old -> new, ..." and, with `withMoves`,
// "> tv PA -> PB. NAME". Then per section: "favourites: N in both, X only in
// A, Y only in B, C changed" and "- favourites P. NAME", "+ favourites P.
// NAME", "~ favourites PA -> PB. NAME: note, ...". Names are written with
// `reportName`. Each line ends in "\n".
std::string diffText(const ListDiff& diff, bool withMoves);

// The services of B that A lacks, as a merge of B into A would copy them
// (a match by name counting only on a satellite of the same name): per
// table, "+ tv P. NAME" for each, in B's order, P its position in B.
struct MissingServices {
    std::size_t count = 0;
    std::string text;
};
MissingServices missingServices(const CTovanelDoc& a, const CTovanelDoc& b, TableChoice tables);

// A name as a report line shows it: control characters as \xNN and "\" as
// "\\", so that each line stays one line and reads back the same.
std::string reportName(std::string_view utf8);

} // namespace tovanel::listexport
