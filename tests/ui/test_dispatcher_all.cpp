// The whole dispatcher: every request field of every list control, set in any
// combination, runs in the fixed order, one action per turn, with the drag
// going first in the same turn; the favourite requests have their effects.
#include "favoritetestsupport.h"
#include "app/editorassembly.h"
#include "widgets/servicelistbox.h"

#include <QTest>

using namespace tovanel;
using namespace tovanel::ui;
using test::FavoriteForm;
using test::layGroup;

namespace {
using PA = PendingAction;

// One request field of the list controls, by its check number.
enum Field {
    Drag = 1,
    Rename,
    Delete,
    Sort,
    Clip,
    FavItem,
    FavAdd,
    FavDel,
    FavEdit,
    SpecialTv,
    SpecialRadio,
    Tp
};

// Leaves the request as its control would, quietly: the test runs the turns.
void set(CTovanelView& v, Field f) {
    CServiceListBox& s = v.serviceList();
    CFavoriteListBox& fav = v.favoriteList();
    const QSignalBlocker quietS(s), quietFav(fav), quietTv(v.specialTvList()),
        quietRadio(v.specialRadioList()), quietTp(v.tpList());
    switch (f) {
    case Drag:
        s.postDrag(0, 1);
        break;
    case Rename:
        s.post({.rename = std::string()});
        break;
    case Delete:
        s.post({.remove = true});
        break;
    case Sort:
        s.post({.sort = 7}); // never set by the controls: cleared without effect
        break;
    case Clip:
        s.post({.clip = 2});
        break;
    case FavItem:
        fav.post({.removeEntry = true});
        break;
    case FavAdd:
        fav.post({.addGroup = true});
        break;
    case FavDel:
        fav.post({.deleteGroup = true});
        break;
    case FavEdit:
        fav.post({.editGroup = true});
        break;
    case SpecialTv:
        v.specialTvList().postDeleteKey(-1);
        break;
    case SpecialRadio:
        v.specialRadioList().postDeleteKey(-1);
        break;
    case Tp:
        v.tpList().postDeleteKey(-1);
        break;
    }
}

bool isSet(const CTovanelView& v, Field f) {
    const ServiceListRequests& s = v.serviceList().requests();
    const FavoriteListRequests& fav = v.favoriteList().requests();
    switch (f) {
    case Drag:
        return s.dragTo.has_value();
    case Rename:
        return s.rename.has_value();
    case Delete:
        return s.remove;
    case Sort:
        return s.sort != 0;
    case Clip:
        return s.clip != 0;
    case FavItem:
        return fav.removeEntry;
    case FavAdd:
        return fav.addGroup;
    case FavDel:
        return fav.deleteGroup;
    case FavEdit:
        return fav.editGroup;
    case SpecialTv:
        return v.specialTvList().deleteKeyPending();
    case SpecialRadio:
        return v.specialRadioList().deleteKeyPending();
    case Tp:
        return v.tpList().deleteKeyPending();
    }
    return false;
}

constexpr PA kActionOf[] = {PA::None,
                            PA::None, // the drag never ends a turn
                            PA::Rename,
                            PA::DeleteService,
                            PA::Sort,
                            PA::Clipboard,
                            PA::RemoveFavoriteItem,
                            PA::AddFavoriteGroup,
                            PA::DeleteFavoriteGroup,
                            PA::EditFavoriteGroup,
                            PA::SpecialTvDelete,
                            PA::SpecialRadioDelete,
                            PA::TpDelete};

void layTwoGroups(CTovanelDoc& d) {
    layGroup(d, 0, "First", {{ServiceKind::Tv, 0}, {ServiceKind::Tv, 1}});
    layGroup(d, 1, "Second", {{ServiceKind::Tv, 1}});
    d.systemSettings().setFavoriteGroupCount(2);
}
} // namespace

class TestDispatcherAll : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { CSplashWnd::splashEnabled = false; }

    void requestsRunInOrderOnePerTurn() {
        struct Case {
            const char* what;
            std::vector<Field> fields;
        };
        std::vector<Case> cases = {
            {"all twelve",
             {Drag, Rename, Delete, Sort, Clip, FavItem, FavAdd, FavDel, FavEdit, SpecialTv, SpecialRadio,
              Tp}},
            {"a drag and a Sil before the same turn", {Delete, Drag}},
            {"a drag alone", {Drag}},
            {"favourites and the TP list, set backwards", {Tp, FavEdit, FavDel, FavAdd, FavItem}},
            {"special lists and a sort", {SpecialRadio, SpecialTv, Sort}},
            {"rename and clipboard", {Clip, Rename}},
        };
        for (int f = Rename; f <= Tp; ++f)
            cases.push_back({"one field", {Field(f)}});
        for (const Case& c : cases) {
            FavoriteForm form(layTwoGroups);
            CTovanelView& v = *form.view;
            PendingDispatcher& d = form.editor->dispatcher();
            for (Field f : c.fields)
                set(v, f);
            std::vector<Field> expected = c.fields;
            std::sort(expected.begin(), expected.end());
            bool first = true;
            std::vector<Field> left = expected;
            while (!left.empty() && !(left.size() == 1 && left[0] == Drag && !first)) {
                const DispatchTurn turn = d.DispatchPendingActions();
                const bool dragged = first && left.front() == Drag;
                if (dragged)
                    left.erase(left.begin());
                const PA action = left.empty() ? PA::None : kActionOf[left.front()];
                QVERIFY2(turn.dragged == dragged, c.what);
                QVERIFY2(turn.action == action, c.what);
                if (!left.empty())
                    left.erase(left.begin());
                // Exactly the later requests are still waiting.
                for (int f = Drag; f <= Tp; ++f) {
                    const bool waiting = std::find(left.begin(), left.end(), Field(f)) != left.end();
                    QVERIFY2(isSet(v, Field(f)) == waiting, c.what);
                }
                first = false;
            }
            QVERIFY2(!d.anyPending(), c.what);
            QVERIFY2(d.DispatchPendingActions() == DispatchTurn{}, c.what);
            // The drag's source follows its target whatever the page.
            if (std::find(expected.begin(), expected.end(), Drag) != expected.end()) {
                v.serviceList().post({.dragTo = 3});
                QVERIFY2((v.serviceList().takeDragStep() == std::optional<std::pair<int, int>>{{1, 3}}),
                         c.what);
            }
        }
    }

    // Left by the controls, requests are run by posted turns, not a timer.
    void postedTurnsRunEverythingLeft() {
        FavoriteForm form(layTwoGroups);
        CTovanelView& v = *form.view;
        set(v, Drag);
        set(v, Sort);
        set(v, Tp);
        v.requestDispatch();
        QVERIFY(form.editor->dispatcher().posted());
        v.requestDispatch(); // one post is enough
        QCoreApplication::processEvents();
        QVERIFY(!isSet(v, Drag));
        QVERIFY(!isSet(v, Sort));
        QVERIFY(isSet(v, Tp));
        QTRY_VERIFY(!form.editor->dispatcher().anyPending());
        QVERIFY(!form.editor->dispatcher().posted());
    }

    // The favourite checks carry out their actions on the shown group.
    void favouriteChecksHaveTheirEffects() {
        FavoriteForm f(layTwoGroups);
        CTovanelView& v = *f.view;
        PendingDispatcher& d = f.editor->dispatcher();

        // 6: removes the selected entry.
        f.selectRow(0);
        set(v, FavItem);
        QCOMPARE(d.DispatchPendingActions().action, PA::RemoveFavoriteItem);
        QCOMPARE(f.entries(0), std::vector<int>{1});

        // 7: the dialog; OK adds the group after the last.
        f.dialogs.push_back(test::okWith(QStringLiteral("Third"), {0}));
        set(v, FavAdd);
        QCOMPARE(d.DispatchPendingActions().action, PA::AddFavoriteGroup);
        QCOMPARE(f.names(), (std::vector<std::string>{"First", "Second", "Third"}));
        QCOMPARE(f.combo()->currentIndex(), 2);

        // 9: the dialog with the shown group.
        f.selectGroup(1);
        f.dialogs.push_back(test::okWith(QStringLiteral("Renamed")));
        set(v, FavEdit);
        QCOMPARE(d.DispatchPendingActions().action, PA::EditFavoriteGroup);
        QCOMPARE(f.name(1), std::string("Renamed"));

        // 8: asks, then deletes the shown group; a request left while the
        // question is open waits for a later turn.
        f.prompter.answers = {true};
        set(v, FavDel);
        set(v, FavItem);
        QCOMPARE(d.DispatchPendingActions().action, PA::RemoveFavoriteItem);
        QCOMPARE(d.DispatchPendingActions().action, PA::DeleteFavoriteGroup);
        QCOMPARE(f.prompter.texts().back(), std::string("Delete Renamed's group information?"));
        QCOMPARE(f.names(), (std::vector<std::string>{"First", "Third"}));
        QCOMPARE(f.combo()->currentIndex(), 1);
    }

    // A turn that opens a dialog runs no other turn until the dialog closes.
    void aTurnIsNotReentered() {
        FavoriteForm f(layTwoGroups);
        CTovanelView& v = *f.view;
        bool inner = false;
        f.dialogs.push_back([&](CFavoriteGroupDlg&) {
            set(v, Tp);
            inner = f.editor->dispatcher().DispatchPendingActions() == DispatchTurn{} && isSet(v, Tp);
            return false;
        });
        set(v, FavAdd);
        QCOMPARE(f.editor->dispatcher().DispatchPendingActions().action, PA::AddFavoriteGroup);
        QVERIFY(inner);
        QTRY_VERIFY(!isSet(v, Tp));
    }
};

QTEST_MAIN(TestDispatcherAll)
#include "test_dispatcher_all.moc"
