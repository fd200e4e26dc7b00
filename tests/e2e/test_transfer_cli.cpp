#include "clirun.h"
#include "datafile/satellitefile.h"
#include "emulator/receiver.h"
#include "emulatorprocess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tovanel::test {
namespace {

// A file whose bytes that do not travel are zero, so that reading it back
// from the receiver gives the same file.
void writeCleanFile(const std::string& path, std::uint16_t model) {
    auto doc = emulator::makeSampleDatabase(model);
    ASSERT_TRUE(datafile::writeSatelliteFileTo(*doc, path));
}

TEST(CliTransfer, WriteThenReadGivesTheSameFile) {
    for (std::uint16_t model : {16, 12}) {
        SCOPED_TRACE(model);
        TempDir dir;
        const std::string sent = dir.file("sent.std"), back = dir.file("back.std");
        writeCleanFile(sent, model);
        EmulatorProcess emu(
            {"--model", std::to_string(model), "--speed", "57600", "--save", dir.file("stored.std")},
            dir.file("emu.err"));
        ASSERT_FALSE(emu.device().empty());

        const auto w = runCli({"write-receiver", sent, "--device", emu.device(), "--read-timeout", "500"});
        EXPECT_EQ(w.status, 0) << w.err;
        EXPECT_EQ(w.err, "Settop Box Information Successfully Downloaded!\n\nReboot Settop Box!\n");
        const auto r = runCli({"read-receiver", "--device", emu.device(), "--speed", "57600", "-o", back});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(readBytes(back), readBytes(sent));
        EXPECT_EQ(readBytes(dir.file("stored.std")), readBytes(sent));
        EXPECT_EQ(runCli({"info", back}).status, 0);
    }
}

TEST(CliTransfer, ReadWithTagAndTheDemoList) {
    TempDir dir;
    EmulatorProcess emu({"--model", "1006"}, dir.file("emu.err"));
    const auto w = runCli({"write-receiver", TOVANEL_DEMO_STD, "--device", emu.device()});
    // The demo list is for a normal model: a twin-tuner receiver refuses it.
    EXPECT_EQ(w.status, 1);
    EXPECT_EQ(w.err, "This Information cannot be downloaded\n\nto Specialized Model!\n");
    const auto r = runCli({"read-receiver", "--device", emu.device(), "-o", dir.file("rx.std"), "--tag"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("rx[TwinTuner].std")));
}

TEST(CliTransfer, FailuresGiveTheirMessageAndStatus) {
    struct Case {
        std::vector<std::string> emulator;
        std::vector<std::string> command; // the device and file are added
        std::string err;
    } cases[] = {
        {{"--silent-at", "command"},
         {"read-receiver"},
         "STB Information reading fail.\n\nTime Out! Please Retry.\n"},
        {{"--bad-crc-block", "1"},
         {"read-receiver"},
         "STB Information reading fail.\n\nCRC Error occurred. Please Retry.\n"},
        // Block 3 with block 1's index: every check value is right, the list is not.
        {{"--bad-index-block", "3", "--bad-index", "1"},
         {"read-receiver"},
         "STB Information reading fail.\n\nCRC Error occurred. Please Retry.\n"},
        {{"--old-application"},
         {"read-receiver"},
         "STB application version is too old.\n\nChange STB Application program.\n"
         "STB Information reading fail.\n\nCheck the serial port and STB application version.\n"},
        {{"--speed", "115200"},
         {"read-receiver", "--speed", "57600"},
         "STB Information reading fail.\n\nCheck the serial port and STB application version.\n"},
        {{"--verdict", "001"},
         {"write-receiver"},
         "Settop Box Information Downloading has failed!\n\nRetry Download!\n"},
        {{"--silent-at", "portcheck", "--speed", "57600"},
         {"write-receiver"},
         "STB Information Downloading fail.\n\nCheck the serial port and STB application version.\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        SCOPED_TRACE(c.emulator.front());
        const std::string file = dir.file("x.std");
        writeCleanFile(file, 10);
        EmulatorProcess emu(c.emulator, dir.file("emu.err"));
        std::vector<std::string> args = c.command;
        args.insert(args.end(), {"--device", emu.device(), "--read-timeout", "300"});
        if (args.front() == "read-receiver")
            args.insert(args.end(), {"-o", dir.file("out.std")});
        else
            args.push_back(file);
        const auto r = runCli(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.std")));
    }
}

// The handler only wakes the runner; the program then ends on its own path
// with its summary and status 0.
TEST(EmulatorProgram, StopsOnASignalWithItsSummary) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        TempDir dir;
        EmulatorProcess emu({}, dir.file("emu.err"));
        ASSERT_FALSE(emu.device().empty());
        const int status = emu.signalAndWait(signal);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const auto err = readAll(dir.file("emu.err"));
        const std::string text(err.begin(), err.end());
        EXPECT_NE(text.find("stopped by signal\nuploads 0, downloads 0\n"), std::string::npos) << text;
    }
}

TEST(CliTransfer, MissingDeviceAndBadOptions) {
    TempDir dir;
    auto r = runCli({"read-receiver", "--device", dir.file("no-such-tty"), "-o", dir.file("o.std")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "STB Information reading fail.\n\nCheck the serial port and STB application version.\n\n" +
                  dir.file("no-such-tty") + ": no such device.\n");
    EXPECT_EQ(runCli({"read-receiver", "--speed", "9600", "-o", dir.file("o.std")}).status, 2);
    EXPECT_EQ(runCli({"write-receiver"}).status, 2);
}

} // namespace
} // namespace tovanel::test
