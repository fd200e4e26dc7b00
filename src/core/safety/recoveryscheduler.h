#pragma once

#include <chrono>
#include <optional>

namespace tovanel::safety {

// When the editor writes its recovery: the first write follows the first
// unsaved change within `firstDelay`, later ones come at most every
// `interval` while changes go on, and none is due while nothing is unsaved.
// It keeps no timer and reads no clock: the caller passes the time of each
// event and arms its own single-shot timer for nextWrite().
class RecoveryScheduler final {
  public:
    using Clock = std::chrono::steady_clock;

    explicit RecoveryScheduler(Clock::duration firstDelay = std::chrono::seconds(2),
                               Clock::duration interval = std::chrono::seconds(10))
        : m_firstDelay(firstDelay), m_interval(interval) {}

    // The list changed and differs from its file.
    void changed(Clock::time_point now);
    // Nothing is unsaved (a save, an undo back to the saved state, a load):
    // no write is due, and the next change counts as a first one.
    void clean();
    // A recovery write holding the list as it was at `taken` was made (a
    // failed one counts too, so that a full disk is retried at the interval,
    // not at every tick). Changes after `taken` still wait for a write.
    void written(Clock::time_point taken);

    // When the next write is due; nothing when no change waits for one.
    std::optional<Clock::time_point> nextWrite() const;
    bool due(Clock::time_point now) const {
        const auto at = nextWrite();
        return at && now >= *at;
    }

  private:
    Clock::duration m_firstDelay;
    Clock::duration m_interval;
    std::optional<Clock::time_point> m_firstUnwritten; // the oldest change no write holds
    std::optional<Clock::time_point> m_lastWrite;      // since the list was last clean
    std::optional<Clock::time_point> m_lastChange;
};

} // namespace tovanel::safety
