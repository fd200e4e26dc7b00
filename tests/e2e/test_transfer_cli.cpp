/*
 * End-to-end tests that run the command-line program against the emulator program on a
 * pseudo-terminal. Each case starts an EmulatorProcess whose options set the model, the line speed
 * or a fault, and hands its device to runCli or to a forked child. It then checks the exit status,
 * the exact stderr text and the files left behind. Every loop iteration makes its own TempDir, so
 * files from one case never reach the next. The interrupt test forks and execs the program itself,
 * so that it can signal it in the middle of a read while holding the device open to watch its line
 * settings.
 */
#include "clirun.h"
#include "datafile/satellitefile.h"
#include "emulator/receiver.h"
#include "emulatorprocess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace tovanel::test {
namespace {

// A file whose bytes that do not travel are zero, so that reading it back
// from the receiver gives the same file.
void writeCleanFile(const std::string& path, std::uint16_t model) {
    // An ASSERT here returns only from this helper, not from the calling test, so a failed write
    // shows up later as a missing or differing file.
    auto doc = emulator::makeSampleDatabase(model);
    ASSERT_TRUE(datafile::writeSatelliteFileTo(*doc, path));
}

TEST(CliTransfer, WriteThenReadGivesTheSameFile) {
    // Models 16 and 12 each run the whole round trip. SCOPED_TRACE tags any failure with the
    // model.
    for (std::uint16_t model : {16, 12}) {
        SCOPED_TRACE(model);
        TempDir dir;
        const std::string sent = dir.file("sent.std"), back = dir.file("back.std");
        writeCleanFile(sent, model);
        // The emulator saves what it received to stored.std, which is compared with the sent file
        // further down.
        EmulatorProcess emu(
            {"--model", std::to_string(model), "--speed", "57600", "--save", dir.file("stored.std")},
            dir.file("emu.err"));
        ASSERT_FALSE(emu.device().empty());

        const auto w = runCli({"write-receiver", sent, "--device", emu.device(), "--read-timeout", "500"});
        EXPECT_EQ(w.status, 0) << w.err;
        // The success text goes to stderr and must match exactly, blank line included.
        EXPECT_EQ(w.err, "Settop Box Information Successfully Downloaded!\n\nReboot Settop Box!\n");
        const auto r = runCli({"read-receiver", "--device", emu.device(), "--speed", "57600", "-o", back});
        EXPECT_EQ(r.status, 0) << r.err;
        // The bytes read back equal the bytes sent only because writeCleanFile left the bytes that
        // do not travel at zero.
        EXPECT_EQ(readBytes(back), readBytes(sent));
        EXPECT_EQ(readBytes(dir.file("stored.std")), readBytes(sent));
        EXPECT_EQ(runCli({"info", back}).status, 0);
    }
}

TEST(CliTransfer, ReadWithTagAndTheDemoList) {
    TempDir dir;
    // Model 1006 is the twin-tuner model the refusal and the tag below rely on.
    EmulatorProcess emu({"--model", "1006"}, dir.file("emu.err"));
    const auto w = runCli({"write-receiver", TOVANEL_DEMO_STD, "--device", emu.device()});
    // The demo list is for a normal model: a twin-tuner receiver refuses it.
    EXPECT_EQ(w.status, 1);
    EXPECT_EQ(w.err, "This Information cannot be downloaded\n\nto Specialized Model!\n");
    // With --tag the model's tag goes before the extension: -o rx.std becomes rx[TwinTuner].std.
    const auto r = runCli({"read-receiver", "--device", emu.device(), "-o", dir.file("rx.std"), "--tag"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("rx[TwinTuner].std")));
}

// Ctrl+C or SIGTERM in the middle of a read: the port gets back the line
// settings it had, the program says so and ends as the shell expects of
// that signal, and the -o file is left as it was.
TEST(CliTransfer, AnInterruptedReadLeavesThePortAndTheFileAsFound) {
    // The expected exit codes are 128 plus the signal number, 2 for SIGINT and 15 for SIGTERM, as
    // shells report a death by that signal.
    for (const auto& [signal, status] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
        SCOPED_TRACE(signal);
        TempDir dir;
        // The emulator stops answering at block 3, so the read is still waiting when the signal
        // arrives.
        EmulatorProcess emu({"--speed", "57600", "--silent-at", "block", "--silent-block", "3"},
                            dir.file("emu.err"));
        ASSERT_FALSE(emu.device().empty());
        // The test holds the device too, to see its settings throughout.
        const int slave = ::open(emu.device().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(slave, 0);
        termios before{};
        ASSERT_EQ(::tcgetattr(slave, &before), 0);
        // Canonical mode, echo and 9600 baud differ from what the program sets (57600), so a
        // missing restore is visible afterwards.
        before.c_lflag |= ICANON | ECHO;
        ::cfsetispeed(&before, B9600);
        ::cfsetospeed(&before, B9600);
        ASSERT_EQ(::tcsetattr(slave, TCSANOW, &before), 0);
        // Reading the settings back makes the later comparison use what the driver stored, not
        // what was requested.
        ASSERT_EQ(::tcgetattr(slave, &before), 0);
        const std::string out = dir.file("out.std");
        // The -o file holds "old" beforehand, so a partial or empty write would be seen.
        writeBytes(out, "old", 3);

        const std::string errPath = dir.file("cli.err");
        const pid_t pid = ::fork();
        if (pid == 0) {
            // In the child, stderr is redirected into cli.err before exec; exit 127 marks an exec
            // that failed.
            const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(err, 2);
            std::string program = TOVANEL_CLI_PATH;
            // A 60 s read timeout keeps the timeout from ending the read before the signal does.
            std::vector<std::string> args = {program, "read-receiver",  "--device", emu.device(), "--speed",
                                             "57600", "--read-timeout", "60000",    "-o",         out};
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ASSERT_GT(pid, 0);
        // Wait until the program has set the line up; it then waits for a
        // block that never comes.
        termios during{};
        // Polls every 10 ms, up to 6000 times (60 s), until the output speed reads 57600, the sign
        // that the program has configured the line.
        for (int i = 0; i < 6000; ++i) {
            ASSERT_EQ(::tcgetattr(slave, &during), 0);
            if (::cfgetospeed(&during) == B57600)
                break;
            ::usleep(10000);
        }
        ASSERT_EQ(::cfgetospeed(&during), static_cast<speed_t>(B57600));
        ::usleep(100000);
        // The signal is sent a further 100 ms after the line changed.
        ASSERT_EQ(::kill(pid, signal), 0);
        int wstatus = 0;
        ASSERT_EQ(::waitpid(pid, &wstatus, 0), pid);
        // The program must catch the signal and exit normally; death by the signal itself fails
        // here.
        ASSERT_TRUE(WIFEXITED(wstatus)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(wstatus), status);
        // stderr must hold only this one line, and the output file must keep its old contents.
        EXPECT_EQ(readText(errPath), "interrupted\n");
        EXPECT_EQ(readText(out), "old");

        termios after{};
        ASSERT_EQ(::tcgetattr(slave, &after), 0);
        // The speed and all four flag words must be back to their values before the run.
        EXPECT_EQ(::cfgetospeed(&after), static_cast<speed_t>(B9600));
        EXPECT_EQ(after.c_iflag, before.c_iflag);
        EXPECT_EQ(after.c_oflag, before.c_oflag);
        EXPECT_EQ(after.c_cflag, before.c_cflag);
        EXPECT_EQ(after.c_lflag, before.c_lflag);
        ::close(slave);
    }
}

TEST(CliTransfer, FailuresGiveTheirMessageAndStatus) {
    // One failure scenario: the emulator's options, the CLI command, and the exact stderr
    // expected.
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
         {"write-receiver", "--no-receiver-backup"},
         "Settop Box Information Downloading has failed!\n\nRetry Download!\n"},
        {{"--silent-at", "portcheck", "--speed", "57600"},
         {"write-receiver", "--no-receiver-backup"},
         "STB Information Downloading fail.\n\nCheck the serial port and STB application version.\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        // The first emulator option names the case in failure output.
        SCOPED_TRACE(c.emulator.front());
        const std::string file = dir.file("x.std");
        // Read cases create this file too but never pass it.
        writeCleanFile(file, 10);
        EmulatorProcess emu(c.emulator, dir.file("emu.err"));
        std::vector<std::string> args = c.command;
        // A short 300 ms timeout keeps the silent cases fast. Read cases then get -o out.std and
        // write cases get the file.
        args.insert(args.end(), {"--device", emu.device(), "--read-timeout", "300"});
        if (args.front() == "read-receiver")
            args.insert(args.end(), {"-o", dir.file("out.std")});
        else
            args.push_back(file);
        const auto r = runCli(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        // No failure may leave an output file. Only the read cases name one.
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
        // signalAndWait returns the raw wait status of the emulator process.
        const int status = emu.signalAndWait(signal);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
        const auto err = readAll(dir.file("emu.err"));
        const std::string text(err.begin(), err.end());
        // The counts are zero because no transfer ran before the signal.
        EXPECT_NE(text.find("stopped by signal\nuploads 0, downloads 0\n"), std::string::npos) << text;
    }
}

TEST(CliTransfer, MissingDeviceAndBadOptions) {
    TempDir dir;
    // A device path that does not exist gives status 1, the general message, then the path with
    // "no such device".
    auto r = runCli({"read-receiver", "--device", dir.file("no-such-tty"), "-o", dir.file("o.std")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "STB Information reading fail.\n\nCheck the serial port and STB application version.\n\n" +
                  dir.file("no-such-tty") + ": no such device.\n");
    // A read without --device and a write with no file both end with status 2.
    EXPECT_EQ(runCli({"read-receiver", "--speed", "9600", "-o", dir.file("o.std")}).status, 2);
    EXPECT_EQ(runCli({"write-receiver"}).status, 2);
}

} // namespace
} // namespace tovanel::test
