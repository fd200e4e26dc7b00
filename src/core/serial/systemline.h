#pragma once

#include "serial/serialline.h"

#include <memory>
#include <string>

namespace tovanel {

// This system's serial line (termios, or the Win32 communications API) and
// the device port 1 and port 2 stand for when nothing else names one
// (systemline_posix.cpp, systemline_win32.cpp).
std::unique_ptr<SerialLine> makeSystemSerialLine();
std::string defaultSerialDevice(int port);

} // namespace tovanel
