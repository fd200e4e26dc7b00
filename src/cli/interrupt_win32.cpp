#include "interrupt.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <io.h>
#include <windows.h>

namespace tovanel::cli {

namespace {

std::atomic<void (*)(int)> g_onStop{nullptr};
std::atomic<bool> g_stopped{false};

// The console calls this on a thread of its own. Handled, the program goes
// on and ends the transfer at its next read, which closes the port and puts
// back its settings; a second request is left to the default handler, which
// ends the program.
BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    auto* onStop = g_onStop.load();
    if (!onStop || g_stopped.exchange(true))
        return FALSE;
    onStop(event == CTRL_C_EVENT ? SIGINT : SIGTERM);
    return TRUE;
}

} // namespace

void catchStopRequests(void (*onStop)(int signal)) {
    g_onStop.store(onStop);
    g_stopped.store(false);
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void releaseStopRequests() {
    ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    g_onStop.store(nullptr);
}

bool stderrIsTerminal() {
    return ::_isatty(::_fileno(stderr)) != 0;
}

} // namespace tovanel::cli
