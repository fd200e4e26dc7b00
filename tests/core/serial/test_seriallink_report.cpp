/*
 * Tests how SerialLink tells the user why an upload or download failed, against an emulated
 * receiver reached through an in-process line on the same thread. Bench builds a document, takes
 * its SerialLink, gives the port a line wired to the receiver and installs a fake prompter. Each
 * test then sets or reads the cause flags m_outOfMemory, m_timedOut and m_crcError and compares
 * the prompted texts. The command tests set all three flags first, so a stale cause would show up
 * as an extra or wrong text.
 */
#include "database/tovaneldoc.h"
#include "emulator/inprocessline.h"
#include "serial/protocol.h"
#include "serial/seriallink.h"

#include "fakeprompter.h"
#include "linktexts.h"
#include "randomimage.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using emulator::Stage;

// Compared byte for byte with what the prompter shows, so the paired \r separators must match
// exactly.
const std::string kTimeOut = "STB Information reading fail.\r\rTime Out! Please Retry.";
const std::string kCrc = "STB Information reading fail.\r\rCRC Error occurred. Please Retry.";
const std::string kMemory =
    "STB Information reading fail.\r\rMemory allocation error occurred. Please Retry.";
const std::string kPort =
    "STB Information reading fail.\r\rCheck the serial port and STB application version.";

// A document talking to an emulated receiver in the same thread.
struct Bench {
    // The receiver's database is the sample one for options.modelCode, or for code 10 when none is
    // set.
    explicit Bench(emulator::Options options = {})
        : receiver(emulator::makeSampleDatabase(options.modelCode.value_or(10)), options) {
        // The raw pointer is kept before ownership moves into the port, so tests can still read
        // the opened speeds and written bytes; it is valid while the port holds the line.
        auto owned = std::make_unique<emulator::InProcessLine>(receiver);
        line = owned.get();
        link.serialPort().setLine(std::move(owned));
        doc->setPrompter(&prompter);
    }
    emulator::ReceiverEmulator receiver;
    std::unique_ptr<CTovanelDoc> doc = std::make_unique<CTovanelDoc>();
    // Initialised from doc, so it must stay declared after doc and is only usable while doc lives.
    SerialLink& link = serialLink(*doc);
    emulator::InProcessLine* line;
    test::FakePrompter prompter;
};

// Memory comes first when flagged, then exactly one text: time out wins over CRC when both are set
// (011 gives kTimeOut), and the port text appears only when neither is set.
TEST(UploadFailureTexts, MemoryFirstThenExactlyOneCause) {
    struct Case {
        bool memory, timedOut, crc;
        std::vector<std::string> texts;
    } cases[] = {
        {false, false, false, {kPort}},         {false, true, false, {kTimeOut}},
        {false, false, true, {kCrc}},           {false, true, true, {kTimeOut}},
        {true, false, false, {kMemory, kPort}}, {true, true, true, {kMemory, kTimeOut}},
        {true, false, true, {kMemory, kCrc}},
    };
    // One Bench serves all cases because each case sets all three flags before asking.
    Bench b;
    for (const Case& c : cases) {
        b.link.m_outOfMemory = c.memory;
        b.link.m_timedOut = c.timedOut;
        b.link.m_crcError = c.crc;
        // The result is copied into a vector so it compares with the expected list whatever
        // container it comes in.
        const auto got = b.link.UploadFailureTexts();
        // The streamed flags label a failing case, e.g. "101" for memory and CRC.
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.texts)
            << c.memory << c.timedOut << c.crc;
    }
}

// Causes left from an earlier command must not colour the next report.
TEST(UploadCommand, ClearsTheCausesAndTellsTheOneThatHappened) {
    struct Case {
        const char* name;
        // Plants one fault in the emulator options before the Bench is built from them.
        void (*set)(emulator::Faults&);
        bool ok;
        std::vector<std::string> texts;
    } cases[] = {
        {"clean", [](auto&) {}, true, {}},
        {"bad CRC", [](auto& f) { f.badCrcBlock = 1; }, false, {kCrc}},
        {"silent after the command", [](auto& f) { f.silentAt = Stage::Command; }, false, {kTimeOut}},
        {"old application",
         [](auto& f) { f.oldApplication = true; },
         false,
         {std::string(link::kTooOldApplication), kPort}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emulator::Options options;
        c.set(options.faults);
        Bench b(options);
        // All three causes are preset so a command that failed to clear them would add a stale
        // text, e.g. kMemory before kCrc.
        b.link.m_outOfMemory = b.link.m_timedOut = b.link.m_crcError = true;
        EXPECT_EQ(b.link.UploadCommand(), c.ok);
        // A successful upload must also mark the document as holding data; a failed one must not.
        EXPECT_EQ(b.doc->hasData(), c.ok);
        EXPECT_EQ(b.prompter.texts(), c.texts);
        // The too-old-application notice is left out of the caption and icon check.
        for (const auto& shown : b.prompter.shown)
            if (shown.text != link::kTooOldApplication) {
                EXPECT_EQ(shown.caption, "Error");
                EXPECT_EQ(shown.icon, PromptIcon::Error);
            }
    }
}

TEST(DownloadCommand, WithoutDataTouchesNoPort) {
    Bench b;
    // With no data the command is refused before any port is opened, so the line records no speed.
    EXPECT_FALSE(b.link.DownloadCommand());
    EXPECT_EQ(b.prompter.texts(), std::vector<std::string>{"Have no STB information."});
    EXPECT_TRUE(b.line->openedSpeeds().empty());
}

TEST(DownloadCommand, ReportsAcceptanceAndClearsEarlierCauses) {
    Bench b;
    test::fillRandomImage(*b.doc, {10, 2, 3, 10, 4});
    b.link.m_outOfMemory = b.link.m_timedOut = b.link.m_crcError = true;
    EXPECT_TRUE(b.link.DownloadCommand());
    EXPECT_EQ(b.prompter.texts(), std::vector<std::string>{test::kDone});
    // Success clears every cause flag that was preset above.
    EXPECT_FALSE(b.link.m_outOfMemory || b.link.m_timedOut || b.link.m_crcError);

    // A second, separate Bench whose receiver plays an old application: the download gets the
    // too-old notice followed by the download-worded port text.
    emulator::Options options;
    options.faults.oldApplication = true;
    Bench old(options);
    test::fillRandomImage(*old.doc, {10, 2, 3, 10, 4});
    EXPECT_FALSE(old.link.DownloadCommand());
    EXPECT_EQ(old.prompter.texts(),
              (std::vector<std::string>{std::string(link::kTooOldApplication),
                                        "STB Information Downloading fail.\r\rCheck the serial port and STB "
                                        "application version."}));
}

// A satellite with more transponders than any stream carries: the stream
// cannot be built, and the user must hear that nothing was written.
TEST(Download, StreamThatCannotBeBuiltIsAToldFailure) {
    Bench b;
    test::fillRandomImage(*b.doc, {10, 2, 3, 10, 4});
    // Satellite 1 gets one transponder more than layout::kTransponderSlots allows.
    b.doc->satellite(1).setTpCount(layout::kTransponderSlots + 1);
    EXPECT_FALSE(b.link.DownloadCommand());
    EXPECT_EQ(b.prompter.texts(), std::vector<std::string>{test::kFailed});
    EXPECT_EQ(b.prompter.shown[0].icon, PromptIcon::Error);
    // The failure is recorded as a CRC error, not as a memory error, and the receiver is not
    // marked as having accepted.
    EXPECT_TRUE(b.link.m_crcError);
    EXPECT_FALSE(b.link.m_outOfMemory);
    EXPECT_FALSE(b.link.m_receiverAccepted);
    EXPECT_FALSE(b.link.serialPort().isOpen());
    const auto& sent = b.line->written();
    ASSERT_GE(sent.size(), 3u);
    // The size check above keeps end() - 3 inside the buffer; the line must end with three 0xFF
    // bytes.
    EXPECT_EQ(std::vector<std::uint8_t>(sent.end() - 3, sent.end()), std::vector<std::uint8_t>(3, 0xFF));
    // Nothing reached the receiver as a finished download.
    EXPECT_EQ(b.receiver.downloadsDone(), 0);
}

} // namespace
} // namespace tovanel
