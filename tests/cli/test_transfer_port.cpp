#include "clirun.h"
#include "datafile/satellitefile.h"
#include "emulator/receiver.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>

namespace tovanel::test {
namespace {

constexpr const char* kReadFail =
    "STB Information reading fail.\n\nCheck the serial port and STB application version.\n";
constexpr const char* kWriteFail =
    "STB Information Downloading fail.\n\nCheck the serial port and STB application version.\n";

// A device that does not open as a serial port: the port message, then the
// system's reason on its own line (none when the path opens but is no tty).
TEST(CliTransferPort, FailedOpenShowsTheReason) {
    enum class Setup { Missing, Unreadable, Locked, NotATty };
    struct Case {
        const char* name;
        Setup setup;
        std::string reason; // after "<device>: "
    } cases[] = {
        {"missing", Setup::Missing, "no such device.\n"},
        {"unreadable", Setup::Unreadable,
         "permission denied. Serial devices belong to the dialout group: add yourself "
         "(sudo usermod -aG dialout $USER) and log in again.\n"},
        {"locked", Setup::Locked, "busy; another program is using it.\n"},
        {"not a tty", Setup::NotATty, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Root opens whatever the mode bits say.
        if (c.setup == Setup::Unreadable && ::geteuid() == 0)
            continue;
        TempDir dir;
        const std::string device = dir.file("ttyUSB7");
        const std::string file = dir.file("x.std");
        ASSERT_TRUE(datafile::writeSatelliteFileTo(*emulator::makeSampleDatabase(10), file));
        int holder = -1;
        if (c.setup != Setup::Missing)
            writeBytes(device, "", 0);
        if (c.setup == Setup::Unreadable) {
            ASSERT_EQ(::chmod(device.c_str(), 0), 0);
        }
        if (c.setup == Setup::Locked) {
            holder = ::open(device.c_str(), O_RDWR);
            ASSERT_GE(holder, 0);
            ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
        }
        const std::string reason = c.reason.empty() ? "" : "\n" + device + ": " + c.reason;

        const auto r = runCli({"read-receiver", "--device", device, "-o", dir.file("out.std")});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, kReadFail + reason);
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.std")));
        const auto w = runCli({"write-receiver", file, "--device", device});
        EXPECT_EQ(w.status, 1);
        EXPECT_EQ(w.err, kWriteFail + reason);
        if (holder >= 0)
            ::close(holder);
    }
}

// Without --device the reason names COM 1's device from the environment.
TEST(CliTransferPort, ReasonNamesTheEnvironmentDevice) {
    TempDir dir;
    const std::string device = dir.file("ttyACM3");
    ::setenv("TOVANEL_COM1", device.c_str(), 1);
    const auto r = runCli({"read-receiver", "-o", dir.file("out.std")});
    ::unsetenv("TOVANEL_COM1");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string(kReadFail) + "\n" + device + ": no such device.\n");
}

} // namespace
} // namespace tovanel::test
