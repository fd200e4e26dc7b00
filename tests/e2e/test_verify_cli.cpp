/*
 * Tests of write-receiver --verify and of the receiver backups, run against the emulator program.
 * Backups points XDG_DATA_HOME at a temporary folder, so the program's backups land under
 * tovanel/backups there and can be listed by name pattern. SentList writes the model 16 sample
 * list and finds the single place in its transfer stream where a TV service name starts. The
 * emulator's --store-fault option flips a chosen stream byte as it stores the list, so the tests
 * can see whether verification catches it, what it says, and which backups are kept.
 */
#include "clirun.h"
#include "datafile/satellitefile.h"
#include "emulator/receiver.h"
#include "emulatorprocess.h"
#include "serial/dbstream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// write-receiver --verify and the receiver backups, against the emulator
// program on a pseudo-terminal.
namespace tovanel::test {
namespace {

namespace fs = std::filesystem;

// Members initialise in declaration order, so the folder exists before env reads its path. They
// are destroyed in reverse, so the variable is restored before the folder goes.
struct Backups {
    TempDir data;
    ScopedEnv env{"XDG_DATA_HOME", data.path().string()};
    // The backups named `prefix`, a time, then `suffix`.
    std::vector<fs::path> matching(const std::string& prefix, const std::string& suffix) const {
        std::vector<fs::path> found;
        std::error_code ec;
        // With the error_code overload, a missing backups folder gives an end iterator, so
        // matching returns empty instead of throwing.
        for (const auto& e : fs::directory_iterator(data.path() / "tovanel" / "backups", ec))
            if (isBackupName(e.path().filename().string(), prefix, suffix))
                found.push_back(e.path());
        return found;
    }
};

const std::pair<std::string, std::string> kWrittenName{"receiver-", "-written.std"};
const std::pair<std::string, std::string> kReadName{"receiver-", "-read.std"};

// The sample list as a file whose bytes that do not travel are zero, and
// where in its stream the name of TV service 3 ("Kanal D") starts.
constexpr std::string_view kSuccess = "Settop Box Information Successfully Downloaded!";

// The search resumes one past each match, so overlapping matches count: "aa" occurs twice in
// "aaa".
std::size_t occurrences(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

struct SentList {
    std::string path;
    std::size_t tv3NameAt = 0;
    // The sample list is written to a file, then serialised into the transfer stream in which the
    // fault offset is measured.
    explicit SentList(const TempDir& dir) : path(dir.file("sent.std")) {
        auto doc = emulator::makeSampleDatabase(16);
        EXPECT_TRUE(datafile::writeSatelliteFileTo(*doc, path));
        std::vector<std::uint8_t> stream;
        EXPECT_TRUE(BuildDatabaseStream(*doc, stream));
        const std::string name = "Kanal D";
        const auto at = std::search(stream.begin(), stream.end(), name.begin(), name.end());
        EXPECT_NE(at, stream.end());
        // The name must occur exactly once, so tv3NameAt is unambiguous.
        EXPECT_EQ(std::search(at + 1, stream.end(), name.begin(), name.end()), stream.end());
        tv3NameAt = static_cast<std::size_t>(at - stream.begin());
    }
};

TEST(CliVerify, AWriteThatTheReceiverStoredIsVerified) {
    Backups backups;
    TempDir dir;
    const SentList sent(dir);
    EmulatorProcess emu({"--model", "16"}, dir.file("emu.err"));
    ASSERT_FALSE(emu.device().empty());

    const auto w = runCli({"write-receiver", sent.path, "--device", emu.device(), "--verify"});
    EXPECT_EQ(w.status, 0) << w.err;
    // Both times side by side, each with one decimal.
    double write = -1, verify = -1;
    char end = 0;
    // The trailing %c must read ')' right after the second number. A count of 3 means all three
    // conversions matched.
    EXPECT_EQ(std::sscanf(w.out.c_str(),
                          "verified: the receiver holds the list written (write %lf s, verify %lf s%c",
                          &write, &verify, &end),
              3)
        << w.out;
    EXPECT_EQ(end, ')') << w.out;
    EXPECT_GE(write, 0.0);
    EXPECT_GE(verify, 0.0);
    // The receiver's success line appears exactly once.
    EXPECT_EQ(occurrences(w.err, kSuccess), 1u) << w.err;
    // Every verified write leaves one written backup equal to the sent file and no read backup.
    const auto written = backups.matching(kWrittenName.first, kWrittenName.second);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(readBytes(written[0]), readBytes(sent.path));
    EXPECT_TRUE(backups.matching(kReadName.first, kReadName.second).empty());
}

struct FaultCase {
    const char* what;
    // When false, offset below is used as the fault position.
    bool atTv3Name; // else the offset below
    std::size_t offset;
    int status;
    const char* said; // on stderr
    bool keepsReadBack;
};

TEST(CliVerify, AStoreFaultIsFoundAndNamed) {
    // An empty said matches any stderr, because find("") returns 0.
    const FaultCase cases[] = {
        {"a flipped name byte", true, 0, 1,
         "write-receiver: the receiver's list differs from the list written, first at tv 3: name (write ",
         true},
        {"a flipped satellite count", false, 0, 1, "could not be read back to verify it", false},
        {"an offset beyond the stream", false, 365000, 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Backups backups;
        TempDir dir;
        const SentList sent(dir);
        const std::size_t offset = c.atTv3Name ? sent.tv3NameAt : c.offset;
        EmulatorProcess emu({"--model", "16", "--store-fault", std::to_string(offset)}, dir.file("emu.err"));
        ASSERT_FALSE(emu.device().empty());

        const auto w = runCli({"write-receiver", sent.path, "--device", emu.device(), "--verify"});
        EXPECT_EQ(w.status, c.status) << w.err;
        EXPECT_NE(w.err.find(c.said), std::string::npos) << w.err;
        // The receiver's success is said only of a list that checked out.
        EXPECT_EQ(occurrences(w.err, kSuccess), c.status == 0 ? 1u : 0u) << w.err;
        // The written backup is kept whether or not verification passes.
        EXPECT_EQ(backups.matching(kWrittenName.first, kWrittenName.second).size(), 1u);
        const auto kept = backups.matching(kReadName.first, kReadName.second);
        ASSERT_EQ(kept.size(), c.keepsReadBack ? 1u : 0u);
        // Only a read-back that differed is kept as a read backup.
        if (c.keepsReadBack) {
            // The list kept is the damaged one: the name byte flipped, all else as sent.
            const auto sentBytes = readBytes(sent.path), keptBytes = readBytes(kept[0]);
            ASSERT_EQ(keptBytes.size(), sentBytes.size());
            std::size_t differing = 0;
            // Counts the differing bytes; the store fault must account for exactly one.
            for (std::size_t i = 0; i < sentBytes.size(); ++i)
                differing += keptBytes[i] != sentBytes[i] ? 1 : 0;
            EXPECT_EQ(differing, 1u);
        }
    }
}

// Without --verify nothing is read back, whatever the receiver stored.
TEST(CliVerify, WithoutVerifyTheFaultGoesUnseen) {
    Backups backups;
    TempDir dir;
    const SentList sent(dir);
    EmulatorProcess emu({"--model", "16", "--store-fault", std::to_string(sent.tv3NameAt)},
                        dir.file("emu.err"));
    const auto w = runCli({"write-receiver", sent.path, "--device", emu.device()});
    EXPECT_EQ(w.status, 0) << w.err;
    // Without --verify nothing is printed on stdout.
    EXPECT_EQ(w.out, "");
    EXPECT_EQ(occurrences(w.err, kSuccess), 1u) << w.err;
    EXPECT_TRUE(backups.matching(kReadName.first, kReadName.second).empty());
}

TEST(CliVerify, EveryReadIsKeptAsABackup) {
    Backups backups;
    TempDir dir;
    EmulatorProcess emu({"--model", "16"}, dir.file("emu.err"));
    const std::string out = dir.file("rx.std");
    const auto r = runCli({"read-receiver", "--device", emu.device(), "-o", out});
    EXPECT_EQ(r.status, 0) << r.err;
    // A successful read leaves one read backup with the same bytes as the -o file.
    const auto kept = backups.matching(kReadName.first, kReadName.second);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readBytes(kept[0]), readBytes(out));
    // A second read onto the same file keeps the file's old bytes too.
    const auto again = runCli({"read-receiver", "--device", emu.device(), "-o", out});
    EXPECT_EQ(again.status, 0) << again.err;
    // Reading again onto rx.std first backs up its previous bytes under rx-, then adds a second
    // read backup.
    EXPECT_EQ(backups.matching("rx-", ".std").size(), 1u);
    EXPECT_EQ(backups.matching(kReadName.first, kReadName.second).size(), 2u);
}

TEST(CliVerify, TheEmulatorRefusesAnOffsetNoStreamHas) {
    // The lambda ends the emulator and its folder before the checks run, and reads emu.err while
    // the folder still exists.
    const auto r = [] {
        TempDir dir;
        EmulatorProcess emu({"--store-fault", "365223"}, dir.file("emu.err"));
        return std::pair{emu.device(), readText(dir.file("emu.err"))};
    }();
    // An empty device means the emulator refused to start. Its message gives the valid range, 0 to
    // 365222.
    EXPECT_EQ(r.first, "");
    EXPECT_NE(r.second.find("--store-fault: 365223: give a byte from 0 to 365222"), std::string::npos)
        << r.second;
}

} // namespace
} // namespace tovanel::test
