/*
 * Previews the reordering of a list after a reference list before anything is applied. The current
 * database is copied into m_work once. Each change of an option runs reorderLike on a fresh copy
 * of m_work, and the outcome fills three tables (matched, new, not found), the tab counts and a
 * summary. Selected not-found rows can be passed to the copy callback, which writes into m_work;
 * each copy that succeeds is recorded in m_copies and triggers a fresh preview. options() returns
 * the chosen settings together with the favourites flag fixed at construction.
 */
#include "dialogs/reorderreviewdlg.h"

#include "platform/formdialog.h"
#include "platform/language.h"
#include "resources/messages.h"
#include "resources/translate.h"
#include "widgets/rowhelpers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace tovanel::ui {

namespace {

// Translation context for every text of this dialog; reviewText looks texts up under it.
constexpr char kReviewContext[] = "Reorder";

QString reviewText(std::string_view source) {
    return uiText(kReviewContext, source);
}

// Every kind other than Tv is labelled as radio.
QString tableText(ServiceKind kind) {
    return kind == ServiceKind::Tv ? reviewText(TOVANEL_TR("Reorder", "TV"))
                                   : reviewText(TOVANEL_TR("Reorder", "Radyo"));
}

// Position 0 stands for no position and shows as an empty cell; any other value is shown as the
// number.
QString positionText(std::size_t p) {
    return p == 0 ? QString() : QString::number(p);
}

// Column 0 of each row carries the kind and the reference position under these roles, so
// copySelected can rebuild its request from the selection alone.
constexpr int kKindRole = Qt::UserRole;
constexpr int kReferenceRole = Qt::UserRole + 1;

// Tables are read-only and select whole rows. Selection starts off; the not-found table turns it
// on afterwards.
QTableWidget* makeTable(QWidget* parent, const char* name, const QStringList& headers) {
    auto* t = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    t->setObjectName(QString::fromUtf8(name));
    t->setHorizontalHeaderLabels(headers);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setMinimumSize(600, 260);
    return t;
}

// Every column as wide as its widest text and never narrower than it was, so
// that a choice that changes one column's texts ("silinecek") leaves the
// others where they were; the table asks for the room of all of them, so that
// the review opens with every column in view.
void fitColumns(QTableWidget* t) {
    // The property marks a table already fitted. The first fit therefore starts from zero widths,
    // and later fits never narrow a column: a column 80 wide whose texts now need 60 stays at 80.
    // The starting total counts both frame edges and the vertical scroll bar.
    const char* fitted = "tovanelFitted";
    const int last = t->columnCount() - 1;
    std::vector<int> before(static_cast<std::size_t>(t->columnCount()), 0);
    if (t->property(fitted).toBool())
        for (int c = 0; c < last; ++c)
            before[static_cast<std::size_t>(c)] = t->columnWidth(c);
    t->resizeColumnsToContents();
    int total = 2 * t->frameWidth() + t->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < last; ++c) {
        const int width = std::max(before[static_cast<std::size_t>(c)], t->columnWidth(c));
        t->setColumnWidth(c, width);
        total += width;
    }
    // The last column stretches over what is left: it needs its widest text.
    int lastWidth = t->horizontalHeader()->sectionSizeHint(last);
    const int padding = 2 * t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 4;
    for (int r = 0; r < t->rowCount(); ++r)
        if (const QTableWidgetItem* item = t->item(r, last))
            lastWidth = std::max(lastWidth, t->fontMetrics().horizontalAdvance(item->text()) + padding);
    // Stretched, Qt keeps it at least as wide as a new column.
    total += std::max(lastWidth, t->horizontalHeader()->defaultSectionSize());
    t->setProperty(fitted, true);
    // The minimum width only grows, so the dialog never shrinks while options are changed.
    t->setMinimumWidth(std::max(t->minimumWidth(), total));
}

// Appends a row of cells; the first carries the service's kind and
// reference position for the copy.
void addRow(QTableWidget* t, ServiceKind kind, const ReorderEntry& e, const QStringList& cells) {
    const int row = t->rowCount();
    t->insertRow(row);
    for (int c = 0; c < cells.size(); ++c)
        t->setItem(row, c, new QTableWidgetItem(cells[c]));
    t->item(row, 0)->setData(kKindRole, static_cast<int>(kind));
    t->item(row, 0)->setData(kReferenceRole, static_cast<qulonglong>(e.referencePosition));
}

} // namespace

// The open list is copied into m_work so that copies and previews never touch it. The reference is
// held by reference and must outlive the dialog.
ReorderReviewDialog::ReorderReviewDialog(const CTovanelDoc& current, const CTovanelDoc& reference,
                                         bool keepFavorites, CopyFromReference copy, QWidget* parent)
    : QDialog(parent), m_work(std::make_unique<CTovanelDoc>()), m_reference(reference),
      m_keepFavorites(keepFavorites), m_copy(std::move(copy)) {
    m_work->CopyDatabaseFrom(current);
    setObjectName(QStringLiteral("reorderReviewDialog"));
    setWindowTitle(reviewText(TOVANEL_TR("Reorder", "Referans listeden sırala")));
    auto* layout = new QVBoxLayout(this);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("reorderTabs"));
    const QString table = reviewText(TOVANEL_TR("Reorder", "Tablo"));
    const QString position = reviewText(TOVANEL_TR("Reorder", "Sıra"));
    const QString referencePosition = reviewText(TOVANEL_TR("Reorder", "Referanstaki sıra"));
    m_matched = makeTable(this, "reorderMatched",
                          {table, position, referencePosition, reviewText(TOVANEL_TR("Reorder", "Eski ad")),
                           reviewText(TOVANEL_TR("Reorder", "Yeni ad")),
                           reviewText(TOVANEL_TR("Reorder", "Ada göre"))});
    m_new = makeTable(this, "reorderNew",
                      {table, position, reviewText(TOVANEL_TR("Reorder", "Taramadaki sıra")),
                       reviewText(TOVANEL_TR("Reorder", "Ad"))});
    m_notFound = makeTable(this, "reorderNotFound",
                           {table, referencePosition, reviewText(TOVANEL_TR("Reorder", "Ad"))});
    // Only the not-found table allows selection, since its rows feed the copy button.
    m_notFound->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tabs->addTab(m_matched, QString());
    m_tabs->addTab(m_new, QString());
    auto* notFoundPage = new QWidget(this);
    auto* notFoundLayout = new QVBoxLayout(notFoundPage);
    notFoundLayout->setContentsMargins(0, 0, 0, 0);
    notFoundLayout->addWidget(m_notFound, 1);
    m_copyButton = new QPushButton(reviewText(TOVANEL_TR("Reorder", "Diğer listeden kopyala")), notFoundPage);
    m_copyButton->setObjectName(QStringLiteral("reorderCopy"));
    // The copy button stays disabled until a row is selected, and is hidden when no copy callback
    // was given.
    m_copyButton->setEnabled(false);
    m_copyButton->setVisible(static_cast<bool>(m_copy));
    notFoundLayout->addWidget(m_copyButton, 0, Qt::AlignLeft);
    m_tabs->addTab(notFoundPage, QString());
    layout->addWidget(m_tabs, 1);
    connect(m_notFound, &QTableWidget::itemSelectionChanged, this,
            [this] { m_copyButton->setEnabled(!m_notFound->selectionModel()->selectedRows().isEmpty()); });
    connect(m_copyButton, &QPushButton::clicked, this, [this] { copySelected(); });

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("reorderSummary"));
    layout->addWidget(m_summary);

    m_keepNames = new QCheckBox(reviewText(TOVANEL_TR("Reorder", "Eski adları koru")), this);
    m_keepNames->setObjectName(QStringLiteral("reorderKeepNames"));
    layout->addWidget(m_keepNames);
    auto* placement = new QGroupBox(reviewText(TOVANEL_TR("Reorder", "Yeni servisler")), this);
    auto* placementLayout = new QHBoxLayout(placement);
    // The placement buttons share the group box as their parent, which makes them exclusive. Each
    // one recalculates only on becoming checked, so a switch between them recalculates once.
    const auto radio = [&](const char* name, std::string_view label) {
        auto* b = new QRadioButton(reviewText(label), placement);
        b->setObjectName(QString::fromUtf8(name));
        placementLayout->addWidget(b);
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                updatePreview();
        });
        return b;
    };
    m_atEnd = radio("reorderAtEnd", TOVANEL_TR("Reorder", "Sona"));
    m_beside = radio("reorderBeside", TOVANEL_TR("Reorder", "Komşusunun yanına"));
    m_delete = radio("reorderDelete", TOVANEL_TR("Reorder", "Sil"));
    // The toggled connection already exists, so this check runs updatePreview. The tables, the
    // summary, m_keepNames, m_beside and m_delete therefore have to be created before this line.
    m_atEnd->setChecked(true);
    placementLayout->addStretch(1);
    layout->addWidget(placement);
    connect(m_keepNames, &QCheckBox::toggled, this, [this] { updatePreview(); });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* apply =
        buttons->addButton(reviewText(TOVANEL_TR("Reorder", "Uygula")), QDialogButtonBox::AcceptRole);
    apply->setObjectName(QStringLiteral("reorderApply"));
    apply->setDefault(true);
    buttons->addButton(uiText("Dialog", kCancelText), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    updatePreview();
}

ReorderReviewDialog::~ReorderReviewDialog() = default;

// End is the placement whenever neither Beside nor Delete is checked.
ReorderOptions ReorderReviewDialog::options() const {
    ReorderOptions o;
    o.keepFavorites = m_keepFavorites;
    o.keepNames = m_keepNames->isChecked();
    o.newServices = m_beside->isChecked()   ? NewServicePlacement::Beside
                    : m_delete->isChecked() ? NewServicePlacement::Delete
                                            : NewServicePlacement::End;
    return o;
}

void ReorderReviewDialog::updatePreview() {
    // The reorder run on a copy: the open list changes only on Apply.
    auto scratch = std::make_unique<CTovanelDoc>();
    scratch->CopyDatabaseFrom(*m_work);
    m_preview = reorderLike(*scratch, m_reference, options());

    for (QTableWidget* t : {m_matched, m_new, m_notFound}) {
        // Clearing the selection before emptying a table emits itemSelectionChanged, which
        // disables the copy button until rows are selected again.
        t->clearSelection();
        t->setRowCount(0);
    }
    const QString byName = QStringLiteral("✓");
    const QString deleted = reviewText(TOVANEL_TR("Reorder", "silinecek"));
    for (const ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio})
        for (const ReorderEntry& e : m_preview.entries(kind))
            switch (e.outcome) {
            case ReorderOutcome::MatchedByKey:
            case ReorderOutcome::MatchedByName:
                addRow(m_matched, kind, e,
                       {tableText(kind), positionText(e.position), positionText(e.referencePosition),
                        // What Apply writes: the old name when it is kept.
                        fromReceiverName(e.referenceName), fromReceiverName(e.name),
                        e.outcome == ReorderOutcome::MatchedByName ? byName : QString()});
                break;
            case ReorderOutcome::New:
                // A new service with position 0 has no place in the result, so its cell shows the
                // word for deletion instead of a blank.
                addRow(m_new, kind, e,
                       {tableText(kind), e.position == 0 ? deleted : positionText(e.position),
                        positionText(e.scanPosition), fromReceiverName(e.name)});
                break;
            case ReorderOutcome::NotFound:
                addRow(m_notFound, kind, e,
                       {tableText(kind), positionText(e.referencePosition), fromReceiverName(e.name)});
                break;
            }
    // Fitting runs after all rows exist, because it measures every cell of the last column.
    for (QTableWidget* t : {m_matched, m_new, m_notFound})
        fitColumns(t);

    const ReorderCounts& tv = m_preview.tv;
    const ReorderCounts& radio = m_preview.radio;
    // Each tab title shows the TV and radio counts added together.
    m_tabs->setTabText(0, reviewText(TOVANEL_TR("Reorder", "Eşleşen (%1)")).arg(tv.matched + radio.matched));
    m_tabs->setTabText(1, reviewText(TOVANEL_TR("Reorder", "Yeni (%1)")).arg(tv.added() + radio.added()));
    m_tabs->setTabText(
        2, reviewText(TOVANEL_TR("Reorder", "Bulunamayan (%1)")).arg(tv.notFound() + radio.notFound()));

    // The counts of the command line's summary lines, in the interface's language.
    QString summary = uiText("Message", res::kReorderSummary.text);
    for (const ReorderCounts& c : {tv, radio})
        summary = summary.arg(c.matched).arg(c.byName).arg(c.added()).arg(c.notFound());
    summary.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The deletion line is added only when at least one new service will be deleted.
    if (tv.deleted + radio.deleted > 0)
        summary +=
            QLatin1Char('\n') +
            reviewText(TOVANEL_TR("Reorder", "%1 yeni servis silinecek.")).arg(tv.deleted + radio.deleted);
    m_summary->setText(summary);
}

void ReorderReviewDialog::copySelected() {
    if (!m_copy)
        return;
    // Selected rows are grouped by kind, and the map visits the kinds in ascending integer order.
    std::map<int, std::vector<std::size_t>> chosen; // by kind, ascending
    for (const QModelIndex& index : m_notFound->selectionModel()->selectedRows()) {
        const QTableWidgetItem* item = m_notFound->item(index.row(), 0);
        // The stored reference position is one-based, so 1 is subtracted; reference position 12
        // becomes index 11.
        chosen[item->data(kKindRole).toInt()].push_back(item->data(kReferenceRole).toULongLong() - 1);
    }
    bool changed = false;
    for (auto& [kind, positions] : chosen) {
        std::ranges::sort(positions);
        // Positions go to the callback sorted ascending. Only a copy the callback reports as done
        // is recorded in m_copies and leads to a new preview.
        if (m_copy(*m_work, static_cast<ServiceKind>(kind), positions)) {
            m_copies.push_back({static_cast<ServiceKind>(kind), positions});
            changed = true;
        }
    }
    if (changed)
        updatePreview();
}

} // namespace tovanel::ui
