#pragma once

#include "scantable/scantable.h"

#include <string_view>

// The satellites.xml reader, built only where the XML parser is available.
namespace tovanel::scantable::detail {

ReadResult readSatellitesXml(std::string_view text);

// A whole unsigned decimal number that fits 32 bits; none for anything else
// (signs, blanks, other characters, too many digits).
std::optional<std::uint32_t> parseUnsigned(std::string_view s);

} // namespace tovanel::scantable::detail
