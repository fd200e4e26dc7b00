#pragma once

#include "common/prompter.h"

#include <deque>
#include <string>
#include <vector>

namespace tovanel::test {

// Records every message and question; answers questions from a script
// (No once the script is used up).
class FakePrompter final : public Prompter {
  public:
    struct Shown {
        std::string text;
        std::string caption;
        PromptIcon icon;
        bool question;
        bool defaultNo = false;           // a question whose default button is No
        std::vector<std::string> buttons; // of a many-button question
        std::size_t enterChoice = 0;      // of a keyed question: the default button
    };

    void message(std::string_view text, std::string_view caption, PromptIcon icon) override {
        shown.push_back({std::string(text), std::string(caption), icon, false, false, {}});
    }
    bool askYesNo(std::string_view text, std::string_view caption, PromptIcon icon) override {
        shown.push_back({std::string(text), std::string(caption), icon, true, false, {}});
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }

    bool askYesNoDefaultNo(std::string_view text, std::string_view caption, PromptIcon icon) override {
        const bool a = askYesNo(text, caption, icon);
        shown.back().defaultNo = true;
        return a;
    }

    // Three-way questions answer from their own script; No once it is used
    // up, as the Yes/No questions do.
    PromptAnswer askYesNoCancel(std::string_view text, std::string_view caption, PromptIcon icon) override {
        shown.push_back({std::string(text), std::string(caption), icon, true, false, {}});
        if (choices.empty())
            return PromptAnswer::No;
        const PromptAnswer a = choices.front();
        choices.pop_front();
        return a;
    }

    // Many-button questions answer from `picks`; the safe choice once it is used up.
    std::size_t askChoice(std::string_view text, std::string_view caption, PromptIcon icon,
                          std::span<const std::string_view> buttons, std::size_t safeChoice) override {
        shown.push_back({std::string(text), std::string(caption), icon, true, false, {}});
        shown.back().buttons.assign(buttons.begin(), buttons.end());
        if (picks.empty())
            return safeChoice;
        const std::size_t a = picks.front();
        picks.pop_front();
        return a;
    }

    // Keyed questions answer from `picks` too; what Escape answers once it is used up.
    std::size_t askChoiceKeyed(std::string_view text, std::string_view caption, PromptIcon icon,
                               std::span<const std::string_view> buttons, std::size_t enterChoice,
                               std::size_t escapeChoice) override {
        const std::size_t a = askChoice(text, caption, icon, buttons, escapeChoice);
        shown.back().enterChoice = enterChoice;
        return a;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& s : shown)
            out.push_back(s.text);
        return out;
    }

    std::vector<Shown> shown;
    std::deque<bool> answers;
    std::deque<PromptAnswer> choices;
    std::deque<std::size_t> picks;
};

} // namespace tovanel::test
