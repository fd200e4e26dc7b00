#pragma once

#include "document/pageplace.h"

#include <QRect>
#include <QString>

namespace tovanel::ui {

class CommandRouter;

// A page of the form as the view sees it. It is registered once in the
// page table under its key and page command (one page may stand for two
// keys, as TV and radio do); the view asks the page shown to lay itself out,
// take the focus and say where the user is, and tells every page when the
// list under them changes. Everything else of a page is its own.
class FormPage : public PagePlace {
  public:
    // Its own commands and control notifications, once.
    virtual void registerCommands(CommandRouter& /*router*/) {}
    virtual void connectControls() {}

    // The page `page` is chosen and the list holds data: shows the page's
    // controls (CTovanelView::applyPageRows) and fills them.
    virtual void layOut(int page) = 0;
    // Gives the focus to the control the user starts in on `page`.
    virtual void takeFocus(int page) = 0;
    // Another page is chosen, or the list holds nothing.
    virtual void leave() {}
    // A list arrived (opened, read, recovered), before any page shows it:
    // writes what the page needs of it, inside the load's step.
    virtual void listArrives() {}
    // A list arrived or a step refilled the form (the pages were emptied).
    virtual void listShown() {}
    // Another list arrived: what the page kept of the last one goes.
    virtual void forgetState() {}
    // After a switch of the interface's language; `shown` is the page shown.
    virtual void languageChanged(int /*shown*/) {}
    // The status bar's selection pane while the page shows.
    virtual QString statusText() const { return {}; }
    // A selection of rows can be moved on the page as it is now.
    virtual bool movesRows() const { return false; }
    // The form area is now `area`.
    virtual void formResized(const QRect& /*area*/) {}
};

// Where the list boxes' requests are carried out: the dispatcher, which the
// view reaches through this and nothing else.
class PendingRequests {
  public:
    virtual ~PendingRequests() = default;
    virtual void requestDispatch() = 0;
    virtual void hold() = 0;
    virtual void release() = 0;
    virtual bool anyPending() const = 0;
    virtual void clearAll() = 0;
};

} // namespace tovanel::ui
