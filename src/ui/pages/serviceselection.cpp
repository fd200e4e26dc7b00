// The service page's actions on a selection of several services: moves by
// keys, by a drag and to a position, deletion, flags and favourite groups.
// Each one is one edit, so one undo step.
#include "document/listowner.h"
#include "pages/servicepage.h"
#include "platform/formdialog.h"
#include "platform/language.h"
#include "resources/messages.h"
#include "resources/translate.h"
#include "view/tovanelview.h"
#include "widgets/rowhelpers.h"
#include "widgets/servicelistbox.h"

#include <QInputDialog>

#include <algorithm>

namespace tovanel::ui {

namespace {

std::vector<std::size_t> positionsOf(const std::vector<int>& services) {
    return {services.begin(), services.end()};
}

} // namespace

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

void ServicePage::applySelectionMove(ServiceKind kind, const std::vector<int>& selected,
                                     const blockorder::BlockMove& move, std::uint32_t gesture) {
    CTovanelDoc& doc = m_view.GetDocument();
    const std::vector<std::size_t> positions = positionsOf(selected);
    // However many turns a drag takes, it is one step. The selection follows
    // the services inside the step, so that redo selects them where they went.
    EditScope scope(m_view, gesture ? ListOwner::gestureKey(gesture) : 0);
    if (move.step != 0)
        doc.MoveServicesBy(kind, positions, move.step);
    else
        doc.MoveServicesTo(kind, positions, move.to);
    const std::vector<int> after(move.after.begin(), move.after.end());
    showMovedSelection(kind, after, std::min(selected.front(), after.front()),
                       std::max(selected.back(), after.back()));
}

void ServicePage::dispatchSelectionMove(ServiceKind kind, blockorder::MoveKind kindOfMove) {
    const std::vector<int> selected = m_view.serviceList().selectedServices();
    if (const auto move =
            blockorder::planMove(kindOfMove, positionsOf(selected), usedServices(m_view.GetDocument(), kind)))
        applySelectionMove(kind, selected, *move);
}

void ServicePage::dispatchBlockDrag(ServiceKind kind, int row) {
    CServiceListBox& list = m_view.serviceList();
    const std::vector<int> selected = list.selectedServices();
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
    if (const auto move = blockorder::planMoveTo(positionsOf(selected), static_cast<std::size_t>(to),
                                                 usedServices(m_view.GetDocument(), kind)))
        applySelectionMove(kind, selected, *move, list.gesture());
}

void ServicePage::OnMoveToPosition() {
    const auto kind = shownKind();
    if (!kind)
        return;
    CTovanelDoc& doc = m_view.GetDocument();
    const std::vector<int> selected = m_view.serviceList().selectedServices();
    const int n = static_cast<int>(usedServices(doc, *kind));
    if (selected.empty() || selected.back() >= n)
        return;
    const int k = static_cast<int>(selected.size());
    const int maxPosition = n - k + 1;
    std::optional<int> position;
    if (m_askPosition) {
        position = m_askPosition(maxPosition, selected.front() + 1);
    } else {
        QInputDialog dlg(&m_view);
        dlg.setWindowTitle(uiText("Selection", TOVANEL_TR("Selection", "Konuma taşı")));
        dlg.setInputMode(QInputDialog::IntInput);
        dlg.setIntRange(1, maxPosition);
        dlg.setIntValue(selected.front() + 1);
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
    if (!position || *position < 1 || *position > maxPosition)
        return;
    if (const auto move = blockorder::planMoveTo(
            positionsOf(selected), static_cast<std::size_t>(*position - 1), static_cast<std::size_t>(n)))
        applySelectionMove(*kind, selected, *move);
}

std::vector<std::pair<int, QString>> ServicePage::groupsForShownKind() const {
    std::vector<std::pair<int, QString>> groups;
    const auto kind = shownKind();
    if (!kind)
        return groups;
    const CTovanelDoc& doc = m_view.GetDocument();
    const std::size_t count =
        std::min<std::size_t>(doc.systemSettings().favoriteGroupCount(), layout::kFavoriteGroupSlots);
    for (std::size_t g = 0; g < count; ++g) {
        // An empty group takes either kind.
        const auto groupKind = doc.favoriteGroupKind(g);
        if (!groupKind || *groupKind == *kind)
            groups.emplace_back(static_cast<int>(g), fromReceiverName(doc.favoriteGroup(g).name()));
    }
    return groups;
}

void ServicePage::dispatchAddToGroup(ServiceKind kind, int group) {
    CTovanelDoc& doc = m_view.GetDocument();
    const std::vector<int> selected = m_view.serviceList().selectedServices();
    if (selected.empty() || group < 0 || selected.back() >= static_cast<int>(usedServices(doc, kind)))
        return;
    const std::vector<std::size_t> positions = positionsOf(selected);
    // Services the group holds already are not counted as left out.
    std::size_t missing = 0;
    {
        const ConstFavoriteGroup g = std::as_const(doc).favoriteGroup(static_cast<std::size_t>(group));
        for (const std::size_t p : positions) {
            bool present = false;
            for (std::size_t e = 0; e < std::min<std::size_t>(g.entryCount(), layout::kFavoriteEntrySlots);
                 ++e)
                present = present || (g.kind(e) == static_cast<std::uint8_t>(kind) &&
                                      g.entry(e) == static_cast<std::int16_t>(p));
            missing += present ? 0 : 1;
        }
    }
    std::optional<std::size_t> added;
    if (missing > 0) {
        EditScope scope(m_view);
        added = doc.AddToFavoriteGroup(static_cast<std::size_t>(group), kind, positions);
    }
    // The "favourites first" colour of a row does not exist: nothing to redraw.
    if (added && *added < missing)
        doc.prompter().message(res::withCount(res::kAddedToFullGroup, *added), res::kAddedToFullGroup.caption,
                               res::kAddedToFullGroup.icon);
}

void ServicePage::showSelectionFlags(ServiceKind kind, FormValues& values) const {
    const CServiceListBox& list = m_view.serviceList();
    if (list.selectionCount() <= 1)
        return;
    const CTovanelDoc& doc = m_view.GetDocument();
    int counts[3] = {0, 0, 0};
    int total = 0;
    for (const int s : list.selectedServices()) {
        const auto svc = serviceAt(doc, kind, static_cast<std::size_t>(s));
        if (!svc)
            continue;
        ++total;
        counts[0] += svc->scrambled() ? 1 : 0;
        counts[1] += svc->locked() ? 1 : 0;
        counts[2] += svc->skip() ? 1 : 0;
    }
    auto state = [total](int c) { return c == 0 ? 0 : c == total ? 1 : 2; };
    values.scrambled = state(counts[0]);
    values.locked = state(counts[1]);
    values.skip = state(counts[2]);
}

QString ServicePage::selectionStatusText() const {
    if (!shownKind())
        return {};
    const int n = m_view.serviceList().selectionCount();
    return n > 1 ? uiText("Selection", TOVANEL_TR("Selection", "%1 servis seçili")).arg(n) : QString();
}

} // namespace tovanel::ui
