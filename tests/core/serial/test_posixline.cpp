#include "database/tovaneldoc.h"
#include "serial/posixline.h"
#include "serial/seriallink.h"
#include "serial/serialport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace tovanel {
namespace {

// A pseudo-terminal: the port opens the slave as it opens a serial device,
// the test plays the receiver on the master.
struct Pty {
    Pty() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        char name[128] = {};
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0 ||
            ::ptsname_r(master, name, sizeof name) != 0)
            ADD_FAILURE() << "no pseudo-terminal";
        path = name;
    }
    ~Pty() { closeMaster(); }
    void send(std::uint8_t b) { ASSERT_EQ(::write(master, &b, 1), 1); }
    void closeMaster() {
        if (master >= 0)
            ::close(master);
        master = -1;
    }
    int master = -1;
    std::string path;
};

TEST(PosixLine, AnIdleReadIsNotAHangUp) {
    Pty pty;
    PosixSerialLine line;
    ASSERT_TRUE(line.open(pty.path, 115200));
    std::uint8_t buf[8];
    EXPECT_EQ(line.read(buf), 0);
    pty.send(0x41);
    ASSERT_EQ(line.waitReadable(1000), SerialLine::Wait::Readable);
    ASSERT_EQ(line.read(buf), 1);
    EXPECT_EQ(buf[0], 0x41);
    pty.closeMaster();
    // The wait ends at once (bytes sent before the hang-up may still come),
    // and the read says the device is gone.
    EXPECT_NE(line.waitReadable(1000), SerialLine::Wait::TimedOut);
    EXPECT_EQ(line.read(buf), -1);
}

TEST(PosixLine, PortReadsAByteAfterAnIdlePollAndSeesTheHangUp) {
    Pty pty;
    CSerialPort port;
    port.setDevicePath(1, pty.path);
    port.setReadTimeout(2000);
    ASSERT_TRUE(port.Open(1, 57600));
    std::uint8_t buf[4];
    EXPECT_EQ(port.ReadAvailable(buf, 4), 0);
    EXPECT_FALSE(port.deviceGone());
    pty.send(0x5A);
    EXPECT_EQ(port.ReadByte(), 0x5A);
    EXPECT_LE(port.m_idleCount, CSerialPort::kIdleLimit);
    pty.closeMaster();
    EXPECT_EQ(port.ReadByte(), 0xFF);
    EXPECT_TRUE(port.deviceGone());
    EXPECT_EQ(port.fullTimeouts(), 0u); // told at once, not after a time-out
}

// The document owns its link: the port it opened goes with it.
TEST(PosixLine, TheDocumentsPortGoesWithTheDocument) {
    Pty pty;
    auto doc = std::make_unique<CTovanelDoc>();
    EXPECT_EQ(doc->existingSerialLink(), nullptr);
    SerialLink& link = serialLink(*doc);
    EXPECT_EQ(doc->existingSerialLink(), &link);
    EXPECT_EQ(&serialLink(*doc), &link);
    link.serialPort().setDevicePath(1, pty.path);
    ASSERT_TRUE(link.serialPort().Open(1, 57600));
    CSerialPort other;
    other.setDevicePath(1, pty.path);
    EXPECT_FALSE(other.Open(1, 57600));
    doc.reset();
    EXPECT_TRUE(other.Open(1, 57600));
}

} // namespace
} // namespace tovanel
