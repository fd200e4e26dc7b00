#include "document/editcommands.h"

#include "document/documentfile.h"
#include "document/pageplace.h"
#include "platform/commandrouter.h"
#include "platform/statusreport.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "view/tovanelview.h"

namespace tovanel::ui {

EditCommands::EditCommands(CTovanelView& view, DocumentFile& file) : m_view(view), m_file(file) {
    m_history.reset(view.GetDocument());
}

void EditCommands::registerCommands(CommandRouter& router) {
    m_router = &router;
    router.setHandler(res::kCmdEditUndo, [this] { OnEditUndo(); });
    router.setHandler(res::kCmdEditRedo, [this] { OnEditRedo(); });
}

EditPlace EditCommands::currentPlace() const {
    const int page = m_view.m_viewPage;
    EditPlace p = m_view.pagePlace(page).place();
    p.page = page;
    p.tuner = m_view.tunerIndex;
    return p;
}

void EditCommands::editBegins(EditHistory::Key key) {
    if (m_refilling > 0)
        return;
    m_placeBefore = currentPlace();
    // Typing on another record than the last edit's is a new step; a
    // gesture's edits stay together while its selection moves.
    if (!EditCommands::isGesture(key) && !m_placeBefore.sameRecord(m_lastPlace))
        m_history.closeMerge();
}

void EditCommands::editEnded(EditHistory::Key key) {
    if (m_refilling > 0)
        return;
    const EditPlace after = currentPlace();
    if (!m_history.record(m_view.GetDocument(), key, m_placeBefore, after))
        return;
    // An edit that changed nothing leaves the typing it interrupted open.
    m_lastPlace = after;
    m_lastKey = key;
    notifyChanged();
}

void EditCommands::selectionMoved() {
    if (m_refilling > 0 || m_view.editing() || isGesture(m_lastKey))
        return;
    if (!m_history.mergeOpen(m_lastKey))
        return;
    if (!currentPlace().sameRecord(m_lastPlace))
        m_history.closeMerge();
}

void EditCommands::databaseReplaced(const EditPlace& before, const DocumentFile& filesBefore) {
    m_lastPlace = currentPlace();
    m_lastKey = EditHistory::kNoKey;
    m_history.recordLoad(m_view.GetDocument(), before, m_lastPlace, filesBefore.identity(),
                         m_file.identity());
    // A list just read from a file or the receiver is stored there.
    m_history.markSaved();
    notifyChanged();
}

bool EditCommands::canUndo() const {
    return m_history.canUndo() && !m_view.transferRunning();
}

bool EditCommands::canRedo() const {
    return m_history.canRedo() && !m_view.transferRunning();
}

void EditCommands::OnEditUndo() {
    step(true);
}

void EditCommands::OnEditRedo() {
    step(false);
}

void EditCommands::recordStray() {
    if (m_history.record(m_view.GetDocument(), EditHistory::kNoKey, currentPlace(), currentPlace()))
        notifyChanged();
}

void EditCommands::step(bool undo) {
    // Not from inside an edit, nor under a running transfer's feet.
    if (m_view.editing() || m_view.transferRunning())
        return;
    recordStray();
    CTovanelDoc& doc = m_view.GetDocument();
    std::optional<FileIdentity> files;
    const std::optional<EditPlace> place = undo ? m_history.undo(doc, &files) : m_history.redo(doc, &files);
    if (!place)
        return;
    // A step that loaded a list takes the list's file with it.
    if (files) {
        m_file = DocumentFile::from(*files);
        reportFileName(&m_view, m_file.shownPath());
    }
    showPlace(*place);
    notifyChanged();
}

void EditCommands::showPlace(const EditPlace& place) {
    beginRefill();
    CTovanelDoc& doc = m_view.GetDocument();
    m_view.forgetDatabaseState();
    if (!doc.m_hasData) {
        m_view.LayoutPage(m_view.m_viewPage);
        endRefill();
        return;
    }
    const int page =
        place.page >= kPageSatellite && place.page <= kPageFavorite ? place.page : m_view.m_viewPage;
    if (place.tuner == 1 && ClassifyModel(doc.m_modelCode).hasSecondTuner)
        m_view.tunerIndex = 1;
    m_view.OnPageCommand(page);
    m_view.pagePlace(page).restorePlace(place);
    endRefill();
    m_lastPlace = currentPlace();
    m_lastKey = EditHistory::kNoKey;
}

void EditCommands::markSaved() {
    recordStray();
    m_history.markSaved();
    notifyChanged();
}

bool EditCommands::confirmDiscardChanges() {
    recordStray();
    if (!isModified())
        return true;
    const res::MessageText& q = res::kAskSaveChanges;
    switch (m_view.GetDocument().prompter().askYesNoCancel(q.text, q.caption, q.icon)) {
    case PromptAnswer::Yes:
        // The file commands' Save marks the list saved when it wrote it; a
        // cancelled dialog or a failed write leaves it modified.
        if (m_router)
            m_router->dispatch(res::kCmdFileSave);
        return !isModified();
    case PromptAnswer::No:
        return true;
    case PromptAnswer::Cancel:
        break;
    }
    return false;
}

void EditCommands::notifyChanged() {
    m_view.emitHistoryChanged();
}

} // namespace tovanel::ui
