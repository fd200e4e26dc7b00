/*
 * Checks the fixed byte layout of the receiver database image and the accessors that read and
 * write it. The tests cover model classification, count setters that refuse values past a table's
 * capacity, the leading-satellite count, region offsets, packed bit fields and clipboard clearing.
 * Each test writes through the typed accessors and reads the raw image bytes back, or the reverse.
 * A wrong offset, width or bit position therefore shows as a byte mismatch.
 */
#include "database/tovaneldoc.h"
#include "imagebuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tovanel {
namespace {

using test::makeDoc;

// Everything that follows from the class comes from the one table.
TEST(ClassifyModel, LastDigitDecidesTheClass) {
    // One row per model code: its expected class, three flags, id class, file tag, wire code and
    // text.
    struct Case {
        std::uint16_t code;
        ModelClass cls;
        bool positioner;
        bool twin;
        bool secondTuner;
        IdClass id;
        const char* tag;
        std::uint16_t wire;
        const char* text;
    } cases[] = {
        {1002, ModelClass::Positioner, true, false, false, IdClass::Positioner, "[Positioner]", 1002,
         "Positioner Model"},
        {34, ModelClass::Positioner, true, false, false, IdClass::Positioner, "[Positioner]", 34,
         "Positioner Model"},
        {16, ModelClass::TwinTunerPvr, false, true, true, IdClass::TwinTuner, "[TwinTuner]", 16,
         "Twin-Tuner PVR Model"},
        {1006, ModelClass::TwinTunerPvr, false, true, true, IdClass::TwinTuner, "[TwinTuner]", 1006,
         "Twin-Tuner PVR Model"},
        {1008, ModelClass::SingleTunerPvr, false, true, false, IdClass::Normal, "[OneTunerPvr]", 1006,
         "Single-Tuner PVR Model"},
        {8, ModelClass::SingleTunerPvr, false, true, false, IdClass::Normal, "[OneTunerPvr]", 6,
         "Single-Tuner PVR Model"},
        {10, ModelClass::Normal, false, false, false, IdClass::Normal, "[Normal]", 10, "Normal Model"},
        {21, ModelClass::Normal, false, false, false, IdClass::Normal, "[Normal]", 21, "Normal Model"},
        {47, ModelClass::Normal, false, false, false, IdClass::Normal, "[Normal]", 47, "Normal Model"},
        {65535, ModelClass::Normal, false, false, false, IdClass::Normal, "[Normal]", 65535, "Normal Model"},
    };
    // By last digit: 2 and 4 give a positioner and 6 a twin-tuner PVR. 8 gives a single-tuner PVR
    // whose wire code is 2 lower (1008 → 1006, 8 → 6). 0, 1, 7 and 5 (65535) give a normal model.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const ModelInfo info = ClassifyModel(c.code);
        EXPECT_EQ(info.modelClass, c.cls);
        EXPECT_EQ(info.isPositioner, c.positioner);
        EXPECT_EQ(info.isTwinTuner, c.twin);
        EXPECT_EQ(info.hasSecondTuner, c.secondTuner);
        EXPECT_EQ(info.idClass, c.id);
        EXPECT_EQ(info.fileTag, c.tag);
        EXPECT_EQ(wireModelCode(c.code), c.wire);
        EXPECT_EQ(info.text, c.text);
        EXPECT_EQ(modelClassText(info.modelClass), c.text);
        // A fresh document per code shows that setModelCode sets the two cached flags the same way
        // ClassifyModel does.
        auto doc = makeDoc();
        doc->setModelCode(c.code);
        EXPECT_EQ(doc->m_isPositioner, c.positioner);
        EXPECT_EQ(doc->m_isTwinTuner, c.twin);
    }
}

TEST(DocumentCounts, SettersRefuseCountsBeyondTheTables) {
    auto doc = makeDoc();
    // Each row pairs a count setter with its getter and the table capacity it must accept exactly.
    struct Case {
        const char* what;
        std::function<bool(std::size_t)> set;
        std::function<std::size_t()> get;
        std::size_t capacity;
    } cases[] = {
        {"satellites", [&](std::size_t n) { return doc->setSatelliteCount(n); },
         [&] { return std::size_t{doc->satelliteCount()}; }, 70},
        {"tv", [&](std::size_t n) { return doc->setTvCount(n); }, [&] { return std::size_t{doc->tvCount()}; },
         3500},
        {"radio", [&](std::size_t n) { return doc->setRadioCount(n); },
         [&] { return std::size_t{doc->radioCount()}; }, 1500},
        {"radio by kind", [&](std::size_t n) { return doc->setServiceCount(ServiceKind::Radio, n); },
         [&] { return std::size_t{doc->serviceCount(ServiceKind::Radio)}; }, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A count equal to the capacity (70, 3500 or 1500) is accepted and read back unchanged.
        EXPECT_TRUE(c.set(c.capacity));
        EXPECT_EQ(c.get(), c.capacity);
        EXPECT_TRUE(c.set(3));
        // 65,539 and 259 reduce to 3 modulo 2^16 and 2^8, the count set just before. A setter that
        // narrowed before checking would store 3 and look unchanged, so only the false return
        // shows the refusal. 259 is skipped for the TV and radio rows, whose capacities exceed it.
        for (std::size_t bad : {c.capacity + 1, std::size_t{65536 + 3}, std::size_t{256 + 3}}) {
            if (bad <= c.capacity)
                continue;
            EXPECT_FALSE(c.set(bad)) << bad;
            EXPECT_EQ(c.get(), 3u) << "a refused count changed the document";
        }
        // Zero is a valid count for every table.
        EXPECT_TRUE(c.set(0));
        EXPECT_EQ(c.get(), 0u);
    }
}

TEST(CountLeadingSatellites, StopsAtFirstSlotWithoutTransponders) {
    auto doc = makeDoc();
    // An empty document has no satellite with transponders, so the count is 0.
    EXPECT_EQ(doc->CountLeadingSatellites(), 0);
    for (std::size_t s = 0; s < 70; ++s)
        test::laySatellite(*doc, s, "S", 1);
    EXPECT_EQ(doc->CountLeadingSatellites(), 70);
    // Slot 5 without transponders stops the count after slots 0–4, giving 5 even though slots 6–69
    // still have one.
    test::laySatellite(*doc, 5, "gap", 0);
    EXPECT_EQ(doc->CountLeadingSatellites(), 5);
    // With slot 0 empty the count is 0, whatever follows.
    test::laySatellite(*doc, 0, "none", 0);
    EXPECT_EQ(doc->CountLeadingSatellites(), 0);
}

TEST(ImageLayout, RegionsSitAtTheirOffsets) {
    // The regions sit end to end. 70 satellites of 1416 bytes end at 99,120, where TV starts. 3500
    // TV records of 40 bytes end at 239,120, where radio starts. 1500 radio NVOD records of 12
    // bytes from 339,760 end at 357,760, where system settings start.
    EXPECT_EQ(sizeof(CTovanelDoc::Image), 357814u);
    auto doc = makeDoc();
    doc->satellite(69).setSatelliteNumber(0xAB);
    EXPECT_EQ(doc->image()[69 * 1416 + 1402], 0xAB);
    doc->service(ServiceKind::Tv, 3499).setPvrBits(0x1234);
    // 16-bit fields are little-endian: 0x1234 is stored as 0x34 and then 0x12.
    EXPECT_EQ(doc->image()[99120 + 3499 * 40 + 38], 0x34);
    EXPECT_EQ(doc->image()[99120 + 3499 * 40 + 39], 0x12);
    doc->service(ServiceKind::Radio, 1).setAudioPid(0x1FFF);
    // Radio record 1 starts 38 bytes into the radio region, and its audio PID sits at bytes 10–11
    // of the record.
    EXPECT_EQ(doc->image()[239120 + 38 + 10], 0xFF);
    EXPECT_EQ(doc->image()[239120 + 38 + 11], 0x1F);
    doc->favoriteGroup(9).setEntryCount(50);
    EXPECT_EQ(doc->image()[296120 + 9 * 164 + 162], 50);
    doc->nvod(ServiceKind::Radio, 1499).setNvodValue(7);
    EXPECT_EQ(doc->image()[339760 + 1499 * 12 + 1], 7);
    doc->systemSettings().setCurrentFavoriteGroup(255);
    EXPECT_EQ(doc->image()[357760 + 14], 255);
    doc->extraSettings().setTvServiceNumber(0x0102);
    EXPECT_EQ(doc->image()[357788 + 6], 0x02);
    EXPECT_EQ(doc->image()[357788 + 7], 0x01);
}

TEST(ImageFields, BitFieldsPackAsTheReceiverStoresThem) {
    auto doc = makeDoc();
    // A 15-character satellite name leaves its terminator at offset 17.
    std::ranges::fill(doc->satellite(0).bytes(), 0xEE);
    // Filling the record with 0xEE first means the zero at 17 must come from setName itself. The
    // name starts at offset 2, so 'O', the 15th character, lands at 16.
    doc->satellite(0).setName("ABCDEFGHIJKLMNO");
    EXPECT_EQ(doc->image()[2 + 14], 'O');
    EXPECT_EQ(doc->image()[17], 0);
    EXPECT_EQ(doc->satellite(0).name(), "ABCDEFGHIJKLMNO");

    // loLow 9,750 with dualLo 1 and tone22k 0 is 39,001 at offset 2 of the block.
    Lnb lnb = doc->satellite(1).lnb(0);
    lnb.setLoLow(9750);
    lnb.setDualLo(true);
    lnb.setTone22k(false);
    // 39,001 is 9,750 × 4 + 1. The frequency sits above two low bits, and of these only the lowest
    // is set here.
    EXPECT_EQ(load_u16le(std::span<const std::uint8_t>(doc->image()).subspan(1416 + 18 + 2).first<2>()),
              39001);

    // Transponder 5 with skip and scrambled is 0x5005.
    Service tv = doc->service(ServiceKind::Tv, 0);
    tv.setTpAndFlags(0);
    // 0x5005 splits into 0x5000 for the two flags and 0x005 for the index, leaving the locked and
    // deleted bits clear.
    tv.setTpIndex(5);
    tv.setSkip(true);
    tv.setScrambled(true);
    EXPECT_EQ(tv.tpAndFlags(), 0x5005);
    EXPECT_FALSE(tv.locked());
    EXPECT_FALSE(tv.deleted());

    // A name that fills its field without a terminator stops at the field's end.
    std::ranges::fill(tv.nameField(), 'x');
    // With no zero byte, name() reads the full 24-byte field.
    EXPECT_EQ(tv.name().size(), 24u);

    // ext10 and tunerLink share byte 10 of an LNB block.
    Lnb lnb1 = doc->satellite(1).lnb(1);
    lnb1.setExt10(0x3F);
    lnb1.setTunerLink(1);
    // 0x7F is ext10's 0x3F in the low six bits plus tunerLink at 0x40.
    EXPECT_EQ(doc->image()[1416 + 30 + 10], 0x7F);
    EXPECT_EQ(lnb1.ext10(), 0x3Fu);

    // Favourite entries are signed.
    doc->favoriteGroup(0).setEntry(0, -1);
    // The entry reads back as −1, not as 65,535 or 255.
    EXPECT_EQ(doc->favoriteGroup(0).entry(0), -1);
}

TEST(ClearClipboard, ZeroesTheClipboardAndLeavesTheImage) {
    auto doc = makeDoc();
    test::laySatellite(*doc, 0, "Keep", 3);
    const auto before = doc->image();
    // Each part of the clipboard gets its own non-zero fill, so a part that clear missed would
    // show.
    std::ranges::fill(doc->clipboard().tv, 1);
    std::ranges::fill(doc->clipboard().radio, 2);
    std::ranges::fill(doc->clipboard().tvNvod, 3);
    std::ranges::fill(doc->clipboard().radioNvod, 4);
    doc->ClearClipboard();
    const auto& c = doc->clipboard();
    EXPECT_TRUE(std::ranges::all_of(c.tv, [](auto b) { return b == 0; }));
    EXPECT_TRUE(std::ranges::all_of(c.radio, [](auto b) { return b == 0; }));
    EXPECT_TRUE(std::ranges::all_of(c.tvNvod, [](auto b) { return b == 0; }));
    EXPECT_TRUE(std::ranges::all_of(c.radioNvod, [](auto b) { return b == 0; }));
    // The four parts total 102 bytes.
    EXPECT_EQ(c.tv.size() + c.radio.size() + c.tvNvod.size() + c.radioNvod.size(), 102u);
    // Clearing the clipboard leaves the image, including the laid satellite, byte for byte as it
    // was.
    EXPECT_EQ(doc->image(), before);
}

} // namespace
} // namespace tovanel
