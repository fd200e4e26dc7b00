/*
 * Gives POSIX builds a PosixSerialLine and maps port 1 to /dev/ttyS0 and every other port to
 * /dev/ttyS1.
 */
#include "serial/systemline.h"

#include "serial/posixline.h"

namespace tovanel {

std::unique_ptr<SerialLine> makeSystemSerialLine() {
    return std::make_unique<PosixSerialLine>();
}

std::string defaultSerialDevice(int port) {
    return port == 1 ? "/dev/ttyS0" : "/dev/ttyS1";
}

} // namespace tovanel
