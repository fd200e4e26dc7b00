#include "safety/recoverystore.h"

#include "safety/backupstore.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace tovanel::safety {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr std::time_t kWritten = 1709647629; // any fixed second

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

std::vector<std::uint8_t> listBytes(std::uint8_t seed, std::size_t n = 4000) {
    std::vector<std::uint8_t> b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(seed + i * 7);
    return b;
}

// Another editor in a child process: it opens its recovery, writes the
// lists given (oldest first), tells the parent it is ready and then either
// dies by SIGKILL at once or waits to be killed.
class ChildEditor {
  public:
    ChildEditor(const std::string& folder, const std::vector<std::vector<std::uint8_t>>& lists,
                const FileIdentity& identity, int page, bool waitForKill, std::time_t written = kWritten) {
        int ready[2];
        if (::pipe(ready) != 0)
            std::abort();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            bool ok = false;
            std::unique_ptr<RecoveryStore> store;
            try { // nothing may unwind into the test runner's copy in this process
                ok = RecoveryStore::open(folder, store, [written] { return written; }).isOk();
                for (const auto& list : lists)
                    ok = ok && store->write(list, identity, page).isOk();
            } catch (...) {
                ok = false;
            }
            const char answer = ok ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            if (waitForKill)
                for (;;)
                    ::pause();
            ::raise(SIGKILL); // no destructor runs, as in a crash
        }
        ::close(ready[1]);
        char answer = 0;
        m_ready = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~ChildEditor() { kill(); }
    bool ready() const { return m_ready; }
    void kill() {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

  private:
    pid_t m_pid = -1;
    bool m_ready = false;
};

TEST(Recovery, AKilledEditorsListComesBackWhole) {
    TempDir dir;
    const std::string folder = (dir.path() / "recovery").string();
    // A path that is not UTF-8 must come back byte for byte.
    const FileIdentity identity{"/lists/t\xFCrk\xE7"
                                "e.std",
                                "/lists/old.std", true};
    const auto first = listBytes(1);
    const auto second = listBytes(2, 5000);
    ChildEditor child(folder, {first, second}, identity, 2, false);
    ASSERT_TRUE(child.ready());
    child.kill();

    std::vector<std::unique_ptr<OrphanedRecovery>> found;
    ASSERT_TRUE(findOrphanedRecoveries(folder, found));
    ASSERT_EQ(found.size(), 1u);
    const RecoveryData& data = found[0]->data();
    EXPECT_EQ(data.bytes, second);
    EXPECT_EQ(data.identity, identity);
    EXPECT_EQ(data.page, 2);
    EXPECT_EQ(data.written, kWritten);

    // Restored: its files go, and no later start offers it again.
    ASSERT_TRUE(found[0]->remove());
    found.clear();
    EXPECT_TRUE(namesIn(folder).empty());
    ASSERT_TRUE(findOrphanedRecoveries(folder, found));
    EXPECT_TRUE(found.empty());
}

// Several editors died: their lists are offered oldest first, whatever the
// order of their keys or of the folder.
TEST(Recovery, OrphansAreOfferedOldestFirst) {
    TempDir dir;
    const std::string folder = dir.path().string();
    const std::time_t times[] = {kWritten + 20, kWritten, kWritten + 10};
    for (int i = 0; i < 3; ++i) {
        ChildEditor child(folder, {listBytes(static_cast<std::uint8_t>(10 + i))},
                          FileIdentity{"/l.std", "/l.std", true}, 0, false, times[i]);
        ASSERT_TRUE(child.ready());
    }
    std::vector<std::unique_ptr<OrphanedRecovery>> found;
    ASSERT_TRUE(findOrphanedRecoveries(folder, found));
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->data().bytes, listBytes(11));
    EXPECT_EQ(found[1]->data().bytes, listBytes(12));
    EXPECT_EQ(found[2]->data().bytes, listBytes(10));
}

TEST(Recovery, TwoEditorsNeverTakeEachOthersRecovery) {
    TempDir dir;
    const std::string folder = dir.path().string();
    ChildEditor other(folder, {listBytes(3)}, FileIdentity{"/a.std", "/a.std", true}, 1, true);
    ASSERT_TRUE(other.ready());

    std::unique_ptr<RecoveryStore> mine;
    ASSERT_TRUE(RecoveryStore::open(folder, mine));
    ASSERT_TRUE(mine->write(listBytes(4), FileIdentity{"/b.std", "/b.std", true}, 0));

    // Both running: nothing is orphaned, for this editor or a third one.
    std::vector<std::unique_ptr<OrphanedRecovery>> found;
    ASSERT_TRUE(findOrphanedRecoveries(folder, found));
    EXPECT_TRUE(found.empty());
    std::unique_ptr<RecoveryStore> third;
    ASSERT_TRUE(RecoveryStore::open(folder, third));
    EXPECT_NE(third->key(), mine->key());

    // The other one dies: its list is offered, never this editor's own.
    other.kill();
    ASSERT_TRUE(findOrphanedRecoveries(folder, found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->data().bytes, listBytes(3));
    EXPECT_EQ(found[0]->data().identity.path, "/a.std");

    // While one start holds it, a second start does not offer it too.
    std::vector<std::unique_ptr<OrphanedRecovery>> again;
    ASSERT_TRUE(findOrphanedRecoveries(folder, again));
    EXPECT_TRUE(again.empty());
    // Let go without a decision: the next start offers it again.
    found.clear();
    ASSERT_TRUE(findOrphanedRecoveries(folder, again));
    EXPECT_EQ(again.size(), 1u);
}

TEST(Recovery, ATornPairOffersTheLastWholeOneOrNothing) {
    TempDir dir;
    const std::string folder = dir.path().string();
    ChildEditor child(folder, {listBytes(5)}, FileIdentity{"/c.std", "/c.std", true}, 3, false);
    ASSERT_TRUE(child.ready());
    child.kill();
    // Exactly one slot is named in the sidecar; the other is where a killed
    // second write would have left its bytes.
    std::string written;
    std::string other;
    for (const auto& n : namesIn(folder))
        if (n.ends_with(".std"))
            written = n;
    ASSERT_FALSE(written.empty());
    other = written;
    other[other.size() - 5] = other[other.size() - 5] == 'a' ? 'b' : 'a';
    test::writeAll((dir.path() / other).string(), listBytes(6, 100));

    std::vector<std::unique_ptr<OrphanedRecovery>> found;
    ASSERT_TRUE(findOrphanedRecoveries(folder, found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->data().bytes, listBytes(5));
    found.clear();

    // The named slot itself damaged (one byte): nothing is offered, and the
    // remains are cleared away.
    auto bytes = test::readAll((dir.path() / written).string());
    bytes[100] ^= 0x01;
    test::writeAll((dir.path() / written).string(), bytes);
    ASSERT_TRUE(findOrphanedRecoveries(folder, found));
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(namesIn(folder).empty());
}

TEST(Recovery, DiscardAndCleanExitLeaveNothingToOffer) {
    TempDir dir;
    const std::string folder = dir.path().string();
    std::unique_ptr<RecoveryStore> store;
    ASSERT_TRUE(RecoveryStore::open(folder, store));
    const std::string key = store->key();
    EXPECT_EQ(key.rfind(std::to_string(::getpid()) + "-", 0), 0u);
    ASSERT_TRUE(store->write(listBytes(7), FileIdentity{}, 0));
    ASSERT_TRUE(store->write(listBytes(8), FileIdentity{}, 0));
    EXPECT_EQ(namesIn(folder).size(), 4u); // lock, two slots, sidecar
    ASSERT_TRUE(store->discard());
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{key + ".lock"}));
    store.reset();
    EXPECT_TRUE(namesIn(folder).empty());
}

TEST(Recovery, ADeclinedRecoveryMovesIntoTheBackups) {
    TempDir dir;
    const std::string folder = (dir.path() / "recovery").string();
    std::tm at{};
    at.tm_year = 124;
    at.tm_mon = 0;
    at.tm_mday = 2;
    at.tm_hour = 3;
    at.tm_min = 4;
    at.tm_sec = 5;
    BackupStore backups((dir.path() / "backups").string(), [at] { return at; });
    struct Case {
        FileIdentity identity;
        std::string backup;
    } cases[] = {
        {{"/lists/home[Normal].std", "/lists/home[Normal].std", true}, "home[Normal]-20240102-030405.std"},
        // Opened as home.std, saved since under the model's tag: beside the
        // first, in the same second.
        {{"/lists/home.std", "/lists/home[Normal].std", true}, "home[Normal]-20240102-030405-2.std"},
        {{"", "/lists/home.std", false}, "unsaved-20240102-030405.std"},
    };
    int seed = 9;
    for (const Case& c : cases) {
        // Each list its own bytes: an identical newest backup would be kept once.
        ++seed;
        ChildEditor child(folder, {listBytes(seed)}, c.identity, 1, false);
        ASSERT_TRUE(child.ready());
        child.kill();
        std::vector<std::unique_ptr<OrphanedRecovery>> found;
        ASSERT_TRUE(findOrphanedRecoveries(folder, found));
        ASSERT_EQ(found.size(), 1u);
        std::string created;
        ASSERT_TRUE(found[0]->moveToBackups(backups, &created));
        EXPECT_EQ(created, (dir.path() / "backups" / c.backup).string());
        EXPECT_EQ(test::readAll(created), listBytes(seed));
        EXPECT_TRUE(namesIn(folder).empty());
    }
}

TEST(Recovery, ADeclinedRecoveryStaysWhenTheBackupFails) {
    TempDir dir;
    const std::string folder = dir.path().string();
    ChildEditor child(folder, {listBytes(10)}, FileIdentity{"/d.std", "/d.std", true}, 0, false);
    ASSERT_TRUE(child.ready());
    child.kill();
    test::writeAll(dir.file("plain"), {1});
    BackupStore backups(dir.file("plain") + "/backups");

    std::vector<std::unique_ptr<OrphanedRecovery>> found;
    ASSERT_TRUE(findOrphanedRecoveries(folder, found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0]->moveToBackups(backups));
    found.clear();
    ASSERT_TRUE(findOrphanedRecoveries(folder, found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->data().bytes, listBytes(10));
}

} // namespace
} // namespace tovanel::safety
