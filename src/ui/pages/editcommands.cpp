/*
 * Keeps an undo and redo history of the document in step with what the form shows. The view calls
 * editBegins before and editEnded after each outermost edit, and the pair records one step that
 * holds the place shown before and after it. databaseReplaced and databaseDropped record loads and
 * drops under the shared load key. Undo and redo first record any stray change, then move the
 * history and refill the form to the stored place. The refill runs under a counter, so the fills'
 * own writes record no step. Every change is passed on to the view through emitHistoryChanged.
 */
#include "pages/editcommands.h"

#include "pages/favoritelistbox.h"
#include "pages/favoritepage.h"
#include "pages/satellitepage.h"
#include "pages/servicelistbox.h"
#include "pages/servicepage.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "tovanelview.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>

namespace tovanel::ui {

EditCommands::EditCommands(CTovanelView& view) : m_view(view) {
    m_history.reset(view.GetDocument());
}

void EditCommands::registerCommands(CommandRouter& router) {
    // Kept so that confirmDiscardChanges can dispatch Save. Until this call m_router is null, and
    // a Yes answer saves nothing.
    m_router = &router;
    router.setHandler(res::kCmdEditUndo, [this] { OnEditUndo(); });
    router.setHandler(res::kCmdEditRedo, [this] { OnEditRedo(); });
}

// Fields a page does not use keep EditPlace's default values. tpRow is taken on every page; the
// row, group and scroll position are taken only for the page shown.
EditPlace EditCommands::currentPlace() const {
    EditPlace p;
    p.page = m_view.m_viewPage;
    p.tuner = m_view.tunerIndex;
    if (auto* combo = m_view.item<QComboBox>(res::kIdcSatelliteCombo))
        p.satellite = combo->currentIndex();
    p.tpRow = m_view.tpList().selectedRow();
    switch (m_view.m_viewPage) {
    // Only the transponder list's scroll position is taken here, since tpRow was already taken
    // above.
    case kPageSatellite:
        p.topRow = m_view.tpList().verticalScrollBar()->value();
        break;
    case kPageTv:
    case kPageRadio:
        p.row = m_view.serviceList().selectedRow();
        p.topRow = m_view.serviceList().verticalScrollBar()->value();
        break;
    case kPageFavorite:
        if (auto* combo = m_view.item<QComboBox>(res::kIdcFavoriteCombo))
            p.group = combo->currentIndex();
        p.row = m_view.favoriteList().selectedRow();
        p.topRow = m_view.favoriteList().verticalScrollBar()->value();
        break;
    }
    return p;
}

void EditCommands::editBegins() {
    // No place is taken during a refill, so a fill's own edit scope cannot overwrite the place
    // saved for the load or undo in progress.
    if (m_refilling == 0)
        m_placeBefore = currentPlace();
}

void EditCommands::editEnded(EditHistory::Key key) {
    // Edits made by a refill belong to the load or undo that started it, so none is recorded here.
    if (m_refilling > 0)
        return;
    // Views are told only when record reports a step, so an edit scope that changed nothing leaves
    // the mark and the buttons alone.
    if (m_history.record(m_view.GetDocument(), key, m_placeBefore, currentPlace()))
        notifyChanged();
}

void EditCommands::databaseReplaced(const EditPlace& before) {
    // The load is recorded with the place the form showed before it, so undoing the load brings
    // the form back there.
    m_history.record(m_view.GetDocument(), kLoadKey, before, currentPlace());
    // Closing the merge keeps the next edit from joining this load, even an edit made under the
    // same load key.
    m_history.closeMerge();
    // A list just read from a file or the receiver is stored there.
    m_history.markSaved();
    // Views are told unconditionally, because markSaved changes the modified state even when
    // record added no step.
    notifyChanged();
}

void EditCommands::databaseDropped(const EditPlace& before) {
    // No closeMerge: the load that follows joins this step.
    if (m_history.record(m_view.GetDocument(), kLoadKey, before, currentPlace()))
        notifyChanged();
}

bool EditCommands::canUndo() const {
    // A transfer in progress refuses undo even when the history holds steps.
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
    // A stray change has no edit of its own, so its place before and after is the place shown now.
    if (m_history.record(m_view.GetDocument(), EditHistory::kNoKey, currentPlace(), currentPlace()))
        notifyChanged();
}

void EditCommands::step(bool undo) {
    // Not from inside an edit, nor under a running transfer's feet.
    if (m_view.editing() || m_view.transferRunning())
        return;
    // The stray change is recorded first, so undo takes that change back before any step the
    // document has already moved past.
    recordStray();
    CTovanelDoc& doc = m_view.GetDocument();
    // No place means there was no step to take; the form is then left as it is and nothing is
    // notified.
    const std::optional<EditPlace> place = undo ? m_history.undo(doc) : m_history.redo(doc);
    if (!place)
        return;
    showPlace(*place);
    // A fill that wrote into the image (the default favourite groups) makes a
    // step of its own, so the history and the document agree again.
    recordStray();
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
    // A page outside the range kPageSatellite to kPageFavorite falls back to the page shown now.
    const int page =
        place.page >= kPageSatellite && place.page <= kPageFavorite ? place.page : m_view.m_viewPage;
    // Tuner 1 is restored only on a model with a second tuner; otherwise tunerIndex keeps its
    // present value.
    if (place.tuner == 1 && ClassifyModel(doc.m_modelCode).hasSecondTuner)
        m_view.tunerIndex = 1;
    m_view.OnPageCommand(page);
    const auto inside = [](int row, int count) { return row >= 0 && row < count; };
    switch (page) {
    case kPageSatellite: {
        m_view.satellitePage().FillSatelliteCombo();
        auto* combo = m_view.item<QComboBox>(res::kIdcSatelliteCombo);
        if (inside(place.satellite, combo->count()) && place.satellite != combo->currentIndex()) {
            {
                // The blocker stops the combo's own change notice, so OnSatelliteSelChange runs
                // exactly once, after the index is set.
                const QSignalBlocker quiet(combo);
                combo->setCurrentIndex(place.satellite);
            }
            m_view.satellitePage().OnSatelliteSelChange();
        }
        CColorListBox& tps = m_view.tpList();
        if (inside(place.tpRow, tps.count()))
            tps.SetCurSel(place.tpRow);
        // The scroll position is set after the selection, so the stored top row is the one that
        // stays shown.
        tps.verticalScrollBar()->setValue(place.topRow);
        break;
    }
    case kPageTv:
    case kPageRadio: {
        CServiceListBox& list = m_view.serviceList();
        // The stored row is clamped to the last row; for example, a stored row of 7 in a list of 5
        // becomes 4.
        const int row = std::min(place.row, list.count() - 1);
        if (row > 0) {
            list.SetCurSel(row);
            if (page == kPageTv)
                m_view.servicePage().ShowTvDetails(row);
            else
                m_view.servicePage().ShowRadioDetails(row);
        }
        list.verticalScrollBar()->setValue(place.topRow);
        break;
    }
    case kPageFavorite: {
        auto* combo = m_view.item<QComboBox>(res::kIdcFavoriteCombo);
        // A stored group above 0 that fits the combo refills the page for that group. Otherwise
        // the combo stays as the page command filled it.
        if (place.group > 0 && inside(place.group, combo->count()))
            m_view.favoritePage().FillFavoritePage(place.group);
        // The index is read again, since FillFavoritePage may have changed it.
        const int group = combo->currentIndex();
        if (group >= 0 && place.row > 0 && inside(place.row, m_view.favoriteList().count())) {
            m_view.favoritePage().FillFavoriteList(group, place.row);
            m_view.favoritePage().ShowFavoriteEntryDetails();
        }
        m_view.favoriteList().verticalScrollBar()->setValue(place.topRow);
        break;
    }
    }
    // Both ways out of this method end the refill, so the counter returns to its value from
    // before.
    endRefill();
}

void EditCommands::markSaved() {
    // Stray changes are recorded before the saved point is set, so that point includes them.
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
    // Cancel stops the caller.
    return false;
}

void EditCommands::notifyChanged() {
    m_view.emitHistoryChanged();
}

} // namespace tovanel::ui
