/*
 * Keeps the dates that decide when the next recovery write is due. changed, clean and written
 * update them, and nextWrite combines the first delay with the interval since the last write.
 */
#include "safety/recoveryscheduler.h"

#include <algorithm>

namespace tovanel::safety {

void RecoveryScheduler::changed(Clock::time_point now) {
    if (!m_firstUnwritten)
        m_firstUnwritten = now;
    m_lastChange = now;
}

void RecoveryScheduler::clean() {
    m_firstUnwritten.reset();
    m_lastWrite.reset();
    m_lastChange.reset();
}

void RecoveryScheduler::written(Clock::time_point taken) {
    // The pending change is then dated at the last change.
    if (m_lastChange && *m_lastChange > taken)
        m_firstUnwritten = m_lastChange; // a change the write did not hold
    else
        m_firstUnwritten.reset();
    m_lastWrite = taken;
}

std::optional<RecoveryScheduler::Clock::time_point> RecoveryScheduler::nextWrite() const {
    if (!m_firstUnwritten)
        return std::nullopt;
    const Clock::time_point soon = *m_firstUnwritten + m_firstDelay;
    // For example, a first change at 0 s is due at 2 s. After a write at 3 s and a change at 4 s,
    // it is due at max(6 s, 13 s), so 13 s.
    return m_lastWrite ? std::max(soon, *m_lastWrite + m_interval) : soon;
}

} // namespace tovanel::safety
