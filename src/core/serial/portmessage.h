#pragma once

#include <string>
#include <string_view>

namespace tovanel {

class CSerialPort;

// A transfer's message as the user is shown it: a port failure ("STB
// Information reading fail." and its download twin) gets the reason the
// port's last open failed, after an empty line ("\r\r"), when it has one.
// Every other text is returned as it is.
std::string transferMessageText(std::string_view text, const CSerialPort& port);

} // namespace tovanel
