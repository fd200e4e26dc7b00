#pragma once

#include <QBasicTimer>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QEvent;

namespace tovanel::ui {

// The picture shown at start-up for 1.5 s or until the first key or mouse
// button press, which it swallows.
class CSplashWnd final : public QWidget {
    Q_OBJECT
  public:
    ~CSplashWnd() override;

    static void ShowSplash(QWidget* parent);
    static void HideSplash();
    // True when the event was the first input while the splash was up.
    static bool FilterSplashInput(QEvent* event);

    static inline bool splashEnabled = true;
    static inline CSplashWnd* splashInstance = nullptr;
    static constexpr int kSplashMilliseconds = 1500;
    // The period of the timer that ends the splash by itself; 0 when none runs.
    int timerInterval() const { return m_timer.isActive() ? m_timerInterval : 0; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    CSplashWnd(QWidget* owner, QPixmap picture);

    QPixmap m_picture;
    QPointer<QWidget> m_owner;
    QBasicTimer m_timer;
    int m_timerInterval = 0;
};

} // namespace tovanel::ui
