#include "clirun.h"
#include "datafile/satellitefile.h"
#include "emulator/receiver.h"
#include "serial/posixline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>

namespace tovanel::test {
namespace {

constexpr const char* kReadFail =
    "STB Information reading fail.\n\nCheck the serial port and STB application version.\n";
constexpr const char* kWriteFail =
    "STB Information Downloading fail.\n\nCheck the serial port and STB application version.\n";

// A device that does not open as a serial port: the port message, then the
// system's reason on its own line.
TEST(CliTransferPort, FailedOpenShowsTheReason) {
    enum class Setup { Missing, Directory, Unreadable, Locked, HeldPty, NotATty };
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
        {"pty held by another program", Setup::HeldPty, "busy; another program is using it.\n"},
        {"not a tty", Setup::NotATty, "not a serial device.\n"},
        {"directory", Setup::Directory, "not a serial device.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Root opens whatever the mode bits say.
        if (c.setup == Setup::Unreadable && ::geteuid() == 0)
            continue;
        TempDir dir;
        std::string device = dir.file("ttyUSB7");
        const std::string file = dir.file("x.std");
        ASSERT_TRUE(datafile::writeSatelliteFileTo(*emulator::makeSampleDatabase(10), file));
        int holder = -1;
        // The other program holds a pseudo-terminal as the port itself does.
        PosixSerialLine heldPty;
        int master = -1;
        if (c.setup == Setup::HeldPty) {
            master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            char name[128] = {};
            ASSERT_TRUE(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0 &&
                        ::ptsname_r(master, name, sizeof name) == 0);
            device = name;
            ASSERT_TRUE(heldPty.open(device, 57600));
        } else if (c.setup == Setup::Directory) {
            std::filesystem::create_directory(device);
        } else if (c.setup != Setup::Missing) {
            writeBytes(device, "", 0);
        }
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
        const auto w = runCli({"write-receiver", file, "--device", device, "--no-receiver-backup"});
        EXPECT_EQ(w.status, 1);
        EXPECT_EQ(w.err, kWriteFail + reason);
        // By default the write reads the receiver's list first, and stops when that fails.
        const auto first = runCli({"write-receiver", file, "--device", device});
        EXPECT_EQ(first.status, 1);
        EXPECT_EQ(first.err, kReadFail + reason +
                                 "write-receiver: the receiver's list could not be read; nothing was written "
                                 "(give --no-receiver-backup to write without reading it first)\n");
        if (holder >= 0)
            ::close(holder);
        heldPty.close();
        if (master >= 0)
            ::close(master);
    }
}

// The reason comes from the port's own open: the device is opened once, as
// a second open would toggle the modem lines of a real port.
TEST(CliTransferPort, TheReasonNeedsNoSecondOpen) {
    TempDir dir;
    const std::string device = dir.file("ttyUSB7");
    writeBytes(device, "", 0); // opens, but is no tty
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Closes are watched too: inotify merges an event with an identical one
    // still unread, so two opens in a row would count as one.
    ASSERT_GE(::inotify_add_watch(watch, device.c_str(), IN_OPEN | IN_CLOSE), 0);
    const auto r =
        runCli({"read-receiver", "--device", device, "--speed", "57600", "-o", dir.file("out.std")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, std::string(kReadFail) + "\n" + device + ": not a serial device.\n");
    int opens = 0;
    alignas(inotify_event) char buf[4096];
    for (ssize_t n; (n = ::read(watch, buf, sizeof buf)) > 0;)
        for (char* p = buf; p < buf + n;
             p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
            opens += (reinterpret_cast<inotify_event*>(p)->mask & IN_OPEN) != 0;
    ::close(watch);
    EXPECT_EQ(opens, 1);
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
