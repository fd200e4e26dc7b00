/*
 * Renames services. A rename plan, checked and built once by compile from find/replace, strip,
 * trim, case and affix settings, turns each old name into a new one in code page 1254 bytes. While
 * a name is built, mark bytes stand for characters the code page lacks, so each can be found in
 * the result and reported. previewRename and previewNamesFrom build one row per position, and
 * finishPreview cuts the names and flags empty, refused and shared ones. applyRename then writes
 * the rows only when none is refused. Case folding and upper-casing follow the code page's Turkish
 * pairs, also inside std::regex through a traits class.
 */
#include "database/servicerename.h"

#include "database/servicematch.h"
#include "database/servicesearch.h"
#include "database/usedtables.h"
#include "text/cp1254.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <variant>

namespace tovanel {

namespace {

// Starts from identity plus the ASCII lower-to-upper shift, and later assignments override earlier
// ones. 'i' is set after the ASCII loop, and 0xFD is set after the range loop, which would
// otherwise have shifted it down by 0x20.
constexpr std::array<std::uint8_t, 256> makeUpperTable() {
    std::array<std::uint8_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b)
        t[b] = static_cast<std::uint8_t>(b);
    for (unsigned b = 'a'; b <= 'z'; ++b)
        t[b] = static_cast<std::uint8_t>(b - 0x20);
    t['i'] = 0xDD;  // İ
    t[0x9A] = 0x8A; // š Š
    t[0x9C] = 0x8C; // œ Œ
    t[0xFF] = 0x9F; // ÿ Ÿ
    // à–þ sit 0x20 above their capitals, ğ and ş included; ÷ has no pair.
    for (unsigned b = 0xE0; b <= 0xFE; ++b)
        if (b != 0xF7)
            t[b] = static_cast<std::uint8_t>(b - 0x20);
    t[0xFD] = 'I'; // ı
    return t;
}

// Built at compile time and indexed by the raw byte, so every byte value has an entry.
constexpr std::array<std::uint8_t, 256> kUpper = makeUpperTable();

// Letters without a case pair: ƒ ª µ º ß.
bool isUncasedLetter(std::uint8_t b) {
    return b == 0x83 || b == 0xAA || b == 0xB5 || b == 0xBA || b == 0xDF;
}

bool isLetterOrDigit(std::uint8_t b) {
    // A byte counts when it is an ASCII digit, has a different upper or folded form, or is one of
    // the uncased letters. This decides word starts in title case and class membership in the
    // regex traits.
    return (b >= '0' && b <= '9') || kUpper[b] != b || foldNameByte(b) != b || isUncasedLetter(b);
}

// std::regex with the Turkish case pairs when case is ignored, and with the
// code page's letters (ç, ğ, ı, İ, ö, ş, ü, ...) in [[:alpha:]], [[:alnum:]],
// [[:upper:]] and [[:lower:]], which the "C" locale keeps to ASCII. \w and \b
// keep ECMAScript's ASCII meaning, as the user guide says.
struct TurkishCaseTraits : std::regex_traits<char> {
    using Base = std::regex_traits<char>;

    char translate_nocase(char c) const {
        // std::regex calls this under icase for both pattern and subject bytes, so a letter
        // matches its Turkish pair through foldNameByte.
        return static_cast<char>(foldNameByte(static_cast<std::uint8_t>(c)));
    }

    bool isctype(char c, char_class_type f) const {
        // Whatever the "C" locale already places in the class stays there. Only bytes from 0x80 up
        // that are letters or digits get a second look.
        if (Base::isctype(c, f))
            return true;
        const auto b = static_cast<std::uint8_t>(c);
        if (b < 0x80 || !isLetterOrDigit(b))
            return false;
        // \w is the one class that holds '_' and no other punctuation.
        if (Base::isctype('_', f) && !Base::isctype('!', f))
            return false;
        // A letter belongs where an ASCII letter of its case belongs.
        const bool lower = kUpper[b] != b;
        const bool upper = foldNameByte(b) != b;
        if (lower)
            return Base::isctype('a', f);
        if (upper)
            return Base::isctype('A', f);
        // A letter with neither a distinct upper nor a distinct folded form belongs only to
        // classes that hold both 'a' and 'A', such as alpha and alnum, not upper or lower.
        return Base::isctype('a', f) && Base::isctype('A', f);
    }
};
using TurkishRegex = std::basic_regex<char, TurkishCaseTraits>;
using TurkishIterator = std::regex_iterator<std::string_view::const_iterator, char, TurkishCaseTraits>;

std::string foldText(std::string_view s) {
    // Folds byte for byte, so an offset in the result is the same offset in the input.
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(foldNameByte(static_cast<std::uint8_t>(c)));
    return out;
}

bool isSpace(char c) {
    return c == ' ';
}

// Drops leading spaces, collapses each run of spaces to one and drops a trailing one, so "  a  b "
// becomes "a b". Only ' ' counts as a space; tabs are kept like any other byte.
std::string trimSpaces(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (isSpace(c) && (out.empty() || isSpace(out.back())))
            continue;
        out.push_back(isSpace(c) ? ' ' : c);
    }
    if (!out.empty() && isSpace(out.back()))
        out.pop_back();
    return out;
}

} // namespace

std::uint8_t upperNameByte(std::uint8_t byte) {
    return kUpper[byte];
}

std::uint8_t lowerNameByte(std::uint8_t byte) {
    // The same fold that case-insensitive matching uses.
    return foldNameByte(byte);
}

std::string changeNameCase(std::string_view name, NameCase nameCase) {
    // Keep returns the name unchanged, Upper raises every byte, and any other mode except Title
    // lowers every byte. Title raises the first byte of each word and lowers the rest, a word
    // starting after any byte that is neither letter nor digit: "tv8 HD-spor" becomes "Tv8
    // Hd-Spor".
    std::string out(name);
    bool wordStart = true;
    for (char& c : out) {
        const auto b = static_cast<std::uint8_t>(c);
        bool upper = nameCase == NameCase::Upper;
        if (nameCase == NameCase::Title)
            upper = wordStart;
        if (nameCase != NameCase::Keep)
            c = static_cast<char>(upper ? kUpper[b] : foldNameByte(b));
        // The word start is judged on the byte before its case changed.
        wordStart = !isLetterOrDigit(b);
    }
    return out;
}

RenameText RenameText::from(std::u32string_view text) {
    // Each character the code page holds becomes one byte. Each one it lacks is left out and
    // recorded in `gaps`, in order, with the byte offset where it would stand, and the first such
    // character is kept in `unstorable`.
    RenameText t;
    t.bytes.reserve(text.size());
    for (char32_t c : text) {
        if (const auto b = text::unicodeToCp1254(c)) {
            t.bytes.push_back(static_cast<char>(*b));
        } else {
            if (!t.unstorable)
                t.unstorable = c;
            t.gaps.emplace_back(t.bytes.size(), c);
        }
    }
    return t;
}

namespace {

// Bytes the code page leaves undefined: no character a user types becomes
// one, so each may stand for a character the code page lacks while a name is
// built. (A name that already holds one is misjudged only while a text with
// such a character is in use.)
constexpr std::array<char, 5> kMarkBytes = {'\x81', '\x8D', '\x8F', '\x90', '\x9D'};

// `t` with a mark byte for each character it lacks.
std::string markedBytes(const RenameText& t, const std::vector<std::pair<char, char32_t>>& marks) {
    // Inserts, at each gap's offset, the mark assigned to that gap's character; a gap whose
    // character has no mark adds nothing. Example: bytes "ab" with one gap at offset 1 give "a",
    // the mark, then "b".
    if (t.gaps.empty())
        return t.bytes;
    std::string out;
    std::size_t from = 0;
    for (const auto& [at, c] : t.gaps) {
        out.append(t.bytes, from, at - from);
        from = at;
        for (const auto& [mark, character] : marks)
            if (character == c) {
                out.push_back(mark);
                break;
            }
    }
    out.append(t.bytes, from);
    return out;
}

} // namespace

std::string describePatternProblem(const RenamePatternProblem& problem) {
    using namespace std::regex_constants;
    // The syntax code is read only when the kind is Syntax.
    switch (problem.kind) {
    case RenamePatternProblem::Kind::MissingGroup:
        return "the replacement names group " + std::to_string(problem.group) + ", which the pattern lacks";
    case RenamePatternProblem::Kind::Unstorable:
        return "the pattern holds " + text::describeCharacter(problem.character) + ", which no name can hold";
    case RenamePatternProblem::Kind::Syntax:
        break;
    }
    switch (problem.syntax) {
    case error_collate:
        return "an unknown collating element";
    case error_ctype:
        return "an unknown character class";
    case error_escape:
        return "an unknown escape or a \\ at the end";
    case error_backref:
        return "a back reference to a group the pattern lacks";
    case error_brack:
        return "a [ without its ]";
    case error_paren:
        return "a ( without its ) or a ) without its (";
    case error_brace:
        return "a { without its }";
    case error_badbrace:
        return "a count in { } that is not valid";
    case error_range:
        return "a range whose end comes before its start";
    case error_badrepeat:
        return "a *, +, ? or { with nothing before it to repeat";
    // Any other code, such as a complexity or stack limit, gets this one phrase.
    default:
        return "a pattern too complex to run";
    }
}

namespace {

// The faults of an ECMAScript pattern that std::regex misnames or lets
// through: a [ never closed (reported as a bad range when a "-" ends it), and
// a quantifier with nothing to repeat ("a**", "a+*", "^*", "(*)"), which
// ECMAScript refuses and std::regex accepts. The rest is std::regex's to judge.
std::optional<std::regex_constants::error_type> ecmaScriptFault(std::string_view p) {
    using namespace std::regex_constants;
    // A {n}, {n,} or {n,m} at `i`: its length, or 0 when the brace is a plain character.
    const auto braceQuantifier = [&](std::size_t i) -> std::size_t {
        // Example: "a{2,3}" with the brace at 1 gives 5, so the scan resumes after the "}". "{,3}"
        // and "{2" give 0, and their brace is a plain character.
        std::size_t j = i + 1;
        const auto digits = [&] {
            const std::size_t from = j;
            while (j < p.size() && p[j] >= '0' && p[j] <= '9')
                ++j;
            return j > from;
        };
        if (!digits())
            return 0;
        if (j < p.size() && p[j] == ',') {
            ++j;
            digits();
        }
        return j < p.size() && p[j] == '}' ? j + 1 - i : 0;
    };
    // Starts false, so a quantifier at the very start is refused.
    bool canRepeat = false; // the last item is one a quantifier may follow
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        // An escape is one item, and a backslash that ends the pattern is refused.
        if (c == '\\') {
            if (i + 1 >= p.size())
                return error_escape;
            ++i;
            // \b and \B are assertions: nothing to repeat.
            canRepeat = p[i] != 'b' && p[i] != 'B';
        } else if (c == '[') {
            // The class ends at the first ] that is not escaped, after skipping a leading ^. i is
            // left on that ], and the class can be repeated.
            std::size_t j = i + 1;
            if (j < p.size() && p[j] == '^')
                ++j;
            for (; j < p.size() && p[j] != ']'; ++j)
                if (p[j] == '\\')
                    ++j;
            if (j >= p.size())
                return error_brack;
            i = j;
            canRepeat = true;
        } else if (c == '(') {
            // The "?" of these openers is skipped so it is not read as a quantifier with nothing
            // before it. A later ) falls to the last branch, so a whole group can be repeated.
            if (p.substr(i, 3) == "(?:" || p.substr(i, 3) == "(?=" || p.substr(i, 3) == "(?!")
                i += 2;
            canRepeat = false;
        } else if (c == '|' || c == '^' || c == '$') {
            canRepeat = false;
        } else if (c == '*' || c == '+' || c == '?' || (c == '{' && braceQuantifier(i) > 0)) {
            if (!canRepeat)
                return error_badrepeat;
            // Moves i onto the closing brace; the scan's own step then passes it.
            if (c == '{')
                i += braceQuantifier(i) - 1;
            // A lazy quantifier's "?" belongs to it.
            if (i + 1 < p.size() && p[i + 1] == '?')
                ++i;
            // A quantifier cannot follow another, so "a**" is refused, while "a*?" passes through
            // the lazy rule above.
            canRepeat = false;
        } else {
            canRepeat = true;
        }
    }
    return std::nullopt;
}

} // namespace

struct RenamePlan::Pattern {
    // A piece of the replacement: bytes, or the number of a group.
    using Piece = std::variant<std::string, int>;
    // Either regex is set and `replacement` holds literal pieces and group numbers, or regex is
    // empty and `replacement` holds the replace text as one piece.
    std::optional<TurkishRegex> regex;
    std::string plainFind; // folded unless case matters
    std::vector<Piece> replacement;
};

std::optional<RenamePatternProblem> RenamePlan::compile(const RenameOperations& operations, RenamePlan& out) {
    // Builds into a local plan and moves it into `out` only on success, so a reported problem
    // leaves `out` untouched.
    RenamePlan plan;
    plan.m_operations = operations;
    plan.m_find = RenameText::from(operations.find);
    plan.m_replace = RenameText::from(operations.replace);
    plan.m_stripPrefix = RenameText::from(operations.stripPrefix);
    plan.m_stripSuffix = RenameText::from(operations.stripSuffix);
    plan.m_addPrefix = RenameText::from(operations.addPrefix);
    plan.m_addSuffix = RenameText::from(operations.addSuffix);
    // A mark byte for each character the code page lacks that a rename can
    // put into a name; more of them than marks share the last.
    for (const RenameText* t : {&plan.m_replace, &plan.m_addPrefix, &plan.m_addSuffix})
        for (const auto& gap : t->gaps) {
            // Example: a replace text with two lacking characters and a prefix repeating one of
            // them give two marks. A sixth distinct character reuses the fifth mark, and apply
            // then reports whichever character that mark was given first.
            const bool known = std::ranges::any_of(plan.m_marks, [&](const auto& m) { return m.second == gap.second; });
            if (!known && plan.m_marks.size() < kMarkBytes.size())
                plan.m_marks.emplace_back(kMarkBytes[plan.m_marks.size()], gap.second);
            else if (!known)
                plan.m_marks.emplace_back(kMarkBytes.back(), gap.second);
        }
    // The parsing below reads the marked replacement, so mark bytes pass through as literal text.
    const std::string replace = markedBytes(plan.m_replace, plan.m_marks);
    plan.m_markedAddPrefix = markedBytes(plan.m_addPrefix, plan.m_marks);
    plan.m_markedAddSuffix = markedBytes(plan.m_addSuffix, plan.m_marks);

    auto pattern = std::make_shared<Pattern>();
    // Regex mode needs a non-empty find. An empty find takes the plain branch, whose search
    // applyMarked never runs.
    if (operations.regex && !operations.find.empty()) {
        RenamePatternProblem problem;
        // A pattern holding a character the code page lacks is refused rather than matched without
        // it.
        if (plan.m_find.unstorable) {
            problem.kind = RenamePatternProblem::Kind::Unstorable;
            problem.character = *plan.m_find.unstorable;
            return problem;
        }
        auto flags = std::regex_constants::ECMAScript;
        if (!operations.matchCase)
            flags |= std::regex_constants::icase;
        // The hand-written check runs first, so its error codes win over what std::regex would
        // report.
        if (const auto fault = ecmaScriptFault(plan.m_find.bytes)) {
            problem.syntax = *fault;
            return problem;
        }
        try {
            pattern->regex.emplace(plan.m_find.bytes, flags);
        } catch (const std::regex_error& e) {
            problem.syntax = e.code();
            return problem;
        }
        // \1-\9 take a group, \\ a backslash; anything else stands for itself.
        const std::string& r = replace;
        std::string literal;
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (r[i] == '\\' && i + 1 < r.size() && r[i + 1] >= '1' && r[i + 1] <= '9') {
                const int group = r[i + 1] - '0';
                // mark_count is the number of capture groups, so "\2" against a pattern with one
                // group is refused with group 2. "\0" and a backslash that ends the text stay
                // literal.
                if (static_cast<std::size_t>(group) > pattern->regex->mark_count()) {
                    problem.kind = RenamePatternProblem::Kind::MissingGroup;
                    problem.group = group;
                    return problem;
                }
                // Consecutive literal bytes form one piece; a group number closes the piece before
                // it.
                if (!literal.empty())
                    pattern->replacement.emplace_back(std::move(literal));
                literal.clear();
                pattern->replacement.emplace_back(group);
                ++i;
            } else if (r[i] == '\\' && i + 1 < r.size() && r[i + 1] == '\\') {
                literal.push_back('\\');
                ++i;
            } else {
                literal.push_back(r[i]);
            }
        }
        if (!literal.empty())
            pattern->replacement.emplace_back(std::move(literal));
    } else {
        // The plain find is folded once here, unless case matters, so that it matches the folded
        // name in replaceAll.
        pattern->plainFind = operations.matchCase ? plan.m_find.bytes : foldText(plan.m_find.bytes);
        pattern->replacement.emplace_back(replace);
    }
    plan.m_pattern = std::move(pattern);
    out = std::move(plan);
    return std::nullopt;
}

// `replaced` is only ever set to true; the caller must start it as false.
std::string RenamePlan::replaceAll(std::string_view name, bool& replaced) const {
    const Pattern& p = *m_pattern;
    std::string out;
    if (p.regex) {
        std::size_t copied = 0;
        // For each match, the text since the previous match is copied, then the pieces, with
        // groups taken from the match. A group that did not take part adds an empty string.
        for (TurkishIterator it(name.begin(), name.end(), *p.regex), end; it != end; ++it) {
            const auto& m = *it;
            const auto at = static_cast<std::size_t>(m.position(0));
            out.append(name.substr(copied, at - copied));
            for (const Pattern::Piece& piece : p.replacement) {
                if (const auto* bytes = std::get_if<std::string>(&piece))
                    out.append(*bytes);
                else
                    out.append(m[static_cast<std::size_t>(std::get<int>(piece))].str());
            }
            copied = at + static_cast<std::size_t>(m.length(0));
            replaced = true;
        }
        out.append(name.substr(copied));
        return out;
    }
    // Plain text: found in the folded name, replaced in the name itself (a
    // fold keeps every byte where it is).
    const std::string folded = m_operations.matchCase ? std::string(name) : foldText(name);
    const std::string& find = p.plainFind;
    const std::string& with = std::get<std::string>(p.replacement.front());
    std::size_t copied = 0;
    // The search resumes after each replacement, so matches never overlap and inserted text is
    // never searched again. Example: "Show TV" with find "tv", case ignored: the folded "show tv"
    // matches at 5, giving "Show " followed by the replacement.
    for (std::size_t at = folded.find(find); at != std::string::npos; at = folded.find(find, copied)) {
        out.append(name.substr(copied, at - copied));
        out.append(with);
        copied = at + find.size();
        replaced = true;
    }
    out.append(name.substr(copied));
    return out;
}

std::string RenamePlan::applyMarked(std::string_view name, std::vector<std::pair<char, char32_t>>& marks) const {
    // The steps run in a fixed order: replace, strip prefix, strip suffix, trim, case, then
    // affixes. The strips see the replaced text, and the added affixes keep their own case.
    // `marks` gets the plan's mark table so callers can map mark bytes back.
    marks = m_marks;
    std::string s(name);
    // A find text the code page lacks is in no name.
    if (!m_operations.find.empty() && !m_find.unstorable) {
        bool replaced = false;
        s = replaceAll(s, replaced);
    }
    // Each strip removes at most one occurrence. A strip text holding a character the code page
    // lacks is skipped.
    if (!m_stripPrefix.bytes.empty() && !m_stripPrefix.unstorable && s.starts_with(m_stripPrefix.bytes))
        s.erase(0, m_stripPrefix.bytes.size());
    if (!m_stripSuffix.bytes.empty() && !m_stripSuffix.unstorable && s.ends_with(m_stripSuffix.bytes))
        s.erase(s.size() - m_stripSuffix.bytes.size());
    if (m_operations.trimSpaces)
        s = trimSpaces(s);
    if (m_operations.nameCase != NameCase::Keep)
        s = changeNameCase(s, m_operations.nameCase);
    // Both affixes are added when either is set; an empty one adds nothing.
    if (!m_operations.addPrefix.empty() || !m_operations.addSuffix.empty())
        s = m_markedAddPrefix + s + m_markedAddSuffix;
    return s;
}

std::string RenamePlan::apply(std::string_view name, std::optional<char32_t>& unstorable) const {
    std::vector<std::pair<char, char32_t>> marks;
    // Every mark byte is dropped, and `unstorable` gets the character of the first one unless it
    // is already set. Nothing is cut here.
    const std::string marked = applyMarked(name, marks);
    std::string s;
    s.reserve(marked.size());
    for (char c : marked) {
        const auto mark = std::ranges::find(marks, c, &std::pair<char, char32_t>::first);
        if (mark == marks.end())
            s.push_back(c);
        else if (!unstorable)
            unstorable = mark->second;
    }
    return s;
}

const RenameRow* RenamePreview::firstRefused() const {
    for (const RenameRow& row : rows)
        if (row.refused())
            return &row;
    return nullptr;
}

namespace {

// Cuts the new names, marks the refusals and the names two services would
// share, and counts them.
void finishPreview(const CTovanelDoc& doc, RenamePreview& preview) {
    // How many services of the kind carry each name, counted over the whole table, so a clash with
    // a service outside the preview is caught too.
    std::unordered_map<std::string, std::size_t> uses;
    const std::size_t count = usedServices(doc, preview.kind);
    uses.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        ++uses[std::string(doc.service(preview.kind, i).name())];
    for (RenameRow& row : preview.rows) {
        // Names from previewNamesFrom reach this point uncut, so this is where they are cut.
        if (row.newName.size() > kRenameNameBytes) {
            row.newName.resize(kRenameNameBytes);
            row.cut = true;
        }
        // A row whose name lost only characters the code page lacks still counts as changed.
        row.changed = row.newName != row.oldName || row.unstorable;
        if (!row.changed)
            continue;
        row.empty = row.newName.empty();
        // Moves this row's use from its old name to its new one. Renaming A to B and B to A leaves
        // each name with one use, so neither is a duplicate; renaming only B to A leaves A with
        // two.
        --uses[row.oldName];
        ++uses[row.newName];
    }
    for (RenameRow& row : preview.rows) {
        if (!row.changed)
            continue;
        // An empty name is never a duplicate, and only changed rows enter the totals.
        row.duplicate = !row.empty && uses[row.newName] > 1;
        ++preview.changed;
        preview.cut += row.cut;
        preview.refused += row.refused();
        preview.duplicates += row.duplicate;
    }
}

RenameRow rowAt(const CTovanelDoc& doc, ServiceKind kind, std::size_t position) {
    RenameRow row;
    row.position = position;
    row.oldName = std::string(doc.service(kind, position).name());
    return row;
}

} // namespace

RenamePreview previewRename(const CTovanelDoc& doc, ServiceKind kind, std::span<const std::size_t> positions,
                            const RenamePlan& plan) {
    RenamePreview preview;
    preview.kind = kind;
    preview.rows.reserve(positions.size());
    const std::size_t count = usedServices(doc, kind);
    std::vector<std::pair<char, char32_t>> marks;
    for (std::size_t position : positions) {
        // Positions past the used count are skipped silently, so there may be fewer rows than
        // positions.
        if (position >= count)
            continue;
        RenameRow row = rowAt(doc, kind, position);
        std::string marked = plan.applyMarked(row.oldName, marks);
        // Cut first: a character the code page lacks counts only where it
        // would be stored.
        if (marked.size() > kRenameNameBytes) {
            marked.resize(kRenameNameBytes);
            row.cut = true;
        }
        // Each mark byte is left out of the new name and recorded with the offset where its
        // character would stand. The first one sets `unstorable`.
        for (char c : marked) {
            const auto mark = std::ranges::find(marks, c, &std::pair<char, char32_t>::first);
            if (mark == marks.end())
                row.newName.push_back(c);
            else
                row.refusedAt.emplace_back(row.newName.size(), mark->second);
        }
        if (!row.refusedAt.empty())
            row.unstorable = row.refusedAt.front().second;
        preview.rows.push_back(std::move(row));
    }
    finishPreview(doc, preview);
    return preview;
}

RenamePreview previewNamesFrom(const CTovanelDoc& doc, ServiceKind kind,
                               std::span<const std::size_t> positions, const CTovanelDoc& other) {
    // `doc` is the current list and `other` the reference, so currentOf is indexed by positions in
    // `other`.
    const ServiceMatching matching = matchServices(doc, other, kind);
    const std::size_t count = usedServices(doc, kind);
    // Inverts the matching so each position in `doc` finds the position in `other` that matched
    // it. Indices past doc's count are ignored.
    std::vector<std::optional<std::size_t>> otherOf(count);
    for (std::size_t r = 0; r < matching.currentOf.size(); ++r)
        if (matching.currentOf[r] != kNoMatch && matching.currentOf[r] < count)
            otherOf[matching.currentOf[r]] = r;

    RenamePreview preview;
    preview.kind = kind;
    preview.rows.reserve(positions.size());
    for (std::size_t position : positions) {
        if (position >= count)
            continue;
        RenameRow row = rowAt(doc, kind, position);
        // An unmatched service keeps its old name, so its row stays unchanged.
        row.newName =
            otherOf[position] ? std::string(other.service(kind, *otherOf[position]).name()) : row.oldName;
        preview.rows.push_back(std::move(row));
    }
    finishPreview(doc, preview);
    return preview;
}

bool applyRename(CTovanelDoc& doc, const RenamePreview& preview) {
    // All or nothing: every row is checked before any name is written, and one refused row or one
    // past the used count fails with nothing changed. Only changed rows are written.
    const std::size_t count = usedServices(doc, preview.kind);
    for (const RenameRow& row : preview.rows)
        if (row.refused() || row.position >= count)
            return false;
    for (const RenameRow& row : preview.rows)
        if (row.changed)
            doc.service(preview.kind, row.position).setName(row.newName);
    return true;
}

std::vector<std::size_t> allServicePositions(const CTovanelDoc& doc, ServiceKind kind) {
    // Every used position in order, for renaming the whole table.
    std::vector<std::size_t> all(usedServices(doc, kind));
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    return all;
}

} // namespace tovanel
