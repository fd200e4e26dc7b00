#include "platform/qtprompter.h"

#include "platform/dataexchange.h"
#include "platform/language.h"
#include "resources/coretexts.h"
#include "resources/messages.h"
#include "resources/safetytexts.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <span>
#include <vector>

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
    return withLineBreaks(toQString(text));
}

QString withLineBreaks(QString shown) {
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

namespace {

// Texts that reach the prompter with values filled in.
constexpr std::string_view kMessageTemplates[] = {
    res::kAskReplaceTaggedFile.text,
    res::kAskDeleteFavoriteGroup.text,
    res::kAskDeleteServices.text,
    res::kAskDeleteFavoriteItems.text,
    res::kAddedToFullGroup.text,
    kMsgEnterIntegerBetween,
    res::kReorderSummary.text,
    // The safety net's, with a reason, a date or a difference filled in.
    res::kAskSaveWithoutBackup.text,
    res::kAskFileChanged.text,
    res::kAskSaveOverFolder.text,
    res::kAskReloadChanged.text,
    res::kAskRestoreRecovery.text,
    res::kVerifyDifferent.text,
    res::kReceiverBackupFailed.text,
    res::kRecoveryNotMoved.text,
    res::kBackupFileUnreadable.text,
};

// A path and why it could not be used ("PATH: no such file or folder"), or
// the reason alone: a reason of ours in the interface's language, the
// system's words as they are.
QString withFileReasonShown(const QString& text) {
    // A reason may close a sentence of its own.
    const bool stop = text.endsWith(QLatin1Char('.'));
    const QString body = stop ? text.chopped(1) : text;
    for (std::string_view reason : res::kCoreFileReasons) {
        const QString r = toQString(reason);
        if (body == r || body.endsWith(QStringLiteral(": ") + r))
            return body.first(body.size() - r.size()) + uiText("Message", reason) +
                   (stop ? QStringLiteral(".") : QString());
    }
    return text;
}

// The shown form of a filled-in template, or nothing when `text` is not made
// from it.
std::optional<QString> fromTemplate(std::string_view templ, const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(s|d|[1-9])"));
    const QString source = toQString(templ);
    QString pattern = QStringLiteral("^");
    QStringList tokens;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(source.mid(at, m.capturedStart() - at));
        pattern += QStringLiteral("(.*)");
        tokens.push_back(m.captured());
        at = m.capturedEnd();
    }
    if (tokens.isEmpty())
        return std::nullopt;
    pattern += QRegularExpression::escape(source.mid(at)) + QStringLiteral("$");
    const QRegularExpressionMatch m =
        QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // Values go in one pass from the left, so that a value that itself holds
    // "%1" or "%s" is not filled again.
    const QString shown = uiText("Message", templ);
    QString result;
    qsizetype from = 0;
    qsizetype nextS = 0; // "%s" and "%d" values go in their order of appearance
    for (auto it = placeholder.globalMatch(shown); it.hasNext();) {
        const QRegularExpressionMatch p = it.next();
        qsizetype index = -1;
        if (p.captured() == QLatin1String("%s") || p.captured() == QLatin1String("%d")) {
            while (nextS < tokens.size() && tokens[nextS] != p.captured())
                ++nextS;
            if (nextS < tokens.size())
                index = nextS++;
        } else {
            index = tokens.indexOf(p.captured());
        }
        result += shown.mid(from, p.capturedStart() - from);
        result += index >= 0 ? withFileReasonShown(m.captured(static_cast<int>(index) + 1)) : p.captured();
        from = p.capturedEnd();
    }
    return result + shown.mid(from);
}

// What follows a known message after a blank line: a reason of ours in the
// interface's language, anything else (the system's words) as it is.
QString shownDetail(std::string_view detail) {
    LanguageSwitch& language = LanguageSwitch::instance();
    if (language.hasEntry("Message", detail))
        return language.text("Message", detail);
    const QString full = toQString(detail);
    for (std::string_view templ : res::kCoreOpenReasons)
        if (const std::optional<QString> shown = fromTemplate(templ, full))
            return *shown;
    return withFileReasonShown(full);
}

} // namespace

QString shownMessage(std::string_view text) {
    LanguageSwitch& language = LanguageSwitch::instance();
    if (language.current() == Language::Original || language.hasEntry("Message", text))
        return language.text("Message", text);
    const QString full = toQString(text);
    for (const auto& templates : {std::span<const std::string_view>(kMessageTemplates),
                                  std::span<const std::string_view>(res::kCoreDamageTemplates)})
        for (std::string_view templ : templates)
            if (const std::optional<QString> shown = fromTemplate(templ, full))
                return *shown;
    // A known text, a blank line and a detail the program adds (a system
    // reason, a size): the known part is translated, and the detail when it
    // is one of ours. The known part may hold blank lines of its own, so the
    // longest known one is taken.
    for (std::string_view gap : {std::string_view("\n\n"), std::string_view("\r\r")}) {
        for (std::size_t at = text.rfind(gap); at != std::string_view::npos && at > 0;
             at = text.rfind(gap, at - 1)) {
            if (language.hasEntry("Message", text.substr(0, at)))
                return language.text("Message", text.substr(0, at)) + toQString(gap) +
                       shownDetail(text.substr(at + gap.size()));
        }
    }
    return language.text("Message", text);
}

QString shownCaption(std::string_view caption) {
    return uiText("Caption", caption);
}

QString shownCaption(std::string_view caption, std::string_view text, PromptIcon icon) {
    if (caption != kAppTitle)
        return shownCaption(caption);
    for (const res::CaptionUse& c : res::kAppTitleCaptionUses)
        if (text.starts_with(c.messageStart))
            return uiText("Caption", caption, c.use);
    return uiText("Caption", caption,
                  icon == PromptIcon::Error ? res::kCaptionUseFailure : res::kCaptionUseNotice);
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
    QMessageBox box(toMessageBoxIcon(icon), shownCaption(caption, text, icon),
                    withLineBreaks(shownMessage(text)), QMessageBox::Ok, m_parent);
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
    QMessageBox box(toMessageBoxIcon(icon), shownCaption(caption, text, icon),
                    withLineBreaks(shownMessage(text)), QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

bool CQtPrompter::askYesNoDefaultNo(std::string_view text, std::string_view caption, PromptIcon icon) {
    if (offUiThread()) {
        bool yes = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { yes = askYesNoDefaultNo(text, caption, icon); },
            Qt::BlockingQueuedConnection);
        return yes;
    }
    QMessageBox box(toMessageBoxIcon(icon), shownCaption(caption, text, icon),
                    withLineBreaks(shownMessage(text)), QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::size_t CQtPrompter::askChoice(std::string_view text, std::string_view caption, PromptIcon icon,
                                   std::span<const std::string_view> buttons, std::size_t safeChoice) {
    return askChoiceKeyed(text, caption, icon, buttons, safeChoice, safeChoice);
}

std::size_t CQtPrompter::askChoiceKeyed(std::string_view text, std::string_view caption, PromptIcon icon,
                                        std::span<const std::string_view> buttons, std::size_t enterChoice,
                                        std::size_t escapeChoice) {
    if (offUiThread()) {
        std::size_t chosen = escapeChoice;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] { chosen = askChoiceKeyed(text, caption, icon, buttons, enterChoice, escapeChoice); },
            Qt::BlockingQueuedConnection);
        return chosen;
    }
    QMessageBox box(toMessageBoxIcon(icon), shownCaption(caption, text, icon),
                    withLineBreaks(shownMessage(text)), QMessageBox::NoButton, m_parent);
    std::vector<QPushButton*> added;
    for (std::string_view label : buttons)
        added.push_back(box.addButton(uiText("Dialog", label), QMessageBox::ActionRole));
    if (enterChoice < added.size())
        box.setDefaultButton(added[enterChoice]);
    if (escapeChoice < added.size())
        box.setEscapeButton(added[escapeChoice]);
    box.exec();
    const auto it = std::find(added.begin(), added.end(), box.clickedButton());
    return it == added.end() ? escapeChoice : static_cast<std::size_t>(it - added.begin());
}

PromptAnswer CQtPrompter::askYesNoCancel(std::string_view text, std::string_view caption, PromptIcon icon) {
    if (offUiThread()) {
        PromptAnswer answer = PromptAnswer::Cancel;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { answer = askYesNoCancel(text, caption, icon); },
            Qt::BlockingQueuedConnection);
        return answer;
    }
    QMessageBox box(toMessageBoxIcon(icon), shownCaption(caption, text, icon),
                    withLineBreaks(shownMessage(text)),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    const int chosen = box.exec();
    if (chosen == QMessageBox::Yes)
        return PromptAnswer::Yes;
    return chosen == QMessageBox::No ? PromptAnswer::No : PromptAnswer::Cancel;
}

} // namespace tovanel::ui
