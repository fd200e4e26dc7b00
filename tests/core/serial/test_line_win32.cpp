#include "serial/win32line.h"

#include <gtest/gtest.h>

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

// Each refusal names the port, says what is wrong and gives the system's reason.
TEST(Win32SerialLine, OpenFailuresSayWhy) {
    Win32SerialLine line;
    EXPECT_FALSE(line.open("COM250", 115200));
    EXPECT_EQ(line.openProblem().rfind("COM250: no such port (", 0), 0u) << line.openProblem();
    EXPECT_GT(line.openProblem().size(), std::string("COM250: no such port ().").size());
    EXPECT_FALSE(line.open("COM250", 9600));
    EXPECT_EQ(line.openProblem().rfind("COM250: the port does not offer this speed (", 0), 0u)
        << line.openProblem();
    // Closed, the line reads as gone and writes nothing.
    EXPECT_EQ(line.waitReadable(1), SerialLine::Wait::Gone);
    std::uint8_t b[4];
    EXPECT_EQ(line.read(b), -1);
}

} // namespace
} // namespace tovanel
