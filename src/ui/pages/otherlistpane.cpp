/*
 * Shows a second channel list beside yours and lets the user pick services or favourite groups
 * from it to copy. OtherListModel holds the two documents, marks each service of the other list
 * against yours for the chosen TV or radio kind, and keeps m_rows, the ascending positions that
 * pass the name filter and the only-missing switch; each change of those inputs rebuilds the rows
 * in one model reset. OtherListPane shows that model in a table, or the other list's favourite
 * groups in a list widget. It keeps the selection by position across resets, enables the copy
 * buttons from the selected marks and turns buttons, double clicks and the context menu into
 * request signals. Dragged rows travel as a short text payload of kind and positions, written by
 * encodeOtherRows and read back by decodeOtherRows.
 */
#include "pages/otherlistpane.h"

#include "database/tovaneldoc.h"
#include "database/usedtables.h"
#include "platform/appsettings.h"
#include "platform/language.h"
#include "resources/messages.h"
#include "widgets/elidedlabel.h"
#include "widgets/onelinelabel.h"
#include "widgets/rowhelpers.h"

#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tovanel::ui {

namespace {

// Settings key under which the pane's width is kept between runs; kDefaultWidth applies until one
// is stored.
constexpr char kWidthKey[] = "OtherList/width";
constexpr int kDefaultWidth = 320;

// The mark column: what the row is against your list at a glance.
QString markGlyph(MergeMark mark) {
    // One glyph per mark, drawn in markColor's colour: a plus for a service you lack, an equals
    // sign for one you have, a not-equal sign for one you have with other values.
    switch (mark) {
    case MergeMark::Missing:
        return QStringLiteral("+");
    case MergeMark::Present:
        return QStringLiteral("=");
    case MergeMark::PresentWithOtherValues:
        return QStringLiteral("≠");
    }
    // Reached only for a value outside the three listed marks, which leaves the cell empty.
    return {};
}

QColor markColor(MergeMark mark) {
    switch (mark) {
    case MergeMark::Missing:
        return QColor(0x00, 0x80, 0x00);
    case MergeMark::Present:
        return QColor(0x80, 0x80, 0x80);
    case MergeMark::PresentWithOtherValues:
        return QColor(0xC0, 0x60, 0x00);
    }
    return {};
}

} // namespace

// Writes the kind as "tv:" or "radio:" and then the positions joined by commas, so Radio with
// positions {3, 7} becomes "radio:3,7".
QByteArray encodeOtherRows(const OtherRows& rows) {
    QByteArray bytes(rows.kind == ServiceKind::Tv ? "tv:" : "radio:");
    for (std::size_t i = 0; i < rows.positions.size(); ++i) {
        if (i > 0)
            bytes += ',';
        bytes += QByteArray::number(rows.positions[i]);
    }
    return bytes;
}

// Rejects the whole payload unless it has the MIME format, a colon, a kind of exactly "tv" or
// "radio" and parts that are all non-negative integers; "radio:3,7" gives Radio with {3, 7}.
std::optional<OtherRows> decodeOtherRows(const QMimeData* data) {
    if (!data || !data->hasFormat(QString::fromLatin1(kOtherRowsMime)))
        return std::nullopt;
    const QByteArray bytes = data->data(QString::fromLatin1(kOtherRowsMime));
    const qsizetype colon = bytes.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    OtherRows rows;
    const QByteArray kind = bytes.left(colon);
    if (kind == "radio")
        rows.kind = ServiceKind::Radio;
    else if (kind != "tv")
        return std::nullopt;
    // Splitting an empty tail still yields one empty part, which fails toInt, so a payload with no
    // positions, such as "tv:", decodes to nullopt.
    for (const QByteArray& part : bytes.mid(colon + 1).split(',')) {
        bool ok = false;
        const int p = part.toInt(&ok);
        if (!ok || p < 0)
            return std::nullopt;
        rows.positions.push_back(p);
    }
    return rows;
}

// ---- The model -------------------------------------------------------------------

void OtherListModel::setLists(const CTovanelDoc* yours, const CTovanelDoc* other) {
    // Either pointer may be null; mark() then leaves marks and counts empty and the model has no
    // rows.
    m_yours = yours;
    m_other = other;
    rebuildRows();
}

void OtherListModel::setKind(ServiceKind kind) {
    // An unchanged kind returns early, so the view keeps its rows and selection without a reset.
    if (kind == m_kind)
        return;
    m_kind = kind;
    rebuildRows();
}

void OtherListModel::setFilter(const QString& text) {
    // There is no same-text check here: every call resets the model.
    m_filter = ServiceNameFilter::fromUnicode(text.toStdU32String());
    rebuildRows();
}

void OtherListModel::setOnlyMissing(bool only) {
    if (only == m_onlyMissing)
        return;
    m_onlyMissing = only;
    rebuildRows();
}

void OtherListModel::mark() {
    // Cleared first so that a missing or empty list leaves no marks or counts from an earlier
    // pair.
    m_marking = {};
    m_counts = {};
    if (!m_yours || !m_other || !m_other->hasData())
        return;
    m_marking = markServices(*m_yours, *m_other, m_kind);
    // Every mark of the kind is counted, not only the rows the filter lets through, so the counts
    // are totals for the whole kind.
    for (const MergeMark m : m_marking.marks) {
        if (m == MergeMark::Missing)
            ++m_counts.missing;
        else if (m == MergeMark::Present)
            ++m_counts.present;
        else
            ++m_counts.differing;
    }
}

void OtherListModel::remark() {
    if (!m_onlyMissing) {
        // The rows stay; only their marks change.
        mark();
        // One dataChanged over every row and column repaints glyphs, colours and tooltips; it is
        // skipped with no rows, where index(-1, ...) would be invalid.
        if (!m_rows.empty())
            emit dataChanged(index(0, 0), index(static_cast<int>(m_rows.size()) - 1, kColumnCount - 1));
        return;
    }
    // With only-missing on, a changed mark can add or remove a row, so the rows are rebuilt in a
    // full reset.
    rebuildRows();
}

void OtherListModel::rebuildRows() {
    beginResetModel();
    // Marks are recomputed inside the reset, so no new row is ever read together with old marks.
    mark();
    m_rows.clear();
    if (m_other && m_other->hasData()) {
        // Bounded by the marks as well, so marks[p] here and every later lookup through m_rows
        // stays in range.
        const std::size_t n = std::min(usedServices(*m_other, m_kind), m_marking.marks.size());
        for (std::size_t p = 0; p < n; ++p) {
            if (m_onlyMissing && m_marking.marks[p] != MergeMark::Missing)
                continue;
            if (!m_filter.empty() && !m_filter.matches(m_other->service(m_kind, p).name()))
                continue;
            // p only grows, so m_rows stays ascending, which the binary search in rowOfPosition
            // needs.
            m_rows.push_back(static_cast<int>(p));
        }
    }
    endResetModel();
}

// Maps a view row to its position in the other list; -1 for any row outside m_rows.
int OtherListModel::positionOfRow(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < m_rows.size() ? m_rows[static_cast<std::size_t>(row)]
                                                                     : -1;
}

int OtherListModel::rowOfPosition(int position) const {
    // Inverse of positionOfRow by binary search: with rows {2, 5, 9}, position 5 gives row 1 and
    // position 6, filtered out, gives -1.
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), position);
    return it != m_rows.end() && *it == position ? static_cast<int>(it - m_rows.begin()) : -1;
}

QString OtherListModel::markText(int position) const {
    // Out-of-range positions get an empty tooltip.
    if (position < 0 || static_cast<std::size_t>(position) >= m_marking.marks.size())
        return {};
    const auto p = static_cast<std::size_t>(position);
    switch (m_marking.marks[p]) {
    case MergeMark::Missing:
        return uiText("OtherList", res::kOtherMissing);
    case MergeMark::Present:
        return uiText("OtherList", res::kOtherPresent);
    case MergeMark::PresentWithOtherValues:
        break;
    }
    // For a differing service, compares it with the service of yours it was matched to (yoursOf)
    // and gets a bit mask of the fields that differ.
    const unsigned diff =
        valueDifferences(m_yours->service(m_kind, m_marking.yoursOf[p]), m_other->service(m_kind, p));
    QStringList fields;
    // Bit i names the field kOtherFields[i]: a mask of 0b101 lists fields 0 and 2, joined by ", ".
    for (std::size_t bit = 0; bit < std::size(res::kOtherFields); ++bit)
        if (diff & (1u << bit))
            fields << uiText("OtherList", res::kOtherFields[bit]);
    // Shown 1-based: a yoursOf entry of 4 appends " (5)", the matching service's place in your
    // list.
    const int yours = m_marking.yoursOf[p] + 1;
    return uiText("OtherList", res::kOtherDiffering).arg(fields.join(QStringLiteral(", "))) +
           QStringLiteral(" (%1)").arg(yours);
}

int OtherListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int OtherListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant OtherListModel::data(const QModelIndex& index, int role) const {
    const int position = positionOfRow(index.row());
    if (position < 0 || !m_other)
        return {};
    const auto p = static_cast<std::size_t>(position);
    // A position beyond the marks is drawn as missing rather than read out of range.
    const MergeMark mark = p < m_marking.marks.size() ? m_marking.marks[p] : MergeMark::Missing;
    // The tooltip is the same for every column of the row.
    if (role == Qt::ToolTipRole)
        return markText(position);
    if (index.column() == kColMark) {
        if (role == Qt::DisplayRole)
            return markGlyph(mark);
        if (role == Qt::ForegroundRole)
            return markColor(mark);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    if (role == Qt::DisplayRole) {
        // Every column other than the mark shows the service row text of the other list.
        return serviceRow(*m_other, m_kind, p).text;
    }
    if (role == Qt::ForegroundRole) {
        const unsigned color = serviceRow(*m_other, m_kind, p).color;
        // A colour of 0 sets none, so the view's default foreground is used.
        if (color != 0)
            return QColor(QRgb(color));
    }
    return {};
}

QVariant OtherListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // Only the service column has a title; every other header stays blank.
    return section == kColService ? uiText("OtherList", res::kOtherServiceColumn) : QString();
}

Qt::ItemFlags OtherListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Rows can be selected and dragged but never edited.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList OtherListModel::mimeTypes() const {
    return {QString::fromLatin1(kOtherRowsMime)};
}

QMimeData* OtherListModel::mimeData(const QModelIndexList& indexes) const {
    // The view passes one index per selected cell, so a row appears once per column; sorting and
    // removing duplicates leaves each position once, in ascending order.
    OtherRows rows{m_kind, {}};
    for (const QModelIndex& i : indexes)
        if (const int p = positionOfRow(i.row()); p >= 0)
            rows.positions.push_back(p);
    std::ranges::sort(rows.positions);
    rows.positions.erase(std::unique(rows.positions.begin(), rows.positions.end()), rows.positions.end());
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kOtherRowsMime), encodeOtherRows(rows));
    return data;
}

// ---- The pane ----------------------------------------------------------------------

OtherListPane::OtherListPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("otherListPane"));
    // Parented to the pane, so it is deleted with it.
    m_model = new OtherListModel;
    m_model->setParent(this);

    m_title = new ElidedLabel(this);
    m_title->setObjectName(QStringLiteral("otherTitle"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("otherFilter"));
    m_filter->setClearButtonEnabled(true);
    m_onlyMissing = new QCheckBox(this);
    m_onlyMissing->setObjectName(QStringLiteral("otherOnlyMissing"));

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("otherTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setDragEnabled(true);
    // Drags leave the table as copies; nothing can be dropped onto it.
    m_table->setDragDropMode(QAbstractItemView::DragOnly);
    m_table->setDefaultDropAction(Qt::CopyAction);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // Each row is one text line high plus 2 pixels.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 2);
    m_table->horizontalHeader()->setSectionResizeMode(OtherListModel::kColMark,
                                                      QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);

    m_groups = new QListWidget(this);
    m_groups->setObjectName(QStringLiteral("otherGroups"));
    m_stack = new QStackedWidget(this);
    // The table is added first, so it is the page shown until showGroups(true).
    m_stack->addWidget(m_table);
    m_stack->addWidget(m_groups);

    m_status = new OneLineLabel(this);
    m_status->setObjectName(QStringLiteral("otherStatus"));

    m_serviceButtons = new QWidget(this);
    m_copy = new QPushButton(m_serviceButtons);
    m_copy->setObjectName(QStringLiteral("otherCopy"));
    m_copyAnyway = new QPushButton(m_serviceButtons);
    m_copyAnyway->setObjectName(QStringLiteral("otherCopyAnyway"));
    m_takeValues = new QPushButton(m_serviceButtons);
    m_takeValues->setObjectName(QStringLiteral("otherTakeValues"));
    m_nameToo = new QCheckBox(m_serviceButtons);
    m_nameToo->setObjectName(QStringLiteral("otherNameToo"));
    auto* serviceRows = new QVBoxLayout(m_serviceButtons);
    serviceRows->setContentsMargins(0, 0, 0, 0);
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(m_copy);
    copyRow->addWidget(m_copyAnyway);
    auto* valuesRow = new QHBoxLayout;
    valuesRow->addWidget(m_takeValues);
    valuesRow->addWidget(m_nameToo);
    valuesRow->addStretch(1);
    serviceRows->addLayout(copyRow);
    serviceRows->addLayout(valuesRow);

    m_groupButtons = new QWidget(this);
    m_copyGroup = new QPushButton(m_groupButtons);
    m_copyGroup->setObjectName(QStringLiteral("otherCopyGroup"));
    m_withMissing = new QCheckBox(m_groupButtons);
    m_withMissing->setObjectName(QStringLiteral("otherWithMissing"));
    // Group copies start with this box checked.
    m_withMissing->setChecked(true);
    auto* groupRow = new QHBoxLayout(m_groupButtons);
    groupRow->setContentsMargins(0, 0, 0, 0);
    groupRow->addWidget(m_copyGroup);
    groupRow->addWidget(m_withMissing);
    groupRow->addStretch(1);
    // Hidden until showGroups(true) swaps it in for the service buttons.
    m_groupButtons->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_title);
    layout->addWidget(m_filter);
    layout->addWidget(m_onlyMissing);
    layout->addWidget(m_stack, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_serviceButtons);
    layout->addWidget(m_groupButtons);

    // A filter change resets the model, which drops the selection; the selected positions are
    // saved first and those still shown are selected again.
    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString& text) {
        const std::vector<int> kept = selectedPositions();
        m_model->setFilter(text);
        selectPositions(kept);
    });
    connect(m_onlyMissing, &QCheckBox::toggled, this, [this](bool only) {
        const std::vector<int> kept = selectedPositions();
        m_model->setOnlyMissing(only);
        selectPositions(kept);
    });
    // Counts and button states are recomputed after every reset and every in-place remark.
    connect(m_model, &QAbstractItemModel::modelReset, this, &OtherListPane::updateStatus);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &OtherListPane::updateStatus);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OtherListPane::updateButtons);
    connect(m_model, &QAbstractItemModel::modelReset, this, &OtherListPane::updateButtons);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &OtherListPane::updateButtons);
    connect(m_groups, &QListWidget::currentRowChanged, this, &OtherListPane::updateButtons);
    connect(m_copy, &QPushButton::clicked, this, &OtherListPane::copyRequested);
    connect(m_copyAnyway, &QPushButton::clicked, this, &OtherListPane::copyAnywayRequested);
    connect(m_takeValues, &QPushButton::clicked, this, &OtherListPane::takeValuesRequested);
    connect(m_copyGroup, &QPushButton::clicked, this, &OtherListPane::copyGroupRequested);
    connect(m_groups, &QListWidget::itemDoubleClicked, this, &OtherListPane::copyGroupRequested);
    connect(m_table, &QWidget::customContextMenuRequested, this, &OtherListPane::showContextMenu);
    // Sets every text once now; later language changes come through changeEvent.
    retranslate();
    updateButtons();
}

void OtherListPane::setTitle(const QString& name) {
    // An empty name shows the "from receiver" text in the title instead.
    m_name = name;
    retranslate();
}

void OtherListPane::showGroups(bool groups) {
    // The filter, the only-missing box and the service buttons belong to the table only, the group
    // buttons to the list only.
    m_stack->setCurrentWidget(groups ? static_cast<QWidget*>(m_groups) : m_table);
    m_filter->setVisible(!groups);
    m_onlyMissing->setVisible(!groups);
    m_serviceButtons->setVisible(!groups);
    m_groupButtons->setVisible(groups);
    updateStatus();
    updateButtons();
}

bool OtherListPane::groupsShown() const {
    return m_stack->currentWidget() == m_groups;
}

void OtherListPane::fillGroups(const CTovanelDoc* other) {
    // The current group's key is kept so that the same group becomes current again after the
    // refill.
    const QString kept =
        m_groups->currentItem() ? m_groups->currentItem()->data(Qt::UserRole).toString() : QString();
    m_groups->clear();
    // Without another list the group list stays empty.
    if (!other || !other->hasData())
        return;
    for (std::size_t g = 0; g < usedGroups(*other); ++g) {
        const ConstFavoriteGroup group = other->favoriteGroup(g);
        const QString name = fromReceiverName(group.name());
        // The row shows the display name and the group's entry count.
        auto* item = new QListWidgetItem(
            uiText("OtherList", res::kOtherGroupRow).arg(name).arg(usedEntries(group)), m_groups);
        // The key is the raw name bytes read as Latin-1, which maps each byte to one character, so
        // selectedGroup gets the same bytes back with toLatin1.
        item->setData(Qt::UserRole, QString::fromLatin1(QByteArray(
                                        group.name().data(), static_cast<qsizetype>(group.name().size()))));
        if (item->data(Qt::UserRole).toString() == kept)
            m_groups->setCurrentItem(item);
    }
    updateStatus();
}

void OtherListPane::remark() {
    // Only a model in only-missing mode resets on remark and loses the selection, so only then are
    // the saved positions selected again.
    const std::vector<int> kept = selectedPositions();
    const bool reset = m_model->onlyMissing();
    m_model->remark();
    if (reset)
        selectPositions(kept);
}

std::vector<int> OtherListPane::selectedPositions() const {
    // From the selection's ranges: asking the model row by row searches every
    // range for each row, which a selection of thousands makes slow.
    std::vector<int> positions;
    for (const QItemSelectionRange& range : m_table->selectionModel()->selection())
        if (range.isValid())
            for (int r = range.top(); r <= range.bottom(); ++r)
                if (const int p = m_model->positionOfRow(r); p >= 0)
                    positions.push_back(p);
    // Sorted and unique, like the drag payload.
    std::ranges::sort(positions);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

void OtherListPane::selectPositions(const std::vector<int>& positions) {
    // Positions no longer shown have no row and are dropped.
    std::vector<int> rows;
    for (const int p : positions)
        if (const int row = m_model->rowOfPosition(p); row >= 0)
            rows.push_back(row);
    std::ranges::sort(rows);
    // Runs of rows as ranges, so that a block of thousands is one range.
    QItemSelection selection;
    // Consecutive rows join into one range: rows {4, 5, 6, 9} give the ranges 4-6 and 9.
    for (std::size_t k = 0; k < rows.size();) {
        std::size_t e = k;
        while (e + 1 < rows.size() && rows[e + 1] == rows[e] + 1)
            ++e;
        selection.select(m_model->index(rows[k], 0),
                         m_model->index(rows[e], OtherListModel::kColumnCount - 1));
        k = e + 1;
    }
    // Replaces the previous selection; when no row is left the selection ends empty and no
    // scrolling happens.
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.empty())
        m_table->scrollTo(m_model->index(rows.front(), 0));
}

std::optional<std::string> OtherListPane::selectedGroup() const {
    const QListWidgetItem* item = m_groups->currentItem();
    if (!item)
        return std::nullopt;
    // nullopt when no group is current; otherwise the raw name bytes stored by fillGroups.
    return item->data(Qt::UserRole).toString().toLatin1().toStdString();
}

QSize OtherListPane::sizeHint() const {
    // The stored width, or 320 when none is stored, but never narrower than the minimum size hint.
    const int width = AppSettings().value(QString::fromLatin1(kWidthKey), kDefaultWidth).toInt();
    return {std::max(width, minimumSizeHint().width()), QWidget::sizeHint().height()};
}

void OtherListPane::rememberWidth(int width) {
    // Widths of 0 or less are not stored.
    if (width > 0)
        AppSettings().setValue(QString::fromLatin1(kWidthKey), width);
}

void OtherListPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The width the user gives it is the one it comes back with.
    if (isVisible() && window()->isVisible())
        rememberWidth(width());
}

void OtherListPane::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void OtherListPane::retranslate() {
    m_title->setFullText(uiText("OtherList", res::kOtherTitle)
                             .arg(m_name.isEmpty() ? uiText("OtherList", res::kOtherFromReceiver) : m_name));
    // The counts of a full list have four digits.
    const QString wide = QStringLiteral("8888");
    // The status label gets both forms of its text with the widest counts: the three service
    // counts and the group count.
    m_status->setWidestTexts({uiText("OtherList", res::kOtherCounts).arg(wide, wide, wide),
                              uiText("OtherList", res::kOtherGroupCount).arg(wide)});
    m_filter->setPlaceholderText(uiText("OtherList", res::kOtherFilter));
    m_onlyMissing->setText(uiText("OtherList", res::kOtherOnlyMissing));
    m_copy->setText(uiText("OtherList", res::kOtherCopy));
    m_copy->setToolTip(uiText("Tooltip", res::kTipOtherCopy));
    m_copyAnyway->setText(uiText("OtherList", res::kOtherCopyAnyway));
    m_copyAnyway->setToolTip(uiText("Tooltip", res::kTipOtherCopyAnyway));
    m_takeValues->setText(uiText("OtherList", res::kOtherTakeValues));
    m_takeValues->setToolTip(uiText("Tooltip", res::kTipOtherTakeValues));
    m_nameToo->setText(uiText("OtherList", res::kOtherNameToo));
    m_copyGroup->setText(uiText("OtherList", res::kOtherCopyGroup));
    m_withMissing->setText(uiText("OtherList", res::kOtherWithMissing));
    m_withMissing->setToolTip(uiText("Tooltip", res::kTipOtherWithMissing));
    updateStatus();
}

void OtherListPane::updateStatus() {
    if (groupsShown()) {
        // In the group view the status shows how many groups the list widget holds.
        m_status->setText(uiText("OtherList", res::kOtherGroupCount).arg(m_groups->count()));
        return;
    }
    const OtherListModel::Counts c = m_model->counts();
    // Otherwise the missing, present and differing totals of the whole kind.
    m_status->setText(uiText("OtherList", res::kOtherCounts).arg(c.missing).arg(c.present).arg(c.differing));
}

void OtherListPane::updateButtons() {
    bool any = false;
    bool present = false;
    bool differing = false;
    const MergeMarking& marking = m_model->marking();
    // Selected positions come from m_rows, which stay below the size of the marks, so this index
    // stays in range.
    for (const int p : selectedPositions()) {
        any = true;
        const MergeMark m = marking.marks[static_cast<std::size_t>(p)];
        present = present || m != MergeMark::Missing;
        differing = differing || m == MergeMark::PresentWithOtherValues;
    }
    // Copy needs any selected row, Copy anyway a selected service you already have, Take values
    // one you have with other values; group copy needs a current group.
    m_copy->setEnabled(any);
    m_copyAnyway->setEnabled(present);
    m_takeValues->setEnabled(differing);
    m_copyGroup->setEnabled(m_groups->currentItem() != nullptr);
}

void OtherListPane::showContextMenu(const QPoint& at) {
    QMenu menu(this);
    // The text after the tab only shows the shortcut; no shortcut is set on the action here.
    QAction* copy = menu.addAction(m_copy->text() + QStringLiteral("\tCtrl+Shift+C"));
    // Each action takes its button's enabled state, so the menu offers only what the buttons
    // allow.
    copy->setEnabled(m_copy->isEnabled());
    QAction* anyway = menu.addAction(m_copyAnyway->text());
    anyway->setEnabled(m_copyAnyway->isEnabled());
    QAction* values = menu.addAction(m_takeValues->text());
    values->setEnabled(m_takeValues->isEnabled());
    // The position arrives in viewport coordinates, so it is mapped from the viewport to open the
    // menu at the click.
    const QAction* chosen = menu.exec(m_table->viewport()->mapToGlobal(at));
    // Each choice emits the same signal as its button; closing the menu without a choice emits
    // nothing.
    if (chosen == copy)
        emit copyRequested();
    else if (chosen == anyway)
        emit copyAnywayRequested();
    else if (chosen == values)
        emit takeValuesRequested();
}

} // namespace tovanel::ui
