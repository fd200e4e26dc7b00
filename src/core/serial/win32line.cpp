#include "serial/win32line.h"

#include "platform/win32text.h"
#include "serial/openreasons.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <windows.h>

namespace tovanel {

namespace {
// How long one write may wait for room in the driver's queue.
constexpr DWORD kWriteWaitMs = 1000;
} // namespace

struct Win32SerialLine::State {
    HANDLE handle = INVALID_HANDLE_VALUE;
    DCB found{};               // the line settings as the port had them
    COMMTIMEOUTS foundWaits{}; // and its time-outs
    DWORD readWait = 0;        // the read time-out set now
    bool hasPending = false;   // a byte taken while waiting, not yet read
    std::uint8_t pending = 0;
};

Win32SerialLine::Win32SerialLine() : m_state(std::make_unique<State>()) {}

Win32SerialLine::~Win32SerialLine() {
    close();
}

bool Win32SerialLine::isPortName(std::string_view name) {
    if (name.size() < 4 || name.size() > 6)
        return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i])
            return false;
    const std::string_view digits = name.substr(3);
    if (digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::stoi(std::string(digits)) <= 256;
}

std::string Win32SerialLine::devicePath(std::string_view name) {
    return isPortName(name) ? "\\\\.\\" + std::string(name) : std::string(name);
}

// The message names the port and says what went wrong in the user's terms
// (a text of the catalogue, so that the editor shows it in its language),
// with the system's own reason where ours says too little.
bool Win32SerialLine::fail(std::string problem) {
    m_openProblem = std::move(problem);
    if (m_state->handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(m_state->handle);
        m_state->handle = INVALID_HANDLE_VALUE;
    }
    return false;
}

bool Win32SerialLine::open(const std::string& device, int speed) {
    close();
    m_openProblem.clear();
    if (speed != 57600 && speed != 115200)
        return fail(link::openReasonFor(link::kOpenNoSpeed, device));
    HANDLE h = ::CreateFileW(platform::widen(devicePath(device)).c_str(), GENERIC_READ | GENERIC_WRITE,
                             0 /* exclusive */, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_UNIT:
        case ERROR_DEV_NOT_EXIST: {
            // The ports there are, for the likely slip of a wrong number.
            std::string present;
            for (const std::string& port : presentComPorts())
                present += (present.empty() ? "" : ", ") + port;
            return fail(present.empty() ? link::openReasonFor(link::kOpenNoPortAtAll, device)
                                        : link::openReasonFor(link::kOpenNoPort, device, present));
        }
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_BUSY:
            return fail(link::openReasonFor(link::kOpenBusy, device));
        default:
            return fail(link::openReasonFor(link::kOpenCannotOpen, device, platform::systemMessage(code)));
        }
    }
    m_state->handle = h;
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!::GetCommState(h, &dcb))
        return fail(link::openReasonFor(link::kOpenNotSerial, device));
    COMMTIMEOUTS waits{};
    if (!::GetCommTimeouts(h, &waits))
        return fail(link::openReasonFor(link::kOpenNotSerial, device));
    const DCB found = dcb;
    // Raw bytes both ways: no parity check, no character replacement and
    // no software flow control, which would swallow 0x11 and 0x13 in the
    // data. Hardware flow control stays as the driver had it.
    dcb.BaudRate = static_cast<DWORD>(speed);
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    if (!::SetCommState(h, &dcb)) {
        // Setting the modem lines fails where there are none (a
        // pseudo-terminal behind the port); what counts is that the speed
        // and the framing took.
        const DWORD code = ::GetLastError();
        DCB now{};
        now.DCBlength = sizeof now;
        if (!::GetCommState(h, &now) || now.BaudRate != dcb.BaudRate || now.ByteSize != 8 ||
            now.Parity != NOPARITY || now.StopBits != ONESTOPBIT) {
            ::SetCommState(h, const_cast<DCB*>(&found));
            return fail(link::openReasonFor(link::kOpenCannotSetLine, device, platform::systemMessage(code)));
        }
    }
    m_state->found = found;
    m_state->foundWaits = waits;
    m_state->readWait = 0;
    m_state->hasPending = false;
    // Writes wait a bounded time for room; reads are set per wait.
    COMMTIMEOUTS ours{};
    ours.ReadIntervalTimeout = MAXDWORD;
    ours.ReadTotalTimeoutMultiplier = MAXDWORD;
    ours.ReadTotalTimeoutConstant = 1;
    ours.WriteTotalTimeoutConstant = kWriteWaitMs;
    if (!::SetCommTimeouts(h, &ours)) {
        const DWORD code = ::GetLastError();
        ::SetCommState(h, &m_state->found);
        return fail(link::openReasonFor(link::kOpenCannotSetWaits, device, platform::systemMessage(code)));
    }
    m_state->readWait = 1;
    ::PurgeComm(h, PURGE_RXCLEAR | PURGE_TXCLEAR);
    return true;
}

void Win32SerialLine::close() {
    if (m_state->handle == INVALID_HANDLE_VALUE)
        return;
    // What is queued goes out before the settings are put back.
    ::FlushFileBuffers(m_state->handle);
    ::SetCommTimeouts(m_state->handle, &m_state->foundWaits);
    ::SetCommState(m_state->handle, &m_state->found);
    ::CloseHandle(m_state->handle);
    m_state->handle = INVALID_HANDLE_VALUE;
    m_state->hasPending = false;
}

// With the interval and the multiplier at MAXDWORD a read returns as soon
// as one byte is there, or after the constant time-out with none.
bool Win32SerialLine::setReadWait(unsigned long milliseconds) {
    const DWORD wait = milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 1;
    if (wait == m_state->readWait)
        return true;
    COMMTIMEOUTS ours{};
    ours.ReadIntervalTimeout = MAXDWORD;
    ours.ReadTotalTimeoutMultiplier = MAXDWORD;
    ours.ReadTotalTimeoutConstant = wait;
    ours.WriteTotalTimeoutConstant = kWriteWaitMs;
    if (!::SetCommTimeouts(m_state->handle, &ours))
        return false;
    m_state->readWait = wait;
    return true;
}

bool Win32SerialLine::write(std::span<const std::uint8_t> bytes) {
    if (m_state->handle == INVALID_HANDLE_VALUE)
        return true;
    while (!bytes.empty()) {
        DWORD done = 0;
        if (!::WriteFile(m_state->handle, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr))
            return false; // the port went away
        if (done == 0)
            return true; // no room within the wait: the rest is lost, as with a stuck driver
        bytes = bytes.subspan(done);
    }
    return true;
}

SerialLine::Wait Win32SerialLine::waitReadable(int timeoutMs) {
    if (m_state->handle == INVALID_HANDLE_VALUE)
        return Wait::Gone;
    if (m_state->hasPending)
        return Wait::Readable;
    DWORD errors = 0;
    COMSTAT status{};
    if (!::ClearCommError(m_state->handle, &errors, &status))
        return Wait::Gone;
    if (status.cbInQue > 0)
        return Wait::Readable;
    // Nothing there yet: wait for one byte, which is kept for read().
    if (!setReadWait(static_cast<unsigned long>(timeoutMs > 0 ? timeoutMs : 0)))
        return Wait::Gone;
    DWORD got = 0;
    if (!::ReadFile(m_state->handle, &m_state->pending, 1, &got, nullptr))
        return Wait::Gone;
    if (got == 0)
        return Wait::TimedOut;
    m_state->hasPending = true;
    return Wait::Readable;
}

std::ptrdiff_t Win32SerialLine::read(std::span<std::uint8_t> buffer) {
    if (m_state->handle == INVALID_HANDLE_VALUE)
        return -1;
    if (buffer.empty())
        return 0;
    std::size_t done = 0;
    if (m_state->hasPending) {
        buffer[0] = m_state->pending;
        m_state->hasPending = false;
        done = 1;
    }
    DWORD errors = 0;
    COMSTAT status{};
    if (!::ClearCommError(m_state->handle, &errors, &status))
        return done > 0 ? static_cast<std::ptrdiff_t>(done) : -1;
    // Only what is there already, so that the read never waits.
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(status.cbInQue, buffer.size() - done));
    if (want == 0)
        return static_cast<std::ptrdiff_t>(done);
    DWORD got = 0;
    if (!::ReadFile(m_state->handle, buffer.data() + done, want, &got, nullptr))
        return done > 0 ? static_cast<std::ptrdiff_t>(done) : -1;
    return static_cast<std::ptrdiff_t>(done + got);
}

void Win32SerialLine::purgeInput() {
    if (m_state->handle == INVALID_HANDLE_VALUE)
        return;
    m_state->hasPending = false;
    ::PurgeComm(m_state->handle, PURGE_RXCLEAR);
}

std::vector<std::string> presentComPorts() {
    // Each name asked for by itself: a list of every device name misses
    // ports that appeared since the system started (a USB adapter plugged
    // in, a link Wine was given).
    std::vector<std::string> out;
    std::vector<wchar_t> target(1024);
    for (int n = 1; n <= 256; ++n) {
        const std::string name = "COM" + std::to_string(n);
        if (::QueryDosDeviceW(platform::widen(name).c_str(), target.data(),
                              static_cast<DWORD>(target.size())) != 0 ||
            ::GetLastError() == ERROR_INSUFFICIENT_BUFFER)
            out.push_back(name);
    }
    return out;
}

} // namespace tovanel
