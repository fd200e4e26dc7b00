#pragma once

#include <QLabel>
#include <QStringList>

#include <algorithm>

namespace tovanel::ui {

// A one-line label as wide as the widest of the texts it may show, measured in
// its font of the moment: a text that changes (counts that grow) neither wraps
// nor widens the window.
class OneLineLabel final : public QLabel {
  public:
    explicit OneLineLabel(QWidget* parent = nullptr) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }

    void setWidestTexts(const QStringList& texts) {
        m_widest = texts;
        updateGeometry();
    }

    QSize sizeHint() const override { return {widest(), QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

  private:
    int widest() const {
        int width = fontMetrics().horizontalAdvance(text());
        for (const QString& t : m_widest)
            width = std::max(width, fontMetrics().horizontalAdvance(t));
        return width + 2 * (frameWidth() + margin());
    }

    QStringList m_widest;
};

} // namespace tovanel::ui
