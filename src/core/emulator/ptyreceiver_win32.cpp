// The runner on Windows: no pseudo-terminals, only a COM port by name. The
// one on POSIX systems is ptyreceiver_posix.cpp.
#include "emulator/ptyreceiver.h"

#include "serial/win32line.h"

namespace tovanel::emulator {

PtyReceiver::PtyReceiver(ReceiverEmulator& receiver, RunnerOptions options)
    : m_receiver(receiver), m_options(std::move(options)) {}

PtyReceiver::~PtyReceiver() {
    stop();
    closeLine();
}

// Always fails here; the caller gets nullptr and an error pointing to --device.
std::unique_ptr<PtyReceiver> PtyReceiver::createPty(ReceiverEmulator&, RunnerOptions, std::string& error) {
    error = "Windows has no pseudo-terminals: give the COM port to serve with --device (one end of a "
            "null-modem pair)";
    return nullptr;
}

std::unique_ptr<PtyReceiver> PtyReceiver::attachDevice(ReceiverEmulator& receiver, const std::string& device,
                                                       RunnerOptions options, std::string& error) {
    std::unique_ptr<PtyReceiver> r(new PtyReceiver(receiver, std::move(options)));
    r->m_path = device;
    auto line = std::make_unique<Win32SerialLine>();
    // The port is opened at the emulator's own speed. On failure the line's own problem text is
    // reported and the unique_ptr destroys the half-built runner.
    if (!line->open(device, receiver.speed())) {
        error = "cannot open " + line->openProblem();
        return nullptr;
    }
    r->m_line = std::move(line);
    return r;
}

void PtyReceiver::closeLine() {
    if (m_line)
        m_line->close();
    m_line.reset();
}

// A real line garbles by itself.
bool PtyReceiver::speedMatches() const {
    return true;
}

bool PtyReceiver::writeAll(const std::vector<std::uint8_t>& bytes) {
    if (!m_line || !m_line->write(bytes))
        return false;
    m_bytesOut += bytes.size();
    return true;
}

void PtyReceiver::babble() {
    static const std::uint8_t kNoise[] = {0xE6, 0x98, 0x13, 0x80, 0x41, 0x9E, 0x55, 0x00,
                                          0xF8, 0x2A, 0x66, 0x0D, 0xC3, 0x7F, 0x55, 0x31};
    if (m_line && m_line->write(kNoise))
        m_bytesOut += sizeof kNoise;
}

void PtyReceiver::run() {
    Pacing pacing = startPacing();
    std::vector<std::uint8_t> in(4096);
    bool babbling = false;
    while (!m_stop && m_line) {
        // While babbling, a chunk of noise goes out before each wait and the wait shrinks to 10 ms
        // so the noise keeps flowing; otherwise 100 ms waits keep m_stop checked regularly.
        if (babbling)
            babble();
        const SerialLine::Wait w = m_line->waitReadable(babbling ? 10 : 100);
        if (w == SerialLine::Wait::Gone)
            break; // the port itself went away
        if (w == SerialLine::Wait::TimedOut)
            continue;
        const std::ptrdiff_t n = m_line->read(in);
        if (n < 0)
            break;
        // A read of no bytes is skipped; serve returning false ends the loop.
        if (n > 0 &&
            !serve(std::span<const std::uint8_t>(in.data(), static_cast<std::size_t>(n)), pacing, babbling))
            break;
    }
    // Set however the loop ended, whether by stop, a gone port, a failed read or serve.
    m_finished = true;
}

void PtyReceiver::requestStop() noexcept {
    // Only the flag is set, so run sees it once the current wait returns, after at most 100 ms.
    m_stop = true;
}

} // namespace tovanel::emulator
