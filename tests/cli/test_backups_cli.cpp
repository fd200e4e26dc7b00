#include "clirun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace tovanel::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        files.push_back(e.path());
    return files;
}

// A data folder of the test's own; the backups land in tovanel/backups below it.
struct BackupFolder {
    TempDir data;
    ScopedEnv env{"XDG_DATA_HOME", data.path().string()};
    fs::path backups() const { return data.path() / "tovanel" / "backups"; }
};

struct ReplaceCase {
    const char* what;
    // The command line for a list at `file`; `other` is a second existing list.
    std::vector<std::string> (*args)(const std::string& file, const std::string& other);
    bool replacesOther; // -o onto `other` rather than --in-place on `file`
};

const ReplaceCase kReplaceCases[] = {
    {"edit --in-place",
     [](const std::string& f, const std::string&) {
         return std::vector<std::string>{"add-satellite", f, "--name", "Extra", "--in-place"};
     },
     false},
    {"edit -o onto a file",
     [](const std::string& f, const std::string& o) {
         return std::vector<std::string>{"add-satellite", f, "--name", "Extra", "-o", o};
     },
     true},
    {"reorder --in-place",
     [](const std::string& f, const std::string& o) {
         return std::vector<std::string>{"reorder", f, "--like", o, "--table", "tv", "--in-place"};
     },
     false},
    {"import-transponders --in-place",
     [](const std::string& f, const std::string&) {
         return std::vector<std::string>{
             "import-transponders", f, "--new-satellite", "Turksat", "--from", "Turksat-42.0E", "--in-place"};
     },
     false},
    {"rename --in-place",
     [](const std::string& f, const std::string&) {
         return std::vector<std::string>{"rename", f, "--case", "upper", "--in-place"};
     },
     false},
    {"merge -o onto a file",
     [](const std::string& f, const std::string& o) {
         return std::vector<std::string>{"merge", f, "--from", o, "-o", o};
     },
     true},
    {"import -o onto a file",
     [](const std::string&, const std::string& o) {
         return std::vector<std::string>{"import", TOVANEL_DEMO_JSON, "-o", o};
     },
     true},
};

// Two different lists on disk, "sat.std" and "other.std".
struct TwoLists {
    TempDir dir;
    std::string file = dir.file("sat.std");
    std::string other = dir.file("other.std");
    TwoLists() {
        fs::copy_file(TOVANEL_DEMO_STD, file);
        fs::copy_file(TOVANEL_DEMO_STD, other);
        // The second list differs in order and content, so that every
        // replacement shows.
        EXPECT_EQ(
            runCli({"sort", other, "--table", "tv", "--by", "name", "--in-place", "--no-backup"}).status, 0);
        EXPECT_EQ(runCli({"add-satellite", other, "--name", "Second", "--in-place", "--no-backup"}).status,
                  0);
    }
};

// Another program writes or deletes the file while a command holds it:
// --in-place writes nothing over that change, and a file gone stays gone.
// The reference list comes through a pipe, so that the command waits, the
// file already read, until the test has changed the file (or not, to show
// the way through).
TEST(CliBackups, InPlaceNeverWritesOverAChangeMadeSinceTheRead) {
    enum class Meanwhile { LeftAlone, Changed, Deleted };
    for (const Meanwhile meanwhile : {Meanwhile::Changed, Meanwhile::Deleted, Meanwhile::LeftAlone}) {
        SCOPED_TRACE(static_cast<int>(meanwhile));
        BackupFolder folder;
        TwoLists lists;
        const std::string pipe = lists.dir.file("reference.fifo");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        CliResult r;
        std::thread cli([&] { r = runCli({"reorder", lists.file, "--like", pipe, "--in-place"}); });
        {
            // Opening blocks until the command opens the pipe, after its read of the file.
            std::ofstream reference(pipe, std::ios::binary);
            std::vector<std::uint8_t> theirs = readBytes(lists.file);
            theirs.back() ^= 0xFF;
            if (meanwhile == Meanwhile::Changed)
                writeBytes(lists.file, theirs.data(), theirs.size());
            if (meanwhile == Meanwhile::Deleted)
                fs::remove(lists.file);
            const std::vector<std::uint8_t> ref = readBytes(lists.other);
            reference.write(reinterpret_cast<const char*>(ref.data()),
                            static_cast<std::streamsize>(ref.size()));
        }
        cli.join();
        if (meanwhile == Meanwhile::LeftAlone) {
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(filesIn(folder.backups()).size(), 1u);
            continue;
        }
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find("reorder: " + lists.file + " changed since it was read; nothing was written"),
                  std::string::npos)
            << r.err;
        if (meanwhile == Meanwhile::Changed) {
            std::vector<std::uint8_t> theirs = readBytes(TOVANEL_DEMO_STD);
            theirs.back() ^= 0xFF;
            EXPECT_EQ(readBytes(lists.file), theirs);
        } else {
            EXPECT_FALSE(fs::exists(lists.file));
        }
        EXPECT_TRUE(filesIn(folder.backups()).empty());
    }
}

TEST(CliBackups, ACommandThatReplacesAFileKeepsItsOldBytesFirst) {
    for (const auto& c : kReplaceCases) {
        SCOPED_TRACE(c.what);
        BackupFolder folder;
        TwoLists lists;
        const std::string target = c.replacesOther ? lists.other : lists.file;
        const auto before = readBytes(target);

        const auto r = runCli(c.args(lists.file, lists.other));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(readBytes(target), before);
        const auto backups = filesIn(folder.backups());
        ASSERT_EQ(backups.size(), 1u);
        const std::string stem = c.replacesOther ? "other" : "sat";
        EXPECT_TRUE(isBackupName(backups[0].filename().string(), stem + "-", ".std")) << backups[0];
        EXPECT_EQ(readBytes(backups[0]), before);
    }
}

TEST(CliBackups, NoBackupAndANewFileLeaveTheFolderEmpty) {
    for (const auto& c : kReplaceCases) {
        SCOPED_TRACE(c.what);
        BackupFolder folder;
        TwoLists lists;
        auto args = c.args(lists.file, lists.other);
        args.push_back("--no-backup");
        EXPECT_EQ(runCli(args).status, 0);
        EXPECT_TRUE(filesIn(folder.backups()).empty());
    }
    BackupFolder folder;
    TwoLists lists;
    const auto r = runCli({"add-satellite", lists.file, "--name", "Extra", "-o", lists.dir.file("new.std")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(filesIn(folder.backups()).empty());
}

// A backups folder that cannot be made (its parent is a regular file, which
// stops root as well as anyone): the command fails, says why and how to go
// on, and leaves the file as it was; --no-backup goes on without one.
TEST(CliBackups, ABackupThatCannotBeWrittenStopsTheCommand) {
    for (const auto& c : kReplaceCases) {
        SCOPED_TRACE(c.what);
        TwoLists lists;
        const std::string blocker = lists.dir.file("blocker");
        writeBytes(blocker, "x", 1);
        ScopedEnv env("XDG_DATA_HOME", blocker);
        const std::string target = c.replacesOther ? lists.other : lists.file;
        const auto before = readBytes(target);

        const auto r = runCli(c.args(lists.file, lists.other));
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(target + " was left alone: backup " + blocker + "/tovanel/backups/"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("Not a directory"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--no-backup"), std::string::npos) << r.err;
        EXPECT_EQ(readBytes(target), before);

        auto args = c.args(lists.file, lists.other);
        args.push_back("--no-backup");
        EXPECT_EQ(runCli(args).status, 0);
        EXPECT_NE(readBytes(target), before);
    }
}

} // namespace
} // namespace tovanel::test
