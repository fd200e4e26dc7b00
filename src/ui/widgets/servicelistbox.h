#pragma once

#include "common/prompter.h"
#include "widgets/colorlistbox.h"
#include "widgets/listrequests.h"
#include "widgets/pressdrag.h"

#include <QLineEdit>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovanel::res {
struct MessageText;
}

namespace tovanel::ui {

class CServiceListBox;

// The in-place rename editor of the service list; finds the list as its parent.
// Enter stores, Esc and losing the focus discard. Ctrl+X, Ctrl+C and Ctrl+V
// edit its own text rather than cutting, copying or pasting services.
class CInPlaceNameEdit final : public QLineEdit {
    Q_OBJECT
  public:
    explicit CInPlaceNameEdit(CServiceListBox* list);

  signals:
    // A character was refused because the name is at its limit.
    void limitReached();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void showLimit();

    CServiceListBox* m_list;
};

// The service list (control 1040), shared by the TV and radio pages. It never
// edits the database: a drag, a rename, a delete, a sort or a clipboard
// command is left in its fields, followed by pendingRequest(), for the
// dispatcher to carry out.
class CServiceListBox final : public CColorListBox {
    Q_OBJECT
  public:
    // Bytes of a name the editor shows and takes.
    static constexpr int kEditChars = 23;

    explicit CServiceListBox(QWidget* parent = nullptr);

    // Allows in-place renaming and creates the editor (hidden).
    void EnableInPlaceEdit(bool enable);

    // Opens the editor over row `row`, seeded with currentName().
    void StartRename(int row);
    // Enter in the editor: replaces the row text and leaves the rename request.
    void FinishRename();
    void CancelRename();
    bool renaming() const { return m_nameEdit && m_nameEdit->isVisible(); }
    // A right-click menu command (ids of menu 146's first submenu).
    void OnPopupCommand(int id);

    // ---- Requests for the dispatcher ----------------------------------------
    const ServiceListRequests& requests() const { return m_requests; }
    // Leaves requests, as the user's keys, clicks and menus do: every request
    // set in `r` replaces the one pending.
    void post(const ServiceListRequests& r);
    // A drag of the service at row `from` reached row `to`.
    void postDrag(int from, int to);
    // Hands one request over and clears it.
    template <class T> T take(T ServiceListRequests::*slot) { return std::exchange(m_requests.*slot, T{}); }
    // The drag's step since the last one taken: (from, to) rows. The dragged
    // service stands on `to` afterwards.
    std::optional<std::pair<int, int>> takeDragStep();

    // The selected service's name in receiver bytes: the editor's seed.
    void setCurrentName(std::string_view bytes);
    const std::array<char, 30>& currentName() const { return m_currentName; }
    // The in-place editor (hidden unless renaming); null until enabled.
    CInPlaceNameEdit* nameEditor() const { return m_nameEdit; }
    // The row the last left release selected; -2 after a refill, so that the
    // next release only selects.
    int lastReleasedRow() const { return m_lastUpSel; }
    // The row where the service a plain press took stands.
    int dragSourceRow() const { return m_dragSource; }

    void clearPending() override;
    bool hasPending() const override;
    // Forgets the drag, the last release and the editor's seed; the page
    // forgets its clipboard flags on selectionStateForgotten().
    void forgetSelectionState();
    // After the rows were refilled or the page changed: the next release only
    // selects.
    void forgetLastRelease() { m_lastUpSel = -2; }
    // Whether the user pressed a key or clicked in the list since its rows
    // were last filled: the selection is then theirs, not the row a fill
    // selected by itself.
    bool selectionChosenByUser() const { return m_userChose; }

    // The seed of the editor: the stored name without control bytes, at most
    // 23 bytes.
    static std::string renameSeed(const std::array<char, 30>& name);

    // True while the list moves its selection under a pointer that drags a
    // row: the dispatcher shows the details once the service has moved.
    bool followingDrag() const { return m_followingDrag; }

    // The rows a name filter left: row r shows service rowServices[r] of the
    // table, ascending. Without a filter every service is listed and row r is
    // service r. Called on every fill: the selection is no longer the user's.
    void setRowServices(bool filtered, std::vector<int> services);
    bool filtered() const { return m_filtered; }
    // The table position a row shows; -1 for a row outside the list.
    int serviceOfRow(int row) const;
    // The row showing a table position; -1 when the filter hides it.
    int rowOfService(int service) const;
    // The first row showing a table position at or after `service`; GetCount()
    // when there is none.
    int firstRowFrom(int service) const;

    // A widget in a band across the top of the list, above the rows (the
    // name filter); the list keeps it on its own width.
    void setHeaderWidget(QWidget* header);

    // ---- Several rows selected ------------------------------------------------
    // A click selects one row; Shift with a click or Up, Down, PgUp, PgDn,
    // Home or End extends from the anchor; Ctrl with a click toggles a row;
    // Ctrl+A selects every row shown. Any other key or click selects one row
    // as before.
    // Ctrl+A: every row the list shows (under a filter, what it leaves).
    void selectAllRows();
    // The table positions of the selected rows, ascending.
    std::vector<int> selectedServices() const;

    // The gesture the last press started: the moves of one drag share its
    // number, so they make one undo step.
    std::uint32_t gesture() const { return m_gesture; }
    // Starts a gesture without a pointer (a scripted drag).
    void startGesture() { m_gesture = nextGesture(); }
    // The groups "Favori gruba ekle" offers: (group, name).
    using GroupList = std::vector<std::pair<int, QString>>;
    void setGroupSource(std::function<GroupList()> source) { m_groups = std::move(source); }
    // True while the left button drags a selection of several rows.
    bool draggingBlock() const { return m_blockDrag.dragging(); }

    // The whole stored name of the service a row shows, for its tooltip (a
    // row shows at most 14 characters of it).
    void setToolTipSource(std::function<QString(int service)> source) { m_toolTip = std::move(source); }
    QString toolTipForRow(int row) const;

  signals:
    // The left button went up over the list (a click or the end of a drag).
    void leftReleased();
    // The database changed under the list: the view state was forgotten.
    void selectionStateForgotten();

  protected:
    void onDeleteKey(int row) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    bool validRow(int row) const { return row >= 0 && row < count(); }
    bool askDelete();
    void request() { emit pendingRequest(); }
    // Shift, Ctrl and Alt keys on the selection; false for a key left to the list.
    void handleKey(QKeyEvent* event);
    bool selectionKey(QKeyEvent* event);
    // A step of a block drag to the row under the pointer.
    void dragBlockTo(int row);

    QString m_seedText;
    // A second release on the selected row opens the editor once the time of a
    // double click has passed, so that a double click only opens the dialog.
    QTimer m_renameDelay;
    int m_renameRow = -1;
    // A double click opens the service dialog; the release that ends it must
    // not also open the editor.
    bool m_skipNextRelease = false;
    bool m_followingDrag = false;
    QWidget* m_header = nullptr;
    bool m_filtered = false;
    std::vector<int> m_rowServices;
    // A press on a row of a selection of several: a drag moves them all, a
    // release without a drag selects that row alone.
    PressDrag m_blockDrag;
    std::uint32_t m_gesture = 0;
    ServiceListRequests m_requests;
    CInPlaceNameEdit* m_nameEdit = nullptr;
    bool m_nameEditEnabled = false;
    // The left button is down after a plain press: the selection follows
    // the pointer and the pressed service is dragged with it.
    bool m_buttonDown = false;
    // The row where the dragged service stands, as the dispatcher last moved it.
    int m_dragSource = 0;
    int m_lastUpSel = -2;
    bool m_userChose = false;
    std::array<char, 30> m_currentName{};
    // The last press was a Shift, Ctrl or block press that the list handled
    // itself; its moves and release are not the list's default ones.
    bool m_ownPress = false;
    std::function<QString(int)> m_toolTip;
    std::function<GroupList()> m_groups;
};

} // namespace tovanel::ui
