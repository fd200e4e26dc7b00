/*
 * Builds reorderings of n rows as arrays of row indices, and the positions a step leaves the
 * selection at. Each function first rejects empty, unsorted, duplicate or out-of-range positions
 * through validPositions. steppedPositions refuses exactly what stepOrder refuses, so the
 * positions it reports match the order stepOrder builds.
 */
#include "database/blockorder.h"

#include <numeric>
#include <utility>

namespace tovanel::blockorder {

bool validPositions(std::span<const std::size_t> positions, std::size_t n) {
    for (std::size_t k = 0; k < positions.size(); ++k) {
        if (positions[k] >= n)
            return false;
        // Using <= rejects duplicates as well as descending positions.
        if (k > 0 && positions[k] <= positions[k - 1])
            return false;
    }
    return true;
}

std::optional<std::vector<std::uint16_t>> gatherOrder(std::size_t n, std::span<const std::size_t> positions,
                                                      std::size_t to) {
    if (positions.empty() || !validPositions(positions, n) || to + positions.size() > n)
        return std::nullopt;
    std::vector<std::uint16_t> order;
    order.reserve(n);
    std::size_t next = 0; // the next selected position to skip
    std::vector<std::uint16_t> others;
    others.reserve(n - positions.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (next < positions.size() && positions[next] == i) {
            ++next;
            continue;
        }
        others.push_back(static_cast<std::uint16_t>(i));
    }
    // For n=6, positions {1,4} and to=2, the others are {0,2,3,5}, so the order is 0 2, then 1 4,
    // then 3 5, and row 1 stands at index 2.
    order.insert(order.end(), others.begin(), others.begin() + static_cast<std::ptrdiff_t>(to));
    for (const std::size_t p : positions)
        order.push_back(static_cast<std::uint16_t>(p));
    order.insert(order.end(), others.begin() + static_cast<std::ptrdiff_t>(to), others.end());
    return order;
}

std::optional<std::vector<std::uint16_t>> stepOrder(std::size_t n, std::span<const std::size_t> positions,
                                                    int step) {
    if (positions.empty() || !validPositions(positions, n) || (step != -1 && step != 1))
        return std::nullopt;
    // A step that would push the first row above 0, or the last row past n-1, is refused rather
    // than clipped.
    if ((step < 0 && positions.front() == 0) || (step > 0 && positions.back() + 1 == n))
        return std::nullopt;
    std::vector<std::uint16_t> order(n);
    std::iota(order.begin(), order.end(), std::uint16_t{0});
    // Each selected row trades places with the row before (after) it; walking
    // towards the direction of the step carries an unselected row past a run.
    if (step < 0)
        for (const std::size_t p : positions)
            std::swap(order[p - 1], order[p]);
    else
        for (std::size_t k = positions.size(); k-- > 0;)
            std::swap(order[positions[k]], order[positions[k] + 1]);
    // For n=5, positions {2,3} and step -1, swapping indices 1,2 and then 2,3 turns 0 1 2 3 4 into
    // 0 2 3 1 4.
    return order;
}

std::optional<std::vector<std::size_t>> steppedPositions(std::size_t n,
                                                         std::span<const std::size_t> positions, int step) {
    if (positions.empty() || !validPositions(positions, n) || (step != -1 && step != 1))
        return std::nullopt;
    if ((step < 0 && positions.front() == 0) || (step > 0 && positions.back() + 1 == n))
        return std::nullopt;
    std::vector<std::size_t> out;
    out.reserve(positions.size());
    for (const std::size_t p : positions)
        out.push_back(step < 0 ? p - 1 : p + 1);
    return out;
}

} // namespace tovanel::blockorder
