#pragma once

#include "emulator/receiver.h"
#include "serial/serialline.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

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
// program opens like any serial device) or over a real serial device. On
// Windows, which has no pseudo-terminals, only over a COM port given by name
// (one end of a null-modem pair).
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

    // Serves on the calling thread until stop(), requestStop(), a hang-up or
    // the transfer count.
    void run();
    // Ends run() soon; safe in a signal handler.
    void requestStop() noexcept;
    // Serves on a thread of its own.
    void start();
    void stop();

    std::uint64_t bytesIn() const { return m_bytesIn; }
    std::uint64_t bytesOut() const { return m_bytesOut; }
    bool finished() const { return m_finished; }

  private:
    using Clock = std::chrono::steady_clock;
    // The runner's clocks for line-rate pacing, and what it has seen done.
    struct Pacing {
        std::chrono::nanoseconds byteTime;
        Clock::time_point rx;
        Clock::time_point tx;
        int downloads = 0;
        std::vector<Action> actions;
    };

    PtyReceiver(ReceiverEmulator& receiver, RunnerOptions options);
    Pacing startPacing() const;
    // Answers bytes just received; false once the runner is to end.
    bool serve(std::span<const std::uint8_t> in, Pacing& pacing, bool& babbling);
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
    std::unique_ptr<SerialLine> m_line; // the port, where there are no descriptors
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    std::atomic<std::uint64_t> m_bytesIn{0};
    std::atomic<std::uint64_t> m_bytesOut{0};
    std::thread m_thread;
};

} // namespace tovanel::emulator
