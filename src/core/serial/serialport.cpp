/*
 * Puts a buffered byte stream over a SerialLine device. fill moves driver bytes into m_rx, and
 * ReadByte hands them out one at a time. When the line is silent, the port is closed or the device
 * is gone, ReadByte returns 0xFF and leaves m_idleCount above kIdleLimit. A read or write error
 * marks the device gone. After that, writes are still counted but not sent, and reads time out
 * until the next Open.
 */
#include "serial/serialport.h"

#include "serial/systemline.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace tovanel {

CSerialPort::CSerialPort() : m_line(makeSystemSerialLine()) {}

CSerialPort::CSerialPort(std::unique_ptr<SerialLine> line) : m_line(std::move(line)) {}

CSerialPort::~CSerialPort() {
    Close();
}

void CSerialPort::setLine(std::unique_ptr<SerialLine> line) {
    Close();
    m_line = std::move(line);
}

void CSerialPort::setDevicePath(int port, std::string path) {
    if (port == 1 || port == 2)
        m_paths[static_cast<std::size_t>(port - 1)] = std::move(path);
}

std::string CSerialPort::devicePath(int port) const {
    if (port != 1 && port != 2)
        return {};
    const std::string& set = m_paths[static_cast<std::size_t>(port - 1)];
    if (!set.empty())
        return set;
    // An environment variable set to an empty string counts as unset, so the system default
    // applies.
    if (const char* env = std::getenv(port == 1 ? "TOVANEL_COM1" : "TOVANEL_COM2"); env && *env)
        return env;
    return defaultSerialDevice(port);
}

bool CSerialPort::Open(int port, int speed) {
    // An open port reports success whatever port and speed are asked for; Close it first to change
    // either.
    if (m_isOpen)
        return true;
    const std::string path = devicePath(port);
    // Cleared first, so a failure with no path or no line leaves no stale text.
    m_openProblem.clear();
    if (path.empty() || !m_line)
        return false;
    if (!m_line->open(path, speed)) {
        m_openProblem = m_line->openProblem();
        return false;
    }
    m_isOpen = true;
    m_speed = speed;
    // Everything a previous session left is reset, including the full time-out count.
    m_rxHead = m_rxTail = 0;
    m_silent = false;
    m_gone = false;
    m_fullTimeouts = 0;
    return true;
}

bool CSerialPort::Close() {
    if (m_isOpen) {
        m_line->close();
        m_isOpen = false;
        m_rxHead = m_rxTail = 0;
    }
    return true;
}

void CSerialPort::noteGone() {
    m_gone = true;
    m_rxHead = m_rxTail = 0;
}

bool CSerialPort::WriteByte(std::uint8_t b) {
    Write(&b, 1);
    return true;
}

int CSerialPort::Write(const std::uint8_t* bytes, int length) {
    if (!m_isOpen || length <= 0)
        return 0;
    // Something went out: the peer may answer, so the next read waits in full.
    m_silent = false;
    m_bytesWritten += static_cast<std::uint64_t>(length);
    // Once the device is gone, nothing more reaches the line, yet the full length is reported as
    // written.
    if (!m_gone && !m_line->write(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(length))))
        noteGone();
    return length;
}

// Words go out low byte first, in one write so that the device takes them
// in one piece.
void CSerialPort::WriteWord(std::uint16_t w) {
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(w & 0xFF), static_cast<std::uint8_t>(w >> 8)};
    Write(b, 2);
}

void CSerialPort::WriteDword(std::uint32_t d) {
    std::uint8_t b[4];
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<std::uint8_t>((d >> (8 * i)) & 0xFF);
    Write(b, 4);
}

// Moves what the driver holds into the local buffer, first waiting up to
// waitMs for a byte when waitMs is not negative.
CSerialPort::Fill CSerialPort::fill(int waitMs) {
    if (!m_isOpen || m_gone)
        return Fill::Gone;
    // Rewinding an empty buffer gives the driver read all 1024 bytes again; otherwise it gets only
    // the space past m_rxTail.
    if (m_rxHead == m_rxTail)
        m_rxHead = m_rxTail = 0;
    // A negative wait reads only what the driver already holds.
    if (waitMs >= 0) {
        const SerialLine::Wait w = m_line->waitReadable(waitMs);
        if (w == SerialLine::Wait::Gone) {
            noteGone();
            return Fill::Gone;
        }
        if (w == SerialLine::Wait::TimedOut)
            return Fill::TimedOut;
    }
    const std::ptrdiff_t n =
        m_line->read(std::span<std::uint8_t>(m_rx.data() + m_rxTail, m_rx.size() - m_rxTail));
    if (n < 0) {
        noteGone();
        return Fill::Gone;
    }
    m_rxTail += static_cast<std::size_t>(n);
    m_bytesRead += static_cast<std::uint64_t>(n);
    return n > 0 ? Fill::Got : Fill::Nothing;
}

int CSerialPort::ReadAvailable(std::uint8_t* buffer, int max) {
    if (!m_isOpen || max <= 0)
        return 0;
    // Never waits: with nothing buffered or pending it returns 0.
    if (m_rxHead == m_rxTail)
        fill(-1);
    const std::size_t n = std::min(static_cast<std::size_t>(max), m_rxTail - m_rxHead);
    std::memcpy(buffer, m_rx.data() + m_rxHead, n);
    m_rxHead += n;
    return static_cast<int>(n);
}

std::uint8_t CSerialPort::ReadByte() {
    m_idleCount = 0;
    // After abandon, even bytes already buffered are dropped, so every read times out.
    if (m_abandoned)
        m_rxHead = m_rxTail = 0;
    if (m_rxHead == m_rxTail && m_isOpen && !m_gone && !m_abandoned) {
        using Clock = std::chrono::steady_clock;
        // With a 1000 ms time-out, the first empty read waits 1000 ms and each later one waits
        // only 5, until a byte arrives again.
        const int wait = m_silent ? std::min(kSilentLineWaitMs, m_readTimeoutMs) : m_readTimeoutMs;
        const auto deadline = Clock::now() + std::chrono::milliseconds(wait);
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            // Waited in slices, so that a port abandoned from another thread
            // is noticed soon even with a long time-out.
            const Fill got = fill(static_cast<int>(std::clamp<long long>(left, 0, kWaitSliceMs)));
            if (got == Fill::Got || got == Fill::Gone || m_abandoned || left <= 0)
                break;
            if (got == Fill::TimedOut && Clock::now() >= deadline)
                break;
        }
        // Only a full-length wait counts; the short waits on a line already silent do not.
        if (m_rxHead == m_rxTail && !m_silent && !m_gone)
            ++m_fullTimeouts;
    }
    if (m_rxHead == m_rxTail) {
        // Silent line, closed port or vanished device: all read as a time-out.
        m_silent = true;
        // Set to kIdleLimit + 1, so both checks hold: callers testing > kIdleLimit and those
        // testing >= kIdleLimit.
        m_idleCount = kIdleLimit + 1;
        return 0xFF;
    }
    m_silent = false;
    return m_rx[m_rxHead++];
}

std::uint16_t CSerialPort::ReadWord() {
    const unsigned lo = ReadByte();
    const unsigned hi = ReadByte();
    // Low byte first: 0x34 then 0x12 gives 0x1234. A timed-out word reads as 0xFFFF.
    return static_cast<std::uint16_t>(lo | (hi << 8));
}

std::uint32_t CSerialPort::ReadDword() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(ReadByte()) << (8 * i);
    return v;
}

void CSerialPort::Purge(unsigned flags) {
    // Only the receive-clear flag acts. The local buffer is emptied along with the driver's queue,
    // so no stale byte survives.
    if (!(flags & kPurgeRxClear) || !m_isOpen)
        return;
    m_rxHead = m_rxTail = 0;
    if (!m_gone)
        m_line->purgeInput();
}

} // namespace tovanel
