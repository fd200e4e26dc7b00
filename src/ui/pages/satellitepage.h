#pragma once

#include <cstddef>
#include <optional>

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;

// Page 0: the satellite drop-down, its transponders and the LNB settings of
// one tuner. Every change is written into the satellite's record at once.
class SatellitePage final {
  public:
    explicit SatellitePage(CTovanelView& view) : m_view(view) {}

    // Commands 32790-32793; called once by the view.
    void registerCommands(CommandRouter& router);
    // Notifications of 1005, 1006, 1012, 1014, 1016-1018, 1003, 1076, 1001.
    void connectControls();

    void FillSatelliteCombo();
    void FillTransponderList(int satellite);
    void ShowLnbSettings();

    // The satellite selected in 1005 and the row selected in 1001, when they
    // name used records.
    std::optional<std::size_t> selectedSatellite() const;
    std::optional<std::size_t> selectedTransponder() const;

    // ---- Commands ----------------------------------------------------------
    void OnAddSatellite();      // 32790
    void OnDeleteSatellite();   // 32791
    void OnAddTransponder();    // 32792
    void OnDeleteTransponder(); // 32793
    void OnEditTransponder();   // double-click in 1001

    // ---- Control notifications ---------------------------------------------
    void OnSatelliteSelChange();
    void OnLnbTypeSelChange();
    void OnDiseqcSelChange();
    void OnLowerLnbChange();
    void OnLnbPowerClicked();
    void OnSw12VClicked();
    void OnTone22kClicked();
    void OnTunerSelChange();
    void OnLoopModeSelChange();
    void OnTpListSelChange();

    // ---- Pending action (check 12) -----------------------------------------
    // Delete pressed in the TP list with a row selected: as command 32793.
    void dispatchTpDelete();

  private:
    CTovanelView& m_view;
};

} // namespace tovanel::ui
