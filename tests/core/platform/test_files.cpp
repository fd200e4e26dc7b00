#include "common/atomicfile.h"
#include "platform/files.h"

#include "tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

namespace tovanel {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// A name outside ASCII reaches the disk as the same name, whatever the
// system's code page: the standard library's own UTF-8 path is the oracle.
TEST(PlatformFiles, Utf8NamesReachTheDiskAsTheyAre) {
    test::TempDir dir;
    const std::string name = "Türkçe kanallar ğüşıöç.std";
    const std::string path = dir.path().string() + "/" + name;
    ASSERT_TRUE(replaceFileAtomically(path, bytesOf("list")));
    const std::filesystem::path expected =
        dir.path() /
        std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size()));
    EXPECT_TRUE(std::filesystem::is_regular_file(expected));
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(readFileBytes(path, 100, back));
    EXPECT_EQ(back, bytesOf("list"));
    std::vector<std::string> names;
    ASSERT_TRUE(platform::listFolder(dir.path().string(), names));
    EXPECT_EQ(names, std::vector<std::string>{name});
}

// The lock keeps out a second holder, even in the same program, until the
// first lets go.
TEST(PlatformFiles, LockIsExclusiveUntilClosed) {
    test::TempDir dir;
    const std::string path = dir.file("a.lock");
    const int first = platform::openFile(path, platform::OpenMode::ReadWriteOrCreate, 0600);
    const int second = platform::openFile(path, platform::OpenMode::ReadWriteOrCreate, 0600);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_TRUE(platform::lockFile(first));
    EXPECT_FALSE(platform::lockFile(second));
    platform::closeFile(first);
    EXPECT_TRUE(platform::lockFile(second));
    EXPECT_TRUE(platform::sameFile(second, path));
    platform::closeFile(second);
}

TEST(PlatformFiles, LinkNeverReplacesAName) {
    test::TempDir dir;
    test::writeAll(dir.file("a"), bytesOf("a"));
    test::writeAll(dir.file("b"), bytesOf("b"));
    EXPECT_FALSE(platform::linkFile(dir.file("a"), dir.file("b")));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(test::readAll(dir.file("b")), bytesOf("b"));
    EXPECT_TRUE(platform::linkFile(dir.file("a"), dir.file("c")));
    EXPECT_EQ(test::readAll(dir.file("c")), bytesOf("a"));
}

#ifdef _WIN32
// A file another program holds open without letting it be replaced: the
// save fails, says why, and the file keeps its bytes; no temporary is left.
TEST(PlatformFiles, ReplaceRefusedKeepsTheOldFile) {
    test::TempDir dir;
    const std::string path = dir.file("held.std");
    test::writeAll(path, bytesOf("old"));
    HANDLE held = ::CreateFileW(std::filesystem::path(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const Status s = replaceFileAtomically(path, bytesOf("new"));
    ::CloseHandle(held);
    EXPECT_FALSE(s);
    EXPECT_NE(s.message().find(path), std::string::npos) << s.message();
    EXPECT_EQ(test::readAll(path), bytesOf("old"));
    std::vector<std::string> names;
    ASSERT_TRUE(platform::listFolder(dir.path().string(), names));
    EXPECT_EQ(names, std::vector<std::string>{"held.std"});
}
#endif

} // namespace
} // namespace tovanel
