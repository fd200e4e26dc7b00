#pragma once

#include "serial/serialline.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovanel {

// A COM port through the Win32 communications API. What it changes on the
// port (the line settings, the time-outs) it puts back at close.
class Win32SerialLine final : public SerialLine {
  public:
    Win32SerialLine();
    ~Win32SerialLine() override;
    bool open(const std::string& device, int speed) override;
    void close() override;
    bool write(std::span<const std::uint8_t> bytes) override;
    Wait waitReadable(int timeoutMs) override;
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override;
    void purgeInput() override;
    std::string openProblem() const override { return m_openProblem; }

    // COM1 to COM256, any letter case.
    static bool isPortName(std::string_view name);
    // The name CreateFile takes: "\\.\COM12" for a port name (the only form
    // that reaches ports above COM9), anything else as it is.
    static std::string devicePath(std::string_view name);

  private:
    struct State;
    bool fail(std::string problem);
    bool setReadWait(unsigned long milliseconds);

    std::unique_ptr<State> m_state;
    std::string m_openProblem;
};

// The COM ports Windows reports present, in number order (QueryDosDevice).
std::vector<std::string> presentComPorts();

} // namespace tovanel
