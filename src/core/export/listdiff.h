#pragma once

#include "export/listrows.h"

#include <cstddef>
#include <string>
#include <vector>

// Compares two lists service by service: services are paired as the
// reference-list reorder pairs them, then each pair is checked for moves and
// for changes in its name, tuning, PIDs and flags.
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
    // Paired services that changed nothing but their place among the others:
    // the fewest whose moving turns A's order into B's. A service inserted or
    // removed before others moves none of them.
    std::size_t moved = 0;
    std::size_t changed = 0; // paired services with a changed field, moved or not
    // Only in A (A's order), only in B (B's order), then changed and moved
    // services in A's order.
    std::vector<DiffEntry> entries;
    bool identical() const { return onlyInA == 0 && onlyInB == 0 && moved == 0 && changed == 0; }
};

struct ListDiff {
    std::vector<TableDiff> tables;
    bool identical() const;
};

ListDiff compareLists(const CTovanelDoc& a, const CTovanelDoc& b, TableChoice tables);

// Per table: "tv: N in both, X only in A, Y only in B, M moved, C changed",
// then one line per service: "- tv P. NAME", "+ tv P. NAME",
// "~ tv PA -> PB. NAME: field old -> new, ..." and, with `withMoves`,
// "> tv PA -> PB. NAME". Each line ends in "\n".
std::string diffText(const ListDiff& diff, bool withMoves);

} // namespace tovanel::listexport
