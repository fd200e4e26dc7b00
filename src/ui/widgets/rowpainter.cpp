/*
 * Owner-draws list rows from their item data. The colour in kRowColorRole picks the pen through
 * textColor. The background is black for a selected row and the palette's Base otherwise, and the
 * focus frame is drawn by the widget's style, or the application's when there is no widget.
 * sizeHint keeps the base width but replaces the height with ownerDrawRowHeight, so all rows of a
 * list share one height. Painter state is saved before drawing and restored after it.
 */
#include "widgets/rowpainter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace tovanel::ui {

QColor ColorRowDelegate::textColor(unsigned rowColor, bool selected, bool enabled, const QPalette& palette) {
    // A non-zero row colour wins even on a selected row. Only a disabled, unselected row falls
    // back to the disabled text colour, so a scrambled service stays red on the black selection.
    if (rowColor != 0) {
        if (!enabled && !selected)
            return palette.color(QPalette::Disabled, QPalette::Text);
        // The stored value is 0xRRGGBB with no alpha, so 0xFF000000 is added to make the colour
        // opaque.
        return QColor::fromRgb(static_cast<QRgb>(rowColor | 0xFF000000u));
    }
    if (selected)
        return palette.color(QPalette::Active, QPalette::HighlightedText);
    if (!enabled)
        return palette.color(QPalette::Disabled, QPalette::Text);
    // Ordinary rows use WindowText, not Text.
    return palette.color(QPalette::Active, QPalette::WindowText);
}

void ColorRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // An invalid index paints nothing, not even the background.
    if (!index.isValid() || index.row() < 0)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const bool enabled = option.state & QStyle::State_Enabled;
    painter->save();
    painter->fillRect(option.rect, selected ? QColor(Qt::black) : option.palette.color(QPalette::Base));
    const unsigned color = index.data(kRowColorRole).toUInt();
    painter->setPen(textColor(color, selected, enabled, option.palette));
    painter->setFont(option.font);
    QString text = index.data(Qt::DisplayRole).toString();
    // One line, tabs expanded to the usual eight average characters.
    const int tab = option.fontMetrics.averageCharWidth() * 8;
    QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
    to.setWrapMode(QTextOption::NoWrap);
    // When the font reports no average width, an 8-pixel tab stop keeps the distance positive.
    to.setTabStopDistance(tab > 0 ? tab : 8);
    painter->drawText(QRectF(option.rect), text, to);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect fr;
        fr.rect = option.rect;
        fr.state = option.state;
        // The focus frame gets the same background as the row's fill, so the style draws it
        // against the colour actually painted.
        fr.backgroundColor = selected ? QColor(Qt::black) : option.palette.color(QPalette::Base);
        const QWidget* w = option.widget;
        (w ? w->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, painter, w);
    }
    painter->restore();
}

QSize ColorRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(ownerDrawRowHeight(option.widget));
    return s;
}

int ownerDrawRowHeight(const QWidget* list) {
    const QStyle* style = list ? list->style() : QApplication::style();
    const int mark = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list);
    // Never clip the text when the style's check mark is smaller than the font.
    const int text = list ? list->fontMetrics().height() : QFontMetrics(QApplication::font()).height();
    // The taller of the two wins: a 13-pixel indicator with a 16-pixel font gives 16.
    return mark > text ? mark : text;
}

} // namespace tovanel::ui
