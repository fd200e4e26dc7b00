#pragma once

#include "database/tovaneldoc.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The satellite data file (*.std): the whole image with the model code and the
// service counts, in a fixed layout of 357,835 bytes.
namespace tovanel::datafile {

inline constexpr std::size_t kMagicSize = 10;
inline constexpr std::size_t kVersionOffset = 10;
inline constexpr std::size_t kModelCodeOffset = 12;
inline constexpr std::size_t kSatelliteTableOffset = 14;
inline constexpr std::size_t kTvTableOffset = kSatelliteTableOffset + layout::kSatelliteTableSize;
inline constexpr std::size_t kRadioTableOffset = kTvTableOffset + layout::kTvTableSize;
inline constexpr std::size_t kFavoriteTableOffset = kRadioTableOffset + layout::kRadioTableSize;
inline constexpr std::size_t kSystemSettingsOffset = kFavoriteTableOffset + layout::kFavoriteTableSize;
inline constexpr std::size_t kExtraSettingsOffset = kSystemSettingsOffset + layout::kSystemSettingsSize;
inline constexpr std::size_t kPositionerOffset = kExtraSettingsOffset + layout::kExtraSettingsSize;
inline constexpr std::size_t kTvCountOffset = kPositionerOffset + layout::kPositionerSize;
inline constexpr std::size_t kRadioCountOffset = kTvCountOffset + 2;
inline constexpr std::size_t kNvodMarkerOffset = kRadioCountOffset + 2;
inline constexpr std::size_t kNvodMarkerSize = 5;
inline constexpr std::size_t kTvNvodOffset = kNvodMarkerOffset + kNvodMarkerSize;
inline constexpr std::size_t kRadioNvodOffset = kTvNvodOffset + layout::kTvNvodSize;
inline constexpr std::size_t kFileSize = kRadioNvodOffset + layout::kRadioNvodSize;
// The older form ends after the radio count.
inline constexpr std::size_t kOlderFileSize = kNvodMarkerOffset;
inline constexpr std::uint16_t kVersion = 102;

static_assert(kTvCountOffset == 297826);
static_assert(kTvNvodOffset == 297835);
static_assert(kFileSize == 357835);

inline constexpr char kMagic[] = "KorSatFile";
inline constexpr std::uint8_t kNvodMarker[kNvodMarkerSize] = {'N', 'V', 'O', 'D', 0};

inline constexpr const char* kNotSatelliteFile = "Not Satellite Data File!";
inline constexpr const char* kNewVersion = "New Version of Satellite Data File!\n\nPlease Upgrade Tovanel.";
inline constexpr const char* kTooOld = "This File is too old version.\n\nNVOD Information is empty.";
inline constexpr const char* kCannotCreate = "Cannot Create or Open File!";

// The file's bytes for the document's image, exactly kFileSize long.
std::vector<std::uint8_t> encodeSatelliteFile(const CTovanelDoc& doc);

// Loads a whole file's bytes into the document as ReadSatelliteFile does,
// showing its messages through the document's prompter; the outcome is
// doc.hasData(). Nothing touches the document before the bytes are validated.
void loadSatelliteFile(CTovanelDoc& doc, std::span<const std::uint8_t> bytes);

// Writes the document to exactly `path` (no model tag), replacing any file
// there only once the new one is complete. Shows "Cannot Create or Open File!"
// with the cause on failure.
bool writeSatelliteFileTo(const CTovanelDoc& doc, const std::string& path);

} // namespace tovanel::datafile
