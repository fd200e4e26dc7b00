#pragma once

#include "database/tovaneldoc.h"
#include "document/documentfile.h"
#include "document/listowner.h"
#include "platform/commandrouter.h"
#include "platform/dialogunits.h"
#include "resources/form.h"
#include "view/childresizer.h"
#include "view/formpage.h"
#include "view/formvalues.h"
#include "widgets/colorlistbox.h"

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
class ListOwner;
class FileChooser;
class PopupChooser;
class PagePlace;

// The page the form shows.
enum ViewPage : std::uint8_t {
    kPageSatellite = 0,
    kPageTv = 1,
    kPageRadio = 2,
    kPageFavorite = 3,
    // Not part of the receiver's form: a widget of its own over the form area.
    kPageTable = 4
};
inline constexpr int kPageCount = 5;

// Notifications a control sends to the view.
enum class Notify { Change, SelChange, Clicked, DblClk, SetFocus };

// The one form view: the form's controls, the page they show, the values the
// form exchanges with them, and the enable and check rules of the commands.
// The pages are controllers of their own (src/ui/pages/), registered in the
// view's page table by whoever builds the editor; the view knows them only
// as FormPage. It shows one open list, whose owner it is handed.
class CTovanelView final : public QWidget, private PlaceKeeper {
    Q_OBJECT
  public:
    CTovanelView(CTovanelDoc& doc, CommandRouter& router, QWidget* parent = nullptr);
    ~CTovanelView() override;

    // ---- Built once by the editor's assembly ---------------------------------
    // The page table: `page` shows under key `key` (a ViewPage) and is chosen
    // by command `command`.
    void addPage(int key, int command, FormPage& page);
    // What the shown list's owner asks of the form: where the user is.
    PlaceKeeper& places() { return *this; }
    // The owner of the list shown, and where the list boxes' requests go.
    void attachList(ListOwner& owner);
    void setPendingRequests(PendingRequests& requests) { m_requests = &requests; }
    // Before the pages, the owner and the requests go: nothing reaches them
    // from then on.
    void detach();

    CTovanelDoc& GetDocument() const { return m_doc; }

    // Once, after the form is created and sized.
    void OnInitialUpdate();
    // Page commands 32780..32783 for pages 0..3, 32964 for the table page (4).
    void OnPageCommand(int page);
    void LayoutPage(int page);
    // After a switch of the interface's language: the rows and details that
    // carry words or units are built again, the selection kept.
    void retranslateRows();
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

    // ---- List boxes -----------------------------------------------------------
    // The status bar's selection pane: what the page shown says (the service
    // list's count of selected rows, or the table page's "N / M servis").
    QString selectionStatusText() const;
    CServiceListBox& serviceList() const;
    CFavoriteListBox& favoriteList() const;
    CColorListBox& tpList() const;
    CColorListBox& specialTvList() const;
    CColorListBox& specialRadioList() const;

    // ---- Pending actions ---------------------------------------------------
    // Runs the dispatcher soon (one posted call, no timer).
    void requestDispatch();
    // True while a transfer runs on its worker; the dispatcher waits.
    bool transferRunning() const override { return m_transferRunning; }
    void setTransferRunning(bool running);
    // A list is open beside the shown one (the commands that use it are enabled).
    void setOtherListOpen(bool open) { m_otherListOpen = open; }
    // While held (a page's dialog or question is open), requests wait; the
    // last release runs any left meanwhile. RequestHold holds for a scope.
    void holdRequests();
    void releaseRequests();

    // Shows or hides the form's controls for `page` as the page table of the
    // form says, rows [first, last); 'L' rows show when `toneShown`.
    void applyPageRows(int page, std::size_t first, std::size_t last, bool toneShown = false);

    // ---- A list arrives -------------------------------------------------------
    // After an open, a receive or the start-up open put a database into the
    // document: adds what the list needs before a page shows it (the default
    // favourite groups), forgets the old view state, shows page 0 and has the
    // list's owner record the load as one step with the list's file `arrived`.
    void OnDatabaseReplaced(DocumentFile arrived);
    // The same, shown on `page` (a reload keeps the page the user was on).
    void OnDatabaseReplaced(DocumentFile arrived, int page);
    // The same, the file staying as it is.
    void OnDatabaseReplaced() { OnDatabaseReplaced(documentFile()); }
    // A list restored after a crash, shown on `page`; it stays unsaved.
    void OnDatabaseRecovered(DocumentFile file, int page,
                             const std::optional<safety::FileStamp>& lastFileStamp = std::nullopt);

    // The file the list belongs to; the list's owner is its one writer.
    const DocumentFile& documentFile() const;

    // Empties the lists and combo boxes that show the database and clears
    // every pending request; the next fill starts from nothing.
    void forgetDatabaseState();
    // A list just loaded, read or recovered: its default groups, then page 0.
    void showArrivedList();

    // ---- The edit hook -------------------------------------------------------
    // Every write into the image from the editor runs inside an EditScope;
    // documentEdited() is emitted when the outermost scope ends. Scopes with
    // the same non-zero key in a row are one undo step; an edit made by a
    // control's Change notification (typing in a field) takes the control's id.
    void beginEdit(std::uint32_t key = 0);
    void endEdit();
    bool editing() const override { return m_editDepth > 0; }
    std::uint64_t editCount() const { return m_editCount; }

    // ---- The list's owner: its file, undo and unsaved changes -----------------
    ListOwner& listOwner() const { return *m_owner; }
    // The list differs from the one last saved, opened or read.
    bool isModified() const;
    // Before anything replaces the list or the window closes: asks "Save
    // changes?" on a modified list. True when the caller may go on (saved, or
    // the user chose No); false on Cancel or a failed save.
    bool confirmDiscardChanges();

    // ---- Test seams ----------------------------------------------------------
    void setFileChooser(FileChooser* chooser) { m_fileChooser = chooser; }
    FileChooser& fileChooser() const;
    // Where the list boxes show their right-click menus.
    void setPopupChooser(PopupChooser* chooser);

    // ---- The page shown and the values exchanged with the controls -----------
    std::uint8_t viewPage() const { return m_viewPage; }
    bool pageShown(int page) const { return m_pageFlags[static_cast<std::size_t>(page)] == 1; }
    const FormValues& values() const { return m_values; }
    // Takes `values` and loads the controls from them.
    void showValues(const FormValues& values);
    // The tuner whose LNB settings page 0 shows.
    int tunerIndex() const { return m_values.tunerIndex; }
    void setTunerIndex(int tuner) { m_values.tunerIndex = tuner; }

  signals:
    void documentEdited();
    // A step was recorded, undone or redone, or the list was saved.
    void historyChanged();
    // The service list's selection changed (the status bar counts it).
    void selectionChanged();
    // Page `page` was laid out and filled; -1: no list, nothing shown.
    void pageLaidOut(int page);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* createControl(const res::FormControl& c);
    void notify(int id, Notify code);
    // Each page of the table once, whatever keys it shows under.
    std::vector<FormPage*> distinctPages() const;
    // The page that keeps the place of edits on page `page` (0..4).
    PagePlace& pagePlace(int page) const;
    QSize layoutFormSize() const;
    // The list's owner asks where the user is and brings the form back.
    EditPlace currentPlace() const override;
    void showPlace(const EditPlace& place) override;

    CTovanelDoc& m_doc;
    CommandRouter& m_router;
    std::uint8_t m_viewPage = kPageSatellite;
    std::array<std::uint8_t, kPageCount> m_pageFlags{};
    FormValues m_values;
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
    bool m_otherListOpen = false;
    FileChooser* m_fileChooser = nullptr;
    std::array<FormPage*, kPageCount> m_pages{};
    ListOwner* m_owner = nullptr;
    PendingRequests* m_requests = nullptr;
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

// Holds the view's pending requests for one scope.
class RequestHold final {
  public:
    explicit RequestHold(CTovanelView& view) : m_view(view) { m_view.holdRequests(); }
    ~RequestHold() { m_view.releaseRequests(); }
    RequestHold(const RequestHold&) = delete;
    RequestHold& operator=(const RequestHold&) = delete;

  private:
    CTovanelView& m_view;
};

} // namespace tovanel::ui
