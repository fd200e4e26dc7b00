/*
 * Gives typed, bounds-checked access to the fixed-size records of the database image: satellites
 * with their LNBs and transponder slots, TV and radio services, favourite groups, NVOD entries and
 * the settings blocks. Each view derives from ByteView, which limits reads and writes to its own
 * span, decodes little-endian 8-, 16- and 32-bit values and bit fields, and handles NUL-padded
 * names. A view's constructor trims the span to the record size from layout, so an offset past the
 * record aborts instead of touching a neighbouring record. Setters exist only when Byte is
 * non-const, enforced by requires clauses, and the aliases at the end pair each view with its
 * read-only form.
 */
#pragma once

#include "common/bytes.h"
#include "database/layout.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <type_traits>

// Accessors over the records of the database image. A view is a span of the
// record's bytes; `Byte` is `std::uint8_t` for a writable view and
// `const std::uint8_t` for a read-only one. Views never own memory.
namespace tovanel {

// The numeric values matter: a favourite group's kind byte stores them, and the reorder uses them
// as indexes into two-element arrays.
enum class ServiceKind : std::uint8_t { Tv = 0, Radio = 1 };

// Aborts on an index outside its table: such an index is a program fault, and
// touching memory outside the image would be worse than stopping.
inline std::size_t checkedIndex(std::size_t index, std::size_t limit) {
    // Example: a table of 4 satellites accepts indexes 0 to 3, and index 4 aborts.
    if (index >= limit)
        std::abort();
    return index;
}

// Base of every record view: it holds the span and offers offset-based accessors to subclasses
// only, so callers see just the named fields of each record.
template <typename Byte> class ByteView {
  public:
    // Decides at compile time whether the setters below exist, so a view over const bytes has no
    // way to write.
    static constexpr bool kWritable = !std::is_const_v<Byte>;

    // The raw bytes of the record, as trimmed by the subclass constructor.
    std::span<Byte> bytes() const { return m_bytes; }

  protected:
    explicit ByteView(std::span<Byte> bytes) : m_bytes(bytes) {}

    // Every accessor goes through here. The check is written as count > size - offset rather than
    // offset + count > size so that a huge count cannot wrap around: for a 16-byte record, offset
    // 14 and count 4 give 4 > 2 and abort.
    std::span<Byte> range(std::size_t offset, std::size_t count) const {
        if (offset > m_bytes.size() || count > m_bytes.size() - offset)
            std::abort();
        return m_bytes.subspan(offset, count);
    }
    std::uint8_t u8(std::size_t offset) const { return range(offset, 1)[0]; }
    // Values are stored little-endian; first<2>() turns the checked subspan into a fixed-extent
    // span for the load helpers.
    std::uint16_t u16(std::size_t offset) const { return load_u16le(range(offset, 2).template first<2>()); }
    std::uint32_t u32(std::size_t offset) const { return load_u32le(range(offset, 4).template first<4>()); }
    // Writes go straight into the bytes the view spans; nothing is buffered.
    void setU8(std::size_t offset, std::uint8_t v) const requires kWritable { range(offset, 1)[0] = v; }
    void setU16(std::size_t offset, std::uint16_t v) const requires kWritable {
        store_u16le(range(offset, 2).template first<2>(), v);
    }
    void setU32(std::size_t offset, std::uint32_t v) const requires kWritable {
        store_u32le(range(offset, 4).template first<4>(), v);
    }
    template <unsigned Lo, unsigned Width> unsigned bits8(std::size_t offset) const {
        return getBits<Lo, Width>(u8(offset));
    }
    template <unsigned Lo, unsigned Width>
    void setBits8(std::size_t offset, unsigned v) const requires kWritable {
        // Read-modify-write of the whole byte, so the bits outside the field keep their values.
        setU8(offset, setBits<Lo, Width>(u8(offset), v));
    }
    template <unsigned Lo, unsigned Width> unsigned bits16(std::size_t offset) const {
        return getBits<Lo, Width>(u16(offset));
    }
    template <unsigned Lo, unsigned Width>
    void setBits16(std::size_t offset, unsigned v) const requires kWritable {
        // Same for a little-endian 16-bit word: both bytes are read, the field is replaced and
        // both bytes are written back.
        setU16(offset, setBits<Lo, Width>(u16(offset), v));
    }

    // A NUL-terminated name inside a fixed field; stops at the field's end when
    // the stored name fills it without a terminator.
    std::string_view text(std::size_t offset, std::size_t size) const {
        auto field = range(offset, size);
        std::size_t n = 0;
        // Example: a 10-byte field holding ABC followed by zeros gives a 3-character view, while
        // ten non-zero bytes give all ten.
        while (n < size && field[n] != 0)
            ++n;
        // The view points into the record's bytes and is valid only as long as they are; a later
        // setText changes what it shows.
        return {reinterpret_cast<const char*>(field.data()), n};
    }
    // Writes at most size - 1 bytes and a terminator, and zero-fills the rest
    // of the field so that a shorter name leaves nothing of the old one behind.
    void setText(std::size_t offset, std::size_t size, std::string_view value) const requires kWritable {
        auto field = range(offset, size);
        // Example: a 10-byte field and a 12-character name store the first 9 characters and a
        // zero, and an empty name leaves the field all zeros.
        std::size_t n = value.size() < size ? value.size() : size - 1;
        for (std::size_t i = 0; i < size; ++i)
            field[i] = i < n ? static_cast<std::uint8_t>(value[i]) : 0;
    }

  private:
    std::span<Byte> m_bytes;
};

template <typename Byte> class LnbView : public ByteView<Byte> {
    using B = ByteView<Byte>;

  public:
    // Trimming to kLnbSize means every offset below is checked against the LNB block itself, not
    // against the larger span passed in.
    explicit LnbView(std::span<Byte> b) : B(b.first(layout::kLnbSize)) {}
    // Byte 0 holds bit 0 for LNB power, bit 1 for the 12 V switch, and bits 2 to 7 for the DiSEqC
    // value (0 to 63).
    bool lnbPower() const { return B::template bits8<0, 1>(0); }
    bool switch12V() const { return B::template bits8<1, 1>(0); }
    unsigned diseqc() const { return B::template bits8<2, 6>(0); }
    // The word at 2 holds bit 0 for dual LO, bit 1 for the 22 kHz tone, and bits 2 to 15 for the
    // low LO value, which is at most 16383.
    bool dualLo() const { return B::template bits16<0, 1>(2); }
    bool tone22k() const { return B::template bits16<1, 1>(2); }
    unsigned loLow() const { return B::template bits16<2, 14>(2); }
    std::uint16_t loHigh() const { return B::u16(4); }
    bool ext6Flag() const { return B::template bits8<0, 1>(6); }
    unsigned ext6Value() const { return B::template bits8<1, 7>(6); }
    std::uint8_t ext7() const { return B::u8(7); }
    std::uint8_t ext8() const { return B::u8(8); }
    std::uint8_t ext9() const { return B::u8(9); }
    // Byte 10 is shared: the low six bits are ext10 and the top two are the tuner link (0 to 3).
    unsigned ext10() const { return B::template bits8<0, 6>(10); }
    unsigned tunerLink() const { return B::template bits8<6, 2>(10); }

    void setLnbPower(bool v) const requires B::kWritable { B::template setBits8<0, 1>(0, v); }
    void setSwitch12V(bool v) const requires B::kWritable { B::template setBits8<1, 1>(0, v); }
    void setDiseqc(unsigned v) const requires B::kWritable { B::template setBits8<2, 6>(0, v); }
    void setDualLo(bool v) const requires B::kWritable { B::template setBits16<0, 1>(2, v); }
    void setTone22k(bool v) const requires B::kWritable { B::template setBits16<1, 1>(2, v); }
    void setLoLow(unsigned v) const requires B::kWritable { B::template setBits16<2, 14>(2, v); }
    void setLoHigh(std::uint16_t v) const requires B::kWritable { B::setU16(4, v); }
    void setExt6Flag(bool v) const requires B::kWritable { B::template setBits8<0, 1>(6, v); }
    void setExt6Value(unsigned v) const requires B::kWritable { B::template setBits8<1, 7>(6, v); }
    void setExt7(std::uint8_t v) const requires B::kWritable { B::setU8(7, v); }
    void setExt8(std::uint8_t v) const requires B::kWritable { B::setU8(8, v); }
    void setExt9(std::uint8_t v) const requires B::kWritable { B::setU8(9, v); }
    void setExt10(unsigned v) const requires B::kWritable { B::template setBits8<0, 6>(10, v); }
    void setTunerLink(unsigned v) const requires B::kWritable { B::template setBits8<6, 2>(10, v); }
};

template <typename Byte> class TransponderView : public ByteView<Byte> {
    using B = ByteView<Byte>;

  public:
    explicit TransponderView(std::span<Byte> b) : B(b.first(layout::kTransponderSize)) {}
    // Byte 0 is the owning satellite's index. Byte 1 holds polarity in bit 0 and the mode in bits
    // 1 to 3, followed by three 16-bit words from offset 2.
    std::uint8_t satelliteIndex() const { return B::u8(0); }
    unsigned polarity() const { return B::template bits8<0, 1>(1); } // 0 Vertical, 1 Horizontal
    unsigned tpMode() const { return B::template bits8<1, 3>(1); }
    std::uint16_t frequency() const { return B::u16(2); }
    std::uint16_t symbolRate() const { return B::u16(4); }
    std::uint16_t tpExtra() const { return B::u16(6); }

    void setSatelliteIndex(std::uint8_t v) const requires B::kWritable { B::setU8(0, v); }
    void setPolarity(unsigned v) const requires B::kWritable { B::template setBits8<0, 1>(1, v); }
    void setTpMode(unsigned v) const requires B::kWritable { B::template setBits8<1, 3>(1, v); }
    void setFrequency(std::uint16_t v) const requires B::kWritable { B::setU16(2, v); }
    void setSymbolRate(std::uint16_t v) const requires B::kWritable { B::setU16(4, v); }
    void setTpExtra(std::uint16_t v) const requires B::kWritable { B::setU16(6, v); }
};

template <typename Byte> class SatelliteView : public ByteView<Byte> {
    using B = ByteView<Byte>;

  public:
    // Offsets within the record come from layout; the name, the LNB blocks and the transponder
    // slots are sub-ranges of it.
    explicit SatelliteView(std::span<Byte> b) : B(b.first(layout::kSatelliteSize)) {}
    std::uint16_t tpCount() const { return B::u16(layout::kSatTpCount); }
    std::string_view name() const { return B::text(layout::kSatName, layout::kSatelliteNameSize); }
    std::span<Byte> nameField() const { return B::range(layout::kSatName, layout::kSatelliteNameSize); }
    // Tuner 0 selects the first LNB block and tuner 1 the second; any other value aborts in
    // checkedIndex before a range is taken.
    LnbView<Byte> lnb(std::size_t tuner) const {
        return LnbView<Byte>(
            B::range(checkedIndex(tuner, 2) ? layout::kSatLnb1 : layout::kSatLnb0, layout::kLnbSize));
    }
    // Slot i starts at kSatTransponders + i * kTransponderSize, and an i of kTransponderSlots or
    // more aborts.
    TransponderView<Byte> transponder(std::size_t i) const {
        return TransponderView<Byte>(B::range(
            layout::kSatTransponders + checkedIndex(i, layout::kTransponderSlots) * layout::kTransponderSize,
            layout::kTransponderSize));
    }
    std::uint8_t satelliteNumber() const { return B::u8(layout::kSatSatelliteNumber); }
    std::uint8_t tailByte() const { return B::u8(layout::kSatTailByte); }
    // Tail words are consecutive 16-bit values, with k selecting the k-th of kSatTailWordCount.
    std::uint16_t tailWord(std::size_t k) const {
        return B::u16(layout::kSatTailWords + 2 * checkedIndex(k, layout::kSatTailWordCount));
    }

    void setTpCount(std::uint16_t v) const requires B::kWritable { B::setU16(layout::kSatTpCount, v); }
    // Goes through setText, so a name too long for kSatelliteNameSize is cut and the rest of the
    // field is zeroed.
    void setName(std::string_view v) const requires B::kWritable {
        B::setText(layout::kSatName, layout::kSatelliteNameSize, v);
    }
    void setSatelliteNumber(std::uint8_t v) const requires B::kWritable {
        B::setU8(layout::kSatSatelliteNumber, v);
    }
    void setTailByte(std::uint8_t v) const requires B::kWritable { B::setU8(layout::kSatTailByte, v); }
    void setTailWord(std::size_t k, std::uint16_t v) const requires B::kWritable {
        B::setU16(layout::kSatTailWords + 2 * checkedIndex(k, layout::kSatTailWordCount), v);
    }
};

// A TV or radio service. The radio record is the TV record without the video
// PID, so every field after offset 10 sits two bytes earlier for radio.
template <typename Byte> class ServiceView : public ByteView<Byte> {
    using B = ByteView<Byte>;

  public:
    // The kind decides the record size, so one view type serves both tables.
    static constexpr std::size_t recordSize(ServiceKind kind) {
        return kind == ServiceKind::Tv ? layout::kTvServiceSize : layout::kRadioServiceSize;
    }
    // The view keeps its kind because the audio, name and PVR offsets depend on it.
    ServiceView(ServiceKind kind, std::span<Byte> b) : B(b.first(recordSize(kind))), m_kind(kind) {}

    ServiceKind kind() const { return m_kind; }
    std::uint8_t satelliteIndex() const { return B::u8(0); }
    std::uint16_t tpAndFlags() const { return B::u16(2); }
    // The word at 2 packs the transponder index in bits 0 to 11 (at most 4095) and the skip,
    // locked, scrambled and deleted flags in bits 12 to 15.
    unsigned tpIndex() const { return B::template bits16<0, 12>(2); }
    bool skip() const { return B::template bits16<12, 1>(2); }
    bool locked() const { return B::template bits16<13, 1>(2); }
    bool scrambled() const { return B::template bits16<14, 1>(2); }
    bool deleted() const { return B::template bits16<15, 1>(2); }
    std::uint16_t serviceId() const { return B::u16(4); }
    std::uint16_t pmtPid() const { return B::u16(6); }
    std::uint16_t pcrPid() const { return B::u16(8); }
    // TV only; a radio record has no video PID.
    std::uint16_t videoPid() const { return m_kind == ServiceKind::Tv ? B::u16(10) : 0; }
    // The audio word holds the PID in bits 0 to 12 (at most 8191) and three extra bits above it;
    // it sits at offset 12 for TV and 10 for radio.
    unsigned audioPid() const { return B::template bits16<0, 13>(audioOffset()); }
    unsigned audioExtra() const { return B::template bits16<13, 3>(audioOffset()); }
    std::string_view name() const { return B::text(nameOffset(), layout::kServiceNameSize); }
    std::span<Byte> nameField() const { return B::range(nameOffset(), layout::kServiceNameSize); }
    // The PVR word follows the name field directly, at 14 + kServiceNameSize for TV and two bytes
    // less for radio.
    std::uint16_t pvrBits() const { return B::u16(nameOffset() + layout::kServiceNameSize); }

    void setSatelliteIndex(std::uint8_t v) const requires B::kWritable { B::setU8(0, v); }
    // Replaces the transponder index and all four flags at once; the reorder uses this to swap in
    // only the skip and locked bits.
    void setTpAndFlags(std::uint16_t v) const requires B::kWritable { B::setU16(2, v); }
    void setTpIndex(unsigned v) const requires B::kWritable { B::template setBits16<0, 12>(2, v); }
    void setSkip(bool v) const requires B::kWritable { B::template setBits16<12, 1>(2, v); }
    void setLocked(bool v) const requires B::kWritable { B::template setBits16<13, 1>(2, v); }
    void setScrambled(bool v) const requires B::kWritable { B::template setBits16<14, 1>(2, v); }
    void setDeleted(bool v) const requires B::kWritable { B::template setBits16<15, 1>(2, v); }
    void setServiceId(std::uint16_t v) const requires B::kWritable { B::setU16(4, v); }
    void setPmtPid(std::uint16_t v) const requires B::kWritable { B::setU16(6, v); }
    void setPcrPid(std::uint16_t v) const requires B::kWritable { B::setU16(8, v); }
    // On a radio record this does nothing, which keeps the write inside the shorter record.
    void setVideoPid(std::uint16_t v) const requires B::kWritable {
        if (m_kind == ServiceKind::Tv)
            B::setU16(10, v);
    }
    void setAudioPid(unsigned v) const requires B::kWritable {
        B::template setBits16<0, 13>(audioOffset(), v);
    }
    void setAudioExtra(unsigned v) const requires B::kWritable {
        B::template setBits16<13, 3>(audioOffset(), v);
    }
    void setName(std::string_view v) const requires B::kWritable {
        B::setText(nameOffset(), layout::kServiceNameSize, v);
    }
    void setPvrBits(std::uint16_t v) const requires B::kWritable {
        B::setU16(nameOffset() + layout::kServiceNameSize, v);
    }

  private:
    // These are the two offsets that move with the kind; every other accessor uses a fixed offset.
    std::size_t audioOffset() const { return m_kind == ServiceKind::Tv ? 12 : 10; }
    std::size_t nameOffset() const { return m_kind == ServiceKind::Tv ? 14 : 12; }
    ServiceKind m_kind;
};

template <typename Byte> class FavoriteGroupView : public ByteView<Byte> {
    using B = ByteView<Byte>;

  public:
    // Offsets inside a group record: the name at 0, 16-bit entries from 12, one kind byte per
    // entry from 112, and the entry count at 162.
    static constexpr std::size_t kEntries = 12;
    static constexpr std::size_t kKinds = 112;
    static constexpr std::size_t kEntryCount = 162;

    explicit FavoriteGroupView(std::span<Byte> b) : B(b.first(layout::kFavoriteGroupSize)) {}
    std::string_view name() const { return B::text(0, layout::kFavoriteNameSize); }
    std::span<Byte> nameField() const { return B::range(0, layout::kFavoriteNameSize); }
    // Entries are read as signed 16-bit values, so a stored 0xFFFF reads as -1; the reorder drops
    // negative entries.
    std::int16_t entry(std::size_t i) const {
        return static_cast<std::int16_t>(B::u16(kEntries + 2 * checkedIndex(i, layout::kFavoriteEntrySlots)));
    }
    // The kind byte of entry i; the reorder keeps only 0 and 1, the ServiceKind values.
    std::uint8_t kind(std::size_t i) const {
        return B::u8(kKinds + checkedIndex(i, layout::kFavoriteEntrySlots));
    }
    std::uint8_t entryCount() const { return B::u8(kEntryCount); }

    void setName(std::string_view v) const requires B::kWritable {
        B::setText(0, layout::kFavoriteNameSize, v);
    }
    void setEntry(std::size_t i, std::int16_t v) const requires B::kWritable {
        B::setU16(kEntries + 2 * checkedIndex(i, layout::kFavoriteEntrySlots), static_cast<std::uint16_t>(v));
    }
    void setKind(std::size_t i, std::uint8_t v) const requires B::kWritable {
        B::setU8(kKinds + checkedIndex(i, layout::kFavoriteEntrySlots), v);
    }
    void setEntryCount(std::uint8_t v) const requires B::kWritable { B::setU8(kEntryCount, v); }
};

template <typename Byte> class NvodView : public ByteView<Byte> {
    using B = ByteView<Byte>;

  public:
    explicit NvodView(std::span<Byte> b) : B(b.first(layout::kNvodSize)) {}
    // The mode sits in the top two bits of byte 0 (0 to 3); the lower six bits are not read here.
    unsigned nvodMode() const { return B::template bits8<6, 2>(0); }
    std::uint8_t nvodValue() const { return B::u8(1); }
    void setNvodMode(unsigned v) const requires B::kWritable { B::template setBits8<6, 2>(0, v); }
    void setNvodValue(std::uint8_t v) const requires B::kWritable { B::setU8(1, v); }
};

template <typename Byte> class SystemSettingsView : public ByteView<Byte> {
    using B = ByteView<Byte>;

  public:
    explicit SystemSettingsView(std::span<Byte> b) : B(b.first(layout::kSystemSettingsSize)) {}
    // Four 16-bit service positions: current and alternate TV at 0 and 2, current and alternate
    // radio at 4 and 6.
    std::uint16_t currentTvIndex() const { return B::u16(0); }
    std::uint16_t altTvIndex() const { return B::u16(2); }
    std::uint16_t currentRadioIndex() const { return B::u16(4); }
    std::uint16_t altRadioIndex() const { return B::u16(6); }
    std::uint16_t currentIndex(ServiceKind k) const {
        return k == ServiceKind::Tv ? currentTvIndex() : currentRadioIndex();
    }
    std::uint16_t altIndex(ServiceKind k) const {
        return k == ServiceKind::Tv ? altTvIndex() : altRadioIndex();
    }
    // Byte 13 holds the group count and byte 14 the current group; the reorder writes 255 there
    // when there is no current group.
    std::uint8_t favoriteGroupCount() const { return B::u8(13); }
    std::uint8_t currentFavoriteGroup() const { return B::u8(14); }

    void setCurrentTvIndex(std::uint16_t v) const requires B::kWritable { B::setU16(0, v); }
    void setAltTvIndex(std::uint16_t v) const requires B::kWritable { B::setU16(2, v); }
    void setCurrentRadioIndex(std::uint16_t v) const requires B::kWritable { B::setU16(4, v); }
    void setAltRadioIndex(std::uint16_t v) const requires B::kWritable { B::setU16(6, v); }
    // The by-kind setters write the same offsets as the named ones: 0 or 4 for current, 2 or 6 for
    // alternate.
    void setCurrentIndex(ServiceKind k, std::uint16_t v) const requires B::kWritable {
        B::setU16(k == ServiceKind::Tv ? 0 : 4, v);
    }
    void setAltIndex(ServiceKind k, std::uint16_t v) const requires B::kWritable {
        B::setU16(k == ServiceKind::Tv ? 2 : 6, v);
    }
    void setFavoriteGroupCount(std::uint8_t v) const requires B::kWritable { B::setU8(13, v); }
    void setCurrentFavoriteGroup(std::uint8_t v) const requires B::kWritable { B::setU8(14, v); }
};

template <typename Byte> class ExtraSettingsView : public ByteView<Byte> {
    using B = ByteView<Byte>;

  public:
    explicit ExtraSettingsView(std::span<Byte> b) : B(b.first(layout::kExtraSettingsSize)) {}
    bool flag0() const { return B::template bits8<0, 1>(0); }
    bool flag1() const { return B::template bits8<1, 1>(0); }
    // Reads any 16-bit word by offset; offset 6 is the TV service number, which has its own
    // accessors.
    std::uint16_t value(std::size_t offset) const { return B::u16(offset); } // offsets 2, 4, 8, 10
    std::uint16_t tvServiceNumber() const { return B::u16(6); }
    void setTvServiceNumber(std::uint16_t v) const requires B::kWritable { B::setU16(6, v); }
};

template <typename Byte> class PositionerView : public ByteView<Byte> {
    using B = ByteView<Byte>;

  public:
    explicit PositionerView(std::span<Byte> b) : B(b.first(layout::kPositionerSize)) {}
    // Three 16-bit values at offsets 0, 2 and 4 (a k above 2 aborts) and one 32-bit value at 8.
    std::uint16_t value16(std::size_t k) const { return B::u16(2 * checkedIndex(k, 3)); }
    std::uint32_t value32() const { return B::u32(8); }
};

using Lnb = LnbView<std::uint8_t>;
using ConstLnb = LnbView<const std::uint8_t>;
using Transponder = TransponderView<std::uint8_t>;
using ConstTransponder = TransponderView<const std::uint8_t>;
using Satellite = SatelliteView<std::uint8_t>;
using ConstSatellite = SatelliteView<const std::uint8_t>;
using Service = ServiceView<std::uint8_t>;
using ConstService = ServiceView<const std::uint8_t>;
using FavoriteGroup = FavoriteGroupView<std::uint8_t>;
using ConstFavoriteGroup = FavoriteGroupView<const std::uint8_t>;
using Nvod = NvodView<std::uint8_t>;
using ConstNvod = NvodView<const std::uint8_t>;
using SystemSettings = SystemSettingsView<std::uint8_t>;
using ConstSystemSettings = SystemSettingsView<const std::uint8_t>;
using ExtraSettings = ExtraSettingsView<std::uint8_t>;
using ConstExtraSettings = ExtraSettingsView<const std::uint8_t>;
using Positioner = PositionerView<std::uint8_t>;
using ConstPositioner = PositionerView<const std::uint8_t>;

} // namespace tovanel
