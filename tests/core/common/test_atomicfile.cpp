/*
 * Tests the file save that replaces a file in one step and the bounded file read, each in a fresh
 * TempDir. save sends a fixed five-byte payload through replaceFileAtomically. namesIn and modeOf
 * then check what the folder and the permission bits look like afterwards, so leftovers and mode
 * changes show up as exact mismatches. The memory test forks a child and lowers only that child's
 * address-space limit. The child reports each kind of failure as a separate bit in its exit code,
 * which the parent decodes.
 */
#include "common/atomicfile.h"
#include "jsonio/jsonio.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tovanel {
namespace {

namespace fs = std::filesystem;
using test::readAll;
using test::TempDir;

// The payload every save writes unless a test passes other bytes; comparing a file against it
// shows that the replacement took place.
const std::vector<std::uint8_t> kNew = {1, 2, 3, 4, 5};

Status save(const std::string& path, const std::vector<std::uint8_t>& bytes = kNew) {
    return replaceFileAtomically(path, bytes);
}

// Lists a folder sorted, so a test can compare the whole set of names, including any leftover
// temporary, against an exact list whatever order the directory yields.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// Masking with 07777 keeps only the permission, set-id and sticky bits and drops the file-type
// bits, so a 0640 file compares equal to 0640. A failed stat is reported as a test failure, and
// the zeroed struct then yields 0.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

TEST(AtomicSave, KeepsTheModeOfTheFileItReplaces) {
    TempDir dir;
    // The mode is set on the existing file before saving over it, and the replacement must carry
    // the same bits, including unusual ones such as 0604.
    for (mode_t mode : {0600, 0640, 0604, 0755}) {
        SCOPED_TRACE(mode);
        const std::string path = dir.file("list.std");
        test::writeAll(path, {9});
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(save(path));
        EXPECT_EQ(modeOf(path), mode);
        EXPECT_EQ(readAll(path), kNew);
    }
    // A new file gets what the umask leaves of 0666.
    const mode_t mask = ::umask(022);
    const std::string fresh = dir.file("fresh.std");
    // With the umask at 022, a new file gets 0666 & ~022 = 0644, the value checked below once the
    // old mask is restored.
    ASSERT_TRUE(save(fresh));
    ::umask(mask);
    EXPECT_EQ(modeOf(fresh), 0644u);
}

TEST(AtomicSave, FollowsSymbolicLinksToTheRealFile) {
    TempDir dir;
    fs::create_directory(dir.path() / "real");
    fs::create_directory(dir.path() / "links");
    const std::string real = dir.file("real/list.std");
    test::writeAll(real, {7, 7});
    ::chmod(real.c_str(), 0600);
    // An absolute link, and a relative one to it through another folder.
    fs::create_symlink(real, dir.path() / "links/abs.std");
    // rel.std is resolved from links/, and chain.std resolves ../links/rel.std from real/, so each
    // route ends at real/list.std through one, two or three links.
    fs::create_symlink("abs.std", dir.path() / "links/rel.std");
    fs::create_symlink("../links/rel.std", dir.path() / "real/chain.std");
    for (const char* via : {"links/abs.std", "links/rel.std", "real/chain.std"}) {
        SCOPED_TRACE(via);
        // Each route writes three copies of its path's first character, so bytes left by an
        // earlier iteration cannot satisfy the check.
        const std::vector<std::uint8_t> bytes(3, static_cast<std::uint8_t>(via[0]));
        ASSERT_TRUE(save(dir.file(via), bytes));
        EXPECT_TRUE(fs::is_symlink(dir.path() / via)) << "the link was replaced by a plain file";
        EXPECT_EQ(readAll(real), bytes);
        EXPECT_EQ(modeOf(real), 0600u);
    }
    // Neither folder may hold anything beyond the files and links set up above: no temporary and
    // no plain file in place of a link.
    EXPECT_EQ(namesIn(dir.path() / "real"), (std::vector<std::string>{"chain.std", "list.std"}));
    EXPECT_EQ(namesIn(dir.path() / "links"), (std::vector<std::string>{"abs.std", "rel.std"}));

    // A dangling link creates the file it names; a loop is refused.
    fs::create_symlink("later.std", dir.path() / "links/dangling.std");
    // The link names later.std relative to links/, so the save must create that file rather than
    // replace the link.
    ASSERT_TRUE(save(dir.file("links/dangling.std")));
    EXPECT_EQ(readAll(dir.file("links/later.std")), kNew);
    fs::create_symlink("loop2", dir.path() / "links/loop1");
    fs::create_symlink("loop1", dir.path() / "links/loop2");
    // The two links point at each other and never reach a file; the save's Status must convert to
    // false.
    EXPECT_FALSE(save(dir.file("links/loop1")));
}

TEST(AtomicSave, FailedSaveLeavesNoTemporary) {
    TempDir dir;
    // Renaming a file over a folder fails after the bytes were written.
    fs::create_directory(dir.path() / "list.std");
    // The target is a directory, so the final rename fails. The message must name the target, and
    // the folder must be left holding only that directory.
    const Status s = save(dir.file("list.std"));
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find(dir.file("list.std")), std::string::npos) << s.message();
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"list.std"});
    // A missing folder fails at the create.
    EXPECT_FALSE(save(dir.file("missing/list.std")));
}

TEST(AtomicSave, RemovesOnlyStaleTemporariesOfItsOwnPattern) {
    TempDir dir;
    // Creates a one-byte file whose modification time is set ageHours in the past; the save's
    // cleanup uses that age to tell stale temporaries from ones that may still be in use.
    auto lay = [&](const std::string& name, int ageHours) {
        test::writeAll(dir.file(name), {1});
        const auto when = fs::file_time_type::clock::now() - std::chrono::hours(ageHours);
        fs::last_write_time(dir.path() / name, when);
    };
    lay(".list.std.tmp-aB3xZ9", 30);  // a killed save of this list, old: removed
    lay(".other.std.tmp-000000", 25); // a killed save of another list, old: removed
    lay(".list.std.tmp-Qq1234", 2);   // may belong to a save running now: kept
    lay(".list.std.tmp-abc", 30);     // not our pattern: kept
    lay("list.std.tmp-abcdef", 30);   // not hidden, not ours: kept
    lay(".list.std.tmp-ab_def", 30);  // not our alphabet: kept
    ASSERT_TRUE(save(dir.file("list.std")));
    // Only the two hidden ".<name>.tmp-" files with a six-character alphanumeric suffix that are
    // 25 or more hours old are gone; the 2-hour one and every name breaking the pattern remain.
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{".list.std.tmp-Qq1234", ".list.std.tmp-ab_def", ".list.std.tmp-abc",
                                        "list.std", "list.std.tmp-abcdef"}));
    EXPECT_TRUE(isSaveTemporaryName(".list.std.tmp-Qq1234"));
    EXPECT_FALSE(isSaveTemporaryName("list.std"));
}

// Reads are capped by a byte limit, but the buffer must be sized from the file itself.
TEST(ReadFileBytes, AllocatesByTheFileNotByTheLimit) {
    TempDir dir;
    const std::string path = dir.file("small.json");
    test::writeAll(path, std::vector<std::uint8_t>(5000, 'x'));
    std::vector<std::uint8_t> out;
    // A limit no machine could allocate: only the file's size may be.
    ASSERT_TRUE(readFileBytes(path, std::size_t{1} << 50, out));
    EXPECT_EQ(out.size(), 5000u);
    // A capacity of at most 5000 shows the buffer was sized from the file and not reserved up to
    // the 2^50 limit.
    EXPECT_LE(out.capacity(), 5000u);
    // A limit smaller than the file gives exactly the first 100 bytes, and this counts as success.
    ASSERT_TRUE(readFileBytes(path, 100, out));
    EXPECT_EQ(out, std::vector<std::uint8_t>(100, 'x'));
    // A pipe has no size: it grows as the bytes come.
    ASSERT_TRUE(readFileBytes("/dev/zero", 70000, out));
    // An endless source stops at the limit: exactly 70000 bytes.
    EXPECT_EQ(out.size(), 70000u);
    // Both a missing path and a directory fail.
    EXPECT_FALSE(readFileBytes(dir.file("none"), 10, out));
    EXPECT_FALSE(readFileBytes(dir.path().string(), 10, out));
}

#if defined(__SANITIZE_ADDRESS__)
// Marks sanitizer builds, whether detected by GCC's macro or by Clang's feature test, so the
// memory-limit test can skip itself.
#define TOVANEL_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVANEL_UNDER_ASAN 1
#endif
#endif

// Under a memory limit, running out of memory is an error result like any other.
TEST(ReadFileBytes, OutOfMemoryIsAnErrorNotAnException) {
#ifdef TOVANEL_UNDER_ASAN
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
    TempDir dir;
    const std::string path = dir.file("big.json");
    {
        // The 1 GiB file is sparse, so reading it in full would need a 1 GiB buffer while writing
        // it costs almost nothing.
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, 1L << 30), 0); // sparse: takes no disk
        ::close(fd);
    }
    // The text is "[0" followed by 8,000,000 ",0" and "]", about 16 MB. It is built before the
    // fork, so it is already counted in the child's size when the limit is computed.
    std::string manyNumbers = "[0";
    for (int i = 0; i < 8'000'000; ++i)
        manyNumbers += ",0";
    manyNumbers += "]";
    // Forking keeps the lowered address-space limit away from the test runner.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        long pages = 0;
        // The first field of statm is the program's total size in pages. The limit becomes that
        // size plus 96 MiB, too little for the 1 GiB buffer.
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t room =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (96L << 20);
        const rlimit lim{room, room};
        // Exit code 10 stands apart from the result bits 1, 2 and 4, so a failed setrlimit is not
        // mistaken for a result.
        if (::setrlimit(RLIMIT_AS, &lim) != 0)
            ::_exit(10);
        // Bits are ORed in, so one exit code can report several failures at once.
        int code = 0;
        try {
            std::vector<std::uint8_t> out;
            // The read must fail, and its message must contain "not enough memory"; succeeding or
            // failing for another reason sets bit 1.
            const Status read = readFileBytes(path, std::size_t{1} << 31, out);
            if (read || read.message().find("not enough memory") == std::string::npos)
                code |= 1;
            auto doc = std::make_unique<CTovanelDoc>();
            // Parsing 8 million numbers must also run out under the limit and report it the same
            // way, or bit 2 is set.
            const Status imported = jsonio::importDatabase(manyNumbers, *doc);
            if (imported || imported.message().find("not enough memory") == std::string::npos)
                code |= 2;
        } catch (...) {
            // Any exception escaping either call sets bit 4.
            code |= 4;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal, for example an uncaught allocation failure that aborts, fails
    // here before its exit code is read.
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: read did not fail cleanly, 2: import did not, 4: an exception escaped";
#endif
}

} // namespace
} // namespace tovanel
