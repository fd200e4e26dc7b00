#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tovanel {

// Outcome of an operation that can fail in more than one way: either ok, or a
// message that names the input and the fault.
class Status {
  public:
    static Status ok() { return Status(); }
    static Status fail(std::string message) { return Status(std::move(message)); }

    explicit operator bool() const { return !m_error.has_value(); }
    bool isOk() const { return !m_error.has_value(); }
    const std::string& message() const {
        static const std::string empty;
        return m_error ? *m_error : empty;
    }

  private:
    Status() = default;
    explicit Status(std::string message) : m_error(std::move(message)) {}
    std::optional<std::string> m_error;
};

} // namespace tovanel
