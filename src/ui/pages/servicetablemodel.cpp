/*
 * Presents one service table of the document as a Qt table model, reading the document on each
 * data() call and keeping only derived indexes. rebuild() derives them in order: a favourite-group
 * bitmask per table position, the satellite names, the positions that pass the filter, their sort,
 * and the inverse row map. setKind(), setFilter() and setSort() each end in refresh(), which wraps
 * rebuild() in a model reset so attached views drop stale indexes. Edits never touch the document
 * here; setData() checks the role against the column and hands the value to the editor callback.
 */
#include "pages/servicetablemodel.h"

#include "database/usedtables.h"
#include "platform/language.h"
#include "resources/translate.h"
#include "widgets/rowhelpers.h"

#include <QColor>

#include <algorithm>
#include <string>

namespace tovanel::ui {

namespace {

struct ColumnText {
    const char* key;   // the CSV header's name
    const char* title; // the header shown
};

// Indexed by TableColumn, so its entries must stay in the enum's order; columnKey() and
// columnTitle() read it, and the titles are translated only when asked for.
constexpr ColumnText kColumns[kColumnCount] = {
    {"position", TOVANEL_TR("Table", "No")},           {"name", TOVANEL_TR("Table", "Ad")},
    {"satellite", TOVANEL_TR("Table", "Uydu")},        {"frequency", TOVANEL_TR("Table", "Frekans")},
    {"polarisation", TOVANEL_TR("Table", "Polarite")}, {"symbol_rate", TOVANEL_TR("Table", "Sembol oranı")},
    {"service_id", TOVANEL_TR("Table", "Servis ID")},  {"video_pid", TOVANEL_TR("Table", "Video PID")},
    {"audio_pid", TOVANEL_TR("Table", "Ses PID")},     {"pcr_pid", TOVANEL_TR("Table", "PCR PID")},
    {"pmt_pid", TOVANEL_TR("Table", "PMT PID")},       {"scrambled", TOVANEL_TR("Table", "CAS")},
    {"locked", TOVANEL_TR("Table", "Kilitli")},        {"skip", TOVANEL_TR("Table", "Atla")},
    {"favourites", TOVANEL_TR("Table", "Favoriler")},
};

// These three columns show a check box and no text, and sort by a 0/1 key.
bool isFlagColumn(int column) {
    return column == kColScrambled || column == kColLocked || column == kColSkip;
}

// Covers the position, frequency, symbol rate and the service ID through PMT PID columns: they are
// right-aligned and sorted by an unsigned key rather than by text.
bool isNumberColumn(int column) {
    return column == kColPosition || column == kColFrequency || column == kColSymbolRate ||
           (column >= kColServiceId && column <= kColPmtPid);
}

// A text as the sort compares it: case ignored in the Turkish sense and the
// letters in the Turkish alphabet's order (c, ç, d; g, ğ, h; ı, i; o, ö, p;
// s, ş, t; u, ü, v), digits before letters.
std::u16string sortKey(const QString& text) {
    // A character found here maps to 0x200 plus its index, so digits (0x200..0x209) sort before
    // letters and letters follow this alphabet's order.
    static const QString kAlphabet = QStringLiteral("0123456789aâbcçdefgğhıiîjklmnoöpqrsştuüûvwxyz");
    std::u16string key;
    key.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        if (c == QChar(u'I'))
            c = QChar(u'ı');
        else if (c == QChar(u'İ'))
            c = QChar(u'i');
        else
            c = c.toLower();
        const auto at = kAlphabet.indexOf(c);
        // Characters outside the alphabet and below 0x200 (punctuation, é) keep their code and
        // sort before every digit; higher ones go after the alphabet as 0x300 plus the code modulo
        // 0xFC00, which keeps the result within char16_t (at most 0xFEFF).
        if (at >= 0)
            key.push_back(static_cast<char16_t>(0x200 + at));
        else if (c.unicode() < 0x200)
            key.push_back(c.unicode());
        else
            key.push_back(static_cast<char16_t>(0x300 + c.unicode() % 0xFC00));
    }
    return key;
}

} // namespace

// The document is held by reference, so it must outlive the model.
ServiceTableModel::ServiceTableModel(const CTovanelDoc& doc, QObject* parent)
    : QAbstractTableModel(parent), m_doc(doc) {}

QString ServiceTableModel::columnTitle(int column) {
    return column >= 0 && column < kColumnCount ? uiText("Table", kColumns[column].title) : QString();
}

const char* ServiceTableModel::columnKey(int column) {
    return column >= 0 && column < kColumnCount ? kColumns[column].key : "";
}

// An unchanged kind does nothing; as the default kind is Tv, a TV model gets its rows only from
// refresh(), setFilter() or setSort().
void ServiceTableModel::setKind(ServiceKind kind) {
    if (kind == m_kind)
        return;
    m_kind = kind;
    refresh();
}

// The name text goes to the name filter as UTF-32; the model is rebuilt even when the filter is
// unchanged.
void ServiceTableModel::setFilter(const TableFilter& filter) {
    m_filter = filter;
    m_nameFilter = ServiceNameFilter::fromUnicode(filter.nameText.toStdU32String());
    refresh();
}

// An out-of-range column falls back to -1, the table's own order, and then descending is dropped
// too.
void ServiceTableModel::setSort(int column, bool descending) {
    m_sortColumn = column >= 0 && column < kColumnCount ? column : -1;
    m_descending = m_sortColumn >= 0 && descending;
    refresh();
}

// rebuild() replaces every row, so it must run between these two calls for views to stay
// consistent.
void ServiceTableModel::refresh() {
    beginResetModel();
    rebuild();
    endResetModel();
}

// Bit g of m_groupsOf[p] is set when favourite group g lists position p of this table; entries of
// the other kind or outside 0..n-1 are ignored. Example: group 2 listing position 5 gives
// m_groupsOf[5] |= 4.
void ServiceTableModel::rebuild() {
    const auto n = usedServices(m_doc, m_kind);
    m_groupsOf.assign(n, 0);
    m_groupNames.clear();
    const std::size_t groups = usedGroups(m_doc);
    for (std::size_t g = 0; g < groups; ++g) {
        const ConstFavoriteGroup group = m_doc.favoriteGroup(g);
        m_groupNames.push_back(fromReceiverName(group.name()));
        for (std::size_t e = 0; e < usedEntries(group); ++e) {
            const std::int16_t v = group.entry(e);
            if (group.kind(e) == static_cast<std::uint8_t>(m_kind) && v >= 0 &&
                static_cast<std::size_t>(v) < n)
                m_groupsOf[static_cast<std::size_t>(v)] |= static_cast<std::uint16_t>(1u << g);
        }
    }
    // Cached so sorting and data() can index the names by satellite index.
    m_satelliteNames.clear();
    for (std::size_t s = 0; s < usedSatellites(m_doc); ++s)
        m_satelliteNames.push_back(fromReceiverName(m_doc.satellite(s).name()));

    // m_rows is built in ascending table position, which sortRows() relies on for the position
    // order; m_rowOf is filled after the sort. Example: rows [3, 0, 7] give m_rowOf[3]=0,
    // m_rowOf[0]=1, m_rowOf[7]=2 and -1 elsewhere.
    m_rows.clear();
    m_rows.reserve(n);
    m_rowOf.assign(n, -1);
    for (std::size_t p = 0; p < n; ++p)
        if (passes(m_doc.service(m_kind, p), static_cast<int>(p)))
            m_rows.push_back(static_cast<int>(p));
    sortRows();
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        m_rowOf[static_cast<std::size_t>(m_rows[r])] = static_cast<int>(r);
}

bool ServiceTableModel::passes(const ConstService& s, int position) const {
    // 0 passes any service, 1 needs the flag set and any other value needs it clear.
    const auto flagPasses = [](int want, bool has) { return want == 0 || (want == 1) == has; };
    if (m_filter.satellite >= 0 && s.satelliteIndex() != m_filter.satellite)
        return false;
    if (!flagPasses(m_filter.cas, s.scrambled()) || !flagPasses(m_filter.locked, s.locked()) ||
        !flagPasses(m_filter.skip, s.skip()))
        return false;
    const std::uint16_t groups = m_groupsOf[static_cast<std::size_t>(position)];
    // Group -1 keeps only services in no group; a group of 16 or more never matches, as the mask
    // has 16 bits.
    if (m_filter.group == -1 && groups != 0)
        return false;
    if (m_filter.group >= 0 && (m_filter.group >= 16 || !(groups & (1u << m_filter.group))))
        return false;
    // The name test runs last, after the cheaper flag and group tests.
    return m_nameFilter.empty() || m_nameFilter.matches(s.name());
}

void ServiceTableModel::sortRows() {
    // m_rows is already in ascending position, so the position column only needs reversing when
    // descending.
    if (m_sortColumn < 0 || m_sortColumn == kColPosition) {
        if (m_sortColumn == kColPosition && m_descending)
            std::reverse(m_rows.begin(), m_rows.end());
        return;
    }
    const bool down = m_descending;
    if (isNumberColumn(m_sortColumn) || isFlagColumn(m_sortColumn)) {
        // Keys are indexed by table position, not by row, so the comparator can look them up from
        // the row's position.
        std::vector<std::uint32_t> keys(m_rowOf.size(), 0);
        for (const int p : m_rows) {
            const ConstService s = m_doc.service(m_kind, static_cast<std::size_t>(p));
            const auto tp = transponderOf(m_doc, s);
            std::uint32_t k = 0;
            switch (m_sortColumn) {
            case kColFrequency:
                // Plus one so a service without a transponder (key 0) sorts before one whose
                // frequency or symbol rate is 0.
                k = tp ? tp->frequency() + 1u : 0u;
                break;
            case kColSymbolRate:
                k = tp ? tp->symbolRate() + 1u : 0u;
                break;
            case kColServiceId:
                k = s.serviceId();
                break;
            case kColVideoPid:
                k = s.videoPid();
                break;
            case kColAudioPid:
                k = s.audioPid();
                break;
            case kColPcrPid:
                k = s.pcrPid();
                break;
            case kColPmtPid:
                k = s.pmtPid();
                break;
            case kColScrambled:
                k = s.scrambled();
                break;
            case kColLocked:
                k = s.locked();
                break;
            // Only the skip column remains here.
            default:
                k = s.skip();
                break;
            }
            keys[static_cast<std::size_t>(p)] = k;
        }
        // The stable sort keeps equal keys in ascending table position, in both directions,
        // because descending swaps the operands instead of reversing.
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](int a, int b) {
            const auto x = keys[static_cast<std::size_t>(a)];
            const auto y = keys[static_cast<std::size_t>(b)];
            return down ? y < x : x < y;
        });
        return;
    }
    std::vector<std::u16string> keys(m_rowOf.size());
    for (const int p : m_rows) {
        const ConstService s = m_doc.service(m_kind, static_cast<std::size_t>(p));
        QString text;
        switch (m_sortColumn) {
        case kColName:
            text = fromReceiverName(s.name());
            break;
        case kColSatellite:
            // A service whose satellite is not found keeps an empty text and sorts first.
            if (const auto sat = satelliteOf(m_doc, s))
                text = m_satelliteNames[s.satelliteIndex()];
            break;
        case kColPolarisation:
            if (const auto tp = transponderOf(m_doc, s))
                text = polarisationText(tp->polarity());
            break;
        // Only the favourites column remains here.
        default:
            text = favouritesText(p);
            break;
        }
        keys[static_cast<std::size_t>(p)] = sortKey(text);
    }
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](int a, int b) {
        const auto& x = keys[static_cast<std::size_t>(a)];
        const auto& y = keys[static_cast<std::size_t>(b)];
        return down ? y < x : x < y;
    });
}

int ServiceTableModel::positionOfRow(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_rows.size() ? m_rows[static_cast<std::size_t>(row)]
                                                                     : -1;
}

int ServiceTableModel::rowOfPosition(int position) const {
    return position >= 0 && static_cast<std::size_t>(position) < m_rowOf.size()
               ? m_rowOf[static_cast<std::size_t>(position)]
               : -1;
}

bool ServiceTableModel::inGroup(int position, int group) const {
    return position >= 0 && static_cast<std::size_t>(position) < m_groupsOf.size() && group >= 0 &&
           group < 16 && (m_groupsOf[static_cast<std::size_t>(position)] & (1u << group)) != 0;
}

// Names of the groups holding the service, in group order, separated by semicolons. Example: bits
// 0b101 with groups A, B, C give "A;C".
QString ServiceTableModel::favouritesText(int position) const {
    QString text;
    const std::uint16_t groups = m_groupsOf[static_cast<std::size_t>(position)];
    for (std::size_t g = 0; g < m_groupNames.size(); ++g)
        if (groups & (1u << g)) {
            if (!text.isEmpty())
                text += QLatin1Char(';');
            text += m_groupNames[g];
        }
    return text;
}

int ServiceTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: valid parents have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ServiceTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ServiceTableModel::data(const QModelIndex& index, int role) const {
    const int position = positionOfRow(index.row());
    if (position < 0)
        return {};
    const ConstService s = m_doc.service(m_kind, static_cast<std::size_t>(position));
    const int column = index.column();
    // Flag columns answer only CheckStateRole, so they show no text and take no tooltip or colour.
    if (isFlagColumn(column)) {
        if (role != Qt::CheckStateRole)
            return {};
        const bool on = column == kColScrambled ? s.scrambled()
                        : column == kColLocked  ? s.locked()
                                                : s.skip();
        return on ? Qt::Checked : Qt::Unchecked;
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        break;
    case Qt::ToolTipRole:
        if (column == kColName)
            return fromReceiverName(s.name());
        if (column == kColFavourites)
            return favouritesText(position);
        return {};
    case Qt::TextAlignmentRole:
        return isNumberColumn(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
        // Skipped and scrambled services keep the colours of the service list.
        const unsigned rgb = RowColor(s.tpAndFlags());
        return rgb ? QVariant(QColor::fromRgb(rgb)) : QVariant();
    }
    default:
        return {};
    }
    const auto number = [](unsigned v) { return QVariant(static_cast<uint>(v)); };
    switch (column) {
    case kColPosition:
        // Shown 1-based: table position 0 displays as 1.
        return number(static_cast<unsigned>(position) + 1);
    case kColName:
        return fromReceiverName(s.name());
    case kColSatellite:
        return satelliteOf(m_doc, s) ? QVariant(m_satelliteNames[s.satelliteIndex()]) : QVariant();
    case kColFrequency:
    case kColPolarisation:
    case kColSymbolRate: {
        const auto tp = transponderOf(m_doc, s);
        if (!tp)
            return {};
        if (column == kColFrequency)
            return number(tp->frequency());
        if (column == kColSymbolRate)
            return number(tp->symbolRate());
        return polarisationText(tp->polarity());
    }
    case kColServiceId:
        return number(s.serviceId());
    case kColVideoPid:
        // Radio services show an empty video PID, matching flags(), which makes that cell
        // read-only.
        return m_kind == ServiceKind::Tv ? number(s.videoPid()) : QVariant();
    case kColAudioPid:
        return number(s.audioPid());
    case kColPcrPid:
        return number(s.pcrPid());
    case kColPmtPid:
        return number(s.pmtPid());
    case kColFavourites:
        return favouritesText(position);
    default:
        return {};
    }
}

QVariant ServiceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return columnTitle(section);
    return {};
}

Qt::ItemFlags ServiceTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return f;
    const int column = index.column();
    // Only the name and the service-ID-to-PMT-PID columns are editable; satellite, transponder
    // data, position and favourites are read-only.
    if (isFlagColumn(column))
        f |= Qt::ItemIsUserCheckable;
    else if (column == kColName || (column >= kColServiceId && column <= kColPmtPid &&
                                    !(column == kColVideoPid && m_kind == ServiceKind::Radio)))
        f |= Qt::ItemIsEditable;
    return f;
}

bool ServiceTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int position = positionOfRow(index.row());
    if (position < 0 || !m_editor)
        return false;
    const int column = index.column();
    // A flag column accepts only CheckStateRole and any other column only EditRole; anything else
    // is refused before the editor is called.
    if (isFlagColumn(column) != (role == Qt::CheckStateRole))
        return false;
    if (!isFlagColumn(column) && role != Qt::EditRole)
        return false;
    // Returns the editor's answer; the model neither writes nor refreshes itself here.
    return m_editor(position, column, value);
}

} // namespace tovanel::ui
