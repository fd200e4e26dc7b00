/*
 * Adds the reason the port's last open failed to a transfer's port-failure message.
 */
#include "serial/portmessage.h"

#include "serial/protocol.h"
#include "serial/serialport.h"

namespace tovanel {

std::string transferMessageText(std::string_view text, const CSerialPort& port) {
    std::string shown(text);
    // Only exact port-failure texts qualify; others pass unchanged.
    if ((text == link::kReadFailPort || text == link::kWriteFailPort) && !port.openProblem().empty())
        shown += "\r\r" + port.openProblem();
    return shown;
}

} // namespace tovanel
