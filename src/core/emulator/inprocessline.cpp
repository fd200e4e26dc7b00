/*
 * Plays the program's serial line against a ReceiverEmulator in the same thread. write feeds the
 * bytes to the emulator and queues its answers as in flight; waitReadable moves them to the
 * arrived queue that read and purgeInput use. An emulator hang-up marks the line gone, and open
 * fails for good from then on.
 */
#include "emulator/inprocessline.h"

namespace tovanel::emulator {

bool InProcessLine::open(const std::string&, int speed) {
    if (m_failOpen || m_gone)
        return false;
    m_open = true;
    m_speed = speed;
    m_openedSpeeds.push_back(speed);
    m_arrived.clear();
    return true;
}

void InProcessLine::close() {
    m_open = false;
}

bool InProcessLine::write(std::span<const std::uint8_t> bytes) {
    if (m_gone)
        return false;
    if (!m_open)
        return true;
    m_written.insert(m_written.end(), bytes.begin(), bytes.end());
    std::vector<Action> actions;
    // The emulator is told whether the speed this line was opened at equals its own.
    m_receiver.feed(bytes, m_speed == m_receiver.speed(), actions);
    for (const Action& a : actions) {
        if (a.kind == Action::Kind::HangUp) {
            m_gone = true;
            m_inFlight.clear();
            m_arrived.clear();
            return false;
        }
        m_inFlight.insert(m_inFlight.end(), a.bytes.begin(), a.bytes.end());
        m_fromReceiver += a.bytes.size();
    }
    return true;
}

SerialLine::Wait InProcessLine::waitReadable(int) {
    if (m_gone || !m_open)
        return Wait::Gone;
    m_arrived.insert(m_arrived.end(), m_inFlight.begin(), m_inFlight.end());
    m_inFlight.clear();
    return m_arrived.empty() ? Wait::TimedOut : Wait::Readable;
}

std::ptrdiff_t InProcessLine::read(std::span<std::uint8_t> buffer) {
    if (m_gone || !m_open)
        return -1;
    std::size_t n = 0;
    while (n < buffer.size() && !m_arrived.empty()) {
        buffer[n++] = m_arrived.front();
        m_arrived.pop_front();
    }
    return static_cast<std::ptrdiff_t>(n);
}

} // namespace tovanel::emulator
