#include "serial/win32line.h"

#include "tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <windows.h>

namespace tovanel {
namespace {

TEST(Win32SerialLine, PortNamesAreCom1ToCom256) {
    const struct {
        const char* name;
        bool port;
    } cases[] = {{"COM1", true},    {"com7", true},     {"Com256", true},     {"COM0", false},
                 {"COM257", false}, {"COM01", false},   {"COM", false},       {"COM1a", false},
                 {"LPT1", false},   {"COM1000", false}, {"/dev/ttyS0", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Win32SerialLine::isPortName(c.name), c.port) << c.name;
    EXPECT_EQ(Win32SerialLine::devicePath("COM12"), "\\\\.\\COM12");
    EXPECT_EQ(Win32SerialLine::devicePath("\\\\.\\COM3"), "\\\\.\\COM3");
}

// Each refusal names the port and says what is wrong in words of the
// catalogue; a port that is not there names those that are.
TEST(Win32SerialLine, OpenFailuresSayWhy) {
    Win32SerialLine line;
    EXPECT_FALSE(line.open("COM250", 115200));
    std::string present;
    for (const std::string& port : presentComPorts())
        present += (present.empty() ? "" : ", ") + port;
    EXPECT_EQ(line.openProblem(), present.empty() ? "COM250: no such port. Windows reports no COM port."
                                                  : "COM250: no such port. The ports present: " + present + ".");
    EXPECT_FALSE(line.open("COM250", 9600));
    EXPECT_EQ(line.openProblem(), "COM250: the port does not offer this speed.");
    // Closed, the line reads as gone and writes nothing.
    EXPECT_EQ(line.waitReadable(1), SerialLine::Wait::Gone);
    std::uint8_t b[4];
    EXPECT_EQ(line.read(b), -1);
}

// A device another program holds, and one that is no serial port: a file
// stands for both, since Wine does not keep a second program off a COM port
// as Windows does, and the system's answer is the same sharing violation.
TEST(Win32SerialLine, HeldAndWrongDevicesAreRefused) {
    test::TempDir dir;
    const std::string path = dir.file("device");
    test::writeAll(path, {1, 2, 3});
    Win32SerialLine line;
    EXPECT_FALSE(line.open(path, 115200));
    EXPECT_EQ(line.openProblem(), path + ": not a serial device.");
    HANDLE held = ::CreateFileW(std::filesystem::path(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(line.open(path, 115200));
    ::CloseHandle(held);
    EXPECT_EQ(line.openProblem(), path + ": busy; another program is using it.");
    EXPECT_EQ(test::readAll(path), (std::vector<std::uint8_t>{1, 2, 3}));
}

} // namespace
} // namespace tovanel
