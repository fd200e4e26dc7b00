#pragma once

#include "database/edithistory.h"

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;

// Undo (57643) and redo (57644) of every change to the list, and the
// unsaved-changes mark. The view reports the end of each outermost edit scope
// and each load or drop; a step is recorded whenever the document changed.
class EditCommands final {
  public:
    // Loads and drops share a key, so a drop followed by the load that
    // replaces it is one step.
    static constexpr EditHistory::Key kLoadKey = 0xFFFFFFFFu;

    explicit EditCommands(CTovanelView& view);

    void registerCommands(CommandRouter& router);

    EditHistory& history() { return m_history; }
    const EditHistory& history() const { return m_history; }

    // ---- From the view -----------------------------------------------------
    void editBegins();
    void editEnded(EditHistory::Key key);
    // Called with the place the form showed before the load or drop.
    void databaseReplaced(const EditPlace& before);
    void databaseDropped(const EditPlace& before);

    // ---- Commands ----------------------------------------------------------
    void OnEditUndo();
    void OnEditRedo();
    bool canUndo() const;
    bool canRedo() const;

    // ---- Unsaved changes ---------------------------------------------------
    bool isModified() const { return m_history.isModified(); }
    void markSaved();
    // Asks "Save changes?" on a modified list: Yes saves (true when the save
    // succeeded), No goes on, Cancel stops. True when the caller may go on.
    bool confirmDiscardChanges();

    // What the form shows now, and bringing the form to a place after the
    // document changed under it.
    EditPlace currentPlace() const;
    void showPlace(const EditPlace& place);
    // Around a refill of the form: edits the fills make record no step.
    void beginRefill() { ++m_refilling; }
    void endRefill() { --m_refilling; }

  private:
    // Records any change made outside a scope, so that the history and the
    // document agree before a step is undone or the state is saved.
    void recordStray();
    void step(bool undo);
    void notifyChanged();

    CTovanelView& m_view;
    CommandRouter* m_router = nullptr;
    EditHistory m_history;
    EditPlace m_placeBefore;
    // While a load or an undo refills the form, edits made by the fills
    // belong to that step.
    int m_refilling = 0;
};

} // namespace tovanel::ui
