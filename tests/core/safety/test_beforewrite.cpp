#include "handlists.h"
#include "safety/beforewrite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a write to the receiver would drop, on small lists written out by hand.
namespace tovanel::test {
namespace {

using handlists::build;
using handlists::List;
using handlists::Sat;
using handlists::Svc;

// The list the user opened: two satellites, five TV and two radio services.
List started() {
    return {{{"Turksat", {{11054, 'H'}, {11096, 'V'}}}, {"Hotbird", {{11034, 'V'}}}},
            {{"TRT 1", 0, 0, 1, 100},
             {"ATV", 0, 0, 2, 200},
             {"Show TV", 0, 1, 3, 300},
             {"Rai 1", 1, 0, 4, 400},
             {"Rai 2", 1, 0, 5, 500}},
            {{"TRT FM", 0, 0, 10, 900}, {"Rai Radio 1", 1, 0, 11, 910}}};
}

std::vector<std::string> names(const std::vector<safety::ReceiverService>& services) {
    std::vector<std::string> out;
    for (const auto& s : services)
        out.push_back((s.kind == ServiceKind::Tv ? "tv " : "radio ") + std::to_string(s.position + 1) + " " +
                      s.name);
    return out;
}

TEST(BeforeWrite, DeletedOnPurposeIsNoLossGainedIs) {
    // The user deleted ATV and Rai Radio 1 and renamed TRT 1.
    List yours = started();
    yours.tv.erase(yours.tv.begin() + 1);
    yours.tv[0].name = "TRT 1 HD";
    yours.radio.pop_back();
    // Meanwhile the receiver found a satellite with one TV and one radio
    // service, a TV service on a new transponder of Turksat, and Rai 2 got
    // another PMT there.
    List receiver = started();
    receiver.sats.push_back({"Astra", {{11362, 'H'}}});
    receiver.sats[0].tps.push_back({12015, 'V'});
    receiver.tv.insert(receiver.tv.begin() + 2, Svc{"Kanal 7", 0, 2, 7, 700});
    receiver.tv.push_back({"Das Erste", 2, 0, 8, 800});
    receiver.tv[5].pmt = 501; // Rai 2, now at 6
    receiver.radio.push_back({"Bayern 3", 2, 0, 12, 920});

    const auto start = build(started());
    const auto mine = build(yours);
    const auto rx = build(receiver);

    const safety::WriteLoss withStart = safety::compareBeforeWrite(*rx, *mine, start.get());
    EXPECT_EQ(names(withStart.lost), (std::vector<std::string>{"tv 3 Kanal 7", "tv 7 Das Erste", "radio 3 Bayern 3"}));
    EXPECT_EQ(withStart.lostTv, 2u);
    EXPECT_EQ(withStart.lostRadio, 1u);
    EXPECT_EQ(withStart.satellites, 1u);   // Astra
    EXPECT_EQ(withStart.transponders, 2u); // Astra's and Turksat's 12015 V
    // Rai 2 changed on the receiver; TRT 1's other name is the user's own.
    EXPECT_EQ(names(withStart.changed), (std::vector<std::string>{"tv 6 Rai 2"}));
    EXPECT_EQ(safety::lossCounts(withStart), "2 TV and 1 radio service, 1 satellite and 2 transponders");

    // Without the starting list the deleted ones count too.
    const safety::WriteLoss without = safety::compareBeforeWrite(*rx, *mine, nullptr);
    EXPECT_EQ(names(without.lost), (std::vector<std::string>{"tv 2 ATV", "tv 3 Kanal 7", "tv 7 Das Erste",
                                                             "radio 2 Rai Radio 1", "radio 3 Bayern 3"}));
    EXPECT_EQ(names(without.changed), (std::vector<std::string>{"tv 1 TRT 1", "tv 6 Rai 2"}));
}

TEST(BeforeWrite, NothingLostWhenTheReceiverHoldsNoMore) {
    List yours = started();
    yours.tv.erase(yours.tv.begin());
    const auto start = build(started());
    const auto mine = build(yours);
    // The receiver holds the starting list, or exactly the list written.
    EXPECT_FALSE(safety::compareBeforeWrite(*start, *mine, start.get()).any());
    EXPECT_FALSE(safety::compareBeforeWrite(*mine, *mine, nullptr).any());
    EXPECT_TRUE(safety::compareBeforeWrite(*mine, *mine, nullptr).changed.empty());
}

TEST(BeforeWrite, CopyingTheLostServicesPutsThemInOnce) {
    List yours = started();
    yours.tv.erase(yours.tv.begin() + 1);
    List receiver = started();
    receiver.sats.push_back({"Astra", {{11362, 'H'}}});
    receiver.tv.push_back({"Das Erste", 2, 0, 8, 800});
    receiver.radio.push_back({"Bayern 3", 2, 0, 12, 920});
    const auto start = build(started());
    auto mine = build(yours);
    const auto rx = build(receiver);
    const safety::WriteLoss loss = safety::compareBeforeWrite(*rx, *mine, start.get());
    const MergeResult r = safety::copyLostServices(*mine, *rx, loss);
    ASSERT_TRUE(r.merged);
    ASSERT_EQ(mine->tvCount(), 5u);
    ASSERT_EQ(mine->radioCount(), 3u);
    EXPECT_EQ(mine->service(ServiceKind::Tv, 4).name(), "Das Erste");
    EXPECT_EQ(mine->service(ServiceKind::Radio, 2).name(), "Bayern 3");
    ASSERT_EQ(mine->satelliteCount(), 3u);
    EXPECT_EQ(mine->satellite(2).name(), "Astra");
    // Both copies stand on the one Astra added.
    EXPECT_EQ(mine->service(ServiceKind::Tv, 4).satelliteIndex(), 2u);
    EXPECT_EQ(mine->service(ServiceKind::Radio, 2).satelliteIndex(), 2u);
    // Written now, nothing would be lost.
    EXPECT_FALSE(safety::compareBeforeWrite(*rx, *mine, start.get()).any());
}

TEST(BeforeWrite, ACopyThatDoesNotFitChangesNothing) {
    // The receiver holds a radio service on a satellite the user's full
    // satellite table cannot take.
    List yours;
    for (int s = 0; s < 70; ++s)
        yours.sats.push_back({"Sat " + std::to_string(s), {{11000, 'H'}}});
    yours.tv = {{"A", 0, 0, 1, 100}};
    List receiver = yours;
    receiver.sats.back().name = "Other";
    receiver.tv.push_back({"B", 0, 0, 2, 200});
    receiver.radio.push_back({"R", 69, 0, 3, 300});
    auto mine = build(yours);
    const auto rx = build(receiver);
    const auto before = mine->image();
    const safety::WriteLoss loss = safety::compareBeforeWrite(*rx, *mine, nullptr);
    ASSERT_EQ(loss.lost.size(), 2u);
    const MergeResult r = safety::copyLostServices(*mine, *rx, loss);
    EXPECT_FALSE(r.merged);
    EXPECT_FALSE(r.shortfalls.empty());
    EXPECT_EQ(mine->tvCount(), 1u); // the TV copy that fitted went too
    EXPECT_TRUE(mine->image() == before);
}

} // namespace
} // namespace tovanel::test
