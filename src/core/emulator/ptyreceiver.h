#pragma once

#include "emulator/receiver.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace tovanel::emulator {

struct RunnerOptions {
    // A receiver takes a moment before it answers a text command; the
    // program discards what arrives while it is still sending.
    int replyDelayMs = 30;
    // Every byte costs its ten bit times at the receiver's speed, each way.
    bool lineRate = false;
    // Each answer reaches the program this much later, as through a USB
    // serial adapter that holds received bytes for its latency timer.
    int turnaroundMs = 0;
    // Return from run() after this many completed transfers (0: never).
    int exitAfterTransfers = 0;
    // Called on the runner's thread after each completed download.
    std::function<void(const ReceiverEmulator&)> afterDownload;
};

// Carries a ReceiverEmulator's bytes over a pseudo-terminal (whose slave the
// program opens like any serial device) or over a real serial device.
class PtyReceiver {
  public:
    static std::unique_ptr<PtyReceiver> createPty(ReceiverEmulator& receiver, RunnerOptions options,
                                                  std::string& error);
    static std::unique_ptr<PtyReceiver> attachDevice(ReceiverEmulator& receiver, const std::string& device,
                                                     RunnerOptions options, std::string& error);
    ~PtyReceiver();
    PtyReceiver(const PtyReceiver&) = delete;
    PtyReceiver& operator=(const PtyReceiver&) = delete;

    // The device the program opens.
    const std::string& devicePath() const { return m_path; }

    // Serves on the calling thread until stop(), a byte on stopFd(), a
    // hang-up or the transfer count.
    void run();
    // One byte written here ends run(); write(2) on it is safe in a signal handler.
    int stopFd() const { return m_wake[1]; }
    // Serves on a thread of its own.
    void start();
    void stop();

    std::uint64_t bytesIn() const { return m_bytesIn; }
    std::uint64_t bytesOut() const { return m_bytesOut; }
    bool finished() const { return m_finished; }

  private:
    PtyReceiver(ReceiverEmulator& receiver, RunnerOptions options);
    bool speedMatches() const;
    bool writeAll(const std::vector<std::uint8_t>& bytes);
    void babble();
    void closeLine();

    ReceiverEmulator& m_receiver;
    RunnerOptions m_options;
    std::string m_path;
    int m_fd = -1;     // the master side, or the device
    int m_holdFd = -1; // the slave side, held open so that the line survives the program's closes
    bool m_isPty = false;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    std::atomic<std::uint64_t> m_bytesIn{0};
    std::atomic<std::uint64_t> m_bytesOut{0};
    std::thread m_thread;
};

} // namespace tovanel::emulator
