#pragma once

#include <string_view>

namespace tovanel {

// Where a long operation shows how far it has come: the editor's status bar,
// a terminal bar in the CLI, nothing in tests. The operation never depends on
// what is shown.
class Progress {
  public:
    virtual ~Progress() = default;
    virtual void StartProgress(std::string_view caption, int lower, int upper, int position) = 0;
    virtual void SetProgressPos(int position) = 0;
    virtual void StopProgress() = 0;
    // A new phase of the same operation: the bar goes on, its name changes.
    virtual void SetProgressCaption(std::string_view) {}
};

class NullProgress final : public Progress {
  public:
    void StartProgress(std::string_view, int, int, int) override {}
    void SetProgressPos(int) override {}
    void StopProgress() override {}
};

// Two transfers shown as one operation on one bar: the first phase's blocks,
// then the second's, each under its own name. The bar starts with the first
// phase (`secondSpan` is the second's length, known beforehand) and stops
// only at end(), whatever the phases start and stop on their own.
class PhasedProgress final : public Progress {
  public:
    PhasedProgress(Progress& target, std::string_view firstCaption, int secondSpan)
        : m_target(target), m_firstCaption(firstCaption), m_secondSpan(secondSpan) {}
    ~PhasedProgress() override { end(); }
    PhasedProgress(const PhasedProgress&) = delete;
    PhasedProgress& operator=(const PhasedProgress&) = delete;

    void StartProgress(std::string_view caption, int lower, int upper, int position) override {
        m_lower = lower;
        if (!m_shown) {
            m_shown = true;
            m_firstSpan = upper - lower;
            m_target.StartProgress(m_firstCaption, 0, m_firstSpan + m_secondSpan, position - lower);
            return;
        }
        // The second phase, however many the first one started.
        m_offset = m_firstSpan;
        m_target.SetProgressCaption(caption);
        m_target.SetProgressPos(m_offset + position - lower);
    }
    void SetProgressPos(int position) override {
        if (m_shown)
            m_target.SetProgressPos(m_offset + position - m_lower);
    }
    void StopProgress() override {}
    void end() {
        if (m_shown)
            m_target.StopProgress();
        m_shown = false;
    }

  private:
    Progress& m_target;
    std::string_view m_firstCaption;
    int m_secondSpan = 0;
    int m_firstSpan = 0;
    int m_offset = 0;
    int m_lower = 0;
    bool m_shown = false;
};

} // namespace tovanel
