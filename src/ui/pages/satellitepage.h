#pragma once

#include "database/records.h"
#include "view/formpage.h"

#include <cstddef>
#include <optional>

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;

// Page 0: the satellite drop-down, its transponders and the LNB settings of
// one tuner. Every change is written into the satellite's record at once.
class SatellitePage final : public FormPage {
  public:
    explicit SatellitePage(CTovanelView& view) : m_view(view) {}

    // The satellite, the transponder row and the list's scroll.
    EditPlace place() const override;
    void restorePlace(const EditPlace& place) override;

    // Commands 32790-32793; called once by the view.
    void registerCommands(CommandRouter& router) override;
    // Notifications of 1005, 1006, 1012, 1014, 1016-1018, 1003, 1076, 1001.
    void connectControls() override;

    // ---- Its place in the form's page table ----------------------------------
    void layOut(int page) override;
    void takeFocus(int page) override;
    // The satellite drop-down is filled again.
    void listShown() override { FillSatelliteCombo(); }
    void languageChanged(int shown) override;

    // Refills 1005 keeping the selected row; a row beyond the new count
    // becomes the last one (none when there are no satellites).
    void FillSatelliteCombo();
    void FillTransponderList(int satellite);
    void ShowLnbSettings();
    // Builds the TP list's rows again in place (their units and polarisation
    // words follow the interface's language), keeping the selection.
    void retranslateRows();
    // The receiver's model above the form, in the interface's language.
    void showModelText();
    // The TV and radio services of the satellite and transponder shown
    // (1091, 1092), with their table numbers.
    void FillSpecialLists();
    void OnSpecialListFocus(ServiceKind kind);
    // Delete in special list 1091 (TV) or 1092 (radio) showing real rows.
    void dispatchSpecialDelete(ServiceKind kind);

    // The LNB block the controls edit: the selected tuner's, always the
    // first on a model without a second tuner.
    std::size_t tuner() const;
    // Whether "22 KHz" is shown: not for a block with two oscillators, whose
    // band the receiver switches itself. Shown when no satellite is selected.
    bool toneShown() const;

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
    // "Transponderleri içe aktar…" into the selected satellite and "Tablodan
    // yeni uydu…": the import dialog, then its plan as one step.
    void OnImportTransponders();
    void OnNewSatelliteFromTable();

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
    void fillSpecialList(ServiceKind kind, std::size_t satellite, int tp);
    void selectSatelliteRow(int row);
    void showLnbControls(bool loopThrough, bool userEditable);
    void importTransponders(std::optional<std::size_t> satellite);

    CTovanelView& m_view;
};

// LNB type list 1006: what each entry stores, and the entry a block shows.
struct LnbTypeChoice {
    unsigned loLow; // 0: kept (the "User" entry)
    bool dualLo;
    unsigned loHigh; // 0: kept
};
inline constexpr int kLnbTypeUser = 7;
inline constexpr LnbTypeChoice kLnbTypeChoices[] = {
    {5150, false, 0},  {9750, false, 0},    {10600, false, 0},   {10750, false, 0},
    {11475, false, 0}, {9750, true, 10600}, {9750, true, 10700}, {0, false, 0},
};
int recogniseLnbType(bool dualLo, unsigned loLow, unsigned loHigh);

// The lower oscillator field holds 14 bits.
inline constexpr int kLowerLnbHigh = 16383;

} // namespace tovanel::ui
