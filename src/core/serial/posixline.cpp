#include "serial/posixline.h"
#include "serial/openreasons.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#ifdef __linux__
#include <linux/serial.h>
#endif
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace tovanel {

namespace {
// How long one write may wait for room in the driver's queue.
constexpr int kWriteWaitMs = 1000;

class DriverLatencySwitch final : public LowLatencySwitch {
  public:
    std::optional<bool> get([[maybe_unused]] int fd) override {
#ifdef __linux__
        serial_struct ss{};
        if (::ioctl(fd, TIOCGSERIAL, &ss) == 0)
            return (ss.flags & ASYNC_LOW_LATENCY) != 0;
#endif
        return std::nullopt;
    }
    bool set([[maybe_unused]] int fd, [[maybe_unused]] bool on) override {
#ifdef __linux__
        serial_struct ss{};
        if (::ioctl(fd, TIOCGSERIAL, &ss) != 0)
            return false;
        ss.flags = on ? ss.flags | ASYNC_LOW_LATENCY : ss.flags & ~ASYNC_LOW_LATENCY;
        return ::ioctl(fd, TIOCSSERIAL, &ss) == 0;
#else
        return false;
#endif
    }
};

// The reason for an errno met while opening, in the user's terms.
std::string openReason(const std::string& device, int error) {
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
        return link::openReasonFor(link::kOpenNoDevice, device);
    case EACCES:
    case EPERM:
        return link::openReasonFor(link::kOpenPermission, device);
    case EBUSY:
    case EWOULDBLOCK:
        return link::openReasonFor(link::kOpenBusy, device);
    case EISDIR:
    case ENOTTY:
    case EINVAL:
        return link::openReasonFor(link::kOpenNotSerial, device);
    default:
        return device + ": " + std::strerror(error) + ".";
    }
}

} // namespace

PosixSerialLine::PosixSerialLine(std::unique_ptr<LowLatencySwitch> latency)
    : m_latency(latency ? std::move(latency) : std::make_unique<DriverLatencySwitch>()) {}

PosixSerialLine::~PosixSerialLine() {
    close();
}

bool PosixSerialLine::fail(int fd, const std::string& device, int error) {
    m_openProblem = openReason(device, error);
    if (fd >= 0)
        ::close(fd);
    return false;
}

unsigned PosixSerialLine::speedConstant(int speed) {
    switch (speed) {
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return 0;
    }
}

bool PosixSerialLine::open(const std::string& device, int speed) {
    close();
    m_openProblem.clear();
    const speed_t constant = speedConstant(speed);
    if (constant == 0)
        return fail(-1, device, EINVAL);
    // The reason for a failure is taken from this open's own error: opening
    // again to find it would toggle the modem lines of a real port.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(-1, device, errno);
    // Exclusive: the advisory lock keeps out every program that asks for it
    // (root included); TIOCEXCL keeps out the others that do not.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return fail(fd, device, EBUSY);
    if (::ioctl(fd, TIOCEXCL) != 0)
        return fail(fd, device, errno == ENOTTY || errno == EINVAL ? ENOTTY : errno);
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        return fail(fd, device, ENOTTY);
    const termios found = t;
    // Raw bytes both ways: no line editing, echo, character translation or
    // software flow control, which would swallow 0x11 and 0x13 in the data.
    // Hardware flow control stays as the driver had it.
    ::cfmakeraw(&t);
    t.c_iflag &= ~static_cast<tcflag_t>(IXOFF | IXANY);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::cfsetispeed(&t, constant) != 0 || ::cfsetospeed(&t, constant) != 0 ||
        ::tcsetattr(fd, TCSANOW, &t) != 0) {
        const int error = errno;
        ::tcsetattr(fd, TCSANOW, &found);
        return fail(fd, device, error);
    }
    m_fd = fd;
    m_found = found;
    requestLowLatency();
    return true;
}

// USB serial adapters hold received bytes for up to 16 ms before passing them
// on, unless asked for low latency; the protocol turns the line around two or
// three times per 64-byte block, so this decides whether a full read takes
// seconds or minutes. Drivers without the setting refuse, and that is fine.
void PosixSerialLine::requestLowLatency() {
    m_lowLatency = LowLatency::Refused;
    const std::optional<bool> on = m_latency->get(m_fd);
    if (!on)
        return;
    if (*on) {
        m_lowLatency = LowLatency::WasOn;
        return;
    }
    if (m_latency->set(m_fd, true))
        m_lowLatency = LowLatency::Switched;
}

// Only what this line switched is switched back.
void PosixSerialLine::restoreLatency() {
    if (m_lowLatency == LowLatency::Switched)
        m_latency->set(m_fd, false);
    m_lowLatency = LowLatency::Refused;
}

void PosixSerialLine::close() {
    if (m_fd >= 0) {
        restoreLatency();
        // Once what is queued has gone out at the speed it was written at.
        ::tcsetattr(m_fd, TCSADRAIN, &m_found);
        // The exclusive mark outlives this descriptor while anyone else holds
        // the device open; lift it so that the next open succeeds.
        ::ioctl(m_fd, TIOCNXCL);
        ::close(m_fd);
        m_fd = -1;
    }
}

bool PosixSerialLine::write(std::span<const std::uint8_t> bytes) {
    if (m_fd < 0)
        return true;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWriteWaitMs);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false; // EIO and the like: the device went away
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return true; // no room within the wait: the rest is lost, as with a stuck driver
        pollfd p{m_fd, POLLOUT, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left));
        if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) && !(p.revents & POLLOUT))
            return false;
    }
    return true;
}

SerialLine::Wait PosixSerialLine::waitReadable(int timeoutMs) {
    if (m_fd < 0)
        return Wait::Gone;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{m_fd, POLLIN, 0};
        const int r = ::poll(&p, 1, left > 0 ? static_cast<int>(left) : 0);
        if (r > 0) {
            if (p.revents & POLLIN)
                return Wait::Readable;
            return Wait::Gone; // hang-up or error without data
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return Wait::Gone;
        return Wait::TimedOut;
    }
}

std::ptrdiff_t PosixSerialLine::read(std::span<std::uint8_t> buffer) {
    if (m_fd < 0)
        return -1;
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer.data(), buffer.size());
        if (n > 0)
            return n;
        if (n == 0) {
            // With VMIN and VTIME at 0 an idle tty reads 0 bytes; only the
            // poll flags tell a hang-up from an idle line.
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)))
                return -1;
            return 0;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        return -1; // EIO, ENXIO and the like: the device went away
    }
}

void PosixSerialLine::purgeInput() {
    if (m_fd >= 0)
        ::tcflush(m_fd, TCIFLUSH);
}

} // namespace tovanel
