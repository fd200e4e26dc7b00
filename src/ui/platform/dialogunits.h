#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <span>

namespace tovanel::ui {

// Converts dialog units to pixels from a font's metrics: a horizontal unit is
// a quarter of the font's average character width, a vertical unit an eighth
// of its height.
class DialogUnits final {
  public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}

    int baseX() const { return m_baseX; }
    int baseY() const { return m_baseY; }
    int x(int units) const { return mulDiv(units, m_baseX, 4); }
    int y(int units) const { return mulDiv(units, m_baseY, 8); }
    // The corners are converted, not the size: two controls that touch in
    // dialog units touch in pixels too, whatever the rounding.
    QRect rect(int left, int top, int width, int height) const {
        return QRect(QPoint(x(left), y(top)), QPoint(x(left + width) - 1, y(top + height) - 1));
    }

  private:
    // a·b/c rounded half away from zero.
    static int mulDiv(int a, int b, int c);
    int m_baseX;
    int m_baseY;
};

// The first family of `wanted` that is installed, else a close sans-serif, at
// the given point size.
QFont pickFont(std::span<const char* const> wanted, int points);

} // namespace tovanel::ui
