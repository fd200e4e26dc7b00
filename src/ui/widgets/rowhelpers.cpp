/*
 * Builds the texts and colours of list rows and converts receiver names between Windows-1254 bytes
 * and QString. A service row is built as bytes (a padded position plus the name), cut down by
 * SanitizeRowText, then decoded through fromReceiverName. The index lookups check an index against
 * the used-table counts before asking the document for the record, so callers get an empty
 * optional instead of an out-of-range access. ReceiverNameValidator depends on toReceiverName for
 * its encoding check.
 */
#include "widgets/rowhelpers.h"

#include "text/cp1254.h"

#include <cstdio>

namespace tovanel::ui {

std::string SanitizeRowText(std::string_view bytes) {
    constexpr std::size_t kLookAt = 80;
    constexpr std::size_t kKeep = 20;
    std::string out;
    // The loop stops at the first of three limits: end of input, 80 bytes examined, or 20 bytes
    // kept. Dropped bytes use up the 80-byte window but not the 20-byte output, so 30 control
    // bytes followed by text still leave room for that text.
    for (std::size_t i = 0; i < bytes.size() && i < kLookAt && out.size() < kKeep; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0)
            break;
        // Bytes 0x00-0x1F and 0x80-0x9F are dropped rather than replaced; 0x7F is kept.
        if ((b >= 0x20 && b <= 0x7F) || b >= 0xA0)
            out.push_back(static_cast<char>(b));
    }
    return out;
}

unsigned RowColor(std::uint16_t tpAndFlags) {
    // The 0x1000 bit is tested first, so a value with both 0x1000 and 0x4000 set gets kColorSkip.
    // Any other bits give 0.
    if (tpAndFlags & 0x1000u)
        return kColorSkip;
    if (tpAndFlags & 0x4000u)
        return kColorScrambled;
    return 0;
}

const char* polarisationText(unsigned polarity) {
    return polarity == 1 ? "Horizontal" : "Vertical";
}

std::string serviceRowBytes(int position, std::string_view nameBytes) {
    char number[16];
    // "%4d. " pads the number to four columns: position 7 gives "   7. ", six bytes. That leaves
    // 14 of the 20 bytes SanitizeRowText keeps for the name. Sixteen bytes hold any int with its
    // suffix.
    std::snprintf(number, sizeof number, "%4d. ", position);
    std::string row(number);
    for (char c : nameBytes) {
        if (c == 0)
            break;
        row.push_back(c);
    }
    // Sanitising after the prefix is added means the 20-byte cap counts the number as well as the
    // name.
    return SanitizeRowText(row);
}

QString serviceRowText(int position, std::string_view nameBytes) {
    return fromReceiverName(serviceRowBytes(position, nameBytes));
}

ServiceRow serviceRow(const CTovanelDoc& doc, ServiceKind kind, std::size_t index) {
    const auto s = serviceAt(doc, kind, index);
    if (!s)
        return {};
    // The index is 0-based and the row shows index + 1. A failed lookup above yields a default row
    // with empty text and colour 0.
    return {serviceRowText(static_cast<int>(index) + 1, s->name()), RowColor(s->tpAndFlags())};
}

std::optional<int> leadingRowNumber(const QString& row) {
    qsizetype i = 0;
    while (i < row.size() && row[i] == QLatin1Char(' '))
        ++i;
    long long n = 0;
    qsizetype digits = 0;
    // At most nine digits are read, so n stays below 10^9 and fits an int; further digits are
    // ignored. "   12. Name" gives 12, and "Name" gives nothing.
    for (; i < row.size() && row[i] >= QLatin1Char('0') && row[i] <= QLatin1Char('9') && digits < 9;
         ++i, ++digits)
        n = n * 10 + (row[i].unicode() - '0');
    if (digits == 0)
        return std::nullopt;
    return static_cast<int>(n);
}

QString transponderRowText(unsigned frequency, unsigned symbolRate, unsigned polarity) {
    char buf[96];
    // %15s right-aligns the polarisation word in 15 columns so the rows line up.
    std::snprintf(buf, sizeof buf, "%8u Mhz      %8u KS/s    %15s", frequency, symbolRate,
                  polarisationText(polarity));
    return QString::fromLatin1(buf);
}

QString transponderDetailText(unsigned frequency, unsigned symbolRate, unsigned polarity,
                              DetailSpacing spacing) {
    char buf[96];
    const char* format =
        spacing == DetailSpacing::Wide ? "%5uMhz       %5uKS/s       %s" : "%5uMhz  %5uKS/s  %s";
    std::snprintf(buf, sizeof buf, format, frequency, symbolRate, polarisationText(polarity));
    return QString::fromLatin1(buf);
}

QString fromReceiverName(std::string_view bytes) {
    // find returns npos when there is no NUL, and substr then takes the whole view.
    std::string_view shown = bytes.substr(0, bytes.find('\0'));
    return QString::fromStdString(text::cp1254ToUtf8(shown));
}

std::optional<std::string> toReceiverName(const QString& typed) {
    std::string out;
    // Any character the code page lacks makes the conversion fail, and the caller gets nothing
    // instead of partial bytes.
    if (!text::utf8ToCp1254(typed.toStdString(), out).isOk())
        return std::nullopt;
    return out;
}

QValidator::State ReceiverNameValidator::validate(QString& input, int&) const {
    const auto bytes = toReceiverName(input);
    if (!bytes)
        return Invalid;
    // The code page has one byte per character, but the limit is the field's.
    if (bytes->find('\0') != std::string::npos || static_cast<int>(bytes->size()) > m_maxBytes)
        return Invalid;
    // An embedded NUL is refused because fromReceiverName would cut the name there. Intermediate
    // is never returned, so QLineEdit refuses each keystroke that would make the text too long or
    // unencodable.
    return Acceptable;
}

std::optional<ConstSatellite> satelliteAt(const CTovanelDoc& doc, std::size_t index) {
    // The bound is the used count from the tables, not the record capacity, so unused slots are
    // reported as nothing.
    if (index >= usedSatellites(doc))
        return std::nullopt;
    return doc.satellite(index);
}

std::optional<ConstTransponder> transponderAt(const CTovanelDoc& doc, std::size_t satellite, std::size_t tp) {
    const auto sat = satelliteAt(doc, satellite);
    // The satellite is checked first, so an out-of-range satellite gives nothing before the
    // transponder index is looked at.
    if (!sat || tp >= usedTransponders(*sat))
        return std::nullopt;
    return sat->transponder(tp);
}

std::optional<ConstService> serviceAt(const CTovanelDoc& doc, ServiceKind kind, std::size_t index) {
    if (index >= usedServices(doc, kind))
        return std::nullopt;
    return doc.service(kind, index);
}

// Same bound as serviceAt, but yields a mutable Service from the non-const document.
std::optional<Service> editableServiceAt(CTovanelDoc& doc, ServiceKind kind, std::size_t index) {
    if (index >= usedServices(doc, kind))
        return std::nullopt;
    return doc.service(kind, index);
}

std::optional<ConstSatellite> satelliteOf(const CTovanelDoc& doc, const ConstService& service) {
    return satelliteAt(doc, service.satelliteIndex());
}

std::optional<ConstTransponder> transponderOf(const CTovanelDoc& doc, const ConstService& service) {
    // Both the satellite index and the transponder index stored in the service must be in range;
    // otherwise the result is nothing.
    return transponderAt(doc, service.satelliteIndex(), service.tpIndex());
}

} // namespace tovanel::ui
