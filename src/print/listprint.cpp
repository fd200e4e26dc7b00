/*
 * Lays out the channel list on any paged device and, through listPdf, as PDF bytes. paintList
 * turns the list rows into TableBlocks: one for each chosen service table and one for each
 * favourite group. It measures their columns and shrinks the body type until the widest table fits
 * across the page. A Pager then walks the same blocks twice, first without a painter to count
 * pages and then painting, so each footer can show the total. The Pager keeps the vertical
 * position and the page number, begin resets them before each walk, and finish draws the footer of
 * the last painted page.
 */
#include "listprint.h"

#include "database/model.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace tovanel::print {

using listexport::GroupRow;
using listexport::ListRows;
using listexport::ServiceRow;
using listexport::TableChoice;

// Only the US imperial system gets Letter; every other locale, including UK imperial, gets A4.
QPageSize localePageSize(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

namespace {

constexpr double kBodyPoints = 9.0;
// Floor for the shrinking in paintList: the body type never goes below this size, even if a table
// still overflows.
constexpr double kSmallestPoints = 5.0;
constexpr double kTitlePoints = 15.0;
constexpr double kHeadingPoints = 11.0;
// Applied on every side by listPdf only; paintList uses whatever margins the device already has.
constexpr double kMarginMillimetres = 12.0;

// The byte count is passed explicitly, so the conversion covers exactly the string's size rather
// than stopping at a NUL.
QString qs(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont makeFont(double points, bool bold) {
    // The style hint lets Qt pick some sans-serif face when this family is not installed.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// One printed table: column titles, which columns are numbers (set flush
// right), and its rows of cells.
struct TableBlock {
    std::vector<QString> titles;
    // Parallel to titles and indexed by column in cells(), so no row may hold more cells than this
    // has entries.
    std::vector<bool> rightAligned;
    std::vector<std::vector<QString>> cells;
    QString heading;
    QString emptyText;
    QString note; // a line below the rows, shown instead of emptyText when set
    // When set, the heading is drawn in the bold body font instead of the larger heading font.
    bool subHeading = false;
};

const QString kMark = QStringLiteral("✓");

// The texts are translated where they stand: the paper speaks whatever
// catalogue is installed, the editor's language or the CLI's --lang.

TableBlock serviceTable(const ListRows& rows, ServiceKind kind) {
    TableBlock t;
    t.heading = kind == ServiceKind::Tv ? QCoreApplication::translate("ListPrint", "TV Servisi")
                                        : QCoreApplication::translate("ListPrint", "Radyo Servisi");
    t.titles = {QCoreApplication::translate("ListPrint", "No"),
                QCoreApplication::translate("ListPrint", "Ad"),
                QCoreApplication::translate("ListPrint", "Uydu"),
                QCoreApplication::translate("ListPrint", "Frekans"),
                QCoreApplication::translate("ListPrint", "SID"),
                QCoreApplication::translate("ListPrint", "CAS"),
                QCoreApplication::translate("ListPrint", "Kilitli"),
                QCoreApplication::translate("ListPrint", "Atla")};
    t.rightAligned = {true, false, false, true, true, false, false, false};
    t.emptyText = QCoreApplication::translate("ListPrint", "(servis yok)");
    const auto& table = rows.rows(kind);
    t.cells.reserve(table.size());
    for (const ServiceRow& r : table) {
        QString satellite, frequency;
        // A service without tuning data keeps its satellite and frequency cells empty; empty cells
        // are neither measured nor drawn.
        if (r.tuning) {
            satellite = qs(r.tuning->satellite);
            // Frequency then polarisation as one character, for example 11766 and 'H' give "11766
            // H".
            frequency =
                QString::number(r.tuning->frequency) + QLatin1Char(' ') + QChar(r.tuning->polarisation);
        }
        // Cell order must match titles and rightAligned above.
        t.cells.push_back({QString::number(r.position), qs(r.name), satellite, frequency,
                           QString::number(r.serviceId), r.scrambled ? kMark : QString(),
                           r.locked ? kMark : QString(), r.skip ? kMark : QString()});
    }
    return t;
}

TableBlock groupTable(const ListRows& rows, const GroupRow& group, std::size_t number, TableChoice tables) {
    TableBlock t;
    // number is 1-based from paintList, so the third group named "Spor" is headed "3. Spor".
    t.heading = QStringLiteral("%1. %2").arg(number).arg(qs(group.name));
    t.subHeading = true;
    t.titles = {
        QCoreApplication::translate("ListPrint", "No"), QCoreApplication::translate("ListPrint", "Tablo"),
        QCoreApplication::translate("ListPrint", "Sıra"), QCoreApplication::translate("ListPrint", "Ad")};
    t.rightAligned = {true, false, true, false};
    t.emptyText = QCoreApplication::translate("ListPrint", "(boş)");
    // Counts only the entries printed, so the No column stays 1, 2, 3… even when entries of the
    // other table are skipped.
    std::size_t n = 0;
    std::size_t elsewhere = 0; // entries of the table this print leaves out
    for (const GroupRow::Entry& e : group.entries) {
        // With Both nothing is skipped; otherwise an entry is skipped when its being TV differs
        // from the choice being Tv. For example, choice Radio with a TV entry gives true != false,
        // so it is skipped.
        if (tables != TableChoice::Both && (e.kind == ServiceKind::Tv) != (tables == TableChoice::Tv)) {
            ++elsewhere;
            continue;
        }
        t.cells.push_back({QString::number(++n),
                           e.kind == ServiceKind::Tv ? QCoreApplication::translate("ListPrint", "TV")
                                                     : QCoreApplication::translate("ListPrint", "Radyo"),
                           QString::number(e.position), qs(rows.row(e.kind, e.position).name)});
    }
    // A group is empty only when it holds nothing at all: the entries of the
    // other table are counted below the rows, or in place of them.
    if (elsewhere > 0)
        t.note = (tables == TableChoice::Radio
                      ? QCoreApplication::translate("ListPrint", "%1 TV servisi (bu çıktıda yok)")
                      : QCoreApplication::translate("ListPrint", "%1 radyo servisi (bu çıktıda yok)"))
                     .arg(elsewhere);
    return t;
}

// Walks the whole list twice with the same code: once to count the pages,
// once to paint them, so that "page N of M" needs no guess.
class Pager {
  public:
    Pager(QPagedPaintDevice& device, double bodyPoints)
        : m_device(device), m_body(makeFont(bodyPoints, false)), m_bold(makeFont(bodyPoints, true)),
          m_heading(makeFont(kHeadingPoints, true)), m_title(makeFont(kTitlePoints, true)),
          m_bodyMetrics(m_body, &device), m_boldMetrics(m_bold, &device) {
        // All sizes are in device units, because both metrics objects are bound to the device.
        m_width = device.width();
        m_rowHeight = m_bodyMetrics.lineSpacing() * 1.15;
        // Two rows at the foot of each page are kept for the page number; m_bodyHeight is the
        // lowest y any content may reach.
        m_footerHeight = m_rowHeight * 2;
        m_bodyHeight = device.height() - m_footerHeight;
        // Added to every column width, and kept clear on the right of right-aligned cells.
        m_padding = m_bodyMetrics.averageCharWidth() * 2;
    }

    double width() const { return m_width; }
    double padding() const { return m_padding; }
    const QFontMetricsF& bodyMetrics() const { return m_bodyMetrics; }
    const QFontMetricsF& boldMetrics() const { return m_boldMetrics; }

    // A null painter means counting only. Page and position are reset, so the painting walk breaks
    // pages exactly where the counting walk did.
    void begin(QPainter* painter, int totalPages) {
        m_painter = painter;
        m_total = totalPages;
        m_page = 1;
        m_y = 0;
    }
    // Valid after a walk: m_page starts at 1 and grows by one for each break.
    int pages() const { return m_page; }

    void title(const QString& text, const QStringList& lines) {
        lineOf(m_title, text, 1.3);
        for (const QString& l : lines)
            lineOf(m_body, l, 1.2);
        // One empty row separates the title block from the first table.
        m_y += m_rowHeight;
    }

    void table(const TableBlock& t, const std::vector<double>& widths) {
        const QFont& headingFont = t.subHeading ? m_bold : m_heading;
        // The 2.3 rows reserved below cover the column titles (1.2 rows) and one data row (1 row),
        // with a little slack.
        const double headingHeight = QFontMetricsF(headingFont, &m_device).lineSpacing() * 1.5;
        // A heading never ends a page: it keeps its column titles and a row.
        room(headingHeight + 2.3 * m_rowHeight);
        if (m_painter) {
            m_painter->setFont(headingFont);
            // Baseline at three quarters of the heading's band.
            m_painter->drawText(QPointF(0, m_y + headingHeight * 0.75), t.heading);
        }
        m_y += headingHeight;
        columnTitles(t, widths);
        for (const auto& row : t.cells) {
            // On a break inside a table, the new page starts with a "(devam)" line and the column
            // titles again, so the rows are never orphaned from their header.
            if (m_y + m_rowHeight > m_bodyHeight) {
                newPage();
                continued(t);
                columnTitles(t, widths);
            }
            if (m_painter) {
                m_painter->setFont(m_body);
                cells(t, row, widths, m_bodyMetrics);
            }
            m_y += m_rowHeight;
        }
        // An empty table prints emptyText in one row. A note takes that row instead, and is
        // printed after rows as well, so a group holding only entries of the other table shows the
        // note rather than "(boş)".
        if (t.cells.empty() || !t.note.isEmpty()) {
            if (m_y + m_rowHeight > m_bodyHeight) {
                newPage();
                continued(t);
                columnTitles(t, widths);
            }
            if (m_painter) {
                m_painter->setFont(m_body);
                m_painter->drawText(QPointF(0, baseline()), t.note.isEmpty() ? t.emptyText : t.note);
            }
            m_y += m_rowHeight;
        }
        // Gap of 0.8 row before whatever follows.
        m_y += m_rowHeight * 0.8;
    }

    void section(const QString& text) {
        const double h = QFontMetricsF(m_heading, &m_device).lineSpacing() * 1.6;
        // Reserves the section title plus four rows, so the title is not left alone at the foot of
        // a page.
        room(h + 4 * m_rowHeight);
        if (m_painter) {
            m_painter->setFont(m_heading);
            m_painter->drawText(QPointF(0, m_y + h * 0.75), text);
        }
        m_y += h;
    }

    void finish() { footer(); }

  private:
    double baseline() const {
        // Centres the body font's height within the taller row. With lineSpacing 40 and font
        // height 40, the 46-unit row places the baseline at ascent + 3.
        return m_y + m_bodyMetrics.ascent() + (m_rowHeight - m_bodyMetrics.height()) / 2;
    }

    void lineOf(const QFont& font, const QString& text, double spacing) {
        const QFontMetricsF fm(font, &m_device);
        const double h = fm.lineSpacing() * spacing;
        room(h);
        if (m_painter) {
            m_painter->setFont(font);
            // Text top sits at m_y, so the baseline is one ascent below it.
            m_painter->drawText(QPointF(0, m_y + fm.ascent()), text);
        }
        m_y += h;
    }

    // A table that goes on over a page break says whose rows follow.
    void continued(const TableBlock& t) {
        if (m_painter) {
            m_painter->setFont(m_bold);
            m_painter->drawText(QPointF(0, baseline()),
                                QCoreApplication::translate("ListPrint", "%1 (devam)").arg(t.heading));
        }
        // Advances 1.2 rows, the same step as the column titles, leaving a small gap before them.
        m_y += m_rowHeight * 1.2;
    }

    void columnTitles(const TableBlock& t, const std::vector<double>& widths) {
        if (m_painter) {
            m_painter->setFont(m_bold);
            cells(t, t.titles, widths, m_boldMetrics);
            // Rule drawn at the bottom edge of the title row, across the full page width.
            const double under = m_y + m_rowHeight;
            m_painter->drawLine(QPointF(0, under), QPointF(m_width, under));
        }
        m_y += m_rowHeight * 1.2;
    }

    void cells(const TableBlock& t, const std::vector<QString>& row, const std::vector<double>& widths,
               const QFontMetricsF& fm) {
        double x = 0;
        const double y = baseline();
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (!row[c].isEmpty()) {
                const double left =
                    t.rightAligned[c] ? x + widths[c] - m_padding - fm.horizontalAdvance(row[c]) : x;
                m_painter->drawText(QPointF(left, y), row[c]);
            }
            x += widths[c];
        }
    }

    void room(double height) {
        // A break is only taken when something is already on the page, so an oversized block at
        // the top of a page never produces a blank page.
        if (m_y > 0 && m_y + height > m_bodyHeight)
            newPage();
    }

    void newPage() {
        // The footer belongs to the page being left, so it is drawn before the device moves on;
        // while counting, only the page number advances.
        footer();
        if (m_painter)
            m_device.newPage();
        ++m_page;
        m_y = 0;
    }

    void footer() {
        if (!m_painter)
            return;
        m_painter->setFont(m_body);
        const QString text =
            QCoreApplication::translate("ListPrint", "Sayfa %1 / %2").arg(m_page).arg(m_total);
        const double x = (m_width - m_bodyMetrics.horizontalAdvance(text)) / 2;
        // Centred horizontally, with its descent resting on the bottom of the footer band.
        m_painter->drawText(QPointF(x, m_bodyHeight + m_footerHeight - m_bodyMetrics.descent()), text);
    }

    QPagedPaintDevice& m_device;
    QFont m_body, m_bold, m_heading, m_title;
    QFontMetricsF m_bodyMetrics, m_boldMetrics;
    double m_width = 0, m_rowHeight = 0, m_footerHeight = 0, m_bodyHeight = 0, m_padding = 0;
    // Null during the counting walk; every drawing step checks it.
    QPainter* m_painter = nullptr;
    int m_page = 1;
    // Zero during counting, since the total is not known yet.
    int m_total = 0;
    double m_y = 0;
};

// Each column as wide as its widest cell, titles included.
std::vector<double> columnWidths(const TableBlock& t, const Pager& pager) {
    std::vector<double> widths(t.titles.size(), 0);
    for (std::size_t c = 0; c < t.titles.size(); ++c)
        widths[c] = pager.boldMetrics().horizontalAdvance(t.titles[c]);
    for (const auto& row : t.cells)
        for (std::size_t c = 0; c < row.size(); ++c)
            if (!row[c].isEmpty())
                widths[c] = std::max(widths[c], pager.bodyMetrics().horizontalAdvance(row[c]));
    for (double& w : widths)
        w += pager.padding();
    return widths;
}

double totalWidth(const std::vector<double>& widths) {
    double sum = 0;
    for (double w : widths)
        sum += w;
    return sum;
}

} // namespace

int paintList(const CTovanelDoc& doc, TableChoice tables, const ListPrintHeader& header,
              QPagedPaintDevice& device) {
    const ListRows rows = listexport::buildListRows(doc);
    std::vector<TableBlock> serviceBlocks;
    for (ServiceKind kind : listexport::kindsOf(tables))
        serviceBlocks.push_back(serviceTable(rows, kind));
    std::vector<TableBlock> groupBlocks;
    for (std::size_t g = 0; g < rows.groups.size(); ++g)
        groupBlocks.push_back(groupTable(rows, rows.groups[g], g + 1, tables));

    // Names are printed whole: when the widest table does not fit across the
    // page, the type gets smaller instead.
    double points = kBodyPoints;
    std::vector<std::vector<double>> widths;
    // At most three measurements. Each one rebuilds the probe because the widths depend on the
    // font size.
    for (int attempt = 0; attempt < 3; ++attempt) {
        Pager probe(device, points);
        widths.clear();
        double widest = 0;
        for (const auto* blocks : {&serviceBlocks, &groupBlocks})
            for (const TableBlock& t : *blocks) {
                widths.push_back(columnWidths(t, probe));
                widest = std::max(widest, totalWidth(widths.back()));
            }
        if (widest <= probe.width() || points <= kSmallestPoints)
            break;
        // Scales the type in proportion, with 2% slack. For example, widest 1200 on a page 1000
        // wide turns 9 points into 9 × 1000 / 1200 × 0.98 = 7.35 points.
        points = std::max(kSmallestPoints, points * probe.width() / widest * 0.98);
    }

    const ModelInfo model = ClassifyModel(doc.m_modelCode);
    const QStringList info = {
        QCoreApplication::translate("ListPrint", "Tarih: %1    Model: %2 (%3)")
            .arg(header.date.toString(Qt::ISODate))
            .arg(doc.m_modelCode)
            .arg(QCoreApplication::translate(
                "Model",
                QByteArray(model.text.data(), static_cast<qsizetype>(model.text.size())).constData())),
        QCoreApplication::translate("ListPrint", "TV: %1 servis    Radyo: %2 servis    Favori grup: %3")
            .arg(rows.tv.size())
            .arg(rows.radio.size())
            .arg(rows.groups.size()),
    };

    Pager pager(device, points);
    // The walk consumes widths in the same order they were measured, service blocks first and then
    // groups; w relies on that order.
    const auto walk = [&] {
        pager.title(header.fileName, info);
        std::size_t w = 0;
        for (const TableBlock& t : serviceBlocks)
            pager.table(t, widths[w++]);
        if (!groupBlocks.empty())
            pager.section(QCoreApplication::translate("ListPrint", "Favori Gruplar"));
        for (const TableBlock& t : groupBlocks)
            pager.table(t, widths[w++]);
    };
    // Counting walk, with nothing painted and the total still unknown.
    pager.begin(nullptr, 0);
    walk();
    const int total = pager.pages();

    QPainter painter(&device);
    // One 144th of an inch, that is half a point, in device units: about 2.08 at 300 dpi.
    painter.setPen(QPen(Qt::black, device.logicalDpiY() / 144.0));
    pager.begin(&painter, total);
    walk();
    // Each newPage already drew its own page's footer, so only the last page still needs one.
    pager.finish();
    painter.end();
    return total;
}

QByteArray listPdf(const CTovanelDoc& doc, TableChoice tables, const ListPrintHeader& header,
                   const QPageSize& pageSize) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block, so it is destroyed before the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setTitle(header.fileName);
        writer.setCreator(QStringLiteral("Tovanel"));
        // At 300 dpi every width and height the Pager measures is in these device dots.
        writer.setResolution(300);
        // An invalid page size falls back to the paper of the current locale.
        writer.setPageLayout(QPageLayout(
            pageSize.isValid() ? pageSize : localePageSize(), QPageLayout::Portrait,
            QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
            QPageLayout::Millimeter));
        // The page count is not used here; only the written bytes are returned.
        paintList(doc, tables, header, writer);
    }
    return bytes;
}

} // namespace tovanel::print
