#pragma once

#include <QString>

#include <optional>
#include <string>

namespace tovanel::ui {

// How many receiver bytes of a typed service name each place keeps.
inline constexpr int kDialogServiceNameBytes = 23;  // the service dialog
inline constexpr int kInPlaceServiceNameBytes = 22; // the service list's in-place editor
inline constexpr int kTableServiceNameBytes = 22;   // the table's name cell

// A typed service name as the receiver stores it: its code-page bytes, cut
// to `limit` bytes and otherwise untouched (no spaces trimmed, an empty name
// kept); nothing when a character is not in the code page.
std::optional<std::string> typedServiceName(const QString& typed, int limit);

} // namespace tovanel::ui
