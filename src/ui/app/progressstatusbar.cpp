#include "app/progressstatusbar.h"

#include "platform/language.h"
#include "platform/qtprompter.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tovanel::ui {

namespace {
constexpr int kProgressCtrlId = 59492;

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor buttonText() {
    return QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
}
} // namespace

CPercentProgressCtrl::CPercentProgressCtrl(QWidget* parent) : QProgressBar(parent) {
    m_colors.back = buttonFace();
    m_colors.backText = buttonText();
    setTextVisible(false);
    setProperty("controlId", kProgressCtrlId);
}

void CPercentProgressCtrl::setColors(const ProgressColors& colors) {
    if (colors == m_colors)
        return;
    m_colors = colors;
    update();
}

void CPercentProgressCtrl::setShowPercent(bool show) {
    if (show == m_showPercent)
        return;
    m_showPercent = show;
    update();
}

void CPercentProgressCtrl::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
    m_position = lower;
    setRange(lower, std::max(lower, upper));
    update();
}

void CPercentProgressCtrl::SetPos(int position) {
    // A full read sets the position thousands of times; repaint only when a
    // pixel or the text would change.
    const auto before = drawn();
    m_position = position;
    if (drawn() == before)
        return;
    // The base class repaints on every new value, so it hears only of
    // visible ones.
    setValue(std::clamp(position, minimum(), maximum()));
    update();
}

std::tuple<bool, int, QString> CPercentProgressCtrl::drawn() const {
    if (!(m_lower < m_position && m_position < m_upper))
        return {false, 0, QString()};
    const double upper = m_upper;
    return {true, static_cast<int>(m_position / upper * width()),
            m_showPercent ? QString::asprintf("%.0f%%", m_position * 100.0 / upper) : QString()};
}

void CPercentProgressCtrl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int W = width();
    const int H = height();
    if (!(m_lower < m_position && m_position < m_upper)) {
        p.fillRect(rect(), buttonFace());
        return;
    }
    const double upper = m_upper;
    const int F = static_cast<int>(m_position / upper * W);
    const QColor& start = m_colors.start;
    const QColor& end = m_colors.end;
    const int s[3] = {start.red(), start.green(), start.blue()};
    const int e[3] = {end.red(), end.green(), end.blue()};
    int n = 0;
    for (int c = 0; c < 3; ++c)
        n = std::max(n, std::abs(e[c] - s[c]));
    // Equal colours have no difference to divide by: one strip of that colour.
    if (n == 0)
        n = 1;
    const double w = static_cast<double>(W) / n;
    double d[3];
    for (int c = 0; c < 3; ++c)
        d[c] = static_cast<double>(e[c] - s[c]) / n;
    int filledRight = W;
    for (int i = 0; i < n; ++i) {
        const int left = static_cast<int>(i * w);
        const int right = static_cast<int>((i + 1) * w);
        p.fillRect(QRect(left, 0, right - left, H + 1),
                   QColor(static_cast<int>(s[0] + i * d[0]), static_cast<int>(s[1] + i * d[1]),
                          static_cast<int>(s[2] + i * d[2])));
        if (right > F) {
            p.fillRect(QRect(right, 0, W - right, H + 1), m_colors.back);
            filledRight = right;
            break;
        }
    }
    if (m_showPercent) {
        // The light text colour is made for the dark strips; over the back
        // colour the part of the text that stands there is drawn in the
        // back colour's own text colour, so both halves stay readable.
        const QString text = QString::asprintf("%.0f%%", m_position * 100.0 / upper);
        const QRect filled(0, 0, filledRight, H);
        p.save();
        p.setClipRect(filled);
        p.setPen(m_colors.text);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
        p.restore();
        p.setClipRect(QRect(filledRight, 0, W - filledRight, H));
        p.setPen(m_colors.backText);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
    }
}

CProgressStatusBar::CProgressStatusBar(QWidget* parent) : QStatusBar(parent) {}

CProgressStatusBar::~CProgressStatusBar() {
    delete m_progress;
}

void CProgressStatusBar::setMessagePane(QLabel* pane, QString idleText) {
    m_pane = pane;
    m_idleText = std::move(idleText);
}

void CProgressStatusBar::placeBar() {
    if (!m_progress || !m_pane)
        return;
    const QRect pane = m_pane->geometry();
    QRect r = pane;
    // The right two thirds of the pane, but never over the caption: a gap of
    // a few characters keeps the bar off its last letter.
    const QFontMetrics fm = m_pane->fontMetrics();
    const int captionEnd = m_pane->contentsRect().left() + std::max(0, m_pane->indent()) +
                           fm.horizontalAdvance(m_pane->text()) + 2 * fm.averageCharWidth();
    r.setLeft(pane.left() + std::max(pane.width() / 3, captionEnd));
    m_progress->setGeometry(r);
}

void CProgressStatusBar::StartProgress(std::string_view caption, int lower, int upper, int position) {
    if (m_progressShown)
        return;
    m_progressShown = true;
    // Status texts (menu prompts) would hide pane 0 and the bar with it.
    clearMessage();
    m_progress = new CPercentProgressCtrl(this);
    m_progress->setShowPercent(true);
    ProgressColors colors = m_progress->colors();
    colors.start = QColor(0, 0, 255);
    colors.end = QColor(0, 0, 94);
    colors.text = QColor(230, 230, 250);
    m_progress->setColors(colors);
    if (m_pane)
        m_pane->setText(uiText("Progress", caption));
    placeBar();
    m_progress->show();
    repaint();
    m_progress->SetRange(lower, upper);
    m_progress->SetPos(position);
}

void CProgressStatusBar::SetProgressPos(int position) {
    if (m_progressShown && m_progress)
        m_progress->SetPos(position);
}

void CProgressStatusBar::SetProgressCaption(std::string_view caption) {
    if (!m_progressShown || !m_pane)
        return;
    m_pane->setText(uiText("Progress", caption));
    placeBar();
}

void CProgressStatusBar::StopProgress() {
    if (!m_progressShown)
        return;
    delete m_progress;
    m_progressShown = false;
    if (m_pane)
        m_pane->setText(m_idleText);
    update();
}

void CProgressStatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    placeBar();
}

} // namespace tovanel::ui
