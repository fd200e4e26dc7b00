#pragma once

#include "database/layout.h"
#include "database/records.h"
#include "platform/formdialog.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace tovanel::ui {

// The group the favourite group dialog edits: its record, the name in the
// name edit and the kind of services listed (0 TV, 1 radio).
struct FavoriteGroupValues {
    std::array<std::uint8_t, layout::kFavoriteGroupSize> group{};
    QString groupName;
    std::int32_t serviceKind = 0;
};

// A new group: no name, every entry 255, every kind byte 0xFF, no entries, TV.
FavoriteGroupValues newFavoriteGroup();

// The used parts of both service tables, copied for the dialog to list.
struct FavoriteServiceTables {
    std::int32_t tvCount = 0;
    std::int32_t radioCount = 0;
    std::vector<std::uint8_t> tvTable;    // tvCount records of the TV table
    std::vector<std::uint8_t> radioTable; // radioCount records of the radio table
};

// Dialog 133: a favourite group's name, kind and entries. It works on its own
// copies of the group and of both service tables; the caller stores the
// group of values() after OK and its own checks.
class CFavoriteGroupDlg final : public CFormDialog {
    Q_OBJECT
  public:
    enum : int { kIdcName = 1041, kIdcTv = 1049, kIdcRadio = 1050, kIdcAll = 1051, kIdcChosen = 1054 };

    explicit CFavoriteGroupDlg(Prompter& prompter, FavoriteServiceTables tables = {},
                               FavoriteGroupValues values = newFavoriteGroup(), QWidget* parent = nullptr);

    // The group as edited so far; after OK, the group chosen.
    const FavoriteGroupValues& values() const { return m_values; }
    const FavoriteServiceTables& tables() const { return m_tables; }
    ConstFavoriteGroup groupView() const {
        return ConstFavoriteGroup(std::span<const std::uint8_t>(m_values.group));
    }
    int entryCount() const;

    QLineEdit* nameEdit() const { return m_name; }
    QRadioButton* tvButton() const { return m_tv; }
    QRadioButton* radioButton() const { return m_radio; }
    QListWidget* allList() const { return m_all; }
    QListWidget* chosenList() const { return m_chosen; }

    // ---- Control handlers (also driven by tests) ---------------------------
    void OnAllDblClk();
    void OnChosenDblClk();
    void OnKindTv();
    void OnKindRadio();

  protected:
    void DoDataExchange(DataExchange& dx) override;
    void OnInitDialog() override;

  private:
    FavoriteGroup groupView() { return FavoriteGroup(std::span<std::uint8_t>(m_values.group)); }
    // The name of service `index` of the table of `kind`; empty outside it.
    std::string_view serviceName(int kind, int index) const;
    void fillAll();
    void fillChosen();
    void appendChosenRow(int entry);
    void onNameChanged();
    void onNameRejected();
    void setKindButtons();

    Prompter& m_prompter;
    FavoriteServiceTables m_tables;
    FavoriteGroupValues m_values;
    QLineEdit* m_name = nullptr;
    QRadioButton* m_tv = nullptr;
    QRadioButton* m_radio = nullptr;
    QListWidget* m_all = nullptr;
    QListWidget* m_chosen = nullptr;
};

} // namespace tovanel::ui
