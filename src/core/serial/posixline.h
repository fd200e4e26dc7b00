#pragma once

#include "serial/serialline.h"

#include <string>

namespace tovanel {

// A serial device (or the slave side of a pseudo-terminal) through termios.
class PosixSerialLine final : public SerialLine {
  public:
    ~PosixSerialLine() override;
    bool open(const std::string& device, int speed) override;
    void close() override;
    bool write(std::span<const std::uint8_t> bytes) override;
    Wait waitReadable(int timeoutMs) override;
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override;
    void purgeInput() override;

    // The termios constant of a speed in bit/s; 0 for speeds the port does not offer.
    static unsigned speedConstant(int speed);

    // What became of the request for low latency when the device opened.
    enum class LowLatency {
        Refused,  // the driver has no such setting (a pseudo-terminal) or would not change it
        WasOn,    // already set; left alone
        Switched, // set now, and cleared again at close
    };
    LowLatency lowLatency() const { return m_lowLatency; }

  private:
    void requestLowLatency();
    void restoreLatency();

    int m_fd = -1;
    LowLatency m_lowLatency = LowLatency::Refused;
};

// Why a serial device cannot be opened ("no such device", "permission denied"
// with the group hint, "busy", "not a serial device" for a file or
// directory), or empty when it opens. Meant for after a failed transfer, with
// the port closed: while this program holds the device it reads as busy.
std::string portOpenProblem(const std::string& device);

} // namespace tovanel
