#include "database/tovaneldoc.h"
#include "serial/posixline.h"
#include "serial/seriallink.h"
#include "serial/serialport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <termios.h>
#include <unistd.h>
#include <vector>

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

// A driver that accepts the low-latency request, as a USB adapter's does.
struct FakeLatency final : LowLatencySwitch {
    struct State {
        std::optional<bool> on; // nothing: the driver has no such setting
        std::vector<bool> sets;
    };
    explicit FakeLatency(State& s) : state(s) {}
    std::optional<bool> get(int) override { return state.on; }
    bool set(int, bool on) override {
        state.sets.push_back(on);
        state.on = on;
        return true;
    }
    State& state;
};

// Only what the line switched on is switched off again at close.
TEST(PosixLine, LowLatencyIsLeftAsItWasFound) {
    struct Case {
        const char* name;
        std::optional<bool> before;
        PosixSerialLine::LowLatency seen;
        std::vector<bool> sets;
    } cases[] = {
        {"off before", false, PosixSerialLine::LowLatency::Switched, {true, false}},
        {"on before", true, PosixSerialLine::LowLatency::WasOn, {}},
        {"no such setting", std::nullopt, PosixSerialLine::LowLatency::Refused, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pty pty;
        FakeLatency::State state{c.before, {}};
        PosixSerialLine line(std::make_unique<FakeLatency>(state));
        ASSERT_TRUE(line.open(pty.path, 115200));
        EXPECT_EQ(line.lowLatency(), c.seen);
        line.close();
        EXPECT_EQ(state.sets, c.sets);
        EXPECT_EQ(state.on, c.before);
    }
}

// The line settings the device had come back at close.
TEST(PosixLine, TheLineSettingsComeBackAtClose) {
    Pty pty;
    const int slave = ::open(pty.path.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    termios before{};
    ASSERT_EQ(::tcgetattr(slave, &before), 0);
    before.c_lflag |= ICANON | ECHO;
    ::cfsetispeed(&before, B9600);
    ::cfsetospeed(&before, B9600);
    ASSERT_EQ(::tcsetattr(slave, TCSANOW, &before), 0);
    ASSERT_EQ(::tcgetattr(slave, &before), 0);
    {
        PosixSerialLine line;
        ASSERT_TRUE(line.open(pty.path, 57600));
        termios during{};
        ASSERT_EQ(::tcgetattr(slave, &during), 0);
        EXPECT_EQ(::cfgetospeed(&during), static_cast<speed_t>(B57600));
        EXPECT_EQ(during.c_lflag & ICANON, 0u);
    }
    termios after{};
    ASSERT_EQ(::tcgetattr(slave, &after), 0);
    EXPECT_EQ(::cfgetospeed(&after), static_cast<speed_t>(B9600));
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
    EXPECT_EQ(after.c_cflag, before.c_cflag);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    ::close(slave);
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
