#include "linkfaults.h"
#include "linktexts.h"
#include "ptylink.h"
#include "serial/seriallink.h"

#include "randomimage.h"
#include "serial/dbstream.h"
#include "serial/posixline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace tovanel {
namespace {

using emulator::Stage;
using test::PtyLink;

using test::kDone;
using test::kFailed;
using test::streamOf;

void copyDatabase(const CTovanelDoc& from, CTovanelDoc& to) {
    to.image() = from.image();
    to.setModelCode(from.m_modelCode);
    to.setSatelliteCount(from.satelliteCount());
    to.setTvCount(from.tvCount());
    to.setRadioCount(from.radioCount());
    to.setHasData(true);
}

// Writes `sent` into the receiver and reads it back with a second document
// whose image starts as noise; the stream read back must be the one sent.
void roundTrip(const CTovanelDoc& sent, std::uint16_t receiverModel) {
    emulator::Options options;
    options.modelCode = receiverModel;
    PtyLink link(options);
    copyDatabase(sent, *link.doc);
    EXPECT_TRUE(link.serial().DownloadInfo());
    EXPECT_EQ(link.prompter.texts(), std::vector<std::string>{kDone});
    EXPECT_TRUE(link.serial().m_receiverAccepted);

    link.connect();
    test::fillRandomImage(*link.doc, {10, 0, 0, 0, 0}, 9);
    link.doc->setHasData(false);
    EXPECT_TRUE(link.serial().UploadInfo());
    EXPECT_TRUE(link.prompter.shown.empty());
    EXPECT_FALSE(link.serial().m_timedOut || link.serial().m_crcError);
    EXPECT_EQ(streamOf(*link.doc), streamOf(sent));
    link.stopAfter(1, 1);
    EXPECT_EQ(link.receiver.downloadsDone(), 1);
    EXPECT_EQ(link.receiver.uploadsDone(), 1);
}

TEST(PtyTransfer, EveryModelClassBothWays) {
    for (std::uint16_t code : {1000, 1002, 1006, 1008}) {
        SCOPED_TRACE(code);
        auto doc = std::make_unique<CTovanelDoc>();
        test::fillRandomImage(*doc, {code, 6, 25, 300, 80}, code);
        for (std::size_t s = 0; s < 6; ++s)
            for (std::size_t t = 0; t < 2; ++t)
                doc->satellite(s).lnb(t).setLoLow(10600);
        roundTrip(*doc, code == 1008 ? 1000 : code);
    }
}

// The smallest stream (1,736 bytes) and a twin-tuner positioner-free one
// with a favourite group whose offset 12 differs from its name's end.
TEST(PtyTransfer, StreamEdgeCasesTravel) {
    auto minimal = std::make_unique<CTovanelDoc>();
    minimal->setModelCode(10);
    minimal->satellite(0).setName("Bos");
    minimal->satellite(0).lnb(0).setLoLow(9750);
    minimal->setSatelliteCount(1);
    ASSERT_EQ(streamOf(*minimal).size(), 1736u);
    roundTrip(*minimal, 10);

    auto twin = std::make_unique<CTovanelDoc>();
    test::fillRandomImage(*twin, {16, 2, 3, 4, 5}, 16);
    for (std::size_t s = 0; s < 2; ++s)
        for (std::size_t t = 0; t < 2; ++t)
            twin->satellite(s).lnb(t).setLoLow(9750);
    twin->satellite(0).lnb(1).setExt10(0x3F);
    twin->satellite(0).lnb(1).setTunerLink(3);
    twin->favoriteGroup(3).setEntry(0, 0x0203);
    roundTrip(*twin, 16);
}

// In line-rate mode every byte costs its ten bit times: a whole exchange can
// never end sooner than its bytes take on the line, however fast the machine.
TEST(PtyTransfer, LineRateNeverOutrunsTheLine) {
    emulator::RunnerOptions runner;
    runner.lineRate = true;
    for (const int speed : {57600, 115200}) {
        SCOPED_TRACE(speed);
        emulator::Options options;
        options.speed = speed;
        PtyLink link(options, nullptr, runner);
        link.serial().m_speedMode = speed == 57600 ? 1 : 2;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(link.serial().UploadInfo());
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const CSerialPort& port = link.serial().m_serialPort;
        const double line = static_cast<double>(port.bytesWritten() + port.bytesRead()) * 10.0 / speed;
        EXPECT_GT(line, 0.1); // enough bytes for the comparison to mean something
        EXPECT_GE(wall, line);
        EXPECT_EQ(streamOf(*link.doc), streamOf(link.receiver.database()));
    }
}

// A pseudo-terminal has no low-latency setting: the port's request is
// refused and the transfer goes on as before. With the receiver's answers
// held back as by a USB adapter, each block costs its two answers' delay.
TEST(PtyTransfer, LowLatencyRefusedAndTurnaroundDelaysEachAnswer) {
    emulator::RunnerOptions runner;
    runner.turnaroundMs = 3;
    PtyLink link({}, nullptr, runner);
    {
        PosixSerialLine probe;
        ASSERT_TRUE(probe.open(link.runner->devicePath(), 115200));
        EXPECT_EQ(probe.lowLatency(), PosixSerialLine::LowLatency::Refused);
    }
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(link.serial().UploadInfo());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(streamOf(*link.doc), streamOf(link.receiver.database()));
    const std::size_t blocks = streamOf(*link.doc).size() / 64 + 1;
    EXPECT_GE(wall, 2.0 * static_cast<double>(blocks) * 0.003);
}

TEST(PtyHandshake, AutomaticSpeedFindsTheReceiversSpeed) {
    emulator::Options options;
    options.speed = 115200;
    {
        PtyLink link(options);
        ASSERT_TRUE(link.serial().PortCheck()); // noise at 57,600, the answer at 115,200
        EXPECT_EQ(link.serial().m_serialPort.speed(), 115200);
        EXPECT_TRUE(link.prompter.shown.empty());
        link.serial().m_serialPort.Close();

        link.serial().m_speedMode = 1;
        EXPECT_FALSE(link.serial().PortCheck());
        EXPECT_FALSE(link.serial().m_timedOut);
        EXPECT_TRUE(link.prompter.shown.empty());
        EXPECT_FALSE(link.serial().m_serialPort.isOpen());

        link.serial().m_speedMode = 2;
        EXPECT_TRUE(link.serial().PortCheck());
    }
    options.speed = 57600;
    PtyLink link(options);
    ASSERT_TRUE(link.serial().PortCheck());
    EXPECT_EQ(link.serial().m_serialPort.speed(), 57600);
}

// The cases of the shared fault table marked for a thread-served line.
TEST(PtyFaults, EndWithTheirCause) {
    for (const test::FaultCase& c : test::faultCases()) {
        if (!(c.transports & test::PtyThread))
            continue;
        SCOPED_TRACE(c.name);
        emulator::Options options;
        options.speed = 57600;
        options.faults = c.faults;
        PtyLink link(options);
        test::FaultCaseRun run(c, *link.doc);
        run.check(run.transfer(), link.prompter);
    }
}

// With the default read time-out, a receiver that stops answering at the
// verdict (103 reads in a row) is reported well within five seconds, and an
// unplugged one at once.
TEST(PtySilence, DefaultTimeOutReportsASilentReceiverQuickly) {
    for (const bool hangUp : {false, true}) {
        SCOPED_TRACE(hangUp);
        emulator::Options options;
        if (hangUp)
            options.faults.hangUpAtBlock = 1;
        else
            options.faults.silentAt = Stage::Verdict;
        PtyLink link(options);
        link.serial().m_serialPort.setReadTimeout(CSerialPort::kDefaultReadTimeoutMs);
        copyDatabase(*emulator::makeSampleDatabase(10), *link.doc);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(link.serial().DownloadInfo());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(link.prompter.texts(), std::vector<std::string>{kFailed});
        EXPECT_EQ(link.serial().m_serialPort.fullTimeouts(), hangUp ? 0u : 1u);
        std::printf("silent receiver (%s) reported after %.2f s\n", hangUp ? "hang-up" : "no verdict",
                    seconds);
    }
}

// A pseudo-terminal of the test's own, to look at the port's settings from
// the master side.
struct OwnPty {
    OwnPty() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(master, 0);
        EXPECT_EQ(::grantpt(master), 0);
        EXPECT_EQ(::unlockpt(master), 0);
        path = ::ptsname(master);
    }
    ~OwnPty() { ::close(master); }
    int master = -1;
    std::string path;
};

TEST(PtyPort, OpensExclusivelyInRaw8N1AtTheSpeed) {
    OwnPty pty;
    CSerialPort first, second;
    first.setDevicePath(1, pty.path);
    second.setDevicePath(1, pty.path);
    ASSERT_TRUE(first.Open(1, 115200));
    EXPECT_FALSE(second.Open(1, 57600));
    termios t{};
    ASSERT_EQ(::tcgetattr(pty.master, &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), static_cast<speed_t>(B115200));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB), 0u);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);

    // Bytes pass untouched both ways, the flow-control ones and CR included.
    const std::uint8_t out[] = {0x11, 0x13, 0x0D, 0x0A, 0xFF, 0x00};
    first.Write(out, 6);
    std::uint8_t got[6] = {};
    std::size_t n = 0;
    while (n < 6) {
        pollfd p{pty.master, POLLIN, 0};
        ASSERT_EQ(::poll(&p, 1, 2000), 1);
        const ssize_t r = ::read(pty.master, got + n, 6 - n);
        ASSERT_GT(r, 0);
        n += static_cast<std::size_t>(r);
    }
    EXPECT_EQ(std::memcmp(got, out, 6), 0);
    ASSERT_EQ(::write(pty.master, out, 6), 6);
    for (std::uint8_t b : out)
        EXPECT_EQ(first.ReadByte(), b);

    first.Close();
    EXPECT_TRUE(second.Open(1, 57600));
    EXPECT_FALSE(CSerialPort().Open(1, 9600)); // a speed the receiver never uses
}

TEST(PtyPort, WaitsTheReadTimeOutThenGivesUpEarlyAndSeesAHangUpAtOnce) {
    auto pty = std::make_unique<OwnPty>();
    CSerialPort port;
    port.setDevicePath(1, pty->path);
    port.setReadTimeout(150);
    ASSERT_TRUE(port.Open(1, 57600));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(port.ReadByte(), 0xFF);
    EXPECT_GT(port.m_idleCount, CSerialPort::kIdleLimit);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    for (int i = 0; i < 20; ++i)
        port.ReadByte();
    EXPECT_EQ(port.fullTimeouts(), 1u);

    port.WriteByte(0x41);
    pty.reset(); // the other end goes away
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(port.ReadByte(), 0xFF);
    EXPECT_TRUE(port.deviceGone());
    EXPECT_EQ(port.fullTimeouts(), 1u);
}

} // namespace
} // namespace tovanel
