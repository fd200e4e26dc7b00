/*
 * Keeps a second, read-only list beside yours and carries its rows, values and favourite groups
 * into your list. An OpenList taken from the Lists callbacks becomes m_other, and setOther hands
 * both documents to the pane's model and group list. followPage and updatePane then track the page
 * shown, so the pane is visible only from kPageTv to kPageTable while your list has data. Copies,
 * value updates and group copies all go through mergeFrom inside one EditScope; selectInYours then
 * shows what changed, and the status bar reports the counts. Drags from the pane reach copyRows
 * through the event filter on both list viewports, which also draws the drop line.
 */
#include "commands/otherlistcommands.h"

#include "database/tovaneldoc.h"
#include "database/usedtables.h"
#include "document/listowner.h"
#include "document/openlist.h"
#include "pages/servicetablemodel.h"
#include "pages/tablepage.h"
#include "platform/commandrouter.h"
#include "platform/filechooser.h"
#include "platform/language.h"
#include "platform/statusreport.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "view/tovanelview.h"
#include "widgets/rowhelpers.h"
#include "widgets/servicelistbox.h"

#include <QCheckBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QTableView>

#include <algorithm>
#include <memory>

namespace tovanel::ui {

namespace {

// What a copy's status adds when satellites of yours kept LNB settings that
// differ from the other list's, as the command line's merge says too.
QString lnbNote(const std::vector<std::string>& satellites) {
    // An empty list gives an empty string, so callers can append the note to any status text.
    if (satellites.empty())
        return {};
    // Each name is quoted and the names are joined with ", ". For {A, B} the text gets "\"A\",
    // \"B\"" after a leading ". ", which continues the sentence before it.
    QStringList names;
    for (const std::string& name : satellites)
        names << QStringLiteral("\"%1\"").arg(fromReceiverName(name));
    return QStringLiteral(". ") + uiText("Status", res::kStatusOtherLnbKept).arg(names.join(QStringLiteral(", ")));
}

} // namespace

namespace {

// Tv maps to 0 and every other kind to 1. This is the index into copyGroup's two-element arrays
// and the table page's tab.
int kindIndex(ServiceKind kind) {
    return kind == ServiceKind::Tv ? 0 : 1;
}

} // namespace

OtherListCommands::OtherListCommands(CTovanelView& view, ListOwner& owner, TablePage& table,
                                     OtherListPane& pane, Lists lists)
    : m_view(view), m_owner(owner), m_table(table), m_pane(pane), m_lists(std::move(lists)) {
    // The pane stays hidden until a list is set beside yours; updatePane decides its visibility
    // from then on.
    m_pane.hide();
    // The same slot serves both buttons: `anyway` false skips rows your list already has, true
    // copies them too.
    connect(&m_pane, &OtherListPane::copyRequested, this, [this] { copySelected(false); });
    connect(&m_pane, &OtherListPane::copyAnywayRequested, this, [this] { copySelected(true); });
    connect(&m_pane, &OtherListPane::takeValuesRequested, this, &OtherListCommands::takeValues);
    connect(&m_pane, &OtherListPane::copyGroupRequested, this, &OtherListCommands::copyGroup);
    // The marks follow every change of your list: each edit, undo, redo and
    // load is a step of its history.
    connect(&m_owner, &ListOwner::historyChanged, this, [this] {
        // Without a list beside yours there is nothing to mark.
        if (m_other)
            m_pane.remark();
    });
    connect(&m_view, &CTovanelView::pageLaidOut, this, &OtherListCommands::followPage);
    // The table page's TV/radio switch changes the pane's table only while that page is shown;
    // other pages set the kind in followPage.
    connect(&m_table, &TablePage::statusChanged, this, [this] {
        if (m_other && m_view.viewPage() == kPageTable)
            m_pane.model().setKind(m_table.kind());
    });
    // Your lists take drops from the other list.
    for (QWidget* viewport : {m_view.serviceList().viewport(), m_table.table().viewport()})
        viewport->installEventFilter(this);
}

OtherListCommands::~OtherListCommands() = default;

void OtherListCommands::registerCommands(CommandRouter& router) {
    // Only these three are routed commands; the pane's other buttons arrive through its signals in
    // the constructor.
    router.setHandler(res::kCmdOpenOtherList, [this] { OnOpenOtherList(); });
    router.setHandler(res::kCmdCloseOtherList, [this] { closeOther(); });
    router.setHandler(res::kCmdCopyToMyList, [this] { copySelected(false); });
}

// ---- The other list --------------------------------------------------------------

void OtherListCommands::OnOpenOtherList() {
    // A cancelled dialog gives nullopt and nothing happens.
    const std::optional<QString> path = m_view.fileChooser().openFile(m_view.window());
    if (path)
        openBeside(*path);
}

bool OtherListCommands::openBeside(const QString& path) {
    // With no list beside yours a new OpenList is added. Otherwise the existing one is opened
    // again with the new file.
    const bool fresh = m_other == nullptr;
    OpenList& list = fresh ? m_lists.add() : *m_other;
    if (!list.open(path)) {
        // Only a list added for this call is dropped on failure, so no empty slot stays behind.
        if (fresh)
            m_lists.drop(list);
        return false;
    }
    // m_other is set only after a successful open, so a refused file never becomes the other list.
    m_other = &list;
    setOther(QFileInfo(path).fileName());
    reportOutcome(&m_view, uiText("Status", res::kStatusOtherOpened).arg(QFileInfo(path).fileName()));
    return true;
}

void OtherListCommands::takeBeside(const CTovanelDoc& list) {
    // Like openBeside, the slot already in use is reused; a receiver list replaces any file shown
    // beside.
    if (!m_other)
        m_other = &m_lists.add();
    m_other->doc().CopyDatabaseFrom(list);
    // The received list is announced to its own owner with its received-file name and an empty
    // completion callback. The pane title stays empty.
    m_other->owner().listArrived(m_other->owner().receivedFile(), [] {});
    setOther(QString());
}

void OtherListCommands::closeOther() {
    if (!m_other)
        return;
    // m_other is cleared before anything else, so the pane updates and updatePane below all see no
    // list.
    OpenList* going = m_other;
    m_other = nullptr;
    // The model and groups let go of the other document before it is dropped, so the pane keeps no
    // pointer to it.
    m_pane.model().setLists(nullptr, nullptr);
    m_pane.fillGroups(nullptr);
    m_lists.drop(*going);
    m_view.setOtherListOpen(false);
    updatePane();
}

// Needs m_other set. The pane's model compares your document with the other one from here on.
void OtherListCommands::setOther(const QString& title) {
    m_view.setOtherListOpen(true);
    m_pane.setTitle(title);
    m_pane.model().setLists(&m_view.GetDocument(), &m_other->doc());
    m_pane.fillGroups(&m_other->doc());
    // Page -1 stands for a list without data: followPage changes no kind and updatePane hides the
    // pane.
    followPage(m_view.GetDocument().hasData() ? m_view.viewPage() : -1);
}

void OtherListCommands::followPage(int page) {
    if (m_other) {
        // On the table page the kind is the table's own tab. TV and radio pages give their kind,
        // and the groups view is hidden.
        if (page == kPageTv || page == kPageRadio || page == kPageTable) {
            m_pane.model().setKind(page == kPageTable
                                       ? m_table.kind()
                                       : (page == kPageTv ? ServiceKind::Tv : ServiceKind::Radio));
            m_pane.showGroups(false);
        } else if (page == kPageFavorite) {
            // Each visit to the favourite page refills the groups from the other list and shows
            // them instead of services.
            m_pane.fillGroups(&m_other->doc());
            m_pane.showGroups(true);
        }
    }
    // Runs on every page, with or without a list, so the pane hides on pages outside the range.
    updatePane();
}

void OtherListCommands::updatePane() {
    // The list views set their own drop acceptance as they are laid out;
    // while a list is beside them they take its rows.
    for (QWidget* viewport : {m_view.serviceList().viewport(), m_table.table().viewport()})
        viewport->setAcceptDrops(m_other != nullptr);
    const int page = m_view.GetDocument().hasData() ? m_view.viewPage() : -1;
    const bool shown = m_other && page >= kPageTv && page <= kPageTable;
    // The signal fires only on a change. Going from TV to radio with a list open keeps `shown`
    // true and emits nothing.
    if (shown == m_paneShown)
        return;
    m_paneShown = shown;
    m_pane.setVisible(shown);
    emit paneShownChanged(shown);
}

std::optional<ServiceKind> OtherListCommands::shownKind() const {
    switch (m_view.viewPage()) {
    case kPageTv:
        return ServiceKind::Tv;
    case kPageRadio:
        return ServiceKind::Radio;
    case kPageTable:
        // The table page shows either kind, whichever tab the table is on.
        return m_table.kind();
    default:
        return std::nullopt;
    }
}

std::optional<std::size_t> OtherListCommands::selectedPosition(ServiceKind kind) const {
    int position = -1;
    if (m_view.viewPage() == kPageTable) {
        // The current row's position comes first. When it has none, the first selected position is
        // used.
        position = m_table.model().positionOfRow(m_table.table().currentIndex().row());
        if (position < 0 && !m_table.selection().empty())
            position = m_table.selection().positions.front();
    } else {
        const CServiceListBox& list = m_view.serviceList();
        position = list.serviceOfRow(list.GetCurSel());
    }
    // A position at or past the used count means no service, so the copy appends. With 10 used,
    // position 10 gives nullopt.
    if (position < 0 || static_cast<std::size_t>(position) >= usedServices(m_view.GetDocument(), kind))
        return std::nullopt;
    return static_cast<std::size_t>(position);
}

// ---- Copies and updates ---------------------------------------------------------------

void OtherListCommands::copySelected(bool anyway) {
    const std::optional<ServiceKind> kind = shownKind();
    // Nothing is copied while the pane shows groups.
    if (!m_other || !kind || m_pane.groupsShown())
        return;
    const OtherRows rows{m_pane.model().kind(), m_pane.selectedPositions()};
    // The pane's rows must belong to the table you see. Radio rows are not copied while your TV
    // page is shown.
    if (rows.kind != *kind)
        return;
    copyRows(rows, selectedPosition(*kind), anyway);
}

void OtherListCommands::copyRows(const OtherRows& rows, std::optional<std::size_t> to, bool anyway) {
    CTovanelDoc& doc = m_view.GetDocument();
    // Refused while a transfer is running, when your list is empty, or when nothing is given.
    if (!m_other || rows.positions.empty() || !doc.hasData() || m_view.transferRunning())
        return;
    MergeOptions options;
    options.tv = rows.kind == ServiceKind::Tv;
    options.radio = !options.tv;
    options.at = std::vector<std::size_t>(rows.positions.begin(), rows.positions.end());
    options.copyPresent = anyway;
    options.to = to;
    // The index the first copy takes. When appending to 40 used TV services with 3 copied, the
    // copies are 40, 41 and 42, which are selected below.
    const std::size_t start = to.value_or(usedServices(doc, rows.kind));
    // The rows your list has already, as marked before the copy.
    std::vector<int> present;
    const MergeMarking& marking = m_pane.model().marking();
    // Taken before the merge, while the marks still describe your list as it was. Rows out of
    // range or marked Missing are left out.
    for (const int p : rows.positions)
        if (static_cast<std::size_t>(p) < marking.marks.size() &&
            marking.marks[static_cast<std::size_t>(p)] != MergeMark::Missing)
            present.push_back(p);
    MergeResult result;
    {
        // The merge and the selection of its copies are one edit, so undo removes both and the
        // step records what was selected.
        EditScope edit(m_view);
        result = mergeFrom(doc, m_other->doc(), options);
        const MergeCounts& c = rows.kind == ServiceKind::Tv ? result.tv : result.radio;
        if (result.merged && c.copied > 0) {
            std::vector<int> copies(c.copied);
            // The copies are taken to stand one after another from `start`.
            std::ranges::generate(copies, [n = static_cast<int>(start)]() mutable { return n++; });
            selectInYours(rows.kind, copies);
        }
    }
    // A merge that did not fit changed nothing; only the reason is shown.
    if (!result.merged) {
        tellNotFit(result);
        return;
    }
    const MergeCounts& c = rows.kind == ServiceKind::Tv ? result.tv : result.radio;
    // What was skipped stays selected, for "Yine de kopyala".
    if (c.present > 0 && !anyway)
        m_pane.selectPositions(present);
    // The arguments fill the text in order: copied, already present, satellites added,
    // transponders added. The LNB note follows.
    reportOutcome(&m_view, uiText("Status", res::kStatusOtherCopied)
                                   .arg(c.copied)
                                   .arg(c.present)
                                   .arg(c.satellitesAdded)
                                   .arg(c.transpondersAdded) +
                               lnbNote(result.lnbKept));
}

void OtherListCommands::takeValues() {
    CTovanelDoc& doc = m_view.GetDocument();
    const std::optional<ServiceKind> kind = shownKind();
    // The pane's table must match the page shown, as in copySelected.
    if (!m_other || !kind || !doc.hasData() || m_pane.model().kind() != *kind || m_view.transferRunning())
        return;
    const MergeMarking& marking = m_pane.model().marking();
    std::vector<std::size_t> chosen;
    std::vector<int> touched;
    for (const int p : m_pane.selectedPositions()) {
        const auto i = static_cast<std::size_t>(p);
        // Only rows marked as present with other values take part; missing and identical rows are
        // passed over.
        if (i < marking.marks.size() && marking.marks[i] == MergeMark::PresentWithOtherValues) {
            chosen.push_back(i);
            // yoursOf gives the position in your table of the other list's row i; these are what
            // the update touches.
            touched.push_back(marking.yoursOf[i]);
        }
    }
    // When no selected row qualifies, the status says so and no edit is made.
    if (chosen.empty()) {
        reportOutcome(&m_view, uiText("Status", res::kStatusOtherNothingToUpdate));
        return;
    }
    // Sorted, so the lowest touched position becomes the current item in selectInYours.
    std::ranges::sort(touched);
    MergeOptions options;
    options.tv = *kind == ServiceKind::Tv;
    options.radio = !options.tv;
    options.at = chosen;
    options.updateValues = true;
    // The names are taken only when the pane's name checkbox is ticked.
    options.updateNames = m_pane.nameToo().isChecked();
    MergeResult result;
    {
        EditScope edit(m_view);
        result = mergeFrom(doc, m_other->doc(), options);
        if (result.merged)
            selectInYours(*kind, touched);
    }
    if (!result.merged) {
        tellNotFit(result);
        return;
    }
    const MergeCounts& c = *kind == ServiceKind::Tv ? result.tv : result.radio;
    reportOutcome(&m_view, uiText("Status", res::kStatusOtherUpdated).arg(c.updated));
}

void OtherListCommands::copyGroup() {
    CTovanelDoc& doc = m_view.GetDocument();
    const std::optional<std::string> name = m_pane.selectedGroup();
    // Needs a group selected in the pane, data in your list and no running transfer.
    if (!m_other || !name || !doc.hasData() || m_view.transferRunning())
        return;
    const CTovanelDoc& other = m_other->doc();
    // The services of the group yours lacks, per table, when asked for.
    std::vector<std::size_t> missing[2];
    if (m_pane.withMissing().isChecked()) {
        // Both tables are marked afresh, because a group can hold TV and radio entries while the
        // pane marks only one table.
        const MergeMarking marks[2] = {markServices(doc, other, ServiceKind::Tv),
                                       markServices(doc, other, ServiceKind::Radio)};
        // Only the first group of the other list with that name is read (see the break).
        for (std::size_t g = 0; g < usedGroups(other); ++g) {
            const ConstFavoriteGroup group = other.favoriteGroup(g);
            if (group.name() != *name)
                continue;
            for (std::size_t e = 0; e < usedEntries(group); ++e) {
                const std::uint8_t k = group.kind(e);
                const std::int16_t v = group.entry(e);
                // Entries of a kind other than 0 or 1, negative entries and entries beyond the
                // table are passed over. So are services your list already has.
                if (k <= 1 && v >= 0 && static_cast<std::size_t>(v) < marks[k].marks.size() &&
                    marks[k].marks[static_cast<std::size_t>(v)] == MergeMark::Missing)
                    missing[k].push_back(static_cast<std::size_t>(v));
            }
            break;
        }
    }
    // Everything on a copy of your list, so that a part that does not fit
    // leaves the whole of it as it was.
    auto scratch = std::make_unique<CTovanelDoc>();
    CTovanelDoc& work = *scratch;
    work.CopyDatabaseFrom(doc);
    std::size_t copied = 0;
    std::vector<std::string> lnbKept;
    MergeResult failed;
    bool fits = true;
    for (const ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        std::vector<std::size_t>& at = missing[kindIndex(kind)];
        // Once one table fails to fit, the rest are skipped.
        if (at.empty() || !fits)
            continue;
        // A service listed twice in the group is asked for once.
        std::ranges::sort(at);
        at.erase(std::unique(at.begin(), at.end()), at.end());
        MergeOptions options;
        options.tv = kind == ServiceKind::Tv;
        options.radio = !options.tv;
        options.at = at;
        const MergeResult r = mergeFrom(work, other, options);
        if (!r.merged) {
            failed = r;
            fits = false;
        }
        copied += (kind == ServiceKind::Tv ? r.tv : r.radio).copied;
        // Satellites reported by both merges appear once in the note.
        for (const std::string& sat : r.lnbKept)
            if (std::ranges::find(lnbKept, sat) == lnbKept.end())
                lnbKept.push_back(sat);
    }
    MergeGroupCounts counts;
    if (fits) {
        MergeOptions options;
        // A merge of the group alone: no services, only the named group, whose entries can now
        // point at the copied services.
        options.tv = options.radio = false;
        options.groups = {*name};
        const MergeResult r = mergeFrom(work, other, options);
        if (!r.merged) {
            failed = r;
            fits = false;
        }
        counts = r.groups;
    }
    // Any shortfall discards the work copy, so your list keeps neither the services nor the group.
    if (!fits) {
        tellNotFit(failed);
        return;
    }
    {
        EditScope edit(m_view);
        // Copying back inside the edit makes the whole group copy one undo step.
        doc.CopyDatabaseFrom(work);
        EditPlace place = m_owner.currentPlace();
        place.page = kPageFavorite;
        place.item = -1;
        place.items.clear();
        // Without a break, the last group of yours with that name is the one shown.
        for (std::size_t g = 0; g < usedGroups(doc); ++g)
            if (doc.favoriteGroup(g).name() == *name)
                place.group = static_cast<int>(g);
        m_owner.showPlace(place);
    }
    const QString shown = fromReceiverName(*name);
    // Counting a group added picks the "added" text; otherwise the existing group was filled. Both
    // take the name, entries added and services copied.
    reportOutcome(&m_view, uiText("Status", counts.added > 0 ? res::kStatusOtherGroupAdded
                                                             : res::kStatusOtherGroupFilled)
                                   .arg(shown)
                                   .arg(counts.entriesAdded)
                                   .arg(copied) +
                               lnbNote(lnbKept));
}

void OtherListCommands::tellNotFit(const MergeResult& result) const {
    // The prompter of your document shows the message.
    tellMergeDoesNotFit(m_view.GetDocument().prompter(), result);
}

void tellMergeDoesNotFit(Prompter& prompter, const MergeResult& result) {
    const res::MessageText& m = res::kOtherDoesNotFit;
    // Worded here, in the interface's language; a problem that is no table
    // without room (none the editor's own choices lead to) as the core says it.
    QStringList lines;
    // One line per shortfall, filled with wanted, room, used and capacity in that order.
    for (const MergeShortfall& s : result.shortfalls) {
        using T = MergeShortfall::Table;
        // Any table value not named here takes the group entries text.
        const char* text = s.table == T::Services       ? res::kShortfallServices
                           : s.table == T::Satellites   ? res::kShortfallSatellites
                           : s.table == T::Transponders ? res::kShortfallTransponders
                           : s.table == T::Groups       ? res::kShortfallGroups
                                                        : res::kShortfallGroupEntries;
        QString line = uiText("Message", text).arg(s.wanted).arg(s.room).arg(s.used).arg(s.capacity);
        // Service lines take the TV or radio word as their next argument. Transponder and group
        // entry lines take the name instead.
        if (s.table == T::Services)
            line = line.arg(
                uiText("Message", s.kind == ServiceKind::Tv ? res::kShortfallTv : res::kShortfallRadio));
        else if (s.table == T::Transponders || s.table == T::GroupEntries)
            line = line.arg(fromReceiverName(s.name));
        lines << line;
    }
    // The core's own problem texts are shown only when there are no shortfalls.
    if (result.shortfalls.empty())
        for (const std::string& p : result.problems)
            lines << QString::fromStdString(p);
    // The lines are joined with "\r" into the single message.
    const QString text = uiText("Message", m.text).arg(lines.join(QStringLiteral("\r")));
    prompter.message(text.toStdString(), m.caption, m.icon);
}

void OtherListCommands::selectInYours(ServiceKind kind, const std::vector<int>& positions) {
    // With nothing touched, the place is left as it is.
    if (positions.empty())
        return;
    EditPlace place = m_owner.currentPlace();
    // On the table page the tab follows the kind. topRow -1 leaves the scroll to be chosen.
    if (place.page == kPageTable) {
        place.table.tab = kindIndex(kind);
        place.table.selected = positions;
        place.table.current = positions.front();
        place.table.topRow = -1;
    } else {
        // On any other page, the favourite page included, the view moves to your TV or radio page.
        place.page = kind == ServiceKind::Tv ? kPageTv : kPageRadio;
        // What was touched is shown whatever the filter typed.
        place.filter.clear();
        place.item = positions.front();
        // A single position is the current item alone; only several fill the multiple selection.
        place.items = positions.size() > 1 ? positions : std::vector<int>{};
    }
    // The first of them in view: copies at the end of a long list would
    // otherwise be selected out of sight. The step records the scroll this
    // leaves, so that redo shows them too.
    place.topRow = -1;
    m_owner.showPlace(place);
}

// ---- Drops onto your lists ------------------------------------------------------------

std::optional<std::size_t> OtherListCommands::dropPosition(QWidget* viewport, const QPoint& at,
                                                           int* lineY) const {
    // With no table shown the count is 0, so every point means append.
    const std::optional<ServiceKind> kind = shownKind();
    const std::size_t count = kind ? usedServices(m_view.GetDocument(), *kind) : 0;
    int position = -1;
    QRect rect;
    if (viewport == m_table.table().viewport()) {
        const QModelIndex index = m_table.table().indexAt(at);
        position = m_table.model().positionOfRow(index.row());
        rect = m_table.table().visualRect(index);
    } else {
        CServiceListBox& list = m_view.serviceList();
        QListWidgetItem* item = list.itemAt(at);
        position = item ? list.serviceOfRow(list.row(item)) : -1;
        rect = item ? list.visualItemRect(item) : QRect();
    }
    // A point outside any row, or on a row past the used count, appends the copies.
    if (position < 0 || static_cast<std::size_t>(position) >= count) {
        // Below the last row: appended.
        *lineY = -1;
        return std::nullopt;
    }
    // The lower half of a row puts the copies after it.
    const bool after = at.y() > rect.center().y();
    *lineY = after ? rect.bottom() : rect.top();
    const std::size_t to = static_cast<std::size_t>(position) + (after ? 1 : 0);
    // Inserting right after the last row equals appending, so nullopt is returned while the line
    // stays at that row's bottom.
    if (to >= count)
        return std::nullopt;
    return to;
}

void OtherListCommands::showDropLine(QWidget* viewport, int y) {
    // The line is built again when the drag moves to the other viewport, because it is a child of
    // the viewport. QPointer is null once the line has been deleted.
    if (!m_dropLine || m_dropLine->parentWidget() != viewport) {
        delete m_dropLine;
        m_dropLine = new QFrame(viewport);
        m_dropLine->setObjectName(QStringLiteral("otherDropLine"));
        m_dropLine->setFrameShape(QFrame::NoFrame);
        m_dropLine->setAutoFillBackground(true);
        QPalette p = m_dropLine->palette();
        // The line takes the viewport's highlight colour.
        p.setColor(QPalette::Window, viewport->palette().color(QPalette::Highlight));
        m_dropLine->setPalette(p);
    }
    if (y < 0) {
        // The end of the list: under its last row.
        y = 0;
        // y is under the last row of the view that owns the viewport, or 0 when the view has no
        // rows.
        if (QAbstractItemView* view = qobject_cast<QAbstractItemView*>(viewport->parentWidget())) {
            const QAbstractItemModel* model = view->model();
            if (model && model->rowCount() > 0)
                y = view->visualRect(model->index(model->rowCount() - 1, 0)).bottom();
        }
    }
    // Two pixels high, starting one pixel above y and never above the top.
    m_dropLine->setGeometry(0, std::max(0, y - 1), viewport->width(), 2);
    m_dropLine->show();
    m_dropLine->raise();
}

void OtherListCommands::hideDropLine() {
    if (m_dropLine)
        m_dropLine->hide();
}

bool OtherListCommands::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop &&
        type != QEvent::DragLeave)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::DragLeave) {
        hideDropLine();
        // false lets the view handle the leave as well.
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const std::optional<OtherRows> rows = decodeOtherRows(drop->mimeData());
    // Drags that do not carry the other list's rows are left to the view's own handling.
    if (!rows)
        return QObject::eventFilter(watched, event);
    auto* viewport = static_cast<QWidget*>(watched);
    const std::optional<ServiceKind> kind = shownKind();
    if (!m_other || !kind || *kind != rows->kind || !m_view.GetDocument().hasData()) {
        // Rows of the other table, or a drop with no list or no data, are refused and consumed, so
        // the view cannot take them either.
        drop->ignore();
        hideDropLine();
        return true;
    }
    const QPoint at = drop->position().toPoint();
    int lineY = -1;
    const std::optional<std::size_t> to = dropPosition(viewport, at, &lineY);
    if (type == QEvent::Drop) {
        hideDropLine();
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // A drop copies without `anyway`, so rows your list already has are skipped.
        copyRows(*rows, to, false);
        return true;
    }
    // Enter and move events are accepted as copies, and the line follows the pointer.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    showDropLine(viewport, lineY);
    return true;
}

} // namespace tovanel::ui
