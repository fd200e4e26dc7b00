/*
 * Keeps a list of rows that each carry a colour in kRowColorRole, with an index-based row
 * interface that blocks the widget's own signals around each change, and leaves a Delete request
 * for a dispatcher. SetStrings in the header writes rows through setRowQuietly with the model's
 * signals blocked, then calls rowsChanged once for the whole block. Selection is read from and
 * written to the selection model's ranges, so large blocks cost one range each. The Delete key
 * records the row and emits pendingRequest. Subclasses may replace onDeleteKey, and
 * askDeleteSelection picks the single or the counted question from selectionCount.
 */
#include "widgets/colorlistbox.h"

#include "platform/popupchooser.h"
#include "resources/messages.h"
#include "widgets/rowpainter.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace tovanel::ui {

CColorListBox::CColorListBox(bool ownerDrawn, QWidget* parent)
    : QListWidget(parent), m_ownerDrawn(ownerDrawn) {
    // One row selected at a time; the favourite list switches to extended selection after this
    // constructor runs.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUniformItemSizes(true);
    if (ownerDrawn)
        setItemDelegate(new ColorRowDelegate(this));
}

int CColorListBox::AddString(const QString& text, unsigned color) {
    return InsertString(-1, text, color);
}

int CColorListBox::InsertString(int index, const QString& text, unsigned color) {
    const QSignalBlocker quiet(this);
    // Any index outside 0..count() appends: with 5 rows, index 9 or -1 becomes 5, and that clamped
    // index is what is returned.
    if (index < 0 || index > count())
        index = count();
    auto* item = new QListWidgetItem(text);
    item->setData(kRowColorRole, color);
    insertItem(index, item);
    return index;
}

int CColorListBox::DeleteString(int index) {
    if (index < 0 || index >= count())
        return -1;
    const QSignalBlocker quiet(this);
    // takeItem hands the item over to the caller, so it is deleted here; the count after the
    // removal is the result.
    delete takeItem(index);
    return count();
}

bool CColorListBox::SetString(int index, const QString& text, unsigned color) {
    QListWidgetItem* it = item(index);
    if (!it)
        return false;
    const QSignalBlocker quiet(this);
    it->setText(text);
    it->setData(kRowColorRole, color);
    return true;
}

void CColorListBox::setRowQuietly(int index, const QString& text, unsigned color) {
    QListWidgetItem* it = item(index);
    it->setText(text);
    it->setData(kRowColorRole, color);
}

// Tells views about the rows SetStrings wrote while the model's signals were blocked: one
// dataChanged over first..last for text and colour, instead of one signal a row.
void CColorListBox::rowsChanged(int first, int last) {
    const QSignalBlocker quiet(this);
    emit model()->dataChanged(model()->index(first, 0), model()->index(last, 0),
                              {Qt::DisplayRole, kRowColorRole});
}

void CColorListBox::ResetContent() {
    const QSignalBlocker quiet(this);
    clear();
}

bool CColorListBox::SetCurSel(int index) {
    const QSignalBlocker quiet(this);
    // An out-of-range index still clears the selection and the current row; only -1 counts as
    // success.
    if (index < 0 || index >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return index == -1;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(index));
    return true;
}

QString CColorListBox::GetText(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

unsigned CColorListBox::GetItemData(int index) const {
    const QListWidgetItem* it = item(index);
    // A missing row reads as 0, the same value as a row that uses the system colours.
    return it ? it->data(kRowColorRole).toUInt() : 0;
}

bool CColorListBox::SetItemData(int index, unsigned color) {
    QListWidgetItem* it = item(index);
    if (!it)
        return false;
    it->setData(kRowColorRole, color);
    return true;
}

int CColorListBox::selectedRow() const {
    // The first selected row in list order, for a list that selects several.
    int first = -1;
    // The ranges are not sorted by row, so the smallest top is kept: ranges 8..9 and 2..3 give 2.
    for (const QItemSelectionRange& range : selectionModel()->selection())
        if (range.isValid() && (first < 0 || range.top() < first))
            first = range.top();
    return first;
}

std::vector<int> CColorListBox::selectedRows() const {
    // Read from the selection's ranges: the model's own per-row query costs
    // a search of every range for each row, which a drag of a block of
    // hundreds repeats on every step.
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        if (range.isValid())
            for (int r = range.top(); r <= range.bottom(); ++r)
                rows.push_back(r);
    // Overlapping ranges can list a row twice; sort plus unique give each row once, ascending.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CColorListBox::selectRows(const std::vector<int>& rows, int current) {
    const QSignalBlocker quiet(this);
    const auto valid = [this](int row) { return row >= 0 && row < count(); };
    QItemSelection selection;
    // Runs of rows as ranges, so that a block of thousands is one range.
    for (std::size_t k = 0; k < rows.size();) {
        std::size_t e = k;
        while (e + 1 < rows.size() && rows[e + 1] == rows[e] + 1)
            ++e;
        if (valid(rows[k]) && valid(rows[e]))
            selection.select(model()->index(rows[k], 0), model()->index(rows[e], 0));
        k = e + 1;
    }
    // NoUpdate moves the current row without touching the selection, which the ClearAndSelect
    // below then replaces with exactly the runs.
    if (valid(current))
        selectionModel()->setCurrentIndex(model()->index(current, 0), QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (valid(current))
        scrollTo(model()->index(current, 0));
}

PopupChooser& CColorListBox::popupChooser() const {
    // Without a chooser set, menus go to the shared QtPopupChooser instance.
    return m_popups ? *m_popups : QtPopupChooser::instance();
}

void CColorListBox::clearPending() {
    m_selAtDelete = -1;
    m_deleteKey = false;
}

void CColorListBox::postDeleteKey(int row) {
    // The row and the flag stay until takeDeleteKey or clearPending; the signal only asks the view
    // to run its dispatcher.
    m_selAtDelete = row;
    m_deleteKey = true;
    emit pendingRequest();
}

void CColorListBox::onDeleteKey(int row) {
    postDeleteKey(row);
}

void CColorListBox::keyPressEvent(QKeyEvent* event) {
    // Delete acts on the first selected row, not the current one, and the key still passes on to
    // QListWidget afterwards.
    if (event->key() == Qt::Key_Delete) {
        const int sel = selectedRow();
        if (sel >= 0)
            onDeleteKey(sel);
    }
    QListWidget::keyPressEvent(event);
}

bool CColorListBox::askDeleteSelection(const res::MessageText& one, const res::MessageText& many) const {
    if (!m_ask)
        return false;
    const int n = selectionCount();
    // Zero or one selected rows both use `one`; several build the text of `many` with the count
    // and keep its caption and icon.
    if (n <= 1)
        return m_ask(one);
    // Several rows: one question naming the count.
    const std::string text = res::withCount(many, static_cast<std::size_t>(n));
    return m_ask(res::MessageText{text, many.caption, many.icon});
}

std::optional<blockorder::MoveKind> moveKindForKey(int key) {
    // Only these four keys map; the caller decides whether Alt was held.
    switch (key) {
    case Qt::Key_Up:
        return blockorder::MoveKind::Up;
    case Qt::Key_Down:
        return blockorder::MoveKind::Down;
    case Qt::Key_Home:
        return blockorder::MoveKind::Top;
    case Qt::Key_End:
        return blockorder::MoveKind::Bottom;
    default:
        return std::nullopt;
    }
}

} // namespace tovanel::ui
