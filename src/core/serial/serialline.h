#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tovanel {

// The device under a CSerialPort: a POSIX tty, or a stand-in for tests and
// the emulator. It moves bytes and waits; the port's rules (time-outs, the
// idle counter, the speed) live in CSerialPort.
class SerialLine {
  public:
    enum class Wait { Readable, TimedOut, Gone };

    virtual ~SerialLine() = default;
    // Opens the device exclusively in raw 8N1 mode at `speed` bit/s.
    virtual bool open(const std::string& device, int speed) = 0;
    virtual void close() = 0;
    // Queues all bytes for sending, waiting a bounded time for room; bytes that
    // find no room are dropped as a serial driver would. False once the device
    // is gone (unplugged, hung up).
    virtual bool write(std::span<const std::uint8_t> bytes) = 0;
    // Blocks until bytes are waiting, the time-out passes or the device is gone.
    virtual Wait waitReadable(int timeoutMs) = 0;
    // Bytes already received, at most buffer.size(); never waits. 0 means
    // nothing now, never a hang-up: the device is gone (-1) only on a hang-up
    // or error the device reports (POLLHUP/POLLERR, EIO, ENXIO).
    virtual std::ptrdiff_t read(std::span<std::uint8_t> buffer) = 0;
    // Discards everything received and not yet read.
    virtual void purgeInput() = 0;
    // Why the last open failed, naming the device ("/dev/ttyUSB0: busy;
    // ..."); empty when it opened or the line cannot say.
    virtual std::string openProblem() const { return {}; }
};

} // namespace tovanel
