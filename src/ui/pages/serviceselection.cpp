// The service page's actions on a selection of several services: moves by
// keys, by a drag and to a position, deletion, flags and favourite groups.
// The actions themselves are SelectionActions, shared with the table page;
// here the list shows where they left the services.
#include "dialogs/renamemanydlg.h"
#include "pages/servicepage.h"
#include "platform/language.h"
#include "resources/translate.h"
#include "view/tovanelview.h"
#include "widgets/rowhelpers.h"
#include "widgets/servicelistbox.h"

#include <algorithm>

namespace tovanel::ui {

ServiceSelection ServicePage::selection(ServiceKind kind) const {
    return {kind, m_view.serviceList().selectedServices()};
}

void ServicePage::showMovedSelection(ServiceKind kind, const std::vector<int>& services, int lo, int hi) {
    CServiceListBox& list = m_view.serviceList();
    if (services.empty())
        return;
    if (list.filtered()) {
        // Under a filter the rows shown follow the table: list them again.
        FillList(kind, services.front());
    } else {
        list.SetStrings(lo, hi, [&](int r) {
            return serviceRow(m_view.GetDocument(), kind, static_cast<std::size_t>(r));
        });
    }
    std::vector<int> rows;
    rows.reserve(services.size());
    for (const int s : services)
        if (const int r = list.rowOfService(s); r >= 0)
            rows.push_back(r);
    list.selectRows(rows, rows.empty() ? -1 : rows.front());
    ShowDetails(kind, services.front());
    emit m_view.selectionChanged();
}

void ServicePage::showSelectionMoved(ServiceKind kind, const std::vector<int>& selected,
                                     const std::vector<int>& after) {
    showMovedSelection(kind, after, std::min(selected.front(), after.front()),
                       std::max(selected.back(), after.back()));
}

void ServicePage::dispatchSelectionMove(ServiceKind kind, blockorder::MoveKind kindOfMove) {
    // The list shows the result inside the step (setShowMoved).
    m_actions.move(selection(kind), kindOfMove);
}

void ServicePage::dispatchBlockDrag(ServiceKind kind, int row) {
    CServiceListBox& list = m_view.serviceList();
    const ServiceSelection sel = selection(kind);
    const std::vector<int>& selected = sel.positions;
    if (selected.empty() || row < 0)
        return;
    // The block's first service lands on `row` among the rows shown: right
    // before the shown service that follows it there, or after the last one.
    // The rows shown besides the block keep their order through every step,
    // so the place depends on the pointer's row alone, not on how many
    // pointer events the drag took.
    std::vector<int> others;
    for (int r = 0; r < list.GetCount(); ++r)
        if (const int s = list.serviceOfRow(r);
            s >= 0 && !std::binary_search(selected.begin(), selected.end(), s))
            others.push_back(s);
    if (others.empty())
        return;
    const auto selectedBefore = [&](int s) {
        return static_cast<int>(std::lower_bound(selected.begin(), selected.end(), s) - selected.begin());
    };
    const std::size_t at = std::min(static_cast<std::size_t>(row), others.size());
    const int to = at < others.size() ? others[at] - selectedBefore(others[at])
                                      : others.back() - selectedBefore(others.back()) + 1;
    m_actions.moveTo(sel, static_cast<std::size_t>(to), list.gesture());
}

void ServicePage::OnMoveToPosition() {
    const auto kind = shownKind();
    if (!kind)
        return;
    m_actions.askAndMove(selection(*kind), m_askPosition);
}

void ServicePage::OnRenameMany() {
    const auto kind = shownKind();
    if (!kind)
        return;
    const CServiceListBox& list = m_view.serviceList();
    const std::vector<int> selected = selection(*kind).positions;
    std::vector<std::size_t> shown;
    for (int r = 0; r < list.GetCount(); ++r)
        if (const int s = list.serviceOfRow(r); s >= 0)
            shown.push_back(static_cast<std::size_t>(s));
    std::sort(shown.begin(), shown.end());
    m_actions.renameMany(*kind, RenameScope::offered({selected.begin(), selected.end()},
                                                     list.selectionChosenByUser(), std::move(shown),
                                                     allServicePositions(m_view.GetDocument(), *kind)));
}

std::vector<std::pair<int, QString>> ServicePage::groupsForShownKind() const {
    const auto kind = shownKind();
    return kind ? m_actions.groupsFor(*kind) : std::vector<std::pair<int, QString>>{};
}

void ServicePage::dispatchAddToGroup(ServiceKind kind, int group) {
    // The "favourites first" colour of a row does not exist: nothing to redraw.
    m_actions.addToGroup(selection(kind), group);
}

void ServicePage::showSelectionFlags(ServiceKind kind, FormValues& values) const {
    if (m_view.serviceList().selectionCount() <= 1)
        return;
    const ServiceSelection sel = selection(kind);
    values.scrambled = m_actions.flagState(sel, CTovanelDoc::ServiceFlag::Scrambled);
    values.locked = m_actions.flagState(sel, CTovanelDoc::ServiceFlag::Locked);
    values.skip = m_actions.flagState(sel, CTovanelDoc::ServiceFlag::Skip);
}

QString ServicePage::selectionStatusText() const {
    if (!shownKind())
        return {};
    const int n = m_view.serviceList().selectionCount();
    return n > 1 ? uiText("Selection", TOVANEL_TR("Selection", "%1 servis seçili")).arg(n) : QString();
}

} // namespace tovanel::ui
