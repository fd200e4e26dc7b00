/*
 * Exercises the satellite and transponder editing operations of CTovanelDoc: adding and deleting
 * satellites, adding, merging, editing and deleting transponders, and how the services that point
 * at them are removed or renumbered. Each test builds a document with the image-builder helpers
 * and attaches a FakePrompter. The prompter records every message box in `shown` and answers
 * questions from the queued `answers`. The tests then check counts, named fields and raw image
 * bytes. Refused operations must leave the whole image unchanged. Deletions must ask a general
 * question first and a second one only when services use the record being deleted.
 */
#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "fakeprompter.h"
#include "imagebuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tovanel {
namespace {

using test::FakePrompter;
using test::laySatellite;
using test::layService;
using test::makeDoc;
constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

// The prompt texts are compared verbatim, so any change to the wording shown by the document must
// be made here too.
const std::string kDeleteSatellite = "Delete Satellite?";
const std::string kSatUsed = "One or more TV/Radio services use this sat info.\nWant to continue?";
const std::string kDeleteTp = "Delete TP information?";
const std::string kTpUsed = "One or more TV/Radio services use this TP info.\nWant to continue?";

// The document and the prompter share the fixture's lifetime, so the pointer handed to setPrompter
// stays valid for every call a test makes on `doc`.
struct Fixture {
    std::unique_ptr<CTovanelDoc> doc = makeDoc();
    FakePrompter prompter;
    Fixture() { doc->setPrompter(&prompter); }
};

// Returns true for an empty span as well, since all_of holds vacuously.
bool isZero(std::span<const std::uint8_t> bytes) {
    return std::ranges::all_of(bytes, [](std::uint8_t b) { return b == 0; });
}

TEST(AddSatellite, FillsTheNewSlotAndClearsTheNextOne) {
    Fixture f;
    for (std::size_t s = 0; s < 3; ++s)
        laySatellite(*f.doc, s, "Sat" + std::to_string(s), 2);
    // Slots 3 and 4 are filled with 0xEE so the test sees AddSatellite overwrite the new slot and
    // clear the next one, instead of finding bytes that were already zero.
    std::ranges::fill(f.doc->satellite(3).bytes(), 0xEE);
    std::ranges::fill(f.doc->satellite(4).bytes(), 0xEE);
    f.doc->setSatelliteCount(3);

    // The new satellite takes the slot at the old count, so with three satellites it lands at
    // index 3.
    ASSERT_EQ(f.doc->AddSatellite("Astra"), 3u);
    EXPECT_TRUE(f.prompter.shown.empty());
    EXPECT_EQ(f.doc->satelliteCount(), 4);
    // Satellite records are 1416 bytes each in the image, so slot 3 starts at byte 3 * 1416 =
    // 4248.
    const auto rec = std::span<const std::uint8_t>(f.doc->image()).subspan(3 * 1416, 1416);
    EXPECT_EQ(rec[0], 0); // tpCount
    EXPECT_EQ(rec[1], 0);
    // The name starts at byte 2 and is compared over six bytes, so the terminating zero after
    // "Astra" is checked too.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rec[2]), 6), std::string("Astra\0", 6));
    // Two 12-byte blocks, at offsets 18 and 30, must come out identical.
    for (std::size_t lnb : {18u, 30u}) {
        // Power on; dual oscillator 9,750/10,600; ext8 and ext9 127; the rest zero.
        const std::vector<std::uint8_t> expected = {0x01, 0, 0x59, 0x98, 0x68, 0x29, 0, 0, 127, 127, 0, 0};
        EXPECT_EQ(std::vector<std::uint8_t>(rec.begin() + static_cast<long>(lnb),
                                            rec.begin() + static_cast<long>(lnb) + 12),
                  expected);
    }
    // Byte 42 is where the second block ends (30 + 12), and the rest of the record must be zero.
    EXPECT_TRUE(isZero(rec.subspan(42)));
    EXPECT_TRUE(isZero(f.doc->satellite(4).bytes()));
}

// Every case lays 70 satellites and then sets the live count, so the capacity cases run against
// real records and the name cases against "X" and "HotBird".
TEST(AddSatellite, RefusesWithItsMessages) {
    struct Case {
        std::size_t count;
        std::string name;
        const char* message; // nullptr: accepted
    } cases[] = {
        {68, "New", nullptr},
        {69, "New", "Cannot add more satellite!"},
        {70, "New", "Cannot add more satellite!"},
        {2, "X", "Same Satellite Name is exist!"}, // duplicate is tested before length
        {2, "Y", "Satellite Name is too short!"},
        {2, "", "Satellite Name is too short!"},
        {2, "hotbird", nullptr}, // differs only in case
        {2, "HotBird", "Same Satellite Name is exist!"},
    };
    // A fresh fixture per case keeps earlier prompts and changes out of the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " at " + std::to_string(c.count));
        Fixture f;
        laySatellite(*f.doc, 0, "X", 1);
        laySatellite(*f.doc, 1, "HotBird", 1);
        for (std::size_t s = 2; s < 70; ++s)
            laySatellite(*f.doc, s, std::string("S").append(std::to_string(s)), 1);
        // A count of 68 is the highest that is accepted, giving 69 satellites; counts of 69 and 70
        // are refused.
        f.doc->setSatelliteCount(static_cast<std::uint8_t>(c.count));
        // `auto` copies the image, so the snapshot can be compared after a refusal.
        const auto before = f.doc->image();
        const auto added = f.doc->AddSatellite(c.name);
        if (!c.message) {
            EXPECT_EQ(added, c.count);
            EXPECT_EQ(f.doc->satelliteCount(), c.count + 1);
            EXPECT_TRUE(f.prompter.shown.empty());
            // At count 68 the new slot is 68, and slot 69, which still holds "S69", must be
            // cleared.
            if (c.count == 68) {
                EXPECT_TRUE(isZero(f.doc->satellite(69).bytes()));
            }
            continue;
        }
        // A refusal returns an empty result and shows exactly one non-question error box.
        EXPECT_FALSE(added);
        ASSERT_EQ(f.prompter.shown.size(), 1u);
        EXPECT_EQ(f.prompter.shown[0].text, c.message);
        EXPECT_EQ(f.prompter.shown[0].caption, "Error");
        EXPECT_EQ(f.prompter.shown[0].icon, PromptIcon::Error);
        EXPECT_FALSE(f.prompter.shown[0].question);
        EXPECT_TRUE(f.doc->image() == before);
        EXPECT_EQ(f.doc->satelliteCount(), c.count);
    }
}

// CanAddSatellite checks capacity alone and shows its own message. Passing at 68 adds no second
// message, so the prompt count stays at one.
TEST(AddSatellite, CapacityIsCheckedBeforeAName) {
    Fixture f;
    f.doc->setSatelliteCount(69);
    EXPECT_FALSE(f.doc->CanAddSatellite());
    EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{"Cannot add more satellite!"});
    f.doc->setSatelliteCount(68);
    EXPECT_TRUE(f.doc->CanAddSatellite());
    EXPECT_EQ(f.prompter.shown.size(), 1u);
}

// A satellite without transponders is left out of the encoded file. The reread count only grows
// once "Two" gets a transponder.
TEST(AddSatellite, NewSatelliteLeavesTheFileCountUntilItHasATransponder) {
    Fixture f;
    laySatellite(*f.doc, 0, "One", 1);
    f.doc->setSatelliteCount(1);
    ASSERT_TRUE(f.doc->AddSatellite("Two"));
    auto reread = makeDoc();
    // Encoding and loading into a separate document shows what a saved file would hold, not what
    // is in memory.
    datafile::loadSatelliteFile(*reread, datafile::encodeSatelliteFile(*f.doc));
    ASSERT_TRUE(reread->hasData());
    EXPECT_EQ(reread->satelliteCount(), 1);
    // The arguments are satellite, frequency, symbol rate and polarity, in the order the merge
    // test below uses them.
    ASSERT_TRUE(f.doc->AddTransponder(1, 11000, 27500, 1));
    datafile::loadSatelliteFile(*reread, datafile::encodeSatelliteFile(*f.doc));
    EXPECT_EQ(reread->satelliteCount(), 2);
}

// Four satellites; services on satellites 0-3 of both kinds.
void layFourSatellites(CTovanelDoc& doc) {
    // Satellite 2 is given number 0 and the others 10 + s (10, 11 and 13), so the renumbering
    // after a deletion can be traced for both kinds of value.
    for (std::size_t s = 0; s < 4; ++s) {
        laySatellite(doc, s, "Sat" + std::to_string(s), 3);
        doc.satellite(s).setSatelliteNumber(static_cast<std::uint8_t>(s == 2 ? 0 : 10 + s));
    }
    doc.setSatelliteCount(4);
    layService(doc, kTv, 0, "t-s0", 0);
    layService(doc, kTv, 1, "t-s1", 1);
    // TV services 2 and 3 sit on satellites 3 and 2, out of satellite order, so the renumbering is
    // checked per service rather than by position.
    layService(doc, kTv, 2, "t-s3", 3);
    layService(doc, kTv, 3, "t-s2", 2);
    layService(doc, kRadio, 0, "r-s1", 1);
    layService(doc, kRadio, 1, "r-s3", 3);
    doc.setTvCount(4);
    doc.setRadioCount(2);
}

TEST(DeleteSatellite, AsksTwiceThenRemovesServicesAndRenumbers) {
    Fixture f;
    layFourSatellites(*f.doc);
    // Two yeses are needed: one for the delete question and one for the in-use question, since TV
    // 1 and radio 0 are on satellite 1.
    f.prompter.answers = {true, true};
    ASSERT_TRUE(f.doc->DeleteSatellite(1));
    ASSERT_EQ(f.prompter.shown.size(), 2u);
    EXPECT_EQ(f.prompter.shown[0].text, kDeleteSatellite);
    EXPECT_EQ(f.prompter.shown[1].text, kSatUsed);
    for (const auto& s : f.prompter.shown) {
        EXPECT_EQ(s.caption, "Warnning");
        EXPECT_EQ(s.icon, PromptIcon::Warning);
        EXPECT_TRUE(s.question);
    }
    // The records above the deleted slot shift down by one and the freed last slot is zeroed.
    EXPECT_EQ(f.doc->satelliteCount(), 3);
    EXPECT_EQ(f.doc->satellite(1).name(), "Sat2");
    EXPECT_EQ(f.doc->satellite(2).name(), "Sat3");
    EXPECT_TRUE(isZero(f.doc->satellite(3).bytes()));
    // Every transponder slot of a moved satellite, used or not, follows it.
    for (std::size_t t = 0; t < 170; ++t)
        EXPECT_EQ(f.doc->satellite(1).transponder(t).satelliteIndex(), t < 3 ? 1 : 255);
    // Moved satellites' numbers come down by one: former Sat3's 13 becomes 12 and former Sat2's 0
    // reads 255. Sat0, below the deleted slot, keeps 10.
    EXPECT_EQ(f.doc->satellite(1).satelliteNumber(), 255);
    EXPECT_EQ(f.doc->satellite(2).satelliteNumber(), 12);
    EXPECT_EQ(f.doc->satellite(0).satelliteNumber(), 10);
    // t-s1 and r-s1 are removed. The survivors on satellites 2 and 3 now point one index lower, so
    // t-s3 goes from 3 to 2 and t-s2 from 2 to 1.
    EXPECT_EQ(f.doc->tvCount(), 3);
    EXPECT_EQ(f.doc->service(kTv, 1).name(), "t-s3");
    EXPECT_EQ(f.doc->service(kTv, 1).satelliteIndex(), 2);
    EXPECT_EQ(f.doc->service(kTv, 2).satelliteIndex(), 1);
    EXPECT_EQ(f.doc->radioCount(), 1);
    EXPECT_EQ(f.doc->service(kRadio, 0).satelliteIndex(), 2);
}

TEST(DeleteSatellite, ANoChangesNothing) {
    // A no to the first question, or a yes then a no, stops the operation. The number of prompts
    // shown equals the number of answers, so no question follows a no.
    for (const std::deque<bool>& answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
        Fixture f;
        layFourSatellites(*f.doc);
        const auto before = f.doc->image();
        f.prompter.answers = answers;
        EXPECT_FALSE(f.doc->DeleteSatellite(1));
        EXPECT_EQ(f.prompter.shown.size(), answers.size());
        EXPECT_TRUE(f.doc->image() == before);
        EXPECT_EQ(f.doc->satelliteCount(), 4);
        EXPECT_EQ(f.doc->tvCount(), 4);
    }
    Fixture f;
    layFourSatellites(*f.doc);
    // With no selection, or an index equal to the count, the call is refused before any question
    // is asked.
    EXPECT_FALSE(f.doc->DeleteSatellite(std::nullopt));
    EXPECT_FALSE(f.doc->DeleteSatellite(4));
    EXPECT_TRUE(f.prompter.shown.empty());
}

TEST(DeleteSatellite, TheLastSatelliteMovesNothingAndAnUnusedOneAsksOnce) {
    Fixture f;
    layFourSatellites(*f.doc);
    // Sat4 has no services, so only the first question is asked. Being last, its deletion shifts
    // nothing and leaves satellite 3's transponder and number as they were.
    laySatellite(*f.doc, 4, "Sat4", 2);
    f.doc->setSatelliteCount(5);
    f.prompter.answers = {true};
    ASSERT_TRUE(f.doc->DeleteSatellite(4));
    EXPECT_EQ(f.prompter.texts(), std::vector<std::string>{kDeleteSatellite});
    EXPECT_TRUE(isZero(f.doc->satellite(4).bytes()));
    EXPECT_EQ(f.doc->satellite(3).transponder(0).satelliteIndex(), 3);
    EXPECT_EQ(f.doc->satellite(3).satelliteNumber(), 13);
    EXPECT_EQ(f.doc->satelliteCount(), 4);
    EXPECT_EQ(f.doc->tvCount(), 4);
}

// With all 70 slots in use, the last record moves into slot 68 and slot 69 is cleared. No services
// exist, so one answer is enough.
TEST(DeleteSatellite, AFullTableOfSeventy) {
    Fixture f;
    for (std::size_t s = 0; s < 70; ++s)
        laySatellite(*f.doc, s, std::string("S").append(std::to_string(s)), 1);
    f.doc->setSatelliteCount(70);
    f.prompter.answers = {true};
    ASSERT_TRUE(f.doc->DeleteSatellite(0));
    EXPECT_EQ(f.doc->satelliteCount(), 69);
    EXPECT_EQ(f.doc->satellite(68).name(), "S69");
    EXPECT_TRUE(isZero(f.doc->satellite(69).bytes()));
}

// Satellite 1 and 2 with ten transponders each; services on chosen (sat, tp).
void layTransponderServices(CTovanelDoc& doc) {
    // The third argument of laySatellite is the number of transponders laid, so each satellite
    // here gets ten.
    laySatellite(doc, 0, "A", 10);
    laySatellite(doc, 1, "B", 10);
    laySatellite(doc, 2, "C", 10);
    doc.setSatelliteCount(3);
    // TV 0 carries the high bits 0x5000 in its transponder word, so the test can see that flags
    // survive the renumbering of its transponder index.
    layService(doc, kTv, 0, "on-2-5", 2, 5, 0x5000);
    layService(doc, kTv, 1, "on-1-5", 1, 5);
    layService(doc, kTv, 2, "on-2-3", 2, 3);
    layService(doc, kTv, 3, "on-2-2", 2, 2);
    layService(doc, kRadio, 0, "r-2-3", 2, 3);
    layService(doc, kRadio, 1, "r-2-9", 2, 9);
    doc.setTvCount(4);
    doc.setRadioCount(2);
}

TEST(DeleteTransponder, RemovesItsServicesAfterTwoYesesAndRenumbers) {
    Fixture f;
    layTransponderServices(*f.doc);
    f.prompter.answers = {true, true};
    // On satellite 2, TV "on-2-3" and radio "r-2-3" use transponder 3, which triggers the second
    // question; both services are removed.
    ASSERT_TRUE(f.doc->DeleteTransponder(2, 3));
    EXPECT_EQ(f.prompter.texts(), (std::vector<std::string>{kDeleteTp, kTpUsed}));
    EXPECT_EQ(f.prompter.shown[1].caption, "Warnning");
    EXPECT_EQ(f.doc->satellite(2).tpCount(), 9);
    // The slots above the deleted one shift down, so slot 3 now holds the frequency laid in slot
    // 4.
    EXPECT_EQ(f.doc->satellite(2).transponder(3).frequency(), 10740); // the former slot 4
    EXPECT_EQ(f.doc->tvCount(), 3);
    // Services on satellite 2 with a transponder above 3 drop by one: 5 becomes 4 and 9 becomes 8,
    // while transponder 2 stays at 2.
    EXPECT_EQ(f.doc->service(kTv, 0).tpIndex(), 4);
    // The low bits hold the transponder index, so 0x5005 becomes 0x5004 with the high bits kept.
    EXPECT_EQ(f.doc->service(kTv, 0).tpAndFlags(), 0x5004); // flags kept
    EXPECT_EQ(f.doc->service(kTv, 1).tpIndex(), 5);         // satellite 1 untouched
    EXPECT_EQ(f.doc->service(kTv, 2).name(), "on-2-2");
    EXPECT_EQ(f.doc->service(kTv, 2).tpIndex(), 2);
    EXPECT_EQ(f.doc->radioCount(), 1);
    EXPECT_EQ(f.doc->service(kRadio, 0).tpIndex(), 8);
}

TEST(DeleteTransponder, QuestionsComeFirstAndANoKeepsEverything) {
    // As for satellites, each no ends the call after the question it answers, and the image stays
    // byte-for-byte the same.
    for (const std::deque<bool>& answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
        Fixture f;
        layTransponderServices(*f.doc);
        const auto before = f.doc->image();
        f.prompter.answers = answers;
        EXPECT_FALSE(f.doc->DeleteTransponder(2, 3));
        EXPECT_EQ(f.prompter.shown.size(), answers.size());
        EXPECT_TRUE(f.doc->image() == before);
        EXPECT_EQ(f.doc->tvCount(), 4);
    }
    // Without a selected row the question is still asked first; then nothing happens.
    Fixture f;
    layTransponderServices(*f.doc);
    f.prompter.answers = {true};
    const auto before = f.doc->image();
    // The first question is shown even with no row or row 10, one past the last of ten
    // transponders. Both calls then return false with the image unchanged.
    EXPECT_FALSE(f.doc->DeleteTransponder(2, std::nullopt));
    EXPECT_FALSE(f.doc->DeleteTransponder(2, 10));
    EXPECT_EQ(f.prompter.texts(), (std::vector<std::string>{kDeleteTp, kDeleteTp}));
    EXPECT_TRUE(f.doc->image() == before);
}

// Slot 169 is the last of 170, so there is nothing to shift. No service uses it, so one answer
// suffices.
TEST(DeleteTransponder, TheLastSlotOfAFullSatellite) {
    Fixture f;
    laySatellite(*f.doc, 0, "Full", 170);
    f.doc->setSatelliteCount(1);
    f.prompter.answers = {true};
    ASSERT_TRUE(f.doc->DeleteTransponder(0, 169));
    EXPECT_EQ(f.doc->satellite(0).tpCount(), 169);
}

TEST(AddTransponder, MergesWithinThreeMegahertzOrAppends) {
    // Slot 1 of satellite B is set to 11002 MHz. A new transponder merges into it only if the
    // polarity matches, the frequency is within 3 MHz (10999 to 11005) and the existing mode is 0
    // rather than 3. Otherwise it is appended at slot 2.
    struct Case {
        std::uint16_t frequency;
        unsigned polarity;
        unsigned existingMode;
        bool merged;
    } cases[] = {
        {11000, 1, 0, true},  {11005, 1, 0, true},  {10999, 1, 0, true},
        {11006, 1, 0, false}, {11002, 0, 0, false}, {11000, 1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        Fixture f;
        laySatellite(*f.doc, 0, "A", 1);
        laySatellite(*f.doc, 1, "B", 2);
        f.doc->setSatelliteCount(2);
        // `existing` is read again after AddTransponder, so it acts on slot 1 in the document and
        // its setters prepare the image itself.
        Transponder existing = f.doc->satellite(1).transponder(1);
        existing.setFrequency(11002);
        existing.setSymbolRate(30000);
        existing.setTpMode(c.existingMode);
        existing.setTpExtra(77);
        const auto row = f.doc->AddTransponder(1, c.frequency, 27500, c.polarity);
        ASSERT_TRUE(row);
        if (c.merged) {
            EXPECT_EQ(*row, 1u);
            EXPECT_EQ(f.doc->satellite(1).tpCount(), 2);
            // A merge overwrites the frequency and symbol rate with the new values but keeps
            // tpExtra, and the row returned is the merged slot.
            EXPECT_EQ(existing.frequency(), c.frequency);
            EXPECT_EQ(existing.symbolRate(), 27500);
            EXPECT_EQ(existing.tpExtra(), 77);
        } else {
            EXPECT_EQ(*row, 2u);
            EXPECT_EQ(f.doc->satellite(1).tpCount(), 3);
            EXPECT_EQ(existing.frequency(), 11002);
            const auto slot = f.doc->satellite(1).transponder(2).bytes();
            // An appended slot holds 1, the polarity and the frequency low byte first, followed by
            // the symbol-rate bytes and two zero bytes.
            const std::vector<std::uint8_t> expected = {1,
                                                        static_cast<std::uint8_t>(c.polarity),
                                                        static_cast<std::uint8_t>(c.frequency & 0xFF),
                                                        static_cast<std::uint8_t>(c.frequency >> 8),
                                                        0x6C,
                                                        0x6B,
                                                        0,
                                                        0};
            EXPECT_EQ(std::vector<std::uint8_t>(slot.begin(), slot.end()), expected);
        }
        EXPECT_TRUE(f.prompter.shown.empty());
    }
}

TEST(AddTransponder, AFullSatelliteAddsNothingButStillMerges) {
    Fixture f;
    laySatellite(*f.doc, 0, "Full", 170);
    f.doc->setSatelliteCount(1);
    // A full satellite has no slot for a new frequency, but 10702 is close enough to slot 0 to
    // merge, returning row 0. None of these calls shows a prompt.
    EXPECT_FALSE(f.doc->AddTransponder(0, 3000, 27500, 1));
    EXPECT_EQ(f.doc->satellite(0).tpCount(), 170);
    EXPECT_EQ(f.doc->AddTransponder(0, 10702, 22000, 1), 0u);
    // Only satellite 0 exists, so index 1 is out of range.
    EXPECT_FALSE(f.doc->AddTransponder(1, 3000, 27500, 1)); // no such satellite
    EXPECT_FALSE(f.doc->AddTransponder(std::nullopt, 3000, 27500, 1));
    EXPECT_TRUE(f.prompter.shown.empty());
}

TEST(EditTransponder, ChangesTheValuesAndKeepsTheRest) {
    Fixture f;
    laySatellite(*f.doc, 0, "A", 3);
    f.doc->setSatelliteCount(1);
    // Mode and extra are set beforehand so the test can see that EditTransponder rewrites only
    // frequency, symbol rate and polarity.
    Transponder tp = f.doc->satellite(0).transponder(1);
    tp.setTpMode(5);
    tp.setTpExtra(0x1234);
    // Another transponder within 3 MHz is no obstacle: no duplicate test.
    ASSERT_TRUE(f.doc->EditTransponder(0, 1, 10701, 5000, 0));
    EXPECT_EQ(tp.frequency(), 10701);
    EXPECT_EQ(tp.symbolRate(), 5000);
    EXPECT_EQ(tp.polarity(), 0u);
    EXPECT_EQ(tp.tpMode(), 5u);
    EXPECT_EQ(tp.tpExtra(), 0x1234);
    EXPECT_EQ(tp.satelliteIndex(), 0);
    EXPECT_EQ(f.doc->satellite(0).tpCount(), 3);
    // Row 3 of three transponders and satellite 1 of one are both refused.
    EXPECT_FALSE(f.doc->EditTransponder(0, 3, 10701, 5000, 0));
    EXPECT_FALSE(f.doc->EditTransponder(1, 0, 10701, 5000, 0));
}

TEST(SatelliteOps, ServicesPointingOutsideTheTablesAreHarmless) {
    Fixture f;
    layTransponderServices(*f.doc);
    // "far" points at satellite 200 with transponder 4000 and "gone" at satellite 255, both beyond
    // the tables. Sorting and both deletions must run without touching anything outside them.
    layService(*f.doc, kTv, 4, "far", 200, 4000);
    layService(*f.doc, kTv, 5, "gone", 255, 0);
    f.doc->setTvCount(6);
    f.doc->SortBySatellite(kTv);
    EXPECT_EQ(f.doc->service(kTv, 0).name(), "far");
    f.prompter.answers = {true, true, true, true};
    ASSERT_TRUE(f.doc->DeleteTransponder(2, 3));
    ASSERT_TRUE(f.doc->DeleteSatellite(0));
    EXPECT_EQ(f.doc->satelliteCount(), 2);
    // Indices above the deleted satellite come down by one, whatever they name.
    EXPECT_EQ(f.doc->service(kTv, 0).satelliteIndex(), 199);
    // Transponder 4000 is left as it was, because the transponder deletion renumbers only services
    // on satellite 2.
    EXPECT_EQ(f.doc->service(kTv, 0).tpIndex(), 4000u);
    EXPECT_EQ(f.doc->service(kTv, 1).satelliteIndex(), 254);
}

} // namespace
} // namespace tovanel
