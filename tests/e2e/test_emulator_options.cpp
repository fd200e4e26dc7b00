// tovanel-emulator's block options: each reads the same forms, refuses a
// block no transfer has with one short line, and says its range once.
#include "tempdir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tovanel::test {
namespace {

// Result of one emulator run; status stays -1 unless the child exited normally.
struct EmuRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Forks and execs the emulator at TOVANEL_EMULATOR_PATH, sends its stdout and stderr to files in a
// temp directory, waits for it, then reads both files back. The args are taken by value so the
// child can pass non-const char pointers into them to execv.
EmuRun runEmulator(std::vector<std::string> args) {
    TempDir io;
    const std::string outPath = io.file("out");
    const std::string errPath = io.file("err");
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // A file that cannot be opened ends the child with 127, the same status as a failed exec.
        if (out < 0 || err < 0)
            ::_exit(127);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // Copied into a string because execv needs non-const char pointers.
        std::string program = TOVANEL_EMULATOR_PATH;
        std::vector<char*> argv{program.data()};
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    EmuRun r;
    int wstatus = 0;
    // If the fork or wait fails, or a signal ends the child, the status stays -1.
    if (pid > 0 && ::waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
        r.status = WEXITSTATUS(wstatus);
    // Runs only after the child is gone, so each file is complete; a file that was never created
    // reads as an empty string.
    const auto read = [](const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    r.out = read(outPath);
    r.err = read(errPath);
    return r;
}

// The largest stream (full tables of the largest layout) is 365,223 bytes:
// blocks 0 to 5706, the last being the final block.
struct BlockOption {
    const char* name;
    int lowest;
    int highest;
};
// Both tests take each option's accepted bounds from this table, so the table must match the
// emulator's ranges.
const BlockOption kOptions[] = {
    {"--silent-block", 0, 5706},         {"--bad-crc-block", 0, 5706}, {"--bad-index-block", 0, 5706},
    {"--repeat-block", 1, 5706},         {"--swap-block", 0, 5705},    {"--hang-up-at-block", 0, 5706},
    {"--garbage-block", 0, 5706},        {"--babble-block", 0, 5706},  {"--junk-after-sync-block", 0, 5706},
    {"--ff-before-sync-block", 0, 5706},
};

TEST(EmulatorOptions, EveryBlockOptionTakesTheSameFormsAndRefusesTheRest) {
    for (const BlockOption& o : kOptions) {
        const std::string range = std::to_string(o.lowest) + " to " + std::to_string(o.highest);
        // A device that does not open ends an accepted command line with 1.
        for (const std::string& accepted :
             {std::string("final"), std::to_string(o.lowest), std::to_string(o.highest)}) {
            SCOPED_TRACE(std::string(o.name) + " " + accepted);
            // The device cannot open, so an accepted value gets past option parsing and ends with
            // 1, while a refused value ends with 2.
            const EmuRun r = runEmulator({o.name, accepted, "--device", "/nonexistent/ttyS9"});
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_EQ(r.err.rfind("tovanel-emulator: ", 0), 0u) << r.err;
        }
        struct Refused {
            std::string typed;
            std::string shown;
        };
        // Below the lowest (or "x" when the lowest is 0), above the highest, far above it, a long
        // number whose leading zeros the message drops, and an unknown word. For --repeat-block
        // this gives "0", and for --swap-block it gives "5706".
        const Refused refused[] = {
            {o.lowest > 0 ? std::to_string(o.lowest - 1) : "x",
             o.lowest > 0 ? std::to_string(o.lowest - 1) : "x"},
            {std::to_string(o.highest + 1), std::to_string(o.highest + 1)},
            {"100000", "100000"},
            {"000123456789012345678901234567890", "123456789012345678901234567890"},
            {"last", "last"},
        };
        for (const Refused& r : refused) {
            SCOPED_TRACE(std::string(o.name) + " " + r.typed);
            const EmuRun run = runEmulator({o.name, r.typed, "--device", "/nonexistent/ttyS9"});
            EXPECT_EQ(run.status, 2);
            // Only the first line of stderr is compared, e.g. "--swap-block: 5706: give a block
            // from 0 to 5705, or final".
            EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
                      std::string(o.name) + ": " + r.shown + ": give a block from " + range + ", or final");
        }
    }
}

TEST(EmulatorOptions, HelpStatesEachBlockRangeOnce) {
    const EmuRun r = runEmulator({"--help"});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.find("(from"), std::string::npos);
    for (const BlockOption& o : kOptions) {
        SCOPED_TRACE(o.name);
        const std::size_t at = r.out.find(std::string("  ") + o.name + ' ');
        ASSERT_NE(at, std::string::npos);
        // A long option name puts its text on the next line.
        std::string line = r.out.substr(at + 2, r.out.find("\n  -", at + 2) - at - 2);
        std::erase(line, '\n');
        const std::string range =
            "(block " + std::to_string(o.lowest) + " to " + std::to_string(o.highest) + ", or final)";
        // The range must end the entry. A missing range makes rfind give npos, and the unsigned
        // difference then fails the check.
        EXPECT_EQ(line.size() - line.rfind(range), range.size()) << line;
        // The first and last "(block" coincide only when it appears once.
        EXPECT_EQ(line.find("(block"), line.rfind("(block")) << line;
    }
}

} // namespace
} // namespace tovanel::test
