/*
 * Sets up an open list in one of two ways: over the caller's document and form, or as a read-only
 * list that owns its document and a place keeper reporting no place, no editing and no transfer.
 * Opening reads the file through the owner, then announces the arrival.
 */
#include "document/openlist.h"

#include "database/tovaneldoc.h"
#include "document/recoverykeeper.h"
#include "safety/recoverystore.h"

namespace tovanel::ui {

// A list no form shows: it is always at its start, and nothing edits it.
class OpenList::NoForm final : public PlaceKeeper {
  public:
    EditPlace currentPlace() const override { return {}; }
    void showPlace(const EditPlace&) override {}
    bool editing() const override { return false; }
    bool transferRunning() const override { return false; }
};

OpenList::OpenList(CTovanelDoc& doc, PlaceKeeper& places)
    : m_doc(doc), m_owner(std::make_unique<ListOwner>(doc, places)) {}

// The members are declared so that m_ownDoc and m_noForm exist before m_doc and m_owner bind to
// them.
OpenList::OpenList(Prompter& prompter)
    : m_ownDoc(std::make_unique<CTovanelDoc>()), m_doc(*m_ownDoc), m_noForm(std::make_unique<NoForm>()),
      m_owner(std::make_unique<ListOwner>(*m_ownDoc, *m_noForm)) {
    m_doc.setPrompter(&prompter);
    m_owner->setReadOnly(true);
}

OpenList::~OpenList() = default;

bool OpenList::open(const QString& path) {
    if (!m_owner->readFile(path))
        return false;
    // No form shows this list, so the refill has nothing to do.
    m_owner->listArrived(DocumentFile{path, true, path}, [] {});
    return true;
}

void OpenList::keepRecovery(std::unique_ptr<safety::RecoveryStore> store) {
    // The old keeper is destroyed first, so it finishes its queued writes and removes its recovery
    // before a new keeper starts watching the owner.
    m_recovery.reset();
    m_recovery = std::make_unique<RecoveryKeeper>(*m_owner, m_doc, std::move(store));
}

} // namespace tovanel::ui
