#pragma once

#include "tempdir.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs the real tovanel-cli and collects what it printed and its exit status.
namespace tovanel::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
    const std::string s = readText(p);
    return {s.begin(), s.end()};
}

inline void writeBytes(const std::filesystem::path& p, const void* data, std::size_t size) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Sets an environment variable for the life of a test; the old value returns.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = ::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A backup's name: `prefix`, the time as YYYYMMDD-HHMMSS, an optional -N for
// a repeated second, then `suffix`. Written out by hand, as a reader would
// check a name.
inline bool isBackupName(const std::string& name, const std::string& prefix, const std::string& suffix) {
    if (name.size() < prefix.size() + 15 + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    auto digits = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (middle.size() < 15 || !digits(middle.substr(0, 8)) || middle[8] != '-' ||
        !digits(middle.substr(9, 6)))
        return false;
    const std::string rest = middle.substr(15);
    return rest.empty() || (rest[0] == '-' && digits(rest.substr(1)));
}

inline CliResult runCli(const std::vector<std::string>& args) {
    TempDir io;
    const std::string outPath = io.path() / "stdout";
    const std::string errPath = io.path() / "stderr";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0)
            ::_exit(127);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // Backups go to a folder of the run unless the test chose one, never
        // into the home folder of whoever runs the tests.
        if (::getenv("XDG_DATA_HOME") == nullptr)
            ::setenv("XDG_DATA_HOME", io.path().c_str(), 1);
        std::vector<char*> argv;
        std::string program = TOVANEL_CLI_PATH;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    CliResult r;
    int wstatus = 0;
    if (pid > 0 && ::waitpid(pid, &wstatus, 0) == pid && WIFEXITED(wstatus))
        r.status = WEXITSTATUS(wstatus);
    r.out = readText(outPath);
    r.err = readText(errPath);
    return r;
}

} // namespace tovanel::test
