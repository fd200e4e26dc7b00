#include "syscalllog.h"

#include <dlfcn.h>
#include <limits.h>
#include <mutex>
#include <unistd.h>
#include <utility>

// These definitions stand in front of the C library's for the whole test
// program; they pass every call on and record it only while a log lives.
namespace {

std::mutex g_mutex;
int g_logs = 0;
std::vector<std::string> g_events;

void record(std::string event) {
    std::lock_guard lock(g_mutex);
    if (g_logs > 0)
        g_events.push_back(std::move(event));
}

std::string pathOf(int fd) {
    char buf[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), buf, sizeof buf);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string("?");
}

template <class Fn> Fn next(const char* name) {
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd) {
    static const auto real = next<int (*)(int)>("fsync");
    record("fsync " + pathOf(fd));
    return real(fd);
}

extern "C" int link(const char* from, const char* to) {
    static const auto real = next<int (*)(const char*, const char*)>("link");
    const int result = real(from, to);
    if (result == 0)
        record(std::string("link ") + to);
    return result;
}

namespace tovanel::test {

SyscallLog::SyscallLog() {
    std::lock_guard lock(g_mutex);
    if (g_logs++ == 0)
        g_events.clear();
}

SyscallLog::~SyscallLog() {
    std::lock_guard lock(g_mutex);
    --g_logs;
}

std::vector<std::string> SyscallLog::take() {
    std::lock_guard lock(g_mutex);
    return std::exchange(g_events, {});
}

} // namespace tovanel::test
