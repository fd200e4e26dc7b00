// Every fault a receiver can commit, at every stage of both transfers, against
// the program's document and against tovanel-cli, each over a pseudo-terminal
// served by a tovanel-emulator process.
#include "clirun.h"
#include "datafile/satellitefile.h"
#include "emulator/receiver.h"
#include "emulatorprocess.h"
#include "ptylink.h"
#include "serial/protocol.h"
#include "serial/seriallink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace tovanel::test {
namespace {

// The product's bound on reporting a failed transfer.
constexpr double kFailWithinSeconds = 5.0;

enum class Dir { Upload, Download };

enum class Outcome {
    Received,   // upload: the database arrived
    Sent,       // download: the receiver accepted it
    PortFailed, // the port check failed
    Failed,     // the transfer failed after its command went out
    Refused,    // download: the identification check said no
};

struct Case {
    const char* name;
    Dir dir;
    std::vector<std::string> emulator; // faults, as tovanel-emulator options
    Outcome outcome;
    bool timedOut;
    bool crcError;
    std::vector<std::string> shown; // what the transfer itself shows
};

const std::string kTooOld{link::kTooOldApplication};
const std::string kDone{link::kDownloadSucceeded};
const std::string kFailed{link::kDownloadFailed};

constexpr bool T = true, F = false;
constexpr Dir Up = Dir::Upload, Down = Dir::Download;

const Case kCases[] = {
    // Before the port check's answer.
    {"Up_PortCheck_Silence", Up, {"--silent-at", "portcheck"}, Outcome::PortFailed, T, F, {}},
    {"Up_PortCheck_Garbage", Up, {"--garbage-at", "portcheck"}, Outcome::PortFailed, F, F, {}},
    {"Up_PortCheck_HangUp", Up, {"--hang-up-at", "portcheck"}, Outcome::PortFailed, T, F, {}},
    {"Up_PortCheck_OldApplication", Up, {"--old-application"}, Outcome::PortFailed, F, F, {kTooOld}},
    {"Down_PortCheck_Silence", Down, {"--silent-at", "portcheck"}, Outcome::PortFailed, T, F, {}},
    {"Down_PortCheck_Garbage", Down, {"--garbage-at", "portcheck"}, Outcome::PortFailed, F, F, {}},
    {"Down_PortCheck_HangUp", Down, {"--hang-up-at", "portcheck"}, Outcome::PortFailed, T, F, {}},
    {"Down_PortCheck_OldApplication", Down, {"--old-application"}, Outcome::PortFailed, F, F, {kTooOld}},
    // The identification reply. Its reads test no time-out: silence reads as
    // the code 0xFFFF and this noise as 37,537, both normal models like the data.
    {"Down_Sysid_Silence", Down, {"--silent-at", "sysid"}, Outcome::Sent, F, F, {kDone}},
    {"Down_Sysid_Garbage", Down, {"--garbage-at", "sysid"}, Outcome::Sent, F, F, {kDone}},
    {"Down_Sysid_HangUp", Down, {"--hang-up-at", "sysid"}, Outcome::Failed, T, F, {kFailed}},
    // Right after the command.
    {"Up_Command_Silence", Up, {"--silent-at", "command"}, Outcome::Failed, T, F, {}},
    {"Up_Command_HangUp", Up, {"--hang-up-at", "command"}, Outcome::Failed, T, F, {}},
    // Noise without end where a sync pair is awaited counts as silence after a while.
    {"Up_Command_Babble", Up, {"--babble-at", "command"}, Outcome::Failed, T, F, {}},
    {"Down_Command_Silence", Down, {"--silent-at", "command"}, Outcome::Failed, T, F, {kFailed}},
    {"Down_Command_HangUp", Down, {"--hang-up-at", "command"}, Outcome::Failed, T, F, {kFailed}},
    // The header. Upload: silence or a hang-up after the program's sync pair
    // reads as four 0xFFFFFFFF fields, a damaged header.
    {"Up_Header_Silence", Up, {"--silent-at", "header"}, Outcome::Failed, F, T, {}},
    {"Up_Header_Garbage", Up, {"--garbage-at", "header"}, Outcome::Failed, F, T, {}},
    {"Up_Header_HangUp", Up, {"--hang-up-at", "header"}, Outcome::Failed, F, T, {}},
    {"Up_Header_JunkAfterSync", Up, {"--junk-after-sync-at", "header"}, Outcome::Received, F, F, {}},
    {"Up_Header_LengthsDisagree", Up, {"--bad-header"}, Outcome::Failed, F, T, {}},
    {"Up_Header_BlockSizesDisagree", Up, {"--bad-header-block-size"}, Outcome::Failed, F, T, {}},
    {"Up_Header_Length0", Up, {"--header-length", "0"}, Outcome::Failed, F, T, {}},
    {"Up_Header_LengthFFFFFFFF", Up, {"--header-length", "4294967295"}, Outcome::Failed, F, T, {}},
    {"Up_Header_Length2GiB", Up, {"--header-length", "2147483647"}, Outcome::Failed, F, T, {}},
    // Lengths that disagree with the blocks that follow: too few bytes to
    // parse, or blocks that never come.
    {"Up_Header_LengthShort", Up, {"--header-length", "100"}, Outcome::Failed, F, T, {}},
    {"Up_Header_LengthLong", Up, {"--header-length", "300000"}, Outcome::Failed, T, F, {}},
    {"Down_Header_Silence", Down, {"--silent-at", "header"}, Outcome::Failed, T, F, {kFailed}},
    {"Down_Header_Garbage", Down, {"--garbage-at", "header"}, Outcome::Failed, T, F, {kFailed}},
    {"Down_Header_HangUp", Down, {"--hang-up-at", "header"}, Outcome::Failed, T, F, {kFailed}},
    {"Down_Header_Babble", Down, {"--babble-at", "header"}, Outcome::Failed, T, F, {kFailed}},
    {"Down_Header_JunkAfterSync", Down, {"--junk-after-sync-at", "header"}, Outcome::Sent, F, F, {kDone}},
    // A middle block.
    {"Up_Block2_Silence", Up, {"--silent-at", "block", "--silent-block", "2"}, Outcome::Failed, T, F, {}},
    {"Up_Block2_Garbage", Up, {"--garbage-at", "block", "--garbage-block", "2"}, Outcome::Failed, F, T, {}},
    {"Up_Block2_HangUp", Up, {"--hang-up-at-block", "2"}, Outcome::Failed, T, F, {}},
    {"Up_Block2_JunkAfterSync",
     Up,
     {"--junk-after-sync-at", "block", "--junk-after-sync-block", "2"},
     Outcome::Received,
     F,
     F,
     {}},
    {"Up_Block2_Babble", Up, {"--babble-at", "block", "--babble-block", "2"}, Outcome::Failed, T, F, {}},
    {"Up_Block2_BadCrc", Up, {"--bad-crc-block", "2"}, Outcome::Failed, F, T, {}},
    {"Up_Block2_IndexBeyond", Up, {"--bad-index-block", "2"}, Outcome::Failed, F, T, {}},
    // The sample's 2,774-byte stream: 43 full blocks, then the final block 43
    // with 22 bytes. A full block at index 43 would overrun the buffer by 42.
    {"Up_Block2_IndexJustBeyond",
     Up,
     {"--bad-index-block", "2", "--bad-index", "43"},
     Outcome::Failed,
     F,
     T,
     {}},
    {"Down_Block2_Silence",
     Down,
     {"--silent-at", "block", "--silent-block", "2"},
     Outcome::Failed,
     T,
     F,
     {kFailed}},
    {"Down_Block2_Garbage",
     Down,
     {"--garbage-at", "block", "--garbage-block", "2"},
     Outcome::Failed,
     T,
     F,
     {kFailed}},
    {"Down_Block2_HangUp", Down, {"--hang-up-at-block", "2"}, Outcome::Failed, T, F, {kFailed}},
    {"Down_Block2_JunkAfterSync",
     Down,
     {"--junk-after-sync-at", "block", "--junk-after-sync-block", "2"},
     Outcome::Sent,
     F,
     F,
     {kDone}},
    {"Down_Block2_Babble",
     Down,
     {"--babble-at", "block", "--babble-block", "2"},
     Outcome::Failed,
     T,
     F,
     {kFailed}},
    {"Down_Block2_BadCrc", Down, {"--bad-crc-block", "2"}, Outcome::Failed, T, F, {kFailed}},
    // The final block.
    {"Up_Final_Silence", Up, {"--silent-at", "block", "--silent-block", "final"}, Outcome::Failed, T, F, {}},
    {"Up_Final_Garbage",
     Up,
     {"--garbage-at", "block", "--garbage-block", "final"},
     Outcome::Failed,
     F,
     T,
     {}},
    {"Up_Final_HangUp", Up, {"--hang-up-at-block", "final"}, Outcome::Failed, T, F, {}},
    {"Up_Final_JunkAfterSync",
     Up,
     {"--junk-after-sync-at", "block", "--junk-after-sync-block", "final"},
     Outcome::Received,
     F,
     F,
     {}},
    {"Up_Final_Babble", Up, {"--babble-at", "block", "--babble-block", "final"}, Outcome::Failed, T, F, {}},
    {"Up_Final_BadCrc", Up, {"--bad-crc-block", "final"}, Outcome::Failed, F, T, {}},
    {"Up_Final_IndexBeyond", Up, {"--bad-index-block", "final"}, Outcome::Failed, F, T, {}},
    {"Up_Final_IndexJustBeyond",
     Up,
     {"--bad-index-block", "final", "--bad-index", "44"},
     Outcome::Failed,
     F,
     T,
     {}},
    {"Down_Final_Silence",
     Down,
     {"--silent-at", "block", "--silent-block", "final"},
     Outcome::Failed,
     T,
     F,
     {kFailed}},
    {"Down_Final_Garbage",
     Down,
     {"--garbage-at", "block", "--garbage-block", "final"},
     Outcome::Failed,
     T,
     F,
     {kFailed}},
    {"Down_Final_HangUp", Down, {"--hang-up-at-block", "final"}, Outcome::Failed, T, F, {kFailed}},
    {"Down_Final_JunkAfterSync",
     Down,
     {"--junk-after-sync-at", "block", "--junk-after-sync-block", "final"},
     Outcome::Sent,
     F,
     F,
     {kDone}},
    {"Down_Final_Babble",
     Down,
     {"--babble-at", "block", "--babble-block", "final"},
     Outcome::Failed,
     T,
     F,
     {kFailed}},
    {"Down_Final_BadCrc", Down, {"--bad-crc-block", "final"}, Outcome::Failed, T, F, {kFailed}},
    // The verdict. Its reads test no time-out either.
    {"Down_Verdict_Silence", Down, {"--silent-at", "verdict"}, Outcome::Failed, F, F, {kFailed}},
    {"Down_Verdict_Garbage", Down, {"--garbage-at", "verdict"}, Outcome::Failed, F, F, {kFailed}},
    {"Down_Verdict_HangUp", Down, {"--hang-up-at", "verdict"}, Outcome::Failed, F, F, {kFailed}},
    {"Down_Verdict_001", Down, {"--verdict", "001"}, Outcome::Failed, F, F, {kFailed}},
    // Streams whose counts exceed the tables (every entry present) or the bytes sent.
    {"Up_Stream_71Satellites", Up, {"--overflow", "satellites"}, Outcome::Failed, F, T, {}},
    {"Up_Stream_171Transponders", Up, {"--overflow", "transponders"}, Outcome::Failed, F, T, {}},
    {"Up_Stream_3501Tv", Up, {"--overflow", "tv"}, Outcome::Failed, F, T, {}},
    {"Up_Stream_1501Radio", Up, {"--overflow", "radio"}, Outcome::Failed, F, T, {}},
    {"Up_Stream_Short", Up, {"--short-stream", "20"}, Outcome::Failed, F, T, {}},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What the read and write commands add to the transfer's own messages.
std::string commandMessage(const Case& c) {
    if (c.dir == Dir::Upload && c.outcome != Outcome::Received)
        return std::string(c.timedOut   ? link::kReadFailTimeOut
                           : c.crcError ? link::kReadFailCrc
                                        : link::kReadFailPort);
    if (c.dir == Dir::Download && c.outcome == Outcome::PortFailed)
        return std::string(link::kWriteFailPort);
    return {};
}

// The terminal form of messages: one per line, carriage returns as line breaks.
std::string asPrinted(std::vector<std::string> messages) {
    std::string out;
    for (auto& m : messages) {
        for (char& ch : m)
            if (ch == '\r')
                ch = '\n';
        out += m + '\n';
    }
    return out;
}

std::vector<std::string> emulatorArgs(const Case& c) {
    // The receiver answers at the first speed tried, so that only the fault costs time.
    std::vector<std::string> args{"--speed", "57600"};
    args.insert(args.end(), c.emulator.begin(), c.emulator.end());
    return args;
}

class HostileReceiver : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        // A normal-model list for the receiver to take, and a file to be left alone.
        ASSERT_TRUE(datafile::writeSatelliteFileTo(*emulator::makeSampleDatabase(10), data));
        previous = readBytes(data);
    }

    // The document, which the test drives directly.
    void runDocument(const Case& c) {
        EmulatorProcess emu(emulatorArgs(c), dir.file("emu-doc.err"));
        ASSERT_FALSE(emu.device().empty()) << readText(dir.file("emu-doc.err"));
        auto doc = std::make_unique<CTovanelDoc>();
        FakePrompter prompter;
        doc->setPrompter(&prompter);
        serialLink(*doc).m_serialPort.setDevicePath(1, emu.device());
        serialLink(*doc).m_serialPort.setReadTimeout(kTestReadTimeoutMs);
        doc->ReadSatelliteFile(data);
        ASSERT_TRUE(doc->m_hasData);
        if (c.dir == Dir::Upload) {
            // Counts that differ from the receiver's, so that a received list shows.
            doc->m_tvCount = 7;
            doc->m_radioCount = 1;
        }
        doc->clipboard().tv.fill(0x5A);
        const auto image = doc->image();
        const auto counts =
            std::tuple(doc->m_modelCode, doc->m_satelliteCount, doc->m_tvCount, doc->m_radioCount);

        const auto start = std::chrono::steady_clock::now();
        bool result = false;
        if (c.dir == Dir::Upload)
            result = serialLink(*doc).UploadInfo();
        else
            result = serialLink(*doc).DownloadInfo();
        const double seconds = secondsSince(start);
        std::printf("%s: the document's transfer ended after %.2f s\n", c.name, seconds);
        EXPECT_LT(seconds, kFailWithinSeconds);

        const bool done = c.outcome == Outcome::Received || c.outcome == Outcome::Sent;
        if (c.dir == Dir::Upload)
            EXPECT_EQ(result, done);
        else
            EXPECT_EQ(result, c.outcome != Outcome::PortFailed);
        EXPECT_EQ(serialLink(*doc).m_receiverAccepted, c.outcome == Outcome::Sent);
        EXPECT_EQ(serialLink(*doc).m_timedOut, c.timedOut);
        EXPECT_EQ(serialLink(*doc).m_crcError, c.crcError);
        EXPECT_FALSE(serialLink(*doc).m_outOfMemory);
        EXPECT_EQ(prompter.texts(), c.shown);

        // Closed, and free for the next program (unless the line itself is gone).
        EXPECT_FALSE(serialLink(*doc).m_serialPort.isOpen());
        if (std::filesystem::exists(emu.device())) {
            CSerialPort next;
            next.setDevicePath(1, emu.device());
            EXPECT_TRUE(next.Open(1, 57600));
        }

        const auto countsAfter =
            std::tuple(doc->m_modelCode, doc->m_satelliteCount, doc->m_tvCount, doc->m_radioCount);
        if (c.dir == Dir::Download || c.outcome == Outcome::PortFailed) {
            // Nothing received: the document is as it was.
            EXPECT_TRUE(doc->m_hasData);
            EXPECT_TRUE(doc->image() == image);
            EXPECT_EQ(countsAfter, counts);
            EXPECT_EQ(doc->clipboard().tv[0], 0x5A);
        } else if (c.outcome == Outcome::Failed) {
            // Dropped: no data, clipboard cleared, the first four bytes of the
            // satellite table zeroed and nothing of the damaged stream taken in.
            EXPECT_FALSE(doc->m_hasData);
            EXPECT_EQ(doc->clipboard().tv[0], 0);
            auto expected = image;
            std::fill_n(expected.begin() + layout::kSatelliteTableOffset, 4, 0);
            EXPECT_TRUE(doc->image() == expected);
            EXPECT_EQ(countsAfter, counts);
        } else {
            EXPECT_TRUE(doc->m_hasData);
            EXPECT_EQ(doc->m_satelliteCount, 3);
            EXPECT_EQ(doc->m_tvCount, 12);
            EXPECT_EQ(doc->m_radioCount, 5);
        }
    }

    // tovanel-cli read-receiver / write-receiver, whose messages are the
    // command's, and whose files must survive a failure.
    void runCli(const Case& c) {
        EmulatorProcess emu(emulatorArgs(c), dir.file("emu-cli.err"));
        ASSERT_FALSE(emu.device().empty()) << readText(dir.file("emu-cli.err"));
        const std::string output = dir.file("previous.std");
        writeBytes(output, previous.data(), previous.size());
        std::vector<std::string> args{c.dir == Dir::Upload ? "read-receiver" : "write-receiver", "--device",
                                      emu.device(), "--read-timeout", std::to_string(kTestReadTimeoutMs)};
        if (c.dir == Dir::Upload)
            args.insert(args.end(), {"-o", output});
        else
            args.push_back(data);

        const auto start = std::chrono::steady_clock::now();
        const CliResult r = test::runCli(args);
        const double seconds = secondsSince(start);
        std::printf("%s: tovanel-cli ended after %.2f s\n", c.name, seconds);
        EXPECT_LT(seconds, kFailWithinSeconds);

        const bool done = c.outcome == Outcome::Received || c.outcome == Outcome::Sent;
        EXPECT_EQ(r.status, done ? 0 : 1) << r.err;
        std::vector<std::string> messages = c.shown;
        if (const std::string m = commandMessage(c); !m.empty())
            messages.push_back(m);
        EXPECT_EQ(r.err, asPrinted(messages));
        EXPECT_EQ(readBytes(data), previous);
        if (c.dir == Dir::Upload && c.outcome == Outcome::Received) {
            EXPECT_EQ(r.out.rfind("read Normal Model 10: 3 satellites, 12 TV and 5 radio services", 0), 0u)
                << r.out;
        } else {
            EXPECT_EQ(readBytes(output), previous);
        }
    }

    TempDir dir;
    std::string data = dir.file("list.std");
    std::vector<std::uint8_t> previous;
};

TEST_P(HostileReceiver, FailsCleanlyWithItsCause) {
    const Case& c = GetParam();
    {
        SCOPED_TRACE("document");
        runDocument(c);
    }
    {
        SCOPED_TRACE("tovanel-cli");
        runCli(c);
    }
    // The emulator runs under the same sanitizers; its reports end up in its log.
    for (const char* log : {"emu-doc.err", "emu-cli.err"}) {
        const std::string text = readText(dir.file(log));
        EXPECT_EQ(text.find("Sanitizer"), std::string::npos) << text;
        EXPECT_EQ(text.find("runtime error"), std::string::npos) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Matrix, HostileReceiver, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tovanel::test
