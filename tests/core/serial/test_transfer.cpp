/*
 * Tests the transfer protocol of SerialLink: its CRC-16, the block frames SendImage writes, and
 * full write-then-read-back round trips for each model class. It also covers the shared fault
 * table, blocks arriving out of turn, and the port-check and class-mismatch paths. Link wires a
 * document to an emulated receiver through an in-process line and records prompts and progress
 * calls. Its connect() replaces only the program side while the receiver keeps its state, so one
 * receiver can take a download and then serve it back as an upload. framesAfterCommand turns the
 * written bytes back into frames for checking.
 */
#include "database/tovaneldoc.h"
#include "emulator/inprocessline.h"
#include "serial/dbstream.h"
#include "serial/seriallink.h"

#include "fakeprompter.h"
#include "linkfaults.h"
#include "linktexts.h"
#include "randomimage.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tovanel {
namespace {

using emulator::Stage;

using test::kDone;
using test::kFailed;
using test::streamOf;

// Records start calls as "start caption lower..upper @position" and stops as "stop", with
// positions kept apart, so tests compare whole call sequences.
class RecordingProgress final : public Progress {
  public:
    void StartProgress(std::string_view caption, int lower, int upper, int position) override {
        calls.push_back("start " + std::string(caption) + " " + std::to_string(lower) + ".." +
                        std::to_string(upper) + " @" + std::to_string(position));
    }
    void SetProgressPos(int position) override { positions.push_back(position); }
    void StopProgress() override { calls.push_back("stop"); }
    std::vector<std::string> calls;
    std::vector<int> positions;
};

// The program's document against an emulated receiver in the same thread.
struct Link {
    // The receiver takes the given database, or the sample one for the model code (10 by default).
    explicit Link(emulator::Options options = {}, std::unique_ptr<CTovanelDoc> db = nullptr)
        : receiver(db ? std::move(db) : emulator::makeSampleDatabase(options.modelCode.value_or(10)),
                   options) {
        connect();
    }
    // A new program-side document on the same line to the same receiver.
    void connect() {
        // Recorders are cleared here so each connect starts a clean record for the new document.
        doc = std::make_unique<CTovanelDoc>();
        prompter.shown.clear();
        progress.calls.clear();
        progress.positions.clear();
        auto owned = std::make_unique<emulator::InProcessLine>(receiver);
        line = owned.get();
        // serial() reads the current doc, so the line must be set after doc is replaced; the
        // receiver itself is kept.
        serial().m_serialPort.setLine(std::move(owned));
        doc->setPrompter(&prompter);
        serial().setProgress(&progress);
    }
    SerialLink& serial() { return serialLink(*doc); }

    emulator::ReceiverEmulator receiver;
    std::unique_ptr<CTovanelDoc> doc = std::make_unique<CTovanelDoc>();
    emulator::InProcessLine* line;
    test::FakePrompter prompter;
    RecordingProgress progress;
};

// CRC-16/ARC has initial value 0 and no final xor, so the standard check string gives 0xBB3D and
// empty or all-zero input gives 0.
TEST(Crc16, IsCrc16Arc) {
    const char* check = "123456789";
    EXPECT_EQ(SerialLink::Crc16(reinterpret_cast<const std::uint8_t*>(check), 9), 0xBB3D);
    EXPECT_EQ(SerialLink::Crc16(nullptr, 0), 0);
    const std::uint8_t zeros[64] = {};
    EXPECT_EQ(SerialLink::Crc16(zeros, 64), 0);
}

// The frames SendImage writes, decoded from the bytes on the line after the
// download command.
std::vector<link::BlockFrame> framesAfterCommand(const std::vector<std::uint8_t>& w, std::uint32_t& length) {
    // Layout after the 14-byte command text: 0x55 0x66, a 4-byte length, 12 further header bytes
    // (hence at += 16), then frames of 0x55 0x66 + 2-byte index + 2-byte check + 64 data bytes.
    const std::string all(w.begin(), w.end());
    std::size_t at = all.find("\rdownloadinfo\r") + 14;
    EXPECT_EQ(w[at], 0x55);
    EXPECT_EQ(w[at + 1], 0x66);
    at += 2;
    // Copied in host byte order, so the length matches as written on a little-endian host.
    std::memcpy(&length, &w[at], 4);
    at += 16;
    std::vector<link::BlockFrame> frames;
    // Stops at the first position without room for a whole frame or without the 0x55 0x66 marker.
    while (at + 2 + 68 <= w.size() && w[at] == 0x55 && w[at + 1] == 0x66) {
        at += 2;
        link::BlockFrame f;
        f.index = static_cast<std::uint16_t>(w[at] | (w[at + 1] << 8));
        f.check = static_cast<std::uint16_t>(w[at + 2] | (w[at + 3] << 8));
        std::memcpy(f.data.data(), &w[at + 4], 64);
        frames.push_back(f);
        at += 68;
    }
    return frames;
}

TEST(SendImage, BlocksEndWithAZeroFilledFinalBlock) {
    // Frames are length / 64 + 1: 100 gives 2 (36 bytes then zeros), 128 gives 3 with a final
    // all-zero block, 1 gives 1.
    for (std::uint32_t length : {100u, 128u, 1u}) {
        SCOPED_TRACE(length);
        Link link;
        std::vector<std::uint8_t> bytes(length);
        for (std::size_t i = 0; i < length; ++i)
            bytes[i] = static_cast<std::uint8_t>(i + 1);
        // The test writes the command text itself and purges the receiver's reply, so SendImage's
        // frames follow the command in written().
        ASSERT_TRUE(link.serial().PortCheck());
        link.serial().m_serialPort.Write(reinterpret_cast<const std::uint8_t*>("\rdownloadinfo\r"), 14);
        link.serial().m_serialPort.Purge(CSerialPort::kPurgeRxClear);
        EXPECT_TRUE(link.serial().SendImage(bytes.data(), length));

        std::uint32_t announced = 0;
        const auto frames = framesAfterCommand(link.line->written(), announced);
        EXPECT_EQ(announced, length);
        ASSERT_EQ(frames.size(), length / 64 + 1);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i].index, i);
            // The check covers all 64 data bytes, zero padding included.
            EXPECT_EQ(frames[i].check, SerialLink::Crc16(frames[i].data.data(), 64));
            for (std::size_t k = 0; k < 64; ++k) {
                const std::size_t pos = i * 64 + k;
                EXPECT_EQ(frames[i].data[k], pos < length ? bytes[pos] : 0);
            }
        }
        // The progress range runs 0..length / 64 and gets one position per full block, e.g. 128
        // gives 0..2 and two positions.
        const std::string firstRange =
            "start Download to SetTopBox 0.." + std::to_string(length / 64) + " @0";
        EXPECT_EQ(link.progress.calls, (std::vector<std::string>{firstRange, "stop"}));
        EXPECT_EQ(link.progress.positions.size(), length / 64);
    }
}

// Writing a database and reading it back through the receiver, for each class.
TEST(Transfer, RoundTripForEveryModelClass) {
    // Code 18 is played by a class-10 receiver and is read back as 16.
    for (std::uint16_t code : {10, 12, 16, 18}) {
        SCOPED_TRACE(code);
        auto original = std::make_unique<CTovanelDoc>();
        test::fillRandomImage(*original, {code, 5, 7, 40, 12}, code);
        // No LNB without oscillator, which the receiving side would replace.
        for (std::size_t s = 0; s < 5; ++s)
            for (std::size_t t = 0; t < 2; ++t)
                original->satellite(s).lnb(t).setLoLow(9750);
        emulator::Options options;
        options.modelCode = static_cast<std::uint16_t>(code == 18 ? 10 : code);
        Link writer(options);
        writer.doc->setModelCode(code);
        // The image is copied raw while the counts and hasData are set separately.
        std::memcpy(writer.doc->image().data(), original->image().data(), original->image().size());
        writer.doc->setSatelliteCount(5);
        writer.doc->setTvCount(40);
        writer.doc->setRadioCount(12);
        writer.doc->setHasData(true);
        EXPECT_TRUE(writer.serial().DownloadInfo());
        EXPECT_EQ(writer.prompter.texts(), std::vector<std::string>{kDone});
        EXPECT_TRUE(writer.serial().m_receiverAccepted);
        EXPECT_FALSE(writer.serial().m_serialPort.isOpen());
        EXPECT_EQ(writer.receiver.downloadsDone(), 1);

        // Expected stream is built from the writer's image as it stands after the download, with
        // the same code and counts.
        auto sent = std::make_unique<CTovanelDoc>();
        std::memcpy(sent->image().data(), writer.doc->image().data(), sent->image().size());
        sent->setModelCode(code);
        sent->setSatelliteCount(5);
        sent->setTvCount(40);
        sent->setRadioCount(12);

        // A second program reads it back into an image that starts with noise:
        // everything that counts must come over.
        auto& reader = writer;
        // Reuses the writer's Link: a fresh document on the same receiver, which now holds the
        // downloaded database.
        reader.connect();
        // Seed 42 fills the image with noise and hasData is cleared, so only what is received can
        // make it match.
        test::fillRandomImage(*reader.doc, {10, 0, 0, 0, 0}, 42);
        reader.doc->setHasData(false);
        EXPECT_TRUE(reader.serial().UploadInfo());
        EXPECT_TRUE(reader.doc->hasData());
        EXPECT_FALSE(reader.serial().m_timedOut || reader.serial().m_crcError ||
                     reader.serial().m_outOfMemory);
        EXPECT_EQ(reader.doc->m_modelCode, code == 18 ? 16 : code);
        EXPECT_EQ(streamOf(*reader.doc), streamOf(*sent));
        // An upload ends with a 0xFF written to the receiver, and a clean one shows no prompt.
        EXPECT_EQ(reader.line->written().back(), 0xFF);
        EXPECT_TRUE(reader.prompter.shown.empty());
        EXPECT_EQ(reader.progress.calls.front().rfind("start Cihazdan Blg.Aliyor.. 0..", 0), 0u);
    }
}

// Every case of the shared fault table that an in-process line can play.
TEST(InProcessFaults, EndWithTheirCause) {
    for (const test::FaultCase& c : test::faultCases()) {
        // Cases marked for other transports only are skipped.
        if (!(c.transports & test::InProcess))
            continue;
        SCOPED_TRACE(c.name);
        emulator::Options options;
        options.speed = 57600;
        options.faults = c.faults;
        Link link(options);
        test::FaultCaseRun run(c, *link.doc);
        // Bytes written before the transfer, so a failed upload can be shown to have sent more.
        const auto written = link.line->written().size();
        run.check(run.transfer(), link.prompter);
        // Progress either never started or ended with stop.
        EXPECT_TRUE(link.progress.calls.empty() || link.progress.calls.back() == "stop");
        // A failed receive still tells the receiver it is over, unless the line is gone.
        if (c.dir == test::Dir::Upload && c.outcome == test::Outcome::Failed) {
            ASSERT_GT(link.line->written().size(), written);
            // The closing 0xFF is sent unless the port reports the device gone.
            EXPECT_EQ(link.line->written().back() == 0xFF, !link.serial().serialPort().deviceGone());
        }
    }
}

// Blocks are placed by the index they carry, not by their turn: two full
// blocks that come in each other's turn still make the receiver's stream.
TEST(Upload, BlocksOutOfTurnArePlacedByTheirIndex) {
    // swapBlock sends block n and n + 1 in each other's turn, here at the start and further in.
    for (const int swapped : {0, 5, 10}) {
        SCOPED_TRACE(swapped);
        emulator::Options options;
        options.faults.swapBlock = swapped;
        Link link(options);
        // Two blocks that differ, or placing them by turn would go unseen.
        const auto sent = streamOf(link.receiver.database());
        const auto at = sent.begin() + swapped * 64;
        // Both swapped blocks must differ, otherwise placing by turn would pass unseen.
        ASSERT_FALSE(std::equal(at, at + 64, at + 64));
        EXPECT_TRUE(link.serial().UploadInfo());
        EXPECT_FALSE(link.serial().m_crcError);
        EXPECT_EQ(streamOf(*link.doc), streamOf(link.receiver.database()));
    }
}

// The final block out of its turn, swapped with the block before it by
// number or by `final`, has no full slot to go to: the read fails.
TEST(Upload, TheFinalBlockOutOfTurnFailsTheRead) {
    // Used only to learn the stream size, and with it the number of blocks.
    const Link probe;
    // Full blocks and the final one, which may hold fewer than 64 bytes.
    const std::size_t blocks = streamOf(probe.receiver.database()).size() / 64 + 1;
    ASSERT_GE(blocks, 3u);
    // blocks - 2 swaps the last full block with the final one; kFinalBlock selects the swap by the
    // final marker instead.
    for (const int swapped : {static_cast<int>(blocks) - 2, emulator::kFinalBlock}) {
        SCOPED_TRACE(swapped);
        emulator::Options options;
        options.faults.swapBlock = swapped;
        Link link(options);
        EXPECT_FALSE(link.serial().UploadInfo());
        // The failure is recorded as a CRC error.
        EXPECT_TRUE(link.serial().m_crcError);
    }
}

TEST(Upload, PortCheckFailureLeavesTheImageAlone) {
    emulator::Options options;
    // The receiver stays silent at the port check, so the upload ends as a time out.
    options.faults.silentAt = Stage::PortCheck;
    options.speed = 57600;
    Link link(options);
    link.doc->image()[0] = 0x12;
    EXPECT_FALSE(link.serial().UploadInfo());
    EXPECT_TRUE(link.serial().m_timedOut);
    // The planted 0x12 survives, and the port was opened once at 57600.
    EXPECT_EQ(link.doc->image()[0], 0x12);
    EXPECT_EQ(link.line->openedSpeeds(), std::vector<int>{57600});
}

TEST(Download, PortCheckFailureIsLeftToTheCommand) {
    emulator::Options options;
    options.faults.oldApplication = true;
    Link link(options);
    test::fillRandomImage(*link.doc, {10, 1, 1, 1, 1});
    // Unlike DownloadCommand, DownloadInfo shows only the too-old notice, without the port text.
    EXPECT_FALSE(link.serial().DownloadInfo());
    EXPECT_EQ(
        link.prompter.texts(),
        std::vector<std::string>{"STB application version is too old.\r\rChange STB Application program."});
}

// A class-12 document sent to a class-16 receiver is refused with a message but returns true, and
// no downloadinfo command is ever written.
TEST(Download, ClassMismatchEndsAsHandled) {
    emulator::Options options;
    options.modelCode = 16;
    Link link(options);
    test::fillRandomImage(*link.doc, {12, 1, 1, 1, 1});
    EXPECT_TRUE(link.serial().DownloadInfo());
    EXPECT_EQ(link.prompter.texts(),
              std::vector<std::string>{"This Information cannot be downloaded\r\rto Non Positioner Model!"});
    EXPECT_EQ(link.receiver.downloadsDone(), 0);
    const std::string sent(link.line->written().begin(), link.line->written().end());
    EXPECT_EQ(sent.find("downloadinfo"), std::string::npos);
}

} // namespace
} // namespace tovanel
