#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Positions as the commands take them: 1-based, as the receiver numbers its
// lists, alone ("3"), as a range ("3-7") or as a list ("3,7,10-12"). Each
// function that refuses prints why as "command: ..." on stderr.
namespace tovanel::cli {

// A position as typed: any string of digits, however long. A value beyond
// what the machine counts saturates, which puts it outside every list, and
// messages show the digits without leading zeros.
struct Number {
    std::size_t value = 0;
    std::string text;
};

std::optional<Number> digitsOf(std::string_view s);

// One position option; none after printing why when it is not digits.
std::optional<Number> positionArgument(const std::string& command, const std::string& option,
                                       const std::string& text);

// A 1-based position checked against a list of `count` entries; the 0-based
// index, or nothing after printing why not.
std::optional<std::size_t> position(const std::string& command, const std::string& option,
                                    const Number& value, std::size_t count, const std::string& list);

// One item of a position list: "N" or "N-M" (1-based, as typed).
struct PositionRange {
    Number first;
    Number last;
    std::string text;
};

// Reads "3", "3-7" or, with `list`, "3,7,10-12"; none, after printing why,
// when the text is not of that form.
std::optional<std::vector<PositionRange>>
parsePositions(const std::string& command, const std::string& option, const std::string& text, bool list);

// The 0-based positions of checked ranges, ascending and each once; none
// after naming the first position outside the list or a range that runs
// backwards.
std::optional<std::vector<std::size_t>> checkedPositions(const std::string& command,
                                                         const std::string& option,
                                                         const std::vector<PositionRange>& ranges,
                                                         std::size_t count, const std::string& list);

} // namespace tovanel::cli
