#pragma once

#include "serial/serialline.h"

#include <deque>
#include <functional>
#include <vector>

namespace tovanel::test {

// A serial line that answers each write through a script. Answers arrive at
// the next wait (after any purge that follows the write); a wait with
// nothing to come times out at once.
class ScriptedLine final : public SerialLine {
  public:
    using Script = std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t> written, int speed)>;

    explicit ScriptedLine(Script script = {}) : m_script(std::move(script)) {}

    bool open(const std::string& device, int speed) override {
        devices.push_back(device);
        speeds.push_back(speed);
        if (failOpen)
            return false;
        m_open = true;
        m_speed = speed;
        return true;
    }
    void close() override {
        m_open = false;
        ++closes;
    }
    bool write(std::span<const std::uint8_t> bytes) override {
        if (gone)
            return false;
        written.insert(written.end(), bytes.begin(), bytes.end());
        if (m_script) {
            const auto reply = m_script(bytes, m_speed);
            inFlight.insert(inFlight.end(), reply.begin(), reply.end());
        }
        return true;
    }
    Wait waitReadable(int) override {
        if (gone)
            return Wait::Gone;
        arrived.insert(arrived.end(), inFlight.begin(), inFlight.end());
        inFlight.clear();
        ++waits;
        return arrived.empty() ? Wait::TimedOut : Wait::Readable;
    }
    // As a tty: 0 when nothing has arrived, -1 only once the device is gone.
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override {
        if (gone)
            return -1;
        std::size_t n = 0;
        while (n < buffer.size() && !arrived.empty()) {
            buffer[n++] = arrived.front();
            arrived.pop_front();
        }
        return static_cast<std::ptrdiff_t>(n);
    }
    void purgeInput() override {
        arrived.clear();
        ++purges;
    }
    bool isOpen() const { return m_open; }

    bool failOpen = false;
    bool gone = false;
    int closes = 0;
    int purges = 0;
    int waits = 0;
    std::vector<std::string> devices;
    std::vector<int> speeds;
    std::vector<std::uint8_t> written;
    std::deque<std::uint8_t> inFlight;
    std::deque<std::uint8_t> arrived;

  private:
    Script m_script;
    bool m_open = false;
    int m_speed = 0;
};

inline std::vector<std::uint8_t> bytesOf(std::string_view s) {
    return {s.begin(), s.end()};
}

} // namespace tovanel::test
