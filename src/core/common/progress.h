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
};

class NullProgress final : public Progress {
  public:
    void StartProgress(std::string_view, int, int, int) override {}
    void SetProgressPos(int) override {}
    void StopProgress() override {}
};

} // namespace tovanel
