#pragma once

#include "serial/serialline.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace tovanel {

// The only way to the receiver: byte-wise writes and reads with a time-out.
// Port 1 and port 2 (COM 1, COM 2) name device paths: by default /dev/ttyS0
// and /dev/ttyS1 (COM1 and COM2 on Windows), overridden by TOVANEL_COM1 / TOVANEL_COM2 in the
// environment, and by setDevicePath above both.
class CSerialPort final {
  public:
    // m_idleCount above this after ReadByte means the read timed out.
    static constexpr std::uint32_t kIdleLimit = 10000;
    static constexpr int kDefaultReadTimeoutMs = 1000;
    // Once a read has waited its whole time-out, the following reads of the
    // same exchange wait only this long: a silent line stays silent, and a
    // sequence of reads must not cost a full time-out each.
    static constexpr int kSilentLineWaitMs = 5;
    // The longest single wait of a read, however long its time-out.
    static constexpr int kWaitSliceMs = 100;
    static constexpr unsigned kPurgeRxClear = 0x0008;

    // On this system's serial devices.
    CSerialPort();
    explicit CSerialPort(std::unique_ptr<SerialLine> line);
    ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Replaces the device layer (tests, the emulator); closes the port first.
    void setLine(std::unique_ptr<SerialLine> line);
    void setDevicePath(int port, std::string path);
    std::string devicePath(int port) const;
    void setReadTimeout(int milliseconds) { m_readTimeoutMs = milliseconds > 0 ? milliseconds : 1; }
    int readTimeout() const { return m_readTimeoutMs; }

    bool Open(int port, int speed);
    // Why the last Open failed, naming the device; empty after one that
    // opened, or when the device layer cannot say.
    const std::string& openProblem() const { return m_openProblem; }
    bool Close();
    bool isOpen() const { return m_isOpen; }
    int speed() const { return m_speed; }

    bool WriteByte(std::uint8_t b);
    int Write(const std::uint8_t* bytes, int length);
    void WriteWord(std::uint16_t w);
    void WriteDword(std::uint32_t d);

    int ReadAvailable(std::uint8_t* buffer, int max);
    std::uint8_t ReadByte();
    std::uint16_t ReadWord();
    std::uint32_t ReadDword();
    void Purge(unsigned flags);

    // From another thread: the transfer using the port is to end, so every
    // read from now on finds a silent line at once.
    void abandon() { m_abandoned = true; }

    // Reads that waited out the whole read time-out since the port was opened.
    unsigned fullTimeouts() const { return m_fullTimeouts; }
    // The device went away while open (read or write error, hang-up).
    bool deviceGone() const { return m_gone; }
    // Bytes handed to and taken from the device since construction.
    std::uint64_t bytesWritten() const { return m_bytesWritten; }
    std::uint64_t bytesRead() const { return m_bytesRead; }

    std::uint32_t m_idleCount = 0;

  private:
    enum class Fill { Got, Nothing, TimedOut, Gone };
    Fill fill(int waitMs);
    void noteGone();

    std::unique_ptr<SerialLine> m_line;
    bool m_isOpen = false;
    int m_speed = 0;
    int m_readTimeoutMs = kDefaultReadTimeoutMs;
    std::array<std::string, 2> m_paths;
    std::string m_openProblem;
    // Bytes taken from the driver and not yet handed out; part of the input
    // queue as far as callers and Purge are concerned.
    std::array<std::uint8_t, 1024> m_rx{};
    std::size_t m_rxHead = 0;
    std::size_t m_rxTail = 0;
    bool m_silent = false;
    bool m_gone = false;
    std::atomic<bool> m_abandoned{false};
    unsigned m_fullTimeouts = 0;
    std::uint64_t m_bytesWritten = 0;
    std::uint64_t m_bytesRead = 0;
};

} // namespace tovanel
