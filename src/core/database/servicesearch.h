#pragma once

#include "common/result.h"
#include "database/tovaneldoc.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Finding services by name and finding the same service stored twice. Both
// work on the used part of one table and return 0-based table positions, so a
// caller showing only the matches still acts on the true rows.
namespace tovanel {

// The lower case of a code-page byte in the Turkish sense: I becomes ı and İ
// becomes i, so i/İ and ı/I are the case pairs. Bytes without a case pair in
// the code page are returned as they are.
std::uint8_t foldNameByte(std::uint8_t byte);

// Whether a name (code-page bytes up to a zero byte or its end) contains the
// text (code-page bytes), ignoring case as foldNameByte does. An empty text is
// in every name.
bool nameContains(std::string_view name, std::string_view text);

// A typed search text, folded once so that a whole table is matched cheaply.
class ServiceNameFilter final {
  public:
    // The empty filter: every name matches.
    ServiceNameFilter() = default;
    static ServiceNameFilter fromCp1254(std::string_view text);
    // A character the code page lacks cannot be in any name, so a text
    // holding one matches nothing.
    static ServiceNameFilter fromUnicode(std::u32string_view text);
    // Fails only on malformed UTF-8.
    static Status fromUtf8(std::string_view utf8, ServiceNameFilter& out);

    bool matches(std::string_view name) const;
    bool empty() const { return !m_never && m_folded.empty(); }

  private:
    std::string m_folded;
    bool m_never = false;
};

// Positions of the kind's used services whose names match, ascending.
std::vector<std::size_t> filterServices(const CTovanelDoc& doc, ServiceKind kind,
                                        const ServiceNameFilter& filter);

// Groups of the kind's used services that share satellite index, transponder
// index and service id: only groups of two or more, each ascending, in the
// order of their first member. The indices are compared as stored and never
// looked up, so services pointing outside the satellite table are grouped
// like any other.
std::vector<std::vector<std::size_t>> findDuplicateServices(const CTovanelDoc& doc, ServiceKind kind);

} // namespace tovanel
