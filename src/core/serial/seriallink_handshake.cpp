// The start of every transfer: the port check that finds the receiver's
// speed, and the identification a download needs.
#include "serial/seriallink.h"

#include "database/tovaneldoc.h"

#include <algorithm>
#include <array>

namespace tovanel {

using namespace link;

namespace {

enum class Attempt { Match, Invalid, TimedOut, OpenFailed, Garbled, NoAnswer };

bool endsWith(const std::array<std::uint8_t, kReplyLimit>& reply, std::size_t n, std::string_view text) {
    return n >= text.size() &&
           std::equal(text.begin(), text.end(), reply.begin() + (n - text.size()),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

Attempt speedAttempt(CSerialPort& port, int portNumber, int speed) {
    if (!port.Open(portNumber, speed))
        return Attempt::OpenFailed;
    port.Write(reinterpret_cast<const std::uint8_t*>(kPortCheckCommand.data()),
               static_cast<int>(kPortCheckCommand.size()));
    port.Purge(CSerialPort::kPurgeRxClear);
    const std::string_view expected = speed == 57600 ? "57600" : "115200";
    std::array<std::uint8_t, kReplyLimit> reply{};
    std::size_t n = 0;
    for (;;) {
        const std::uint8_t b = port.ReadByte();
        if (b == 0xFF && port.m_idleCount > CSerialPort::kIdleLimit)
            return Attempt::TimedOut;
        if (b >= 0x80)
            return Attempt::Garbled; // a reply at another speed
        reply[n++] = b;
        if (endsWith(reply, n, expected))
            return Attempt::Match;
        if (endsWith(reply, n, kInvalidCommandReply))
            return Attempt::Invalid;
        if (n >= kReplyLimit)
            return Attempt::NoAnswer;
    }
}

} // namespace

bool SerialLink::PortCheck() {
    static constexpr int kAuto[] = {57600, 115200};
    static constexpr int kLow[] = {57600};
    static constexpr int kHigh[] = {115200};
    std::span<const int> speeds;
    switch (m_speedMode) {
    case 0:
        speeds = kAuto;
        break;
    case 1:
        speeds = kLow;
        break;
    case 2:
        speeds = kHigh;
        break;
    default:
        return false;
    }
    const int portNumber = m_portIndex + 1;
    for (const int speed : speeds) {
        switch (speedAttempt(m_serialPort, portNumber, speed)) {
        case Attempt::Match:
            // The port stays open at the speed that answered: closing it to
            // open it again would let another program take the device in
            // between. Only the rest of the reply goes, as a fresh open would.
            m_serialPort.Purge(CSerialPort::kPurgeRxClear);
            if (m_serialPort.deviceGone()) {
                m_serialPort.Close();
                return false;
            }
            return true;
        case Attempt::Invalid:
            m_doc.prompter().message(kTooOldApplication, kAppTitle, PromptIcon::None);
            m_serialPort.Close();
            return false;
        case Attempt::TimedOut:
            m_timedOut = true;
            m_serialPort.Close();
            return false;
        case Attempt::OpenFailed:
            return false;
        case Attempt::Garbled:
        case Attempt::NoAnswer:
            m_serialPort.Close();
            break;
        }
    }
    return false;
}

bool SerialLink::CheckIdentification() {
    m_serialPort.Write(reinterpret_cast<const std::uint8_t*>(kSysidCommand.data()),
                       static_cast<int>(kSysidCommand.size()));
    m_serialPort.Purge(CSerialPort::kPurgeRxClear);
    for (std::size_t i = 0; i < kSysidSkip; ++i)
        m_serialPort.ReadByte();
    // A silent receiver reads as 0xFFFF, a normal model.
    const IdClass receiver = identificationClass(m_serialPort.ReadWord());
    m_serialPort.ReadWord();
    const IdClass data = identificationClass(m_doc.m_modelCode);

    const std::string_view refusal = identificationRefusal(receiver, data);
    if (refusal.empty())
        return true;
    m_doc.prompter().message(refusal, kAppTitle, PromptIcon::Error);
    m_serialPort.Close();
    return false;
}

} // namespace tovanel
