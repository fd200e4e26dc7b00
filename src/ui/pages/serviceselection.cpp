// The service page's actions on a selection of several services: moves by
// keys, by a drag and to a position, deletion, flags and favourite groups.
// Each one is one edit, so one undo step.
#include "document/editcommands.h"
#include "view/rowhelpers.h"
#include "widgets/servicelistbox.h"
#include "pages/servicepage.h"
#include "platform/formdialog.h"
#include "platform/language.h"
#include "resources/messages.h"
#include "resources/translate.h"
#include "view/tovanelview.h"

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

void ServicePage::dispatchSelectionMove(ServiceKind kind, int code) {
    CTovanelDoc& doc = m_view.GetDocument();
    const std::vector<int> selected = m_view.serviceList().selectedServices();
    const std::size_t n = usedServices(doc, kind);
    if (selected.empty() || selected.back() >= static_cast<int>(n))
        return;
    const std::vector<std::size_t> positions = positionsOf(selected);
    const int k = static_cast<int>(selected.size());
    std::vector<int> after;
    if (code == 1 || code == 2) {
        const int step = code == 1 ? -1 : 1;
        // A selection that touches that end of the table stays.
        if ((step < 0 && selected.front() == 0) || (step > 0 && selected.back() + 1 == static_cast<int>(n)))
            return;
        for (const int s : selected)
            after.push_back(s + step);
    } else {
        const int to = code == 3 ? 0 : static_cast<int>(n) - k;
        for (int i = 0; i < k; ++i)
            after.push_back(to + i);
    }
    if (after == selected)
        return;
    {
        EditScope scope(m_view);
        if (code == 1 || code == 2)
            doc.MoveServicesBy(kind, positions, code == 1 ? -1 : 1);
        else
            doc.MoveServicesTo(kind, positions, static_cast<std::size_t>(after.front()));
    }
    const int lo = std::min(selected.front(), after.front());
    const int hi = std::max(selected.back(), after.back());
    showMovedSelection(kind, after, lo, hi);
}

void ServicePage::dispatchBlockDrag(ServiceKind kind, int row) {
    CTovanelDoc& doc = m_view.GetDocument();
    CServiceListBox& list = m_view.serviceList();
    const std::vector<int> selected = list.selectedServices();
    const int n = static_cast<int>(usedServices(doc, kind));
    const int target = list.serviceOfRow(row);
    if (selected.empty() || target < 0 || selected.back() >= n)
        return;
    const int k = static_cast<int>(selected.size());
    const int to = std::min(target, n - k);
    // Already there: a contiguous block whose first stands at `to`.
    if (selected.front() == to && selected.back() == to + k - 1)
        return;
    {
        // However many turns the drag takes, it is one step.
        EditScope scope(m_view, EditCommands::gestureKey(list.dragSerial));
        doc.MoveServicesTo(kind, positionsOf(selected), static_cast<std::size_t>(to));
    }
    std::vector<int> after(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        after[static_cast<std::size_t>(i)] = to + i;
    showMovedSelection(kind, after, std::min(selected.front(), to), std::max(selected.back(), to + k - 1));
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
                  : uiText("Selection", TOVANEL_TR("Selection", "Seçili servisin yeni konumu (1-%1):")).arg(maxPosition));
        dlg.setOkButtonText(uiText("Dialog", kOkText));
        dlg.setCancelButtonText(uiText("Dialog", kCancelText));
        if (dlg.exec() == QDialog::Accepted)
            position = dlg.intValue();
    }
    if (!position || *position < 1 || *position > maxPosition)
        return;
    const int to = *position - 1;
    if (selected.front() == to && selected.back() == to + k - 1)
        return;
    {
        EditScope scope(m_view);
        doc.MoveServicesTo(*kind, positionsOf(selected), static_cast<std::size_t>(to));
    }
    std::vector<int> after(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i)
        after[static_cast<std::size_t>(i)] = to + i;
    showMovedSelection(*kind, after, std::min(selected.front(), to), std::max(selected.back(), to + k - 1));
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

void ServicePage::showSelectionFlags(ServiceKind kind) {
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
    m_view.scrambled = state(counts[0]);
    m_view.locked = state(counts[1]);
    m_view.skip = state(counts[2]);
}

QString ServicePage::selectionStatusText() const {
    if (!shownKind())
        return {};
    const int n = m_view.serviceList().selectionCount();
    return n > 1 ? uiText("Selection", TOVANEL_TR("Selection", "%1 servis seçili")).arg(n) : QString();
}

} // namespace tovanel::ui
