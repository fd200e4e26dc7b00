#include "text/cp1254.h"

#include <gtest/gtest.h>

namespace tovanel::text {
namespace {

TEST(Cp1254, EveryByteSurvivesTheTripToUtf8AndBack) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    std::string back;
    ASSERT_TRUE(utf8ToCp1254(cp1254ToUtf8(all), back));
    EXPECT_EQ(back, all);
}

TEST(Cp1254, TurkishLettersAndTheHighRowDecode) {
    struct Case {
        std::uint8_t byte;
        char32_t c;
    } cases[] = {
        {'A', U'A'},
        {0xD0, U'Ğ'},
        {0xDD, U'İ'},
        {0xDE, U'Ş'},
        {0xF0, U'ğ'},
        {0xFD, U'ı'},
        {0xFE, U'ş'},
        {0xC7, U'Ç'},
        {0xE7, U'ç'},
        {0xD6, U'Ö'},
        {0xFC, U'ü'},
        {0x80, U'€'},
        {0x9F, U'Ÿ'},
        {0x8A, U'Š'},
        {0xA0, 0xA0},
        {0xFF, U'ÿ'},
        // Undefined in the code page: kept as the C1 control of the same value.
        {0x81, 0x81},
        {0x8D, 0x8D},
        {0x8E, 0x8E},
        {0x8F, 0x8F},
        {0x90, 0x90},
        {0x9D, 0x9D},
        {0x9E, 0x9E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(cp1254ToUnicode(c.byte), c.c);
        EXPECT_EQ(unicodeToCp1254(c.c), c.byte);
    }
    EXPECT_EQ(cp1254ToUtf8("\xDD"
                           "stanbul \xE7"
                           "a\xFE"),
              "İstanbul çaş");
}

TEST(Cp1254, CharactersOutsideTheCodePageAreRefused) {
    // Latin-1 letters that the Turkish ones replaced, a C1 control the code
    // page defines, and letters of other scripts.
    for (char32_t c : {U'Ð', U'Ý', U'Þ', U'ð', U'ý', U'þ', char32_t{0x80}, U'Ж', char32_t{0x20AD}, U'😀'})
        EXPECT_FALSE(unicodeToCp1254(c)) << static_cast<unsigned>(c);

    std::string out;
    const Status s = utf8ToCp1254("ab\xD0\x96", out); // "abЖ"
    ASSERT_FALSE(s);
    EXPECT_EQ(s.message(), "character 3, 'Ж' (U+0416), is not in the Windows-1254 code page");
}

TEST(Cp1254, MalformedUtf8IsRefused) {
    const char* cases[] = {
        "\x80",             // lone continuation byte
        "\xC3",             // cut short
        "\xC0\xAF",         // overlong
        "\xE0\x80\xAF",     // overlong
        "\xED\xA0\x80",     // surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xFF",
    };
    for (const char* c : cases) {
        std::string out;
        const Status s = utf8ToCp1254(std::string("ok") + c, out);
        ASSERT_FALSE(s) << c;
        EXPECT_EQ(s.message(), "invalid UTF-8 at byte 2");
    }
}

} // namespace
} // namespace tovanel::text
