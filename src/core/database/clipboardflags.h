#pragma once

#include "database/records.h"

namespace tovanel {

// Which of the document's clipboard records have been filled by a copy or a
// cut. The flags belong to whoever drives the clipboard (the service list
// control in the editor, a script in the command line), not to the document:
// loading a database clears the clipboard records but leaves these set, and
// a paste then inserts the zeroed record.
struct ClipboardFlags {
    bool clipHoldsTv = false;
    bool clipHoldsRadio = false;

    bool holds(ServiceKind kind) const { return kind == ServiceKind::Tv ? clipHoldsTv : clipHoldsRadio; }
    void setHolds(ServiceKind kind) { (kind == ServiceKind::Tv ? clipHoldsTv : clipHoldsRadio) = true; }
};

} // namespace tovanel
