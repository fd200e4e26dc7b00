/*
 * Draws the program's pictures in code with QPainter instead of loading image files: the splash
 * picture, the About picture and the toolbar icons. Two local helpers draw a dish and a satellite
 * around a given point at a given scale. splashPicture places them at fixed pixel positions, while
 * aboutPicture derives every position from the pixmap's size. toolbarImage paints one icon per
 * index onto a transparent button-sized pixmap.
 */
#include "app/pictures.h"

#include "platform/language.h"
#include "resources/menus.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tovanel::ui {

namespace {

// A dish on a short mast, facing up and to the right.
void drawDish(QPainter& p, QPointF foot, double r) {
    // Saving and restoring keeps the translate, rotate, pen and brush below from reaching the
    // caller's later drawing.
    p.save();
    p.setPen(QPen(QColor(200, 205, 215), r * 0.08));
    p.drawLine(foot, foot + QPointF(r * 0.2, -r * 0.9));
    // The mast's top becomes the origin. With r = 48 and a foot at (90, 228), it lands at (99.6,
    // 184.8), so the bowl is drawn around that point.
    p.translate(foot + QPointF(r * 0.2, -r * 0.9));
    p.rotate(-35);
    QPainterPath bowl;
    bowl.moveTo(-r, 0);
    // The control point lies below the rim in the rotated frame, so the curve sags into a bowl.
    // Closing the path joins the rim ends.
    bowl.quadTo(0, r * 0.9, r, 0);
    bowl.closeSubpath();
    QLinearGradient g(0, 0, 0, r);
    g.setColorAt(0, QColor(240, 240, 245));
    g.setColorAt(1, QColor(150, 160, 175));
    p.setBrush(g);
    p.setPen(QPen(QColor(90, 100, 120), r * 0.04));
    p.drawPath(bowl);
    p.setPen(QPen(QColor(200, 205, 215), r * 0.05));
    // Two feed arms run from near the rim to the feed at (0, -0.8r), which the dark dot marks.
    p.drawLine(QPointF(-r * 0.7, r * 0.1), QPointF(0, -r * 0.8));
    p.drawLine(QPointF(r * 0.7, r * 0.1), QPointF(0, -r * 0.8));
    p.setBrush(QColor(60, 60, 70));
    p.drawEllipse(QPointF(0, -r * 0.8), r * 0.1, r * 0.1);
    p.restore();
}

// A small satellite: a body with two solar wings.
void drawSatellite(QPainter& p, QPointF c, double s) {
    p.save();
    p.translate(c);
    p.rotate(-20);
    p.setPen(QPen(QColor(20, 30, 60), s * 0.05));
    p.setBrush(QColor(70, 110, 200));
    // The wings span -1.6s to -0.5s and 0.5s to 1.6s, so they meet the body's edges at ±0.5s. The
    // body is drawn last, over them.
    p.drawRect(QRectF(-s * 1.6, -s * 0.3, s * 1.1, s * 0.6));
    p.drawRect(QRectF(s * 0.5, -s * 0.3, s * 1.1, s * 0.6));
    p.setBrush(QColor(225, 185, 60));
    p.drawRect(QRectF(-s * 0.5, -s * 0.45, s, s * 0.9));
    p.restore();
}

} // namespace

QPixmap splashPicture() {
    // The size is fixed, so every position below is in pixels of this 420 by 260 picture.
    QPixmap pm(420, 260);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, pm.height());
    sky.setColorAt(0, QColor(8, 16, 48));
    sky.setColorAt(1, QColor(30, 70, 130));
    // The gradient covers the whole pixmap, whose contents are undefined until filled.
    p.fillRect(pm.rect(), sky);
    // A few fixed stars.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    static constexpr int kStars[][2] = {{30, 20}, {95, 45},  {160, 15},  {250, 35},  {310, 60}, {390, 25},
                                        {60, 90}, {205, 80}, {355, 105}, {120, 120}, {285, 12}, {15, 140}};
    for (const auto& s : kStars)
        p.drawEllipse(QPointF(s[0], s[1]), 1.2, 1.2);
    // The signal from the satellite to the dish.
    drawSatellite(p, QPointF(330, 70), 22);
    p.setBrush(Qt::NoBrush);
    // There are three arcs centred on the satellite at (330, 70), with radii 30, 60 and 90. Their
    // alpha is 160, 120 and 80, so they fade outward. Angles are in sixteenths of a degree: they
    // start at 200° and span 50°, down and to the left toward the dish.
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(QColor(120, 200, 255, 200 - 40 * i), 2));
        p.drawArc(QRectF(330 - 30.0 * i, 70 - 30.0 * i, 60.0 * i, 60.0 * i), 200 * 16, 50 * 16);
    }
    // Ground and dish.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 35));
    // The ground band runs from y 225 to the bottom edge, so the dish's foot at 228 stands inside
    // it.
    p.drawRect(QRectF(0, 225, pm.width(), 35));
    drawDish(p, QPointF(90, 228), 48);
    // Title.
    QFont title(QStringLiteral("Sans Serif"), 26, QFont::Bold);
    title.setStyleHint(QFont::SansSerif);
    p.setFont(title);
    p.setPen(QColor(245, 245, 250));
    p.drawText(QRectF(150, 120, 260, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tovanel"));
    QFont sub(QStringLiteral("Sans Serif"), 10);
    sub.setStyleHint(QFont::SansSerif);
    p.setFont(sub);
    p.setPen(QColor(190, 210, 235));
    p.drawText(QRectF(152, 165, 260, 24), Qt::AlignLeft | Qt::AlignVCenter,
               uiText("Dialog", TOVANEL_TR("Dialog", "Channel list editor and loader")));
    return pm;
}

QPixmap aboutPicture(QSize size) {
    // An empty size falls back to 92 by 92. At that width the satellite's scale is 8.28 and the
    // dish's radius is 20.24.
    QPixmap pm(size.isEmpty() ? QSize(92, 92) : size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, pm.height());
    sky.setColorAt(0, QColor(8, 16, 48));
    sky.setColorAt(1, QColor(30, 70, 130));
    p.fillRect(pm.rect(), sky);
    const double w = pm.width();
    const double h = pm.height();
    drawSatellite(p, QPointF(w * 0.7, h * 0.25), w * 0.09);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 35));
    p.drawRect(QRectF(0, h * 0.85, w, h * 0.15));
    drawDish(p, QPointF(w * 0.3, h * 0.86), w * 0.22);
    return pm;
}

QIcon toolbarImage(int index) {
    QPixmap pm(res::kToolbarButtonWidth, res::kToolbarButtonHeight);
    // The transparent fill lets the toolbar show through wherever nothing is painted.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(30, 30, 40);
    p.setPen(QPen(ink, 1));
    auto arrow = [&](bool up, QColor c) {
        p.setBrush(c);
        QPolygonF poly;
        // The up arrow's point is at y 1 and the down arrow's point at y 14. The shaft is 5 pixels
        // wide in both.
        if (up)
            poly << QPointF(8, 1) << QPointF(14, 7) << QPointF(10.5, 7) << QPointF(10.5, 13)
                 << QPointF(5.5, 13) << QPointF(5.5, 7) << QPointF(2, 7);
        else
            poly << QPointF(8, 14) << QPointF(14, 8) << QPointF(10.5, 8) << QPointF(10.5, 2)
                 << QPointF(5.5, 2) << QPointF(5.5, 8) << QPointF(2, 8);
        p.drawPolygon(poly);
    };
    auto digit = [&](int n, QColor c) {
        p.setBrush(c);
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 12), 2, 2);
        QFont f(QStringLiteral("Sans Serif"));
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 16, 15), Qt::AlignCenter, QString::number(n));
    };
    switch (index) {
    case 0: // open: a folder
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(1.5, 4.5, 13, 9));
        p.drawRect(QRectF(1.5, 2.5, 5, 2));
        break;
    case 1: // save: a disk
        p.setBrush(QColor(70, 100, 180));
        p.drawRect(QRectF(1.5, 1.5, 13, 12));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        break;
    case 2: // read from the receiver
        arrow(false, QColor(60, 170, 80));
        break;
    case 3: // write to the receiver
        arrow(true, QColor(210, 90, 60));
        break;
    case 4: // serial port: a connector
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(1.5, 4.5, 13, 6), 2, 2);
        p.setBrush(ink);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(4 + 2.7 * i, 7.5), 0.8, 0.8);
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        // Indices 5 to 9 show the digits 1 to 5. Their red part rises by 40 from 40 to 200.
        digit(index - 4, QColor(40 + 40 * (index - 5), 90, 160));
        break;
    // Every index other than 0 to 9, negative ones included, gets this icon.
    default: // about
        p.setBrush(QColor(60, 120, 200));
        p.drawEllipse(QRectF(1.5, 1, 13, 13));
        QFont f(QStringLiteral("Sans Serif"));
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 16, 15), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    // Painting is finished before the pixmap is wrapped in the icon.
    p.end();
    return QIcon(pm);
}

} // namespace tovanel::ui
