#pragma once

#include <QLabel>
#include <QResizeEvent>

namespace tovanel::ui {

// A label that wraps its text and keeps the height of every line the text
// needs at its width. A wrapping label in a box layout nested in another gets
// the height of one line, and a longer text then runs under the widget below.
class WrappedLabel final : public QLabel {
  public:
    explicit WrappedLabel(QWidget* parent = nullptr) : QLabel(parent) { setWordWrap(true); }

    void setWrappedText(const QString& text) {
        setText(text);
        fitHeight();
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        if (event->oldSize().width() != width())
            fitHeight();
    }

  private:
    void fitHeight() { setMinimumHeight(text().isEmpty() ? 0 : heightForWidth(width())); }
};

} // namespace tovanel::ui
