/*
 * Gives the document its views over the inline database image. Each record accessor turns a slot
 * index into a byte offset and cuts that many bytes out of m_image through region(), which aborts
 * rather than return a span outside the image. The count setters refuse any count beyond a table's
 * slots and leave the old count in place. CopyDatabaseFrom is how a loaded database enters the
 * document, while the clipboard stays as it is until ClearClipboard zeroes it.
 */
#include "database/tovaneldoc.h"

#include <algorithm>

namespace tovanel {

using namespace layout;

CTovanelDoc::CTovanelDoc() {
    ClearClipboard();
}

CTovanelDoc::~CTovanelDoc() = default;

SerialLink* CTovanelDoc::adoptSerialLink(SerialLink* link, void (*destroy)(SerialLink*)) {
    // Assigning over the old pointer destroys any link adopted earlier through the deleter it came
    // with. The raw pointer is returned for immediate use, and ownership stays with the document.
    m_serialLink = std::unique_ptr<SerialLink, void (*)(SerialLink*)>(link, destroy);
    return link;
}

std::span<std::uint8_t> CTovanelDoc::region(std::size_t offset, std::size_t size) {
    // The test is written as size > kImageSize - offset rather than offset + size > kImageSize, so
    // no sum can overflow. Offset is tested first, so the subtraction cannot wrap. Offset equal to
    // kImageSize with size 0 passes and yields an empty span.
    if (offset > kImageSize || size > kImageSize - offset)
        std::abort();
    return std::span<std::uint8_t>(m_image).subspan(offset, size);
}

std::span<const std::uint8_t> CTovanelDoc::region(std::size_t offset, std::size_t size) const {
    if (offset > kImageSize || size > kImageSize - offset)
        std::abort();
    return std::span<const std::uint8_t>(m_image).subspan(offset, size);
}

namespace {
// Slot i starts at the table start plus i whole records, for example kTvTableOffset + 2 *
// kTvServiceSize for i = 2. TV and radio records differ in size, so each kind uses its own stride.
std::size_t serviceOffset(ServiceKind kind, std::size_t i) {
    return kind == ServiceKind::Tv ? kTvTableOffset + checkedIndex(i, kTvSlots) * kTvServiceSize
                                   : kRadioTableOffset + checkedIndex(i, kRadioSlots) * kRadioServiceSize;
}
// NVOD records have one size for both kinds, but the index is checked against the service table's
// slot count. Any index valid for a service slot is therefore valid for the NVOD slot of the same
// number.
std::size_t nvodOffset(ServiceKind kind, std::size_t i) {
    return kind == ServiceKind::Tv ? kTvNvodOffset + checkedIndex(i, kTvSlots) * kNvodSize
                                   : kRadioNvodOffset + checkedIndex(i, kRadioSlots) * kNvodSize;
}
} // namespace

Satellite CTovanelDoc::satellite(std::size_t i) {
    return Satellite(
        region(kSatelliteTableOffset + checkedIndex(i, kSatelliteSlots) * kSatelliteSize, kSatelliteSize));
}
ConstSatellite CTovanelDoc::satellite(std::size_t i) const {
    return ConstSatellite(
        region(kSatelliteTableOffset + checkedIndex(i, kSatelliteSlots) * kSatelliteSize, kSatelliteSize));
}
Service CTovanelDoc::service(ServiceKind kind, std::size_t i) {
    return Service(kind, region(serviceOffset(kind, i), Service::recordSize(kind)));
}
ConstService CTovanelDoc::service(ServiceKind kind, std::size_t i) const {
    return ConstService(kind, region(serviceOffset(kind, i), ConstService::recordSize(kind)));
}
Nvod CTovanelDoc::nvod(ServiceKind kind, std::size_t i) {
    return Nvod(region(nvodOffset(kind, i), kNvodSize));
}
ConstNvod CTovanelDoc::nvod(ServiceKind kind, std::size_t i) const {
    return ConstNvod(region(nvodOffset(kind, i), kNvodSize));
}
FavoriteGroup CTovanelDoc::favoriteGroup(std::size_t i) {
    return FavoriteGroup(
        region(kFavoriteTableOffset + checkedIndex(i, kFavoriteGroupSlots) * kFavoriteGroupSize,
               kFavoriteGroupSize));
}
ConstFavoriteGroup CTovanelDoc::favoriteGroup(std::size_t i) const {
    return ConstFavoriteGroup(
        region(kFavoriteTableOffset + checkedIndex(i, kFavoriteGroupSlots) * kFavoriteGroupSize,
               kFavoriteGroupSize));
}
SystemSettings CTovanelDoc::systemSettings() {
    return SystemSettings(region(kSystemSettingsOffset, kSystemSettingsSize));
}
ConstSystemSettings CTovanelDoc::systemSettings() const {
    return ConstSystemSettings(region(kSystemSettingsOffset, kSystemSettingsSize));
}
ExtraSettings CTovanelDoc::extraSettings() {
    return ExtraSettings(region(kExtraSettingsOffset, kExtraSettingsSize));
}
ConstExtraSettings CTovanelDoc::extraSettings() const {
    return ConstExtraSettings(region(kExtraSettingsOffset, kExtraSettingsSize));
}
Positioner CTovanelDoc::positioner() {
    return Positioner(region(kPositionerOffset, kPositionerSize));
}
ConstPositioner CTovanelDoc::positioner() const {
    return ConstPositioner(region(kPositionerOffset, kPositionerSize));
}

// Both flags are cached from the code here. Assigning the public m_modelCode directly would leave
// them describing the previous model.
void CTovanelDoc::setModelCode(std::uint16_t modelCode) {
    m_modelCode = modelCode;
    const ModelInfo info = ClassifyModel(modelCode);
    m_isPositioner = info.isPositioner;
    m_isTwinTuner = info.isTwinTuner;
}

// A count equal to kSatelliteSlots is accepted, since it means every slot is used.
bool CTovanelDoc::setSatelliteCount(std::size_t n) {
    if (n > kSatelliteSlots)
        return false;
    m_satelliteCount = static_cast<std::uint8_t>(n);
    return true;
}

// The conditional expression picks which member to assign, so one capacity check serves both
// kinds.
bool CTovanelDoc::setServiceCount(ServiceKind kind, std::size_t n) {
    if (n > serviceCapacity(kind))
        return false;
    (kind == ServiceKind::Tv ? m_tvCount : m_radioCount) = static_cast<std::uint16_t>(n);
    return true;
}

// Counting stops at the first slot whose tpCount is zero, so a used slot after an empty one is not
// counted. It also stops at the slot limit or when the span cannot hold another whole record. A
// span of 2.5 records' bytes with every tpCount non-zero gives 2.
std::uint8_t CTovanelDoc::CountLeadingSatellites(std::span<const std::uint8_t> table) {
    std::uint8_t n = 0;
    while (n < kSatelliteSlots && (static_cast<std::size_t>(n) + 1) * kSatelliteSize <= table.size() &&
           ConstSatellite(table.subspan(n * kSatelliteSize, kSatelliteSize)).tpCount() != 0)
        ++n;
    return n;
}

std::uint8_t CTovanelDoc::CountLeadingSatellites() const {
    return CountLeadingSatellites(region(kSatelliteTableOffset, kSatelliteTableSize));
}

// Copying itself returns at once. Otherwise the whole image array and every count and model field
// are assigned, and the clipboard, prompter and link are left untouched.
void CTovanelDoc::CopyDatabaseFrom(const CTovanelDoc& from) {
    if (&from == this)
        return;
    m_image = from.m_image;
    m_satelliteCount = from.m_satelliteCount;
    m_tvCount = from.m_tvCount;
    m_radioCount = from.m_radioCount;
    m_modelCode = from.m_modelCode;
    m_isPositioner = from.m_isPositioner;
    m_isTwinTuner = from.m_isTwinTuner;
    m_hasData = from.m_hasData;
}

void CTovanelDoc::ClearClipboard() {
    // A value-initialised ServiceClipboard has all four arrays zeroed.
    m_clipboard = ServiceClipboard{};
}

// The spans point into the document's own arrays and stay valid as long as the document does.
// Their length is the kind's record size.
std::span<std::uint8_t> CTovanelDoc::clipboardService(ServiceKind kind) {
    return kind == ServiceKind::Tv ? std::span<std::uint8_t>(m_clipboard.tv)
                                   : std::span<std::uint8_t>(m_clipboard.radio);
}

std::span<std::uint8_t> CTovanelDoc::clipboardNvod(ServiceKind kind) {
    return kind == ServiceKind::Tv ? std::span<std::uint8_t>(m_clipboard.tvNvod)
                                   : std::span<std::uint8_t>(m_clipboard.radioNvod);
}

} // namespace tovanel
