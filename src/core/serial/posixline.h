#pragma once

#include "serial/serialline.h"

#include <memory>
#include <optional>
#include <string>
#include <termios.h>

namespace tovanel {

// The driver's low-latency setting, on its own so that a test can play a
// driver that accepts it (a pseudo-terminal never does).
class LowLatencySwitch {
  public:
    virtual ~LowLatencySwitch() = default;
    // The setting now; nothing when the driver has none.
    virtual std::optional<bool> get(int fd) = 0;
    virtual bool set(int fd, bool on) = 0;
};

// A serial device (or the slave side of a pseudo-terminal) through termios.
// What it changes on the device (the line settings, low latency) it puts
// back at close, so the next program finds the device as this one found it.
class PosixSerialLine final : public SerialLine {
  public:
    // `latency` defaults to the driver's own ioctl.
    explicit PosixSerialLine(std::unique_ptr<LowLatencySwitch> latency = nullptr);
    ~PosixSerialLine() override;
    bool open(const std::string& device, int speed) override;
    void close() override;
    bool write(std::span<const std::uint8_t> bytes) override;
    Wait waitReadable(int timeoutMs) override;
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override;
    void purgeInput() override;
    std::string openProblem() const override { return m_openProblem; }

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
    bool fail(int fd, const std::string& device, int error);
    void requestLowLatency();
    void restoreLatency();

    std::unique_ptr<LowLatencySwitch> m_latency;
    int m_fd = -1;
    termios m_found{}; // the line settings as the device had them
    LowLatency m_lowLatency = LowLatency::Refused;
    std::string m_openProblem;
};

} // namespace tovanel
