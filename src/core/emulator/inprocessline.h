#pragma once

#include "emulator/receiver.h"
#include "serial/serialline.h"

#include <deque>

namespace tovanel::emulator {

// A serial line whose other end is a ReceiverEmulator in the same thread.
// Answers arrive at the program's next wait, so a purge right after a
// command does not eat them, just as a real receiver takes a moment to
// answer. Nothing waits: a read with nothing to come times out at once.
class InProcessLine final : public SerialLine {
  public:
    explicit InProcessLine(ReceiverEmulator& receiver) : m_receiver(receiver) {}

    bool open(const std::string& device, int speed) override;
    void close() override;
    bool write(std::span<const std::uint8_t> bytes) override;
    Wait waitReadable(int timeoutMs) override;
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override;
    void purgeInput() override { m_arrived.clear(); }

    void failOpen(bool fail) { m_failOpen = fail; }
    const std::vector<int>& openedSpeeds() const { return m_openedSpeeds; }
    const std::vector<std::uint8_t>& written() const { return m_written; }
    // Bytes each way since construction.
    std::size_t bytesToReceiver() const { return m_written.size(); }
    std::size_t bytesFromReceiver() const { return m_fromReceiver; }

  private:
    ReceiverEmulator& m_receiver;
    bool m_open = false;
    bool m_gone = false;
    bool m_failOpen = false;
    int m_speed = 0;
    std::vector<int> m_openedSpeeds;
    std::vector<std::uint8_t> m_written;
    std::deque<std::uint8_t> m_inFlight;
    std::deque<std::uint8_t> m_arrived;
    std::size_t m_fromReceiver = 0;
};

} // namespace tovanel::emulator
