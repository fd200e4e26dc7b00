/*
 * Turns typed position text into checked 0-based indices in stages. digitsOf reads a saturating
 * number, and parsePositions splits single positions, ranges and comma lists without any bounds
 * check. position and checkedPositions then test the numbers against a list size. Each refusal is
 * printed to stderr, prefixed by the command name, and reported as an empty optional.
 */
#include "positions.h"

#include <algorithm>
#include <iostream>
#include <limits>

namespace tovanel::cli {

namespace {

void fail(const std::string& command, const std::string& message) {
    std::cerr << command << ": " << message << '\n';
}

} // namespace

std::optional<Number> digitsOf(std::string_view s) {
    if (s.empty() || !std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    Number n;
    // Leading zeros are dropped but one digit is kept: "007" gives "7", and "000" gives "0"
    // because npos is clamped to the last index.
    const std::size_t first = std::min(s.find_first_not_of('0'), s.size() - 1);
    n.text = std::string(s.substr(first));
    constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
    for (char c : n.text) {
        const auto digit = static_cast<std::size_t>(c - '0');
        // Saturates instead of wrapping: once another digit would overflow, value stays at the
        // maximum, which lies beyond any list.
        n.value = n.value > (kMax - digit) / 10 ? kMax : n.value * 10 + digit;
    }
    return n;
}

std::optional<Number> positionArgument(const std::string& command, const std::string& option,
                                       const std::string& text) {
    auto n = digitsOf(text);
    if (!n)
        std::cerr << command << ": " << option << " \"" << text << "\" is not a position\n";
    return n;
}

std::optional<std::size_t> position(const std::string& command, const std::string& option,
                                    const Number& value, std::size_t count, const std::string& list) {
    if (count == 0) {
        fail(command, option + " " + value.text + ": the " + list + " is empty");
        return std::nullopt;
    }
    // Zero is refused here too, so "0" is reported as outside the list, as is a saturated value.
    if (value.value < 1 || value.value > count) {
        fail(command,
             option + " " + value.text + " is outside the " + list + " (1 to " + std::to_string(count) + ")");
        return std::nullopt;
    }
    // For example, 3 in a list of 5 gives index 2.
    return value.value - 1;
}

std::optional<std::vector<PositionRange>>
parsePositions(const std::string& command, const std::string& option, const std::string& text, bool list) {
    std::vector<PositionRange> out;
    std::size_t start = 0;
    for (;;) {
        // Without list, commas are not separators, so "3,4" reaches digitsOf whole and is refused.
        const std::size_t comma = list ? text.find(',', start) : std::string::npos;
        const std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t dash = item.find('-');
        // substr(0, npos) takes the whole item when there is no dash; with "1-2-3", last gets
        // "2-3", which is not digits.
        const auto first = digitsOf(std::string_view(item).substr(0, dash));
        const auto last =
            dash == std::string::npos ? first : digitsOf(std::string_view(item).substr(dash + 1));
        if (!first || !last) {
            std::cerr << command << ": " << option << " \"" << text << "\": \"" << item << "\" is not "
                      << (list ? "a position or a range like 10-12" : "a position or a range like 3-7")
                      << '\n';
            return std::nullopt;
        }
        // Direction and bounds are left to checkedPositions.
        out.push_back({*first, *last, item});
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

std::optional<std::vector<std::size_t>> checkedPositions(const std::string& command,
                                                         const std::string& option,
                                                         const std::vector<PositionRange>& ranges,
                                                         std::size_t count, const std::string& list) {
    // One flag per entry merges overlaps and repeats: "3-5,4" picks indices 2, 3 and 4 once each.
    std::vector<bool> picked(count, false);
    for (const PositionRange& r : ranges) {
        if (r.first.value > r.last.value) {
            fail(command,
                 option + " " + r.text + " runs backwards; write it " + r.last.text + "-" + r.first.text);
            return std::nullopt;
        }
        for (const Number& v : {r.first, r.last})
            if (!position(command, option, v, count, list))
                return std::nullopt;
        // Both ends were checked against count, so v - 1 stays inside picked and the loop ends.
        for (std::size_t v = r.first.value; v <= r.last.value; ++v)
            picked[v - 1] = true;
    }
    std::vector<std::size_t> out;
    // Scanning the flags gives ascending order, whatever order the ranges were typed in.
    for (std::size_t i = 0; i < count; ++i)
        if (picked[i])
            out.push_back(i);
    return out;
}

} // namespace tovanel::cli
