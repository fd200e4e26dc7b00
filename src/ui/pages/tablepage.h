#pragma once

#include "database/blockmove.h"
#include "pages/selectionactions.h"
#include "pages/servicetablemodel.h"
#include "view/formpage.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableView;

namespace tovanel::ui {

class CTovanelView;

// Page 4, beyond the receiver's own form: every service of a table in
// sortable columns, with a filter row above them, edits in place and the
// service list's actions on a selection. It lies over the form while it is
// shown and edits the same document through the same edit hook.
class TablePage final : public QWidget, public FormPage {
    Q_OBJECT
  public:
    explicit TablePage(CTovanelView& view);
    ~TablePage() override;

    // The tab, the sort, the filters, the selected services by table position
    // and the scroll.
    EditPlace place() const override;
    void restorePlace(const EditPlace& place) override;

    // The page is shown: reads the document again, keeping the selection.
    void fill();
    // Another list arrived: the TV tab in list order, no filter.
    void forgetState() override;

    // ---- Its place in the form's page table ----------------------------------
    void layOut(int page) override;
    void takeFocus(int page) override;
    // The page lies over the form only while it is shown.
    void leave() override { hide(); }
    void formResized(const QRect& area) override { setGeometry(area); }
    bool movesRows() const override { return inListOrder(); }

    ServiceKind kind() const { return m_model->kind(); }
    // 0 TV, 1 radio.
    void setTab(int tab);
    ServiceTableModel& model() const { return *m_model; }
    QTableView& table() const { return *m_table; }
    QTabBar& tabs() const { return *m_tabs; }
    QLineEdit& nameFilter() const { return *m_nameFilter; }
    QComboBox& satelliteChooser() const { return *m_satellite; }
    QComboBox& casChooser() const { return *m_cas; }
    QComboBox& lockedChooser() const { return *m_locked; }
    QComboBox& skipChooser() const { return *m_skip; }
    QComboBox& groupChooser() const { return *m_group; }
    QPushButton& applyOrderButton() const { return *m_applyOrder; }

    // ---- Finding -------------------------------------------------------------
    // Ctrl+F: the cursor to the name filter.
    void focusFilter();
    // A click on a header: sorts by it, reverses a second time, the third
    // time returns to list order.
    void clickHeader(int column);
    // Ctrl+0: the list's own order again.
    void showListOrder();
    bool inListOrder() const { return m_model->sortColumn() < 0; }
    // "Sırayı listeye uygula" is possible: sorted, and no filter hides a row.
    bool canApplyOrder() const;
    // Makes the shown order the list's order, as one step.
    void applyOrder();
    // "N / M servis" and the selection when more than one row is selected.
    QString statusText() const override;

    // ---- The selection -------------------------------------------------------
    ServiceSelection selection() const;
    // Selects the rows of these table positions; `current` becomes the current row.
    void selectPositions(const std::vector<int>& positions, int current);
    // Alt+Up, Alt+Down, Alt+Home, Alt+End; only in list order.
    void moveSelection(blockorder::MoveKind move);
    // A drag of the selection dropped on row `row`; only in list order.
    void dropSelectionOn(int row);
    // Ctrl+G.
    void moveToPosition();
    // Ctrl+H: the selected rows, or the rows shown when none is.
    void renameMany();
    SelectionActions& selectionActions() { return m_actions; }
    // F7: the next duplicate service of the tab shown becomes the one row
    // selected; filters that hide it are cleared first.
    void nextDuplicate();
    void setPositionAsker(SelectionActions::PositionAsker asker) { m_askPosition = std::move(asker); }
    // Delete: one question, then every selected service.
    void deleteSelection();
    // Space: the flag of column `column` on every selected row.
    void toggleFlag(int column);
    // Ctrl+C: the selected rows, in the order shown, as tab-separated text.
    QString clipboardText() const;
    void copyRows();

    // ---- Favourite groups ------------------------------------------------------
    // The checklist of the favourites cell: given the groups (group, name) and
    // those checked, the groups checked when it closes; none when cancelled.
    using GroupChecklist = std::function<std::optional<std::vector<int>>(
        const std::vector<std::pair<int, QString>>& groups, const std::vector<int>& checked)>;
    void setGroupChecklist(GroupChecklist checklist) { m_checklist = std::move(checklist); }
    // Opens the checklist for the selected services and applies it as one step.
    void editFavourites();

    // ---- Columns -------------------------------------------------------------
    // Hides or shows a column and remembers it.
    void setColumnShown(int column, bool shown);
    void saveColumns() const;

  signals:
    // The shown rows or the selection changed (the status bar follows).
    void statusChanged();

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool storeCell(int position, int column, const QVariant& value);
    void filterChanged();
    // Reads the document again and selects `positions` (current `current`).
    void refresh(const std::vector<int>& positions, int current);
    void retranslate();
    void fillChoosers();
    void updateApplyOrder();
    void showHeaderMenu(const QPoint& at);
    void restoreColumns();

    CTovanelView& m_view;
    SelectionActions m_actions;
    ServiceTableModel* m_model = nullptr;
    QTabBar* m_tabs = nullptr;
    QLineEdit* m_nameFilter = nullptr;
    QComboBox* m_satellite = nullptr;
    QComboBox* m_cas = nullptr;
    QComboBox* m_locked = nullptr;
    QComboBox* m_skip = nullptr;
    QComboBox* m_group = nullptr;
    QPushButton* m_applyOrder = nullptr;
    QTableView* m_table = nullptr;
    SelectionActions::PositionAsker m_askPosition;
    GroupChecklist m_checklist;
    bool m_filling = false;
    // No widths remembered yet: the name column takes the spare width when shown.
    bool m_nameTakesSpare = false;
    int m_column = kColName;
};

} // namespace tovanel::ui
