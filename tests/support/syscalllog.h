#pragma once

#include <string>
#include <vector>

namespace tovanel::test {

// Records the program's link() and fsync() calls while it lives, as
// "link <new path>" and "fsync <path of the descriptor>", for the tests of
// what reaches the disk in which order. The calls still go to the system.
class SyscallLog {
  public:
    SyscallLog();
    ~SyscallLog();
    SyscallLog(const SyscallLog&) = delete;
    SyscallLog& operator=(const SyscallLog&) = delete;

    // What was recorded so far; the log goes on empty.
    std::vector<std::string> take();
};

} // namespace tovanel::test
