#pragma once

#include "common/prompter.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <string_view>

namespace tovanel::ui {

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QMessageBox::Icon toMessageBoxIcon(PromptIcon icon);

// A message's text as a box shows it: "\r" breaks the line (a Qt label would
// draw it as a blank), while the text itself stays as given.
QString messageBoxText(std::string_view text);
QString withLineBreaks(QString text);

// A message's text and a caption in the language shown. A message made from
// a template with values filled in, or a known text followed by a blank line
// and a detail, is translated around its values.
QString shownMessage(std::string_view text);
QString shownCaption(std::string_view caption);
// The caption of a box showing `text` with `icon`: a box captioned with the
// application's title is captioned by what failed when the text says so,
// else as an error or a notice by its icon.
QString shownCaption(std::string_view caption, std::string_view text, PromptIcon icon = PromptIcon::None);

// Shows the core's messages and questions as modal message boxes over the
// main window: OK for messages, Yes and No for questions. May be called from
// a worker thread: the box is shown on the user-interface thread while the
// worker waits for the answer.
class CQtPrompter final : public Prompter {
  public:
    explicit CQtPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }

    void message(std::string_view text, std::string_view caption, PromptIcon icon) override;
    bool askYesNo(std::string_view text, std::string_view caption, PromptIcon icon) override;
    PromptAnswer askYesNoCancel(std::string_view text, std::string_view caption, PromptIcon icon) override;
    bool askYesNoDefaultNo(std::string_view text, std::string_view caption, PromptIcon icon) override;
    std::size_t askChoice(std::string_view text, std::string_view caption, PromptIcon icon,
                          std::span<const std::string_view> buttons, std::size_t safeChoice) override;
    std::size_t askChoiceKeyed(std::string_view text, std::string_view caption, PromptIcon icon,
                               std::span<const std::string_view> buttons, std::size_t enterChoice,
                               std::size_t escapeChoice) override;

  private:
    QPointer<QWidget> m_parent;
};

} // namespace tovanel::ui
