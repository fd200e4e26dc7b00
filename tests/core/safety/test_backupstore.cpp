#include "safety/backupstore.h"
#include "safety/folders.h"

#include "datafile/satellitefile.h"
#include "loadeddoc.h"
#include "syscalllog.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tovanel::safety {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A clock that starts at 2024-03-05 14:07:09 and moves only when told.
struct FakeClock {
    std::tm now{};
    FakeClock() {
        now.tm_year = 124;
        now.tm_mon = 2;
        now.tm_mday = 5;
        now.tm_hour = 14;
        now.tm_min = 7;
        now.tm_sec = 9;
    }
    void advance(int seconds) {
        // Minutes and hours are enough for these tests.
        int s = now.tm_sec + seconds;
        now.tm_min += s / 60;
        now.tm_sec = s % 60;
        now.tm_hour += now.tm_min / 60;
        now.tm_min %= 60;
    }
    CalendarClock clock() {
        return [this] { return now; };
    }
};

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

std::vector<std::uint8_t> bytesOf(std::size_t n, std::uint8_t fill) {
    return std::vector<std::uint8_t>(n, fill);
}

TEST(BackupFolders, FollowTheXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    } cases[] = {
        {"/data", "/home/u", "/data/tovanel/backups"},
        {"/data/", "/home/u", "/data/tovanel/backups"},
        {nullptr, "/home/u", "/home/u/.local/share/tovanel/backups"},
        {"", "/home/u", "/home/u/.local/share/tovanel/backups"},
        {"relative/data", "/home/u", "/home/u/.local/share/tovanel/backups"},
        {nullptr, nullptr, ""},
        {nullptr, "not/absolute", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(xdgFolder(c.xdg, c.home, ".local/share", "tovanel/backups"), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
}

TEST(BackupStore, CopiesTheOldBytesUnderTheNameAndSecond) {
    TempDir dir;
    FakeClock clock;
    BackupStore store((dir.path() / "backups").string(), clock.clock());
    const std::string list = dir.file("list[Normal].std");
    const std::vector<std::uint8_t> oldBytes = {'o', 'l', 'd', 0, 0xFF};
    test::writeAll(list, oldBytes);

    std::string created;
    ASSERT_TRUE(store.backupBeforeOverwrite(list, &created)) << "first";
    EXPECT_EQ(created, (dir.path() / "backups" / "list[Normal]-20240305-140709.std").string());
    EXPECT_EQ(test::readAll(created), oldBytes);

    // The same second twice more: -2 and -3, and the first keeps its bytes.
    test::writeAll(list, {'n', 'e', 'w'});
    ASSERT_TRUE(store.backupBeforeOverwrite(list, &created));
    EXPECT_EQ(fs::path(created).filename(), "list[Normal]-20240305-140709-2.std");
    test::writeAll(list, {'n', 'e', 'w', '2'});
    ASSERT_TRUE(store.backupBeforeOverwrite(list, &created));
    EXPECT_EQ(fs::path(created).filename(), "list[Normal]-20240305-140709-3.std");
    EXPECT_EQ(test::readAll((dir.path() / "backups" / "list[Normal]-20240305-140709.std").string()),
              oldBytes);
    EXPECT_EQ(test::readAll(created), (std::vector<std::uint8_t>{'n', 'e', 'w', '2'}));
    EXPECT_EQ(namesIn(dir.path() / "backups").size(), 3u) << "no temporary left behind";

    // Nothing to keep when the save creates a new file.
    ASSERT_TRUE(store.backupBeforeOverwrite(dir.file("new.std"), &created));
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(namesIn(dir.path() / "backups").size(), 3u);
}

TEST(BackupStore, KeepsReceiverListsReadAndWritten) {
    TempDir dir;
    FakeClock clock;
    BackupStore store(dir.path().string(), clock.clock());
    std::string read;
    std::string written;
    ASSERT_TRUE(store.keepReceiverList(bytesOf(10, 1), false, &read));
    ASSERT_TRUE(store.keepReceiverList(bytesOf(12, 2), true, &written));
    ASSERT_TRUE(store.keepReceiverList(bytesOf(14, 3), false, &read));
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"receiver-20240305-140709-read.std",
                                                          "receiver-20240305-140709-written.std",
                                                          "receiver-20240305-140709-2-read.std"}));
    EXPECT_EQ(test::readAll(read), bytesOf(14, 3));
}

TEST(BackupStore, NamesNeverLeaveTheFolder) {
    struct Case {
        std::string source;
        std::string stem;
    } cases[] = {
        {"/lists/sat.std", "sat"},
        {"/lists/sat", "sat"},
        {"/lists/sat.STD", "sat.STD"},
        {"/lists/..std", "_"},
        {"/lists/.std", "list"},
        {"..", "_."},
        {"../../etc/passwd", "passwd"},
        {"/lists/.hidden.std", "_hidden"},
        {std::string("/lists/a\nb\x7F"
                     "c.std"),
         "a_b_c"},
        {"/lists/", "list"},
    };
    TempDir dir;
    FakeClock clock;
    BackupStore store((dir.path() / "b").string(), clock.clock());
    std::uint8_t fill = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(backupStem(c.source), c.stem) << c.source;
        std::string created;
        // Other bytes each time: a copy of the newest backup of a name is not kept twice.
        ASSERT_TRUE(store.keepList(c.source, bytesOf(3, ++fill), &created)) << c.source;
        EXPECT_EQ(fs::path(created).parent_path(), dir.path() / "b") << c.source;
        EXPECT_EQ(fs::path(created).filename().string().rfind(c.stem + "-2024", 0), 0u) << created;
    }

    // A long name is cut, never inside a character: 150 two-byte letters.
    std::string longName;
    for (int i = 0; i < 150; ++i)
        longName += "\xC3\xA7";
    const std::string stem = backupStem("/x/" + longName + ".std");
    EXPECT_LE(stem.size(), 200u);
    EXPECT_EQ(stem.size() % 2, 0u);
    EXPECT_EQ(stem, longName.substr(0, stem.size()));
}

TEST(BackupStore, ParsesItsOwnNamesOnly) {
    struct Case {
        const char* name;
        bool ok;
        BackupOrigin origin;
        const char* group;
        int sequence;
    } cases[] = {
        {"sat[Normal]-20240305-140709.std", true, BackupOrigin::File, "sat[Normal]", 1},
        {"my-list-20240305-140709-12.std", true, BackupOrigin::File, "my-list", 12},
        {"receiver-20240305-140709-read.std", true, BackupOrigin::ReceiverRead, "receiver-read", 1},
        {"receiver-20240305-140709-3-written.std", true, BackupOrigin::ReceiverWritten, "receiver-written",
         3},
        {"receiver-20240305-140709-2-before-write.std", true, BackupOrigin::ReceiverBeforeWrite,
         "receiver-before-write", 2},
        {"receiver-20240305-140709.std", true, BackupOrigin::File, "receiver",
         1}, // a file named receiver.std
        {"sat-20240305-140709-1.std", false, {}, "", 0},
        {"sat-20240305-140709-02.std", false, {}, "", 0},
        {"sat-20241305-140709.std", false, {}, "", 0},
        {"sat-20240305-250709.std", false, {}, "", 0},
        {"-20240305-140709.std", false, {}, "", 0},
        {"sat-20240305-140709.txt", false, {}, "", 0},
        {"sat.std", false, {}, "", 0},
        {".backup.tmp-abc123", false, {}, "", 0},
    };
    for (const Case& c : cases) {
        const auto e = parseBackupName(c.name);
        ASSERT_EQ(e.has_value(), c.ok) << c.name;
        if (!e)
            continue;
        EXPECT_EQ(e->origin, c.origin) << c.name;
        EXPECT_EQ(e->group, c.group) << c.name;
        EXPECT_EQ(e->sequence, c.sequence) << c.name;
        EXPECT_EQ(e->time.tm_year, 124) << c.name;
        EXPECT_EQ(e->time.tm_sec, 9) << c.name;
    }
}

TEST(BackupStore, ListsNewestFirstWithSourceSizeAndCounts) {
    TempDir dir;
    FakeClock clock;
    BackupStore store(dir.path().string(), clock.clock());
    auto doc = test::LoadedDocBuilder(1000)
                   .satellite("Sat", 2)
                   .tv("One")
                   .tv("Two")
                   .tv("Three")
                   .radio("R1")
                   .radio("R2")
                   .build();
    const std::vector<std::uint8_t> file = datafile::encodeSatelliteFile(*doc);
    const std::vector<std::uint8_t> edited = datafile::encodeSatelliteFile(*test::LoadedDocBuilder(1000)
                                                                                .satellite("Sat", 2)
                                                                                .tv("Uno")
                                                                                .tv("Two")
                                                                                .tv("Three")
                                                                                .radio("R1")
                                                                                .radio("R2")
                                                                                .build());

    ASSERT_TRUE(store.keepList("/x/home.std", file));
    clock.advance(1);
    ASSERT_TRUE(store.keepReceiverList(file, false));
    clock.advance(60);
    ASSERT_TRUE(store.keepList("/x/broken.std", bytesOf(100, 0))); // not a list
    ASSERT_TRUE(store.keepList("/x/home.std", edited));            // same minute, later
    test::writeAll(dir.file("notes.txt"), bytesOf(5, 1));

    const std::vector<BackupEntry> entries = store.list();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].fileName, "home-20240305-140810.std");
    EXPECT_EQ(entries[1].fileName, "broken-20240305-140810.std");
    EXPECT_EQ(entries[2].fileName, "receiver-20240305-140710-read.std");
    EXPECT_EQ(entries[3].fileName, "home-20240305-140709.std");
    EXPECT_EQ(entries[0].source, "home");
    EXPECT_EQ(entries[2].source, "receiver");
    EXPECT_EQ(entries[0].size, datafile::kFileSize);
    EXPECT_EQ(entries[1].size, 100u);
    EXPECT_EQ(entries[0].tvCount, std::optional<std::uint16_t>(3));
    EXPECT_EQ(entries[0].radioCount, std::optional<std::uint16_t>(2));
    EXPECT_EQ(entries[2].tvCount, std::optional<std::uint16_t>(3));
    EXPECT_FALSE(entries[1].tvCount.has_value());
    EXPECT_EQ(entries[3].time.tm_min, 7);
    EXPECT_EQ(entries[0].time.tm_min, 8);
}

// Saving an unchanged file again and again (Ctrl+S out of habit) adds no
// backup and so pushes nothing out; a change, even back to older bytes, does.
TEST(BackupStore, SkipsABackupThatTheNewestOfItsNameHolds) {
    TempDir dir;
    FakeClock clock;
    const std::string folder = dir.file("backups");
    BackupStore store(folder, clock.clock());
    const std::string list = dir.file("sat.std");
    test::writeAll(list, bytesOf(50, 1));
    std::string created;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(store.backupBeforeOverwrite(list, &created));
        EXPECT_EQ(created.empty(), i > 0) << "save " << i;
        clock.advance(1);
    }
    test::writeAll(list, bytesOf(50, 2));
    ASSERT_TRUE(store.backupBeforeOverwrite(list, &created));
    clock.advance(1);
    test::writeAll(list, bytesOf(50, 1));
    ASSERT_TRUE(store.backupBeforeOverwrite(list, &created));
    EXPECT_FALSE(created.empty());
    // Same bytes under another name, and a receiver list, are kept apart.
    ASSERT_TRUE(store.keepList("other.std", bytesOf(50, 1), &created));
    EXPECT_FALSE(created.empty());
    EXPECT_EQ(namesIn(folder),
              (std::set<std::string>{"sat-20240305-140709.std", "sat-20240305-140749.std",
                                     "sat-20240305-140750.std", "other-20240305-140750.std"}));
}

// Only the newest backup of a name counts: the state overwritten is kept
// whenever the newest holds other bytes, of the same size or not, even if an
// older backup holds the same ones.
TEST(BackupStore, KeepsAStateThatOnlyAnOlderBackupHolds) {
    for (const std::size_t between : {std::size_t{50}, std::size_t{70}}) {
        SCOPED_TRACE(between);
        TempDir dir;
        FakeClock clock;
        const std::string folder = dir.file("backups");
        BackupStore store(folder, clock.clock());
        const std::string list = dir.file("sat.std");
        std::string created;
        for (const auto& state : {bytesOf(50, 1), bytesOf(between, 2), bytesOf(50, 1)}) {
            test::writeAll(list, state);
            ASSERT_TRUE(store.backupBeforeOverwrite(list, &created));
            EXPECT_FALSE(created.empty());
            clock.advance(1);
        }
        EXPECT_EQ(namesIn(folder), (std::set<std::string>{"sat-20240305-140709.std", "sat-20240305-140710.std",
                                                          "sat-20240305-140711.std"}));
        EXPECT_EQ(test::readAll(folder + "/sat-20240305-140711.std"), bytesOf(50, 1));
    }
}

// The age rule, on names written by hand: now is Tuesday 2024-03-05 14:07:09.
TEST(BackupRetention, KeepsTheLastDayThenOneADayThenOneAWeekForAYear) {
    TempDir dir;
    FakeClock clock;
    struct Case {
        const char* name;
        bool stays;
    } cases[] = {
        {"a-20240305-100000.std", true},   // 4 hours old
        {"a-20240304-150000.std", true},   // 23 hours old: the last day keeps all
        {"a-20240304-150000-2.std", true}, //
        {"a-20240304-090000.std", true},   // 29 hours: the newest of 4 March past the last day
        {"a-20240304-080000.std", false},  // the same day, older
        {"a-20240301-235959.std", true},   // the newest of 1 March
        {"a-20240301-000000.std", false},  //
        {"a-20240204-140710.std", true},   // a second short of 30 days: still one a day
        {"a-20240204-140708.std", true},   // a second past 30 days: the newest of the week from Monday 29 Jan
        {"a-20240204-000000.std", false},  // the same week (a Sunday)
        {"a-20240129-000000.std", false},  // the same week (its Monday)
        {"a-20240128-230000.std", true},   // Sunday: the week before
        {"a-20240122-000000.std", false},  // Monday of that week
        {"a-20230307-000000.std", true},   // 364 days old
        {"a-20230305-120000.std", false},  // 366 days old
        {"b-20200101-000000.std", true},   // years old, but the newest of its name
        {"b-20190101-000000.std", false},  //
        {"receiver-20240201-000000-read.std", true},
        {"receiver-20240101-000000-written.std", true}, // another week
        {"receiver-20240201-120000-written.std", true},
        {"receiver-20240201-110000-written.std", false},
        // Kept by their own name: a written list of that day does not push them out.
        {"receiver-20240201-100000-before-write.std", true},
        {"receiver-20240201-090000-before-write.std", false},
        {"notes.txt", true}, // not a backup: never touched
    };
    std::set<std::string> expected;
    for (const Case& c : cases) {
        test::writeAll(dir.file(c.name), bytesOf(10, 0));
        if (c.stays)
            expected.insert(c.name);
    }
    BackupStore store(dir.path().string(), clock.clock());
    ASSERT_TRUE(store.prune());
    EXPECT_EQ(namesIn(dir.path()), expected);
}

// Over the total, the name taking the most room gives up its oldest first,
// never its newest, and the backup just made always stays.
TEST(BackupRetention, CapsTheTotalFromTheNameThatTakesTheMostRoom) {
    TempDir dir;
    FakeClock clock;
    const std::pair<const char*, std::size_t> files[] = {
        {"b-20240305-100000.std", 900}, // the oldest of all, but b takes less room
        {"b-20240305-110000.std", 900},  {"a-20240305-120000.std", 1000}, {"a-20240305-120500.std", 1000},
        {"a-20240305-121000.std", 1000}, {"c-20240305-130000.std", 1500},
    };
    for (const auto& [name, size] : files)
        test::writeAll(dir.file(name), bytesOf(size, 1));
    BackupStore store(dir.path().string(), clock.clock(), BackupLimits{4300});
    ASSERT_TRUE(store.prune());
    // 6300: a (3000 against b's 1800) gives its two oldest, and 4300 fits;
    // b keeps both, though its first is the oldest of all.
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"a-20240305-121000.std", "b-20240305-100000.std",
                                                          "b-20240305-110000.std", "c-20240305-130000.std"}));

    // A cap below every name's newest removes nothing more, and a backup
    // larger than the whole cap stays.
    store.setLimits(BackupLimits{100});
    std::string created;
    ASSERT_TRUE(store.keepList("d.std", bytesOf(4000, 5), &created));
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"a-20240305-121000.std", "b-20240305-110000.std",
                                                          "c-20240305-130000.std", "d-20240305-140709.std"}))
        << "b's older backup goes, the newest of every name and the new one stay";
    EXPECT_EQ(test::readAll(created).size(), 4000u);
}

// Temporaries a killed program left: a backup sweeps those over a day old.
TEST(BackupStore, SweepsDayOldTemporariesWhenItWrites) {
    TempDir dir;
    FakeClock clock;
    BackupStore store(dir.path().string(), clock.clock());
    const std::string dayOld = dir.file(".backup.tmp-aB3xY9");
    const std::string twoHours = dir.file(".backup.tmp-Qr7Zk2");
    test::writeAll(dayOld, bytesOf(5, 1));
    test::writeAll(twoHours, bytesOf(5, 1));
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(dayOld, now - std::chrono::hours(25));
    fs::last_write_time(twoHours, now - std::chrono::hours(2));
    ASSERT_TRUE(store.keepList("a.std", bytesOf(5, 2)));
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{".backup.tmp-Qr7Zk2", "a-20240305-140709.std"}));
}

// The folder itself is flushed after the backup's name is linked into it, so
// that the name survives a power cut.
TEST(BackupStore, FlushesTheFolderAfterLinkingTheName) {
    TempDir dir;
    FakeClock clock;
    const std::string folder = fs::canonical(dir.path()).string();
    BackupStore store(folder, clock.clock());
    test::SyscallLog log;
    ASSERT_TRUE(store.keepList("a.std", bytesOf(5, 2)));
    const std::vector<std::string> events = log.take();
    const std::string linked = "link " + folder + "/a-20240305-140709.std";
    const auto at = std::find(events.begin(), events.end(), linked);
    ASSERT_NE(at, events.end()) << ::testing::PrintToString(events);
    EXPECT_NE(std::find(at, events.end(), "fsync " + folder), events.end())
        << ::testing::PrintToString(events);
}

TEST(BackupStore, ReportsAFolderThatCannotBeMade) {
    TempDir dir;
    test::writeAll(dir.file("plain"), bytesOf(1, 0));
    FakeClock clock;
    BackupStore store(dir.file("plain") + "/tovanel/backups", clock.clock());
    const std::string list = dir.file("list.std");
    test::writeAll(list, bytesOf(10, 1));
    const Status s = store.backupBeforeOverwrite(list);
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find(dir.file("plain")), std::string::npos) << s.message();
    EXPECT_NE(s.message().find("Not a directory"), std::string::npos) << s.message();
}

// A write that the system refuses halfway (a file size limit stands in for a
// full disk, and binds root too): the failure names the backup and the cause,
// and nothing is left in the folder.
TEST(BackupStore, ReportsAWriteThatFailsAndLeavesNoPartialBackup) {
    TempDir dir;
    const std::string folder = dir.file("backups");
    const std::string list = dir.file("big.std");
    test::writeAll(list, bytesOf(64 * 1024, 9));
    ASSERT_TRUE(makeFolders(folder));

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        FakeClock clock;
        BackupStore store(folder, clock.clock());
        const Status s = store.backupBeforeOverwrite(list);
        const std::string text = s ? std::string("ok") : s.message();
        (void)!::write(pipeFds[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string message;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        message.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);

    EXPECT_NE(message.find(folder + "/big-20240305-140709.std"), std::string::npos) << message;
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_TRUE(namesIn(folder).empty());
}

} // namespace
} // namespace tovanel::safety
