#pragma once

#include "document/listowner.h"

#include <QString>

#include <memory>

namespace tovanel {
class CTovanelDoc;
class Prompter;
namespace safety {
class RecoveryStore;
}
} // namespace tovanel

namespace tovanel::ui {

class RecoveryKeeper;

// One list the editor holds: its document, its owner (file, history, saved
// state) and, for the list the user edits, its recovery. The list the form
// shows is one; a list read for reference (a file, a backup, a list read
// from the receiver) is another beside it, read only and shown by no form.
class OpenList final {
  public:
    // The list the form shows: the document is the caller's, and `places`
    // (the form) says where the user is.
    OpenList(CTovanelDoc& doc, PlaceKeeper& places);
    // A read-only list of its own, with no form; it tells the user through
    // `prompter` why a file is refused.
    explicit OpenList(Prompter& prompter);
    ~OpenList();
    OpenList(const OpenList&) = delete;
    OpenList& operator=(const OpenList&) = delete;

    CTovanelDoc& doc() const { return m_doc; }
    ListOwner& owner() const { return *m_owner; }
    bool readOnly() const { return m_owner->readOnly(); }

    // Reads `path` as this list's file, recorded as one step of its own
    // history; false (the list as it was) when the file is refused. For a
    // list without a form: the shown list arrives through its view.
    bool open(const QString& path);

    // Keeps the list's recovery from now on (the list the user edits).
    void keepRecovery(std::unique_ptr<safety::RecoveryStore> store);
    RecoveryKeeper* recovery() const { return m_recovery.get(); }

  private:
    class NoForm;

    std::unique_ptr<CTovanelDoc> m_ownDoc;
    CTovanelDoc& m_doc;
    std::unique_ptr<NoForm> m_noForm;
    std::unique_ptr<ListOwner> m_owner;
    // Goes before the owner it watches.
    std::unique_ptr<RecoveryKeeper> m_recovery;
};

} // namespace tovanel::ui
