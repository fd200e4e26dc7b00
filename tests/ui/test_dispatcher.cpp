// The pending-action dispatcher: order of the checks, one action per turn,
// posted on demand, held back while a transfer runs, and the view state that
// a database replacement or drop resets.
#include "app/editorassembly.h"
#include "commands/dispatcher.h"
#include "dialogs/favoritegroupdlg.h"
#include "fakechoosers.h"
#include "loadeddoc.h"
#include "pages/favoritepage.h"
#include "pages/servicepage.h"
#include "platform/commandrouter.h"
#include "view/tovanelview.h"
#include "widgets/favoritelistbox.h"
#include "widgets/servicelistbox.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

// The request fields the checks read, as one value.
struct Flags {
    // The int members let data rows write 1 or a code. sortMode and clipCmd are narrowed to
    // uint8_t when written.
    bool moved = false;
    bool nameEdited = false;
    bool deletePending = false;
    int sortMode = 0;
    int clipCmd = 0;
    int deleteItem = 0, addGroup = 0, deleteGroup = 0, editGroup = 0;
    int specialTv = 0, specialRadio = 0, tp = 0;
    // The defaulted == is what lets QCOMPARE and the "anything left" check compare whole values.
    bool operator==(const Flags&) const = default;
};

// The two optional requests, the drag target and the rename, are reduced to whether they are
// present. The three delete lists report their pending Delete key.
Flags read(CTovanelView& v) {
    const ServiceListRequests& s = v.serviceList().requests();
    const FavoriteListRequests& f = v.favoriteList().requests();
    return {s.dragTo.has_value(),
            s.rename.has_value(),
            s.remove,
            s.sort,
            s.clip,
            f.removeEntry,
            f.addGroup,
            f.deleteGroup,
            f.editGroup,
            v.specialTvList().deleteKeyPending(),
            v.specialRadioList().deleteKeyPending(),
            v.tpList().deleteKeyPending()};
}

// Leaves exactly the requests `x` names, as the controls would.
void write(CTovanelView& v, const Flags& x) {
    // The pending requests on all five lists are cleared first, so only what x names remains
    // afterwards.
    CServiceListBox& s = v.serviceList();
    CFavoriteListBox& f = v.favoriteList();
    // Quietly: each case decides itself when a turn runs.
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (CColorListBox* l : {static_cast<CColorListBox*>(&s), static_cast<CColorListBox*>(&f),
                             &v.specialTvList(), &v.specialRadioList(), &v.tpList()}) {
        l->clearPending();
        // Each blocker stays alive until write returns, so posting requests emits nothing and asks
        // for no turn.
        quiet.push_back(std::make_unique<QSignalBlocker>(l));
    }
    ServiceListRequests r;
    // Only the presence of the drag target and the rename is read back, so placeholder values are
    // enough.
    if (x.moved)
        r.dragTo = -1;
    if (x.nameEdited)
        r.rename = std::string();
    r.remove = x.deletePending;
    r.sort = std::uint8_t(x.sortMode);
    r.clip = std::uint8_t(x.clipCmd);
    s.post(r);
    // Any nonzero int becomes true here, which is why read returns these members as 0 or 1.
    f.post({.removeEntry = x.deleteItem != 0,
            .addGroup = x.addGroup != 0,
            .deleteGroup = x.deleteGroup != 0,
            .editGroup = x.editGroup != 0});
    if (x.specialTv)
        v.specialTvList().postDeleteKey(-1);
    if (x.specialRadio)
        v.specialRadioList().postDeleteKey(-1);
    if (x.tp)
        v.tpList().postDeleteKey(-1);
}

struct Fixture {
    // The members are initialised in declaration order. The document must exist before the editor
    // is built over it, and view refers into editor, so it must come after it.
    std::unique_ptr<CTovanelDoc> doc =
        test::LoadedDocBuilder().satellite("Astra", 2).tv("TV One").tv("TV Two").radio("Radio").build();
    CommandRouter router;
    EditorAssembly editor{*doc, router};
    CTovanelView& view = editor.view();
    Fixture() {
        view.OnInitialUpdate();
        // The group commands' dialog is cancelled at once.
        editor.favoritePage().setDialogRunner([](CFavoriteGroupDlg&) { return false; });
    }
};

} // namespace

// These registrations let Flags and DispatchTurn serve as QTest data columns.
Q_DECLARE_METATYPE(Flags)
Q_DECLARE_METATYPE(DispatchTurn)

class TestDispatcher : public QObject {
    Q_OBJECT
  private slots:
    void oneActionPerTurn_data() {
        QTest::addColumn<Flags>("set");
        QTest::addColumn<DispatchTurn>("turn");
        QTest::addColumn<Flags>("left");
        using A = PendingAction;
        // In positional order: drag, rename and delete are set, the sort code is 2, the clipboard
        // code is 1, and the seven remaining requests are 1.
        Flags all{true, true, true, 2, 1, 1, 1, 1, 1, 1, 1, 1};
        Flags none;
        QTest::newRow("nothing") << none << DispatchTurn{} << none;
        // The rows set two requests that stand next to each other in checking order: drag, rename,
        // delete service, sort, clipboard, favourite item, add group, delete group, edit group,
        // special TV, special radio and TP list. Only the earlier request is taken on each turn.
        QTest::newRow("drag alone") << Flags{.moved = true} << DispatchTurn{true, A::None} << none;
        // Check 1 goes on to check 2: a drag and a delete run on the same turn.
        QTest::newRow("drag then delete")
            << Flags{.moved = true, .deletePending = true} << DispatchTurn{true, A::DeleteService} << none;
        // Drag and rename are both taken on one turn, so everything else is left for later turns.
        Flags afterFirst = all;
        afterFirst.moved = false;
        afterFirst.nameEdited = false;
        QTest::newRow("everything: drag and rename") << all << DispatchTurn{true, A::Rename} << afterFirst;
        QTest::newRow("delete before sort") << Flags{.deletePending = true, .sortMode = 1}
                                            << DispatchTurn{false, A::DeleteService} << Flags{.sortMode = 1};
        // Sort code 7 is still reported as a Sort turn, but it is only cleared.
        QTest::newRow("sort code out of range only cleared")
            << Flags{.sortMode = 7} << DispatchTurn{false, A::Sort} << none;
        QTest::newRow("clipboard before favourites")
            << Flags{.clipCmd = 9, .deleteItem = 1} << DispatchTurn{false, A::Clipboard}
            << Flags{.deleteItem = 1};
        QTest::newRow("favourite item before add group")
            << Flags{.deleteItem = 1, .addGroup = 1} << DispatchTurn{false, A::RemoveFavoriteItem}
            << Flags{.addGroup = 1};
        QTest::newRow("add before delete group")
            << Flags{.addGroup = 1, .deleteGroup = 1} << DispatchTurn{false, A::AddFavoriteGroup}
            << Flags{.deleteGroup = 1};
        QTest::newRow("delete before edit group")
            << Flags{.deleteGroup = 1, .editGroup = 1} << DispatchTurn{false, A::DeleteFavoriteGroup}
            << Flags{.editGroup = 1};
        QTest::newRow("edit group before special TV")
            << Flags{.editGroup = 1, .specialTv = 1} << DispatchTurn{false, A::EditFavoriteGroup}
            << Flags{.specialTv = 1};
        QTest::newRow("special TV before radio")
            << Flags{.specialTv = 1, .specialRadio = 1} << DispatchTurn{false, A::SpecialTvDelete}
            << Flags{.specialRadio = 1};
        QTest::newRow("special radio before TP")
            << Flags{.specialRadio = 1, .tp = 1} << DispatchTurn{false, A::SpecialRadioDelete}
            << Flags{.tp = 1};
        QTest::newRow("TP list") << Flags{.tp = 1} << DispatchTurn{false, A::TpDelete} << none;
    }
    void oneActionPerTurn() {
        QFETCH(Flags, set);
        QFETCH(DispatchTurn, turn);
        QFETCH(Flags, left);
        // Every row is repeated on each of pages 0 to 3 with a fresh fixture, so the order cannot
        // depend on the page shown.
        for (int page = 0; page < 4; ++page) {
            Fixture f;
            f.view.OnPageCommand(page);
            write(f.view, set);
            QCOMPARE(f.editor.dispatcher().DispatchPendingActions(), turn);
            QCOMPARE(read(f.view), left);
            // A turn that leaves a request posts the next one; none is posted otherwise.
            QCOMPARE(f.editor.dispatcher().posted(), !(left == Flags{}));
        }
    }

    void dragLeavesTheSourceOnTheTarget() {
        Fixture f;
        f.view.OnPageCommand(1);
        CServiceListBox& list = f.view.serviceList();
        // Dragging row 1 onto row 4 is one request, carried out on a single turn.
        list.postDrag(1, 4);
        f.editor.dispatcher().DispatchPendingActions();
        QVERIFY(!list.requests().dragTo);
        // The dragged service now stands on row 4: the next step starts there.
        list.postDrag(4, 6);
        QCOMPARE(list.takeDragStep(), (std::optional<std::pair<int, int>>{{4, 6}}));
    }

    // Requests are carried out by posted calls, one turn each, until none is left.
    void requestsRunOnPostedTurns() {
        Fixture f;
        write(f.view, Flags{.addGroup = 1, .deleteGroup = 1, .tp = 1});
        // Two requests for a dispatch still run nothing at once: the requests stay until the event
        // loop runs the posted turns.
        f.view.requestDispatch();
        f.view.requestDispatch();
        QVERIFY(f.editor.dispatcher().posted());
        QCOMPARE(read(f.view), (Flags{.addGroup = 1, .deleteGroup = 1, .tp = 1}));
        // QTRY_COMPARE spins the event loop. Three turns take add group, delete group and the TP
        // delete in that order, and after that nothing is posted.
        QTRY_COMPARE(read(f.view), Flags{});
        QVERIFY(!f.editor.dispatcher().posted());
    }

    // Delete in the TP list leaves a request and asks for a turn; with no row
    // selected it leaves nothing.
    void deleteKeyAsksForATurn() {
        Fixture f;
        CColorListBox& tp = f.view.tpList();
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(&tp, &del);
        // With no rows and no selection, Delete leaves no request and asks for no turn.
        QVERIFY(!tp.deleteKeyPending());
        QVERIFY(!f.editor.dispatcher().posted());
        tp.AddString(QStringLiteral("row"));
        tp.SetCurSel(0);
        QApplication::sendEvent(&tp, &del);
        QVERIFY(tp.deleteKeyPending());
        QVERIFY(f.editor.dispatcher().posted());
        // The posted turn consumes the request once the event loop runs.
        QTRY_VERIFY(!tp.deleteKeyPending());
    }

    void nothingRunsWhileATransferRuns() {
        Fixture f;
        f.view.setTransferRunning(true);
        write(f.view, Flags{.sortMode = 1});
        // While a transfer runs, the turn does nothing and the sort request survives it.
        QCOMPARE(f.editor.dispatcher().DispatchPendingActions(), DispatchTurn{});
        QCOMPARE(read(f.view), Flags{.sortMode = 1});
        f.view.setTransferRunning(false);
        // Ending the transfer posts a turn, which then carries out the request that was held back.
        QVERIFY(f.editor.dispatcher().posted());
        QTRY_COMPARE(read(f.view), Flags{});
    }

    void databaseReplacedOrLostForgetsTheViewState() {
        // Both a replaced database and a lost one must reset the same view state.
        for (bool replaced : {true, false}) {
            Fixture f;
            // A copy fills the clipboard and a click leaves a release to remember.
            f.view.show();
            f.view.OnPageCommand(1);
            CServiceListBox& list = f.view.serviceList();
            list.SetCurSel(1);
            f.editor.servicePage().dispatchClipboard(ServiceKind::Tv, 1);
            QVERIFY(f.editor.servicePage().clipboardFlags().clipHoldsTv);
            // Clicking row 1 records it as the last released row, which the reset must forget.
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                              list.visualItemRect(list.item(1)).center());
            QCOMPARE(list.lastReleasedRow(), 1);
            // The tuner index, the requests, the real-row count and a stale row are all set here,
            // so each reset below is observable.
            f.view.setTunerIndex(1);
            write(f.view, Flags{true, true, true, 2, 1, 1, 1, 1, 1, 1, 1, 1});
            f.view.tpList().setRealRows(2);
            f.view.tpList().AddString(QStringLiteral("old row"));
            if (replaced) {
                f.view.OnDatabaseReplaced();
                QCOMPARE(f.view.viewPage(), 0);
            } else {
                // A failed read leaves no database.
                f.doc->setHasData(false);
                f.view.OnDatabaseReplaced();
                for (QWidget* w : f.view.controls())
                    QVERIFY(!w->isVisible());
            }
            QCOMPARE(read(f.view), Flags{});
            // The reset returns the tuner index to 0, clears both clipboard flags and sets the
            // last released row to -2, which is distinct from the row 1 recorded earlier.
            QCOMPARE(f.view.tunerIndex(), 0);
            QVERIFY(!f.editor.servicePage().clipboardFlags().clipHoldsTv &&
                    !f.editor.servicePage().clipboardFlags().clipHoldsRadio);
            QCOMPARE(list.lastReleasedRow(), -2);
            // A new list shows its first satellite's transponders; the old row is gone.
            QCOMPARE(f.view.tpList().GetCount(),
                     replaced ? int(std::as_const(*f.doc).satellite(0).tpCount()) : 0);
            QVERIFY(f.view.tpList().findItems(QStringLiteral("old row"), Qt::MatchExactly).isEmpty());
            QCOMPARE(f.view.tpList().realRows(), 0);
        }
    }

    // documentEdited fires once, when the outermost scope closes. The inner scope's end reports
    // nothing, and the edit count rises by one.
    void editScopesReportOnceWhenTheOutermostEnds() {
        Fixture f;
        QSignalSpy edited(&f.view, &CTovanelView::documentEdited);
        {
            EditScope outer(f.view);
            { EditScope inner(f.view); }
            QCOMPARE(edited.count(), 0);
        }
        QCOMPARE(edited.count(), 1);
        QCOMPARE(f.view.editCount(), std::uint64_t(1));
    }

    // The row interface changes rows without notifying the view.
    void rowInterfaceIsSilentAndRebuildsInPlace() {
        Fixture f;
        f.view.OnPageCommand(1);
        int notified = 0;
        // The counter must stay at 0 through every row call below.
        f.view.onNotify(1040, Notify::SelChange, [&] { ++notified; });
        CServiceListBox& list = f.view.serviceList();
        list.ResetContent();
        // Tracing the calls: rows a, c; inserting b at 1 gives a, b, c; row 1 becomes B; deleting
        // row 0 leaves B, c and returns 2. Deleting row 5 and selecting row 7 are out of range, so
        // they fail with -1 and false.
        QCOMPARE(list.AddString(QStringLiteral("a"), 0xFF0000), 0);
        QCOMPARE(list.AddString(QStringLiteral("c")), 1);
        QCOMPARE(list.InsertString(1, QStringLiteral("b"), 0xC0C0C0), 1);
        QVERIFY(list.SetCurSel(1));
        QVERIFY(list.SetString(1, QStringLiteral("B"), 0));
        QCOMPARE(list.GetCurSel(), 1);
        QCOMPARE(list.GetText(1), QStringLiteral("B"));
        QCOMPARE(list.GetItemData(0), 0xFF0000u);
        QCOMPARE(list.DeleteString(0), 2);
        QCOMPARE(list.DeleteString(5), -1);
        QVERIFY(!list.SetCurSel(7));
        QCOMPARE(notified, 0);
    }

    void popupChooserReachesEveryList() {
        Fixture f;
        test::FakePopupChooser fake;
        // A single chooser set on the view must reach the service, favourite and TP lists, which
        // is checked by comparing addresses.
        f.view.setPopupChooser(&fake);
        QCOMPARE(&f.view.serviceList().popupChooser(), static_cast<PopupChooser*>(&fake));
        QCOMPARE(&f.view.favoriteList().popupChooser(), static_cast<PopupChooser*>(&fake));
        QCOMPARE(&f.view.tpList().popupChooser(), static_cast<PopupChooser*>(&fake));
    }
};

QTEST_MAIN(TestDispatcher)
#include "test_dispatcher.moc"
