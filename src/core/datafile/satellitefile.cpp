/*
 * Reads and writes the satellite data file. encodeSatelliteFile appends the header, the image
 * regions, the two service counts, the NVOD marker and the NVOD tables in the same order as the
 * offset chain in the header. loadSatelliteFile checks the magic, the header length, the version,
 * the file length and every table count before it copies anything into the document. On any fault
 * it goes through reject. ReadSatelliteFile reads the bytes and hands them to the loader;
 * WriteSatelliteFile first puts the model's tag into the file name, then writes through an atomic
 * replace.
 */
#include "datafile/satellitefile.h"

#include "common/atomicfile.h"

#include <algorithm>
#include <cstring>

namespace tovanel {

using namespace datafile;

namespace {

// Reads two little-endian bytes at offset; the caller must already know that offset + 2 lies
// within the span.
std::uint16_t fileU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return load_u16le(bytes.subspan(offset).first<2>());
}

// Every failed load ends here: the message is shown first, then the document is marked as holding
// no data and its clipboard is emptied.
void reject(CTovanelDoc& doc, std::string_view text) {
    doc.prompter().message(text, kAppTitle, PromptIcon::Error);
    doc.setHasData(false);
    doc.ClearClipboard();
}

// Everything later code indexes by: the counts must fit the tables.
std::string capacityFault(std::span<const std::uint8_t> bytes) {
    // Returns the first count that exceeds its table, as an English clause, or an empty string
    // when all fit; the counts come straight from the file bytes because nothing is in the
    // document yet.
    const std::uint16_t tv = fileU16(bytes, kTvCountOffset);
    const std::uint16_t radio = fileU16(bytes, kRadioCountOffset);
    if (tv > layout::kTvSlots)
        return "it holds " + std::to_string(tv) + " TV services, more than " +
               std::to_string(layout::kTvSlots);
    if (radio > layout::kRadioSlots)
        return "it holds " + std::to_string(radio) + " radio services, more than " +
               std::to_string(layout::kRadioSlots);
    const auto satellites = bytes.subspan(kSatelliteTableOffset, layout::kSatelliteTableSize);
    // Only the leading satellites found by CountLeadingSatellites have their transponder counts
    // checked; slots after them are not examined.
    const std::size_t used = CTovanelDoc::CountLeadingSatellites(satellites);
    for (std::size_t s = 0; s < used; ++s) {
        const ConstSatellite sat(satellites.subspan(s * layout::kSatelliteSize, layout::kSatelliteSize));
        if (sat.tpCount() > layout::kTransponderSlots)
            return "satellite " + std::to_string(s + 1) + " has " + std::to_string(sat.tpCount()) +
                   " transponders, more than " + std::to_string(layout::kTransponderSlots);
    }
    const ConstSystemSettings settings(bytes.subspan(kSystemSettingsOffset, layout::kSystemSettingsSize));
    // The group count from the file's system settings bounds the loop below, so groups beyond it
    // are not checked.
    const std::size_t groups = settings.favoriteGroupCount();
    if (groups > layout::kFavoriteGroupSlots)
        return "it holds " + std::to_string(groups) + " favourite groups, more than " +
               std::to_string(layout::kFavoriteGroupSlots);
    for (std::size_t g = 0; g < groups; ++g) {
        const ConstFavoriteGroup group(
            bytes.subspan(kFavoriteTableOffset + g * layout::kFavoriteGroupSize, layout::kFavoriteGroupSize));
        if (group.entryCount() > layout::kFavoriteEntrySlots)
            return "favourite group " + std::to_string(g + 1) + " has " + std::to_string(group.entryCount()) +
                   " entries, more than " + std::to_string(layout::kFavoriteEntrySlots);
    }
    return {};
}

// The file packs regions after its own header, so each region names both its image offset and its
// file offset.
void copyRegion(CTovanelDoc& doc, std::size_t imageOffset, std::span<const std::uint8_t> bytes,
                std::size_t fileOffset, std::size_t size) {
    const auto src = bytes.subspan(fileOffset, size);
    std::copy(src.begin(), src.end(), doc.region(imageOffset, size).begin());
}

void appendRegion(std::vector<std::uint8_t>& out, const CTovanelDoc& doc, std::size_t offset,
                  std::size_t size) {
    const auto src = doc.region(offset, size);
    out.insert(out.end(), src.begin(), src.end());
}

// Little-endian, low byte first: kVersion 102 becomes the bytes 0x66, 0x00.
void appendU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

} // namespace

namespace datafile {

std::vector<std::uint8_t> encodeSatelliteFile(const CTovanelDoc& doc) {
    using namespace layout;
    std::vector<std::uint8_t> out;
    out.reserve(kFileSize);
    // Only kMagicSize bytes are copied, so the terminating NUL of kMagic is not written.
    out.insert(out.end(), kMagic, kMagic + kMagicSize);
    appendU16(out, kVersion);
    appendU16(out, doc.m_modelCode);
    appendRegion(out, doc, layout::kSatelliteTableOffset, kSatelliteTableSize);
    appendRegion(out, doc, layout::kTvTableOffset, kTvTableSize);
    appendRegion(out, doc, layout::kRadioTableOffset, kRadioTableSize);
    appendRegion(out, doc, layout::kFavoriteTableOffset, kFavoriteTableSize);
    appendRegion(out, doc, layout::kSystemSettingsOffset, kSystemSettingsSize);
    appendRegion(out, doc, layout::kExtraSettingsOffset, kExtraSettingsSize);
    appendRegion(out, doc, layout::kPositionerOffset, kPositionerSize);
    // The counts come from the document's accessors, written after the positioner region as
    // kTvCountOffset expects.
    appendU16(out, doc.tvCount());
    appendU16(out, doc.radioCount());
    out.insert(out.end(), std::begin(kNvodMarker), std::end(kNvodMarker));
    appendRegion(out, doc, layout::kTvNvodOffset, kTvNvodSize);
    appendRegion(out, doc, layout::kRadioNvodOffset, kRadioNvodSize);
    return out;
}

void loadSatelliteFile(CTovanelDoc& doc, std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kMagicSize || std::memcmp(bytes.data(), kMagic, kMagicSize) != 0) {
        reject(doc, kNotSatelliteFile);
        return;
    }
    // The version read at offset 10 needs 12 bytes, which is what kModelCodeOffset gives.
    if (bytes.size() < kModelCodeOffset) {
        reject(doc, "Damaged Satellite Data File!\n\nThe file ends inside its header.");
        return;
    }
    std::uint16_t version = fileU16(bytes, kVersionOffset);
    // A nonzero high byte keeps only the low byte: a stored 0x0166 (358) is read as 0x66, that is
    // 102, and passes the check below.
    if ((version >> 8) != 0)
        version = version & 0xFF;
    if (version > kVersion) {
        reject(doc, kNewVersion);
        return;
    }
    // A file shorter than the older form, which ends right after the radio count, cannot hold
    // every region copied below.
    if (bytes.size() < kOlderFileSize) {
        reject(doc, "Damaged Satellite Data File!\n\nThe file is " + std::to_string(bytes.size()) +
                        " bytes long; it is cut short.");
        return;
    }
    // The marker counts only if the file reaches kTvNvodOffset, so all five marker bytes can be
    // compared; a file of the older length simply has no NVOD tables.
    const bool hasNvod = bytes.size() >= kTvNvodOffset &&
                         std::memcmp(bytes.data() + kNvodMarkerOffset, kNvodMarker, kNvodMarkerSize) == 0;
    // A marker without the full 357,835 bytes means the NVOD tables are cut, and the file is
    // refused instead of loaded in part.
    if (hasNvod && bytes.size() < kFileSize) {
        reject(doc, "Damaged Satellite Data File!\n\nThe file is " + std::to_string(bytes.size()) +
                        " bytes long; its NVOD tables are cut short.");
        return;
    }
    // The capacity check runs before any copy, so a refused file leaves the image untouched.
    if (const std::string fault = capacityFault(bytes); !fault.empty()) {
        reject(doc, "Damaged Satellite Data File!\n\nThe file cannot be loaded: " + fault + ".");
        return;
    }

    doc.setModelCode(fileU16(bytes, kModelCodeOffset));
    copyRegion(doc, layout::kSatelliteTableOffset, bytes, kSatelliteTableOffset, layout::kSatelliteTableSize);
    // The satellite count is taken again from the table just copied.
    doc.setSatelliteCount(doc.CountLeadingSatellites());
    copyRegion(doc, layout::kTvTableOffset, bytes, kTvTableOffset, layout::kTvTableSize);
    copyRegion(doc, layout::kRadioTableOffset, bytes, kRadioTableOffset, layout::kRadioTableSize);
    copyRegion(doc, layout::kFavoriteTableOffset, bytes, kFavoriteTableOffset, layout::kFavoriteTableSize);
    copyRegion(doc, layout::kSystemSettingsOffset, bytes, kSystemSettingsOffset, layout::kSystemSettingsSize);
    copyRegion(doc, layout::kExtraSettingsOffset, bytes, kExtraSettingsOffset, layout::kExtraSettingsSize);
    copyRegion(doc, layout::kPositionerOffset, bytes, kPositionerOffset, layout::kPositionerSize);
    doc.setTvCount(fileU16(bytes, kTvCountOffset));
    doc.setRadioCount(fileU16(bytes, kRadioCountOffset));
    // Without NVOD tables both regions are zeroed so no earlier document's data stays behind, and
    // the load still succeeds after an information message.
    if (hasNvod) {
        copyRegion(doc, layout::kTvNvodOffset, bytes, kTvNvodOffset, layout::kTvNvodSize);
        copyRegion(doc, layout::kRadioNvodOffset, bytes, kRadioNvodOffset, layout::kRadioNvodSize);
    } else {
        std::ranges::fill(doc.region(layout::kTvNvodOffset, layout::kTvNvodSize), 0);
        std::ranges::fill(doc.region(layout::kRadioNvodOffset, layout::kRadioNvodSize), 0);
        doc.prompter().message(kTooOld, kAppTitle, PromptIcon::Information);
    }
    doc.setHasData(true);
}

bool writeSatelliteFileTo(const CTovanelDoc& doc, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encodeSatelliteFile(doc);
    // The whole file is encoded before anything touches the disk; on failure the status text
    // follows the fixed message.
    if (Status s = replaceFileAtomically(path, bytes); !s) {
        doc.prompter().message(std::string(kCannotCreate) + "\n\n" + s.message(), kAppTitle,
                               PromptIcon::Error);
        return false;
    }
    return true;
}

} // namespace datafile

void CTovanelDoc::ReadSatelliteFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    // A read failure goes through reject too, so the document also ends with no data.
    if (Status s = readFileBytes(path, kFileSize, bytes); !s) {
        reject(*this, "Cannot open the satellite data file.\n\n" + s.message());
        return;
    }
    loadSatelliteFile(*this, bytes);
}

bool CTovanelDoc::WriteSatelliteFile(std::string path) const {
    // The path is taken by value so that the tagged name can replace it.
    path = ApplyModelTag(path);
    return writeSatelliteFileTo(*this, path);
}

// The rule works on the file name only: a folder that holds ".std" or a tag
// in its name is left as it is.
std::string CTovanelDoc::ApplyModelTag(std::string_view input) const {
    const std::size_t slash = input.find_last_of('/');
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    std::string name(input.substr(start));
    const auto found = name.find(".std");
    // p is the position of ".std" or -1 without one; it is signed because tag lengths are
    // subtracted from it.
    long p = found == std::string::npos ? -1 : static_cast<long>(found);
    for (std::string_view tag : kModelFileTags) {
        const auto at = name.find(tag);
        // Only the first occurrence of each known tag is erased, and p moves back by its length,
        // so for the name "list" + tag + ".std" p returns to 4.
        if (at != std::string::npos) {
            name.erase(at, tag.size());
            p -= static_cast<long>(tag.size());
        }
    }
    // A negative p, as with no ".std", puts the model's tag at the very start; otherwise it goes
    // just before the extension, clamped to the name's end: "list.std" becomes "list" + tag +
    // ".std".
    const std::size_t at = p < 0 ? 0 : std::min(static_cast<std::size_t>(p), name.size());
    name.insert(at, ClassifyModel(m_modelCode).fileTag);
    return std::string(input.substr(0, start)) + name;
}

} // namespace tovanel
