/*
 * Turns dialog-unit layouts into pixels from a font's metrics and picks a dialog font from the
 * installed families. The horizontal base is the average character width of the 52 Latin letters,
 * and the vertical base is the font height.
 */
#include "platform/dialogunits.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <cstdlib>

namespace tovanel::ui {

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics fm(font);
    const int width =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // width/26 is twice the average width; adding 1 and halving rounds it half up. For example,
    // width 364 gives 14, then 15/2 = 7.
    m_baseX = (width / 26 + 1) / 2;
    m_baseY = fm.height();
}

// The product is formed in long long, so a*b cannot overflow int. Adding c/2 to the magnitude
// rounds negative values the same way as positive ones: -3·7/4 gives p = -21 and q = (21+2)/4 = 5,
// so the result is -5. c must be positive.
int DialogUnits::mulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    const long long q = (std::llabs(p) + c / 2) / c;
    return static_cast<int>(p < 0 ? -q : q);
}

QFont pickFont(std::span<const char* const> wanted, int points) {
    static constexpr const char* kFallbacks[] = {
        "Tahoma", "Verdana", "Liberation Sans", "Arial", "DejaVu Sans Condensed", "DejaVu Sans"};
    const QStringList installed = QFontDatabase::families();
    // Installed families are matched without regard to case; the wanted list is tried in order
    // before the fallback list.
    auto find = [&](const char* family) {
        return installed.contains(QString::fromUtf8(family), Qt::CaseInsensitive);
    };
    QString chosen;
    for (const char* f : wanted)
        if (find(f)) {
            chosen = QString::fromUtf8(f);
            break;
        }
    if (chosen.isEmpty())
        for (const char* f : kFallbacks)
            if (find(f)) {
                chosen = QString::fromUtf8(f);
                break;
            }
    // When nothing matched, the sans-serif style hint lets Qt's font matching substitute for the
    // generic name.
    QFont font(chosen.isEmpty() ? QStringLiteral("Sans Serif") : chosen, points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace tovanel::ui
