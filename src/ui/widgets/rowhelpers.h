#pragma once

#include "database/records.h"
#include "database/tovaneldoc.h"
#include "database/usedtables.h"
#include "resources/translate.h"

#include <QString>
#include <QValidator>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Row texts, row colours, detail formats and receiver names: the one place the
// pages build what their lists and labels show.
namespace tovanel::ui {

// Colours are given as 0x00BBGGRR; the list boxes take 0xRRGGBB. Converted
// here once so that red and blue cannot swap at a call site.
constexpr unsigned fromColorRef(unsigned bbggrr) {
    return ((bbggrr & 0xFFu) << 16) | (bbggrr & 0xFF00u) | ((bbggrr >> 16) & 0xFFu);
}
inline constexpr unsigned kColorSkip = fromColorRef(0xC0C0C0);
inline constexpr unsigned kColorScrambled = fromColorRef(0x0000FF);
inline constexpr unsigned kColorPlaceholder = fromColorRef(0xFF0000);

// The placeholder row of an empty special-service list, as the tables hold
// it; shown through the catalogue.
inline constexpr char kNoServiceRow[] = TOVANEL_TR("Form", "  No Service");

// Keeps the bytes 0x20-0x7F and 0xA0-0xFF of the first 80 bytes, up to the
// first NUL and at most 20 of them.
std::string SanitizeRowText(std::string_view bytes);

// A service's row colour (0xRRGGBB, 0 for the system colours) from its
// tpAndFlags: skip wins over scrambled; locked and deleted do not count.
unsigned RowColor(std::uint16_t tpAndFlags);

// "Yatay" (horizontal) for polarity 1, "Dikey" (vertical) otherwise, in the
// interface's language.
QString polarisationText(unsigned polarity);

// "%4d. %s" of a 1-based position and a name, sanitised, as receiver bytes.
std::string serviceRowBytes(int position, std::string_view nameBytes);
// The same row decoded for display.
QString serviceRowText(int position, std::string_view nameBytes);
// The row of service `index` of its table, with its colour.
struct ServiceRow {
    QString text;
    unsigned color = 0;
};
ServiceRow serviceRow(const CTovanelDoc& doc, ServiceKind kind, std::size_t index);

// The 1-based table index a row starts with (after leading blanks), or
// nothing when it starts with no number.
std::optional<int> leadingRowNumber(const QString& row);

// "%8d Mhz      %8d KS/s    %15s": a TP list row, its units and
// polarisation in the interface's language.
QString transponderRowText(unsigned frequency, unsigned symbolRate, unsigned polarity);

// Transponder texts of the service details: the service pages (and TV
// favourite groups) use the wide form, radio favourite groups the narrow one.
enum class DetailSpacing { Wide, Narrow };
QString transponderDetailText(unsigned frequency, unsigned symbolRate, unsigned polarity,
                              DetailSpacing spacing);

// ---- Receiver names (Windows-1254 bytes) <-> Unicode -----------------------
QString fromReceiverName(std::string_view bytes);
// The bytes of a typed name; nothing when a character is not in the code page.
std::optional<std::string> toReceiverName(const QString& text);

// Refuses characters the code page lacks and texts longer than `maxBytes`.
class ReceiverNameValidator final : public QValidator {
    Q_OBJECT
  public:
    explicit ReceiverNameValidator(int maxBytes, QObject* parent = nullptr)
        : QValidator(parent), m_maxBytes(maxBytes) {}
    State validate(QString& input, int& pos) const override;
    int maxBytes() const { return m_maxBytes; }

  private:
    int m_maxBytes;
};

// ---- Lookups that say "nothing" for an index outside the used tables -------
// Files and receivers hold such indices; the record accessors abort on them.
using tovanel::usedSatellites;
using tovanel::usedServices;
using tovanel::usedTransponders;
std::optional<ConstSatellite> satelliteAt(const CTovanelDoc& doc, std::size_t index);
std::optional<ConstTransponder> transponderAt(const CTovanelDoc& doc, std::size_t satellite, std::size_t tp);
std::optional<ConstService> serviceAt(const CTovanelDoc& doc, ServiceKind kind, std::size_t index);
std::optional<Service> editableServiceAt(CTovanelDoc& doc, ServiceKind kind, std::size_t index);
// The satellite and transponder a service names.
std::optional<ConstSatellite> satelliteOf(const CTovanelDoc& doc, const ConstService& service);
std::optional<ConstTransponder> transponderOf(const CTovanelDoc& doc, const ConstService& service);

} // namespace tovanel::ui
