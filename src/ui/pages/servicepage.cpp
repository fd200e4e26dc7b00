#include "pages/servicepage.h"

#include "dialogs/servicenamedlg.h"
#include "pages/rowhelpers.h"
#include "pages/servicelistbox.h"
#include "platform/commandrouter.h"
#include "platform/dataexchange.h"
#include "resources/commandids.h"
#include "resources/messages.h"
#include "tovanelview.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace tovanel::ui {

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
}

void ServicePage::connectControls() {
    using namespace res;
    // Qt reports a new current row before it moves the selection there; the
    // details follow the selection.
    CServiceListBox& list = m_view.serviceList();
    QObject::connect(&list, &QListWidget::itemSelectionChanged, &m_view, [this] {
        if (!m_view.exchanging())
            OnServiceSelChange();
    });
    m_view.onNotify(kIdcServiceList, Notify::DblClk, [this] { OnServiceDblClk(); });
    for (int id : {kIdcServiceId, kIdcPmtPid, kIdcPcrPid, kIdcAudioPid, kIdcVideoPid})
        m_view.onNotify(id, Notify::Change, [this, id] { OnDetailEdited(id); });
    for (int id : {kIdcScrambled, kIdcLocked, kIdcSkip})
        m_view.onNotify(id, Notify::Clicked, [this, id] { OnFlagClicked(id); });
    list.setPrompterSource([this]() -> Prompter& { return m_view.GetDocument().prompter(); });
    m_view.onNotify(kIdcSpecialTvList, Notify::SetFocus, [this] { OnSpecialListFocus(ServiceKind::Tv); });
    m_view.onNotify(kIdcSpecialRadioList, Notify::SetFocus,
                    [this] { OnSpecialListFocus(ServiceKind::Radio); });
}

std::optional<ServiceKind> ServicePage::shownKind() const {
    switch (m_view.m_viewPage) {
    case kPageTv:
        return ServiceKind::Tv;
    case kPageRadio:
        return ServiceKind::Radio;
    default:
        return std::nullopt;
    }
}

void ServicePage::rebuildRow(ServiceKind kind, int row) {
    if (row < 0)
        return;
    const ServiceRow r = serviceRow(m_view.GetDocument(), kind, static_cast<std::size_t>(row));
    CServiceListBox& list = m_view.serviceList();
    if (row < list.GetCount())
        list.SetString(row, r.text, r.color);
}

std::optional<std::size_t> ServicePage::selectedService(ServiceKind kind) const {
    const int sel = m_view.serviceList().GetCurSel();
    if (sel < 0 || static_cast<std::size_t>(sel) >= usedServices(m_view.GetDocument(), kind))
        return std::nullopt;
    return static_cast<std::size_t>(sel);
}

// ---- Fills and details ------------------------------------------------------

void ServicePage::FillTvList(int row) {
    FillList(ServiceKind::Tv, row);
}

void ServicePage::FillRadioList(int row) {
    FillList(ServiceKind::Radio, row);
}

void ServicePage::FillList(ServiceKind kind, int row) {
    const CTovanelDoc& doc = m_view.GetDocument();
    CServiceListBox& list = m_view.serviceList();
    const std::size_t n = usedServices(doc, kind);
    list.setUpdatesEnabled(false);
    list.ResetContent();
    for (std::size_t i = 0; i < n; ++i) {
        const ServiceRow r = serviceRow(doc, kind, i);
        list.AddString(r.text, r.color);
    }
    list.setUpdatesEnabled(true);
    const int rows = list.GetCount();
    if (row < 0 || row >= rows)
        // The TV list then selects nothing, the radio list its last row.
        row = (kind == ServiceKind::Radio && row >= rows) ? rows - 1 : -1;
    list.SetCurSel(row);
    list.forgetLastRelease();
    ShowDetails(kind, row);
}

void ServicePage::ShowTvDetails(int row) {
    ShowDetails(ServiceKind::Tv, row);
}

void ServicePage::ShowRadioDetails(int row) {
    ShowDetails(ServiceKind::Radio, row);
}

void ServicePage::ShowDetails(ServiceKind kind, int row) {
    const CTovanelDoc& doc = m_view.GetDocument();
    CServiceListBox& list = m_view.serviceList();
    const auto s = row < 0 ? std::nullopt : serviceAt(doc, kind, static_cast<std::size_t>(row));
    if (!s) {
        list.currentName.fill(0);
        m_view.ClearDetails();
        return;
    }
    // A satellite or transponder index outside the used tables shows nothing.
    const auto sat = satelliteOf(doc, *s);
    m_view.satelliteNameText = sat ? fromReceiverName(sat->name()) : QString();
    const auto tp = transponderOf(doc, *s);
    m_view.transponderText =
        tp ? transponderDetailText(tp->frequency(), tp->symbolRate(), tp->polarity(), DetailSpacing::Wide)
           : QString();
    m_view.pcrPid = s->pcrPid();
    m_view.pmtPid = s->pmtPid();
    m_view.videoPid = kind == ServiceKind::Tv ? s->videoPid() : 0;
    m_view.serviceId = s->serviceId();
    m_view.audioPid = s->audioPid();
    m_view.skip = s->skip() ? 1 : 0;
    m_view.locked = s->locked() ? 1 : 0;
    m_view.scrambled = s->scrambled() ? 1 : 0;
    const std::string_view name = s->name();
    list.currentName.fill(0);
    std::copy_n(name.begin(), std::min(name.size(), list.currentName.size() - 1), list.currentName.begin());
    m_view.UpdateData(false);
}

void ServicePage::fillSpecialList(ServiceKind kind, std::size_t satellite, int tp) {
    const CTovanelDoc& doc = m_view.GetDocument();
    CColorListBox& list = kind == ServiceKind::Tv ? m_view.specialTvList() : m_view.specialRadioList();
    list.setUpdatesEnabled(false);
    list.ResetContent();
    int rows = 0;
    const std::size_t n = usedServices(doc, kind);
    for (std::size_t i = 0; i < n; ++i) {
        const ConstService s = *serviceAt(doc, kind, i);
        if (s.satelliteIndex() != satellite || (tp != -1 && s.tpIndex() != static_cast<unsigned>(tp)))
            continue;
        list.AddString(serviceRowText(static_cast<int>(i) + 1, s.name()), RowColor(s.tpAndFlags()));
        ++rows;
    }
    if (rows == 0)
        list.AddString(QString::fromLatin1(kNoServiceRow), kColorPlaceholder);
    list.realRows = rows;
    list.setUpdatesEnabled(true);
}

void ServicePage::FillSpecialLists() {
    const int satSel = m_view.item<QComboBox>(res::kIdcSatelliteCombo)->currentIndex();
    const std::size_t satellite = satSel < 0 ? 0 : static_cast<std::size_t>(satSel);
    const int tp = m_view.tpList().GetCurSel();
    fillSpecialList(ServiceKind::Tv, satellite, tp);
    fillSpecialList(ServiceKind::Radio, satellite, tp);
}

// ---- Commands ---------------------------------------------------------------

void ServicePage::OnDeleteService(ServiceKind kind) {
    if (shownKind() == kind)
        dispatchDelete(kind);
}

void ServicePage::OnSort(ServiceKind kind, int sortMode) {
    if (shownKind() == kind && sortMode >= 1 && sortMode <= 4)
        dispatchSort(kind, sortMode);
}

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

// ---- Control notifications ----------------------------------------------------

void ServicePage::OnServiceSelChange() {
    if (const auto kind = shownKind())
        ShowDetails(*kind, m_view.serviceList().GetCurSel());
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
    const std::string_view name = serviceAt(doc, *kind, *index)->name();
    std::copy_n(name.begin(), std::min(name.size(), stored.size() - 1), stored.begin());
    const QString seed = fromReceiverName(CServiceListBox::renameSeed(stored));

    CServiceNameDlg dlg(doc.prompter(), &m_view);
    dlg.serviceName = seed;
    dlg.position = r + 1;
    dlg.maxPosition = static_cast<std::int32_t>(usedServices(doc, *kind));
    if (dlg.exec() != QDialog::Accepted)
        return;
    const auto s = editableServiceAt(doc, *kind, *index);
    if (!s)
        return;
    const std::optional<std::string> bytes =
        dlg.serviceName == seed ? std::nullopt : toReceiverName(dlg.serviceName);
    const int to = dlg.position - 1;
    const bool move = to != r && to >= 0 && static_cast<std::size_t>(to) < usedServices(doc, *kind);
    if (bytes || move) {
        EditScope edit(m_view);
        if (bytes)
            s->setName(std::string_view(*bytes).substr(0, CServiceNameDlg::kNameChars));
        if (move)
            doc.MoveService(*kind, *index, static_cast<std::size_t>(to));
    }
    FillList(*kind, move ? to : r);
}

namespace {
unsigned& detailValue(CTovanelView& view, int id) {
    switch (id) {
    case res::kIdcServiceId:
        return view.serviceId;
    case res::kIdcPmtPid:
        return view.pmtPid;
    case res::kIdcPcrPid:
        return view.pcrPid;
    case res::kIdcAudioPid:
        return view.audioPid;
    default:
        return view.videoPid;
    }
}
} // namespace

void ServicePage::OnDetailEdited(int controlId) {
    using namespace res;
    const auto kind = shownKind();
    if (!kind || (controlId == kIdcVideoPid && *kind == ServiceKind::Radio))
        return;
    const auto index = selectedService(*kind);
    if (!index)
        return;
    CTovanelDoc& doc = m_view.GetDocument();
    auto* edit = m_view.item<QLineEdit>(controlId);
    const QString typed = edit->text();
    const int cursor = edit->cursorPosition();
    // Shows the parse or range message of a refused value.
    m_view.UpdateData(true);
    unsigned value = 0;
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
    detailValue(m_view, controlId) = stored();
    m_view.UpdateData(false);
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
    const Service s = *editableServiceAt(m_view.GetDocument(), *kind, *index);
    const int row = static_cast<int>(*index);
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
        rebuildRow(*kind, row);
        m_view.serviceList().SetCurSel(row);
    }
    ShowDetails(*kind, row);
}

void ServicePage::OnSpecialListFocus(ServiceKind kind) {
    CColorListBox& other = kind == ServiceKind::Tv ? m_view.specialRadioList() : m_view.specialTvList();
    other.SetCurSel(-1);
}

// ---- Pending actions --------------------------------------------------------

void ServicePage::dispatchDrag(ServiceKind kind, int from, int to) {
    const int n = static_cast<int>(usedServices(m_view.GetDocument(), kind));
    // A click below the last row leaves no selection: such a drag records nothing.
    if (from < 0 || to < 0 || from >= n || to >= n || from == to)
        return;
    {
        EditScope scope(m_view);
        m_view.GetDocument().MoveService(kind, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    }
    for (int r = std::min(from, to); r <= std::max(from, to); ++r)
        rebuildRow(kind, r);
    m_view.serviceList().SetCurSel(to);
    ShowDetails(kind, to);
}

void ServicePage::dispatchRename(ServiceKind kind) {
    const auto index = selectedService(kind);
    if (!index)
        return;
    CServiceListBox& list = m_view.serviceList();
    const std::string_view typed(list.renameText.data(),
                                 std::find(list.renameText.begin(), list.renameText.end(), '\0') -
                                     list.renameText.begin());
    const Service s = *editableServiceAt(m_view.GetDocument(), kind, *index);
    if (s.name() == typed)
        return;
    {
        EditScope scope(m_view);
        s.setName(typed);
    }
    list.currentName.fill(0);
    std::copy(typed.begin(), typed.end(), list.currentName.begin());
}

void ServicePage::dispatchDelete(ServiceKind kind) {
    const auto index = selectedService(kind);
    if (!index)
        return;
    {
        EditScope scope(m_view);
        m_view.GetDocument().DeleteService(kind, *index);
    }
    FillList(kind, static_cast<int>(*index));
}

void ServicePage::dispatchSort(ServiceKind kind, int sortMode) {
    CTovanelDoc& doc = m_view.GetDocument();
    const int row = m_view.serviceList().GetCurSel();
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
}

void ServicePage::dispatchClipboard(ServiceKind kind, int clipCmd) {
    CTovanelDoc& doc = m_view.GetDocument();
    ClipboardFlags& flags = m_view.serviceList().clipboardFlags;
    const auto index = selectedService(kind);
    if (!index)
        return;
    const int row = static_cast<int>(*index);
    switch (clipCmd) {
    case 1:
        doc.CopyService(kind, index, flags);
        return;
    case 2: {
        EditScope scope(m_view);
        doc.CutService(kind, index, flags);
        break;
    }
    case 3: {
        if (!flags.holds(kind) || usedServices(doc, kind) >= CTovanelDoc::serviceCapacity(kind))
            return;
        EditScope scope(m_view);
        doc.PasteService(kind, index, flags);
        break;
    }
    default:
        return;
    }
    FillList(kind, row);
}

void ServicePage::dispatchSpecialDelete(ServiceKind kind) {
    CColorListBox& list = kind == ServiceKind::Tv ? m_view.specialTvList() : m_view.specialRadioList();
    CTovanelDoc& doc = m_view.GetDocument();
    if (!res::ask(doc.prompter(),
                  kind == ServiceKind::Tv ? res::kAskDeleteSpecialTv : res::kAskDeleteSpecialRadio))
        return;
    const int sel = list.GetCurSel();
    if (sel < 0)
        return;
    // The row's number is the service's 1-based place in its whole table.
    const std::optional<int> n = leadingRowNumber(list.GetText(sel));
    if (!n || *n <= 0 || static_cast<std::size_t>(*n) > usedServices(doc, kind))
        return;
    {
        EditScope scope(m_view);
        doc.MarkDeleted(kind, static_cast<std::size_t>(*n - 1));
        doc.PurgeDeletedServices();
    }
    FillSpecialLists();
}

} // namespace tovanel::ui
