#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tovanel {

enum class PromptIcon { None, Error, Warning, Information, Question };

enum class PromptAnswer { Yes, No, Cancel };

// Everything the core tells the user or asks of them goes through this
// interface: the editor shows message boxes, the CLI prints to stderr and
// answers from its options, tests record and script.
class Prompter {
  public:
    virtual ~Prompter() = default;
    // A message with an OK button.
    virtual void message(std::string_view text, std::string_view caption, PromptIcon icon) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool askYesNo(std::string_view text, std::string_view caption, PromptIcon icon) = 0;
    // A question with Yes, No and Cancel buttons. Where no Cancel can be
    // offered it is a Yes/No question.
    virtual PromptAnswer askYesNoCancel(std::string_view text, std::string_view caption, PromptIcon icon) {
        return askYesNo(text, caption, icon) ? PromptAnswer::Yes : PromptAnswer::No;
    }
    // A Yes/No question whose safe answer is No: No is the default button,
    // so that Enter does not take the risk. Elsewhere a Yes/No question.
    virtual bool askYesNoDefaultNo(std::string_view text, std::string_view caption, PromptIcon icon) {
        return askYesNo(text, caption, icon);
    }
    // A question with the buttons named, left to right; the index of the
    // one chosen. `safeChoice` is the default button and what Escape
    // answers; where no choice can be offered it is the answer.
    virtual std::size_t askChoice(std::string_view /*text*/, std::string_view /*caption*/,
                                  PromptIcon /*icon*/, std::span<const std::string_view> /*buttons*/,
                                  std::size_t safeChoice) {
        return safeChoice;
    }
    // The same with Enter and Escape on different buttons: `enterChoice` is
    // the default button, `escapeChoice` what Escape (or closing the box)
    // answers and the answer where no choice can be offered.
    virtual std::size_t askChoiceKeyed(std::string_view /*text*/, std::string_view /*caption*/,
                                       PromptIcon /*icon*/, std::span<const std::string_view> /*buttons*/,
                                       std::size_t /*enterChoice*/, std::size_t escapeChoice) {
        return escapeChoice;
    }
};

// Shows nothing and answers No; the document's default until a real one is set.
class SilentPrompter final : public Prompter {
  public:
    void message(std::string_view, std::string_view, PromptIcon) override {}
    bool askYesNo(std::string_view, std::string_view, PromptIcon) override { return false; }
};

// Caption of every message box the document raises.
inline constexpr std::string_view kAppTitle = "Cihaz Güncelleniyor";

} // namespace tovanel
