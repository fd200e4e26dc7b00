#pragma once

#include "colorlistbox.h"
#include "common/prompter.h"
#include "database/clipboardflags.h"

#include <QLineEdit>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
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

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    CServiceListBox* m_list;
};

// The service list (control 1040), shared by the TV and radio pages. It never
// edits the database: a drag, a rename, a delete, a sort or a clipboard
// command is left in its fields, followed by pendingRequest(), for the
// dispatcher to carry out.
class CServiceListBox final : public CColorListBox {
    Q_OBJECT
  public:
    // Bytes of a name the in-place editor stores.
    static constexpr int kRenameChars = 22;
    // Bytes of a name the editor shows and takes.
    static constexpr int kEditChars = 23;

    explicit CServiceListBox(QWidget* parent = nullptr);

    // Allows in-place renaming and creates the editor (hidden).
    void EnableInPlaceEdit(bool enable);
    // Asks the Delete question; the page holds the dispatcher while it is
    // open, so that no request runs under the question.
    using Asker = std::function<bool(const res::MessageText&)>;
    void setAsker(Asker ask) { m_ask = std::move(ask); }

    // Opens the editor over row `row`, seeded with currentName.
    void StartRename(int row);
    // Enter in the editor: replaces the row text and leaves the rename request.
    void FinishRename();
    void CancelRename();
    bool renaming() const { return inPlaceEdit && inPlaceEdit->isVisible(); }
    // A right-click menu command (ids of menu 146's first submenu).
    void OnPopupCommand(int id);

    bool buttonDown = false;
    bool moved = false;
    bool nameEdited = false;
    bool deletePending = false;
    std::int32_t dragSource = 0;
    std::int32_t dropTarget = -1;
    std::int32_t lastUpSel = -2;
    // Counts the presses: the moves of one drag share its number, so they
    // make one undo step.
    std::uint32_t dragSerial = 0;
    // Receiver bytes from the editor: at most 22 and a terminating NUL.
    std::array<char, 24> renameText{};
    // 0 none, 1 alphabetical, 2 scrambled first, 3 favourites first, 4 by satellite.
    std::uint8_t sortMode = 0;
    // Receiver bytes of the selected service's name; the editor's seed.
    std::array<char, 30> currentName{};
    // 0 none, 1 copy, 2 cut, 3 paste.
    std::uint8_t clipCmd = 0;
    // Which clipboard records a copy or cut filled (clipHoldsTv, clipHoldsRadio).
    ClipboardFlags clipboardFlags;
    CInPlaceNameEdit* inPlaceEdit = nullptr;
    bool inPlaceEditEnabled = false;

    void clearPending() override;
    bool hasPending() const override;
    // Forgets the drag, the last release and the clipboard flags; the clipboard
    // records they describe are emptied whenever the database changes.
    void forgetSelectionState();
    // After the rows were refilled or the page changed: the next release only
    // selects.
    void forgetLastRelease() { lastUpSel = -2; }

    // The seed of the editor: the stored name without control bytes, at most
    // 23 bytes.
    static std::string renameSeed(const std::array<char, 30>& name);

    // True while the list moves its selection under a pointer that drags a
    // row: the dispatcher shows the details once the service has moved.
    bool followingDrag() const { return m_followingDrag; }

    // The rows a name filter left: row r shows service rowServices[r] of the
    // table, ascending. Without a filter every service is listed and row r is
    // service r.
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

  private:
    bool validRow(int row) const { return row >= 0 && row < count(); }
    bool askDelete();
    void request() { emit pendingRequest(); }

    Asker m_ask;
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
};

} // namespace tovanel::ui
