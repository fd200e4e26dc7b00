#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class QListWidget;

namespace tovanel::ui {

// Item-data role holding a row's colour as 0xRRGGBB; 0 means the system colours.
inline constexpr int kRowColorRole = Qt::UserRole + 1;

inline unsigned rowColorValue(const QColor& c) {
    return c.rgb() & 0xFFFFFFu;
}

// Paints owner-drawn list rows: a selected row on black, others on the window
// colour, the text in the row's own colour when it has one.
class ColorRowDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The text colour a row is drawn in.
    static QColor textColor(unsigned rowColor, bool selected, bool enabled, const QPalette& palette);
};

// Every owner-drawn row is as high as a menu check mark.
int ownerDrawRowHeight(const QWidget* list);

} // namespace tovanel::ui
