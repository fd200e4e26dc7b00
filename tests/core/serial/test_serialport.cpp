/*
 * Tests CSerialPort against a scripted line that records opened speeds, closes, device paths,
 * waits and written bytes, and plays back the bytes queued in arrived. The fixture hands the line
 * to the port and keeps a raw pointer to inspect it afterwards. Together the tests pin down that
 * Open and Close are idempotent, that words and dwords go out low byte first, and that a silent
 * line reads as 0xFF with m_idleCount pushed past kIdleLimit. They also cover how ReadAvailable
 * and Purge treat queued bytes, how full timeouts are counted per silent stretch, a vanished
 * device, and how port numbers map to device paths.
 */
#include "serial/serialport.h"

#include "scriptedline.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tovanel {
namespace {

#ifdef _WIN32
// Names expected when no TOVANEL_COM1 or TOVANEL_COM2 variable is set.
const char* const kDefaultCom1 = "COM1";
const char* const kDefaultCom2 = "COM2";
void setVariable(const char* name, const char* value) {
    ::_putenv_s(name, value);
}
// On Windows _putenv_s with an empty value removes the variable.
void unsetVariable(const char* name) {
    ::_putenv_s(name, "");
}
#else
const char* const kDefaultCom1 = "/dev/ttyS0";
const char* const kDefaultCom2 = "/dev/ttyS1";
void setVariable(const char* name, const char* value) {
    ::setenv(name, value, 1);
}
void unsetVariable(const char* name) {
    ::unsetenv(name);
}
#endif

struct PortFixture : ::testing::Test {
    PortFixture() {
        auto owned = std::make_unique<test::ScriptedLine>();
        line = owned.get();
        port.setLine(std::move(owned));
    }
    test::ScriptedLine* line;
    CSerialPort port{nullptr};
};

// A second Open on an open port succeeds but keeps the first speed and opens the line once; a
// second Close does not close it again.
TEST_F(PortFixture, OpenTwiceKeepsTheFirstSpeed) {
    ASSERT_TRUE(port.Open(1, 57600));
    EXPECT_TRUE(port.Open(1, 115200));
    EXPECT_EQ(port.speed(), 57600);
    EXPECT_EQ(line->speeds.size(), 1u);
    EXPECT_TRUE(port.Close());
    EXPECT_TRUE(port.Close()); // closed already: nothing happens
    EXPECT_EQ(line->closes, 1);
    ASSERT_TRUE(port.Open(1, 115200));
    EXPECT_EQ(port.speed(), 115200);
}

// Write on a closed port returns 0 bytes sent, while WriteByte still reports true.
TEST_F(PortFixture, WritesOnAClosedPortSendNothing) {
    const std::uint8_t b[2] = {1, 2};
    EXPECT_EQ(port.Write(b, 2), 0);
    EXPECT_TRUE(port.WriteByte(7));
    ASSERT_TRUE(port.Open(2, 57600));
    EXPECT_EQ(port.Write(b, 0), 0);
    EXPECT_TRUE(line->written.empty());
    // Little-endian: 0x1234 goes out as 34 12, 0xA1B2C3D4 as D4 C3 B2 A1.
    port.WriteWord(0x1234);
    port.WriteDword(0xA1B2C3D4);
    EXPECT_EQ(line->written, (std::vector<std::uint8_t>{0x34, 0x12, 0xD4, 0xC3, 0xB2, 0xA1}));
}

// The value 0xFF alone cannot tell silence from data; only m_idleCount beyond kIdleLimit marks a
// time out.
TEST_F(PortFixture, SilentLineReadsAsTimeOutButARealFFDoesNot) {
    ASSERT_TRUE(port.Open(1, 57600));
    EXPECT_EQ(port.ReadByte(), 0xFF);
    EXPECT_GT(port.m_idleCount, CSerialPort::kIdleLimit);
    EXPECT_EQ(port.ReadWord(), 0xFFFF);
    EXPECT_EQ(port.ReadDword(), 0xFFFFFFFFu);
    EXPECT_GT(port.m_idleCount, CSerialPort::kIdleLimit);
    line->arrived = {0xFF, 0x01};
    EXPECT_EQ(port.ReadByte(), 0xFF);
    EXPECT_LE(port.m_idleCount, CSerialPort::kIdleLimit);
    // The last byte decides the counter of a word.
    EXPECT_EQ(port.ReadWord(), 0xFF01);
    // The low byte 0x01 arrives, the high byte times out as 0xFF, giving 0xFF01 with the counter
    // past the limit.
    EXPECT_GT(port.m_idleCount, CSerialPort::kIdleLimit);
}

TEST_F(PortFixture, ReadAvailableLeavesTheRestQueuedAndPurgeDropsIt) {
    std::uint8_t buf[8] = {};
    // Closed port: 0 bytes, and with nothing queued an open port returns 0 at once.
    EXPECT_EQ(port.ReadAvailable(buf, 8), 0); // closed
    ASSERT_TRUE(port.Open(1, 57600));
    EXPECT_EQ(port.ReadAvailable(buf, 8), 0); // nothing waiting, no wait
    line->arrived = {1, 2, 3, 4, 5};
    EXPECT_EQ(port.ReadAvailable(buf, 2), 2);
    EXPECT_EQ(buf[0], 1);
    EXPECT_EQ(buf[1], 2);
    EXPECT_EQ(port.ReadByte(), 3);
    // Drops the 4 and 5 still queued; the second purge drops the 9 pushed after the first.
    port.Purge(CSerialPort::kPurgeRxClear);
    line->arrived.push_back(9);
    port.Purge(CSerialPort::kPurgeRxClear);
    EXPECT_EQ(port.ReadAvailable(buf, 8), 0);
    EXPECT_EQ(port.ReadByte(), 0xFF);
}

// Of 103 silent reads only the first waits the full timeout; a write or a received byte starts a
// new stretch whose first silent read waits fully again.
TEST_F(PortFixture, OnlyTheFirstReadOfASilentStretchWaitsInFull) {
    ASSERT_TRUE(port.Open(1, 57600));
    for (int i = 0; i < 103; ++i)
        port.ReadByte();
    EXPECT_EQ(port.fullTimeouts(), 1u);
    port.WriteByte(0xFF); // a new exchange: the peer may answer again
    port.ReadByte();
    EXPECT_EQ(port.fullTimeouts(), 2u);
    line->arrived = {0x30};
    EXPECT_EQ(port.ReadByte(), 0x30);
    port.ReadByte();
    EXPECT_EQ(port.fullTimeouts(), 3u);
}

TEST_F(PortFixture, AVanishedDeviceReadsAsSilenceAtOnce) {
    ASSERT_TRUE(port.Open(1, 57600));
    line->arrived = {0x41};
    line->gone = true;
    // Once the device is gone, the queued 0x41 is not delivered and the read reports a time out.
    EXPECT_EQ(port.ReadByte(), 0xFF);
    EXPECT_GT(port.m_idleCount, CSerialPort::kIdleLimit);
    EXPECT_TRUE(port.deviceGone());
    const int waits = line->waits;
    for (int i = 0; i < 50; ++i)
        port.ReadByte();
    // Later reads neither wait on the line nor count as full timeouts.
    EXPECT_EQ(line->waits, waits); // nothing more is asked of the device
    EXPECT_EQ(port.fullTimeouts(), 0u);
}

// Lookup order: a path set on the port beats the TOVANEL_COMn variable, which beats the default.
TEST_F(PortFixture, PortNumbersNameSettableDevices) {
    unsetVariable("TOVANEL_COM1");
    unsetVariable("TOVANEL_COM2");
    EXPECT_EQ(port.devicePath(1), kDefaultCom1);
    EXPECT_EQ(port.devicePath(2), kDefaultCom2);
    setVariable("TOVANEL_COM2", "/dev/ttyUSB0");
    EXPECT_EQ(port.devicePath(2), "/dev/ttyUSB0");
    port.setDevicePath(2, "/dev/pts/7");
    EXPECT_EQ(port.devicePath(2), "/dev/pts/7");
    unsetVariable("TOVANEL_COM2");
    // The path set with setDevicePath still holds after the variable is removed, and Open uses it.
    ASSERT_TRUE(port.Open(2, 115200));
    EXPECT_EQ(line->devices.back(), "/dev/pts/7");
    // Port 3 fails to open on a fresh port.
    EXPECT_FALSE(CSerialPort(nullptr).Open(3, 57600));
}

} // namespace
} // namespace tovanel
