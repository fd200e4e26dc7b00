#pragma once

#include "database/blockmove.h"
#include "database/clipboardflags.h"
#include "database/records.h"
#include "database/servicesearch.h"
#include "pages/selectionactions.h"
#include "view/formpage.h"
#include "view/formvalues.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class QLineEdit;

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;

// Pages 1 (TV) and 2 (radio): the service list 1040 with the selected
// service's details.
class ServicePage final : public FormPage {
  public:
    explicit ServicePage(CTovanelView& view) : m_view(view) {}

    // The selected service's table position, the name filter and the
    // list's scroll: after undo the same service is selected under the same
    // filter, whichever row it is on.
    EditPlace place() const override;
    void restorePlace(const EditPlace& place) override;

    // Commands 32788, 32789, the sorts 32837-32844 and 57634, 57635, 57637;
    // called once by the view.
    void registerCommands(CommandRouter& router) override;
    // Notifications of 1040, the detail edits and check boxes, 1091 and 1092.
    void connectControls() override;

    // ---- Its place in the form's page table ----------------------------------
    void layOut(int page) override;
    void takeFocus(int page) override;
    void languageChanged(int shown) override;
    QString statusText() const override { return selectionStatusText(); }
    bool movesRows() const override { return true; }

    // The table the shown page lists: TV on page 1, radio on page 2.
    std::optional<ServiceKind> shownKind() const;

    // Fill the list with the table's services the name filter leaves and
    // select the row of table position `service` (or the first listed one
    // after it). Row numbers are always table positions.
    void FillTvList(int service);
    void FillRadioList(int service);
    void FillList(ServiceKind kind, int service);
    // The details of table position `service` (-1: none).
    void ShowTvDetails(int service);
    void ShowRadioDetails(int service);
    void ShowDetails(ServiceKind kind, int service);
    // Rebuilds the row listing table position `service` in place (text and
    // colour), keeping the selection.
    void rebuildRow(ServiceKind kind, int service);

    // ---- Commands ----------------------------------------------------------
    void OnDeleteService(ServiceKind kind);      // 32789 TV, 32788 radio
    void OnSort(ServiceKind kind, int sortMode); // 32837-32840 TV, 32841-32844 radio; 1..4
    void OnEditCopy();                           // 57634
    void OnEditCut();                            // 57635
    void OnEditPaste();                          // 57637
    void OnFindService();                        // Ctrl+F: to the filter field
    void OnNextDuplicate();                      // selects the next duplicate service

    // ---- The name filter above the service list ------------------------------
    QLineEdit& filterEdit() const { return *m_filterEdit; }
    // Narrows the rows to names containing `text` (Turkish case rules) and
    // refills the shown list, keeping the selected service when it stays.
    void setFilterText(const QString& text);

    // ---- Control notifications ---------------------------------------------
    void OnServiceSelChange();
    void OnServiceDblClk();
    void OnDetailEdited(int controlId); // 1075, 1042, 1043, 1049, 1050
    void OnFlagClicked(int controlId);  // 1058, 1059, 1061

    // ---- Pending actions (checks 1-5, 10, 11) ------------------------------
    // The dispatcher has cleared the request and checked the page; `kind` is
    // the shown table.
    void dispatchDrag(ServiceKind kind, int from, int to);
    void dispatchRename(ServiceKind kind, std::string_view typed);
    void dispatchDelete(ServiceKind kind);
    void dispatchSort(ServiceKind kind, int sortMode);
    void dispatchClipboard(ServiceKind kind, int clipCmd);

    // ---- Several selected services (pages/serviceselection.cpp) --------------
    // Alt+Up, Alt+Down, Alt+Home, Alt+End on the selected services.
    void dispatchSelectionMove(ServiceKind kind, blockorder::MoveKind move);
    // A drag of the selection: its first service to the table position of `row`.
    void dispatchBlockDrag(ServiceKind kind, int row);
    // "Favori gruba ekle": the selected services into group `group`.
    void dispatchAddToGroup(ServiceKind kind, int group);
    // Ctrl+G, "Konuma taşı…": asks for a position and moves the selection there.
    void OnMoveToPosition();
    // Ctrl+H: the selected services, or the rows shown when none is.
    void OnRenameMany();
    SelectionActions& selectionActions() { return m_actions; }
    // Asks for the 1-based position (1..maxPosition) of the selection's first
    // service; none when cancelled. Tests answer here.
    using PositionAsker = SelectionActions::PositionAsker;
    void setPositionAsker(PositionAsker asker) { m_askPosition = std::move(asker); }
    // The groups "Favori gruba ekle" offers on the shown page: (group, name).
    std::vector<std::pair<int, QString>> groupsForShownKind() const;
    // Which clipboard records a copy or cut filled (clipHoldsTv, clipHoldsRadio).
    const ClipboardFlags& clipboardFlags() const { return m_clipboard; }
    // The status bar's text for the selection: the count when more than one.
    QString selectionStatusText() const;

  private:
    // The selected services moved from `selected` to `after`: shows them there.
    void showSelectionMoved(ServiceKind kind, const std::vector<int>& selected,
                            const std::vector<int>& after);
    // The list's selection as table positions of the shown table.
    ServiceSelection selection(ServiceKind kind) const;
    // The service at the list's selected row, when it names a used record.
    std::optional<std::size_t> selectedService(ServiceKind kind) const;
    void createFilterEdit();

    CTovanelView& m_view;
    SelectionActions m_actions{m_view};
    QLineEdit* m_filterEdit = nullptr;
    ServiceNameFilter m_filter;
    // The selection moved under a dragging pointer; the details wait for the
    // dispatcher or the release.
    bool m_detailsDeferred = false;
    PositionAsker m_askPosition;
    // Which clipboard records a copy or cut filled.
    ClipboardFlags m_clipboard;
    // The selected services are now at `services` (ascending table
    // positions); rows lo..hi of an unfiltered list changed.
    void showMovedSelection(ServiceKind kind, const std::vector<int>& services, int lo, int hi);
    // Says in the status bar that `count` services now start at table position `service`.
    // The flags shown: 2 where the selected services differ.
    void showSelectionFlags(ServiceKind kind, FormValues& values) const;
};

} // namespace tovanel::ui
