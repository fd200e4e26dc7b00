#pragma once

// Windows only: text between the program's UTF-8 and the wide API.
#include <string>
#include <string_view>

namespace tovanel::platform {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view wide);
// The system's own wording of an error code (GetLastError), without the
// line break it ends with; the number when the system has no text for it.
std::string systemMessage(unsigned long code);
// Sets errno to the nearest match of an error code, for the callers that
// word messages from errno.
void setErrnoFrom(unsigned long code);

} // namespace tovanel::platform
