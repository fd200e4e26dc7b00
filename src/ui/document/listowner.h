#pragma once

#include "database/edithistory.h"
#include "document/documentfile.h"
#include "safety/filestamp.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tovanel::ui {

class CommandRouter;

// What the list's owner needs of the form: where the user is, and bringing
// the form to such a place after the document changed under it. The view
// answers; the owner knows no widget.
class PlaceKeeper {
  public:
    virtual ~PlaceKeeper() = default;
    // The page shown and what it has selected.
    virtual EditPlace currentPlace() const = 0;
    // Refills the form from the document and selects as `place` says.
    virtual void showPlace(const EditPlace& place) = 0;
    // An edit scope is open.
    virtual bool editing() const = 0;
    // A transfer runs on its worker.
    virtual bool transferRunning() const = 0;
};

// The list's owner: the file the list belongs to, its history and whether it
// is saved. It is the one writer of the file identity: a load, a save and an
// undo or redo of a load change it here and nowhere else, and every change
// is announced through fileChanged().
//
// Two rules, both judged against what the files hold:
// - The file a list is saved to follows that list through the history: Save
//   As renames the file of the list shown, so every step that shows that
//   list shows the new name, and Save writes there.
// - Each file remembers the state last read from or written to it; the list
//   counts as saved exactly when it equals that state of the file it shows.
//
// Undo (57643) and redo (57644) of every change to the list live here too.
// The view reports the end of each outermost edit scope and each load; a
// step is recorded whenever the document changed.
//
// The owner reads and writes the list's file itself: Save, Save As and the
// "Save changes?" question write here and announce what they wrote through
// saved(). A read-only list (one shown beside the user's) is never written.
class ListOwner final : public QObject {
    Q_OBJECT
  public:
    // Keys of one gesture (a drag): every edit with the key joins one step,
    // whatever the selection does meanwhile. A fresh key per gesture.
    static constexpr EditHistory::Key kGestureKeys = 0x80000000u;
    static EditHistory::Key gestureKey(std::uint32_t serial) { return kGestureKeys | (serial & 0x7FFFFFFFu); }
    static bool isGesture(EditHistory::Key key) { return (key & kGestureKeys) != 0; }

    ListOwner(CTovanelDoc& doc, PlaceKeeper& places);

    void registerCommands(CommandRouter& router);

    // Where Save As asks for a name: the folder to start in, the path chosen
    // or nothing when the user cancelled. Without one Save As writes nothing.
    using NameAsker = std::function<std::optional<QString>(const QString& startFolder)>;
    void setNameAsker(NameAsker asker) { m_askName = std::move(asker); }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool readOnly() const { return m_readOnly; }

    EditHistory& history() { return m_history; }
    const EditHistory& history() const { return m_history; }

    // ---- The list's file ----------------------------------------------------
    const DocumentFile& file() const { return m_file; }
    // The file of a database read from the receiver: none, so that the next
    // save asks for a name; the dialogs still start in the last folder.
    DocumentFile receivedFile() const;
    // A list arrived (open, receive, start-up): `arrived` is the file it now
    // belongs to. `refill` shows it (edits the refill makes belong to the
    // load's step); the load is recorded as one step carrying the file before
    // and after it, and the list counts as saved.
    void listArrived(DocumentFile arrived, const std::function<void()>& refill);
    // A list restored after a crash: it belongs to `file` again but is not
    // what that file holds, so it counts as unsaved until a save.
    // `lastFileStamp` is what the file last read or written held when the
    // crashed editor last saw it: a save asks only when it changed since.
    void listRecovered(DocumentFile file, const std::function<void()>& refill,
                       const std::optional<safety::FileStamp>& lastFileStamp = std::nullopt);
    // What the file the list was last read from or written to held then;
    // nothing when this editor never read or wrote it.
    std::optional<safety::FileStamp> lastFileStamp() const;
    // The list as it was opened or read, before the first edit (and before
    // anything the editor adds on arrival); none for a restored list. What
    // a write to the receiver compares with, to tell a deletion on purpose
    // from what the receiver gained since.
    const CTovanelDoc* startingList() const {
        const auto it = m_startingOf.find(m_file.list);
        return it == m_startingOf.end() ? nullptr : it->second.get();
    }
    // The list was written to `path`; `written` is the name the model tag
    // gave it. The list now belongs to that file and counts as saved.
    void savedTo(const QString& path, const QString& written);

    // ---- Reading and writing the file ------------------------------------------
    // Reads `path` into the document; a refused file leaves the list as it
    // was (false). The list's arrival is the caller's to announce.
    bool readFile(const QString& path);
    // Save: the list's own file without a question, else Save As. True when
    // the list was written.
    bool save();
    // Save As: asks for a name (".std" added when none is given).
    bool saveAs();
    // Writes under `path`; `confirmed` is a file the user already agreed to
    // replace (in the Save As dialog). The list takes the new name only once
    // it is written there.
    bool saveTo(const QString& path, const QString& confirmed);

    // The comparison a save's question asked for was closed: the question
    // comes again (true when the list was then written).
    bool comparisonClosed();

    // ---- Files changed by others ---------------------------------------------
    // The file the list was last read from or written to, when it changed
    // on disk since; empty otherwise. Each change is told once.
    QString fileChangedOnDisk();

    // ---- From the view -----------------------------------------------------
    void editBegins(EditHistory::Key key);
    void editEnded(EditHistory::Key key);
    // A press started a gesture: its edits will carry `key`, and undo brings
    // the user back to where they were at the press.
    void gestureStarts(EditHistory::Key key);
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
    // The list differs from what its file last held; a list without a file
    // of its own (read from the receiver) counts as unsaved.
    bool isModified() const;
    // Asks "Save changes?" on a modified list: Yes saves (true when the save
    // succeeded), No goes on, Cancel stops. True when the caller may go on.
    bool confirmDiscardChanges();

    // Brings the form to a place after the document changed under it.
    void showPlace(const EditPlace& place);
    EditPlace currentPlace() const { return m_places.currentPlace(); }

  signals:
    // The file pane shows `shownPath` (empty: the list has no file).
    void fileChanged(const QString& shownPath);
    // A step was recorded, undone or redone, or the list was saved.
    void historyChanged();
    // Undo (`undo`) or redo brought a step back.
    void stepped(bool undo);
    // The list was written; `written` is the name the model tag gave the file.
    void saved(const QString& written);
    // The question before replacing `target` was answered Cancel.
    void saveCancelled(const QString& target);
    // A save would replace `path`, and the user chose to compare it with the
    // list first; comparisonClosed() brings the question back.
    void compareRequested(const QString& path);

  private:
    enum class Replace { Go, SaveAs, Compare, Cancel };
    // Before a save replaces `target`: a file this editor never read or
    // wrote (and the Save As dialog did not name), or one that changed
    // since, is the user's to decide about.
    Replace checkBeforeReplacing(const QString& target, const QString& confirmed);
    // What the file at `path` holds now, kept as what this editor last saw there.
    void stampFile(const QString& path);
    // Records any change made outside a scope, so that the history and the
    // document agree before a step is undone or the state is saved.
    void recordStray();
    void step(bool undo);
    void setFile(DocumentFile file, const QString& shown);
    // A list arrives; `stored` says whether its file holds it as it is.
    void arrive(DocumentFile arrived, const std::function<void()>& refill, bool stored);
    void beginRefill() { ++m_refilling; }
    void endRefill() { --m_refilling; }
    // What the file named `key` holds now: the list as it is.
    void rememberOnDisk(const QString& key);

    // The state of the list a file was last read from or written to.
    struct OnDisk {
        DocCounts counts;
        std::unique_ptr<CTovanelDoc::Image> image;
    };

    CTovanelDoc& m_doc;
    PlaceKeeper& m_places;
    // Each list's own as it arrived, by its load: undo and redo across an
    // open bring the list back with its own.
    std::map<std::uint64_t, std::unique_ptr<CTovanelDoc>> m_startingOf;
    DocumentFile m_file;
    // The file each list loaded in this session belongs to now.
    std::map<std::uint64_t, DocumentFile> m_fileOf;
    std::uint64_t m_lastList = 0;
    std::map<QString, OnDisk> m_onDisk;
    // What each file held when this editor last read or wrote it, and the
    // change of it last told after the focus came back.
    std::map<QString, safety::FileStamp> m_stamps;
    std::map<QString, safety::FileStamp> m_told;
    NameAsker m_askName;
    // The save waiting for its comparison to close.
    struct PendingSave {
        QString path;
        QString confirmed;
        std::uint64_t list = 0;
    };
    std::optional<PendingSave> m_afterCompare;
    bool m_readOnly = false;
    EditHistory m_history;
    EditPlace m_placeBefore;
    // Where the last edit left the form, and its key: a keystroke merges
    // into that step only while the same record stays selected.
    EditPlace m_lastPlace;
    EditHistory::Key m_lastKey = EditHistory::kNoKey;
    // The gesture under way and where the press found the user.
    EditHistory::Key m_gesture = EditHistory::kNoKey;
    EditPlace m_gesturePlace;
    // While a load or an undo refills the form, edits made by the fills
    // belong to that step.
    int m_refilling = 0;
};

} // namespace tovanel::ui
