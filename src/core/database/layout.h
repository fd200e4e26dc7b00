/*
 * Fixes the byte layout of the receiver's database image as compile-time constants: the slot
 * counts, the record sizes, and each table's offset. Each offset is the previous table's offset
 * plus its size, so the tables lie back to back with no gaps. The static_asserts pin the totals,
 * so any changed count or size that moves a later table stops the build until the expected offsets
 * are updated.
 */
#pragma once

#include <cstddef>

// Offsets and sizes of the receiver's database image. Every table sits at a
// fixed offset and every record has a fixed size.
namespace tovanel::layout {

// Slot counts are the fixed number of records each table holds, used or not; each table size below
// is its slot count times its record size.
inline constexpr std::size_t kSatelliteSlots = 70;
inline constexpr std::size_t kTransponderSlots = 170;
inline constexpr std::size_t kTvSlots = 3500;
inline constexpr std::size_t kRadioSlots = 1500;
inline constexpr std::size_t kFavoriteGroupSlots = 10;
inline constexpr std::size_t kFavoriteEntrySlots = 50;
// The editor keeps one satellite slot free after the last satellite, so that
// the slot after the list always has no transponders.
inline constexpr std::size_t kSatelliteLimit = kSatelliteSlots - 1;

// Record sizes in bytes; the satellite size must match the field offsets laid out at the end,
// which the asserts there check.
inline constexpr std::size_t kLnbSize = 12;
inline constexpr std::size_t kTransponderSize = 8;
inline constexpr std::size_t kSatelliteSize = 1416;
inline constexpr std::size_t kTvServiceSize = 40;
inline constexpr std::size_t kRadioServiceSize = 38;
inline constexpr std::size_t kFavoriteGroupSize = 164;
inline constexpr std::size_t kNvodSize = 12;
inline constexpr std::size_t kSystemSettingsSize = 28;
inline constexpr std::size_t kExtraSettingsSize = 12;
inline constexpr std::size_t kPositionerSize = 12;

inline constexpr std::size_t kSatelliteNameSize = 16;
// The longest satellite name: the last byte of its field stays a terminator.
inline constexpr std::size_t kSatelliteNameLimit = kSatelliteNameSize - 1;
inline constexpr std::size_t kServiceNameSize = 24;
inline constexpr std::size_t kFavoriteNameSize = 12;

// Worked through: the TV table starts at 0 + 70 × 1416 = 99120, and the radio table at 99120 +
// 3500 × 40 = 239120.
inline constexpr std::size_t kSatelliteTableOffset = 0;
inline constexpr std::size_t kSatelliteTableSize = kSatelliteSlots * kSatelliteSize;
inline constexpr std::size_t kTvTableOffset = kSatelliteTableOffset + kSatelliteTableSize;
inline constexpr std::size_t kTvTableSize = kTvSlots * kTvServiceSize;
inline constexpr std::size_t kRadioTableOffset = kTvTableOffset + kTvTableSize;
inline constexpr std::size_t kRadioTableSize = kRadioSlots * kRadioServiceSize;
inline constexpr std::size_t kFavoriteTableOffset = kRadioTableOffset + kRadioTableSize;
inline constexpr std::size_t kFavoriteTableSize = kFavoriteGroupSlots * kFavoriteGroupSize;
inline constexpr std::size_t kTvNvodOffset = kFavoriteTableOffset + kFavoriteTableSize;
inline constexpr std::size_t kTvNvodSize = kTvSlots * kNvodSize;
inline constexpr std::size_t kRadioNvodOffset = kTvNvodOffset + kTvNvodSize;
inline constexpr std::size_t kRadioNvodSize = kRadioSlots * kNvodSize;
inline constexpr std::size_t kSystemSettingsOffset = kRadioNvodOffset + kRadioNvodSize;
inline constexpr std::size_t kExtraSettingsOffset = kSystemSettingsOffset + kSystemSettingsSize;
// Two bytes between the extra settings and the positioner block are counted in the image, so the
// positioner starts at 357800 + 2 = 357802.
inline constexpr std::size_t kImageUnusedOffset = kExtraSettingsOffset + kExtraSettingsSize;
inline constexpr std::size_t kImageUnusedSize = 2;
inline constexpr std::size_t kPositionerOffset = kImageUnusedOffset + kImageUnusedSize;
inline constexpr std::size_t kImageSize = kPositionerOffset + kPositionerSize;

// 42 bytes before the transponders, plus 170 × 8 transponder bytes, plus 14 tail bytes, gives
// 1416; the other asserts fail if any table size shifts the later offsets.
static_assert(kSatelliteSize == 42 + kTransponderSlots * kTransponderSize + 14);
static_assert(kTvNvodOffset == 297760);
static_assert(kSystemSettingsOffset == 357760);
static_assert(kPositionerOffset == 357802);
static_assert(kImageSize == 357814);

// Satellite record fields.
inline constexpr std::size_t kSatTpCount = 0;
// Field offsets within one satellite record: the name spans 2 to 18, each LNB block takes 12
// bytes, and the transponder array runs from 42 up to the byte at 1402.
inline constexpr std::size_t kSatName = 2;
inline constexpr std::size_t kSatLnb0 = 18;
inline constexpr std::size_t kSatLnb1 = 30;
inline constexpr std::size_t kSatTransponders = 42;
inline constexpr std::size_t kSatSatelliteNumber = 1402;
inline constexpr std::size_t kSatTailByte = 1403;
inline constexpr std::size_t kSatTailWords = 1404;
inline constexpr std::size_t kSatTailWordCount = 6;
// These asserts tie the fields to the record size: the transponders end where the satellite number
// begins, and the 6 two-byte tail words end exactly at 1416.
static_assert(kSatTransponders + kTransponderSlots * kTransponderSize == kSatSatelliteNumber);
static_assert(kSatTailWords + 2 * kSatTailWordCount == kSatelliteSize);

} // namespace tovanel::layout
