#pragma once

// Ctrl+C and termination requests during a transfer, one implementation per
// system (interrupt_posix.cpp, interrupt_win32.cpp).
namespace tovanel::cli {

// From now on the first Ctrl+C or termination request calls `onStop` with
// its signal number (SIGINT or SIGTERM), from a signal handler or the
// console's own thread, so it may only do lock-free work; a second one ends
// the program at once.
void catchStopRequests(void (*onStop)(int signal));
// Back to the system's default handling.
void releaseStopRequests();

// Whether stderr is a terminal, which a progress bar needs.
bool stderrIsTerminal();

} // namespace tovanel::cli
