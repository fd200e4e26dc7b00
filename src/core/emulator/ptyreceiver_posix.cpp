#include "emulator/ptyreceiver.h"

#include "serial/posixline.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace tovanel::emulator {

namespace {

using Clock = std::chrono::steady_clock;

bool makeRaw(int fd, speed_t speed) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        return false;
    ::cfmakeraw(&t);
    t.c_iflag &= ~static_cast<tcflag_t>(IXOFF | IXANY);
    t.c_cflag |= CLOCAL | CREAD;
    if (speed != 0) {
        ::cfsetispeed(&t, speed);
        ::cfsetospeed(&t, speed);
    }
    return ::tcsetattr(fd, TCSANOW, &t) == 0;
}

// A sleep wakes up late by about a byte's time on the line, more on a busy or
// virtual machine; a receiver answers on time. Sleep for all but the last
// stretch, then yield until the deadline.
std::string lastError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

PtyReceiver::PtyReceiver(ReceiverEmulator& receiver, RunnerOptions options)
    : m_receiver(receiver), m_options(std::move(options)) {
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        m_wake[0] = m_wake[1] = -1;
}

PtyReceiver::~PtyReceiver() {
    stop();
    closeLine();
    for (int fd : m_wake)
        if (fd >= 0)
            ::close(fd);
}

std::unique_ptr<PtyReceiver> PtyReceiver::createPty(ReceiverEmulator& receiver, RunnerOptions options,
                                                    std::string& error) {
    std::unique_ptr<PtyReceiver> r(new PtyReceiver(receiver, std::move(options)));
    r->m_isPty = true;
    r->m_fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (r->m_fd < 0 || ::grantpt(r->m_fd) != 0 || ::unlockpt(r->m_fd) != 0) {
        error = lastError("cannot create a pseudo-terminal");
        return nullptr;
    }
    char name[128] = {};
    if (::ptsname_r(r->m_fd, name, sizeof name) != 0) {
        error = lastError("cannot name the pseudo-terminal");
        return nullptr;
    }
    r->m_path = name;
    r->m_holdFd = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Raw from the start; the speed stays the terminal's default until the
    // program sets its own.
    if (r->m_holdFd < 0 || !makeRaw(r->m_holdFd, 0)) {
        error = lastError("cannot prepare the pseudo-terminal");
        return nullptr;
    }
    return r;
}

std::unique_ptr<PtyReceiver> PtyReceiver::attachDevice(ReceiverEmulator& receiver, const std::string& device,
                                                       RunnerOptions options, std::string& error) {
    std::unique_ptr<PtyReceiver> r(new PtyReceiver(receiver, std::move(options)));
    r->m_path = device;
    r->m_fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (r->m_fd < 0) {
        error = lastError(("cannot open " + device).c_str());
        return nullptr;
    }
    if (!makeRaw(r->m_fd, PosixSerialLine::speedConstant(receiver.speed()))) {
        error = lastError(("cannot set up " + device).c_str());
        return nullptr;
    }
    return r;
}

void PtyReceiver::closeLine() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_holdFd >= 0)
        ::close(m_holdFd);
    m_fd = m_holdFd = -1;
}

bool PtyReceiver::speedMatches() const {
    if (!m_isPty)
        return true; // a real line garbles by itself
    termios t{};
    if (::tcgetattr(m_fd, &t) != 0) // the master reports the slave's settings
        return true;
    // Only a port at the other line speed garbles. A program that closed its
    // port meanwhile has put back the settings the device had before, while
    // its last bytes went out at the speed it used: those still count.
    const speed_t speed = ::cfgetospeed(&t);
    return speed == PosixSerialLine::speedConstant(m_receiver.speed()) ||
           (speed != PosixSerialLine::speedConstant(57600) &&
            speed != PosixSerialLine::speedConstant(115200));
}

bool PtyReceiver::writeAll(const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    m_bytesOut += bytes.size();
    return true;
}

void PtyReceiver::run() {
    // Line-rate pacing sleeps for tenths of a millisecond; the default timer
    // slack would add half as much again to every sleep.
    if (m_options.lineRate)
        ::prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0);
    Pacing pacing = startPacing();
    std::vector<std::uint8_t> in(4096);
    bool babbling = false;
    while (!m_stop && m_fd >= 0) {
        pollfd p[2] = {{m_fd, static_cast<short>(POLLIN | (babbling ? POLLOUT : 0)), 0},
                       {m_wake[0], POLLIN, 0}};
        const int r = ::poll(p, m_wake[0] >= 0 ? 2 : 1, 100);
        if (r < 0 && errno != EINTR)
            break;
        if (r > 0 && m_wake[0] >= 0 && (p[1].revents & POLLIN))
            break; // asked to stop
        if (babbling && r > 0 && (p[0].revents & POLLOUT))
            babble();
        if (r <= 0 || !(p[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t n = ::read(m_fd, in.data(), in.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0) {
            // The line itself went away (a real device unplugged).
            break;
        }
        if (!serve(std::span<const std::uint8_t>(in.data(), static_cast<std::size_t>(n)), pacing, babbling))
            break;
    }
    m_finished = true;
}

// One chunk of noise, as much of it as the line takes now: the program may
// have stopped reading, and the runner must not block on a full line.
void PtyReceiver::babble() {
    static const std::uint8_t kNoise[] = {0xE6, 0x98, 0x13, 0x80, 0x41, 0x9E, 0x55, 0x00,
                                          0xF8, 0x2A, 0x66, 0x0D, 0xC3, 0x7F, 0x55, 0x31};
    const int flags = ::fcntl(m_fd, F_GETFL);
    ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK);
    const ssize_t n = ::write(m_fd, kNoise, sizeof kNoise);
    ::fcntl(m_fd, F_SETFL, flags);
    if (n > 0)
        m_bytesOut += static_cast<std::uint64_t>(n);
}

void PtyReceiver::requestStop() noexcept {
    m_stop = true;
    if (m_wake[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &c, 1);
    }
}

} // namespace tovanel::emulator
