/*
 * Connects the TV and radio service list to the document. FillList puts the services that pass the
 * name filter into the list. setRowServices records which table position each row shows, and every
 * handler turns rows into positions through serviceOfRow and rowOfService. Commands, form
 * notifications and the list's dispatch* requests change the document inside EditScope steps, then
 * refill the list or rebuild the affected rows, then call ShowDetails. place and restorePlace save
 * and bring back the selection, scroll position and filter text. m_detailsDeferred holds back the
 * details while a dragged row is followed, until the left button is released.
 */
#include "pages/servicepage.h"

#include "dialogs/servicenamedlg.h"
#include "document/listowner.h"
#include "platform/commandrouter.h"
#include "platform/dataexchange.h"
#include "platform/language.h"
#include "platform/statusreport.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "view/tovanelview.h"
#include "widgets/rowhelpers.h"
#include "widgets/servicelistbox.h"
#include "widgets/servicename.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace tovanel::ui {

namespace {

// The name filter above the service list: Esc clears it (or, when empty,
// returns to the list), Enter returns to the list.
// Set while the page puts a text in the filter field itself: the list is
// filled by the page then. Blocking the field's signals instead would leave
// its clear button as it was.
constexpr char kQuietFilter[] = "tovanelQuietFilter";

// The property is raised only around setText. The textChanged handler set up in createFilterEdit
// sees it and skips setFilterText, so the caller can set m_filter and fill the list itself.
void setFilterQuietly(QLineEdit* edit, const QString& text) {
    edit->setProperty(kQuietFilter, true);
    edit->setText(text);
    edit->setProperty(kQuietFilter, false);
}

class ServiceFilterEdit final : public QLineEdit {
  public:
    ServiceFilterEdit(QWidget* parent, QWidget* list) : QLineEdit(parent), m_list(list) {}

  protected:
    // Esc on an empty field moves the focus to the list. Otherwise clear() changes the text, and
    // that change reaches setFilterText, which refills the list unfiltered.
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Escape:
            event->accept();
            if (text().isEmpty())
                m_list->setFocus(Qt::OtherFocusReason);
            else
                clear();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            m_list->setFocus(Qt::OtherFocusReason);
            return;
        default:
            QLineEdit::keyPressEvent(event);
        }
    }

  private:
    QWidget* m_list;
};

} // namespace

// Records the current table position (-1 when nothing is selected, since serviceOfRow(-1) is -1).
// It also records every selected position when more than one is selected, the scroll bar value and
// the filter text.
EditPlace ServicePage::place() const {
    EditPlace p;
    const CServiceListBox& list = m_view.serviceList();
    p.item = list.serviceOfRow(list.GetCurSel());
    if (list.selectionCount() > 1)
        p.items = list.selectedServices();
    p.topRow = list.verticalScrollBar()->value();
    p.filter = m_filterEdit->text().toStdString();
    return p;
}

// Does nothing outside the TV and radio pages.
void ServicePage::restorePlace(const EditPlace& place) {
    const auto kind = shownKind();
    if (!kind)
        return;
    CServiceListBox& list = m_view.serviceList();
    const QString filter = QString::fromStdString(place.filter);
    // The list is refilled only when the saved filter differs from the field. m_filter is set by
    // hand because the quiet setText does not reach setFilterText.
    if (filter != m_filterEdit->text()) {
        // The page was filled unfiltered; the filter the user typed comes back.
        setFilterQuietly(m_filterEdit, filter);
        m_filter = ServiceNameFilter::fromUnicode(filter.toStdU32String());
        FillList(*kind, place.item);
    }
    // A position at or past the used count counts as unknown and leaves no row selected.
    const bool known =
        place.item >= 0 && static_cast<std::size_t>(place.item) < usedServices(m_view.GetDocument(), *kind);
    const int row = known ? list.rowOfService(place.item) : -1;
    // Details are shown again only when the selection actually changes, or when a multiple
    // selection must shrink to one row.
    if (row != list.GetCurSel() || list.selectionCount() > 1) {
        list.SetCurSel(row);
        ShowDetails(*kind, list.serviceOfRow(row));
    }
    // Positions the filter now hides are dropped. The multiple selection is rebuilt only when at
    // least two rows remain, keeping `row` as the current row when it is shown.
    if (place.items.size() > 1) {
        // An action on several services: they are all selected again.
        std::vector<int> rows;
        for (const int service : place.items)
            if (const int r = list.rowOfService(service); r >= 0)
                rows.push_back(r);
        if (rows.size() > 1) {
            list.selectRows(rows, row >= 0 ? row : rows.front());
            ShowDetails(*kind, list.serviceOfRow(list.GetCurSel()));
            emit m_view.selectionChanged();
        }
    }
    // A saved scroll value wins. Without one, the selected row is scrolled into view.
    if (place.topRow >= 0)
        list.verticalScrollBar()->setValue(place.topRow);
    else if (row >= 0)
        list.scrollToItem(list.item(row));
}

// Each sort mode maps to the same 1..4 codes as the list's sortMode. The static tables are indexed
// by mode - 1, so mode 1 gives the alphabetical commands and mode 4 the satellite ones.
void ServicePage::registerCommands(CommandRouter& router) {
    using namespace res;
    router.setHandler(kCmdDeleteTvService, [this] { OnDeleteService(ServiceKind::Tv); });
    router.setHandler(kCmdDeleteRadioService, [this] { OnDeleteService(ServiceKind::Radio); });
    for (int mode = 1; mode <= 4; ++mode) {
        static constexpr int kTvSorts[] = {kCmdTvSortAlphabetical, kCmdTvSortScrambled, kCmdTvSortFavorites,
                                           kCmdTvSortSatellite};
        static constexpr int kRadioSorts[] = {kCmdRadioSortAlphabetical, kCmdRadioSortScrambled,
                                              kCmdRadioSortFavorites, kCmdRadioSortSatellite};
        router.setHandler(kTvSorts[mode - 1], [this, mode] { OnSort(ServiceKind::Tv, mode); });
        router.setHandler(kRadioSorts[mode - 1], [this, mode] { OnSort(ServiceKind::Radio, mode); });
    }
    router.setHandler(kCmdEditCopy, [this] { OnEditCopy(); });
    router.setHandler(kCmdEditCut, [this] { OnEditCut(); });
    router.setHandler(kCmdEditPaste, [this] { OnEditPaste(); });
    router.setHandler(kCmdFindService, [this] { OnFindService(); });
    router.setHandler(kCmdMoveToPosition, [this] { OnMoveToPosition(); });
}

void ServicePage::createFilterEdit() {
    CServiceListBox& list = m_view.serviceList();
    // The list is both the parent and the focus target of Esc and Enter.
    auto* edit = new ServiceFilterEdit(&list, &list);
    m_filterEdit = edit;
    edit->setObjectName(QStringLiteral("serviceFilter"));
    edit->setPlaceholderText(QString::fromUtf8(res::kServiceFilterPlaceholder));
    edit->setClearButtonEnabled(true);
    // The accelerator table leaves Ctrl+X, Ctrl+C and Ctrl+V to this edit.
    edit->setProperty("keepsClipboardKeys", true);
    // Inside the list's frame above the rows: the form's controls stay as
    // they are, and the field shows exactly when the list does.
    list.setHeaderWidget(edit);
    // Typing refills the list through setFilterText. Texts put there by setFilterQuietly are
    // skipped.
    QObject::connect(edit, &QLineEdit::textChanged, &m_view, [this, edit](const QString& t) {
        if (!edit->property(kQuietFilter).toBool())
            setFilterText(t);
    });
}

// The field text is the only source of the filter. A different text is written to the field, and
// its textChanged call comes back with equal texts and does the work below.
void ServicePage::setFilterText(const QString& text) {
    if (m_filterEdit->text() != text) {
        // Sets the field; its change notification comes back here.
        m_filterEdit->setText(text);
        return;
    }
    const std::u32string typed = text.toStdU32String();
    m_filter = ServiceNameFilter::fromUnicode(typed);
    const auto kind = shownKind();
    if (!kind || !m_view.GetDocument().hasData())
        return;
    // The selected position is kept across the refill. When the filter hides it, firstRowFrom
    // selects the next shown service instead.
    const auto keep = selectedService(*kind);
    FillList(*kind, keep ? static_cast<int>(*keep) : -1);
}

void ServicePage::connectControls() {
    // A move of the selection shows where the services went inside its step.
    m_actions.setShowMoved([this](const std::vector<int>& before, const std::vector<int>& after) {
        if (const auto kind = shownKind())
            showSelectionMoved(*kind, before, after);
    });
    using namespace res;
    // Qt reports a new current row before it moves the selection there; the
    // details follow the selection.
    CServiceListBox& list = m_view.serviceList();
    // Changes during m_view.exchanging() are not acted on.
    QObject::connect(&list, &QListWidget::itemSelectionChanged, &m_view, [this] {
        if (m_view.exchanging())
            return;
        // While a row is dragged the selection reaches a row before the
        // service does; the dispatcher shows the moved service's details.
        if (m_view.serviceList().followingDrag()) {
            // Set here and cleared by ShowDetails, so leftReleased shows the details only when
            // nothing has shown them since.
            m_detailsDeferred = true;
            return;
        }
        OnServiceSelChange();
        emit m_view.selectionChanged();
    });
    QObject::connect(&list, &CServiceListBox::leftReleased, &m_view, [this] {
        if (m_detailsDeferred)
            OnServiceSelChange();
    });
    // Clears the field quietly, then resets m_filter and the row mapping directly, so no refill
    // runs from the text change.
    QObject::connect(&list, &CServiceListBox::selectionStateForgotten, &m_view, [this] {
        // Another list is loaded: it starts unfiltered.
        setFilterQuietly(m_filterEdit, QString());
        m_filter = ServiceNameFilter();
        m_view.serviceList().setRowServices(false, {});
        m_detailsDeferred = false;
        // The clipboard records these flags describe are emptied whenever
        // the database changes.
        m_clipboard = {};
    });
    createFilterEdit();
    m_view.onNotify(kIdcServiceList, Notify::DblClk, [this] { OnServiceDblClk(); });
    // Each PID and service-id field reports its own id, so OnDetailEdited knows which value
    // changed.
    for (int id : {kIdcServiceId, kIdcPmtPid, kIdcPcrPid, kIdcAudioPid, kIdcVideoPid})
        m_view.onNotify(id, Notify::Change, [this, id] { OnDetailEdited(id); });
    for (int id : {kIdcScrambled, kIdcLocked, kIdcSkip})
        m_view.onNotify(id, Notify::Clicked, [this, id] { OnFlagClicked(id); });
    list.setAsker([this](const res::MessageText& question) {
        // The hold lasts for the lifetime of the lambda's scope, that is, while the question is
        // open.
        const RequestHold hold(m_view);
        return res::ask(m_view.GetDocument().prompter(), question);
    });
    list.setGroupSource([this] { return groupsForShownKind(); });
    // A row shows at most 14 characters of a name; the tooltip all of it.
    list.setToolTipSource([this](int service) {
        const auto kind = shownKind();
        const auto s = kind && service >= 0
                           ? serviceAt(m_view.GetDocument(), *kind, static_cast<std::size_t>(service))
                           : std::nullopt;
        return s ? fromReceiverName(s->name()) : QString();
    });
}

// Any page other than TV and radio gives nullopt, and every command and notification handler then
// does nothing.
std::optional<ServiceKind> ServicePage::shownKind() const {
    switch (m_view.viewPage()) {
    case kPageTv:
        return ServiceKind::Tv;
    case kPageRadio:
        return ServiceKind::Radio;
    default:
        return std::nullopt;
    }
}

void ServicePage::rebuildRow(ServiceKind kind, int service) {
    CServiceListBox& list = m_view.serviceList();
    // A service the filter hides, or a negative one, has no row and is left alone.
    const int row = service < 0 ? -1 : list.rowOfService(service);
    if (row < 0)
        return;
    const ServiceRow r = serviceRow(m_view.GetDocument(), kind, static_cast<std::size_t>(service));
    list.SetString(row, r.text, r.color);
}

std::optional<std::size_t> ServicePage::selectedService(ServiceKind kind) const {
    const CServiceListBox& list = m_view.serviceList();
    const int service = list.serviceOfRow(list.GetCurSel());
    // Gives nullopt when no row is selected, and for a position past the used services.
    if (service < 0 || static_cast<std::size_t>(service) >= usedServices(m_view.GetDocument(), kind))
        return std::nullopt;
    return static_cast<std::size_t>(service);
}

// ---- Fills and details ------------------------------------------------------

void ServicePage::FillTvList(int service) {
    FillList(ServiceKind::Tv, service);
}

void ServicePage::FillRadioList(int service) {
    FillList(ServiceKind::Radio, service);
}

void ServicePage::FillList(ServiceKind kind, int service) {
    const CTovanelDoc& doc = m_view.GetDocument();
    CServiceListBox& list = m_view.serviceList();
    // Painting is suspended while the rows are rebuilt and resumed before the selection is set.
    list.setUpdatesEnabled(false);
    list.ResetContent();
    // The empty filter shows every service, and then rows are table positions.
    const std::vector<std::size_t> shown = filterServices(doc, kind, m_filter);
    for (std::size_t i : shown) {
        const ServiceRow r = serviceRow(doc, kind, i);
        list.AddString(r.text, r.color);
    }
    // The mapping is stored even when unfiltered, where `shown` lists every position in order.
    list.setRowServices(!m_filter.empty(), std::vector<int>(shown.begin(), shown.end()));
    list.setUpdatesEnabled(true);
    const int rows = list.GetCount();
    int row = service < 0 ? -1 : list.firstRowFrom(service);
    // For example, with 10 rows and service 12, firstRowFrom gives 10, so the radio list selects
    // row 9 and the TV list nothing. With service -1 both lists select nothing.
    if (row < 0 || row >= rows)
        // The TV list then selects nothing, the radio list its last row.
        row = (kind == ServiceKind::Radio && row >= rows) ? rows - 1 : -1;
    list.SetCurSel(row);
    list.forgetLastRelease();
    // serviceOfRow(-1) is -1, so an empty selection clears the details.
    ShowDetails(kind, list.serviceOfRow(row));
    emit m_view.selectionChanged();
}

void ServicePage::ShowTvDetails(int service) {
    ShowDetails(ServiceKind::Tv, service);
}

void ServicePage::ShowRadioDetails(int service) {
    ShowDetails(ServiceKind::Radio, service);
}

void ServicePage::ShowDetails(ServiceKind kind, int service) {
    const CTovanelDoc& doc = m_view.GetDocument();
    CServiceListBox& list = m_view.serviceList();
    m_detailsDeferred = false;
    // A negative position, or one serviceAt does not find, clears both the form and the list's
    // current name, which the rename editor uses as its seed.
    const auto s = service < 0 ? std::nullopt : serviceAt(doc, kind, static_cast<std::size_t>(service));
    if (!s) {
        list.setCurrentName({});
        m_view.ClearDetails();
        return;
    }
    // A satellite or transponder index outside the used tables shows nothing.
    FormValues f = m_view.values();
    const auto sat = satelliteOf(doc, *s);
    f.satelliteNameText = sat ? fromReceiverName(sat->name()) : QString();
    const auto tp = transponderOf(doc, *s);
    f.transponderText =
        tp ? transponderDetailText(tp->frequency(), tp->symbolRate(), tp->polarity(), DetailSpacing::Wide)
           : QString();
    f.pcrPid = s->pcrPid();
    f.pmtPid = s->pmtPid();
    // Radio services always show a video PID of 0.
    f.videoPid = kind == ServiceKind::Tv ? s->videoPid() : 0;
    f.serviceId = s->serviceId();
    f.audioPid = s->audioPid();
    f.skip = s->skip() ? 1 : 0;
    f.locked = s->locked() ? 1 : 0;
    f.scrambled = s->scrambled() ? 1 : 0;
    const std::string_view name = s->name();
    // This becomes the seed of the in-place editor.
    list.setCurrentName(name);
    showSelectionFlags(kind, f);
    m_view.showValues(f);
}

// ---- Commands ---------------------------------------------------------------

void ServicePage::OnDeleteService(ServiceKind kind) {
    if (shownKind() != kind)
        return;
    // One row goes at once, as it always did; several take the Delete key's
    // question first.
    CServiceListBox& list = m_view.serviceList();
    // Only a multiple selection asks here. A single one is deleted at once.
    if (list.selectionCount() > 1 &&
        !list.askDeleteSelection(res::kAskDeleteService, res::kAskDeleteServices))
        return;
    dispatchDelete(kind);
}

void ServicePage::OnSort(ServiceKind kind, int sortMode) {
    // Modes outside 1..4 and commands for the page not shown are ignored.
    if (shownKind() == kind && sortMode >= 1 && sortMode <= 4)
        dispatchSort(kind, sortMode);
}

// The numbers 1, 2 and 3 are the list's clipCmd codes for copy, cut and paste.
void ServicePage::OnEditCopy() {
    if (const auto kind = shownKind())
        dispatchClipboard(*kind, 1);
}

void ServicePage::OnEditCut() {
    if (const auto kind = shownKind())
        dispatchClipboard(*kind, 2);
}

void ServicePage::OnEditPaste() {
    if (const auto kind = shownKind())
        dispatchClipboard(*kind, 3);
}

// Puts the focus in the filter with its text selected, so typing replaces the previous filter.
void ServicePage::OnFindService() {
    if (!shownKind() || !m_view.GetDocument().hasData())
        return;
    m_filterEdit->setFocus(Qt::ShortcutFocusReason);
    m_filterEdit->selectAll();
}

void ServicePage::OnNextDuplicate() {
    const auto kind = shownKind();
    if (!kind || !m_view.GetDocument().hasData())
        return;
    const auto current = selectedService(*kind);
    const auto next = m_actions.nextDuplicate(*kind, current ? std::optional<int>(static_cast<int>(*current))
                                                             : std::nullopt);
    if (!next)
        return;
    const int service = *next;
    CServiceListBox& list = m_view.serviceList();
    // clear() refills the list unfiltered through setFilterText, so the second rowOfService below
    // finds the row.
    if (list.rowOfService(service) < 0)
        // The filter hides it: show the whole table again.
        m_filterEdit->clear();
    const int row = list.rowOfService(service);
    list.SetCurSel(row);
    list.forgetLastRelease();
    ShowDetails(*kind, service);
    list.setFocus(Qt::OtherFocusReason);
}

// ---- Control notifications ----------------------------------------------------

void ServicePage::OnServiceSelChange() {
    const CServiceListBox& list = m_view.serviceList();
    if (const auto kind = shownKind())
        ShowDetails(*kind, list.serviceOfRow(list.GetCurSel()));
}

void ServicePage::OnServiceDblClk() {
    const auto kind = shownKind();
    if (!kind)
        return;
    const auto index = selectedService(*kind);
    if (!index)
        return;
    CTovanelDoc& doc = m_view.GetDocument();
    const int r = static_cast<int>(*index);
    // The dialog starts from the stored name, not from the shortened row text.
    std::array<char, 30> stored{};
    // Up to 29 bytes are copied, so `stored` keeps a terminating NUL. renameSeed then drops
    // control bytes and keeps at most 23.
    const std::string_view name = serviceAt(doc, *kind, *index)->name();
    std::copy_n(name.begin(), std::min(name.size(), stored.size() - 1), stored.begin());
    const QString seed = fromReceiverName(CServiceListBox::renameSeed(stored));

    CServiceNameDlg dlg(doc.prompter(),
                        {.serviceName = seed,
                         .position = r + 1,
                         .maxPosition = static_cast<std::int32_t>(usedServices(doc, *kind))},
                        &m_view);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const ServiceNameValues& typed = dlg.values();
    const auto s = editableServiceAt(doc, *kind, *index);
    if (!s)
        return;
    // An unchanged name is not written back, so opening and accepting the dialog without edits
    // stores nothing.
    const std::optional<std::string> bytes =
        typed.serviceName == seed ? std::nullopt
                                  : typedServiceName(typed.serviceName, kDialogServiceNameBytes);
    // The dialog counts from 1. For example, typed position 5 gives table position 4.
    const int to = typed.position - 1;
    // A position outside 1..used count, or the current one, moves nothing.
    const bool move = to != r && to >= 0 && static_cast<std::size_t>(to) < usedServices(doc, *kind);
    if (bytes || move) {
        // A rename and a move made in one dialog form a single edit step.
        EditScope edit(m_view);
        if (bytes)
            s->setName(*bytes);
        if (move)
            doc.MoveService(*kind, *index, static_cast<std::size_t>(to));
    }
    // The list is refilled even when nothing changed, selecting the moved service at its new
    // position.
    FillList(*kind, move ? to : r);
    if (move)
        reportMoved(&m_view, 1, to);
    else if (bytes)
        reportOutcome(&m_view, uiText("Status", res::kStatusRenamed).arg(typed.serviceName));
}

namespace {
// Maps a detail field id to the FormValues member it fills. Any id other than the first four gives
// videoPid.
unsigned FormValues::*detailValue(int id) {
    switch (id) {
    case res::kIdcServiceId:
        return &FormValues::serviceId;
    case res::kIdcPmtPid:
        return &FormValues::pmtPid;
    case res::kIdcPcrPid:
        return &FormValues::pcrPid;
    case res::kIdcAudioPid:
        return &FormValues::audioPid;
    default:
        return &FormValues::videoPid;
    }
}
} // namespace

void ServicePage::OnDetailEdited(int controlId) {
    using namespace res;
    const auto kind = shownKind();
    // Radio services have no video PID, so that field never edits them.
    if (!kind || (controlId == kIdcVideoPid && *kind == ServiceKind::Radio))
        return;
    const auto index = selectedService(*kind);
    if (!index)
        return;
    CTovanelDoc& doc = m_view.GetDocument();
    auto* edit = m_view.item<QLineEdit>(controlId);
    const QString typed = edit->text();
    // The text and cursor are read before UpdateData and showValues can rewrite the field.
    const int cursor = edit->cursorPosition();
    // Shows the parse or range message of a refused value.
    m_view.UpdateData(true);
    unsigned value = 0;
    // The service id takes 16 bits. PIDs take 13, so 8191 (0x1FFF) is their top.
    const unsigned high = controlId == kIdcServiceId ? 65535u : 8191u;
    // A refused value is not stored: the record keeps its previous one.
    const bool valid = parseUnsignedInt(typed, value) && value <= high;
    const Service s = *editableServiceAt(doc, *kind, *index);
    const auto stored = [&]() -> unsigned {
        switch (controlId) {
        case kIdcServiceId:
            return s.serviceId();
        case kIdcPmtPid:
            return s.pmtPid();
        case kIdcPcrPid:
            return s.pcrPid();
        case kIdcAudioPid:
            return s.audioPid();
        default:
            return s.videoPid();
        }
    };
    // Equal values open no edit step.
    if (valid && value != stored()) {
        EditScope scope(m_view);
        const auto v16 = static_cast<std::uint16_t>(value);
        switch (controlId) {
        case kIdcServiceId:
            s.setServiceId(v16);
            break;
        case kIdcPmtPid:
            s.setPmtPid(v16);
            break;
        case kIdcPcrPid:
            s.setPcrPid(v16);
            break;
        case kIdcAudioPid:
            s.setAudioPid(value & 0x1FFFu);
            break;
        default:
            s.setVideoPid(v16);
            break;
        }
    }
    FormValues f = m_view.values();
    // The field is rewritten with the record's value read back through stored(), so a refused
    // entry is replaced by what the record holds.
    f.*detailValue(controlId) = stored();
    m_view.showValues(f);
    // The cursor is put back only when the field still shows what was typed. Otherwise its
    // position is left as showValues set it.
    if (edit->text() == typed)
        edit->setCursorPosition(cursor);
}

void ServicePage::OnFlagClicked(int controlId) {
    const auto kind = shownKind();
    if (!kind)
        return;
    const auto index = selectedService(*kind);
    if (!index)
        return;
    // Several selected rows go through toggleFlag as one call, and the details then show the first
    // selected service.
    if (m_view.serviceList().selectionCount() > 1) {
        // Several services: the box sets the flag on all of them, or clears
        // it when all of them had it.
        const std::vector<int> selected = m_view.serviceList().selectedServices();
        const CTovanelDoc::ServiceFlag flag = controlId == res::kIdcLocked ? CTovanelDoc::ServiceFlag::Locked
                                              : controlId == res::kIdcSkip
                                                  ? CTovanelDoc::ServiceFlag::Skip
                                                  : CTovanelDoc::ServiceFlag::Scrambled;
        m_actions.toggleFlag({*kind, selected}, flag);
        // Locked does not choose the row's colour, so those rows are not rebuilt.
        if (controlId != res::kIdcLocked)
            for (const int s : selected)
                rebuildRow(*kind, s);
        ShowDetails(*kind, selected.front());
        return;
    }
    const Service s = *editableServiceAt(m_view.GetDocument(), *kind, *index);
    const int service = static_cast<int>(*index);
    // The current row is remembered before rebuildRow and selected again after it.
    const int row = m_view.serviceList().GetCurSel();
    {
        EditScope scope(m_view);
        switch (controlId) {
        case res::kIdcLocked:
            s.setLocked(!s.locked());
            break;
        case res::kIdcSkip:
            s.setSkip(!s.skip());
            break;
        default:
            s.setScrambled(!s.scrambled());
            break;
        }
    }
    // Skip and scrambled choose the row's colour.
    if (controlId != res::kIdcLocked) {
        rebuildRow(*kind, service);
        m_view.serviceList().SetCurSel(row);
    }
    ShowDetails(*kind, service);
}

// ---- Pending actions --------------------------------------------------------

void ServicePage::dispatchDrag(ServiceKind kind, int from, int to) {
    CTovanelDoc& doc = m_view.GetDocument();
    CServiceListBox& list = m_view.serviceList();
    const int n = static_cast<int>(usedServices(doc, kind));
    // `from` and `to` are rows; a filtered list shows other table positions.
    const int source = list.serviceOfRow(from);
    const int target = list.serviceOfRow(to);
    // A click below the last row leaves no selection: such a drag records nothing.
    if (source < 0 || target < 0 || source >= n || target >= n || from == to)
        return;
    // However many turns the drag takes, it is one step. The rows and the
    // selection follow the service inside the step: the selection may run a
    // pointer movement ahead of the service, and redo must select the service.
    EditScope scope(m_view, ListOwner::gestureKey(list.gesture()));
    doc.MoveService(kind, static_cast<std::size_t>(source), static_cast<std::size_t>(target));
    if (list.filtered()) {
        // The listed services keep their relative order; only their positions
        // between the two rows changed.
        const std::vector<std::size_t> shown = filterServices(doc, kind, m_filter);
        // When the number of matching services no longer equals the rows, the whole list is
        // refilled with the target selected.
        if (shown.size() != static_cast<std::size_t>(list.GetCount())) {
            FillList(kind, target);
            return;
        }
        list.setRowServices(true, std::vector<int>(shown.begin(), shown.end()));
        // Only rows between the two ends change. For example, a drag from row 2 to row 5 rewrites
        // rows 2 to 5.
        for (int r = std::min(from, to); r <= std::max(from, to); ++r) {
            const ServiceRow row = serviceRow(doc, kind, shown[static_cast<std::size_t>(r)]);
            list.SetString(r, row.text, row.color);
        }
    } else {
        // Unfiltered, row r shows service r, so the rows double as positions.
        for (int r = std::min(from, to); r <= std::max(from, to); ++r)
            rebuildRow(kind, r);
    }
    list.SetCurSel(to);
    ShowDetails(kind, target);
    reportMoved(&m_view, 1, target);
}

void ServicePage::dispatchRename(ServiceKind kind, std::string_view typed) {
    const auto index = selectedService(kind);
    if (!index)
        return;
    CServiceListBox& list = m_view.serviceList();
    const Service s = *editableServiceAt(m_view.GetDocument(), kind, *index);
    if (s.name() == typed)
        return;
    {
        EditScope scope(m_view);
        s.setName(typed);
    }
    list.setCurrentName(typed);
    reportOutcome(&m_view, uiText("Status", res::kStatusRenamed).arg(fromReceiverName(typed)));
}

void ServicePage::dispatchDelete(ServiceKind kind) {
    const auto index = selectedService(kind);
    if (!index)
        return;
    // The question named the count; they all go in one purge.
    const bool many = m_view.serviceList().selectionCount() > 1;
    // A single selection is wrapped as a selection of one, so both cases take the same remove
    // path.
    const ServiceSelection sel = many ? selection(kind) : ServiceSelection{kind, {static_cast<int>(*index)}};
    m_actions.remove(sel);
    // The refill selects what now sits at the first removed position. On the radio page, deleting
    // the last service selects the new last row.
    FillList(kind, sel.positions.front());
    if (many)
        emit m_view.selectionChanged();
}

void ServicePage::dispatchSort(ServiceKind kind, int sortMode) {
    CTovanelDoc& doc = m_view.GetDocument();
    const CServiceListBox& list = m_view.serviceList();
    // The selected table position, not the service, is kept, so after sorting the same row number
    // stays selected.
    const int row = list.serviceOfRow(list.GetCurSel());
    // With 0 or 1 service, nothing is sorted and no step is recorded. The list is still refilled
    // and the outcome reported.
    if (usedServices(doc, kind) > 1) {
        EditScope scope(m_view);
        switch (sortMode) {
        case 1:
            doc.SortAlphabetical(kind);
            break;
        case 2:
            doc.SortScrambledFirst(kind);
            break;
        case 3:
            doc.SortFavoritesFirst(kind);
            break;
        case 4:
            doc.SortBySatellite(kind);
            break;
        default:
            return;
        }
    }
    FillList(kind, row);
    if (sortMode >= 1 && sortMode <= 4)
        reportOutcome(&m_view, uiText("Status", kind == ServiceKind::Tv ? res::kStatusSortedTv
                                                                        : res::kStatusSortedRadio)
                                   .arg(uiText("Status", res::kSortOrderNames[sortMode - 1])));
}

void ServicePage::dispatchClipboard(ServiceKind kind, int clipCmd) {
    CTovanelDoc& doc = m_view.GetDocument();
    ClipboardFlags& flags = m_clipboard;
    const auto index = selectedService(kind);
    if (!index)
        return;
    const int row = static_cast<int>(*index);
    const auto taken = serviceAt(doc, kind, *index);
    const QString name = taken ? fromReceiverName(taken->name()) : QString();
    QString outcome;
    switch (clipCmd) {
    case 1:
        // A copy changes no service, so it opens no edit step and does not refill the list.
        doc.CopyService(kind, index, flags);
        reportOutcome(&m_view, uiText("Status", res::kStatusCopied).arg(name));
        return;
    case 2: {
        {
            EditScope scope(m_view);
            doc.CutService(kind, index, flags);
        }
        outcome = uiText("Status", res::kStatusCut).arg(name);
        break;
    }
    case 3: {
        // Paste needs a copied or cut record of this kind and room below serviceCapacity.
        // Otherwise it does nothing.
        if (!flags.holds(kind) || usedServices(doc, kind) >= CTovanelDoc::serviceCapacity(kind))
            return;
        {
            EditScope scope(m_view);
            doc.PasteService(kind, index, flags);
        }
        // The status names the one-based position pasted at.
        outcome = uiText("Status", res::kStatusPasted).arg(row + 1);
        break;
    }
    default:
        return;
    }
    FillList(kind, row);
    reportOutcome(&m_view, outcome);
}

void ServicePage::layOut(int page) {
    // The details are cleared first. The fill from position 0 selects the first row when the list
    // has one.
    m_view.ClearDetails();
    if (page == kPageTv)
        FillTvList(0);
    else
        FillRadioList(0);
    m_view.applyPageRows(page, 0, std::size(res::kPageTable));
}

void ServicePage::takeFocus(int) {
    m_view.serviceList().setFocus(Qt::OtherFocusReason);
}

// The details are shown again on a TV or radio page so that their texts follow the new language.
void ServicePage::languageChanged(int shown) {
    if (shown == kPageTv || shown == kPageRadio)
        OnServiceSelChange();
}

} // namespace tovanel::ui
