#include "platform/qtprompter.h"

#include <QCoreApplication>
#include <QThread>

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

QString messageBoxText(std::string_view text) {
    QString shown = toQString(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

namespace {
// True when called off the user-interface thread; the call is then carried
// out there, and the caller waits for it, so messages keep their order.
bool offUiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() != app->thread();
}
} // namespace

void CQtPrompter::message(std::string_view text, std::string_view caption, PromptIcon icon) {
    if (offUiThread()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { message(text, caption, icon); },
            Qt::BlockingQueuedConnection);
        return;
    }
    QMessageBox box(toMessageBoxIcon(icon), toQString(caption), messageBoxText(text), QMessageBox::Ok,
                    m_parent);
    box.exec();
}

bool CQtPrompter::askYesNo(std::string_view text, std::string_view caption, PromptIcon icon) {
    if (offUiThread()) {
        bool yes = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { yes = askYesNo(text, caption, icon); },
            Qt::BlockingQueuedConnection);
        return yes;
    }
    QMessageBox box(toMessageBoxIcon(icon), toQString(caption), messageBoxText(text),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace tovanel::ui
