#pragma once

#include "database/tovaneldoc.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Renaming many services at once. The operations work on the receiver's
// code-page bytes, so that one byte is one character for the patterns and the
// case rules, and the editor and the command line share every rule here.
namespace tovanel {

// The longest name a rename keeps: the rename dialog's limit (the field holds
// one byte more for its terminator).
inline constexpr std::size_t kRenameNameBytes = 23;

enum class NameCase { Keep, Upper, Lower, Title };

// What the user asked for, as typed (Unicode). The operations run in the order
// of the members; an empty text leaves its operation out.
struct RenameOperations {
    std::u32string find;
    std::u32string replace;
    bool regex = false;     // ECMAScript; \1-\9 in `replace` stand for groups
    bool matchCase = false; // otherwise case is folded as the name search does
    std::u32string stripPrefix;
    std::u32string stripSuffix;
    bool trimSpaces = false; // leading and trailing spaces off, runs of spaces to one
    NameCase nameCase = NameCase::Keep;
    std::u32string addPrefix;
    std::u32string addSuffix;

    bool operator==(const RenameOperations&) const = default;
};

// Turkish case of a code-page byte: i/İ and ı/I are the pairs. Bytes without
// a pair come back as they are.
std::uint8_t upperNameByte(std::uint8_t byte);
std::uint8_t lowerNameByte(std::uint8_t byte);
std::string changeNameCase(std::string_view name, NameCase nameCase);

// A text the user typed for a rename, as code-page bytes. A character the
// code page lacks is kept aside: the first one is named, and the text can then
// neither be found in a name nor put into one.
struct RenameText {
    std::string bytes;
    std::optional<char32_t> unstorable;
    // Each character the code page lacks, in order, with the place in `bytes`
    // it would stand at.
    std::vector<std::pair<std::size_t, char32_t>> gaps;
    static RenameText from(std::u32string_view text);
};

// Why a find pattern cannot be used, for a message under its field.
struct RenamePatternProblem {
    enum class Kind {
        Syntax,       // `syntax`: what std::regex found wrong
        MissingGroup, // the replacement names group `group`, which the pattern lacks
        Unstorable,   // the pattern holds `character`, which no name can hold
    };
    Kind kind = Kind::Syntax;
    std::regex_constants::error_type syntax = std::regex_constants::error_complexity;
    int group = 0;
    char32_t character = 0;
};

// The problem in English, as the command line prints it.
std::string describePatternProblem(const RenamePatternProblem& problem);

// Compiled operations, ready to run over a table on each keystroke.
class RenamePlan final {
  public:
    // Fails (with the problem) when the pattern is not a valid ECMAScript
    // expression, the replacement names a group the pattern lacks, or the
    // pattern holds a character no name can hold.
    static std::optional<RenamePatternProblem> compile(const RenameOperations& operations, RenamePlan& out);

    // The new name before it is cut; `unstorable` is set when the rename would
    // put a character there the code page lacks.
    std::string apply(std::string_view name, std::optional<char32_t>& unstorable) const;

    // The new name before it is cut, with every character the code page
    // lacks standing as a mark byte where it would go; `marks` pairs each
    // mark byte with its character. The marks are bytes the code page leaves
    // undefined.
    std::string applyMarked(std::string_view name, std::vector<std::pair<char, char32_t>>& marks) const;

    const RenameOperations& operations() const { return m_operations; }

  private:
    struct Pattern;
    std::string replaceAll(std::string_view name, bool& replaced) const;

    RenameOperations m_operations;
    RenameText m_find;
    RenameText m_replace;
    RenameText m_stripPrefix;
    RenameText m_stripSuffix;
    RenameText m_addPrefix;
    RenameText m_addSuffix;
    // The mark byte of each character the code page lacks, and the added
    // texts with their marks.
    std::vector<std::pair<char, char32_t>> m_marks;
    std::string m_markedAddPrefix;
    std::string m_markedAddSuffix;
    std::shared_ptr<const Pattern> m_pattern;
};

// One service of a preview.
struct RenameRow {
    std::size_t position = 0; // 0-based in its table
    std::string oldName;      // code-page bytes
    std::string newName;      // code-page bytes, cut to kRenameNameBytes
    bool changed = false;
    bool cut = false;                   // the new name was longer and was cut
    std::optional<char32_t> unstorable; // refused: the code page lacks it
    // Every character of the new name the code page lacks: the place in
    // `newName` it would stand at (newName leaves it out) and the character.
    std::vector<std::pair<std::size_t, char32_t>> refusedAt;
    bool empty = false;                 // refused: nothing left of the name
    bool duplicate = false;             // warning: another service has that name
    bool refused() const { return unstorable.has_value() || empty; }
};

struct RenamePreview {
    ServiceKind kind = ServiceKind::Tv;
    std::vector<RenameRow> rows; // one per position asked for, in that order
    std::size_t changed = 0;
    std::size_t cut = 0;
    std::size_t refused = 0;
    std::size_t duplicates = 0;
    // The first refused row, if any.
    const RenameRow* firstRefused() const;
};

// The services at `positions` (0-based, within the used table) renamed by a
// plan. Rows that do not change are kept with changed = false; a character
// the code page lacks refuses a row only when it would stand within the
// first kRenameNameBytes bytes, so a name whose cut leaves it as it was is
// unchanged.
RenamePreview previewRename(const CTovanelDoc& doc, ServiceKind kind, std::span<const std::size_t> positions,
                            const RenamePlan& plan);

// The services at `positions` that the reorder's rules match to a service of
// `other` take that service's name.
RenamePreview previewNamesFrom(const CTovanelDoc& doc, ServiceKind kind,
                               std::span<const std::size_t> positions, const CTovanelDoc& other);

// Writes the changed names; refuses (false, nothing written) a preview with a
// refused row or one made for another table size.
bool applyRename(CTovanelDoc& doc, const RenamePreview& preview);

// Every used position of a table.
std::vector<std::size_t> allServicePositions(const CTovanelDoc& doc, ServiceKind kind);

} // namespace tovanel
