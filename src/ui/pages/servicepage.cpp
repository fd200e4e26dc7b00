#include "pages/servicepage.h"

#include "pages/rowhelpers.h"
#include "pages/servicelistbox.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "tovanelview.h"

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
    m_view.onNotify(kIdcServiceList, Notify::SelChange, [this] { OnServiceSelChange(); });
    m_view.onNotify(kIdcServiceList, Notify::DblClk, [this] { OnServiceDblClk(); });
    for (int id : {kIdcServiceId, kIdcPmtPid, kIdcPcrPid, kIdcAudioPid, kIdcVideoPid})
        m_view.onNotify(id, Notify::Change, [this, id] { OnDetailEdited(id); });
    for (int id : {kIdcScrambled, kIdcLocked, kIdcSkip})
        m_view.onNotify(id, Notify::Clicked, [this, id] { OnFlagClicked(id); });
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

// The page's fills, handlers and commands are written with the service pages.
void ServicePage::FillTvList(int) {}
void ServicePage::FillRadioList(int) {}
void ServicePage::ShowTvDetails(int) {}
void ServicePage::ShowRadioDetails(int) {}
void ServicePage::FillSpecialLists() {}
void ServicePage::OnDeleteService(ServiceKind) {}
void ServicePage::OnSort(ServiceKind, int) {}
void ServicePage::OnEditCopy() {}
void ServicePage::OnEditCut() {}
void ServicePage::OnEditPaste() {}
void ServicePage::OnServiceSelChange() {}
void ServicePage::OnServiceDblClk() {}
void ServicePage::OnDetailEdited(int) {}
void ServicePage::OnFlagClicked(int) {}
void ServicePage::OnSpecialListFocus(ServiceKind) {}
void ServicePage::dispatchDrag(ServiceKind, int, int) {}
void ServicePage::dispatchRename(ServiceKind) {}
void ServicePage::dispatchDelete(ServiceKind) {}
void ServicePage::dispatchSort(ServiceKind, int) {}
void ServicePage::dispatchClipboard(ServiceKind, int) {}
void ServicePage::dispatchSpecialDelete(ServiceKind) {}

} // namespace tovanel::ui
