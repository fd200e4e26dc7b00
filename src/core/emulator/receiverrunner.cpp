// The part of PtyReceiver that is the same on every system: answering what
// arrives, paced as a real line would.
#include "emulator/ptyreceiver.h"

#include <algorithm>

namespace tovanel::emulator {

namespace {

// Sleeps most of the way, then yields until the deadline: a sleep alone
// overshoots by far more than a byte time.
void waitUntil(std::chrono::steady_clock::time_point deadline) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kSpin = std::chrono::microseconds(200);
    if (deadline - Clock::now() > kSpin)
        std::this_thread::sleep_until(deadline - kSpin);
    while (Clock::now() < deadline)
        std::this_thread::yield();
}

} // namespace

PtyReceiver::Pacing PtyReceiver::startPacing() const {
    return Pacing{std::chrono::nanoseconds(10'000'000'000LL / m_receiver.speed()),
                  Clock::now(),
                  Clock::now(),
                  m_receiver.downloadsDone(),
                  {}};
}

bool PtyReceiver::serve(std::span<const std::uint8_t> in, Pacing& pacing, bool& babbling) {
    m_bytesIn += in.size();
    babbling = false;
    // On a real line the last of these bytes has only just arrived.
    if (m_options.lineRate)
        pacing.rx = std::max(pacing.rx, Clock::now()) + pacing.byteTime * static_cast<long>(in.size());
    pacing.actions.clear();
    m_receiver.feed(in, speedMatches(), pacing.actions);
    for (const Action& a : pacing.actions) {
        if (a.kind == Action::Kind::HangUp) {
            closeLine();
            break;
        }
        if (a.kind == Action::Kind::Babble) {
            babbling = true;
            continue;
        }
        const auto delay =
            (a.reply ? std::chrono::milliseconds(m_options.replyDelayMs) : std::chrono::milliseconds(0)) +
            std::chrono::milliseconds(m_options.turnaroundMs);
        if (m_options.lineRate) {
            // An answer starts once the question is in and the line is
            // free, and is in at the other end when its last byte is.
            pacing.tx = std::max({pacing.tx, pacing.rx, Clock::now()}) + delay +
                        pacing.byteTime * static_cast<long>(a.bytes.size());
            waitUntil(pacing.tx);
        } else if (delay.count() > 0) {
            std::this_thread::sleep_for(delay);
        }
        if (!writeAll(a.bytes))
            break;
    }
    if (m_receiver.downloadsDone() != pacing.downloads) {
        pacing.downloads = m_receiver.downloadsDone();
        if (m_options.afterDownload)
            m_options.afterDownload(m_receiver);
    }
    return m_options.exitAfterTransfers <= 0 ||
           m_receiver.downloadsDone() + m_receiver.uploadsDone() < m_options.exitAfterTransfers;
}

void PtyReceiver::start() {
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
}

void PtyReceiver::stop() {
    requestStop();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace tovanel::emulator
