#pragma once

#include "database/edithistory.h"

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;
struct DocumentFile;

// Undo (57643) and redo (57644) of every change to the list, and the
// unsaved-changes mark. The view reports the end of each outermost edit scope
// and each load; a step is recorded whenever the document changed. The place
// of an edit comes from the page that shows it (PagePlace), the file the
// list belongs to from the shared DocumentFile.
class EditCommands final {
  public:
    // Keys of one gesture (a drag): every edit with the key joins one step,
    // whatever the selection does meanwhile. A fresh key per gesture.
    static constexpr EditHistory::Key kGestureKeys = 0x80000000u;
    static EditHistory::Key gestureKey(std::uint32_t serial) { return kGestureKeys | (serial & 0x7FFFFFFFu); }
    static bool isGesture(EditHistory::Key key) { return (key & kGestureKeys) != 0; }

    EditCommands(CTovanelView& view, DocumentFile& file);

    void registerCommands(CommandRouter& router);

    EditHistory& history() { return m_history; }
    const EditHistory& history() const { return m_history; }

    // ---- From the view -----------------------------------------------------
    void editBegins(EditHistory::Key key);
    void editEnded(EditHistory::Key key);
    // A list was loaded: `before` is the place the form showed and
    // `filesBefore` the file the old list belonged to.
    void databaseReplaced(const EditPlace& before, const DocumentFile& filesBefore);
    // The user selected another record or page: typing that follows starts a
    // step of its own.
    void selectionMoved();
    // A command came between keystrokes (a save, even one cancelled): what is
    // typed next starts a step of its own, on every page alike.
    void endTyping() { m_history.closeMerge(); }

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
    DocumentFile& m_file;
    CommandRouter* m_router = nullptr;
    EditHistory m_history;
    EditPlace m_placeBefore;
    // Where the last edit left the form, and its key: a keystroke merges
    // into that step only while the same record stays selected.
    EditPlace m_lastPlace;
    EditHistory::Key m_lastKey = EditHistory::kNoKey;
    // While a load or an undo refills the form, edits made by the fills
    // belong to that step.
    int m_refilling = 0;
};

} // namespace tovanel::ui
