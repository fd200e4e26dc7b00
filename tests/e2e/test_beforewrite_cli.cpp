#include "clirun.h"
#include "datafile/satellitefile.h"
#include "emulator/receiver.h"
#include "emulatorprocess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// write-receiver reads the receiver's list before it writes, keeps it, and
// refuses a write that would drop what the receiver gained: against the
// emulator program on a pseudo-terminal.
namespace tovanel::test {
namespace {

namespace fs = std::filesystem;

struct BeforeWriteBackups {
    TempDir data;
    ScopedEnv env{"XDG_DATA_HOME", data.path().string()};
    std::vector<fs::path> beforeWrite() const {
        std::vector<fs::path> found;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(data.path() / "tovanel" / "backups", ec))
            if (isBackupName(e.path().filename().string(), "receiver-", "-before-write.std"))
                found.push_back(e.path());
        return found;
    }
};

// The receiver's sample list (12 TV, 5 radio services) as a file, and lists
// made from it the way a user makes them, with the CLI.
struct UserLists {
    TempDir dir;
    std::string full = dir.file("full.std");
    UserLists() { EXPECT_TRUE(datafile::writeSatelliteFileTo(*emulator::makeSampleDatabase(10), full)); }
    // `from` with the TV services at `at` (1-based, as 3,5) deleted.
    std::string without(const std::string& from, const std::string& at, const std::string& name) {
        const std::string out = dir.file(name);
        const auto r = runCli({"delete-service", from, "--table", "tv", "--at", at, "-o", out, "--no-backup"});
        EXPECT_EQ(r.status, 0) << r.err;
        return out;
    }
    // The TV names the receiver holds now, read with the CLI.
    std::string receiverTv(const std::string& device, const std::string& name) {
        const std::string out = dir.file(name);
        const auto r = runCli({"read-receiver", "--device", device, "-o", out, "--no-backup"});
        EXPECT_EQ(r.status, 0) << r.err;
        return runCli({"list", out, "--table", "tv"}).out;
    }
};

const std::string kSampleTvNames = "1. TRT 1\n2. TRT Haber\n3. Kanal D\n4. Show TV\n5. ATV\n6. Star TV\n7. Das Erste\n"
                            "8. ZDF\n9. Rai 1\n10. TV5 Monde\n11. BBC World\n12. Euronews\n";

TEST(CliBeforeWrite, DeletedOnPurposeWritesWithoutAQuestionAndKeepsTheReceiversList) {
    BeforeWriteBackups backups;
    UserLists lists;
    EmulatorProcess emu({"--load", lists.full}, lists.dir.file("emu.err"));
    ASSERT_FALSE(emu.device().empty());
    // Read on Monday, two channels deleted, written back with the list read as the base.
    const std::string edited = lists.without(lists.full, "3,5", "edited.std");
    const auto w = runCli({"write-receiver", edited, "--device", emu.device(), "--base", lists.full});
    EXPECT_EQ(w.status, 0) << w.err;
    EXPECT_EQ(w.out, "");
    const auto kept = backups.beforeWrite();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readBytes(kept[0]), readBytes(lists.full));
    EXPECT_EQ(lists.receiverTv(emu.device(), "back.std"),
              "1. TRT 1\n2. TRT Haber\n3. Show TV\n4. Star TV\n5. Das Erste\n6. ZDF\n7. Rai 1\n8. TV5 Monde\n"
              "9. BBC World\n10. Euronews\n");
    // The receiver now holds exactly the list: writing it again finds nothing, even without a base.
    const auto again = runCli({"write-receiver", edited, "--device", emu.device()});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(backups.beforeWrite().size(), 2u);
}

TEST(CliBeforeWrite, WhatTheReceiverGainedStopsTheWriteUnlessForced) {
    BeforeWriteBackups backups;
    UserLists lists;
    // The user's list started without Kanal D and ATV; the receiver found
    // them since. The user deleted TRT 1 on purpose.
    const std::string monday = lists.without(lists.full, "3,5", "monday.std");
    const std::string saturday = lists.without(monday, "1", "saturday.std");
    EmulatorProcess emu({"--load", lists.full}, lists.dir.file("emu.err"));
    ASSERT_FALSE(emu.device().empty());
    const std::string report = "the receiver holds 2 TV and 0 radio services, 0 satellites and 0 transponders "
                               "that the list lacks\n  lost    tv 3: Kanal D\n  lost    tv 5: ATV\n";

    const auto dry = runCli({"write-receiver", saturday, "--device", emu.device(), "--base", monday, "--dry-run"});
    EXPECT_EQ(dry.status, 1) << dry.err;
    EXPECT_EQ(dry.out.substr(0, report.size()), report) << dry.out;
    ASSERT_EQ(backups.beforeWrite().size(), 1u);
    EXPECT_NE(dry.out.find("the receiver's list is kept in " + backups.beforeWrite()[0].string()),
              std::string::npos)
        << dry.out;

    const auto refused = runCli({"write-receiver", saturday, "--device", emu.device(), "--base", monday});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out.substr(0, report.size()), report) << refused.out;
    EXPECT_NE(refused.err.find("the write would drop 2 services the receiver holds; nothing was written"),
              std::string::npos)
        << refused.err;

    // Without the base, TRT 1 counts as well.
    const auto noBase = runCli({"write-receiver", saturday, "--device", emu.device(), "--dry-run"});
    EXPECT_EQ(noBase.status, 1);
    EXPECT_NE(noBase.out.find("3 TV and 0 radio services"), std::string::npos) << noBase.out;
    EXPECT_NE(noBase.out.find("  lost    tv 1: TRT 1\n"), std::string::npos) << noBase.out;
    EXPECT_EQ(lists.receiverTv(emu.device(), "unchanged.std"), kSampleTvNames);

    const auto forced = runCli({"write-receiver", saturday, "--device", emu.device(), "--base", monday, "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(lists.receiverTv(emu.device(), "forced.std"),
              "1. TRT Haber\n2. Show TV\n3. Star TV\n4. Das Erste\n5. ZDF\n6. Rai 1\n7. TV5 Monde\n"
              "8. BBC World\n9. Euronews\n");
    // Every run that read the receiver kept what it held.
    EXPECT_EQ(backups.beforeWrite().size(), 4u);
}

TEST(CliBeforeWrite, WithoutTheReceiverBackupNothingIsReadFirst) {
    BeforeWriteBackups backups;
    UserLists lists;
    const std::string fewer = lists.without(lists.full, "1-6", "fewer.std");
    EmulatorProcess emu({"--load", lists.full}, lists.dir.file("emu.err"));
    const auto w = runCli({"write-receiver", fewer, "--device", emu.device(), "--no-receiver-backup"});
    EXPECT_EQ(w.status, 0) << w.err;
    EXPECT_TRUE(backups.beforeWrite().empty());
    EXPECT_EQ(lists.receiverTv(emu.device(), "back.std"),
              "1. Das Erste\n2. ZDF\n3. Rai 1\n4. TV5 Monde\n5. BBC World\n6. Euronews\n");
    // The options that only mean something with the read refuse it.
    for (const char* option : {"--force", "--dry-run"})
        EXPECT_EQ(runCli({"write-receiver", fewer, "--device", emu.device(), "--no-receiver-backup", option}).status,
                  2)
            << option;
}

TEST(CliBeforeWrite, AReadThatFailsMidwayWritesNothing) {
    const std::vector<std::vector<std::string>> faults = {
        {"--bad-crc-block", "3"},
        {"--hang-up-at-block", "2"},
        {"--short-stream", "100"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault[0]);
        BeforeWriteBackups backups;
        UserLists lists;
        const std::string saved = lists.dir.file("saved.std");
        std::vector<std::string> args{"--load", lists.full, "--save", saved};
        args.insert(args.end(), fault.begin(), fault.end());
        EmulatorProcess emu(args, lists.dir.file("emu.err"));
        ASSERT_FALSE(emu.device().empty());
        const std::string edited = lists.without(lists.full, "3", "edited.std");
        const auto w = runCli({"write-receiver", edited, "--device", emu.device(), "--read-timeout", "300",
                               "--force"});
        EXPECT_EQ(w.status, 1);
        EXPECT_NE(w.err.find("STB Information reading fail."), std::string::npos) << w.err;
        EXPECT_NE(w.err.find("write-receiver: the receiver's list could not be read; nothing was written"),
                  std::string::npos)
            << w.err;
        EXPECT_EQ(w.err.find("Download"), std::string::npos) << w.err;
        // The emulator stores every download it takes: none came.
        EXPECT_FALSE(fs::exists(saved));
        EXPECT_TRUE(backups.beforeWrite().empty());
    }
}

} // namespace
} // namespace tovanel::test
