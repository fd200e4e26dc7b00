/*
 * Edits the favourite groups stored in the document image: it adds, renames and deletes groups,
 * removes and moves entries, and fills the group combo, entry list and detail fields from the
 * image. Each change runs inside an EditScope so that it becomes one undo step. After it, the page
 * is refilled from the document and a status line reports the outcome. Questions and the group
 * dialog run under a RequestHold. The other fills find their group through selectedGroup, which
 * reads the combo, so FillFavoritePage fills the combo before the list, the kind label and the
 * details.
 */
#include "pages/favoritepage.h"

#include "dialogs/favoritegroupdlg.h"
#include "document/listowner.h"
#include "platform/commandrouter.h"
#include "platform/language.h"
#include "platform/statusreport.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "view/tovanelview.h"
#include "widgets/favoritelistbox.h"
#include "widgets/rowhelpers.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace tovanel::ui {

namespace {
// AddFavoriteGroup refuses a new group once the group count reaches this number of slots.
constexpr std::size_t kGroupSlots = layout::kFavoriteGroupSlots;

template <class Group> int entriesOf(const Group& g) {
    return static_cast<int>(usedEntries(g));
}

ServiceKind groupKind(const ConstFavoriteGroup& g) {
    // A group's kind is read from its first entry's kind byte: any nonzero value means radio and
    // zero means TV. An empty group therefore also counts as TV.
    return g.kind(0) != 0 ? ServiceKind::Radio : ServiceKind::Tv;
}

// The bytes a group's name is stored as; nothing for an empty name.
std::optional<std::string> storedName(const QString& typed) {
    auto bytes = toReceiverName(typed);
    // When the conversion yields no bytes, there is no name.
    if (!bytes)
        return std::nullopt;
    // The name is cut to one byte short of the name field; a field of N bytes keeps at most N-1
    // bytes.
    bytes->resize(std::min(bytes->size(), layout::kFavoriteNameSize - 1));
    // Emptiness is checked after the cut, so an empty typed name also gives no name.
    if (bytes->empty())
        return std::nullopt;
    return bytes;
}

std::span<std::uint8_t> groupBytes(CTovanelDoc& doc, std::size_t g) {
    // Group g starts g whole group sizes past the table's offset; for example, group 2 begins two
    // group records in.
    return doc.region(layout::kFavoriteTableOffset + g * layout::kFavoriteGroupSize,
                      layout::kFavoriteGroupSize);
}
} // namespace

bool addDefaultFavoriteGroups(CTovanelDoc& doc) {
    // Defaults are written only when the list holds no groups. The return value says whether
    // anything was written.
    if (doc.systemSettings().favoriteGroupCount() != 0)
        return false;
    for (std::size_t g = 0; g < std::size(res::kDefaultFavoriteGroups); ++g) {
        // Each default name goes into slot g with no entries. The count is set afterwards, so all
        // the defaults appear together.
        const FavoriteGroup rec = doc.favoriteGroup(g);
        rec.setName(res::kDefaultFavoriteGroups[g]);
        rec.setEntryCount(0);
    }
    doc.systemSettings().setFavoriteGroupCount(
        static_cast<std::uint8_t>(std::size(res::kDefaultFavoriteGroups)));
    return true;
}

FavoritePage::FavoritePage(CTovanelView& view)
    : m_view(view), m_runDialog([](CFavoriteGroupDlg& dlg) { return dlg.exec() == QDialog::Accepted; }) {}

EditPlace FavoritePage::place() const {
    EditPlace p;
    p.group = m_view.item<QComboBox>(res::kIdcFavoriteCombo)->currentIndex();
    p.item = m_view.favoriteList().selectedRow();
    // items is filled only for a multiple selection, so restorePlace selects several rows again
    // only in that case.
    if (m_view.favoriteList().selectionCount() > 1)
        p.items = m_view.favoriteList().selectedRows();
    p.topRow = m_view.favoriteList().verticalScrollBar()->value();
    return p;
}

void FavoritePage::restorePlace(const EditPlace& place) {
    auto* combo = m_view.item<QComboBox>(res::kIdcFavoriteCombo);
    const auto inside = [](int row, int count) { return row >= 0 && row < count; };
    // Group 0, or a group outside the combo, leaves the combo as the page fill set it.
    if (place.group > 0 && inside(place.group, combo->count()))
        FillFavoritePage(place.group);
    const int group = combo->currentIndex();
    if (group >= 0 && place.item > 0 && inside(place.item, m_view.favoriteList().count())) {
        FillFavoriteList(group, place.item);
        ShowFavoriteEntryDetails();
    }
    // The multiple selection is applied after the single row, and rows beyond the list are
    // dropped. For example, stored rows 2, 5 and 9 in a list of 6 rows select 2 and 5 again.
    if (group >= 0 && place.items.size() > 1) {
        // An action on several entries: they are all selected again.
        std::vector<int> rows;
        for (const int r : place.items)
            if (inside(r, m_view.favoriteList().count()))
                rows.push_back(r);
        if (!rows.empty()) {
            m_view.favoriteList().selectRows(rows, rows.front());
            ShowFavoriteEntryDetails();
        }
    }
    m_view.favoriteList().verticalScrollBar()->setValue(place.topRow);
}

void FavoritePage::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdAddFavoriteGroup, [this] { AddFavoriteGroup(); });
    router.setHandler(res::kCmdDeleteFavoriteGroup, [this] { DeleteFavoriteGroup(); });
    router.setHandler(res::kCmdEditFavoriteGroup, [this] { EditFavoriteGroup(); });
}

void FavoritePage::connectControls() {
    m_view.onNotify(res::kIdcFavoriteCombo, Notify::SelChange, [this] { OnGroupSelChange(); });
    m_view.onNotify(res::kIdcFavoriteList, Notify::SelChange, [this] { OnEntrySelChange(); });
    m_view.favoriteList().setAsker([this](const res::MessageText& question) {
        // The question is asked under a RequestHold, as are the other questions on this page.
        const RequestHold hold(m_view);
        return res::ask(m_view.GetDocument().prompter(), question);
    });
}

std::size_t FavoritePage::groupCount() const {
    return usedGroups(m_view.GetDocument());
}

std::optional<std::size_t> FavoritePage::selectedGroup() const {
    const int g = m_view.item<QComboBox>(res::kIdcFavoriteCombo)->currentIndex();
    // An index outside the used groups gives no group; for example, -1 for a combo with nothing
    // selected.
    if (g < 0 || static_cast<std::size_t>(g) >= groupCount())
        return std::nullopt;
    return static_cast<std::size_t>(g);
}

void FavoritePage::FillFavoritePage(int group) {
    const CTovanelDoc& doc = m_view.GetDocument();
    auto* combo = m_view.item<QComboBox>(res::kIdcFavoriteCombo);
    // The blocker keeps clear and addItem from firing OnGroupSelChange, because this method fills
    // the list, the label and the details itself.
    const QSignalBlocker quiet(combo);
    combo->clear();
    const std::size_t n = groupCount();
    for (std::size_t g = 0; g < n; ++g)
        combo->addItem(fromReceiverName(doc.favoriteGroup(g).name()));
    const bool valid = group >= 0 && static_cast<std::size_t>(group) < n;
    // An invalid group shows every name but selects none, and leaves the entry list empty.
    // FillFavoritePage(-1) is one such case.
    combo->setCurrentIndex(valid ? group : -1);
    FillFavoriteList(valid ? group : -1, 0);
    showKindLabel(selectedGroup());
    ShowFavoriteEntryDetails();
}

void FavoritePage::showKindLabel(std::optional<std::size_t> group) {
    FormValues f = m_view.values();
    QString& text = f.favoriteText;
    text.clear();
    if (group) {
        const ConstFavoriteGroup g = std::as_const(m_view.GetDocument()).favoriteGroup(*group);
        if (entriesOf(g) > 0)
            text = uiText("Form", groupKind(g) == ServiceKind::Tv ? res::kTvGroupText : res::kRadioGroupText);
    }
    m_view.showValues(f);
}

void FavoritePage::FillFavoriteList(int group, int row) {
    CFavoriteListBox& list = m_view.favoriteList();
    list.ResetContent();
    if (group < 0 || static_cast<std::size_t>(group) >= groupCount())
        return;
    const CTovanelDoc& doc = m_view.GetDocument();
    const ConstFavoriteGroup g = doc.favoriteGroup(static_cast<std::size_t>(group));
    const ServiceKind kind = groupKind(g);
    // Entries are listed in their stored order. Each row's text and colour come from the service
    // table of the group's kind.
    for (int i = 0; i < entriesOf(g); ++i) {
        const int n = g.entry(static_cast<std::size_t>(i));
        // An entry naming no service shows its number only; it is kept as it is.
        ServiceRow r = n >= 0 ? serviceRow(doc, kind, static_cast<std::size_t>(n)) : ServiceRow{};
        // An entry with no row text shows its stored number plus one, so stored entry 0 reads as
        // 1.
        if (r.text.isEmpty())
            r.text = serviceRowText(n + 1, {});
        list.AddString(r.text, r.color);
    }
    list.SetCurSel(row);
}

void FavoritePage::ShowFavoriteEntryDetails() {
    CTovanelView& v = m_view;
    const CTovanelDoc& doc = v.GetDocument();
    FormValues f = v.values();
    f.satelliteNameText.clear();
    f.transponderText.clear();
    // Fields are cleared first, so a missing group, row or service leaves them blank instead of
    // showing the previous entry.
    f.pcrPid = f.pmtPid = f.videoPid = f.audioPid = f.serviceId = 0;
    const auto group = selectedGroup();
    const int r = v.favoriteList().GetCurSel();
    if (group && r >= 0) {
        const ConstFavoriteGroup g = doc.favoriteGroup(*group);
        const ServiceKind kind = groupKind(g);
        // A selected row at or beyond the group's entry count is treated as naming no service.
        const int n = r < entriesOf(g) ? g.entry(static_cast<std::size_t>(r)) : -1;
        if (const auto s = n >= 0 ? serviceAt(doc, kind, static_cast<std::size_t>(n)) : std::nullopt) {
            if (const auto sat = satelliteOf(doc, *s))
                f.satelliteNameText = fromReceiverName(sat->name());
            if (const auto tp = transponderOf(doc, *s))
                f.transponderText = transponderDetailText(tp->frequency(), tp->symbolRate(), tp->polarity(),
                                                          kind == ServiceKind::Tv ? DetailSpacing::Wide
                                                                                  : DetailSpacing::Narrow);
            f.pcrPid = s->pcrPid();
            f.pmtPid = s->pmtPid();
            // Radio services show a video PID of 0.
            f.videoPid = kind == ServiceKind::Tv ? s->videoPid() : 0;
            f.audioPid = s->audioPid();
            f.serviceId = s->serviceId();
        }
    }
    v.showValues(f);
}

std::optional<std::size_t> FavoritePage::findGroupNamed(std::string_view name,
                                                        std::optional<std::size_t> except) const {
    const CTovanelDoc& doc = m_view.GetDocument();
    for (std::size_t g = 0; g < groupCount(); ++g)
        if (g != except && doc.favoriteGroup(g).name() == name)
            return g;
    return std::nullopt;
}

bool FavoritePage::runGroupDialog(FavoriteGroupValues& group) {
    const CTovanelDoc& doc = m_view.GetDocument();
    FavoriteServiceTables tables;
    // The dialog gets copies of only the used parts of the TV and radio tables. For example, 3 TV
    // services copy 3 times kTvServiceSize bytes.
    tables.tvCount = static_cast<std::int32_t>(usedServices(doc, ServiceKind::Tv));
    tables.radioCount = static_cast<std::int32_t>(usedServices(doc, ServiceKind::Radio));
    const auto tv = doc.region(layout::kTvTableOffset, tables.tvCount * layout::kTvServiceSize);
    const auto radio = doc.region(layout::kRadioTableOffset, tables.radioCount * layout::kRadioServiceSize);
    tables.tvTable.assign(tv.begin(), tv.end());
    tables.radioTable.assign(radio.begin(), radio.end());
    CFavoriteGroupDlg dlg(doc.prompter(), std::move(tables), group, &m_view);
    // Nothing may shift the tables under the dialog's copies while it is open.
    const RequestHold hold(m_view);
    // A cancelled dialog leaves the group values as they were passed in.
    if (!m_runDialog(dlg))
        return false;
    group = dlg.values();
    return true;
}

void FavoritePage::AddFavoriteGroup() {
    CTovanelDoc& doc = m_view.GetDocument();
    Prompter& prompter = doc.prompter();
    // The new group goes after the last one, so the count alone says whether it fits.
    const std::size_t count = groupCount();
    // Nothing is asked when the slots are full.
    if (count >= kGroupSlots) {
        res::tell(prompter, res::kFavoriteGroupsFull);
        return;
    }
    FavoriteGroupValues added = newFavoriteGroup();
    if (!runGroupDialog(added))
        return;
    // The name is checked only after the dialog closes. An empty or unstorable name is refused,
    // and nothing is written.
    const auto name = storedName(added.groupName);
    if (!name) {
        res::tell(prompter, res::kFavoriteNameNeeded);
        return;
    }
    // Any existing group with the same stored name refuses the add.
    if (findGroupNamed(*name, std::nullopt)) {
        res::tell(prompter, res::kFavoriteNameExists);
        return;
    }
    {
        // The slot is zeroed before the dialog's record is copied in, so bytes the record does not
        // cover read as zero. The name is then written over it, and the count is raised last, all
        // inside one scope and so one undo step.
        const EditScope edit(m_view);
        const std::span<std::uint8_t> slot = groupBytes(doc, count);
        std::fill(slot.begin(), slot.end(), std::uint8_t{0});
        std::copy(added.group.begin(), added.group.end(), slot.begin());
        doc.favoriteGroup(count).setName(*name);
        doc.systemSettings().setFavoriteGroupCount(static_cast<std::uint8_t>(count + 1));
    }
    // The new group sits at index count and is shown selected.
    FillFavoritePage(static_cast<int>(count));
    reportOutcome(&m_view, uiText("Status", res::kStatusGroupAdded).arg(fromReceiverName(*name)));
}

void FavoritePage::EditFavoriteGroup() {
    CTovanelDoc& doc = m_view.GetDocument();
    Prompter& prompter = doc.prompter();
    const auto g = selectedGroup();
    if (!g)
        return;
    FavoriteGroupValues edited;
    const auto rec = groupBytes(doc, *g);
    // The dialog edits a copy of the stored record. The image changes only when the dialog is
    // accepted and the name passes the checks.
    std::copy(rec.begin(), rec.end(), edited.group.begin());
    const ConstFavoriteGroup shown{std::span<const std::uint8_t>(edited.group)};
    edited.groupName = fromReceiverName(shown.name());
    // A kind byte of 1 gives serviceKind 1; any other value gives 0.
    edited.serviceKind = shown.kind(0) == 1 ? 1 : 0;
    if (!runGroupDialog(edited))
        return;
    const auto name = storedName(edited.groupName);
    if (!name) {
        res::tell(prompter, res::kFavoriteNameNeeded);
        return;
    }
    // Files may hold two groups of one name: keeping the group's own name is
    // accepted, only a new name that another group holds is refused.
    if (*name != doc.favoriteGroup(*g).name() && findGroupNamed(*name, *g)) {
        res::tell(prompter, res::kFavoriteNameExists);
        return;
    }
    {
        const EditScope edit(m_view);
        // The whole record is written back, then the checked name, in one scope.
        std::copy(edited.group.begin(), edited.group.end(), rec.begin());
        doc.favoriteGroup(*g).setName(*name);
    }
    FillFavoritePage(static_cast<int>(*g));
    reportOutcome(&m_view, uiText("Status", res::kStatusGroupChanged).arg(fromReceiverName(*name)));
}

void FavoritePage::DeleteFavoriteGroup() {
    CTovanelDoc& doc = m_view.GetDocument();
    Prompter& prompter = doc.prompter();
    const std::size_t count = groupCount();
    // With no groups there is nothing to delete, and the user is told so.
    if (count == 0) {
        res::tell(prompter, res::kFavoriteGroupsEmpty);
        return;
    }
    const auto g = selectedGroup();
    if (!g)
        return;
    const QString deletedName = fromReceiverName(doc.favoriteGroup(*g).name());
    {
        // The name replaces the first %s in the question's format. For example, a format A%sB with
        // the name N gives ANB.
        const std::string name = deletedName.toStdString();
        const std::string_view format = res::kAskDeleteFavoriteGroup.text;
        const std::size_t at = format.find("%s");
        std::string text(format.substr(0, at));
        text += name;
        text += format.substr(at + 2);
        const RequestHold hold(m_view);
        if (!prompter.askYesNo(text, res::kAskDeleteFavoriteGroup.caption, res::kAskDeleteFavoriteGroup.icon))
            return;
    }
    {
        const EditScope edit(m_view);
        // The groups after g move down one slot, and the last slot is zeroed. For example,
        // deleting group 1 of 4 copies group 2 into slot 1 and group 3 into slot 2, then zeros
        // slot 3.
        for (std::size_t i = *g; i + 1 < count; ++i) {
            const auto from = groupBytes(doc, i + 1);
            std::copy(from.begin(), from.end(), groupBytes(doc, i).begin());
        }
        const auto last = groupBytes(doc, count - 1);
        std::fill(last.begin(), last.end(), std::uint8_t{0});
        const SystemSettings settings = doc.systemSettings();
        settings.setFavoriteGroupCount(static_cast<std::uint8_t>(count - 1));
        // The current group stays the same group; the deleted one is no group.
        const std::uint8_t current = settings.currentFavoriteGroup();
        // 255 stands for no current group. For example, a current group of 3 becomes 2 when group
        // 1 is deleted, while a current group of 0 stays 0.
        if (current == *g)
            settings.setCurrentFavoriteGroup(255);
        else if (current != 255 && current > *g && current < count)
            settings.setCurrentFavoriteGroup(static_cast<std::uint8_t>(current - 1));
        // A list never stays without groups: the defaults join this step.
        addDefaultFavoriteGroups(doc);
    }
    // The new last group is selected. For example, deleting any of 4 groups selects index 2. When
    // deleting the only group brought in the defaults, count-2 is -1 and no group is selected.
    FillFavoritePage(static_cast<int>(count) - 2);
    reportOutcome(&m_view, uiText("Status", res::kStatusGroupDeleted).arg(deletedName));
}

void FavoritePage::RemoveFavoriteEntry() {
    CTovanelDoc& doc = m_view.GetDocument();
    const auto g = selectedGroup();
    const int r = m_view.favoriteList().GetCurSel();
    if (!g || r < 0)
        return;
    const FavoriteGroup rec = doc.favoriteGroup(*g);
    const int n = entriesOf(rec);
    // A selected row beyond the group's entries removes nothing.
    if (r >= n)
        return;
    // Several selected rows are removed by one document call inside one scope.
    if (const std::vector<int> rows = m_view.favoriteList().selectedRows(); rows.size() > 1) {
        // The question named the count: every selected entry goes, as one edit.
        if (rows.back() >= n)
            return;
        {
            const EditScope edit(m_view);
            doc.RemoveFavoriteEntries(*g, std::vector<std::size_t>(rows.begin(), rows.end()));
        }
        const int left = n - static_cast<int>(rows.size());
        // The selection moves to the first removed row, or to the last remaining row. For example,
        // removing rows 3 and 4 of 5 selects min(3, 2), which is row 2.
        FillFavoriteList(static_cast<int>(*g), std::min(rows.front(), left - 1));
        ShowFavoriteEntryDetails();
        reportOutcome(&m_view, uiText("Status", res::kStatusEntriesRemoved)
                                   .arg(rows.size())
                                   .arg(fromReceiverName(std::as_const(doc).favoriteGroup(*g).name())));
        return;
    }
    {
        const EditScope edit(m_view);
        // The later entries and their kind bytes move down one place, then the count drops by one.
        // For example, removing row 1 of 4 copies 2 into 1 and 3 into 2, leaving 3 entries.
        for (int i = r; i + 1 < n; ++i) {
            rec.setEntry(static_cast<std::size_t>(i), rec.entry(static_cast<std::size_t>(i) + 1));
            rec.setKind(static_cast<std::size_t>(i), rec.kind(static_cast<std::size_t>(i) + 1));
        }
        rec.setEntryCount(static_cast<std::uint8_t>(n - 1));
    }
    // For example, removing the last row, 3 of 4, selects min(3, 2), which is row 2.
    FillFavoriteList(static_cast<int>(*g), std::min(r, n - 2));
    ShowFavoriteEntryDetails();
    reportOutcome(&m_view, uiText("Status", res::kStatusEntriesRemoved)
                               .arg(1)
                               .arg(fromReceiverName(std::as_const(doc).favoriteGroup(*g).name())));
}

void FavoritePage::showMovedEntries(std::size_t group, const std::vector<int>& rows) {
    // The list is refilled first, because selectRows acts on the rows already there.
    FillFavoriteList(static_cast<int>(group), rows.front());
    m_view.favoriteList().selectRows(rows, rows.front());
    ShowFavoriteEntryDetails();
}

void FavoritePage::dispatchEntriesMove(blockorder::MoveKind kind) {
    const auto g = selectedGroup();
    const std::vector<int> rows = m_view.favoriteList().selectedRows();
    if (!g)
        return;
    const std::vector<std::size_t> positions(rows.begin(), rows.end());
    const auto move = blockorder::planMove(
        kind, positions, usedEntries(std::as_const(m_view.GetDocument()).favoriteGroup(*g)));
    // When planMove gives no plan, nothing changes and no step is recorded.
    if (move)
        applyEntriesMove(*g, positions, *move, 0);
}

void FavoritePage::dispatchEntriesDrag(int row) {
    const auto g = selectedGroup();
    const std::vector<int> rows = m_view.favoriteList().selectedRows();
    if (!g || row < 0)
        return;
    const std::vector<std::size_t> positions(rows.begin(), rows.end());
    const auto move =
        blockorder::planMoveTo(positions, static_cast<std::size_t>(row),
                               usedEntries(std::as_const(m_view.GetDocument()).favoriteGroup(*g)));
    // The drag's gesture is passed on, so that every turn of one drag shares a key.
    if (move)
        applyEntriesMove(*g, positions, *move, m_view.favoriteList().gesture());
}

void FavoritePage::applyEntriesMove(std::size_t group, const std::vector<std::size_t>& positions,
                                    const blockorder::BlockMove& move, std::uint32_t gesture) {
    // However many turns a drag takes, it is one step. The selection follows
    // the entries inside the step, so that redo selects them where they went.
    const EditScope edit(m_view, gesture ? ListOwner::gestureKey(gesture) : 0);
    // A nonzero step moves the entries by that many places; otherwise they go to position move.to.
    if (move.step != 0)
        m_view.GetDocument().MoveFavoriteEntriesBy(group, positions, move.step);
    else
        m_view.GetDocument().MoveFavoriteEntriesTo(group, positions, move.to);
    showMovedEntries(group, std::vector<int>(move.after.begin(), move.after.end()));
    reportOutcome(
        &m_view,
        uiText("Status", res::kStatusEntriesMoved).arg(positions.size()).arg(move.after.front() + 1));
}

void FavoritePage::OnGroupSelChange() {
    const auto g = selectedGroup();
    // A group change always refills the list from row 0.
    FillFavoriteList(g ? static_cast<int>(*g) : -1, 0);
    showKindLabel(g);
    ShowFavoriteEntryDetails();
}

void FavoritePage::OnEntrySelChange() {
    ShowFavoriteEntryDetails();
}

void FavoritePage::layOut(int page) {
    m_view.ClearDetails();
    // Laying out the page always starts at group 0.
    FillFavoritePage(0);
    m_view.applyPageRows(page, 0, std::size(res::kPageTable));
}

void FavoritePage::takeFocus(int) {
    m_view.favoriteList().setFocus(Qt::OtherFocusReason);
}

void FavoritePage::languageChanged(int shown) {
    // The label and the details are redrawn only while the favourite page is shown.
    if (shown == kPageFavorite) {
        showKindLabel(selectedGroup());
        ShowFavoriteEntryDetails();
    }
}

void FavoritePage::listArrives() {
    // A list that arrives without groups gets the default groups.
    addDefaultFavoriteGroups(m_view.GetDocument());
}

} // namespace tovanel::ui
