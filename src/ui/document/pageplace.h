#pragma once

#include "database/edithistory.h"

namespace tovanel::ui {

// A page that knows where its user is. It says what it has selected (the
// record, the table position under any filter, the scroll) when an edit
// starts and ends, and brings its controls back to such a place after undo
// or redo has refilled the form. Nothing else reaches into its widgets.
class PagePlace {
  public:
    virtual ~PagePlace() = default;
    // The page's own part of the place; the page number and the tuner are
    // filled in by the caller.
    virtual EditPlace place() const = 0;
    // The page is shown and filled; select and scroll as `place` says, as far
    // as the records still exist.
    virtual void restorePlace(const EditPlace& place) = 0;
};

} // namespace tovanel::ui
