/*
 * Forwards the first SIGINT or SIGTERM to a stored callback through one signal handler; the
 * callback pointer is atomic because the handler reads it asynchronously.
 */
#include "interrupt.h"

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace tovanel::cli {

namespace {

std::atomic<void (*)(int)> g_onStop{nullptr};

extern "C" void onStopSignal(int signal) {
    if (auto* onStop = g_onStop.load())
        onStop(signal);
    // Back to the default action, so a second signal of this kind ends the program.
    std::signal(signal, SIG_DFL);
}

} // namespace

void catchStopRequests(void (*onStop)(int signal)) {
    g_onStop.store(onStop);
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
}

void releaseStopRequests() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    g_onStop.store(nullptr);
}

bool stderrIsTerminal() {
    return ::isatty(STDERR_FILENO) != 0;
}

} // namespace tovanel::cli
