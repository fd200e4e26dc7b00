#include "database/servicerename.h"
#include "imagebuilder.h"
#include "text/cp1254.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tovanel {
namespace {

using test::laySatellite;
using test::layService;
using test::makeDoc;
constexpr ServiceKind kTv = ServiceKind::Tv;

std::string cp(std::string_view utf8) {
    std::string out;
    if (!text::utf8ToCp1254(utf8, out))
        ADD_FAILURE() << "not in the code page: " << utf8;
    return out;
}

std::u32string u(std::string_view utf8) {
    std::u32string out;
    if (!text::utf8ToUnicode(utf8, out))
        ADD_FAILURE() << "not UTF-8: " << utf8;
    return out;
}

// The new name (UTF-8) one name gets.
std::string renamed(const RenameOperations& ops, std::string_view name) {
    RenamePlan plan;
    if (const auto problem = RenamePlan::compile(ops, plan)) {
        ADD_FAILURE() << describePatternProblem(*problem);
        return {};
    }
    std::optional<char32_t> unstorable;
    const std::string out = plan.apply(cp(name), unstorable);
    EXPECT_FALSE(unstorable);
    return text::cp1254ToUtf8(out);
}

TEST(ServiceRename, FindAndReplace) {
    struct Case {
        std::string_view find, replace;
        bool regex, matchCase;
        std::string_view name, expected;
    } cases[] = {
        // Plain text, every occurrence, case folded the Turkish way by default.
        {" HD", "", false, false, "TRT 1 HD", "TRT 1"},
        {"hd", "SD", false, false, "HD Sport hd", "SD Sport SD"},
        {"hd", "SD", false, true, "HD Sport hd", "HD Sport SD"},
        {"izmir", "Ankara", false, false, "İZMİR TV", "Ankara TV"},
        {"izmir", "Ankara", false, false, "IZMIR TV", "IZMIR TV"},
        {"ızmır", "Ankara", false, false, "IZMIR TV", "Ankara TV"},
        {"şarkı", "Türkü", false, false, "ŞARKI TV", "Türkü TV"},
        {"a.", "x", false, false, "abc a.", "abc x"}, // no pattern without --regex
        {"\\1", "y", false, false, "a\\1b", "ayb"},
        // Regular expressions with groups.
        {"^\\[TR\\] (.*)$", "\\1", true, false, "[TR] ATV", "ATV"},
        {"^\\[tr\\] ", "", true, false, "[TR] ATV", "ATV"},
        {"^\\[tr\\] ", "", true, true, "[TR] ATV", "[TR] ATV"},
        {"(\\w+) (\\w+)", "\\2 \\1", true, false, "SHOW TV", "TV SHOW"},
        {" \\(.*\\)$", "", true, false, "Kanal D (Test)", "Kanal D"},
        {"i", "_", true, false, "İiIı", "__Iı"},
        {"I", "_", true, false, "İiIı", "İi__"},
        {"[0-9]+", "#", true, false, "TRT 1 HD 24", "TRT # HD #"},
        {"x*", "-", true, false, "ab", "-a-b-"},
        {"a", "\\\\", true, false, "bab", "b\\b"},
        {"(a)", "$1\\1", true, false, "bab", "b$1ab"},
        // \w and \b stay ASCII, as ECMAScript has them; the POSIX classes
        // hold the Turkish letters, each in its case.
        {"\\w+", "_", true, true, "Şükrü TV", "Şü_ü _"},
        {"[[:alpha:]]+", "_", true, true, "Şükrü ığdır 2", "_ _ 2"},
        {"[[:alnum:]]+", "_", true, true, "ÇAĞ-24 ß", "_-_ _"},
        {"[[:upper:]]", "_", true, true, "ŞüİıÇçº", "_ü_ı_çº"},
        {"[[:lower:]]", "_", true, true, "ŞüİıÇçß", "Ş_İ_Ç_ß"},
        {"[^[:alpha:]]", "", true, true, "Öğle 12:30 Ü", "ÖğleÜ"},
        {"[[:punct:]]", "", true, true, "Ç-ş!", "Çş"},
        // A find text the code page lacks is in no name.
        {"TVЖ", "x", false, false, "TV", "TV"},
    };
    for (const Case& c : cases) {
        RenameOperations ops;
        ops.find = u(c.find);
        ops.replace = u(c.replace);
        ops.regex = c.regex;
        ops.matchCase = c.matchCase;
        EXPECT_EQ(renamed(ops, c.name), c.expected) << c.find << " -> " << c.replace << " on " << c.name;
    }
}

TEST(ServiceRename, CaseTurkishPairs) {
    struct Case {
        NameCase nameCase;
        std::string_view name, expected;
    } cases[] = {
        {NameCase::Upper, "istanbul ışık", "İSTANBUL IŞIK"},
        {NameCase::Upper, "çağrı öğün şüphe", "ÇAĞRI ÖĞÜN ŞÜPHE"},
        {NameCase::Upper, "šœÿ àé ß ÷", "ŠŒŸ ÀÉ ß ÷"},
        {NameCase::Lower, "İSTANBUL IŞIK", "istanbul ışık"},
        {NameCase::Lower, "ÇAĞRI ÖĞÜN ŞÜPHE", "çağrı öğün şüphe"},
        {NameCase::Lower, "ŠŒŸ ÀÉ × TRT 1", "šœÿ àé × trt 1"},
        {NameCase::Title, "TRT 1 HD", "Trt 1 Hd"},
        {NameCase::Title, "İZMİR ısparta iğdır", "İzmir Isparta İğdır"},
        {NameCase::Title, "[TR] SHOW-TV.com", "[Tr] Show-Tv.Com"},
        {NameCase::Title, "kanal d'nin 2x", "Kanal D'Nin 2x"},
        {NameCase::Title, "ŞOK ßAT", "Şok ßat"},
    };
    for (const Case& c : cases) {
        RenameOperations ops;
        ops.nameCase = c.nameCase;
        EXPECT_EQ(renamed(ops, c.name), c.expected) << c.name;
    }
}

TEST(ServiceRename, StripTrimAddInOrder) {
    RenameOperations ops;
    ops.stripPrefix = u("[TR]");
    ops.stripSuffix = u(" HD");
    EXPECT_EQ(renamed(ops, "[TR] ATV HD"), " ATV");
    EXPECT_EQ(renamed(ops, "[tr] ATV hd"), "[tr] ATV hd");    // exact text only
    EXPECT_EQ(renamed(ops, "ATV [TR] HD HD"), "ATV [TR] HD"); // once at each end
    // Nothing is trimmed unless asked.
    ops.trimSpaces = true;
    EXPECT_EQ(renamed(ops, "[TR]   ATV   2  HD"), "ATV 2");
    // Find runs first, the added texts last and untouched by the case change.
    ops = {};
    ops.find = u("tv");
    ops.replace = u(" tv ");
    ops.trimSpaces = true;
    ops.nameCase = NameCase::Upper;
    ops.addPrefix = u("i ");
    ops.addSuffix = u(" ı");
    EXPECT_EQ(renamed(ops, "show tv"), "i SHOW TV ı");
}

TEST(ServiceRename, PatternProblems) {
    struct Case {
        std::string_view find, replace;
        RenamePatternProblem::Kind kind;
        std::string_view message;
    } cases[] = {
        {"(TRT", "", RenamePatternProblem::Kind::Syntax, "a ( without its ) or a ) without its ("},
        {"[abc", "", RenamePatternProblem::Kind::Syntax, "a [ without its ]"},
        {"x{2,1}", "", RenamePatternProblem::Kind::Syntax, "a count in { } that is not valid"},
        {"[b-a]", "", RenamePatternProblem::Kind::Syntax, "a range whose end comes before its start"},
        {"TRT\\", "", RenamePatternProblem::Kind::Syntax, "an unknown escape or a \\ at the end"},
        {"(a)(b)", "\\3", RenamePatternProblem::Kind::MissingGroup,
         "the replacement names group 3, which the pattern lacks"},
        {"Ж+", "", RenamePatternProblem::Kind::Unstorable,
         "the pattern holds 'Ж' (U+0416), which no name can hold"},
        // The missing "]" is the fault, not the range it cut short.
        {"[a-", "", RenamePatternProblem::Kind::Syntax, "a [ without its ]"},
        {"[^\\]", "", RenamePatternProblem::Kind::Syntax, "a [ without its ]"},
        // What ECMAScript refuses: a quantifier with nothing to repeat.
        {"a**", "", RenamePatternProblem::Kind::Syntax, "a *, +, ? or { with nothing before it to repeat"},
        {"a+*", "", RenamePatternProblem::Kind::Syntax, "a *, +, ? or { with nothing before it to repeat"},
        {"a{2}+", "", RenamePatternProblem::Kind::Syntax, "a *, +, ? or { with nothing before it to repeat"},
        {"a*??", "", RenamePatternProblem::Kind::Syntax, "a *, +, ? or { with nothing before it to repeat"},
        {"^*TRT", "", RenamePatternProblem::Kind::Syntax, "a *, +, ? or { with nothing before it to repeat"},
        {"(*a)", "", RenamePatternProblem::Kind::Syntax, "a *, +, ? or { with nothing before it to repeat"},
        {"a|+", "", RenamePatternProblem::Kind::Syntax, "a *, +, ? or { with nothing before it to repeat"},
        {"\\b+", "", RenamePatternProblem::Kind::Syntax, "a *, +, ? or { with nothing before it to repeat"},
    };
    for (const Case& c : cases) {
        RenameOperations ops;
        ops.find = u(c.find);
        ops.replace = u(c.replace);
        ops.regex = true;
        RenamePlan plan;
        const auto problem = RenamePlan::compile(ops, plan);
        ASSERT_TRUE(problem) << c.find;
        EXPECT_EQ(problem->kind, c.kind) << c.find;
        EXPECT_EQ(describePatternProblem(*problem), c.message) << c.find;
    }
}

// Patterns ECMAScript takes, quantifiers and brackets among them, still run.
TEST(ServiceRename, ValidPatternsWithQuantifiersRun) {
    struct Case {
        std::string_view find, replace, name, renamed;
    } cases[] = {
        {"T+?", "x", "TTT 1", "xxx 1"},
        {"T{2}?", "x", "TTT 1", "xT 1"},
        {"[*]+", "-", "A**B", "A-B"},
        {"\\*+", "-", "A**B", "A-B"},
        {"(?:T)*R", "", "TTRT", "T"},
        {"(T)\\1?", "<\\1>", "TTR", "<T>R"},
    };
    for (const Case& c : cases) {
        RenameOperations ops;
        ops.find = u(c.find);
        ops.replace = u(c.replace);
        ops.regex = true;
        ops.matchCase = true;
        EXPECT_EQ(renamed(ops, c.name), c.renamed) << c.find;
    }
}

// A small TV table: "TRT 1 HD", "ATV HD", "ATV", "Show HD", "Kanal D".
std::unique_ptr<CTovanelDoc> smallList() {
    auto doc = makeDoc();
    laySatellite(*doc, 0, "Turksat", 2);
    const char* names[] = {"TRT 1 HD", "ATV HD", "ATV", "Show HD", "Kanal D"};
    for (std::size_t i = 0; i < 5; ++i)
        layService(*doc, kTv, i, names[i], 0, static_cast<std::uint16_t>(i % 2));
    doc->setSatelliteCount(1);
    doc->setTvCount(5);
    return doc;
}

std::string nameAt(const CTovanelDoc& doc, std::size_t i) {
    return text::cp1254ToUtf8(doc.service(kTv, i).name());
}

TEST(ServiceRename, PreviewMarksCutRefusedAndDuplicates) {
    auto doc = smallList();
    const std::vector<std::size_t> all = {0, 1, 2, 3, 4};
    RenameOperations ops;
    ops.find = u(" HD");
    RenamePlan plan;
    ASSERT_FALSE(RenamePlan::compile(ops, plan));
    RenamePreview p = previewRename(*doc, kTv, all, plan);
    ASSERT_EQ(p.rows.size(), 5u);
    EXPECT_EQ(p.changed, 3u);
    EXPECT_EQ(p.refused, 0u);
    // "ATV HD" becomes "ATV", which position 3 already has: a warning only.
    EXPECT_TRUE(p.rows[1].duplicate);
    EXPECT_FALSE(p.rows[2].duplicate); // unchanged rows are not marked
    EXPECT_EQ(p.duplicates, 1u);
    EXPECT_FALSE(p.rows[4].changed);

    // Longer than 23 bytes: cut there and marked.
    ops = {};
    ops.addSuffix = u(" — Ulusal Yayın Kuşağı");
    ASSERT_FALSE(RenamePlan::compile(ops, plan));
    p = previewRename(*doc, kTv, std::vector<std::size_t>{0, 4}, plan);
    EXPECT_TRUE(p.rows[0].cut);
    EXPECT_EQ(text::cp1254ToUtf8(p.rows[0].newName), "TRT 1 HD — Ulusal Yayın");
    EXPECT_EQ(p.rows[0].newName.size(), 23u);
    EXPECT_EQ(text::cp1254ToUtf8(p.rows[1].newName), "Kanal D — Ulusal Yayın ");
    EXPECT_EQ(p.cut, 2u);
    EXPECT_EQ(p.refused, 0u);

    // A character the code page lacks, only where it would be put.
    ops = {};
    ops.find = u("HD");
    ops.replace = u("ЖД");
    ASSERT_FALSE(RenamePlan::compile(ops, plan));
    p = previewRename(*doc, kTv, all, plan);
    EXPECT_EQ(p.refused, 3u);
    ASSERT_NE(p.firstRefused(), nullptr);
    EXPECT_EQ(p.firstRefused()->position, 0u);
    EXPECT_EQ(p.rows[0].unstorable, U'Ж');
    EXPECT_FALSE(p.rows[2].refused());
    EXPECT_FALSE(applyRename(*doc, p));
    EXPECT_EQ(nameAt(*doc, 0), "TRT 1 HD");

    // Nothing left of a name: refused.
    ops = {};
    ops.find = u("ATV");
    ASSERT_FALSE(RenamePlan::compile(ops, plan));
    p = previewRename(*doc, kTv, all, plan);
    EXPECT_TRUE(p.rows[2].empty);
    EXPECT_FALSE(p.rows[1].empty);
    EXPECT_EQ(p.firstRefused()->position, 2u);
    EXPECT_FALSE(applyRename(*doc, p));
    EXPECT_EQ(nameAt(*doc, 2), "ATV");
}

// A character the code page lacks counts only where the cut keeps it: a
// name the cut gives back as it was is unchanged, one cut before the
// character is renamed, and a refused row knows where the character stands.
TEST(ServiceRename, ARefusedCharacterCountsOnlyWithinTheCut) {
    auto doc = makeDoc();
    laySatellite(*doc, 0, "Turksat", 1);
    const char* names[] = {"ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRSTUV", "TRT 1"};
    for (std::size_t i = 0; i < 3; ++i)
        layService(*doc, kTv, i, names[i], 0, 0);
    doc->setSatelliteCount(1);
    doc->setTvCount(3);
    RenameOperations ops;
    ops.addSuffix = u(" ✓");
    RenamePlan plan;
    ASSERT_FALSE(RenamePlan::compile(ops, plan));
    const std::vector<std::size_t> all = {0, 1, 2};
    RenamePreview p = previewRename(*doc, kTv, all, plan);
    ASSERT_EQ(p.rows.size(), 3u);
    EXPECT_FALSE(p.rows[0].changed);
    EXPECT_FALSE(p.rows[0].refused());
    EXPECT_TRUE(p.rows[1].changed);
    EXPECT_FALSE(p.rows[1].refused());
    EXPECT_EQ(p.rows[1].newName, "ABCDEFGHIJKLMNOPQRSTUV ");
    EXPECT_TRUE(p.rows[2].refused());
    EXPECT_EQ(p.rows[2].newName, "TRT 1 ");
    EXPECT_EQ(p.rows[2].refusedAt, (std::vector<std::pair<std::size_t, char32_t>>{{6, U'✓'}}));
    EXPECT_EQ(p.changed, 2u);
    EXPECT_EQ(p.refused, 1u);
    EXPECT_EQ(p.cut, 1u);
    // Without the refused row the rest is written.
    p = previewRename(*doc, kTv, std::vector<std::size_t>{0, 1}, plan);
    EXPECT_EQ(p.refused, 0u);
    ASSERT_TRUE(applyRename(*doc, p));
    EXPECT_EQ(nameAt(*doc, 0), "ABCDEFGHIJKLMNOPQRSTUVW");
    EXPECT_EQ(nameAt(*doc, 1), "ABCDEFGHIJKLMNOPQRSTUV ");

    // In a pattern's replacement, each character where its group puts it.
    ops = {};
    ops.find = u("^(\\w+) (\\d)$");
    ops.regex = true;
    ops.replace = u("\\2Ж\\1Д");
    ASSERT_FALSE(RenamePlan::compile(ops, plan));
    p = previewRename(*doc, kTv, std::vector<std::size_t>{2}, plan);
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.rows[0].newName, "1TRT");
    EXPECT_EQ(p.rows[0].refusedAt, (std::vector<std::pair<std::size_t, char32_t>>{{1, U'Ж'}, {4, U'Д'}}));
    EXPECT_EQ(p.rows[0].unstorable, U'Ж');
}

TEST(ServiceRename, ApplyWritesOnlyTheChangedNamesOfTheChosenRows) {
    auto doc = smallList();
    const auto before = doc->image();
    RenameOperations ops;
    ops.stripSuffix = u(" HD");
    RenamePlan plan;
    ASSERT_FALSE(RenamePlan::compile(ops, plan));
    const RenamePreview p = previewRename(*doc, kTv, std::vector<std::size_t>{0, 3, 4}, plan);
    ASSERT_TRUE(applyRename(*doc, p));
    EXPECT_EQ(nameAt(*doc, 0), "TRT 1");
    EXPECT_EQ(nameAt(*doc, 1), "ATV HD"); // not chosen
    EXPECT_EQ(nameAt(*doc, 3), "Show");
    // Every other byte is as it was, the old name's tail zeroed.
    auto expected = before;
    auto* tv0 = test::serviceBytes(*doc, kTv, 0) - doc->image().data() + expected.data();
    std::fill(tv0 + 14 + 5, tv0 + 14 + 24, 0);
    auto* tv3 = test::serviceBytes(*doc, kTv, 3) - doc->image().data() + expected.data();
    std::fill(tv3 + 14 + 4, tv3 + 14 + 24, 0);
    EXPECT_TRUE(doc->image() == expected);
}

TEST(ServiceRename, NamesFromAnotherListByTheReorderRules) {
    auto doc = smallList();
    auto old = makeDoc();
    laySatellite(*old, 0, "Turksat", 2);
    // The old list, in another order: service ids 100+i say which is which
    // (same satellite, transponder and id); "Yeni" has no counterpart.
    layService(*old, kTv, 0, cp("Kanal D Özel"), 0, 0);
    test::putU16(test::serviceBytes(*old, kTv, 0) + 4, 104);
    layService(*old, kTv, 1, "TRT 1", 0, 0);
    test::putU16(test::serviceBytes(*old, kTv, 1) + 4, 100);
    layService(*old, kTv, 2, "Yeni", 0, 1);
    test::putU16(test::serviceBytes(*old, kTv, 2) + 4, 999);
    layService(*old, kTv, 3, "ATV", 0, 1);
    test::putU16(test::serviceBytes(*old, kTv, 3) + 4, 101);
    old->setSatelliteCount(1);
    old->setTvCount(4);

    const RenamePreview p = previewNamesFrom(*doc, kTv, allServicePositions(*doc, kTv), *old);
    ASSERT_EQ(p.rows.size(), 5u);
    EXPECT_EQ(text::cp1254ToUtf8(p.rows[0].newName), "TRT 1");
    EXPECT_EQ(text::cp1254ToUtf8(p.rows[1].newName), "ATV");
    EXPECT_TRUE(p.rows[1].duplicate); // position 2 is "ATV" already
    EXPECT_FALSE(p.rows[2].changed);
    EXPECT_FALSE(p.rows[3].changed);
    EXPECT_EQ(text::cp1254ToUtf8(p.rows[4].newName), "Kanal D Özel");
    EXPECT_EQ(p.changed, 3u);
    ASSERT_TRUE(applyRename(*doc, p));
    EXPECT_EQ(nameAt(*doc, 4), "Kanal D Özel");
}

// Names that move between services in one rename are no shared names: the
// first and last services swap theirs, taken from a list where they are so.
TEST(ServiceRename, NamesSwappedInOneRenameAreNotShared) {
    auto doc = smallList();
    auto old = smallList();
    old->service(kTv, 0).setName("Kanal D");
    old->service(kTv, 4).setName("TRT 1 HD");
    const RenamePreview p = previewNamesFrom(*doc, kTv, allServicePositions(*doc, kTv), *old);
    ASSERT_EQ(p.rows.size(), 5u);
    EXPECT_EQ(nameAt(*doc, 0), "TRT 1 HD");
    EXPECT_EQ(p.rows[0].newName, "Kanal D");
    EXPECT_EQ(p.rows[4].newName, "TRT 1 HD");
    EXPECT_EQ(p.changed, 2u);
    EXPECT_FALSE(p.rows[0].duplicate);
    EXPECT_FALSE(p.rows[4].duplicate);
    EXPECT_EQ(p.duplicates, 0u);
}

} // namespace
} // namespace tovanel
