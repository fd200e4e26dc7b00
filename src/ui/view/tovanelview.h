#pragma once

#include "view/childresizer.h"
#include "widgets/colorlistbox.h"
#include "database/tovaneldoc.h"
#include "document/documentfile.h"
#include "platform/commandrouter.h"
#include "platform/dialogunits.h"
#include "resources/form.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tovanel::ui {

class CServiceListBox;
class CFavoriteListBox;
class SatellitePage;
class ServicePage;
class FavoritePage;
class FileCommands;
class TransferCommands;
class PendingDispatcher;
class EditCommands;
class FileChooser;
class PopupChooser;
class PagePlace;

// The page the form shows.
enum ViewPage : std::uint8_t { kPageSatellite = 0, kPageTv = 1, kPageRadio = 2, kPageFavorite = 3 };

// Notifications a control sends to the view.
enum class Notify { Change, SelChange, Clicked, DblClk, SetFocus };

// The one form view: the form's controls, the page they show, the values the
// form exchanges with them, and the enable and check rules of the commands.
// The pages and command groups are controllers of their own (src/ui/pages/)
// that register their commands and notifications once, at construction.
class CTovanelView final : public QWidget {
    Q_OBJECT
  public:
    CTovanelView(CTovanelDoc& doc, CommandRouter& router, QWidget* parent = nullptr);
    ~CTovanelView() override;

    CTovanelDoc& GetDocument() const { return m_doc; }

    // Once, after the form is created and sized.
    void OnInitialUpdate();
    // Page commands 32780..32783 for pages 0..3.
    void OnPageCommand(int page);
    void LayoutPage(int page);
    // Loads the controls from the values (false) or reads and validates them
    // (true); false when a value failed.
    bool UpdateData(bool saveAndValidate);
    void ClearDetails();
    CmdUI OnUpdateCommand(int id) const;

    QWidget* GetDlgItem(int id) const;
    template <class T> T* item(int id) const { return qobject_cast<T*>(GetDlgItem(id)); }
    const std::vector<QWidget*>& controls() const { return m_controls; }
    const DialogUnits& dialogUnits() const { return m_units; }
    QSize formSize() const;
    QSize sizeHint() const override { return formSize(); }
    QSize minTrackSize() const { return m_minTrack; }
    CChildResizer& resizer() { return m_resizer; }

    // Control notifications reach their handler unless a data exchange runs.
    void onNotify(int id, Notify code, std::function<void()> handler);
    bool exchanging() const { return m_exchangeDepth > 0; }

    // ---- Pages, command groups and list boxes ------------------------------
    SatellitePage& satellitePage() const { return *m_satellitePage; }
    ServicePage& servicePage() const { return *m_servicePage; }
    FavoritePage& favoritePage() const { return *m_favoritePage; }
    FileCommands& fileCommands() const { return *m_fileCommands; }
    TransferCommands& transferCommands() const { return *m_transferCommands; }
    PendingDispatcher& dispatcher() const { return *m_dispatcher; }
    CServiceListBox& serviceList() const;
    CFavoriteListBox& favoriteList() const;
    CColorListBox& tpList() const;
    CColorListBox& specialTvList() const;
    CColorListBox& specialRadioList() const;

    // ---- Pending actions ---------------------------------------------------
    // Runs the dispatcher soon (one posted call, no timer).
    void requestDispatch();
    // True while a transfer runs on its worker; the dispatcher waits.
    bool transferRunning() const { return m_transferRunning; }
    void setTransferRunning(bool running);

    // ---- A list arrives -------------------------------------------------------
    // After an open, a receive or the start-up open put a database into the
    // document: adds what the list needs before a page shows it (the default
    // favourite groups), forgets the old view state, shows page 0 and records
    // the load as one step together with the list's file `arrived`.
    void OnDatabaseReplaced(DocumentFile arrived);
    // The same, the file staying as it is.
    void OnDatabaseReplaced() { OnDatabaseReplaced(m_file); }

    // The file the list belongs to, shared with the file commands and the
    // history.
    DocumentFile& documentFile() { return m_file; }
    const DocumentFile& documentFile() const { return m_file; }

    // The page that keeps the place of edits on page `page` (0..3).
    PagePlace& pagePlace(int page) const;
    // Empties the lists and combo boxes that show the database and clears
    // every pending request; the next fill starts from nothing.
    void forgetDatabaseState();

    // ---- The edit hook -------------------------------------------------------
    // Every write into the image from the editor runs inside an EditScope;
    // documentEdited() is emitted when the outermost scope ends. Scopes with
    // the same non-zero key in a row are one undo step; an edit made by a
    // control's Change notification (typing in a field) takes the control's id.
    void beginEdit(std::uint32_t key = 0);
    void endEdit();
    bool editing() const { return m_editDepth > 0; }
    std::uint64_t editCount() const { return m_editCount; }

    // ---- Undo and unsaved changes (pages/editcommands.h) ----------------------
    EditCommands& editCommands() const { return *m_editCommands; }
    // The list differs from the one last saved, opened or read.
    bool isModified() const;
    // After a successful save: the list as it is now is stored.
    void markSaved();
    // Before anything replaces the list or the window closes: asks "Save
    // changes?" on a modified list. True when the caller may go on (saved, or
    // the user chose No); false on Cancel or a failed save.
    bool confirmDiscardChanges();
    void emitHistoryChanged() { emit historyChanged(); }

    // ---- Test seams ----------------------------------------------------------
    void setFileChooser(FileChooser* chooser) { m_fileChooser = chooser; }
    FileChooser& fileChooser() const;
    // Where the list boxes show their right-click menus.
    void setPopupChooser(PopupChooser* chooser);

    // ---- Page state --------------------------------------------------------
    std::uint8_t m_viewPage = kPageSatellite;
    std::array<std::uint8_t, 4> m_pageFlags{};
    QColor m_rowColor;

    // ---- Values exchanged with the controls --------------------------------
    int lnbPower = 0;
    int sw12V = 0;
    int tone22k = 0;
    int lowerLnb = 0;
    QString upperLnbText;
    QString satelliteNameText;
    QString transponderText;
    QString favoriteText;
    int scrambled = 0;
    int locked = 0;
    int skip = 0;
    QString modelText;
    unsigned pcrPid = 0;
    unsigned pmtPid = 0;
    unsigned videoPid = 0;
    unsigned audioPid = 0;
    unsigned serviceId = 0;
    int loopMode = -1;
    int tunerIndex = -1;

  signals:
    void documentEdited();
    // A step was recorded, undone or redone, or the list was saved.
    void historyChanged();
    // The service list's selection changed (the status bar counts it).
    void selectionChanged();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* createControl(const res::FormControl& c);
    void notify(int id, Notify code);
    void applyPageRows(int page, std::size_t first, std::size_t last);
    QSize layoutFormSize() const;

    CTovanelDoc& m_doc;
    CommandRouter& m_router;
    DialogUnits m_units;
    std::vector<QWidget*> m_controls;
    std::map<int, QWidget*> m_byId;
    std::map<std::pair<int, Notify>, std::function<void()>> m_handlers;
    CChildResizer m_resizer;
    QSize m_minTrack;
    QSize m_formSize;
    int m_exchangeDepth = 0;
    int m_editDepth = 0;
    std::uint32_t m_editKey = 0;
    std::uint32_t m_changeKey = 0;
    std::uint64_t m_editCount = 0;
    bool m_transferRunning = false;
    DocumentFile m_file;
    FileChooser* m_fileChooser = nullptr;
    std::unique_ptr<SatellitePage> m_satellitePage;
    std::unique_ptr<ServicePage> m_servicePage;
    std::unique_ptr<FavoritePage> m_favoritePage;
    std::unique_ptr<FileCommands> m_fileCommands;
    std::unique_ptr<TransferCommands> m_transferCommands;
    std::unique_ptr<EditCommands> m_editCommands;
    PendingDispatcher* m_dispatcher = nullptr;
};

// Marks one edit of the image: undo and the unsaved-changes mark hook here.
class EditScope final {
  public:
    explicit EditScope(CTovanelView& view, std::uint32_t key = 0) : m_view(view) { m_view.beginEdit(key); }
    ~EditScope() { m_view.endEdit(); }
    EditScope(const EditScope&) = delete;
    EditScope& operator=(const EditScope&) = delete;

  private:
    CTovanelView& m_view;
};

} // namespace tovanel::ui
