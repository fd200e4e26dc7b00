// The service page's actions on a selection of several services: moves by
// keys, by a drag and to a position, deletion, flags and favourite groups.
// Each one is one edit, so one undo step.
#include "document/listowner.h"
#include "pages/servicepage.h"
#include "platform/formdialog.h"
#include "platform/language.h"
#include "platform/statusreport.h"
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
    {
        // However many turns a drag takes, it is one step.
        EditScope scope(m_view, gesture ? ListOwner::gestureKey(gesture) : 0);
        if (move.step != 0)
            doc.MoveServicesBy(kind, positions, move.step);
        else
            doc.MoveServicesTo(kind, positions, move.to);
    }
    const std::vector<int> after(move.after.begin(), move.after.end());
    showMovedSelection(kind, after, std::min(selected.front(), after.front()),
                       std::max(selected.back(), after.back()));
    reportMoved(static_cast<int>(after.size()), after.front());
}

void ServicePage::reportMoved(int count, int service) const {
    const int position = service + 1;
    reportOutcome(&m_view, count > 1 ? uiText("Status", res::kStatusMovedMany).arg(count).arg(position)
                                     : uiText("Status", res::kStatusMovedOne).arg(position));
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
    const int target = list.serviceOfRow(row);
    if (target < 0)
        return;
    if (const auto move = blockorder::planMoveTo(positionsOf(selected), static_cast<std::size_t>(target),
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
                  : uiText("Selection", TOVANEL_TR("Selection", "Seçili servisin yeni konumu (1-%1):"))
                        .arg(maxPosition));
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
    const QString name =
        fromReceiverName(std::as_const(doc).favoriteGroup(static_cast<std::size_t>(group)).name());
    if (missing == 0)
        reportOutcome(&m_view, uiText("Status", res::kStatusAlreadyInGroup).arg(name));
    else
        reportOutcome(&m_view, uiText("Status", res::kStatusAddedToGroup).arg(added.value_or(0)).arg(name));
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
