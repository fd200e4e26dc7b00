// What a file held against what it holds now: the same bytes are the same
// file whatever its time says; other bytes, a file gone, a file that appeared
// and a folder in its place are changes.
#include "safety/filestamp.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tovanel::safety {
namespace {

namespace fs = std::filesystem;

TEST(FileStamp, TellsEveryChangeOfTheBytesAndNothingElse) {
    const std::vector<std::uint8_t> held = {1, 2, 3, 4, 5};
    struct Case {
        const char* what;
        void (*meanwhile)(const std::string& path);
        bool same;
    } cases[] = {
        {"left alone", [](const std::string&) {}, true},
        {"touched: same bytes, another time",
         [](const std::string& path) {
             fs::last_write_time(path, fs::last_write_time(path) + std::chrono::hours(1));
         },
         true},
        {"rewritten with the same bytes", [](const std::string& path) { test::writeAll(path, {1, 2, 3, 4, 5}); },
         true},
        {"one byte changed, same size", [](const std::string& path) { test::writeAll(path, {1, 2, 3, 4, 6}); },
         false},
        {"grown", [](const std::string& path) { test::writeAll(path, {1, 2, 3, 4, 5, 6}); }, false},
        {"emptied", [](const std::string& path) { test::writeAll(path, {}); }, false},
        {"deleted", [](const std::string& path) { fs::remove(path); }, false},
        {"moved away", [](const std::string& path) { fs::rename(path, path + ".moved"); }, false},
        {"a folder in its place",
         [](const std::string& path) {
             fs::remove(path);
             fs::create_directory(path);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string path = dir.file("list.std");
        test::writeAll(path, held);
        // As the program keeps it: from the bytes it read, and from the file.
        const FileStamp fromBytes = stampBytes(held);
        const FileStamp fromFile = stampFile(path);
        EXPECT_TRUE(fromFile.sameContent(fromBytes));
        c.meanwhile(path);
        const FileStamp now = stampFile(path);
        EXPECT_EQ(now.sameContent(fromBytes), c.same);
        EXPECT_EQ(now.sameContent(fromFile), c.same);
        EXPECT_EQ(fromFile.sameContent(now), c.same);
    }
}

TEST(FileStamp, AFileThatWasNotThereAndAppearedIsAChange) {
    test::TempDir dir;
    const std::string path = dir.file("new.std");
    const FileStamp absent = stampFile(path);
    EXPECT_FALSE(absent.exists);
    EXPECT_TRUE(stampFile(path).sameContent(absent)); // still absent: no change
    test::writeAll(path, {7});
    EXPECT_FALSE(stampFile(path).sameContent(absent));
    EXPECT_FALSE(absent.sameContent(stampFile(path)));
    // A folder matches no stamp, not even its own.
    const std::string folder = dir.file("folder.std");
    fs::create_directory(folder);
    EXPECT_FALSE(stampFile(folder).sameContent(stampFile(folder)));
}

} // namespace
} // namespace tovanel::safety
