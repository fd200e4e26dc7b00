/*
 * Shows the document's TV or radio services as a sortable, filterable table laid over the form
 * area, with edits, moves, flags, favourites and copying done from it. TablePage owns a
 * ServiceTableModel and a custom table view: the view turns keys, drags and checkbox clicks into
 * page calls, and the model hands each cell edit back to the page through the editor callback,
 * which writes the document. Selections travel as list positions, not table rows, so each re-sort,
 * re-filter or refresh reads selection() first, changes the model, then puts the selection back
 * with selectPositions. m_filling is raised while the page sets its own widgets, so their signals
 * do not re-enter filtering, tab switching or column saving. Column layout is kept in application
 * settings, and place and restorePlace capture and rebuild tab, sort, filter, selection and
 * scroll.
 */
#include "pages/tablepage.h"

#include "database/usedtables.h"
#include "dialogs/groupchecklistdlg.h"
#include "dialogs/renamemanydlg.h"
#include "export/csvwriter.h"
#include "export/listrows.h"
#include "platform/appsettings.h"
#include "platform/dataexchange.h"
#include "platform/formdialog.h"
#include "platform/language.h"
#include "platform/statusreport.h"
#include "resources/messages.h"
#include "resources/translate.h"
#include "view/tovanelview.h"
#include "widgets/rowhelpers.h"
#include "widgets/servicelistbox.h"
#include "widgets/servicename.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace tovanel::ui {

namespace {

// Settings key under which the header's saved state (column order, widths and hidden columns) is
// written by saveColumns and read back by restoreColumns.
constexpr char kHeaderKey[] = "TablePage/header";

// The table: keys and a drag of the selection go to the page; everything else
// is Qt's table view.
class ServiceTableView final : public QTableView {
  public:
    // Holds the page by reference; the view is created as a child of the page, so it is destroyed
    // with it and never outlives it.
    ServiceTableView(TablePage& page, QWidget* parent) : QTableView(parent), m_page(page) {}

  protected:
    // Alt with Up, Down, Home or End moves the selection in the list; plain Return, Enter, Space
    // and Delete act only while no cell editor is open; Copy and Ctrl+0 go to the page; every
    // other key goes to Qt's table.
    void keyPressEvent(QKeyEvent* event) override {
        // The keypad bit is dropped so that keys on the number pad compare as plain keys, e.g. Alt
        // with the keypad's Up arrow still equals Qt::AltModifier.
        const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
        const int column = currentIndex().column();
        if (mods == Qt::AltModifier) {
            static constexpr std::pair<int, blockorder::MoveKind> kMoves[] = {
                {Qt::Key_Up, blockorder::MoveKind::Up},
                {Qt::Key_Down, blockorder::MoveKind::Down},
                {Qt::Key_Home, blockorder::MoveKind::Top},
                {Qt::Key_End, blockorder::MoveKind::Bottom}};
            for (const auto& [key, move] : kMoves)
                if (event->key() == key) {
                    event->accept();
                    m_page.moveSelection(move);
                    return;
                }
        }
        if (state() != EditingState && mods == Qt::NoModifier) {
            switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                event->accept();
                // The favourites cell opens the group checklist rather than an editor.
                if (column == kColFavourites) {
                    m_page.editFavourites();
                } else if (currentIndex().isValid()) {
                    // On a cell that cannot be edited, such as a checkbox column, the name cell of
                    // the same row becomes current and is edited instead.
                    const QModelIndex at = model()->index(
                        currentIndex().row(),
                        model()->flags(currentIndex()) & Qt::ItemIsEditable ? column : int(kColName));
                    setCurrentIndex(at);
                    edit(at);
                }
                return;
            case Qt::Key_Space:
                event->accept();
                // Space acts on the current column across the whole selection; toggleFlag ignores
                // any column that is not one of the three flag columns.
                m_page.toggleFlag(column);
                return;
            case Qt::Key_Delete:
                event->accept();
                m_page.deleteSelection();
                return;
            default:
                break;
            }
        }
        // Tested after the plain-key switch: the copy shortcut carries a modifier, so it never
        // reaches that switch.
        if (event->matches(QKeySequence::Copy)) {
            event->accept();
            m_page.copyRows();
            return;
        }
        // Ctrl+0 drops the sort and shows the rows in list order.
        if (mods == Qt::ControlModifier && event->key() == Qt::Key_0) {
            event->accept();
            m_page.showListOrder();
            return;
        }
        QTableView::keyPressEvent(event);
    }

    // A double click on the favourites column opens the group checklist for the selection instead
    // of a cell editor.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const QModelIndex at = indexAt(event->position().toPoint());
        if (at.isValid() && at.column() == kColFavourites) {
            event->accept();
            setCurrentIndex(at);
            m_page.editFavourites();
            return;
        }
        // The press went to the drag above, not to Qt's table, which would
        // then not know the cell: the double click opens the editor here.
        if (event->button() == Qt::LeftButton && at.isValid() &&
            !(model()->flags(at) & Qt::ItemIsUserCheckable)) {
            event->accept();
            // The drag started by the press is cancelled, so the release that follows is neither a
            // drop nor a click.
            m_dragRow = -1;
            if (model()->flags(at) & Qt::ItemIsEditable) {
                setCurrentIndex(at);
                edit(at, DoubleClicked, event);
            }
            return;
        }
        QTableView::mouseDoubleClickEvent(event);
    }

    // A press on a row may start a drag of it: a selected row keeps the
    // selection (the drag moves them all), any other row is selected alone
    // first, as the service list does. A press on a checkbox is a click.
    void mousePressEvent(QMouseEvent* event) override {
        const QModelIndex at = indexAt(event->position().toPoint());
        m_dragRow = -1;
        if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && at.isValid() &&
            state() != EditingState && !(model()->flags(at) & Qt::ItemIsUserCheckable)) {
            // The existing selection is kept only when the pressed row is one of two or more
            // selected rows; e.g. with rows 3 and 5 selected, a press on 5 keeps both, a press on
            // 4 selects 4 alone.
            if (!selectionModel()->isRowSelected(at.row(), {}) || selectionModel()->selectedRows().size() < 2)
                selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
            setFocus(Qt::MouseFocusReason);
            // The release decides what the press was: a drop on another row or a plain click.
            m_dragRow = at.row();
            event->accept();
            return;
        }
        // A click on a box of a selected row sets the flag on the whole
        // selection: the selection stays, the box's cell becomes current
        // so that Space goes on with the same column.
        if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && at.isValid() &&
            (model()->flags(at) & Qt::ItemIsUserCheckable) && selectionModel()->isRowSelected(at.row(), {})) {
            // NoUpdate moves the current cell to the box without touching the selected rows.
            selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
            setFocus(Qt::MouseFocusReason);
            // A persistent index stays valid if the model changes between press and release.
            m_boxPress = at;
            event->accept();
            return;
        }
        QTableView::mousePressEvent(event);
    }

    // While a press waits for its release, moves are swallowed so Qt's table does not stretch the
    // selection as the mouse drags.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (m_dragRow >= 0) {
            event->accept();
            return;
        }
        QTableView::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // A box press toggles only when the release lands on the same cell; a release elsewhere
        // cancels it.
        if (m_boxPress.isValid()) {
            const QModelIndex pressed = std::exchange(m_boxPress, QPersistentModelIndex());
            event->accept();
            if (indexAt(event->position().toPoint()) == pressed)
                m_page.toggleFlag(pressed.column());
            return;
        }
        if (m_dragRow >= 0) {
            const int from = std::exchange(m_dragRow, -1);
            const QModelIndex at = indexAt(event->position().toPoint());
            event->accept();
            // A release on another row drops the selection there; the page ignores the drop unless
            // the table is in list order.
            if (at.isValid() && at.row() != from) {
                m_page.dropSelectionOn(at.row());
            } else if (at.isValid()) {
                // A click without a drag: that row alone, as always.
                selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
            }
            return;
        }
        QTableView::mouseReleaseEvent(event);
    }

  private:
    TablePage& m_page;
    // Row of the press that may start a drag, or -1 when none is pending.
    int m_dragRow = -1;
    // Checkbox cell of a press on a selected row, invalid when none is pending; the release
    // toggles its column.
    QPersistentModelIndex m_boxPress;
};

// The editors of the name and number cells: the rename's byte and character
// rules for names; the detail fields' parse and range messages for numbers.
class TableCellDelegate final : public QStyledItemDelegate {
  public:
    // The prompter is handed to the parse and range checks of the number cells when their editor
    // commits.
    TableCellDelegate(Prompter& prompter, QObject* parent)
        : QStyledItemDelegate(parent), m_prompter(prompter) {}

    // The current cell is framed whether it came by mouse or keyboard (the
    // style frames it after keyboard use only): Space and Enter act on it.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The option is copied with the focus state removed, so the style draws no focus frame of
        // its own; a two-pixel rectangle inset by one pixel is drawn instead, in the
        // highlighted-text colour on selected rows so it stays visible on the highlight.
        QStyleOptionViewItem plain(option);
        const bool current = option.state & QStyle::State_HasFocus;
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        if (!current)
            return;
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        // Each cell edit gets a plain line edit; only the name cell gets a validator, while number
        // cells take any text and are checked when the editor commits.
        auto* edit = new QLineEdit(parent);
        // Ctrl+X, Ctrl+C and Ctrl+V edit the text, not the list.
        edit->setProperty("keepsClipboardKeys", true);
        edit->setObjectName(QStringLiteral("tableCellEditor"));
        if (index.column() == kColName)
            edit->setValidator(new ReceiverNameValidator(CServiceListBox::kEditChars, edit));
        return edit;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        auto* edit = static_cast<QLineEdit*>(editor);
        if (index.column() == kColName) {
            model->setData(index, edit->text());
            return;
        }
        // A service id takes 0 to 65535 (sixteen bits), the other number cells 0 to 8191 (thirteen
        // bits); e.g. typing 9000 in a PID cell fails the range check.
        const unsigned high = index.column() == kColServiceId ? 65535u : 8191u;
        unsigned value = 0;
        // The text is parsed into value and then range-checked; if either step fails, setData is
        // not called and the model keeps its old value.
        DataExchange dx(true, m_prompter);
        dx.unsignedInt(edit, value);
        dx.range(edit, value, 0, high);
        if (!dx.failed())
            model->setData(index, value);
    }

  private:
    Prompter& m_prompter;
};

// Any column other than Locked or Skip maps to Scrambled, so callers must first narrow the column
// to the three flag columns, as toggleFlag and storeCell do.
CTovanelDoc::ServiceFlag flagOfColumn(int column) {
    return column == kColLocked ? CTovanelDoc::ServiceFlag::Locked
           : column == kColSkip ? CTovanelDoc::ServiceFlag::Skip
                                : CTovanelDoc::ServiceFlag::Scrambled;
}

} // namespace

// Builds and wires the widgets, restores the column layout and texts, and ends hidden: layOut
// shows the page over the form.
TablePage::TablePage(CTovanelView& view)
    : QWidget(&view), m_view(view), m_actions(view),
      m_model(new ServiceTableModel(view.GetDocument(), this)) {
    setObjectName(QStringLiteral("tablePage"));
    // The view sizes it to the whole form area; the form's resizer leaves it.
    setProperty("keepsOwnGeometry", true);
    setAutoFillBackground(true);
    // After a move made through the actions, the table refills with the moved services selected at
    // their new positions and the first of them current.
    m_actions.setShowMoved(
        [this](const std::vector<int>&, const std::vector<int>& after) { refresh(after, after.front()); });
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("tableTabs"));
    // Tab 0 is TV and tab 1 radio, the mapping setTab, fill and restorePlace use; the texts come
    // from retranslate.
    m_tabs->addTab(QString());
    m_tabs->addTab(QString());
    m_nameFilter = new QLineEdit(this);
    m_nameFilter->setObjectName(QStringLiteral("tableNameFilter"));
    m_nameFilter->setClearButtonEnabled(true);
    m_nameFilter->setProperty("keepsClipboardKeys", true);
    m_satellite = new QComboBox(this);
    m_satellite->setObjectName(QStringLiteral("tableSatellite"));
    m_satellite->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_cas = new QComboBox(this);
    m_cas->setObjectName(QStringLiteral("tableCas"));
    m_locked = new QComboBox(this);
    m_locked->setObjectName(QStringLiteral("tableLocked"));
    m_skip = new QComboBox(this);
    m_skip->setObjectName(QStringLiteral("tableSkip"));
    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("tableGroup"));
    m_group->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Three entries each: index 0 shows all, 1 and 2 the two states; filterChanged stores the
    // index itself in the filter.
    for (QComboBox* c : {m_cas, m_locked, m_skip})
        for (int i = 0; i < 3; ++i)
            c->addItem(QString());
    m_applyOrder = new QPushButton(this);
    m_applyOrder->setObjectName(QStringLiteral("tableApplyOrder"));

    // Built with its concrete type so it can hold the page; the page keeps it only as a
    // QTableView.
    auto* table = new ServiceTableView(*this, this);
    m_table = table;
    m_table->setObjectName(QStringLiteral("serviceTable"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new TableCellDelegate(view.GetDocument().prompter(), m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only a double click opens an editor on its own; Enter is handled in the view's key handler.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked);
    // Qt's own sorting stays off: header clicks go to clickHeader, and the model orders the rows.
    m_table->setSortingEnabled(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // Every row as high as the font: the table never measures a row.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed height of the font's line height plus four pixels.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // The spare width goes to the name, not to the last column.
    header->setStretchLastSection(false);

    auto* filterRow = new QHBoxLayout;
    // The name filter takes two parts of the spare width, the choosers only their own size.
    filterRow->addWidget(m_nameFilter, 2);
    for (QWidget* w :
         {static_cast<QWidget*>(m_satellite), static_cast<QWidget*>(m_cas), static_cast<QWidget*>(m_locked),
          static_cast<QWidget*>(m_skip), static_cast<QWidget*>(m_group)})
        filterRow->addWidget(w);
    // Beside the tabs, where the filters cannot crowd it out of sight.
    auto* tabRow = new QHBoxLayout;
    tabRow->addWidget(m_tabs);
    tabRow->addStretch(1);
    tabRow->addWidget(m_applyOrder);
    m_applyOrder->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(tabRow);
    layout->addLayout(filterRow);
    layout->addWidget(m_table, 1);

    // The model hands every cell edit here; storeCell returns whether the document changed.
    m_model->setEditor([this](int position, int column, const QVariant& value) {
        return storeCell(position, column, value);
    });
    // A tab change caused by the page's own filling is not treated as the user's.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (!m_filling)
            setTab(tab);
    });
    connect(m_nameFilter, &QLineEdit::textChanged, this, [this] { filterChanged(); });
    for (QComboBox* c : {m_satellite, m_cas, m_locked, m_skip, m_group})
        connect(c, &QComboBox::activated, this, [this] { filterChanged(); });
    connect(m_applyOrder, &QPushButton::clicked, this, [this] { applyOrder(); });
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { clickHeader(column); });
    connect(header, &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint& at) { showHeaderMenu(at); });
    connect(header, &QHeaderView::sectionMoved, this, [this] { saveColumns(); });
    // Resizes made while restoring columns or widening the name on first show are not saved, so
    // the spare width given to the name is not remembered.
    connect(header, &QHeaderView::sectionResized, this, [this] {
        if (!m_filling)
            saveColumns();
    });
    // The status line counts selected rows, so it is refreshed on each selection change.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit statusChanged(); });
    // The column under the cursor outlives a refill of the rows.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    m_column = current.column();
            });
    // Enter or Down in the name filter: to the first row shown.
    m_nameFilter->installEventFilter(this);
    // Columns are restored before the texts are set and the Apply Order button is updated; the
    // page starts hidden.
    restoreColumns();
    retranslate();
    updateApplyOrder();
    hide();
}

TablePage::~TablePage() = default;

// A language change rebuilds every text on the page.
void TablePage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

bool TablePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_nameFilter && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool toTable =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Down;
        if (toTable && key->modifiers() == Qt::NoModifier) {
            m_table->setFocus(Qt::OtherFocusReason);
            // With no rows shown, focus still moves to the table but nothing is selected.
            if (m_model->rowCount() > 0) {
                const QModelIndex first = m_model->index(0, kColName);
                m_table->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect |
                                                                      QItemSelectionModel::Rows);
            }
            return true;
        }
        // The first Escape clears the filter text; once it is empty, Escape moves focus to the
        // table.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (m_nameFilter->text().isEmpty())
                m_table->setFocus(Qt::OtherFocusReason);
            else
                m_nameFilter->clear();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Resets every tab, chooser, button and tooltip text; the choosers are rebuilt because their first
// entries carry translated text, and the model is told its header titles changed so the header
// asks for them again.
void TablePage::retranslate() {
    const auto t = [](const char* text) { return uiText("Table", text); };
    m_tabs->setTabText(0, t(TOVANEL_TR("Table", "TV")));
    m_tabs->setTabText(1, t(TOVANEL_TR("Table", "Radyo")));
    m_tabs->setTabToolTip(0, t(TOVANEL_TR("Table", "TV servislerinin tablosu")));
    m_tabs->setTabToolTip(1, t(TOVANEL_TR("Table", "Radyo servislerinin tablosu")));
    m_nameFilter->setPlaceholderText(t(TOVANEL_TR("Table", "Ada göre süz (Ctrl+F)")));
    m_nameFilter->setToolTip(t(TOVANEL_TR(
        "Table", "Adında bu metin geçen servisleri gösterir. Enter veya Aşağı ok ilk satıra geçer.")));
    m_satellite->setToolTip(t(TOVANEL_TR("Table", "Yalnız bu uydunun servislerini gösterir.")));
    m_cas->setItemText(0, t(TOVANEL_TR("Table", "CAS: hepsi")));
    m_cas->setItemText(1, t(TOVANEL_TR("Table", "Şifreli")));
    m_cas->setItemText(2, t(TOVANEL_TR("Table", "Şifresiz")));
    m_cas->setToolTip(t(TOVANEL_TR("Table", "Şifreli ya da şifresiz servisleri gösterir.")));
    m_locked->setItemText(0, t(TOVANEL_TR("Table", "Kilitli: hepsi")));
    m_locked->setItemText(1, t(TOVANEL_TR("Table", "Kilitli")));
    m_locked->setItemText(2, t(TOVANEL_TR("Table", "Kilitsiz")));
    m_locked->setToolTip(t(TOVANEL_TR("Table", "Kilitli ya da kilitsiz servisleri gösterir.")));
    m_skip->setItemText(0, t(TOVANEL_TR("Table", "Atla: hepsi")));
    m_skip->setItemText(1, t(TOVANEL_TR("Table", "Atlanan")));
    m_skip->setItemText(2, t(TOVANEL_TR("Table", "Atlanmayan")));
    m_skip->setToolTip(t(TOVANEL_TR("Table", "Atlanan ya da atlanmayan servisleri gösterir.")));
    m_group->setToolTip(
        t(TOVANEL_TR("Table", "Bir favori grubundaki ya da hiçbir gruptaki servisleri gösterir.")));
    m_applyOrder->setText(t(TOVANEL_TR("Table", "Sırayı listeye uygula")));
    m_table->setToolTip(t(TOVANEL_TR("Table", "Başlığa tıklayınca sıralar; Enter adı düzenler, Boşluk "
                                              "imlecin altındaki işareti değiştirir.")));
    m_table->horizontalHeader()->setToolTip(
        t(TOVANEL_TR("Table", "Tıklayınca sıralar, üçüncü tıklama liste sırasına döner; sağ tık sütunları "
                              "gizler ya da gösterir.")));
    fillChoosers();
    updateApplyOrder();
    m_model->headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

// The satellite chooser holds -1 for all, then each used satellite's index; the group chooser
// holds -2 for all, -1 for no group, then each used group's index. When the filter's value is not
// found, findData gives -1 and max picks the first entry.
void TablePage::fillChoosers() {
    const CTovanelDoc& doc = m_view.GetDocument();
    const TableFilter& f = m_model->filter();
    {
        const QSignalBlocker quiet(m_satellite);
        m_satellite->clear();
        m_satellite->addItem(uiText("Table", TOVANEL_TR("Table", "Tüm uydular")), -1);
        if (doc.hasData())
            for (std::size_t s = 0; s < usedSatellites(doc); ++s)
                m_satellite->addItem(fromReceiverName(doc.satellite(s).name()), static_cast<int>(s));
        m_satellite->setCurrentIndex(std::max(0, m_satellite->findData(f.satellite)));
    }
    {
        const QSignalBlocker quiet(m_group);
        m_group->clear();
        m_group->addItem(uiText("Table", TOVANEL_TR("Table", "Favori: hepsi")), -2);
        m_group->addItem(uiText("Table", TOVANEL_TR("Table", "Grupsuz")), -1);
        if (doc.hasData())
            for (std::size_t g = 0; g < usedGroups(doc); ++g)
                m_group->addItem(fromReceiverName(doc.favoriteGroup(g).name()), static_cast<int>(g));
        m_group->setCurrentIndex(std::max(0, m_group->findData(f.group)));
    }
    // The three-state choosers have fixed entries, so only their current index follows the filter.
    const QSignalBlocker q1(m_cas), q2(m_locked), q3(m_skip);
    m_cas->setCurrentIndex(f.cas);
    m_locked->setCurrentIndex(f.locked);
    m_skip->setCurrentIndex(f.skip);
}

// Called when the page is laid out: the tab follows the model's kind, the choosers are rebuilt
// from the document and the rows refill with the same selection and current service.
void TablePage::fill() {
    m_filling = true;
    {
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(kind() == ServiceKind::Tv ? 0 : 1);
    }
    fillChoosers();
    m_filling = false;
    const ServiceSelection sel = selection();
    refresh(sel.positions, m_model->positionOfRow(m_table->currentIndex().row()));
}

// Resets the model to the TV tab, list order and no filter, without firing filterChanged.
void TablePage::forgetState() {
    m_filling = true;
    // Filling: the field's signals stay on, so that its clear button follows.
    m_nameFilter->clear();
    m_model->setKind(ServiceKind::Tv);
    m_model->setSort(-1, false);
    m_model->setFilter({});
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    m_filling = false;
}

// Any tab other than 1 means TV, and the tab bar is set silently so the signal does not come back
// here; selecting the tab that is already shown changes nothing more.
void TablePage::setTab(int tab) {
    const ServiceKind kind = tab == 1 ? ServiceKind::Radio : ServiceKind::Tv;
    {
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(tab == 1 ? 1 : 0);
    }
    if (kind == m_model->kind())
        return;
    m_model->setKind(kind);
    m_table->scrollToTop();
    updateApplyOrder();
    emit statusChanged();
}

// Builds a fresh filter from all six widgets; a chooser without valid data counts as all (-1 for
// satellite, -2 for group). The selection is read before the model refilters and put back after,
// so services hidden by the new filter drop out of it.
void TablePage::filterChanged() {
    if (m_filling)
        return;
    TableFilter f;
    f.nameText = m_nameFilter->text();
    f.satellite = m_satellite->currentData().isValid() ? m_satellite->currentData().toInt() : -1;
    f.cas = std::max(0, m_cas->currentIndex());
    f.locked = std::max(0, m_locked->currentIndex());
    f.skip = std::max(0, m_skip->currentIndex());
    f.group = m_group->currentData().isValid() ? m_group->currentData().toInt() : -2;
    const ServiceSelection sel = selection();
    const int current = m_model->positionOfRow(m_table->currentIndex().row());
    m_model->setFilter(f);
    selectPositions(sel.positions, current);
    updateApplyOrder();
    emit statusChanged();
}

// The scroll position is read before the refill and restored after, so refilling the rows does not
// jump the view.
void TablePage::refresh(const std::vector<int>& positions, int current) {
    const int top = m_table->verticalScrollBar()->value();
    m_model->refresh();
    selectPositions(positions, current);
    m_table->verticalScrollBar()->setValue(top);
    updateApplyOrder();
    emit statusChanged();
}

void TablePage::focusFilter() {
    m_nameFilter->setFocus(Qt::ShortcutFocusReason);
    m_nameFilter->selectAll();
}

// Each header click cycles the sort: a new column sorts ascending, the same column again
// descending, a third click returns to list order; e.g. Name clicked three times gives ascending,
// descending, then list order.
void TablePage::clickHeader(int column) {
    QHeaderView* header = m_table->horizontalHeader();
    const ServiceSelection sel = selection();
    const int current = m_model->positionOfRow(m_table->currentIndex().row());
    if (m_model->sortColumn() != column)
        m_model->setSort(column, false);
    else if (!m_model->descending())
        m_model->setSort(column, true);
    else
        m_model->setSort(-1, false);
    header->setSortIndicatorShown(m_model->sortColumn() >= 0);
    if (m_model->sortColumn() >= 0)
        header->setSortIndicator(column, m_model->descending() ? Qt::DescendingOrder : Qt::AscendingOrder);
    selectPositions(sel.positions, current);
    updateApplyOrder();
}

// Ctrl+0 in the table: back to list order keeping the selection; nothing happens when already in
// list order.
void TablePage::showListOrder() {
    if (inListOrder())
        return;
    const ServiceSelection sel = selection();
    const int current = m_model->positionOfRow(m_table->currentIndex().row());
    m_model->setSort(-1, false);
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    selectPositions(sel.positions, current);
    updateApplyOrder();
}

// Applying needs a sorted table, no filter hiding rows and a loaded document, so the shown rows
// are exactly the whole list in a new order.
bool TablePage::canApplyOrder() const {
    return !inListOrder() && !m_model->hidesRows() && m_view.GetDocument().hasData();
}

void TablePage::updateApplyOrder() {
    const bool can = canApplyOrder();
    m_applyOrder->setEnabled(can);
    // The tooltip gives the reason the button is disabled: the table is in list order, or a filter
    // hides services.
    const char* why = can ? TOVANEL_TR("Table", "Tabloda görünen sırayı listenin sırası yapar (bir adım).")
                      : inListOrder()
                          ? TOVANEL_TR("Table", "Tablo liste sırasında: önce bir başlığa tıklayıp sıralayın.")
                          : TOVANEL_TR("Table", "Süzgeç bazı servisleri gizliyor: önce süzgeci temizleyin.");
    m_applyOrder->setToolTip(uiText("Table", why));
}

void TablePage::applyOrder() {
    if (!canApplyOrder())
        return;
    // Shown positions in display order become the new list order. Since nothing is hidden, shown
    // covers every position, and newPosition is its inverse: e.g. shown {2,0,1} gives
    // newPosition[2]=0, [0]=1, [1]=2, so selected {0,2} become {1,0}, sorted {0,1}.
    const std::vector<int>& shown = m_model->shownPositions();
    const std::vector<std::size_t> order(shown.begin(), shown.end());
    // The services selected now stand where they are shown.
    const ServiceSelection sel = selection();
    std::vector<int> newPosition(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        newPosition[order[k]] = static_cast<int>(k);
    std::vector<int> after;
    for (const int p : sel.positions)
        after.push_back(newPosition[static_cast<std::size_t>(p)]);
    std::sort(after.begin(), after.end());
    const int current = m_model->positionOfRow(m_table->currentIndex().row());
    {
        EditScope scope(m_view);
        m_view.GetDocument().ApplyServiceOrder(kind(), order);
    }
    // The list now has the order the sort showed, so dropping the sort leaves the rows where they
    // were while Alt moves and drops work again.
    m_model->setSort(-1, false);
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    refresh(after, current >= 0 ? newPosition[static_cast<std::size_t>(current)] : -1);
    reportOutcome(&m_view, uiText("Status", res::kStatusOrderApplied).arg(order.size()));
}

// Gives shown out of total services, with the selected count added only when more than one row is
// selected; empty when the document has no data.
QString TablePage::statusText() const {
    if (!m_view.GetDocument().hasData())
        return {};
    const int shown = m_model->rowCount();
    const int total = m_model->totalCount();
    const int selected = static_cast<int>(m_table->selectionModel()->selectedRows().size());
    if (selected > 1)
        return uiText("Table", TOVANEL_TR("Table", "%1 / %2 servis, %3 seçili"))
            .arg(shown)
            .arg(total)
            .arg(selected);
    return uiText("Table", TOVANEL_TR("Table", "%1 / %2 servis")).arg(shown).arg(total);
}

// Rows without a list position are skipped; the positions are sorted ascending, which the binary
// searches in storeCell and editFavourites rely on.
ServiceSelection TablePage::selection() const {
    ServiceSelection sel{kind(), {}};
    for (const QModelIndex& i : m_table->selectionModel()->selectedRows())
        if (const int p = m_model->positionOfRow(i.row()); p >= 0)
            sel.positions.push_back(p);
    std::sort(sel.positions.begin(), sel.positions.end());
    return sel;
}

// Maps positions back to rows, skipping any hidden by the filter. The current cell keeps the
// column last used (m_column); if the current service is hidden, the first selected one shown
// becomes current. Signals are blocked during the change, so the viewport is repainted and the
// status emitted once by hand at the end.
void TablePage::selectPositions(const std::vector<int>& positions, int current) {
    QItemSelection rows;
    for (const int p : positions)
        if (const int r = m_model->rowOfPosition(p); r >= 0)
            rows.select(m_model->index(r, 0), m_model->index(r, kColumnCount - 1));
    QItemSelectionModel* sm = m_table->selectionModel();
    const int column = m_column;
    const int currentRow = m_model->rowOfPosition(current);
    const QSignalBlocker quiet(sm);
    sm->clearSelection();
    if (currentRow >= 0)
        sm->setCurrentIndex(m_model->index(currentRow, column), QItemSelectionModel::NoUpdate);
    else if (!positions.empty() && m_model->rowOfPosition(positions.front()) >= 0)
        sm->setCurrentIndex(m_model->index(m_model->rowOfPosition(positions.front()), column),
                            QItemSelectionModel::NoUpdate);
    sm->select(rows, QItemSelectionModel::Select);
    m_table->viewport()->update();
    emit statusChanged();
}

// Moves take effect only in list order; while sorted, the keys do nothing.
void TablePage::moveSelection(blockorder::MoveKind move) {
    if (!inListOrder())
        return;
    const ServiceSelection sel = selection();
    m_actions.move(sel, move); // shown inside the step (setShowMoved)
}

// The row the selection was dropped on becomes a list position; a row without one or a sorted
// table ignores the drop.
void TablePage::dropSelectionOn(int row) {
    const int target = m_model->positionOfRow(row);
    if (!inListOrder() || target < 0)
        return;
    const ServiceSelection sel = selection();
    m_actions.moveTo(sel, static_cast<std::size_t>(target));
}

void TablePage::moveToPosition() {
    if (!inListOrder())
        return;
    const ServiceSelection sel = selection();
    m_actions.askAndMove(sel, m_askPosition);
}

// Offers the rename dialog the user's selection, the shown positions sorted into list order, and
// every position of the tab's kind.
void TablePage::renameMany() {
    const std::vector<int> selected = selection().positions;
    std::vector<std::size_t> shown(m_model->shownPositions().begin(), m_model->shownPositions().end());
    std::sort(shown.begin(), shown.end());
    // The table selects no row by itself: a selection in it is the user's.
    m_actions.renameMany(kind(),
                         RenameScope::offered({selected.begin(), selected.end()}, true, std::move(shown),
                                              allServicePositions(m_view.GetDocument(), kind())));
}

// Searches onward from the current service, or from the start when there is none. A duplicate
// hidden by the filter clears the filter and resets the choosers first, so the found service can
// be selected, scrolled to and focused.
void TablePage::nextDuplicate() {
    if (!m_view.GetDocument().hasData())
        return;
    const int currentPosition = m_model->positionOfRow(m_table->currentIndex().row());
    const auto next = m_actions.nextDuplicate(
        kind(), currentPosition >= 0 ? std::optional<int>(currentPosition) : std::nullopt);
    if (!next)
        return;
    if (m_model->rowOfPosition(*next) < 0) {
        // A filter hides it: show the whole tab again.
        m_filling = true;
        m_nameFilter->clear();
        m_model->setFilter({});
        fillChoosers();
        m_filling = false;
    }
    selectPositions({*next}, *next);
    m_table->scrollTo(m_table->currentIndex());
    m_table->setFocus(Qt::OtherFocusReason);
    updateApplyOrder();
}

// Nothing happens without a selection or when the user declines the confirmation, and the table is
// left as it was if the removal fails.
void TablePage::deleteSelection() {
    const ServiceSelection sel = selection();
    if (sel.empty() || !m_actions.confirmDelete(sel.positions.size()))
        return;
    // After removal the next service slides into the deleted row's place and becomes current,
    // clamped to the last row; e.g. deleting row 9 of 10 selects row 8. An empty table or no
    // current row leaves nothing selected.
    const int next = m_table->currentIndex().row();
    if (!m_actions.remove(sel))
        return;
    m_model->refresh();
    const int row = std::min(next, m_model->rowCount() - 1);
    const int position = m_model->positionOfRow(row);
    selectPositions(position >= 0 ? std::vector<int>{position} : std::vector<int>{}, position);
    updateApplyOrder();
}

// Only the three flag columns act, and only on a non-empty selection; the rows refill afterwards
// with the same selection and current service.
void TablePage::toggleFlag(int column) {
    if (column != kColScrambled && column != kColLocked && column != kColSkip)
        return;
    const ServiceSelection sel = selection();
    if (sel.empty())
        return;
    m_actions.toggleFlag(sel, flagOfColumn(column));
    refresh(sel.positions, m_model->positionOfRow(m_table->currentIndex().row()));
}

// Writes one edited cell into the document and returns false when nothing changed, including a
// service that cannot be edited; on any change the rows refill keeping the selection and current
// service.
bool TablePage::storeCell(int position, int column, const QVariant& value) {
    CTovanelDoc& doc = m_view.GetDocument();
    const auto s = editableServiceAt(doc, kind(), static_cast<std::size_t>(position));
    if (!s)
        return false;
    const ServiceSelection sel = selection();
    const int current = m_model->positionOfRow(m_table->currentIndex().row());
    switch (column) {
    case kColScrambled:
    case kColLocked:
    case kColSkip: {
        // A box of a selected row sets the flag on the whole selection.
        const bool inSelection = std::binary_search(sel.positions.begin(), sel.positions.end(), position);
        m_actions.toggleFlag(inSelection ? sel : ServiceSelection{kind(), {position}}, flagOfColumn(column));
        break;
    }
    case kColName: {
        // The text as typed against the text the editor opened with, before
        // any cut: an untouched name longer than the cell takes stays whole,
        // as the in-place editor leaves it.
        const std::string seed = CServiceListBox::renameSeed([&] {
            // The stored name is copied into a zero-filled 30-byte array, at most 29 bytes, so the
            // last byte stays zero; e.g. a 35-byte name keeps its first 29.
            std::array<char, 30> stored{};
            const std::string_view n = s->name();
            std::copy_n(n.begin(), std::min(n.size(), stored.size() - 1), stored.begin());
            return stored;
        }());
        if (value.toString() == fromReceiverName(seed))
            return false;
        // The typed text becomes bytes limited to the table's name length; text that cannot be
        // converted, or that converts to the seed's bytes, changes nothing.
        const std::optional<std::string> bytes = typedServiceName(value.toString(), kTableServiceNameBytes);
        if (!bytes || *bytes == seed)
            return false;
        const std::string& name = *bytes;
        {
            EditScope scope(m_view);
            s->setName(name);
        }
        reportOutcome(&m_view, uiText("Status", res::kStatusRenamed).arg(fromReceiverName(name)));
        break;
    }
    default: {
        // The delegate's range check keeps the value within sixteen bits for the service id and
        // thirteen for the PIDs, so the narrowing to 16 bits loses nothing; a value equal to the
        // stored one returns false without an edit.
        const unsigned v = value.toUInt();
        const auto v16 = static_cast<std::uint16_t>(v);
        const unsigned stored = column == kColServiceId  ? s->serviceId()
                                : column == kColVideoPid ? s->videoPid()
                                : column == kColAudioPid ? s->audioPid()
                                : column == kColPcrPid   ? s->pcrPid()
                                                         : s->pmtPid();
        if (stored == v)
            return false;
        EditScope scope(m_view);
        switch (column) {
        case kColServiceId:
            s->setServiceId(v16);
            break;
        case kColVideoPid:
            s->setVideoPid(v16);
            break;
        case kColAudioPid:
            // The audio PID is masked to its low thirteen bits, e.g. 8191 stays 8191.
            s->setAudioPid(v & 0x1FFFu);
            break;
        case kColPcrPid:
            s->setPcrPid(v16);
            break;
        default:
            s->setPmtPid(v16);
            break;
        }
        break;
    }
    }
    refresh(sel.positions, current);
    return true;
}

// Builds tab-separated text for the selected rows: the CSV header with commas turned into tabs,
// then one line per service in the table's shown order; empty when the document has no data.
QString TablePage::clipboardText() const {
    const CTovanelDoc& doc = m_view.GetDocument();
    if (!doc.hasData())
        return {};
    // The CSV's own rows, so that the text opens as the export would.
    listexport::ListRows rows = listexport::buildListRows(doc);
    // A tab or a line break inside a name would split the pasted row: it
    // becomes a space.
    const auto spaced = [](std::string& text) {
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    };
    // Group names are cleaned once here because every service line may repeat them.
    for (listexport::GroupRow& g : rows.groups)
        spaced(g.name);
    QString out = QString::fromUtf8(listexport::kCsvHeader).replace(QLatin1Char(','), QLatin1Char('\t'));
    out += QLatin1Char('\n');
    const ServiceSelection sel = selection();
    std::vector<int> shown;
    // Positions are turned into rows and sorted so the lines follow the table's shown order, not
    // list order; each row is turned back into a position, and any without one is skipped.
    for (const int p : sel.positions)
        shown.push_back(m_model->rowOfPosition(p));
    std::sort(shown.begin(), shown.end());
    for (const int r : shown) {
        const int p = m_model->positionOfRow(r);
        if (p < 0)
            continue;
        // The export rows are looked up by the position plus one.
        listexport::ServiceRow row = rows.row(kind(), static_cast<std::size_t>(p) + 1);
        spaced(row.name);
        if (row.tuning)
            spaced(row.tuning->satellite);
        // A spreadsheet takes the pasted text as the CSV file's cells: a
        // name that would run as a formula is guarded, one holding a quote
        // is quoted.
        out += QString::fromStdString(
            listexport::serviceLine(row, rows.groups, listexport::CsvCells::Guarded, '\t'));
        out += QLatin1Char('\n');
    }
    return out;
}

// Does nothing without a selection, so the clipboard is not overwritten with a header alone.
void TablePage::copyRows() {
    if (!selection().empty())
        QApplication::clipboard()->setText(clipboardText());
}

// Opens a checklist of the tab's groups for the selection; a group starts checked only when it
// holds every selected service. m_checklist, when set, stands in for the dialog.
void TablePage::editFavourites() {
    const ServiceSelection sel = selection();
    if (sel.empty())
        return;
    const auto groups = m_actions.groupsFor(kind());
    // A group counts as checked when it holds every selected service.
    std::vector<int> checked;
    for (const auto& group : groups) {
        const int g = group.first;
        if (std::all_of(sel.positions.begin(), sel.positions.end(),
                        [&](int p) { return m_model->inGroup(p, g); }))
            checked.push_back(g);
    }
    // The dialog runs under a request hold on the view; no result means cancelled, and nothing
    // changes.
    std::optional<std::vector<int>> chosen;
    if (m_checklist) {
        chosen = m_checklist(groups, checked);
    } else {
        const RequestHold hold(m_view);
        chosen = askFavouriteGroups(this, groups, checked);
    }
    if (!chosen)
        return;
    CTovanelDoc& doc = m_view.GetDocument();
    const int current = m_model->positionOfRow(m_table->currentIndex().row());
    // Every group the services went into is named, not only the last.
    QStringList said;
    {
        EditScope scope(m_view);
        // Each group is compared before and after: newly chosen groups get the selection added,
        // and any group left unchosen loses every selected service it holds. A group that held
        // only some of the services showed unchecked, so leaving it so removes those services from
        // it.
        for (const auto& entry : groups) {
            const int g = entry.first;
            const bool want = std::find(chosen->begin(), chosen->end(), g) != chosen->end();
            const bool had = std::find(checked.begin(), checked.end(), g) != checked.end();
            if (want && !had) {
                m_actions.addToGroup(sel, g, &said);
            } else if (!want && std::any_of(sel.positions.begin(), sel.positions.end(),
                                            [&](int p) { return m_model->inGroup(p, g); })) {
                // The selected services leave the group.
                const ConstFavoriteGroup group =
                    std::as_const(doc).favoriteGroup(static_cast<std::size_t>(g));
                std::vector<std::size_t> rows;
                // Only entries of this tab's kind whose entry is a selected position are collected
                // and removed in one call.
                for (std::size_t e = 0; e < usedEntries(group); ++e)
                    if (group.kind(e) == static_cast<std::uint8_t>(kind()) &&
                        std::binary_search(sel.positions.begin(), sel.positions.end(), int(group.entry(e))))
                        rows.push_back(e);
                if (!rows.empty())
                    doc.RemoveFavoriteEntries(static_cast<std::size_t>(g), rows);
            }
        }
    }
    refresh(sel.positions, current);
    if (!said.isEmpty())
        reportOutcome(&m_view, said.join(QStringLiteral("; ")));
}

// Hiding the last visible column is refused; the change is saved at once.
void TablePage::setColumnShown(int column, bool shown) {
    QHeaderView* header = m_table->horizontalHeader();
    if (!shown && header->count() - header->hiddenSectionCount() <= 1)
        return; // one column stays
    header->setSectionHidden(column, !shown);
    saveColumns();
}

// Lists every column with a box showing whether it is visible; the chosen action's checked state,
// already toggled by the menu, says whether to show or hide it.
void TablePage::showHeaderMenu(const QPoint& at) {
    QMenu menu(this);
    QHeaderView* header = m_table->horizontalHeader();
    for (int c = 0; c < kColumnCount; ++c) {
        QAction* a = menu.addAction(ServiceTableModel::columnTitle(c));
        a->setCheckable(true);
        a->setChecked(!header->isSectionHidden(c));
        a->setData(c);
    }
    if (QAction* chosen = menu.exec(header->mapToGlobal(at)))
        setColumnShown(chosen->data().toInt(), chosen->isChecked());
}

// Written on every move or resize of a column, except while m_filling is raised.
void TablePage::saveColumns() const {
    AppSettings().setValue(QString::fromUtf8(kHeaderKey), m_table->horizontalHeader()->saveState());
}

// Without saved state, each column gets its title plus four average characters, the name 26
// characters and the satellite 12, and the name is marked to take the spare width on first show.
// m_filling stops these resizes from being saved.
void TablePage::restoreColumns() {
    const QByteArray state = AppSettings().value(QString::fromUtf8(kHeaderKey)).toByteArray();
    m_filling = true;
    QHeaderView* header = m_table->horizontalHeader();
    if (!state.isEmpty()) {
        header->restoreState(state);
    } else {
        // Room for each title, and for a whole name in the name column.
        const QFontMetrics fm = header->fontMetrics();
        for (int c = 0; c < kColumnCount; ++c)
            header->resizeSection(c, fm.horizontalAdvance(ServiceTableModel::columnTitle(c)) +
                                         4 * fm.averageCharWidth());
        // A name of the full 22 bytes, and any room left once shown.
        header->resizeSection(kColName, 26 * fm.averageCharWidth());
        header->resizeSection(kColSatellite, 12 * fm.averageCharWidth());
        m_nameTakesSpare = true;
    }
    // The sort is the page's, never the header's remembered one.
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    m_filling = false;
}

// std::exchange clears the mark, so the name column widens only on the first show after default
// widths.
void TablePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!std::exchange(m_nameTakesSpare, false))
        return;
    // The first time the page shows without remembered widths, at its real
    // size: what the columns leave goes to the name. Not remembered, so a
    // larger window next time gives it more.
    QHeaderView* header = m_table->horizontalHeader();
    // The spare width is the viewport's width minus the total column width; e.g. a viewport of 900
    // pixels and columns of 760 give the name 140 more.
    const int spare = m_table->viewport()->width() - header->length();
    if (spare <= 0)
        return;
    m_filling = true;
    header->resizeSection(kColName, header->sectionSize(kColName) + spare);
    m_filling = false;
}

// Captures tab, sort, filter, selection, current service and scroll position, all as list
// positions, so restorePlace can rebuild the same view after the rows change.
EditPlace TablePage::place() const {
    EditPlace p;
    TablePlace& t = p.table;
    t.tab = kind() == ServiceKind::Tv ? 0 : 1;
    t.sortColumn = m_model->sortColumn();
    t.descending = m_model->descending();
    const TableFilter& f = m_model->filter();
    t.nameFilter = f.nameText.toStdString();
    t.satellite = f.satellite;
    t.cas = f.cas;
    t.locked = f.locked;
    t.skip = f.skip;
    t.group = f.group;
    t.selected = selection().positions;
    t.current = m_model->positionOfRow(m_table->currentIndex().row());
    t.topRow = m_table->verticalScrollBar()->value();
    return p;
}

// Sets the model directly, then syncs the widgets to it under m_filling, so setting the filter
// text does not run filterChanged. The three-state chooser indices are clamped to their three
// entries. A topRow below zero means scroll to the current service instead.
void TablePage::restorePlace(const EditPlace& place) {
    const TablePlace& t = place.table;
    m_filling = true;
    m_model->setKind(t.tab == 1 ? ServiceKind::Radio : ServiceKind::Tv);
    {
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(t.tab == 1 ? 1 : 0);
    }
    TableFilter f;
    f.nameText = QString::fromStdString(t.nameFilter);
    f.satellite = t.satellite;
    f.cas = std::clamp(t.cas, 0, 2);
    f.locked = std::clamp(t.locked, 0, 2);
    f.skip = std::clamp(t.skip, 0, 2);
    f.group = t.group;
    m_nameFilter->setText(f.nameText);
    m_model->setFilter(f);
    m_model->setSort(t.sortColumn, t.descending);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSortIndicatorShown(m_model->sortColumn() >= 0);
    if (m_model->sortColumn() >= 0)
        header->setSortIndicator(t.sortColumn, t.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    fillChoosers();
    m_filling = false;
    selectPositions(t.selected, t.current);
    if (t.topRow >= 0)
        m_table->verticalScrollBar()->setValue(t.topRow);
    else if (m_table->currentIndex().isValid())
        m_table->scrollTo(m_table->currentIndex());
    updateApplyOrder();
}

// Clears the form's detail fields and applies the page's rows, then covers the whole view, raises
// the page above the form and fills the table from the document.
void TablePage::layOut(int page) {
    // The whole form hides; the table lies over its area.
    m_view.ClearDetails();
    m_view.applyPageRows(page, 0, std::size(res::kPageTable));
    setGeometry(m_view.rect());
    show();
    raise();
    fill();
}

// Focus goes to the table only while the page is visible.
void TablePage::takeFocus(int) {
    if (isVisible())
        m_table->setFocus(Qt::OtherFocusReason);
}

} // namespace tovanel::ui
