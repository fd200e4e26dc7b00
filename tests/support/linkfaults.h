#pragma once

#include "database/tovaneldoc.h"
#include "emulator/receiver.h"
#include "fakeprompter.h"
#include "serial/protocol.h"
#include "serial/seriallink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

// Every fault a receiver can commit, at every stage of both transfers: one
// table that each transport (in-process line, pseudo-terminal served by a
// thread, tovanel-emulator process) runs, and the checks on the program's
// document that hold on all of them.
namespace tovanel::test {

enum class Dir { Upload, Download };

enum class Outcome {
    Received,   // upload: the database arrived
    Sent,       // download: the receiver accepted it
    PortFailed, // the port check failed
    Failed,     // the transfer failed after its command went out
};

// Which transports run a case.
enum Transport : unsigned { InProcess = 1, PtyThread = 2, Process = 4, All = 7 };

struct FaultCase {
    const char* name;
    Dir dir;
    emulator::Faults faults;
    Outcome outcome;
    bool timedOut;
    bool crcError;
    std::vector<std::string> shown; // what the transfer itself shows
    // Reads that waited out the whole read time-out: what a fault costs
    // however slow the machine (the time itself is only printed).
    unsigned fullTimeouts;
    // Noise without end needs a runner that keeps sending; the in-process
    // line cannot. The thread-served pseudo-terminal runs a sample of the
    // cases, the process matrix all of them.
    unsigned transports = InProcess | Process;
};

inline void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// The sample's 2,774-byte stream: 43 full blocks, then the final block 43
// with 22 bytes. A full block at index 43 would overrun the buffer by 42.
inline const std::vector<FaultCase>& faultCases() {
    using emulator::kFinalBlock;
    using emulator::Overflow;
    using emulator::Stage;
    using F = emulator::Faults;
    constexpr Dir Up = Dir::Upload, Down = Dir::Download;
    constexpr bool T = true, N = false;
    constexpr unsigned Real = PtyThread | Process, Every = All;
    const std::string tooOld{link::kTooOldApplication}, done{link::kDownloadSucceeded},
        failed{link::kDownloadFailed};
    static const std::vector<FaultCase> cases = {
        // Before the port check's answer.
        {"Up_PortCheck_Silence",
         Up,
         F{.silentAt = Stage::PortCheck},
         Outcome::PortFailed,
         T,
         N,
         {},
         1,
         Every},
        {"Up_PortCheck_Garbage", Up, F{.garbageAt = Stage::PortCheck}, Outcome::PortFailed, N, N, {}, 0},
        {"Up_PortCheck_HangUp", Up, F{.hangUpAt = Stage::PortCheck}, Outcome::PortFailed, T, N, {}, 0},
        {"Up_PortCheck_OldApplication",
         Up,
         F{.oldApplication = true},
         Outcome::PortFailed,
         N,
         N,
         {tooOld},
         0,
         Every},
        {"Down_PortCheck_Silence", Down, F{.silentAt = Stage::PortCheck}, Outcome::PortFailed, T, N, {}, 1},
        {"Down_PortCheck_Garbage", Down, F{.garbageAt = Stage::PortCheck}, Outcome::PortFailed, N, N, {}, 0},
        {"Down_PortCheck_HangUp", Down, F{.hangUpAt = Stage::PortCheck}, Outcome::PortFailed, T, N, {}, 0},
        {"Down_PortCheck_OldApplication",
         Down,
         F{.oldApplication = true},
         Outcome::PortFailed,
         N,
         N,
         {tooOld},
         0},
        // The identification reply. Its reads test no time-out: silence reads as
        // the code 0xFFFF and this noise as 37,537, both normal models like the data.
        {"Down_Sysid_Silence", Down, F{.silentAt = Stage::Sysid}, Outcome::Sent, N, N, {done}, 1},
        {"Down_Sysid_Garbage", Down, F{.garbageAt = Stage::Sysid}, Outcome::Sent, N, N, {done}, 0},
        {"Down_Sysid_HangUp", Down, F{.hangUpAt = Stage::Sysid}, Outcome::Failed, T, N, {failed}, 0},
        // Right after the command.
        {"Up_Command_Silence", Up, F{.silentAt = Stage::Command}, Outcome::Failed, T, N, {}, 1, Every},
        {"Up_Command_HangUp", Up, F{.hangUpAt = Stage::Command}, Outcome::Failed, T, N, {}, 0},
        // Noise without end where a sync pair is awaited counts as silence after a while.
        {"Up_Command_Babble", Up, F{.babbleAt = Stage::Command}, Outcome::Failed, T, N, {}, 0, Real},
        {"Down_Command_Silence",
         Down,
         F{.silentAt = Stage::Command},
         Outcome::Failed,
         T,
         N,
         {failed},
         1,
         Every},
        {"Down_Command_HangUp", Down, F{.hangUpAt = Stage::Command}, Outcome::Failed, T, N, {failed}, 0},
        // The header. Upload: silence or a hang-up after the program's sync pair
        // reads as four 0xFFFFFFFF fields, a damaged header.
        {"Up_Header_Silence", Up, F{.silentAt = Stage::Header}, Outcome::Failed, N, T, {}, 1, Every},
        {"Up_Header_Garbage", Up, F{.garbageAt = Stage::Header}, Outcome::Failed, N, T, {}, 0},
        {"Up_Header_HangUp", Up, F{.hangUpAt = Stage::Header}, Outcome::Failed, N, T, {}, 0},
        {"Up_Header_JunkAfterSync", Up, F{.junkAfterSyncAt = Stage::Header}, Outcome::Received, N, N, {}, 0},
        {"Up_Header_LengthsDisagree", Up, F{.badHeader = true}, Outcome::Failed, N, T, {}, 0, Every},
        {"Up_Header_BlockSizesDisagree", Up, F{.badHeaderBlockSize = true}, Outcome::Failed, N, T, {}, 0},
        {"Up_Header_Length0", Up, F{.headerLength = 0}, Outcome::Failed, N, T, {}, 0},
        {"Up_Header_LengthFFFFFFFF", Up, F{.headerLength = 0xFFFFFFFF}, Outcome::Failed, N, T, {}, 0},
        {"Up_Header_Length2GiB", Up, F{.headerLength = 0x7FFFFFFF}, Outcome::Failed, N, T, {}, 0},
        // Lengths that disagree with the blocks that follow: too few bytes to
        // parse, or blocks that never come.
        {"Up_Header_LengthShort", Up, F{.headerLength = 100}, Outcome::Failed, N, T, {}, 0},
        {"Up_Header_LengthLong", Up, F{.headerLength = 300000}, Outcome::Failed, T, N, {}, 1},
        {"Down_Header_Silence",
         Down,
         F{.silentAt = Stage::Header},
         Outcome::Failed,
         T,
         N,
         {failed},
         1,
         Every},
        {"Down_Header_Garbage", Down, F{.garbageAt = Stage::Header}, Outcome::Failed, T, N, {failed}, 1},
        {"Down_Header_HangUp", Down, F{.hangUpAt = Stage::Header}, Outcome::Failed, T, N, {failed}, 0},
        {"Down_Header_Babble", Down, F{.babbleAt = Stage::Header}, Outcome::Failed, T, N, {failed}, 0, Real},
        {"Down_Header_JunkAfterSync",
         Down,
         F{.junkAfterSyncAt = Stage::Header},
         Outcome::Sent,
         N,
         N,
         {done},
         0},
        // A middle block.
        {"Up_Block2_Silence",
         Up,
         F{.silentAt = Stage::Block, .silentBlock = 2},
         Outcome::Failed,
         T,
         N,
         {},
         1,
         Every},
        {"Up_Block2_Garbage",
         Up,
         F{.garbageAt = Stage::Block, .garbageBlock = 2},
         Outcome::Failed,
         N,
         T,
         {},
         0},
        {"Up_Block2_HangUp", Up, F{.hangUpAtBlock = 2}, Outcome::Failed, T, N, {}, 0, Every},
        {"Up_Block2_JunkAfterSync",
         Up,
         F{.junkAfterSyncAt = Stage::Block, .junkAfterSyncBlock = 2},
         Outcome::Received,
         N,
         N,
         {},
         0},
        {"Up_Block2_Babble",
         Up,
         F{.babbleAt = Stage::Block, .babbleBlock = 2},
         Outcome::Failed,
         T,
         N,
         {},
         0,
         Real},
        {"Up_Block2_BadCrc", Up, F{.badCrcBlock = 2}, Outcome::Failed, N, T, {}, 0, Every},
        {"Up_Block2_IndexBeyond", Up, F{.badIndexBlock = 2}, Outcome::Failed, N, T, {}, 0, Every},
        {"Up_Block2_IndexJustBeyond",
         Up,
         F{.badIndexBlock = 2, .badIndex = 43},
         Outcome::Failed,
         N,
         T,
         {},
         0},
        {"Down_Block2_Silence",
         Down,
         F{.silentAt = Stage::Block, .silentBlock = 2},
         Outcome::Failed,
         T,
         N,
         {failed},
         1,
         Every},
        {"Down_Block2_Garbage",
         Down,
         F{.garbageAt = Stage::Block, .garbageBlock = 2},
         Outcome::Failed,
         T,
         N,
         {failed},
         1},
        {"Down_Block2_HangUp", Down, F{.hangUpAtBlock = 2}, Outcome::Failed, T, N, {failed}, 0, Every},
        {"Down_Block2_JunkAfterSync",
         Down,
         F{.junkAfterSyncAt = Stage::Block, .junkAfterSyncBlock = 2},
         Outcome::Sent,
         N,
         N,
         {done},
         0},
        {"Down_Block2_Babble",
         Down,
         F{.babbleAt = Stage::Block, .babbleBlock = 2},
         Outcome::Failed,
         T,
         N,
         {failed},
         0,
         Real},
        {"Down_Block2_BadCrc", Down, F{.badCrcBlock = 2}, Outcome::Failed, T, N, {failed}, 1},
        // The final block.
        {"Up_Final_Silence",
         Up,
         F{.silentAt = Stage::Block, .silentBlock = kFinalBlock},
         Outcome::Failed,
         T,
         N,
         {},
         1},
        {"Up_Final_Garbage",
         Up,
         F{.garbageAt = Stage::Block, .garbageBlock = kFinalBlock},
         Outcome::Failed,
         N,
         T,
         {},
         0},
        {"Up_Final_HangUp", Up, F{.hangUpAtBlock = kFinalBlock}, Outcome::Failed, T, N, {}, 0},
        {"Up_Final_JunkAfterSync",
         Up,
         F{.junkAfterSyncAt = Stage::Block, .junkAfterSyncBlock = kFinalBlock},
         Outcome::Received,
         N,
         N,
         {},
         0},
        {"Up_Final_Babble",
         Up,
         F{.babbleAt = Stage::Block, .babbleBlock = kFinalBlock},
         Outcome::Failed,
         T,
         N,
         {},
         0,
         Real},
        {"Up_Final_BadCrc", Up, F{.badCrcBlock = kFinalBlock}, Outcome::Failed, N, T, {}, 0, Every},
        {"Up_Final_IndexBeyond", Up, F{.badIndexBlock = kFinalBlock}, Outcome::Failed, N, T, {}, 0},
        {"Up_Final_IndexJustBeyond",
         Up,
         F{.badIndexBlock = kFinalBlock, .badIndex = 44},
         Outcome::Failed,
         N,
         T,
         {},
         0},
        {"Down_Final_Silence",
         Down,
         F{.silentAt = Stage::Block, .silentBlock = kFinalBlock},
         Outcome::Failed,
         T,
         N,
         {failed},
         1},
        {"Down_Final_Garbage",
         Down,
         F{.garbageAt = Stage::Block, .garbageBlock = kFinalBlock},
         Outcome::Failed,
         T,
         N,
         {failed},
         1},
        {"Down_Final_HangUp", Down, F{.hangUpAtBlock = kFinalBlock}, Outcome::Failed, T, N, {failed}, 0},
        {"Down_Final_JunkAfterSync",
         Down,
         F{.junkAfterSyncAt = Stage::Block, .junkAfterSyncBlock = kFinalBlock},
         Outcome::Sent,
         N,
         N,
         {done},
         0},
        {"Down_Final_Babble",
         Down,
         F{.babbleAt = Stage::Block, .babbleBlock = kFinalBlock},
         Outcome::Failed,
         T,
         N,
         {failed},
         0,
         Real},
        {"Down_Final_BadCrc", Down, F{.badCrcBlock = kFinalBlock}, Outcome::Failed, T, N, {failed}, 1},
        // The verdict. Its reads test no time-out either; a silent one costs
        // one whole time-out, not 103.
        {"Down_Verdict_Silence",
         Down,
         F{.silentAt = Stage::Verdict},
         Outcome::Failed,
         N,
         N,
         {failed},
         1,
         Every},
        {"Down_Verdict_Garbage", Down, F{.garbageAt = Stage::Verdict}, Outcome::Failed, N, N, {failed}, 0},
        {"Down_Verdict_HangUp", Down, F{.hangUpAt = Stage::Verdict}, Outcome::Failed, N, N, {failed}, 0},
        {"Down_Verdict_001", Down, F{.verdict = "001"}, Outcome::Failed, N, N, {failed}, 0, Every},
        // Streams whose counts exceed the tables (every entry present) or the bytes sent.
        {"Up_Stream_71Satellites", Up, F{.overflow = Overflow::Satellites}, Outcome::Failed, N, T, {}, 0},
        {"Up_Stream_171Transponders",
         Up,
         F{.overflow = Overflow::Transponders},
         Outcome::Failed,
         N,
         T,
         {},
         0},
        {"Up_Stream_3501Tv", Up, F{.overflow = Overflow::Tv}, Outcome::Failed, N, T, {}, 0},
        {"Up_Stream_1501Radio", Up, F{.overflow = Overflow::Radio}, Outcome::Failed, N, T, {}, 0},
        {"Up_Stream_Short", Up, F{.shortStream = 20}, Outcome::Failed, N, T, {}, 0, Every},
        // 0xFF bytes before a sync pair on a line that is still talking: only a
        // silent line ends the wait, so each transfer completes.
        {"Up_Header_OneFFBeforeSync",
         Up,
         F{.ffBeforeSyncAt = Stage::Header},
         Outcome::Received,
         N,
         N,
         {},
         0,
         Every},
        {"Up_Header_ManyFFBeforeSync",
         Up,
         F{.ffBeforeSyncAt = Stage::Header, .ffBeforeSyncCount = 200},
         Outcome::Received,
         N,
         N,
         {},
         0},
        {"Up_Block2_OneFFBeforeSync",
         Up,
         F{.ffBeforeSyncAt = Stage::Block, .ffBeforeSyncBlock = 2},
         Outcome::Received,
         N,
         N,
         {},
         0},
        {"Up_Final_ManyFFBeforeSync",
         Up,
         F{.ffBeforeSyncAt = Stage::Block, .ffBeforeSyncBlock = kFinalBlock, .ffBeforeSyncCount = 200},
         Outcome::Received,
         N,
         N,
         {},
         0,
         Every},
        {"Down_Header_OneFFBeforeSync",
         Down,
         F{.ffBeforeSyncAt = Stage::Header},
         Outcome::Sent,
         N,
         N,
         {done},
         0,
         Every},
        {"Down_Header_ManyFFBeforeSync",
         Down,
         F{.ffBeforeSyncAt = Stage::Header, .ffBeforeSyncCount = 200},
         Outcome::Sent,
         N,
         N,
         {done},
         0},
        {"Down_Block2_OneFFBeforeSync",
         Down,
         F{.ffBeforeSyncAt = Stage::Block, .ffBeforeSyncBlock = 2},
         Outcome::Sent,
         N,
         N,
         {done},
         0},
        {"Down_Final_ManyFFBeforeSync",
         Down,
         F{.ffBeforeSyncAt = Stage::Block, .ffBeforeSyncBlock = kFinalBlock, .ffBeforeSyncCount = 200},
         Outcome::Sent,
         N,
         N,
         {done},
         0,
         Every},

        // Blocks in the wrong slot with a good check value: every slot must be
        // filled exactly once, and the final block must be block 43.
        {"Up_Block0_MisplacedIndex",
         Up,
         F{.badIndexBlock = 0, .badIndex = 1},
         Outcome::Failed,
         N,
         T,
         {},
         0,
         Every},
        {"Up_Block20_MisplacedIndex",
         Up,
         F{.badIndexBlock = 20, .badIndex = 5},
         Outcome::Failed,
         N,
         T,
         {},
         0,
         Every},
        {"Up_Final_MisplacedIndex",
         Up,
         F{.badIndexBlock = kFinalBlock, .badIndex = 42},
         Outcome::Failed,
         N,
         T,
         {},
         0,
         Every},
        {"Up_Block20_Repeated", Up, F{.repeatBlock = 20}, Outcome::Failed, N, T, {}, 0, Every},
        // Block 42 again where the final block belongs: the tail never comes.
        {"Up_Final_Missing", Up, F{.repeatBlock = kFinalBlock}, Outcome::Failed, N, T, {}, 0, Every},
    };
    return cases;
}

// The faults as tovanel-emulator options.
inline std::vector<std::string> emulatorArgs(const emulator::Faults& f) {
    using emulator::Stage;
    auto stage = [](Stage s) {
        static const char* const names[] = {"none",   "portcheck", "sysid",  "command",
                                            "header", "block",     "verdict"};
        return std::string(names[static_cast<int>(s)]);
    };
    auto block = [](int b) { return b == emulator::kFinalBlock ? std::string("final") : std::to_string(b); };
    std::vector<std::string> a;
    auto staged = [&](const char* option, Stage s, const char* blockOption, int b) {
        if (s == Stage::None)
            return;
        a.insert(a.end(), {option, stage(s)});
        if (s == Stage::Block && blockOption)
            a.insert(a.end(), {blockOption, block(b)});
    };
    staged("--silent-at", f.silentAt, "--silent-block", f.silentBlock);
    staged("--garbage-at", f.garbageAt, "--garbage-block", f.garbageBlock);
    staged("--hang-up-at", f.hangUpAt, nullptr, 0);
    staged("--junk-after-sync-at", f.junkAfterSyncAt, "--junk-after-sync-block", f.junkAfterSyncBlock);
    staged("--babble-at", f.babbleAt, "--babble-block", f.babbleBlock);
    staged("--ff-before-sync-at", f.ffBeforeSyncAt, "--ff-before-sync-block", f.ffBeforeSyncBlock);
    if (f.ffBeforeSyncAt != Stage::None && f.ffBeforeSyncCount != 1)
        a.insert(a.end(), {"--ff-before-sync-count", std::to_string(f.ffBeforeSyncCount)});
    if (f.oldApplication)
        a.push_back("--old-application");
    if (f.badCrcBlock != -1)
        a.insert(a.end(), {"--bad-crc-block", block(f.badCrcBlock)});
    if (f.badHeader)
        a.push_back("--bad-header");
    if (f.badHeaderBlockSize)
        a.push_back("--bad-header-block-size");
    if (f.badIndexBlock != -1)
        a.insert(a.end(), {"--bad-index-block", block(f.badIndexBlock)});
    if (f.repeatBlock != -1)
        a.insert(a.end(), {"--repeat-block", block(f.repeatBlock)});
    if (f.badIndex != -1)
        a.insert(a.end(), {"--bad-index", std::to_string(f.badIndex)});
    if (f.verdict != "000")
        a.insert(a.end(), {"--verdict", f.verdict});
    if (f.hangUpAtBlock != -1)
        a.insert(a.end(), {"--hang-up-at-block", block(f.hangUpAtBlock)});
    if (f.shortStream != 0)
        a.insert(a.end(), {"--short-stream", std::to_string(f.shortStream)});
    if (f.headerLength)
        a.insert(a.end(), {"--header-length", std::to_string(*f.headerLength)});
    static const char* const overflows[] = {"none", "satellites", "transponders", "tv", "radio"};
    if (f.overflow != emulator::Overflow::None)
        a.insert(a.end(), {"--overflow", overflows[static_cast<int>(f.overflow)]});
    return a;
}

// The program's side of a case: a normal-model list (counts that differ from
// the receiver's for an upload, so that a received list shows) and a marked
// clipboard. Call before the transfer; check() after it.
class FaultCaseRun {
  public:
    FaultCaseRun(const FaultCase& c, CTovanelDoc& doc) : m_case(c), m_doc(doc) {
        auto sample = emulator::makeSampleDatabase(10);
        doc.image() = sample->image();
        doc.setModelCode(sample->m_modelCode);
        doc.setSatelliteCount(sample->satelliteCount());
        doc.setTvCount(c.dir == Dir::Upload ? 7 : sample->tvCount());
        doc.setRadioCount(c.dir == Dir::Upload ? 1 : sample->radioCount());
        doc.setHasData(true);
        doc.clipboard().tv.fill(0x5A);
        m_image = doc.image();
        m_counts = counts();
    }

    bool transfer() {
        SerialLink& link = serialLink(m_doc);
        return m_case.dir == Dir::Upload ? link.UploadInfo() : link.DownloadInfo();
    }

    void check(bool result, const FakePrompter& prompter) const {
        const FaultCase& c = m_case;
        const SerialLink& link = serialLink(m_doc);
        const bool done = c.outcome == Outcome::Received || c.outcome == Outcome::Sent;
        EXPECT_EQ(result, c.dir == Dir::Upload ? done : c.outcome != Outcome::PortFailed);
        EXPECT_EQ(link.m_receiverAccepted, c.outcome == Outcome::Sent);
        EXPECT_EQ(link.m_timedOut, c.timedOut);
        EXPECT_EQ(link.m_crcError, c.crcError);
        EXPECT_FALSE(link.m_outOfMemory);
        EXPECT_EQ(prompter.texts(), c.shown);
        EXPECT_EQ(link.serialPort().fullTimeouts(), c.fullTimeouts);
        EXPECT_FALSE(link.serialPort().isOpen());

        if (c.dir == Dir::Download || c.outcome == Outcome::PortFailed) {
            // Nothing received: the document is as it was.
            EXPECT_TRUE(m_doc.hasData());
            EXPECT_TRUE(m_doc.image() == m_image);
            EXPECT_EQ(counts(), m_counts);
            EXPECT_EQ(m_doc.clipboard().tv[0], 0x5A);
        } else if (c.outcome == Outcome::Failed) {
            // Dropped: no data, clipboard cleared, the first four bytes of the
            // satellite table zeroed and nothing of the damaged stream taken in.
            EXPECT_FALSE(m_doc.hasData());
            EXPECT_EQ(m_doc.clipboard().tv[0], 0);
            auto expected = m_image;
            std::fill_n(expected.begin() + layout::kSatelliteTableOffset, 4, 0);
            EXPECT_TRUE(m_doc.image() == expected);
            EXPECT_EQ(counts(), m_counts);
        } else {
            EXPECT_TRUE(m_doc.hasData());
            EXPECT_EQ(m_doc.satelliteCount(), 3);
            EXPECT_EQ(m_doc.tvCount(), 12);
            EXPECT_EQ(m_doc.radioCount(), 5);
        }
    }

  private:
    std::tuple<std::uint16_t, std::uint8_t, std::uint16_t, std::uint16_t> counts() const {
        return {m_doc.m_modelCode, m_doc.satelliteCount(), m_doc.tvCount(), m_doc.radioCount()};
    }
    const FaultCase& m_case;
    CTovanelDoc& m_doc;
    CTovanelDoc::Image m_image{};
    std::tuple<std::uint16_t, std::uint8_t, std::uint16_t, std::uint16_t> m_counts;
};

} // namespace tovanel::test
