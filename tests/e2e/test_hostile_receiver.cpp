// Every fault a receiver can commit, at every stage of both transfers, against
// the program's document and against tovanel-cli, each over a pseudo-terminal
// served by a tovanel-emulator process.
#include "clirun.h"
#include "datafile/satellitefile.h"
#include "emulator/receiver.h"
#include "emulatorprocess.h"
#include "linkfaults.h"
#include "ptylink.h"
#include "serial/protocol.h"
#include "serial/seriallink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace tovanel::test {
namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What the read and write commands add to the transfer's own messages.
std::string commandMessage(const FaultCase& c) {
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

std::vector<std::string> processArgs(const FaultCase& c) {
    // The receiver answers at the first speed tried, so that only the fault costs time.
    std::vector<std::string> args{"--speed", "57600"};
    const auto faults = emulatorArgs(c.faults);
    args.insert(args.end(), faults.begin(), faults.end());
    return args;
}

std::vector<FaultCase> processCases() {
    std::vector<FaultCase> cases;
    for (const FaultCase& c : faultCases())
        if (c.transports & Process)
            cases.push_back(c);
    return cases;
}

class HostileReceiver : public ::testing::TestWithParam<FaultCase> {
  protected:
    void SetUp() override {
        // A normal-model list for the receiver to take, and a file to be left alone.
        ASSERT_TRUE(datafile::writeSatelliteFileTo(*emulator::makeSampleDatabase(10), data));
        previous = readBytes(data);
    }

    // The document, which the test drives directly.
    void runDocument(const FaultCase& c) {
        EmulatorProcess emu(processArgs(c), dir.file("emu-doc.err"));
        ASSERT_FALSE(emu.device().empty()) << readText(dir.file("emu-doc.err"));
        auto doc = std::make_unique<CTovanelDoc>();
        FakePrompter prompter;
        doc->setPrompter(&prompter);
        serialLink(*doc).m_serialPort.setDevicePath(1, emu.device());
        serialLink(*doc).m_serialPort.setReadTimeout(kTestReadTimeoutMs);
        FaultCaseRun run(c, *doc);

        const auto start = std::chrono::steady_clock::now();
        const bool result = run.transfer();
        std::printf("%s: the document's transfer ended after %.2f s\n", c.name, secondsSince(start));
        run.check(result, prompter);

        // Free for the next program (unless the line itself is gone: the
        // emulator may take it down between the look and the open, so only a
        // line still there after a refused open is a fault).
        if (std::filesystem::exists(emu.device())) {
            CSerialPort next;
            next.setDevicePath(1, emu.device());
            const bool opened = next.Open(1, 57600);
            EXPECT_TRUE(opened || !std::filesystem::exists(emu.device())) << emu.device();
        }
    }

    // tovanel-cli read-receiver / write-receiver, whose messages are the
    // command's, and whose files must survive a failure.
    void runCli(const FaultCase& c) {
        EmulatorProcess emu(processArgs(c), dir.file("emu-cli.err"));
        ASSERT_FALSE(emu.device().empty()) << readText(dir.file("emu-cli.err"));
        const std::string output = dir.file("previous.std");
        writeBytes(output, previous.data(), previous.size());
        std::vector<std::string> args{c.dir == Dir::Upload ? "read-receiver" : "write-receiver", "--device",
                                      emu.device(), "--read-timeout", std::to_string(kTestReadTimeoutMs)};
        if (c.dir == Dir::Upload)
            args.insert(args.end(), {"-o", output});
        else
            // The write's own faults: the read before it is tested on its own.
            args.insert(args.end(), {data, "--no-receiver-backup"});

        const auto start = std::chrono::steady_clock::now();
        const CliResult r = test::runCli(args);
        std::printf("%s: tovanel-cli ended after %.2f s\n", c.name, secondsSince(start));

        const bool done = c.outcome == Outcome::Received || c.outcome == Outcome::Sent;
        EXPECT_EQ(r.status, done ? 0 : 1) << r.err;
        std::vector<std::string> messages = c.shown;
        if (const std::string m = commandMessage(c); !m.empty())
            messages.push_back(m);
        // After a hang-up the device is gone, and the port message says so.
        std::string err = r.err;
        const std::string gone = "\n" + emu.device() + ": no such device.\n";
        if (std::string_view(c.name).find("HangUp") != std::string_view::npos && err.size() > gone.size() &&
            err.compare(err.size() - gone.size(), gone.size(), gone) == 0)
            err.resize(err.size() - gone.size());
        EXPECT_EQ(err, asPrinted(messages));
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
    const FaultCase& c = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Matrix, HostileReceiver, ::testing::ValuesIn(processCases()),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace tovanel::test
