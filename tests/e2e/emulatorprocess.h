#pragma once

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tovanel::test {

// The tovanel-emulator program on a new pseudo-terminal, stopped with the test.
class EmulatorProcess {
  public:
    explicit EmulatorProcess(std::vector<std::string> args, const std::string& errFile) {
        int out[2];
        if (::pipe(out) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(out[1], 1);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err >= 0)
                ::dup2(err, 2);
            ::close(out[0]);
            std::string program = TOVANEL_EMULATOR_PATH;
            std::vector<char*> argv{program.data()};
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        // The first line it prints is the device to open.
        char c;
        while (::read(out[0], &c, 1) == 1 && c != '\n')
            m_device.push_back(c);
        ::close(out[0]);
    }
    ~EmulatorProcess() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }
    EmulatorProcess(const EmulatorProcess&) = delete;
    EmulatorProcess& operator=(const EmulatorProcess&) = delete;

    const std::string& device() const { return m_device; }

    // Sends the signal and waits for the program to end; its wait status.
    int signalAndWait(int signal) {
        int status = -1;
        if (m_pid > 0 && ::kill(m_pid, signal) == 0)
            ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return status;
    }

  private:
    pid_t m_pid = -1;
    std::string m_device;
};

} // namespace tovanel::test
