#pragma once

#include <string>
#include <string_view>

// Why a serial device did not open, in the user's terms; "%1" is the device.
// The reason follows a port failure's message after an empty line, and the
// editor shows it in the interface's language.
namespace tovanel::link {

inline constexpr std::string_view kOpenNoDevice = "%1: no such device.";
inline constexpr std::string_view kOpenPermission =
    "%1: permission denied. Serial devices belong to the dialout group: add yourself "
    "(sudo usermod -aG dialout $USER) and log in again.";
inline constexpr std::string_view kOpenBusy = "%1: busy; another program is using it.";
inline constexpr std::string_view kOpenNotSerial = "%1: not a serial device.";
// Windows' own: a port that is not there names the ports that are ("%2").
inline constexpr std::string_view kOpenNoPort = "%1: no such port. The ports present: %2.";
inline constexpr std::string_view kOpenNoPortAtAll = "%1: no such port. Windows reports no COM port.";
inline constexpr std::string_view kOpenNoSpeed = "%1: the port does not offer this speed.";
// The rest give the system's words as "%2".
inline constexpr std::string_view kOpenCannotOpen = "%1: cannot open the port (%2).";
inline constexpr std::string_view kOpenCannotSetLine = "%1: cannot set the line speed and framing (%2).";
inline constexpr std::string_view kOpenCannotSetWaits = "%1: cannot set the port's time-outs (%2).";

// `reason` with the device named in place of "%1" and `more` in place of
// "%2".
inline std::string openReasonFor(std::string_view reason, const std::string& device, const std::string& more = {}) {
    std::string text(reason);
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, device);
    if (const std::size_t at = text.find("%2"); at != std::string::npos)
        text.replace(at, 2, more);
    return text;
}

} // namespace tovanel::link
