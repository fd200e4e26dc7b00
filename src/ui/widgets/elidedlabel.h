#pragma once

#include <QLabel>
#include <QResizeEvent>
#include <QShowEvent>

namespace tovanel::ui {

// A one-line label that shortens its text in the middle to the width it is
// given and names the text whole in its tool tip: a long text (a file name)
// never widens the window it sits in.
class ElidedLabel final : public QLabel {
  public:
    explicit ElidedLabel(QWidget* parent = nullptr) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    void setFullText(const QString& text) {
        m_full = text;
        setToolTip(text);
        elide();
    }
    const QString& fullText() const { return m_full; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        elide();
    }
    void showEvent(QShowEvent* event) override {
        QLabel::showEvent(event);
        elide();
    }

  private:
    // Hidden, it has no width of its own yet: the text stays whole.
    void elide() {
        setText(isVisible() ? fontMetrics().elidedText(m_full, Qt::ElideMiddle, contentsRect().width())
                            : m_full);
    }

    QString m_full;
};

} // namespace tovanel::ui
