#pragma once

#include "common/prompter.h"

#include <iostream>

namespace tovanel::cli {

// Prints every message as its text stands, without caption, to stderr.
// Questions are answered from --yes; a question answered No is printed too,
// so that the user sees why the command stopped.
class StderrPrompter final : public Prompter {
  public:
    explicit StderrPrompter(bool answerYes = false) : m_yes(answerYes) {}
    void message(std::string_view text, std::string_view, PromptIcon) override {
        std::cerr << text << '\n';
        m_messages++;
    }
    bool askYesNo(std::string_view text, std::string_view, PromptIcon) override {
        if (!m_yes) {
            std::cerr << text << '\n';
            m_declined = true;
        }
        return m_yes;
    }
    int messageCount() const { return m_messages; }
    bool declined() const { return m_declined; }

  private:
    bool m_yes;
    int m_messages = 0;
    bool m_declined = false;
};

} // namespace tovanel::cli
