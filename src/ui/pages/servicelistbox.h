#pragma once

#include "colorlistbox.h"
#include "database/clipboardflags.h"

#include <QLineEdit>

#include <array>
#include <cstdint>

namespace tovanel::ui {

// The in-place rename editor of the service list; finds the list as its parent.
class CInPlaceNameEdit final : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;
};

// The service list (control 1040), shared by the TV and radio pages. It never
// edits the database: a drag, a rename, a delete, a sort or a clipboard
// command is left in its fields, followed by pendingRequest(), for the
// dispatcher to carry out.
class CServiceListBox final : public CColorListBox {
    Q_OBJECT
  public:
    explicit CServiceListBox(QWidget* parent = nullptr);

    // Allows in-place renaming and creates the editor (hidden).
    void EnableInPlaceEdit(bool enable);

    bool buttonDown = false;
    bool moved = false;
    bool nameEdited = false;
    bool deletePending = false;
    std::int32_t dragSource = 0;
    std::int32_t dropTarget = -1;
    std::int32_t lastUpSel = -2;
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

  protected:
    void onDeleteKey(int row) override;
};

} // namespace tovanel::ui
