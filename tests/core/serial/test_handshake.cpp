/*
 * Drives SerialLink's port check and identification check over scripted or emulated lines. The
 * fixture's line answers only the exact port-check command, with a reply chosen by the speed it
 * was opened at, and records opens, writes, purges and closes. Each test can therefore check which
 * speeds were tried, what was sent, and whether the port was left open. The identification test
 * runs the port check against an in-process receiver emulator of one model class, then checks that
 * data of another class is refused with an error prompt and a closed port.
 */
#include "database/tovaneldoc.h"
#include "emulator/inprocessline.h"
#include "serial/seriallink.h"

#include "fakeprompter.h"
#include "scriptedline.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

using test::bytesOf;

// A receiver that answers the port check with `reply57600` at 57,600 bit/s
// and `reply115200` at 115,200 bit/s.
struct PortCheckFixture : ::testing::Test {
    // Replaces the port's line with a scripted one and keeps a raw pointer for inspection, while
    // the port owns the line from here on.
    void answer(std::vector<std::uint8_t> at57600, std::vector<std::uint8_t> at115200) {
        auto owned = std::make_unique<test::ScriptedLine>(
            [=](std::span<const std::uint8_t> w, int speed) -> std::vector<std::uint8_t> {
                // Anything but the exact command gets no reply at all.
                if (std::string(w.begin(), w.end()) != "\rport check\r")
                    return {};
                return speed == 57600 ? at57600 : at115200;
            });
        line = owned.get();
        serial().m_serialPort.setLine(std::move(owned));
        doc->setPrompter(&prompter);
    }
    SerialLink& serial() { return serialLink(*doc); }

    // OutcomesByModeAndReply recreates this for each case, so answer has to run again to reinstall
    // the line and the prompter.
    std::unique_ptr<CTovanelDoc> doc = std::make_unique<CTovanelDoc>();
    test::FakePrompter prompter;
    test::ScriptedLine* line = nullptr;
};

// The filler holds no digits, so it never matches a speed.
std::vector<std::uint8_t> plain(std::size_t n) {
    return std::vector<std::uint8_t>(n, 'x');
}

TEST_F(PortCheckFixture, OutcomesByModeAndReply) {
    const auto noise = std::vector<std::uint8_t>{'O', 'K', 0xE6, 0x98};
    // 95 filler bytes and then 57600, so the match completes on the 100th byte and still counts,
    // whereas 100 bytes without it fail.
    std::vector<std::uint8_t> hundredth = plain(95);
    for (char c : std::string("57600"))
        hundredth.push_back(static_cast<std::uint8_t>(c));
    struct Case {
        const char* name;
        std::uint8_t mode;
        std::vector<std::uint8_t> at57600, at115200;
        bool result;
        // m_speedMode 0 tries 57600 and then 115200, 1 only 57600, 2 only 115200, and 3 opens
        // nothing; a silent reply sets m_timedOut and stops without trying another speed.
        std::vector<int> speeds; // every Open
        bool timedOut;
    } cases[] = {
        {"match at 57600", 0, bytesOf("\r\nbaud 57600"), {}, true, {57600}, false},
        {"digits mid-reply", 0, bytesOf("ab57600cd"), {}, true, {57600}, false},
        {"100th byte ends it", 1, hundredth, {}, true, {57600}, false},
        {"garbled then 115200", 0, noise, bytesOf("baud 115200"), true, {57600, 115200}, false},
        {"no answer, both speeds", 0, plain(100), plain(120), false, {57600, 115200}, false},
        {"no answer, mode 1", 1, plain(100), bytesOf("57600"), false, {57600}, false},
        {"garbled, mode 2", 2, bytesOf("57600"), noise, false, {115200}, false},
        {"silent at 57600", 0, {}, bytesOf("115200"), false, {57600}, true},
        {"silent after some bytes", 2, {}, bytesOf("baud 1152"), false, {115200}, true},
        {"mode 3", 3, bytesOf("57600"), bytesOf("115200"), false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document per case gives a fresh link, so no speed mode, open port or timeout
        // flag carries over.
        doc = std::make_unique<CTovanelDoc>();
        prompter.shown.clear();
        answer(c.at57600, c.at115200);
        serial().m_speedMode = c.mode;
        EXPECT_EQ(serial().PortCheck(), c.result);
        EXPECT_EQ(line->speeds, c.speeds);
        EXPECT_EQ(serial().m_timedOut, c.timedOut);
        // The port stays open only after a match, at the speed that matched.
        EXPECT_EQ(serial().m_serialPort.isOpen(), c.result);
        if (c.result) {
            EXPECT_EQ(serial().m_serialPort.speed(), c.speeds.back());
        }
        EXPECT_TRUE(prompter.shown.empty());
    }
}

TEST_F(PortCheckFixture, OldApplicationIsToldAndEndsTheCheck) {
    // This reply ends the check at the first speed with a plain notice and a closed port, even
    // though 115200 would have matched.
    answer(bytesOf("\r\n*** Invalid command ***"), bytesOf("115200"));
    EXPECT_FALSE(serial().PortCheck());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              "STB application version is too old.\r\rChange STB Application program.");
    EXPECT_EQ(prompter.shown[0].caption, kAppTitle);
    EXPECT_EQ(prompter.shown[0].icon, PromptIcon::None);
    EXPECT_FALSE(serial().m_serialPort.isOpen());
    EXPECT_EQ(line->speeds.size(), 1u);
}

TEST_F(PortCheckFixture, CommandGoesToTheChosenPortAndAnswersBeforeThePurgeSurvive) {
    answer(bytesOf("57600"), {});
    // Port index 1 selects the device registered as number 2.
    serial().m_portIndex = 1;
    serial().m_serialPort.setDevicePath(2, "/dev/ttyUSB3");
    ASSERT_TRUE(serial().PortCheck());
    EXPECT_EQ(line->devices.front(), "/dev/ttyUSB3");
    EXPECT_EQ(line->written, bytesOf("\rport check\r"));
    // At least one purge happens, and the check still succeeds on the reply.
    EXPECT_GE(line->purges, 1);
}

// Another program that opens the device once the receiver has answered
// finds it taken: the check keeps the port it opened.
TEST_F(PortCheckFixture, MatchKeepsThePortItOpened) {
    answer({}, {});
    // Shared so the reply callback can reach its own line, which exists only after the callback is
    // built.
    auto taken = std::make_shared<test::ScriptedLine*>(nullptr);
    // Answering marks the line unopenable, so any reopen after the match would fail the check.
    auto owned = std::make_unique<test::ScriptedLine>([taken](std::span<const std::uint8_t>, int) {
        (*taken)->failOpen = true;
        return bytesOf("baud 57600");
    });
    *taken = owned.get();
    serial().m_serialPort.setLine(std::move(owned));
    ASSERT_TRUE(serial().PortCheck());
    EXPECT_TRUE(serial().m_serialPort.isOpen());
    // Opened once, at 57600, and never closed.
    EXPECT_EQ((*taken)->speeds, std::vector<int>{57600});
    EXPECT_EQ((*taken)->closes, 0);
}

TEST_F(PortCheckFixture, PortThatCannotBeOpenedFailsQuietly) {
    answer(bytesOf("57600"), {});
    // A failed open is not a time-out and brings no prompt.
    line->failOpen = true;
    serial().m_timedOut = false;
    EXPECT_FALSE(serial().PortCheck());
    EXPECT_FALSE(serial().m_timedOut);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(line->speeds.size(), 1u); // no second speed after an open failure
}

// The identification check against a receiver of each class.
TEST(Identification, RefusesDataOfAnotherClass) {
    const std::string nonPos = "This Information cannot be downloaded\r\rto Non Positioner Model!";
    const std::string nonTwin = "This Information cannot be downloaded\r\rto Non Twin-Tuner Model!";
    const std::string special = "This Information cannot be downloaded\r\rto Specialized Model!";
    struct Case {
        int receiver; // -1: silent
        std::uint16_t data;
        std::string refusal;
    } cases[] = {
        {2, 4, ""},        {4, 2, ""},        {6, 8, special},     {10, 8, ""},
        {10, 12, nonPos},  {16, 12, nonPos},  {10, 1006, nonTwin}, {12, 16, nonTwin},
        {16, 10, special}, {14, 11, special}, {-1, 10, ""},        {-1, 16, nonTwin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.receiver) + " <- " + std::to_string(c.data));
        emulator::Options options;
        options.speed = 57600;
        // A silent receiver still needs a model code for the emulator, and it stops answering at
        // the identification stage.
        options.modelCode = static_cast<std::uint16_t>(c.receiver < 0 ? 10 : c.receiver);
        if (c.receiver < 0)
            options.faults.silentAt = emulator::Stage::Sysid;
        emulator::ReceiverEmulator receiver(emulator::makeSampleDatabase(10), options);
        auto doc = std::make_unique<CTovanelDoc>();
        test::FakePrompter prompter;
        doc->setPrompter(&prompter);
        // The document's link talks to the emulator in-process, and the port check must pass
        // before identification is tried.
        serialLink(*doc).m_serialPort.setLine(std::make_unique<emulator::InProcessLine>(receiver));
        doc->setModelCode(c.data);
        ASSERT_TRUE(serialLink(*doc).PortCheck());
        // Identification passes only where no refusal is expected, so a silent receiver takes data
        // of code 10 but refuses 16 as non-twin-tuner.
        EXPECT_EQ(serialLink(*doc).CheckIdentification(), c.refusal.empty());
        if (c.refusal.empty()) {
            EXPECT_TRUE(prompter.shown.empty());
            EXPECT_TRUE(serialLink(*doc).m_serialPort.isOpen());
        } else {
            ASSERT_EQ(prompter.shown.size(), 1u);
            EXPECT_EQ(prompter.shown[0].text, c.refusal);
            EXPECT_EQ(prompter.shown[0].icon, PromptIcon::Error);
            EXPECT_EQ(prompter.shown[0].caption, kAppTitle);
            EXPECT_FALSE(serialLink(*doc).m_serialPort.isOpen());
        }
    }
}

} // namespace
} // namespace tovanel
