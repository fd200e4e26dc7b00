#include "safety/verify.h"

#include "loadeddoc.h"
#include "serial/dbstream.h"

#include <gtest/gtest.h>

namespace tovanel::safety {
namespace {

using test::LoadedDocBuilder;

// Two satellites (3 and 2 transponders), three TV and two radio services, two
// favourite groups. Every LNB has a local oscillator, so that no read rule
// rewrites it.
std::unique_ptr<CTovanelDoc> sampleList(std::uint16_t model = 1000, std::uint16_t firstLoLow = 9750) {
    LoadedDocBuilder b(model);
    b.satellite("Alpha", 3).satellite("Beta", 2);
    b.lnb(0, 0, 0x01, LoadedDocBuilder::loWord(firstLoLow, true, false), 10600);
    b.lnb(1, 0, 0x01, LoadedDocBuilder::loWord(9750, true, true), 10600);
    b.lnb(0, 1, 0x01, LoadedDocBuilder::loWord(9750, true, false), 10600);
    b.lnb(1, 1, 0x01, LoadedDocBuilder::loWord(9750, true, false), 10600);
    b.tv("One", 0, 1).tv("Two", 0, 2).tv("Three", 1, 0);
    b.radio("R1", 0, 0).radio("R2", 1, 1);
    b.group("Fav", {{ServiceKind::Tv, 0}, {ServiceKind::Radio, 1}});
    b.group("News", {{ServiceKind::Tv, 2}});
    auto doc = b.build();
    doc->nvod(ServiceKind::Tv, 1).setNvodValue(5);
    return doc;
}

std::vector<std::uint8_t> streamOf(const CTovanelDoc& doc) {
    std::vector<std::uint8_t> s;
    EXPECT_TRUE(BuildDatabaseStream(doc, s));
    return s;
}

TEST(Verify, NamesTheFirstFlippedByteAsTableRecordAndField) {
    // Offsets worked out by hand from the stream layout of sampleList(): the
    // satellites at 3 and 75, the TV count at 138 and entries of 38 bytes
    // from 140, the radio count at 254 and entries of 36 bytes from 256, the
    // favourite groups of 164 bytes from 328, the system settings at 1968,
    // the extra settings at 1995, the marker at 2007, NVOD entries of 12
    // bytes from 2012. An empty text: the flip is not part of what is stored.
    struct Case {
        std::size_t offset;
        std::uint8_t mask;
        std::string text;
        std::size_t at = 0; // where the difference is reported, when not at the flip
    } cases[] = {
        {10, 0x20, "satellite 1: name"},
        {21, 0x01, "satellite 1: transponder 1: polarity"},
        {23, 0x01, "satellite 1: transponder 1: frequency"},
        {104, 0x80, "satellite 2: transponder 2: frequency"},
        {47, 0x01, "satellite 1: lnb"},
        {115, 0x01, "satellite 2: lnb"},
        {61, 0x04, "satellite 1: satellite number"},
        {143, 0x01, "tv 1: flags"},
        {150, 0x01, "tv 1: video pid"},
        {195, 0x40, "tv 2: name"},
        {220, 0x01, "tv 3: service id"},
        {266, 0x01, "radio 1: audio"},
        {304, 0x02, "radio 2: name"},
        // entries[0]'s low byte also decides the byte after the name, so the
        // stored list differs there first.
        {505, 0x01, "favourite 2: entry 1", 504},
        {609, 0x01, "favourite 2: kind 5"},
        {1989, 0x01, "system settings: favourite group count"},
        {2001, 0x01, "extra settings: tv service number"},
        {2025, 0x01, "tv 2: nvod value"},
        {2060, 0x01, "radio 2: nvod mode"},
        {2030, 0xFF, ""}, // NVOD filler
        {504, 0x01, ""},  // the name run's last byte: entries[0] overwrites it
        {0, 0x14, ""},    // the model number, 1000 to 1020: the same class
        {21, 0x80, ""},   // a bit of a one-bit field's byte that is not the field
    };
    const auto doc = sampleList();
    const std::vector<std::uint8_t> sent = streamOf(*doc);
    ASSERT_EQ(sent.size(), 2072u);
    ASSERT_EQ(sent.size(), DatabaseStreamLength(*doc));

    const VerifyResult same = verifyStoredStream(*doc, sent);
    EXPECT_TRUE(same.equal()) << (same.difference ? same.difference->text() : same.status.message());

    for (const Case& c : cases) {
        std::vector<std::uint8_t> stored = sent;
        stored[c.offset] ^= c.mask;
        const VerifyResult r = verifyStoredStream(*doc, stored);
        ASSERT_TRUE(r.status) << c.offset << ": " << r.status.message();
        if (c.text.empty()) {
            EXPECT_FALSE(r.difference) << c.offset << ": " << r.difference->text();
            continue;
        }
        ASSERT_TRUE(r.difference) << c.offset;
        EXPECT_EQ(r.difference->text(), c.text) << c.offset;
        EXPECT_EQ(r.difference->streamOffset, c.at ? c.at : c.offset) << c.offset;
    }
}

TEST(Verify, TheReceiversOwnReadRulesApplyToBothSides) {
    // A written LNB without a local oscillator comes back as the universal
    // LNB from a receiver that stores what it reads: not a difference. The
    // raw streams do differ, which is why they are not compared as they are.
    const auto doc = sampleList(1000, 0);
    auto stored = std::make_unique<CTovanelDoc>();
    ASSERT_TRUE(ParseDatabaseStream(*stored, streamOf(*doc)));
    const std::vector<std::uint8_t> back = streamOf(*stored);
    EXPECT_NE(back, streamOf(*doc));
    EXPECT_TRUE(verifyStoredStream(*doc, back).equal());

    // A model ending in 8 goes out as 6; the receiver answers with its own 8.
    const auto pvr = sampleList(1238);
    std::vector<std::uint8_t> answer = streamOf(*pvr);
    ASSERT_EQ(answer[0] | (answer[1] << 8), 1236);
    answer[0] = 1238 & 0xFF;
    EXPECT_TRUE(verifyStoredStream(*pvr, answer).equal());
}

TEST(Verify, ReportsCountsClassesAndStreamsItCannotRead) {
    const auto doc = sampleList();

    auto fewer = sampleList();
    fewer->setTvCount(2);
    auto r = verifyStoredList(*doc, *fewer);
    ASSERT_TRUE(r.difference);
    EXPECT_EQ(r.difference->text(), "tv: count");
    EXPECT_EQ(r.difference->streamOffset, 138u);

    auto shorter = sampleList();
    shorter->satellite(1).setTpCount(1);
    r = verifyStoredList(*doc, *shorter);
    ASSERT_TRUE(r.difference);
    EXPECT_EQ(r.difference->text(), "satellite 2: transponder count");

    r = verifyStoredList(*doc, *sampleList(1002)); // a positioner model
    ASSERT_TRUE(r.difference);
    EXPECT_EQ(r.difference->text(), "model: class");

    // Twin-tuner layout: the second LNB block and the PVR bits are compared.
    const auto twin = sampleList(1236);
    std::vector<std::uint8_t> stored = streamOf(*twin);
    // Satellite 1: 2 + 15 + 27 + 16 bytes before its second block.
    stored[3 + 2 + 15 + 27 + 16] ^= 0x01;
    r = verifyStoredStream(*twin, stored);
    ASSERT_TRUE(r.difference);
    EXPECT_EQ(r.difference->text(), "satellite 1: second lnb");

    std::vector<std::uint8_t> cut = streamOf(*doc);
    cut.resize(cut.size() - 20);
    cut.resize(1000);
    r = verifyStoredStream(*doc, cut);
    EXPECT_FALSE(r.status);
    EXPECT_FALSE(r.equal());
    EXPECT_NE(r.status.message().find("not a valid stream"), std::string::npos) << r.status.message();
}

} // namespace
} // namespace tovanel::safety
