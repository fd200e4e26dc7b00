/*
 * Makes PosixSerialLine the device under both the serial port and the document's link.
 */
#include "database/tovaneldoc.h"
#include "serial/posixline.h"
#include "serial/seriallink.h"

namespace tovanel {

CSerialPort::CSerialPort() : m_line(std::make_unique<PosixSerialLine>()) {}

SerialLink& serialLink(CTovanelDoc& doc) {
    // An attached link is reused; a new line is made only without one.
    if (SerialLink* made = doc.existingSerialLink())
        return *made;
    return attachSerialLink(doc, std::make_unique<PosixSerialLine>());
}

} // namespace tovanel
