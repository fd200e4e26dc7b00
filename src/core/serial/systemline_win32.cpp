/*
 * Gives the Win32 serial line as the system's own, and COM1 for port 1 and COM2 for any other
 * number.
 */
#include "serial/systemline.h"

#include "serial/win32line.h"

namespace tovanel {

std::unique_ptr<SerialLine> makeSystemSerialLine() {
    return std::make_unique<Win32SerialLine>();
}

std::string defaultSerialDevice(int port) {
    return port == 1 ? "COM1" : "COM2";
}

} // namespace tovanel
