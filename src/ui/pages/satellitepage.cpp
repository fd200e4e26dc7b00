#include "pages/satellitepage.h"

#include "pages/rowhelpers.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "tovanelview.h"

namespace tovanel::ui {

void SatellitePage::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdAddSatellite, [this] { OnAddSatellite(); });
    router.setHandler(res::kCmdDeleteSatellite, [this] { OnDeleteSatellite(); });
    router.setHandler(res::kCmdAddTransponder, [this] { OnAddTransponder(); });
    router.setHandler(res::kCmdDeleteTransponder, [this] { OnDeleteTransponder(); });
}

void SatellitePage::connectControls() {
    using namespace res;
    m_view.onNotify(kIdcSatelliteCombo, Notify::SelChange, [this] { OnSatelliteSelChange(); });
    m_view.onNotify(kIdcLnbType, Notify::SelChange, [this] { OnLnbTypeSelChange(); });
    m_view.onNotify(kIdcDiseqc, Notify::SelChange, [this] { OnDiseqcSelChange(); });
    m_view.onNotify(kIdcLowerLnb, Notify::Change, [this] { OnLowerLnbChange(); });
    m_view.onNotify(kIdcLnbPower, Notify::Clicked, [this] { OnLnbPowerClicked(); });
    m_view.onNotify(kIdcSw12V, Notify::Clicked, [this] { OnSw12VClicked(); });
    m_view.onNotify(kIdcTone22k, Notify::Clicked, [this] { OnTone22kClicked(); });
    m_view.onNotify(kIdcTunerNumber, Notify::SelChange, [this] { OnTunerSelChange(); });
    m_view.onNotify(kIdcLoopMode, Notify::SelChange, [this] { OnLoopModeSelChange(); });
    m_view.onNotify(kIdcTpList, Notify::SelChange, [this] { OnTpListSelChange(); });
    m_view.onNotify(kIdcTpList, Notify::DblClk, [this] { OnEditTransponder(); });
}

std::optional<std::size_t> SatellitePage::selectedSatellite() const {
    const auto* combo = m_view.item<QComboBox>(res::kIdcSatelliteCombo);
    const int sel = combo ? combo->currentIndex() : -1;
    if (sel < 0 || !satelliteAt(m_view.GetDocument(), static_cast<std::size_t>(sel)))
        return std::nullopt;
    return static_cast<std::size_t>(sel);
}

std::optional<std::size_t> SatellitePage::selectedTransponder() const {
    const auto sat = selectedSatellite();
    const int row = m_view.tpList().selectedRow();
    if (!sat || row < 0 || !transponderAt(m_view.GetDocument(), *sat, static_cast<std::size_t>(row)))
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

// The page's fills, handlers and commands are written with the satellite page.
void SatellitePage::FillSatelliteCombo() {}
void SatellitePage::FillTransponderList(int) {}
void SatellitePage::ShowLnbSettings() {}
void SatellitePage::OnAddSatellite() {}
void SatellitePage::OnDeleteSatellite() {}
void SatellitePage::OnAddTransponder() {}
void SatellitePage::OnDeleteTransponder() {}
void SatellitePage::OnEditTransponder() {}
void SatellitePage::OnSatelliteSelChange() {}
void SatellitePage::OnLnbTypeSelChange() {}
void SatellitePage::OnDiseqcSelChange() {}
void SatellitePage::OnLowerLnbChange() {}
void SatellitePage::OnLnbPowerClicked() {}
void SatellitePage::OnSw12VClicked() {}
void SatellitePage::OnTone22kClicked() {}
void SatellitePage::OnTunerSelChange() {}
void SatellitePage::OnLoopModeSelChange() {}
void SatellitePage::OnTpListSelChange() {}

void SatellitePage::dispatchTpDelete() {
    OnDeleteTransponder();
}

} // namespace tovanel::ui
