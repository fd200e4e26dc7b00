#include "database/servicesearch.h"
#include "imagebuilder.h"
#include "text/cp1254.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tovanel {
namespace {

using namespace std::string_view_literals;
using test::layService;
using test::makeDoc;
using test::putU16;
using test::serviceBytes;
constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;
using Positions = std::vector<std::size_t>;
using Groups = std::vector<Positions>;

// Code-page bytes of a UTF-8 text.
std::string cp(std::string_view utf8) {
    std::string out;
    if (!text::utf8ToCp1254(utf8, out))
        ADD_FAILURE() << "not in the code page: " << utf8;
    return out;
}

TEST(ServiceSearch, NameMatcherCases) {
    struct Case {
        std::string_view name; // UTF-8, stored as code-page bytes
        std::string_view text;
        bool match;
    } cases[] = {
        {"TRT 1", "trt", true},
        {"TRT 1", "T 1", true},
        {"TRT 1", "TRT 1 HD", false},
        {"Kanal D", "al d", true},
        // Turkish case pairs: i/İ and ı/I, never i/I.
        {"İZMİR", "izmir", true},
        {"izmir", "İZMİR", true},
        {"IZMIR", "ızmır", true},
        {"ızmır", "IZMIR", true},
        {"IZMIR", "izmir", false},
        {"izmir", "IZMIR", false},
        {"İZMİR", "ızmır", false},
        {"Tarih Int", "INT", true},
        {"Şarkı TV", "ŞARKI", true},
        {"ŞARKI TV", "şarkı", true},
        {"ĞÜŞÖÇ", "ğüşöç", true},
        {"çöşüğ", "ÇÖŞÜĞ", true},
        {"ÀÉÎÕØÑ", "àéîõøñ", true},
        // The high row: Š, Œ and Ÿ have small letters; others match only themselves.
        {"ŠŒŸ", "šœÿ", true},
        {"šœÿ", "ŠŒŸ", true},
        {"€ Sport", "€ s", true},
        {"\u0081x", "\u0081X", true},
        {"\u0081", "\u008D", false},
        {"×", "÷", false},
        {"ß", "ss", false},
        {"µ", "µ", true},
        // Empty text is in every name, even an empty one.
        {"Show TV", "", true},
        {"", "", true},
        {"", "a", false},
        // The name ends at its terminator; a text with a zero byte is in no name.
        {"AB\0CD"sv, "cd", false},
        {"AB\0CD"sv, "ab", true},
        {"AB"sv, "A\0"sv, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + std::string(c.text));
        EXPECT_EQ(nameContains(cp(c.name), cp(c.text)), c.match);
        std::u32string unicode;
        ASSERT_TRUE(text::utf8ToUnicode(c.text, unicode));
        EXPECT_EQ(ServiceNameFilter::fromUnicode(unicode).matches(cp(c.name)), c.match);
        ServiceNameFilter f;
        ASSERT_TRUE(ServiceNameFilter::fromUtf8(c.text, f));
        EXPECT_EQ(f.matches(cp(c.name)), c.match);
    }
}

// Every byte folds to the small letter of its pair as written out here, and a
// byte with no pair folds to itself.
TEST(ServiceSearch, FoldingAgreesWithTheLettersOfTheCodePage) {
    const std::string upper = cp("ABCDEFGHIJKLMNOPQRSTUVWXYZİÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏĞÑÒÓÔÕÖØÙÚÛÜŞŠŒŸ");
    const std::string lower = cp("abcdefghıjklmnopqrstuvwxyziàáâãäåæçèéêëìíîïğñòóôõöøùúûüşšœÿ");
    ASSERT_EQ(upper.size(), lower.size());
    for (unsigned b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        const std::size_t at = upper.find(static_cast<char>(byte));
        const std::uint8_t expected = at == std::string::npos ? byte : static_cast<std::uint8_t>(lower[at]);
        EXPECT_EQ(foldNameByte(byte), expected) << "byte " << b;
    }
}

TEST(ServiceSearch, TextOutsideTheCodePageMatchesNothingAndBadUtf8IsRefused) {
    ServiceNameFilter f;
    ASSERT_TRUE(ServiceNameFilter::fromUtf8("Ж", f));
    EXPECT_FALSE(f.empty());
    EXPECT_FALSE(f.matches("anything"));
    EXPECT_FALSE(f.matches(""));
    const Status bad = ServiceNameFilter::fromUtf8("ab\xC3", f);
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.message(), "invalid UTF-8 at byte 2");
    EXPECT_TRUE(ServiceNameFilter().empty());
    EXPECT_TRUE(ServiceNameFilter().matches("x"));
}

// Service i of a kind with the three values the duplicate test compares.
void plant(CTovanelDoc& doc, ServiceKind kind, std::size_t i, std::string_view name, std::uint8_t sat,
           std::uint16_t tp, std::uint16_t sid, std::uint16_t flags = 0) {
    layService(doc, kind, i, name, sat, tp, flags);
    putU16(serviceBytes(doc, kind, i) + 4, sid);
}

TEST(ServiceSearch, FilterReturnsTablePositionsOfTheUsedServicesOnly) {
    auto doc = makeDoc();
    plant(*doc, kTv, 0, cp("TRT 1"), 0, 0, 1);
    plant(*doc, kTv, 1, cp("Show TV"), 0, 0, 2);
    plant(*doc, kTv, 2, cp("trt Haber"), 0, 0, 3);
    plant(*doc, kTv, 3, cp("ATV"), 0, 0, 4);
    plant(*doc, kTv, 4, cp("TRT Spor"), 0, 0, 5); // beyond the count
    doc->setServiceCount(kTv, 4);
    plant(*doc, kRadio, 0, cp("TRT FM"), 0, 0, 1);
    doc->setServiceCount(kRadio, 1);

    EXPECT_EQ(filterServices(*doc, kTv, ServiceNameFilter::fromCp1254("trt")), (Positions{0, 2}));
    EXPECT_EQ(filterServices(*doc, kTv, ServiceNameFilter::fromCp1254("tv")), (Positions{1, 3}));
    EXPECT_EQ(filterServices(*doc, kTv, ServiceNameFilter()), (Positions{0, 1, 2, 3}));
    EXPECT_EQ(filterServices(*doc, kRadio, ServiceNameFilter::fromCp1254("trt")), (Positions{0}));
    doc->setServiceCount(kRadio, 0);
    EXPECT_EQ(filterServices(*doc, kRadio, ServiceNameFilter()), Positions{});
}

TEST(ServiceSearch, DuplicatesAreGroupedInOrderOfFirstOccurrence) {
    auto doc = makeDoc();
    plant(*doc, kTv, 0, "A", 0, 1, 10);
    plant(*doc, kTv, 1, "B", 0, 1, 11);
    plant(*doc, kTv, 2, "A again", 0, 1, 10);
    plant(*doc, kTv, 3, "X", 200, 4000, 7); // satellite and transponder outside every table
    plant(*doc, kTv, 4, "other satellite", 1, 1, 10);
    plant(*doc, kTv, 5, "A scrambled", 0, 1, 10, 0x4000 | 0x1000); // flags do not count
    plant(*doc, kTv, 6, "X again", 200, 4000, 7);
    plant(*doc, kTv, 7, "other transponder", 0, 2, 10);
    plant(*doc, kTv, 8, "B again", 0, 1, 11);
    plant(*doc, kTv, 9, "X beyond the count", 200, 4000, 7);
    doc->setServiceCount(kTv, 9);
    plant(*doc, kRadio, 0, "like TV A", 0, 1, 10);
    plant(*doc, kRadio, 1, "R", 3, 5, 99);
    plant(*doc, kRadio, 2, "R again", 3, 5, 99);
    plant(*doc, kRadio, 3, "R, other id", 3, 5, 98);
    doc->setServiceCount(kRadio, 4);

    EXPECT_EQ(findDuplicateServices(*doc, kTv), (Groups{{0, 2, 5}, {1, 8}, {3, 6}}));
    EXPECT_EQ(findDuplicateServices(*doc, kRadio), (Groups{{1, 2}}));

    // Values that would collide if the three fields overlapped in the key.
    plant(*doc, kTv, 9, "satellite 1, tp 0", 1, 0, 10);
    plant(*doc, kTv, 10, "satellite 0, tp 256", 0, 256, 10);
    plant(*doc, kTv, 11, "satellite 16, tp 0", 16, 0, 10);
    doc->setServiceCount(kTv, 12);
    EXPECT_EQ(findDuplicateServices(*doc, kTv), (Groups{{0, 2, 5}, {1, 8}, {3, 6}}));

    doc->setServiceCount(kRadio, 1);
    EXPECT_EQ(findDuplicateServices(*doc, kRadio), Groups{});
}

// A count read from a file may exceed the table; nothing past the table is read.
TEST(ServiceSearch, AFullTableIsSearchedToItsLastSlot) {
    auto doc = makeDoc();
    for (std::size_t i = 0; i < CTovanelDoc::serviceCapacity(kRadio); ++i)
        plant(*doc, kRadio, i, "same", 4, 9, 1234);
    ASSERT_TRUE(doc->setServiceCount(kRadio, CTovanelDoc::serviceCapacity(kRadio)));
    // A count beyond the table is refused, so the search never sees one.
    EXPECT_FALSE(doc->setServiceCount(kRadio, 65535));
    const Groups groups = findDuplicateServices(*doc, kRadio);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].size(), CTovanelDoc::serviceCapacity(kRadio));
    EXPECT_EQ(groups[0].back(), CTovanelDoc::serviceCapacity(kRadio) - 1);
    EXPECT_EQ(filterServices(*doc, kRadio, ServiceNameFilter::fromCp1254("SAME")).size(),
              CTovanelDoc::serviceCapacity(kRadio));
}

} // namespace
} // namespace tovanel
