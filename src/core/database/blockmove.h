#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// Where a selection of rows lands when the user moves it: the one rule for
// the service list and the favourite group alike, so that "is it already in
// place" and "where does it stand now" are decided once.
namespace tovanel::blockorder {

// Alt+Up, Alt+Down, Alt+Home, Alt+End.
enum class MoveKind { Up, Down, Top, Bottom };

// A move of the rows at `positions` (ascending, below n) and where they
// stand after it, ascending. A step (Up, Down) moves each row one place and
// keeps the gaps; Top, Bottom and a move to a position gather the rows into
// one block.
struct BlockMove {
    // Set for a step: -1 or +1. Zero for a gather to `to`.
    int step = 0;
    std::size_t to = 0;
    std::vector<std::size_t> after;
};

// Nothing when the rows cannot move that way (a step past an end) or would
// stand where they stand.
std::optional<BlockMove> planMove(MoveKind kind, std::span<const std::size_t> positions, std::size_t n);
// The block gathered so that its first row stands at `to` (kept inside the
// list); nothing when the rows already stand there.
std::optional<BlockMove> planMoveTo(std::span<const std::size_t> positions, std::size_t to, std::size_t n);

} // namespace tovanel::blockorder
