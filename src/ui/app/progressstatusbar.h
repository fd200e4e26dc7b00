#pragma once

#include "common/progress.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>

#include <tuple>

namespace tovanel::ui {

// The colours of a progress bar; back and back text default to the button
// face and its text.
struct ProgressColors {
    QColor start{255, 0, 0};
    QColor end{0, 0, 255};
    QColor back;
    QColor text{255, 255, 255};
    // The text's colour where it stands over the back colour.
    QColor backText;

    bool operator==(const ProgressColors&) const = default;
};

// A progress bar that paints itself as a gradient of whole colour strips from
// its start to its end colour, up to the strip that crosses the position, with
// the percentage centred over it, in the text colour over the strips and in
// the back text colour over the rest. At either end of the range (and outside it)
// it shows only the button face.
class CPercentProgressCtrl final : public QProgressBar {
    Q_OBJECT
  public:
    explicit CPercentProgressCtrl(QWidget* parent = nullptr);

    void SetRange(int lower, int upper);
    void SetPos(int position);
    int upper() const { return m_upper; }
    int position() const { return m_position; }

    void setColors(const ProgressColors& colors);
    const ProgressColors& colors() const { return m_colors; }
    // Whether the percentage is drawn over the bar.
    void setShowPercent(bool show);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // What a paint at the current position would draw: whether the range
    // is shown, the filled width and the text.
    std::tuple<bool, int, QString> drawn() const;

    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
    ProgressColors m_colors;
    bool m_showPercent = false;
};

// The frame's status bar: pane 0 (the message pane) can carry a progress bar
// in its right two thirds while its caption stands in the left third.
class CProgressStatusBar final : public QStatusBar, public Progress {
    Q_OBJECT
  public:
    explicit CProgressStatusBar(QWidget* parent = nullptr);
    ~CProgressStatusBar() override;

    // Pane 0: the label that shows the idle text when nothing else stands there.
    void setMessagePane(QLabel* pane, QString idleText);
    QLabel* messagePane() const { return m_pane; }

    void StartProgress(std::string_view caption, int lower, int upper, int position) override;
    void SetProgressPos(int position) override;
    void StopProgress() override;
    void SetProgressCaption(std::string_view caption) override;

    bool progressShown() const { return m_progressShown; }
    // The bar while it is up, else null.
    CPercentProgressCtrl* progressCtrl() const { return m_progress; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void placeBar();

    bool m_progressShown = false;
    QPointer<CPercentProgressCtrl> m_progress;
    QLabel* m_pane = nullptr;
    QString m_idleText;
};

} // namespace tovanel::ui
