/*
 * A single-selection list with an always-visible vertical scroll bar and uniform rows. Each row's
 * colour is kept under kRowColorRole for the delegate that owner-drawn lists install. Delete on a
 * selected row only records that row in `selAtDelete` and sets `deleteKey` to 1; nothing is
 * removed here.
 */
#include "colorlistbox.h"

#include "platform/rowpainter.h"

#include <QKeyEvent>

namespace tovanel::ui {

CColorListBox::CColorListBox(bool ownerDrawn, QWidget* parent)
    : QListWidget(parent), m_ownerDrawn(ownerDrawn) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUniformItemSizes(true);
    if (ownerDrawn)
        setItemDelegate(new ColorRowDelegate(this));
}

int CColorListBox::AddString(const QString& text, unsigned color) {
    auto* item = new QListWidgetItem(text);
    item->setData(kRowColorRole, color);
    addItem(item);
    // addItem appends, so the new row is the last one.
    return count() - 1;
}

int CColorListBox::selectedRow() const {
    const auto items = selectedItems();
    // -1 when nothing is selected.
    return items.isEmpty() ? -1 : row(items.front());
}

void CColorListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        const int sel = selectedRow();
        if (sel >= 0) {
            selAtDelete = sel;
            deleteKey = 1;
        }
    }
    // The base class still receives every key, Delete included.
    QListWidget::keyPressEvent(event);
}

} // namespace tovanel::ui
