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

// `reason` with the device named in place of "%1".
inline std::string openReasonFor(std::string_view reason, const std::string& device) {
    std::string text(reason);
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, device);
    return text;
}

} // namespace tovanel::link
