#include "safety/recoveryscheduler.h"

#include <gtest/gtest.h>

namespace tovanel::safety {
namespace {

using Clock = RecoveryScheduler::Clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Times are offsets from an arbitrary start, so each expectation reads as
// the second it names.
const Clock::time_point t0{};
Clock::time_point at(double s) {
    return t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

TEST(RecoveryScheduler, FirstWriteWithinTwoSecondsThenEveryTenAtMost) {
    RecoveryScheduler s;
    EXPECT_FALSE(s.nextWrite()) << "nothing unsaved";

    s.changed(at(5));
    s.changed(at(6)); // typing on does not push the first write away
    EXPECT_EQ(s.nextWrite(), at(7));
    EXPECT_FALSE(s.due(at(6.9)));
    EXPECT_TRUE(s.due(at(7)));
    s.written(at(7));
    EXPECT_FALSE(s.nextWrite()) << "the write holds every change";

    // Changes go on: the next write waits for ten seconds after the last.
    s.changed(at(8));
    EXPECT_EQ(s.nextWrite(), at(17));
    s.written(at(17));
    s.changed(at(17.5));
    EXPECT_EQ(s.nextWrite(), at(27));
    s.written(at(27));

    // After a pause longer than the interval, a change is written soon again.
    s.changed(at(60));
    EXPECT_EQ(s.nextWrite(), at(62));
}

TEST(RecoveryScheduler, NothingWhileCleanAndAFreshStartAfterASave) {
    RecoveryScheduler s;
    s.changed(at(1));
    s.written(at(3));
    s.changed(at(4));
    s.clean(); // saved, or undone back to the file
    EXPECT_FALSE(s.nextWrite());
    EXPECT_FALSE(s.due(at(100)));
    s.changed(at(5)); // a first change again, though a write was 2 s ago
    EXPECT_EQ(s.nextWrite(), at(7));
}

TEST(RecoveryScheduler, AChangeAfterTheListWasTakenStillWaits) {
    RecoveryScheduler s(seconds(2), seconds(10));
    s.changed(at(0));
    s.changed(at(2.5)); // came in while the write of the list taken at 2 ran
    s.written(at(2));
    EXPECT_EQ(s.nextWrite(), at(12));
}

} // namespace
} // namespace tovanel::safety
