/*
 * Two classes work together here. CServiceNameEdit warns as keys are typed that a name is getting
 * too long, and CServiceNameDlg edits the name and a 1-based position, using a line edit and two
 * arrow buttons that act as an up-down control. Typing, clicking an arrow and pressing Up or Down
 * all end in OnPositionChanged, which reads the form, pulls the position back into 1..maxPosition
 * through checkPosition and writes it back. OnOK runs the same check before accepting.
 * DoDataExchange is the one path between the widgets and m_values.
 */
#include "dialogs/servicenamedlg.h"

#include "platform/language.h"
#include "resources/form.h"
#include "resources/messages.h"
#include "widgets/rowhelpers.h"
#include "widgets/servicename.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include <utility>

namespace tovanel::ui {

CServiceNameEdit::CServiceNameEdit(Prompter& prompter, QWidget* parent)
    : QLineEdit(parent), m_prompter(prompter) {
    setValidator(new ReceiverNameValidator(kDialogServiceNameBytes, this));
}

// Estimates the length after the key as the text outside the selection plus what the key adds.
// With maxLength 10, 10 characters and nothing selected, typing gives 10 + 1: the message shows
// and the key is dropped. With 8 characters, pasting 5 gives 13: the message shows, but since 8 <
// 10 the key still goes to the base class.
void CServiceNameEdit::keyPressEvent(QKeyEvent* event) {
    const qsizetype kept = text().size() - selectedText().size();
    qsizetype added = 0;
    if (event->matches(QKeySequence::Paste)) {
        added = QApplication::clipboard()->text().size();
    } else if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString t = event->text();
        // Backspace, Delete and similar keys give empty or non-printable text and count as adding
        // nothing.
        if (!t.isEmpty() && t.at(0).isPrint())
            added = t.size();
    }
    if (added > 0 && kept + added > maxLength()) {
        res::tell(m_prompter, res::kServiceNameTooLong);
        if (kept >= maxLength())
            return;
    }
    QLineEdit::keyPressEvent(event);
}

CServiceNameDlg::CServiceNameDlg(Prompter& prompter, ServiceNameValues values, QWidget* parent)
    : CFormDialog(prompter, res::kFormFont, res::kFormFontPoints, 186, 70, parent), m_prompter(prompter),
      m_values(std::move(values)) {
    setWindowTitle(uiText("Dialog", res::kServiceDlgCaption));
    auto* nameLabel = new QLabel(uiText("Dialog", res::kServiceDlgNameLabel), this);
    nameLabel->setGeometry(dluRect(7, 9, 60, 10));
    m_name = new CServiceNameEdit(prompter, this);
    m_name->setObjectName(QStringLiteral("idc1041"));
    m_name->setGeometry(dluRect(70, 7, 109, 14));
    // The tooltip's %1 becomes the name limit, and the position tooltip's %1 below becomes
    // kPositionLimit.
    m_name->setToolTip(uiText("Tooltip", res::kTipServiceName).arg(kDialogServiceNameBytes));
    auto* positionLabel = new QLabel(uiText("Dialog", res::kServiceDlgPositionLabel), this);
    positionLabel->setGeometry(dluRect(7, 29, 60, 10));
    m_position = new QLineEdit(this);
    m_position->setObjectName(QStringLiteral("idc1062"));
    m_position->setGeometry(dluRect(70, 27, 40, 14));
    // The filter lets the Up and Down keys in this edit step the position the same way the arrow
    // buttons do.
    m_position->installEventFilter(this);
    m_position->setToolTip(uiText("Tooltip", res::kTipServicePosition).arg(kPositionLimit));
    // The up-down control 1063 beside the position edit.
    m_up = new QToolButton(this);
    m_up->setObjectName(QStringLiteral("idc1063up"));
    m_up->setArrowType(Qt::UpArrow);
    m_up->setGeometry(dluRect(110, 27, 10, 7));
    // Holding an arrow button repeats the step.
    m_up->setAutoRepeat(true);
    m_down = new QToolButton(this);
    m_down->setObjectName(QStringLiteral("idc1063down"));
    m_down->setArrowType(Qt::DownArrow);
    m_down->setGeometry(dluRect(110, 34, 10, 7));
    m_down->setAutoRepeat(true);
    for (QToolButton* b : {m_up, m_down}) {
        // NoFocus keeps the keyboard focus in the position edit while the arrows are clicked.
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(m_position->toolTip());
    }
    connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
    // textEdited fires only for the user's own edits, not for setText, so writing the clamped
    // value back does not trigger this again.
    connect(m_position, &QLineEdit::textEdited, this, [this] { OnPositionChanged(); });
    addOkButton(30, 50, 50, 14);
    addCancelButton(106, 50, 50, 14);
}

void CServiceNameDlg::DoDataExchange(DataExchange& dx) {
    dx.text(m_name, m_values.serviceName);
    dx.maxChars(m_name, kDialogServiceNameBytes);
    dx.signedInt(m_position, m_values.position);
    // A negative number fails as being outside 0..3500, as the prompt says.
    dx.range(m_position, static_cast<unsigned>(m_values.position), 0, kPositionLimit);
}

// Fills the widgets first, then selects the whole name, so the first key typed replaces it.
void CServiceNameDlg::OnInitDialog() {
    UpdateData(false);
    m_name->selectAll();
    m_name->setFocus(Qt::OtherFocusReason);
}

// Tests the upper bound first. With maxPosition 40, a position of 55 becomes 40 and returns false.
// A position of 0 or below becomes 1 and returns false. Each case shows its own message.
bool CServiceNameDlg::checkPosition() {
    if (m_values.position > m_values.maxPosition) {
        res::tell(m_prompter, res::kServiceIndexTooBig);
        m_values.position = m_values.maxPosition;
        return false;
    }
    if (m_values.position <= 0) {
        res::tell(m_prompter, res::kServiceIndexTooSmall);
        m_values.position = 1;
        return false;
    }
    return true;
}

void CServiceNameDlg::OnPositionChanged() {
    // Returns while an exchange is running, so writing values into the widgets cannot start
    // another round.
    if (exchanging())
        return;
    // A text that is not a number leaves position as it was.
    UpdateData(true);
    // The corrected value goes back into the edit, so a typed 55 is replaced on screen by 40.
    checkPosition();
    UpdateData(false);
}

// p starts at the stored position and is then read from the edit's text. With maxPosition 40 and
// "40" in the edit, +1 gives 41 and nothing changes. With "7", -1 gives 6.
void CServiceNameDlg::Step(int delta) {
    int p = m_values.position;
    parseSignedInt(m_position->text(), p);
    p += delta;
    // The up-down control stops at the ends of its range.
    if (p < 1 || p > m_values.maxPosition)
        return;
    m_position->setText(QString::number(p));
    // setText does not emit textEdited, so the change handling is called directly here.
    OnPositionChanged();
}

void CServiceNameDlg::OnOK() {
    // Stays open when the exchange fails, for example on text that is not a number or a value
    // outside 0..3500.
    if (!UpdateData(true))
        return;
    // Typed positions are checked as they change; this catches one the user
    // never changed or confirmed without a change report.
    if (!checkPosition()) {
        // Shows the corrected value selected, so the user sees what changed and can type over it.
        UpdateData(false);
        m_position->setFocus(Qt::OtherFocusReason);
        m_position->selectAll();
        return;
    }
    accept();
}

bool CServiceNameDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_position && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Returning true keeps the key from reaching the edit itself.
            return true;
        }
    }
    return CFormDialog::eventFilter(watched, event);
}

} // namespace tovanel::ui
