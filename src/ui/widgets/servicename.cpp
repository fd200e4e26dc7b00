/*
 * Converts typed text to receiver code-page bytes, then cuts them to at most `limit` bytes.
 */
#include "widgets/servicename.h"

#include "widgets/rowhelpers.h"

#include <algorithm>

namespace tovanel::ui {

std::optional<std::string> typedServiceName(const QString& typed, int limit) {
    std::optional<std::string> bytes = toReceiverName(typed);
    // A negative limit keeps no bytes rather than a negative size.
    const auto keep = static_cast<std::size_t>(std::max(limit, 0));
    if (bytes && bytes->size() > keep)
        bytes->resize(keep);
    return bytes;
}

} // namespace tovanel::ui
