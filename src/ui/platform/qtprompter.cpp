#include "platform/qtprompter.h"

namespace tovanel::ui {

QMessageBox::Icon toMessageBoxIcon(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::Error:
        return QMessageBox::Critical;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

void CQtPrompter::message(std::string_view text, std::string_view caption, PromptIcon icon) {
    QMessageBox box(toMessageBoxIcon(icon), toQString(caption), toQString(text), QMessageBox::Ok, m_parent);
    box.exec();
}

bool CQtPrompter::askYesNo(std::string_view text, std::string_view caption, PromptIcon icon) {
    QMessageBox box(toMessageBoxIcon(icon), toQString(caption), toQString(text),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace tovanel::ui
