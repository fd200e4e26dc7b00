/*
 * Checks the serial database stream against images filled by test helpers: its length for each
 * model class, worked out here term by term, where packed satellite, LNB, transponder and service
 * fields land in it, and what a parse back into an image restores, keeps or clears. Every stream
 * comes from build, so each one also checks DatabaseStreamLength against the bytes actually
 * written. Parses that must fail go through RejectTarget, which holds a filled image and demands
 * that it come out of the refused parse unchanged, byte for byte.
 */
#include "serial/dbstream.h"

#include "fakeprompter.h"
#include "imagebuilder.h"
#include "randomimage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace tovanel {
namespace {

using test::makeDoc;

// Each stream in these tests is made here, so each one also checks that DatabaseStreamLength
// predicts the size the builder writes.
std::vector<std::uint8_t> build(const CTovanelDoc& doc) {
    std::vector<std::uint8_t> out;
    EXPECT_TRUE(BuildDatabaseStream(doc, out));
    EXPECT_EQ(out.size(), DatabaseStreamLength(doc));
    return out;
}

// The stream length written out term by term, independent of the builder.
std::size_t formulaLength(const CTovanelDoc& doc) {
    // t and p are 0 or 1, so each twin-tuner or positioner term below switches on by
    // multiplication.
    const std::size_t t = doc.m_isTwinTuner ? 1 : 0, p = doc.m_isPositioner ? 1 : 0;
    const std::size_t v = doc.tvCount(), r = doc.radioCount();
    std::size_t sats = 0;
    for (std::size_t s = 0; s < doc.satelliteCount(); ++s)
        sats += 45 + 9 * doc.satellite(s).tpCount() + 18 * t;
    // The 3-byte header and satellite tables, the TV count and entries, the radio count and
    // entries (one extra byte per entry with a twin tuner), the ten 164-byte favourite groups
    // (1640), 27 bytes plus 12 for twin tuners, 12 plus 10 for a positioner, then the 5-byte
    // marker and 12 bytes per service after it.
    return 3 + sats + 2 + v * (38 + t) + 2 + r * (36 + t) + 1640 + 27 + 12 * t + 12 + 10 * p + 5 +
           12 * (v + r);
}

// One satellite with no transponders on a plain model: 3 + 45 + 2 + 2 + 1640 + 27 + 12 + 5 = 1736.
TEST(DatabaseStream, MinimalNormalImageIs1736Bytes) {
    auto doc = makeDoc();
    doc->setModelCode(10);
    test::laySatellite(*doc, 0, "Astra", 0);
    doc->setSatelliteCount(1);
    const auto s = build(*doc);
    ASSERT_EQ(s.size(), 1736u);
    // Bytes 0-1 hold the model code low byte first, and byte 2 holds the satellite count.
    EXPECT_EQ(s[0], 10);
    EXPECT_EQ(s[1], 0);
    EXPECT_EQ(s[2], 1);
    // The satellite name starts two bytes into its record, right after the 3-byte header.
    EXPECT_EQ(std::string(s.begin() + 5, s.begin() + 10), "Astra");
    // With no services, the marker's five bytes, NVOD and then 0, end the stream.
    EXPECT_EQ(std::string(s.end() - 5, s.end() - 1), "NVOD");
    EXPECT_EQ(s.back(), 0);
}

TEST(DatabaseStream, LengthFollowsTheFormulaForEveryClass) {
    for (std::uint16_t code : {10, 12, 14, 16, 18, 21}) {
        // The third shape sits at the table limits: one more satellite, transponder, TV or radio
        // entry is refused in CountsBeyondTheTablesAreRejectedUntouched.
        for (const test::ImageShape& shape :
             {test::ImageShape{code, 0, 0, 0, 0}, test::ImageShape{code, 2, 3, 4, 5},
              test::ImageShape{code, 70, 170, 3500, 1500}}) {
            SCOPED_TRACE(code);
            auto doc = makeDoc();
            test::fillRandomImage(*doc, shape, code);
            EXPECT_EQ(build(*doc).size(), formulaLength(*doc));
        }
    }
    // The additions of the special classes over the same image.
    auto doc = makeDoc();
    test::fillRandomImage(*doc, {10, 2, 3, 4, 5});
    const std::size_t normal = build(*doc).size();
    doc->setModelCode(16);
    // Code 16 is a twin tuner: 18 bytes for each of the 2 satellites, 1 for each of the 4 TV and 5
    // radio entries, and 12 in the settings block.
    EXPECT_EQ(build(*doc).size(), normal + 2 * 18 + 4 + 5 + 12);
    doc->setModelCode(12);
    // Code 12 adds only the 10 positioner bytes.
    EXPECT_EQ(build(*doc).size(), normal + 10);
}

TEST(DatabaseStream, LnbAndTransponderFieldsTravelAsBytes) {
    auto doc = makeDoc();
    doc->setModelCode(16);
    test::laySatellite(*doc, 0, "Sat", 1);
    doc->setSatelliteCount(1);
    // In the image, a transponder slot starts at byte 42 of the satellite record and the two LNB
    // blocks at 18 and 30.
    std::uint8_t* sat = test::satelliteBytes(*doc, 0);
    sat[42 + 1] = 0xFB; // polarity 1, tpMode 5, unused high bits set
    std::uint8_t* lnb = sat + 18;
    lnb[0] = 0x1B;                                // power 1, 12 V 1, diseqc 6
    test::putU16(lnb + 2, (10750u << 2) | 2 | 1); // dualLo, tone22k
    test::putU16(lnb + 4, 0x1234);
    lnb[6] = 0x0B;  // flag 1, value 5
    lnb[10] = 0xFF; // ext10 0x3F, tunerLink 3
    std::uint8_t* lnb1 = sat + 30;
    lnb1[10] = 0x5F; // ext10 0x1F, tunerLink 1
    test::putU16(lnb1 + 2, 9750u << 2);

    const auto s = build(*doc);
    // The transponder entry follows the 3-byte header and the satellite's first 17 bytes, and the
    // unpacked LNB fields begin right after its 9 bytes.
    const std::uint8_t* tp = s.data() + 3 + 2 + 15;
    EXPECT_EQ(tp[0], 0);
    EXPECT_EQ(tp[1], 1);
    // 0xFB unpacks to polarity 1 from bit 0 and mode 5 from bits 1-3, and the high bits are
    // dropped.
    EXPECT_EQ(tp[2], 5);
    const std::uint8_t* w = tp + 9;
    // Each packed field takes its own byte: 0x1B gives power 1, 12 V 1 and diseqc 6, and the
    // oscillator 10750 goes out low byte first.
    const std::uint8_t expect0[16] = {1,          1,    6,    1,    1,   5, 1, 0, 0, 0, 10750 & 0xFF,
                                      10750 >> 8, 0x34, 0x12, 0xFF, 0xFF};
    EXPECT_TRUE(std::equal(expect0, expect0 + 16, w));
    // The second LNB block's fields start 16 bytes later, where 0x5F yields ext10 0x1F and
    // tunerLink 1.
    EXPECT_EQ(w[16 + 14], 0x1F);
    EXPECT_EQ(w[16 + 15], 0x01);

    // Back into an image: the bit-fields land where they came from.
    auto back = makeDoc();
    ASSERT_TRUE(ParseDatabaseStream(*back, s));
    const std::uint8_t* got = test::satelliteBytes(*back, 0);
    // Only the low four bits of the transponder byte come back, so 0xFB returns as 0x0B.
    EXPECT_EQ(got[42 + 1], 0x0B); // bits 4-7 do not travel
    // The first 11 bytes of the LNB block are rebuilt exactly from the unpacked fields.
    EXPECT_TRUE(std::equal(lnb, lnb + 11, got + 18));
    EXPECT_EQ(got[30 + 10], 0x5F);
}

TEST(DatabaseStream, ServiceEntriesSplitTheFlagWord) {
    for (std::uint16_t code : {10, 16}) {
        SCOPED_TRACE(code);
        const bool twin = code == 16;
        auto doc = makeDoc();
        doc->setModelCode(code);
        doc->setSatelliteCount(0);
        test::layService(*doc, ServiceKind::Tv, 0, "TRT 1", 7, 0x345, 0x5000);
        std::uint8_t* tv = test::serviceBytes(*doc, ServiceKind::Tv, 0);
        // Byte 1 of a TV entry is not carried, so 0x99 must not appear in the stream.
        tv[1] = 0x99;
        // With a twin tuner, the word at offset 38 of a TV entry (36 for radio) adds one byte:
        // 0xFFFE shows as 2 and 0x0003 as 3, their low two bits.
        test::putU16(tv + 38, 0xFFFE);
        test::layService(*doc, ServiceKind::Radio, 0, "Radyo", 2, 0x012, 0x2000);
        test::putU16(test::serviceBytes(*doc, ServiceKind::Radio, 0) + 36, 0x0003);
        doc->setTvCount(1);
        doc->setRadioCount(1);

        const auto s = build(*doc);
        // There are no satellites, so the TV entry starts after the 3-byte header and the 2-byte
        // TV count.
        const std::uint8_t* e = s.data() + 3 + 2;
        std::vector<std::uint8_t> head(e, e + (twin ? 5 : 4));
        // 0x345 splits into 0x45 and 3, and 0x5000 gives 5 from its top four bits; with a twin
        // tuner, the extra byte comes just before that last one.
        EXPECT_EQ(head, twin ? std::vector<std::uint8_t>({7, 0x45, 3, 2, 5})
                             : std::vector<std::uint8_t>({7, 0x45, 3, 5}));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(e + head.size() + 10)), "TRT 1");
        // The radio entry follows a TV entry of 38 bytes (39 with a twin tuner) and the 2-byte
        // radio count.
        const std::uint8_t* r = e + 38 + (twin ? 1 : 0) + 2;
        std::vector<std::uint8_t> rhead(r, r + (twin ? 5 : 4));
        EXPECT_EQ(rhead, twin ? std::vector<std::uint8_t>({2, 0x12, 0, 3, 2})
                              : std::vector<std::uint8_t>({2, 0x12, 0, 2}));
    }
}

TEST(DatabaseStream, ModelCodeEndingIn8GoesOutAs6AndComesBackAs8) {
    auto doc = makeDoc();
    test::fillRandomImage(*doc, {1008, 1, 2, 3, 1});
    auto s = build(*doc);
    // The stream carries the code 2 lower, yet its length still follows the twin-tuner layout of
    // 1008.
    EXPECT_EQ(s[0] | (s[1] << 8), 1006);
    EXPECT_EQ(s.size(), formulaLength(*doc)); // twin-tuner layout

    // 1006 and 1008 share the high byte 3, so restoring the low byte alone puts 1008 back in the
    // stream.
    s[0] = 1008 & 0xFF;
    auto back = makeDoc();
    ASSERT_TRUE(ParseDatabaseStream(*back, s));
    EXPECT_EQ(back->m_modelCode, 1008);
    EXPECT_TRUE(back->m_isTwinTuner);
    EXPECT_EQ(back->tvCount(), 3);
}

// Parsing into an image full of another pattern: everything the stream
// carries comes across, and every byte it does not carry stays.
TEST(DatabaseStream, RoundTripKeepsBytesThatDoNotTravel) {
    for (std::uint16_t code : {10, 14, 16, 18}) {
        SCOPED_TRACE(code);
        auto doc = makeDoc();
        test::fillRandomImage(*doc, {code, 4, 6, 20, 10}, code);
        const auto s = build(*doc);

        auto back = makeDoc();
        // A different seed and a plain model code let any byte the parse leaves alone be told
        // apart from the bytes it writes.
        test::fillRandomImage(*back, {10, 0, 0, 0, 0}, 999);
        const CTovanelDoc::Image before = back->image();
        ASSERT_TRUE(ParseDatabaseStream(*back, s));
        // Nothing here restores the code, so a code ending in 8 comes back 2 lower.
        EXPECT_EQ(back->m_modelCode, code % 10 == 8 ? code - 2 : code);
        EXPECT_EQ(back->satelliteCount(), 4);
        EXPECT_EQ(back->tvCount(), 20);
        EXPECT_EQ(back->radioCount(), 10);
        // Rebuilding from the parsed image must give back the same stream, byte for byte.
        EXPECT_EQ(build(*back), s);

        const auto& img = back->image();
        // TV entries are 40 bytes in the image, and byte 1 of each is not carried.
        for (std::size_t i = 0; i < 20; ++i)
            EXPECT_EQ(img[layout::kTvTableOffset + i * 40 + 1], before[layout::kTvTableOffset + i * 40 + 1]);
        for (std::size_t g = 0; g < 10; ++g) {
            const std::size_t at = layout::kFavoriteTableOffset + g * 164;
            EXPECT_EQ(img[at + 163], before[at + 163]);
            // Favourite byte 12 comes across from the source image, while byte 163 keeps the
            // target's value.
            EXPECT_EQ(img[at + 12], doc->image()[at + 12]);
        }
        for (std::size_t sat = 0; sat < 4; ++sat) {
            const std::size_t at = sat * layout::kSatelliteSize;
            EXPECT_EQ(img[at + 17], before[at + 17]);
            EXPECT_EQ(img[at + 42 + 6 * 8], before[at + 42 + 6 * 8]); // slot beyond tpCount
            EXPECT_EQ(img[at + 18 + 1], before[at + 18 + 1]);
            // Codes 10 and 14 have no twin tuner, so the second LNB block is not in their stream.
            if (code % 10 < 6) {
                EXPECT_EQ(img[at + 30 + 3], before[at + 30 + 3]); // lnb[1] only with twin tuners
            }
        }
        const std::size_t nvod = layout::kTvNvodOffset;
        // Only bits 6-7 of the first NVOD byte are carried.
        EXPECT_EQ(img[nvod] & 0x3F, before[nvod] & 0x3F);
        EXPECT_EQ(img[nvod + 2], before[nvod + 2]);
        EXPECT_EQ(img[layout::kExtraSettingsOffset + 1], before[layout::kExtraSettingsOffset + 1]);
        EXPECT_EQ(img[layout::kPositionerOffset + 6], before[layout::kPositionerOffset + 6]);
        EXPECT_EQ(back->satellite(4).tpCount(), 0); // the table ends after the last satellite received
    }
}

TEST(DatabaseStream, FavouriteOffset12IsDecidedByTheFirstEntry) {
    auto doc = makeDoc();
    doc->setModelCode(10);
    test::layGroup(*doc, 2, "Haber", {{ServiceKind::Tv, 0x0107}});
    auto s = build(*doc);
    // With no satellites, TV or radio entries, two 164-byte groups follow the header and the two
    // 2-byte counts before group 2.
    const std::size_t group = 3 + 2 + 2 + 2 * 164;
    // Bytes 12 and 13 both carry 0x07, the low byte of the first entry 0x0107.
    EXPECT_EQ(s[group + 12], 0x07);
    EXPECT_EQ(s[group + 13], 0x07);
    s[group + 12] = 0x55; // the name run's last byte disagrees
    auto back = makeDoc();
    ASSERT_TRUE(ParseDatabaseStream(*back, s));
    // The parse ignores stream byte 12 and sets it from the first entry again.
    EXPECT_EQ(back->image()[layout::kFavoriteTableOffset + 2 * 164 + 12], 0x07);
    EXPECT_EQ(back->favoriteGroup(2).entry(0), 0x0107);
    EXPECT_EQ(back->favoriteGroup(2).name(), "Haber");
}

TEST(DatabaseStream, LnbWithoutOscillatorGetsTheUniversalDefault) {
    auto doc = makeDoc();
    doc->setModelCode(10);
    test::laySatellite(*doc, 0, "S", 0);
    std::uint8_t* lnb = test::satelliteBytes(*doc, 0) + 18;
    lnb[0] = 0xFE;            // power off, 12 V on, diseqc 63
    test::putU16(lnb + 2, 2); // tone22k, loLow 0
    doc->setSatelliteCount(1);
    auto back = makeDoc();
    // A zero oscillator makes the parse substitute defaults: a dual oscillator of 9750/10600,
    // power on, 12 V off and diseqc 0, while tone22k stays on.
    ASSERT_TRUE(ParseDatabaseStream(*back, build(*doc)));
    const auto got = back->satellite(0).lnb(0);
    EXPECT_TRUE(got.dualLo());
    EXPECT_EQ(got.loLow(), 9750u);
    EXPECT_EQ(got.loHigh(), 10600);
    EXPECT_TRUE(got.lnbPower());
    EXPECT_FALSE(got.switch12V());
    EXPECT_EQ(got.diseqc(), 0u);
    EXPECT_TRUE(got.tone22k());
}

TEST(DatabaseStream, MissingMarkerClearsNvodAndWarnsSpecialModels) {
    struct Case {
        std::uint16_t code;
        bool warns;
    } cases[] = {{10, false}, {12, true}, {16, true}, {18, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto doc = makeDoc();
        test::fillRandomImage(*doc, {c.code, 1, 1, 2, 2});
        auto s = build(*doc);
        // This drops the 5-byte marker and the 12-byte entries of the 2 TV and 2 radio services
        // that follow it.
        s.resize(s.size() - 5 - 12 * 4);
        auto back = makeDoc();
        test::FakePrompter prompter;
        back->setPrompter(&prompter);
        test::fillRandomImage(*back, {10, 0, 0, 0, 0}, 5);
        back->nvod(ServiceKind::Tv, 1).setNvodMode(3);
        back->nvod(ServiceKind::Radio, 1).setNvodValue(9);
        back->nvod(ServiceKind::Radio, 2).setNvodValue(9);
        // Without the marker, the entries inside the counts lose their NVOD values.
        ASSERT_TRUE(ParseDatabaseStream(*back, s));
        EXPECT_EQ(back->nvod(ServiceKind::Tv, 1).nvodMode(), 0u);
        EXPECT_EQ(back->nvod(ServiceKind::Radio, 1).nvodValue(), 0);
        EXPECT_EQ(back->nvod(ServiceKind::Radio, 2).nvodValue(), 9); // beyond the count
        // Codes 12, 16 and 18 get one information prompt, while code 10 parses silently.
        if (c.warns) {
            ASSERT_EQ(prompter.shown.size(), 1u);
            EXPECT_EQ(prompter.shown[0].text, "This Application Cannot Support NVOD!\n\nUpgrade Firmware!");
            EXPECT_EQ(prompter.shown[0].caption, kAppTitle);
            EXPECT_EQ(prompter.shown[0].icon, PromptIcon::Information);
        } else {
            EXPECT_TRUE(prompter.shown.empty());
        }
    }
}

// A parse that must fail, into an image whose content must survive it.
class RejectTarget {
  public:
    // Model 16 with two of each, so a parse that touches the model, the counts or any image byte
    // shows up.
    RejectTarget() {
        test::fillRandomImage(*m_doc, {16, 2, 2, 2, 2}, 77);
        m_before = m_doc->image();
    }
    void expectRejected(std::span<const std::uint8_t> s) {
        EXPECT_FALSE(ParseDatabaseStream(*m_doc, s));
        EXPECT_TRUE(m_doc->image() == m_before);
        EXPECT_EQ(m_doc->m_modelCode, 16);
        EXPECT_EQ(m_doc->satelliteCount(), 2);
        EXPECT_EQ(m_doc->tvCount(), 2);
    }

  private:
    std::unique_ptr<CTovanelDoc> m_doc = makeDoc();
    CTovanelDoc::Image m_before{};
};

TEST(DatabaseStream, CountsBeyondTheTablesAreRejectedUntouched) {
    auto doc = makeDoc();
    doc->setModelCode(10);
    doc->setSatelliteCount(1);
    test::laySatellite(*doc, 0, "S", 1);
    auto s = build(*doc);
    RejectTarget target;
    // With one satellite holding one transponder, the TV count follows the header and that
    // satellite's 45 + 9 bytes, and the radio count comes 2 bytes later because there are no TV
    // entries.
    const std::size_t tvCountAt = 3 + 45 + 9;
    // Each value is one past a limit: 71 in the 1-byte satellite count at 2, 171 in the first
    // satellite's 2-byte transponder count at 3, then 3501 TV and 1501 radio.
    struct Case {
        std::size_t at;
        std::uint16_t value;
        bool wide;
    } cases[] = {{2, 71, false}, {3, 171, true}, {tvCountAt, 3501, true}, {tvCountAt + 2, 1501, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        auto bad = s;
        bad[c.at] = c.value & 0xFF;
        if (c.wide)
            bad[c.at + 1] = static_cast<std::uint8_t>(c.value >> 8);
        bad.resize(bad.size() + 200000); // plenty of bytes: the count alone must refuse it
        target.expectRejected(bad);
    }
}

TEST(DatabaseStream, EveryShortStreamIsRejectedUntouched) {
    auto doc = makeDoc();
    test::fillRandomImage(*doc, {14, 2, 2, 2, 1}, 3);
    const auto s = build(*doc);
    // The marker starts 5 bytes plus 12 per service (2 TV, 1 radio) before the end.
    const std::size_t marker = s.size() - 5 - 12 * 3;
    RejectTarget target;
    // Accepted cuts parse into this separate image, so the reject target stays as it was built.
    auto back = makeDoc();
    for (std::size_t n = 0; n < s.size(); ++n) {
        SCOPED_TRACE(n);
        const std::span<const std::uint8_t> cut(s.data(), n);
        // Only cuts that end at the marker or within its first four bytes parse; every other
        // shorter length fails.
        if (n >= marker && n < marker + 4) {
            // Too short to hold the marker: a stream from a receiver without NVOD support.
            EXPECT_TRUE(ParseDatabaseStream(*back, cut));
        } else {
            target.expectRejected(cut);
        }
    }
}

} // namespace
} // namespace tovanel
