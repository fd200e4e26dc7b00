/*
 * Carries out the service list's and table page's actions on selected services: moves, renaming
 * several at once, deleting, flag toggles, adding to favourite groups and stepping through
 * duplicates. Each action takes table positions from a ServiceSelection, asks or plans what to do,
 * and then changes the document inside an EditScope, so each change is one undo step. All three
 * move variants end in apply. It runs the document's move, lets the page show the result through
 * m_showMoved, and reports in the status bar. The asker callbacks, when set, take the place of the
 * position and rename dialogs.
 */
#include "pages/selectionactions.h"

#include "database/servicesearch.h"
#include "dialogs/renamemanydlg.h"
#include "document/listfile.h"
#include "document/listowner.h"
#include "platform/filechooser.h"
#include "platform/formdialog.h"
#include "platform/language.h"
#include "platform/statusreport.h"
#include "resources/messages.h"
#include "resources/translate.h"
#include "view/tovanelview.h"
#include "widgets/rowhelpers.h"

#include <QInputDialog>

#include <algorithm>

namespace tovanel::ui {

namespace {

// Copies the int positions into the unsigned vector that the document and block-order planner
// take, keeping their ascending order.
std::vector<std::size_t> positionsOf(const ServiceSelection& selection) {
    return {selection.positions.begin(), selection.positions.end()};
}

// Scrambled, and any value the switch does not name, falls through to scrambled(), so every path
// returns a value.
bool hasFlag(const ConstService& s, CTovanelDoc::ServiceFlag flag) {
    switch (flag) {
    case CTovanelDoc::ServiceFlag::Locked:
        return s.locked();
    case CTovanelDoc::ServiceFlag::Skip:
        return s.skip();
    case CTovanelDoc::ServiceFlag::Scrambled:
        break;
    }
    return s.scrambled();
}

} // namespace

// The returned positions are move.after, the planner's prediction of where the block ends up,
// copied before the document changes. A non-zero step shifts the block by that many places;
// otherwise the block goes to move.to.
std::optional<std::vector<int>> SelectionActions::apply(const ServiceSelection& selection,
                                                        const blockorder::BlockMove& move,
                                                        std::uint32_t gesture) const {
    CTovanelDoc& doc = m_view.GetDocument();
    const std::vector<std::size_t> positions = positionsOf(selection);
    std::vector<int> after(move.after.begin(), move.after.end());
    // However many turns a drag takes, it is one step.
    EditScope scope(m_view, gesture ? ListOwner::gestureKey(gesture) : 0);
    if (move.step != 0)
        doc.MoveServicesBy(selection.kind, positions, move.step);
    else
        doc.MoveServicesTo(selection.kind, positions, move.to);
    // Called while the scope is still open, so the selection the page sets belongs to the same
    // undo step as the move.
    if (m_showMoved)
        m_showMoved(selection.positions, after);
    // after.front() is the block's new first position; reportMoved shows it 1-based.
    reportMoved(&m_view, after.size(), after.front());
    return after;
}

// An empty selection, or a plan the planner declines, writes nothing and returns none. Gesture 0
// makes the move its own undo step.
std::optional<std::vector<int>> SelectionActions::move(const ServiceSelection& selection,
                                                       blockorder::MoveKind kindOfMove) const {
    if (selection.empty())
        return std::nullopt;
    const auto move = blockorder::planMove(kindOfMove, positionsOf(selection),
                                           usedServices(m_view.GetDocument(), selection.kind));
    return move ? apply(selection, *move, 0) : std::nullopt;
}

// Successive calls from one drag pass the same non-zero gesture, so they share one gesture key and
// form a single undo step.
std::optional<std::vector<int>> SelectionActions::moveTo(const ServiceSelection& selection,
                                                         std::size_t target, std::uint32_t gesture) const {
    if (selection.empty())
        return std::nullopt;
    const auto move = blockorder::planMoveTo(positionsOf(selection), target,
                                             usedServices(m_view.GetDocument(), selection.kind));
    return move ? apply(selection, *move, gesture) : std::nullopt;
}

std::optional<std::vector<int>> SelectionActions::askAndMove(const ServiceSelection& selection,
                                                             const PositionAsker& asker) const {
    // Rejects a selection whose last (largest) position lies beyond the used services.
    const int n = static_cast<int>(usedServices(m_view.GetDocument(), selection.kind));
    if (selection.empty() || selection.positions.back() >= n)
        return std::nullopt;
    const int k = static_cast<int>(selection.positions.size());
    // Example: n = 10 used services and k = 3 selected gives maxPosition 8, so the block ends at
    // position 10. A first service at 0-based 4 gives current 5.
    const int maxPosition = n - k + 1;
    const int current = selection.positions.front() + 1;
    std::optional<int> position;
    if (asker) {
        position = asker(maxPosition, current);
    } else {
        const RequestHold hold(m_view);
        QInputDialog dlg(&m_view);
        dlg.setWindowTitle(uiText("Selection", TOVANEL_TR("Selection", "Konuma taşı")));
        dlg.setInputMode(QInputDialog::IntInput);
        dlg.setIntRange(1, maxPosition);
        dlg.setIntValue(current);
        dlg.setLabelText(
            k > 1 ? uiText("Selection", TOVANEL_TR("Selection", "%1 servisin ilki için yeni konum (1-%2):"))
                        .arg(k)
                        .arg(maxPosition)
                  : uiText("Selection", TOVANEL_TR("Selection", "Yeni konum (1-%1):")).arg(maxPosition));
        dlg.setOkButtonText(uiText("Dialog", kOkText));
        dlg.setCancelButtonText(uiText("Dialog", kCancelText));
        if (dlg.exec() == QDialog::Accepted)
            position = dlg.intValue();
    }
    // The range is checked again because an asker's answer is not bound by the dialog's limits.
    if (!position || *position < 1 || *position > maxPosition)
        return std::nullopt;
    // Converts the 1-based answer to the 0-based target. With the example above, 8 becomes 7 and
    // the block fills 7, 8 and 9.
    return moveTo(selection, static_cast<std::size_t>(*position - 1));
}

// Returns false, without showing a dialog, when the scope is empty or the document has no data.
bool SelectionActions::renameMany(ServiceKind kind, const RenameScope& scope) const {
    CTovanelDoc& doc = m_view.GetDocument();
    if (scope.all.empty() || !doc.hasData())
        return false;
    std::optional<RenamePreview> preview;
    if (m_askRename) {
        preview = m_askRename(kind, scope);
    } else {
        const RequestHold hold(m_view);
        // Lets the dialog load another list file. It returns null when the chooser is cancelled.
        const auto chooseFile = [this]() -> std::unique_ptr<CTovanelDoc> {
            CTovanelDoc& shown = m_view.GetDocument();
            const std::optional<QString> path = m_view.fileChooser().openFile(&m_view);
            return path ? readListFile(*path, shown.prompter()) : nullptr;
        };
        RenameManyDialog dlg(doc, kind, scope, m_beside ? m_beside() : nullptr, chooseFile, &m_view);
        if (dlg.exec() == QDialog::Accepted)
            preview = dlg.preview();
    }
    // A preview for the other kind, one with no changes, or one with any refused row is not
    // applied.
    if (!preview || preview->kind != kind || preview->changed == 0 || preview->refused > 0)
        return false;
    // Positions of the changed rows, collected before renaming, so the page can select them
    // afterwards.
    std::vector<int> renamed;
    for (const RenameRow& row : preview->rows)
        if (row.changed)
            renamed.push_back(static_cast<int>(row.position));
    {
        EditScope scope(m_view);
        // A failed applyRename returns false, leaving the scope and reporting nothing.
        if (!applyRename(doc, *preview))
            return false;
        // The rows show the new names and the renamed services are selected
        // inside the step, so that undo and redo select them again.
        if (m_showMoved)
            m_showMoved(renamed, renamed);
    }
    // Reported after the step has closed, counting only the changed rows.
    reportOutcome(&m_view, uiText("Status", TOVANEL_TR("Status", "%1 servis yeniden adlandırıldı"))
                               .arg(static_cast<qulonglong>(renamed.size())));
    return true;
}

// A count of zero returns false without asking. A count of one uses the single-service question.
// Larger counts put the number into the plural text and keep its caption and icon.
bool SelectionActions::confirmDelete(std::size_t count) const {
    if (count == 0)
        return false;
    const RequestHold hold(m_view);
    Prompter& prompter = m_view.GetDocument().prompter();
    if (count == 1)
        return res::ask(prompter, res::kAskDeleteService);
    const std::string text = res::withCount(res::kAskDeleteServices, count);
    return res::ask(prompter,
                    res::MessageText{text, res::kAskDeleteServices.caption, res::kAskDeleteServices.icon});
}

bool SelectionActions::remove(const ServiceSelection& selection) const {
    CTovanelDoc& doc = m_view.GetDocument();
    if (selection.empty() ||
        selection.positions.back() >= static_cast<int>(usedServices(doc, selection.kind)))
        return false;
    // With a single service, its name is read before the delete, while it is still there, for the
    // status text.
    QString name;
    if (selection.positions.size() == 1)
        if (const auto s =
                serviceAt(doc, selection.kind, static_cast<std::size_t>(selection.positions.front())))
            name = fromReceiverName(s->name());
    bool deleted = false;
    {
        EditScope scope(m_view);
        deleted = doc.DeleteServices(selection.kind, positionsOf(selection));
    }
    if (!deleted)
        return false;
    // Several deletions are reported by count. A single one is reported by name, with the TV or
    // radio wording.
    if (selection.positions.size() > 1)
        reportOutcome(&m_view, uiText("Status", res::kStatusDeletedMany).arg(selection.positions.size()));
    else
        reportOutcome(&m_view, uiText("Status", selection.kind == ServiceKind::Tv ? res::kStatusDeletedTv
                                                                                  : res::kStatusDeletedRadio)
                                   .arg(name));
    return true;
}

// Positions with no service are skipped, so an empty selection gives 0. Example: three selected
// with two locked gives 2; all three locked gives 1. When total is 0, with is also 0, and the
// first test returns 0.
int SelectionActions::flagState(const ServiceSelection& selection, CTovanelDoc::ServiceFlag flag) const {
    const CTovanelDoc& doc = m_view.GetDocument();
    int with = 0;
    int total = 0;
    for (const int p : selection.positions) {
        const auto s = serviceAt(doc, selection.kind, static_cast<std::size_t>(p));
        if (!s)
            continue;
        ++total;
        with += hasFlag(*s, flag) ? 1 : 0;
    }
    return with == 0 ? 0 : with == total ? 1 : 2;
}

bool SelectionActions::toggleFlag(const ServiceSelection& selection, CTovanelDoc::ServiceFlag flag) const {
    if (selection.empty())
        return false;
    // Example: if all selected services are locked, Locked is cleared; if only some or none are,
    // it is set on all of them.
    const bool all = flagState(selection, flag) == 1;
    EditScope scope(m_view);
    return m_view.GetDocument().SetServiceFlag(selection.kind, positionsOf(selection), flag, !all);
}

std::vector<std::pair<int, QString>> SelectionActions::groupsFor(ServiceKind kind) const {
    std::vector<std::pair<int, QString>> groups;
    const CTovanelDoc& doc = m_view.GetDocument();
    // Only groups below both the receiver's group count and the layout's slot count are offered.
    const std::size_t count =
        std::min<std::size_t>(doc.systemSettings().favoriteGroupCount(), layout::kFavoriteGroupSlots);
    for (std::size_t g = 0; g < count; ++g) {
        // An empty group takes either kind.
        const auto groupKind = doc.favoriteGroupKind(g);
        if (!groupKind || *groupKind == kind)
            groups.emplace_back(static_cast<int>(g), fromReceiverName(doc.favoriteGroup(g).name()));
    }
    return groups;
}

void SelectionActions::addToGroup(const ServiceSelection& selection, int group, QStringList* said) const {
    CTovanelDoc& doc = m_view.GetDocument();
    // A negative group or a position beyond the used services returns without a status message.
    if (selection.empty() || group < 0 ||
        selection.positions.back() >= static_cast<int>(usedServices(doc, selection.kind)))
        return;
    const std::vector<std::size_t> positions = positionsOf(selection);
    // Services the group holds already are not counted as left out.
    std::size_t missing = 0;
    {
        const ConstFavoriteGroup g = std::as_const(doc).favoriteGroup(static_cast<std::size_t>(group));
        for (const std::size_t p : positions) {
            bool present = false;
            for (std::size_t e = 0; e < std::min<std::size_t>(g.entryCount(), layout::kFavoriteEntrySlots);
                 ++e)
                present = present || (g.kind(e) == static_cast<std::uint8_t>(selection.kind) &&
                                      g.entry(e) == static_cast<std::int16_t>(p));
            missing += present ? 0 : 1;
        }
    }
    std::optional<std::size_t> added;
    // When every service is already present, nothing is written and no step is made.
    if (missing > 0) {
        EditScope scope(m_view);
        added = doc.AddToFavoriteGroup(static_cast<std::size_t>(group), selection.kind, positions);
    }
    const QString name =
        fromReceiverName(std::as_const(doc).favoriteGroup(static_cast<std::size_t>(group)).name());
    const QString text = missing == 0
                             ? uiText("Status", res::kStatusAlreadyInGroup).arg(name)
                             : uiText("Status", res::kStatusAddedToGroup).arg(added.value_or(0)).arg(name);
    if (said)
        said->push_back(text);
    else
        reportOutcome(&m_view, text);
    // Fewer added than missing means the group filled up first. Example: missing 4, added 2 gives
    // the full-group message with count 2.
    if (added && *added < missing)
        doc.prompter().message(res::withCount(res::kAddedToFullGroup, *added), res::kAddedToFullGroup.caption,
                               res::kAddedToFullGroup.icon);
}

// The duplicate groups are joined into one order. A current position that is not found, or none at
// all, starts at the first entry.
std::optional<int> SelectionActions::nextDuplicate(ServiceKind kind, std::optional<int> current) const {
    const CTovanelDoc& doc = m_view.GetDocument();
    std::vector<std::size_t> order;
    for (const std::vector<std::size_t>& group : findDuplicateServices(doc, kind))
        order.insert(order.end(), group.begin(), group.end());
    if (order.empty()) {
        res::tell(doc.prompter(), res::kNoDuplicateServices);
        return std::nullopt;
    }
    std::size_t next = 0;
    if (current) {
        const auto it = std::find(order.begin(), order.end(), static_cast<std::size_t>(*current));
        if (it != order.end())
            next = static_cast<std::size_t>(it - order.begin() + 1) % order.size();
    }
    return static_cast<int>(order[next]);
}

// Converts the 0-based service to the 1-based position shown. Several services use the "moved
// many" wording with their count.
void reportMoved(QWidget* view, std::size_t count, int service) {
    const int position = service + 1;
    reportOutcome(view, count > 1 ? uiText("Status", res::kStatusMovedMany).arg(count).arg(position)
                                  : uiText("Status", res::kStatusMovedOne).arg(position));
}

} // namespace tovanel::ui
