/*
 * Up and Down shift each selected row one place through steppedPositions; Top, Bottom and a move
 * to a position gather the rows into one block through planMoveTo.
 */
#include "database/blockmove.h"

#include "database/blockorder.h"

#include <algorithm>
#include <numeric>

namespace tovanel::blockorder {

std::optional<BlockMove> planMoveTo(std::span<const std::size_t> positions, std::size_t to, std::size_t n) {
    if (positions.empty() || !validPositions(positions, n))
        return std::nullopt;
    // Valid positions number at most n, so the subtraction cannot wrap. With n=10 and three rows,
    // to=9 becomes 7 and after is {7,8,9}.
    to = std::min(to, n - positions.size());
    BlockMove move{0, to, std::vector<std::size_t>(positions.size())};
    std::iota(move.after.begin(), move.after.end(), to);
    // Rows that already form that block, such as {7,8,9} sent to the bottom of ten, yield nothing.
    if (std::equal(move.after.begin(), move.after.end(), positions.begin(), positions.end()))
        return std::nullopt;
    return move;
}

std::optional<BlockMove> planMove(MoveKind kind, std::span<const std::size_t> positions, std::size_t n) {
    if (positions.empty() || !validPositions(positions, n))
        return std::nullopt;
    switch (kind) {
    case MoveKind::Up:
    case MoveKind::Down: {
        // A selection that touches that end of the list stays.
        const int step = kind == MoveKind::Up ? -1 : 1;
        std::optional<std::vector<std::size_t>> after = steppedPositions(n, positions, step);
        if (!after)
            return std::nullopt;
        return BlockMove{step, 0, std::move(*after)};
    }
    case MoveKind::Top:
        return planMoveTo(positions, 0, n);
    case MoveKind::Bottom:
        return planMoveTo(positions, n - positions.size(), n);
    }
    return std::nullopt;
}

} // namespace tovanel::blockorder
