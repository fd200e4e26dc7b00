#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Orders that move several rows of a list at once, as arrays in which
// position k names the row that was at order[k]. Shared by the service
// tables and the favourite groups; pure index work, no records touched.
namespace tovanel::blockorder {

// Positions strictly ascending, each below n.
bool validPositions(std::span<const std::size_t> positions, std::size_t n);

// The rows at `positions` taken out in their order and put back so that the
// first of them stands at `to` of the result; nothing when the positions are
// not valid or the block would not fit (to + positions.size() > n).
std::optional<std::vector<std::uint16_t>> gatherOrder(std::size_t n, std::span<const std::size_t> positions,
                                                      std::size_t to);

// Every row at `positions` one place up (step -1) or down (+1), keeping their
// order; nothing when a row would leave the list.
std::optional<std::vector<std::uint16_t>> stepOrder(std::size_t n, std::span<const std::size_t> positions,
                                                    int step);

// Where the rows at `positions` stand after stepOrder(n, positions, step):
// each one place up (step -1) or down (+1). Nothing exactly when stepOrder
// refuses: a row would leave the list, the positions are not valid or the
// step is neither -1 nor +1.
std::optional<std::vector<std::size_t>> steppedPositions(std::size_t n,
                                                         std::span<const std::size_t> positions, int step);

} // namespace tovanel::blockorder
