#pragma once

#include "database/tovaneldoc.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The packed form in which the database travels over the serial line in both
// directions: only the used entries, each bit-field as a byte of its own, and
// some image bytes left out.
namespace tovanel {

inline constexpr std::string_view kNoNvodSupport =
    "This Application Cannot Support NVOD!\n\nUpgrade Firmware!";

// Length of the stream BuildDatabaseStream makes for the document as it is.
std::size_t DatabaseStreamLength(const CTovanelDoc& doc);

// Every count within its table: a satellite may hold more transponders in a
// file than any stream can carry.
bool DatabaseStreamFits(const CTovanelDoc& doc);

// Packs the document's image into `out` (replacing its content). False when
// the image does not fit (DatabaseStreamFits) or the buffer cannot be obtained.
bool BuildDatabaseStream(const CTovanelDoc& doc, std::vector<std::uint8_t>& out);

// Unpacks a received stream into the document: the model code, its flags, the
// three counts and every field the stream carries; the other bytes of the
// image keep their values. The stream is checked whole first (counts within
// the tables, enough bytes for what the counts announce); a stream that fails
// is rejected with false and the document is left untouched.
bool ParseDatabaseStream(CTovanelDoc& doc, std::span<const std::uint8_t> stream);

} // namespace tovanel
