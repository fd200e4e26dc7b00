/*
 * Builds and runs the question shown before a write that would drop services from the receiver.
 * The constructor lays out a bold question with the number of lost services, a label with the TV,
 * radio, satellite and transponder counts, one list row for each lost service followed by one for
 * each changed service, a note, and three answer buttons. askBeforeWrite runs it modally and turns
 * any rejection into Cancel.
 */
#include "dialogs/beforewritedlg.h"

#include "platform/language.h"
#include "resources/messages.h"
#include "resources/safetytexts.h"
#include "text/cp1254.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tovanel::ui {

namespace {

// Formats one list row as kind label, 1-based position and name. For example, a TV service at
// position 4 gives the TV label, "5." and its name. The name bytes are converted from code page
// 1254 to UTF-8 first.
QString row(const safety::ReceiverService& s) {
    const std::string name = text::cp1254ToUtf8(s.name);
    return QStringLiteral("%1 %2. %3")
        .arg(uiText("BeforeWrite", s.kind == ServiceKind::Tv ? res::kBeforeWriteTv : res::kBeforeWriteRadio))
        .arg(s.position + 1)
        .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace

BeforeWriteDlg::BeforeWriteDlg(const safety::WriteLoss& loss, QWidget* parent) : QDialog(parent) {
    setWindowTitle(uiText("Caption", res::kCaptionWarning));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(uiText("BeforeWrite", res::kBeforeWriteQuestion).arg(loss.lost.size()), this);
    question->setObjectName(QStringLiteral("question"));
    QFont bold = question->font();
    bold.setBold(true);
    question->setFont(bold);
    layout->addWidget(question);
    auto* counts = new QLabel(uiText("BeforeWrite", res::kBeforeWriteCounts)
                                  .arg(loss.lostTv)
                                  .arg(loss.lostRadio)
                                  .arg(loss.satellites)
                                  .arg(loss.transponders),
                              this);
    counts->setObjectName(QStringLiteral("counts"));
    counts->setWordWrap(true);
    layout->addWidget(counts);
    m_services = new QListWidget(this);
    m_services->setObjectName(QStringLiteral("services"));
    for (const safety::ReceiverService& s : loss.lost)
        m_services->addItem(row(s));
    for (const safety::ReceiverService& s : loss.changed)
        m_services->addItem(row(s) + QLatin1Char(' ') + uiText("BeforeWrite", res::kBeforeWriteChanged));
    layout->addWidget(m_services);
    auto* kept = new QLabel(uiText("BeforeWrite", res::kBeforeWriteKept), this);
    kept->setWordWrap(true);
    layout->addWidget(kept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The texts are indexed by Answer, so their order must match CopyFirst, WriteAnyway and Cancel
    // (0, 1, 2), as must the order of m_buttons.
    const char* texts[] = {res::kChoiceCopyFirst, res::kChoiceWriteAnyway, res::kChoiceBeforeWriteCancel};
    for (int a = CopyFirst; a <= Cancel; ++a) {
        auto* b = new QPushButton(uiText("BeforeWrite", texts[a]), this);
        b->setAutoDefault(a == Cancel);
        m_buttons[a] = b;
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, a] {
            // The answer is stored before the dialog closes. Cancel rejects and the other two
            // accept, so exec() alone tells Cancel apart.
            m_answer = static_cast<Answer>(a);
            a == Cancel ? reject() : accept();
        });
    }
    // Cancel is both the default and focused, so pressing Enter right after the dialog opens
    // answers Cancel.
    m_buttons[Cancel]->setDefault(true);
    m_buttons[Cancel]->setFocus();
    layout->addLayout(buttons);
    resize(sizeHint().width() + 120, 360);
}

BeforeWriteDlg::Answer askBeforeWrite(const safety::WriteLoss& loss, QWidget* parent) {
    BeforeWriteDlg dlg(loss, parent);
    return dlg.exec() == QDialog::Accepted ? dlg.answer() : BeforeWriteDlg::Cancel;
}

} // namespace tovanel::ui
