// The favourites page: groups, their entries and details, the group commands
// and the favourite list's keys and menu.
#include "app/editorassembly.h"
#include "commands/dispatcher.h"
#include "favoritetestsupport.h"

#include <QAbstractItemView>
#include <QTemporaryDir>
#include <QTest>

using namespace tovanel;
using namespace tovanel::ui;
using test::FavoriteForm;
using test::layGroup;
using test::okWith;

namespace {
constexpr auto TV = ServiceKind::Tv;
constexpr auto RADIO = ServiceKind::Radio;

// Groups "G0".."G<n-1>", each with TV entry 0.
void layNumberedGroups(CTovanelDoc& doc, int n) {
    // Slot g gets name G<g>, and the count is then set to n, so the page reads exactly these n
    // groups.
    for (int g = 0; g < n; ++g)
        layGroup(doc, static_cast<std::size_t>(g), std::string("G").append(std::to_string(g)), {{TV, 0}});
    doc.systemSettings().setFavoriteGroupCount(static_cast<std::uint8_t>(n));
}

std::vector<std::string> numbered(std::initializer_list<int> ids) {
    std::vector<std::string> out;
    for (int i : ids)
        out.push_back(std::string("G").append(std::to_string(i)));
    return out;
}
} // namespace

class TestFavoritePage : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { CSplashWnd::splashEnabled = false; }

    void defaultGroupsAppearWhenAListHasNone() {
        FavoriteForm f;
        // With no groups in the document, these four defaults appear and the first is shown. None
        // of them holds entries, so the list is empty.
        QCOMPARE(f.names(), (std::vector<std::string>{"News", "Sports", "Movie", "Music"}));
        QCOMPARE(f.combo()->count(), 4);
        QCOMPARE(f.combo()->currentText(), QStringLiteral("News"));
        QCOMPARE(f.list().GetCount(), 0);
        QCOMPARE(f.label(), QString());
        // Written where the list arrived, as part of its load: nothing is
        // left to undo, and showing the page again writes nothing. The file
        // has no groups yet, so the list differs from it until saved.
        QVERIFY(f.view->isModified());
        QVERIFY(!f.list().isHidden());
        // The image and the edit count are taken so that a round trip to the TV page and back can
        // be shown to change neither.
        const auto shown = f.doc->image();
        const std::uint64_t edits = f.view->editCount();
        f.view->OnPageCommand(kPageTv);
        f.view->OnPageCommand(kPageFavorite);
        QVERIFY(f.doc->image() == shown);
        QCOMPARE(f.view->editCount(), edits);
    }

    void rowsKindLabelAndDetails() {
        // The arguments laid for service 1 are what give row 0 the kColorScrambled item data
        // checked below.
        FavoriteForm f([](CTovanelDoc& doc) {
            test::layService(doc, TV, 1, "TV Two", 1, 1, 0x4000);
            layGroup(doc, 0, "Films", {{TV, 1}, {TV, 0}});
            layGroup(doc, 1, "Tunes", {{RADIO, 0}});
            layGroup(doc, 2, "Empty", {});
            doc.systemSettings().setFavoriteGroupCount(3);
        });
        // Rows follow the group's entry order, not the service order: entry 1 comes first, then
        // entry 0.
        QCOMPARE(f.rows(), (QStringList{"   2. TV Two", "   1. TV One"}));
        QCOMPARE(f.list().GetItemData(0), kColorScrambled);
        QCOMPARE(f.list().GetCurSel(), 0);
        QCOMPARE(f.label(), QStringLiteral("TV Group"));
        // TV details: wide transponder text; "Hotbird" is satellite 1, transponder 1.
        QCOMPARE(f.view->values().satelliteNameText, QStringLiteral("Hotbird"));
        QCOMPARE(f.view->values().transponderText,
                 QStringLiteral("10710Mhz       27500KS/s       Yatay"));
        QCOMPARE(f.view->values().serviceId, 101u);
        f.selectRow(1);
        QCOMPARE(f.view->values().satelliteNameText, QStringLiteral("Astra"));
        QCOMPARE(f.view->values().serviceId, 100u);

        f.selectGroup(1);
        QCOMPARE(f.rows(), (QStringList{"   1. Radio One"}));
        QCOMPARE(f.label(), QStringLiteral("Radio Group"));
        // The radio transponder text uses narrower spacing than the TV text, and a radio service's
        // video PID reads 0.
        QCOMPARE(f.view->values().transponderText, QStringLiteral("10700Mhz  27500KS/s  Yatay"));
        QCOMPARE(f.view->values().videoPid, 0u);

        // An empty group clears the rows, the kind label and every detail field.
        f.selectGroup(2);
        QCOMPARE(f.rows(), QStringList{});
        QCOMPARE(f.label(), QString());
        QCOMPARE(f.view->values().satelliteNameText, QString());
        QCOMPARE(f.view->values().serviceId, 0u);
    }

    // Files hold entries that name no service: shown as their number, no details, kept.
    void entriesNamingNoServiceAreShownSafelyAndKept() {
        FavoriteForm f([](CTovanelDoc& doc) {
            layGroup(doc, 0, "Odd", {{TV, 7}, {TV, -3}, {TV, 1}, {TV, 32767}});
            doc.systemSettings().setFavoriteGroupCount(1);
        });
        // Each row shows the entry plus one: 7 gives "8.", -3 gives "-2." and 32767 gives
        // "32768.", which is wider than the four-column pad.
        QCOMPARE(f.rows(), (QStringList{"   8. ", "  -2. ", "   2. TV Two", "32768. "}));
        QCOMPARE(f.view->values().satelliteNameText, QString());
        QCOMPARE(f.view->values().transponderText, QString());
        QCOMPARE(f.view->values().serviceId, 0u);
        f.selectRow(2);
        QCOMPARE(f.view->values().serviceId, 101u);
        f.selectRow(1);
        // The negative entry also yields zero details.
        QCOMPARE(f.view->values().pmtPid, 0u);
        // Editing the group keeps them as they are.
        f.dialogs.push_back(okWith(QStringLiteral("Renamed")));
        // Running 32786 with an OK dialog rewrites the name and leaves every entry, including
        // those naming no service, exactly as it was.
        f.run(32786);
        QCOMPARE(f.name(0), std::string("Renamed"));
        QCOMPARE(f.entries(0), (std::vector<int>{7, -3, 1, 32767}));
        // A group count beyond the table and an entry count beyond 50 are read as the table's limits.
        f.doc->systemSettings().setFavoriteGroupCount(200);
        f.doc->favoriteGroup(0).setEntryCount(255);
        // FillFavoritePage(0) re-reads the bytes changed by hand just above.
        f.page().FillFavoritePage(0);
        QCOMPARE(f.combo()->count(), 10);
        QCOMPARE(f.list().GetCount(), 50);
    }

    void addGroupCases() {
        struct Case {
            const char* what;
            std::function<void(CTovanelDoc&)> lay;
            QString name;
            bool dialogShown;
            // When the message is null, the add is expected to be stored.
            const char* message; // nullptr: stored
            std::vector<std::string> namesAfter;
        };
        const std::vector<Case> cases = {
            {"eleventh group", [](CTovanelDoc& d) { layNumberedGroups(d, 10); }, "New", false,
             "Cannot add more Favorite Group Information!", numbered({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
            {"ten in use, one of them empty",
             [](CTovanelDoc& d) {
                 // Slot 4 is overwritten with an empty name. There are still ten counted groups,
                 // so the limit holds.
                 layNumberedGroups(d, 10);
                 layGroup(d, 4, "", {});
             },
             "New",
             false,
             "Cannot add more Favorite Group Information!",
             {"G0", "G1", "G2", "G3", "", "G5", "G6", "G7", "G8", "G9"}},
            {"nine groups, slot 9 not free",
             [](CTovanelDoc& d) {
                 // Slot 9 lies beyond the count of nine but holds leftovers. The add reuses it and
                 // writes over them.
                 layNumberedGroups(d, 9);
                 layGroup(d, 9, "Junk", {{TV, 1}, {TV, 1}});
             },
             "New",
             true,
             nullptr,
             {"G0", "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "New"}},
            {"same name", [](CTovanelDoc& d) { layNumberedGroups(d, 3); }, "G1", true,
             "Same Group Name exist!", numbered({0, 1, 2})},
            {"names are case-sensitive",
             [](CTovanelDoc& d) { layNumberedGroups(d, 3); },
             "g1",
             true,
             nullptr,
             {"G0", "G1", "G2", "g1"}},
            {"empty name", [](CTovanelDoc& d) { layNumberedGroups(d, 3); }, "", true,
             "Favorite Group Name is needed!", numbered({0, 1, 2})},
        };
        for (const Case& c : cases) {
            FavoriteForm f(c.lay);
            // The queued dialog accepts with the case's name and adds service 1, which is the
            // single entry checked for a stored group.
            f.dialogs.push_back(okWith(c.name, {1}));
            // Cleared so that the texts compared below are only what this add showed.
            f.prompter.shown.clear();
            const auto before = f.doc->image();
            f.run(32784);
            // With ten groups the refusal comes before the dialog. Every other refusal happens
            // after OK.
            QVERIFY2((f.dialogsShown == 1) == c.dialogShown, c.what);
            QVERIFY2(f.names() == c.namesAfter, c.what);
            // However the add ends, the count never passes the ten-slot table.
            QVERIFY2(f.groupCount() <= 10, c.what);
            if (c.message) {
                QVERIFY2(f.prompter.texts() == std::vector<std::string>{c.message}, c.what);
                QCOMPARE(f.prompter.shown[0].caption, std::string("Error"));
                // A refused add leaves the whole image unchanged.
                QVERIFY2(f.doc->image() == before, c.what);
                continue;
            }
            QVERIFY2(f.prompter.shown.empty(), c.what);
            // The new group is the last name. For example, three groups plus "g1" gives index 3,
            // which the combo then shows.
            const std::size_t added = f.names().size() - 1;
            QCOMPARE(f.combo()->currentIndex(), int(added));
            QCOMPARE(f.entries(added), std::vector<int>{1});
            QCOMPARE(f.rows(), QStringList{"   2. TV Two"});
            // The slot was zeroed first: nothing of what it held before is left.
            const ConstFavoriteGroup g = std::as_const(*f.doc).favoriteGroup(added);
            QCOMPARE(g.kind(0), std::uint8_t(0));
            QCOMPARE(g.kind(1), std::uint8_t(0xFF));
            QCOMPARE(g.entry(1), std::int16_t(255));
            // The table after the groups is untouched.
            if (added == 9)
                QCOMPARE(std::as_const(*f.doc).nvod(TV, 0).nvodValue(), before[layout::kTvNvodOffset + 1]);
        }
    }

    void addCancelledChangesNothing() {
        FavoriteForm f([](CTovanelDoc& d) { layNumberedGroups(d, 2); });
        const auto before = f.doc->image();
        f.run(32784);
        QCOMPARE(f.dialogsShown, 1);
        QVERIFY(f.doc->image() == before);
    }

    void deleteGroupCases() {
        struct Case {
            const char* what;
            int groups;
            int selected;
            int current;
            std::vector<std::string> namesAfter;
            int selectedAfter;
            int currentAfter;
        };
        // Deleting slot s moves later groups down one. The current group follows: deleting it
        // gives 255, deleting one before it lowers it by one, and deleting one after it, or an
        // index past the count such as 7 of 4, leaves it as it is. The combo ends on the new last
        // group, index groups - 2.
        const std::vector<Case> cases = {
            {"second of five", 5, 1, 255, numbered({0, 2, 3, 4}), 3, 255},
            {"the current one", 5, 2, 2, numbered({0, 1, 3, 4}), 3, 255},
            {"before the current one", 5, 1, 3, numbered({0, 2, 3, 4}), 3, 2},
            {"after the current one", 5, 3, 1, numbered({0, 1, 2, 4}), 3, 1},
            {"one of ten", 10, 3, 9, numbered({0, 1, 2, 4, 5, 6, 7, 8, 9}), 8, 8},
            {"the last of ten", 10, 9, 0, numbered({0, 1, 2, 3, 4, 5, 6, 7, 8}), 8, 0},
            {"a stale current group", 4, 0, 7, numbered({1, 2, 3}), 2, 7},
        };
        for (const Case& c : cases) {
            FavoriteForm f([&](CTovanelDoc& d) {
                layNumberedGroups(d, c.groups);
                d.systemSettings().setCurrentFavoriteGroup(static_cast<std::uint8_t>(c.current));
            });
            // The bytes from the TV NVOD offset up to the system settings are kept, to show that a
            // delete writes nothing past the group table.
            const auto nvodBefore =
                std::vector<std::uint8_t>(f.doc->image().begin() + layout::kTvNvodOffset,
                                          f.doc->image().begin() + layout::kSystemSettingsOffset);
            f.selectGroup(c.selected);
            f.prompter.answers = {true};
            // The question names the selected group and is answered yes from answers.
            f.run(32785);
            QVERIFY2(f.prompter.texts() == std::vector<std::string>{"Delete G" + std::to_string(c.selected) +
                                                                    "'s group information?"},
                     c.what);
            QCOMPARE(f.prompter.shown[0].caption, std::string("Warnning"));
            QVERIFY2(f.names() == c.namesAfter, c.what);
            QCOMPARE(f.combo()->currentIndex(), c.selectedAfter);
            QCOMPARE(int(f.doc->systemSettings().currentFavoriteGroup()), c.currentAfter);
            // The freed record counts as free; nothing beyond the table changed.
            const ConstFavoriteGroup freed = std::as_const(*f.doc).favoriteGroup(std::size_t(c.groups - 1));
            QVERIFY2(freed.name().empty() && freed.entryCount() == 0, c.what);
            QVERIFY2(std::equal(nvodBefore.begin(), nvodBefore.end(),
                                f.doc->image().begin() + layout::kTvNvodOffset),
                     c.what);
        }
    }

    void deleteAnsweredNoAndTheLastGroup() {
        FavoriteForm f([](CTovanelDoc& d) { layNumberedGroups(d, 1); });
        const auto before = f.doc->image();
        // No answer is queued, so the question is answered no and the image stays unchanged.
        f.run(32785);
        QVERIFY(f.doc->image() == before);
        f.prompter.answers = {true};
        // Deleting the only group leaves none, so the defaults come back with no selection.
        f.run(32785);
        // The defaults come back, none of them selected.
        QCOMPARE(f.names(), (std::vector<std::string>{"News", "Sports", "Movie", "Music"}));
        QCOMPARE(f.combo()->currentIndex(), -1);
        QCOMPARE(f.list().GetCount(), 0);
        QCOMPARE(f.label(), QString());
        // With no group selected the commands do nothing.
        f.prompter.shown.clear();
        f.run(32785);
        f.run(32786);
        QVERIFY(f.prompter.shown.empty());
        QCOMPARE(f.dialogsShown, 0);
    }

    void editGroupNameRules() {
        // Files can hold two groups of one name.
        FavoriteForm f([](CTovanelDoc& d) {
            layGroup(d, 0, "A", {{TV, 0}});
            layGroup(d, 1, "B", {});
            layGroup(d, 2, "A", {{TV, 1}});
            d.systemSettings().setFavoriteGroupCount(3);
        });
        // Keeping the name "A" raises nothing, although group 0 holds the same name. The {0} adds
        // service 0 after the existing entry, giving {1, 0}.
        f.selectGroup(2);
        f.dialogs.push_back(okWith(QStringLiteral("A"), {0}));
        f.run(32786);
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{});
        QCOMPARE(f.entries(2), (std::vector<int>{1, 0}));
        QCOMPARE(f.combo()->currentIndex(), 2);

        // "B" is another group's name, so the edit is refused and group 2 keeps "A".
        f.dialogs.push_back(okWith(QStringLiteral("B"), {}));
        f.run(32786);
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"Same Group Name exist!"});
        QCOMPARE(f.name(2), std::string("A"));

        f.prompter.shown.clear();
        f.selectGroup(0);
        // An accepted rename keeps the group in its slot and the combo on it, now showing the new
        // text.
        f.dialogs.push_back(okWith(QStringLiteral("Zed"), {}));
        f.run(32786);
        QVERIFY(f.prompter.shown.empty());
        QCOMPARE(f.names(), (std::vector<std::string>{"Zed", "B", "A"}));
        QCOMPARE(f.combo()->currentIndex(), 0);
        QCOMPARE(f.combo()->currentText(), QStringLiteral("Zed"));

        // An empty name is refused and the old name stays.
        f.dialogs.push_back(okWith(QString(), {}));
        f.run(32786);
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"Favorite Group Name is needed!"});
        QCOMPARE(f.name(0), std::string("Zed"));
    }

    void editOpensTheDialogWithTheGroup() {
        FavoriteForm f([](CTovanelDoc& d) {
            layGroup(d, 0, "Tunes", {{RADIO, 0}});
            d.systemSettings().setFavoriteGroupCount(1);
        });
        bool seen = false;
        // The behaviour returns false, and the image checked after it is unchanged.
        f.dialogs.push_back([&](CFavoriteGroupDlg& dlg) {
            seen = true;
            // QCOMPARE and QVERIFY return from the enclosing function on failure. The checks
            // therefore sit in a void inner lambda, leaving the outer one free to return its bool.
            [&] {
                QCOMPARE(dlg.nameEdit()->text(), QStringLiteral("Tunes"));
                QCOMPARE(dlg.values().serviceKind, 1);
                QVERIFY(dlg.radioButton()->isChecked());
                QCOMPARE(dlg.allList()->count(), 1);
                QCOMPARE(dlg.chosenList()->item(0)->text(), QStringLiteral("  1. Radio One"));
                // The dialog receives both service tables, including the TV one, although the
                // group is radio.
                QCOMPARE(dlg.tables().tvCount, 2);
                QCOMPARE(dlg.tables().radioCount, 1);
            }();
            return false;
        });
        const auto before = f.doc->image();
        f.run(32786);
        QVERIFY(seen);
        QVERIFY(f.doc->image() == before);
    }

    // While the Delete key's question is open, no pending request runs
    // under it: the dispatcher is held until the answer.
    void deleteKeyQuestionHoldsTheDispatcher() {
        FavoriteForm f([](CTovanelDoc& d) {
            layGroup(d, 0, "Two", {{TV, 0}, {TV, 1}});
            d.systemSettings().setFavoriteGroupCount(1);
        });
        // Records, at each yes/no question, whether the dispatcher is held, then answers no so
        // that nothing is removed.
        struct Probe final : Prompter {
            ui::PendingDispatcher* dispatcher = nullptr;
            std::vector<bool> heldWhenAsked;
            void message(std::string_view, std::string_view, PromptIcon) override {}
            bool askYesNo(std::string_view, std::string_view, PromptIcon) override {
                heldWhenAsked.push_back(dispatcher->held());
                return false;
            }
        } probe;
        probe.dispatcher = &f.editor->dispatcher();
        // The probe replaces the document's prompter only for the key press. Afterwards the fake
        // is restored for anything that follows.
        f.doc->setPrompter(&probe);
        f.selectRow(1);
        QTest::keyClick(&f.list(), Qt::Key_Delete);
        f.doc->setPrompter(&f.prompter);
        // One question was asked while the dispatcher was held, and the hold is gone once it is
        // answered.
        QCOMPARE(probe.heldWhenAsked, std::vector<bool>{true});
        QVERIFY(!f.editor->dispatcher().held());
    }

    void deleteKeyRemovesTheSelectedEntry() {
        FavoriteForm f([](CTovanelDoc& d) {
            std::vector<std::pair<ServiceKind, std::int16_t>> fifty;
            for (int i = 0; i < 50; ++i)
                fifty.push_back({TV, static_cast<std::int16_t>(i)});
            layGroup(d, 0, "Full", fifty);
            layGroup(d, 1, "One", {{TV, 1}});
            d.systemSettings().setFavoriteGroupCount(2);
        });
        // No row selected: the key is discarded.
        f.list().SetCurSel(-1);
        QTest::keyClick(&f.list(), Qt::Key_Delete);
        QVERIFY(f.prompter.shown.empty());
        // Answered No: nothing pending.
        f.selectRow(3);
        QTest::keyClick(&f.list(), Qt::Key_Delete);
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"Delete This Favorite Item?"});
        QCOMPARE(f.prompter.shown[0].caption, std::string("Warnning"));
        QVERIFY(!f.list().requests().removeEntry);

        // Row 3 of fifty: 49 left in their order, row 3 selected.
        f.page().FillFavoriteList(0, 3);
        std::vector<int> expected = f.entries(0);
        expected.erase(expected.begin() + 3);
        f.prompter.answers = {true};
        QTest::keyClick(&f.list(), Qt::Key_Delete);
        // A yes only leaves the request. settle runs it, after which the request is cleared.
        QVERIFY(f.list().requests().removeEntry);
        f.settle();
        QVERIFY(!f.list().requests().removeEntry);
        QCOMPARE(f.entries(0), expected);
        QCOMPARE(f.list().GetCount(), 49);
        QCOMPARE(f.list().GetCurSel(), 3);
        // Row 3 now holds entry 4, which names none of the laid services, so it shows its number
        // alone. Row 1 still names TV Two.
        QCOMPARE(f.list().GetText(3), QStringLiteral("   5. "));
        QCOMPARE(f.list().GetText(1), QStringLiteral("   2. TV Two"));

        // The last row: the new last row is selected.
        f.selectRow(48);
        f.prompter.answers = {true};
        QTest::keyClick(&f.list(), Qt::Key_Delete);
        f.settle();
        QCOMPARE(f.list().GetCount(), 48);
        QCOMPARE(f.list().GetCurSel(), 47);

        // The only entry: an empty list and cleared details; the label stays.
        f.selectGroup(1);
        QCOMPARE(f.view->values().serviceId, 101u);
        f.prompter.answers = {true};
        QTest::keyClick(&f.list(), Qt::Key_Delete);
        f.settle();
        QCOMPARE(f.entries(1), std::vector<int>{});
        QCOMPARE(f.list().GetCount(), 0);
        QCOMPARE(f.view->values().serviceId, 0u);
        QCOMPARE(f.view->values().satelliteNameText, QString());
        QCOMPARE(f.label(), QStringLiteral("TV Group"));
    }

    void popupMenuLeavesItsRequests() {
        FavoriteForm f([](CTovanelDoc& d) { layNumberedGroups(d, 3); });
        f.selectGroup(1);
        f.selectRow(0);
        const QPoint at = f.list().visualItemRect(f.list().item(0)).center();
        // One popup result is returned per right click. The first three leave the add, edit and
        // delete requests checked below, and 0 leaves none.
        f.popup.answers = {32848, 32849, 32850, 0};
        f.prompter.answers = {true};
        f.dialogs.push_back(okWith(QStringLiteral("Added")));
        QTest::mouseClick(f.list().viewport(), Qt::RightButton, {}, at);
        // The right click left the selection alone and only set the flag.
        QCOMPARE(f.popup.asked, (std::vector<std::pair<int, int>>{{146, 1}}));
        QVERIFY(f.list().requests().addGroup);
        QCOMPARE(f.list().GetCurSel(), 0);
        // settle runs the add with the queued OK dialog, which appends "Added" and makes it the
        // shown group.
        f.settle();
        QCOMPARE(f.names(), (std::vector<std::string>{"G0", "G1", "G2", "Added"}));

        QTest::mouseClick(f.list().viewport(), Qt::RightButton, {}, at);
        QVERIFY(f.list().requests().editGroup);
        f.settle();
        QCOMPARE(f.dialogsShown, 2);

        // The edit and the delete acted on "Added", the shown group, so deleting it brings the
        // names back to the first three.
        QTest::mouseClick(f.list().viewport(), Qt::RightButton, {}, at);
        QVERIFY(f.list().requests().deleteGroup);
        f.settle();
        QCOMPARE(f.names(), (std::vector<std::string>{"G0", "G1", "G2"}));

        // Dismissed: nothing.
        QTest::mouseClick(f.list().viewport(), Qt::RightButton, {}, at);
        QVERIFY(!f.list().hasPending());
    }

    // Alt+Home and Alt+End move the selected entries to the top and the
    // bottom of the group, in their order.
    void altHomeAndEndMoveTheSelectedEntries_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<std::vector<int>>("after");
        QTest::addColumn<std::vector<int>>("selected");
        // Rows 2 and 4 are selected, holding entries 2 and 4. Alt+Home moves them to the front and
        // Alt+End to the back, in their order, and the selection follows them.
        QTest::newRow("Alt+Home") << int(Qt::Key_Home) << std::vector<int>{2, 4, 0, 1, 3, 5}
                                  << std::vector<int>{0, 1};
        QTest::newRow("Alt+End") << int(Qt::Key_End) << std::vector<int>{0, 1, 3, 5, 2, 4}
                                 << std::vector<int>{4, 5};
    }
    void altHomeAndEndMoveTheSelectedEntries() {
        QFETCH(int, key);
        QFETCH(std::vector<int>, after);
        QFETCH(std::vector<int>, selected);
        FavoriteForm f([](CTovanelDoc& d) {
            for (std::size_t i = 0; i < 6; ++i)
                test::layService(d, TV, i, "TV " + std::to_string(i));
            d.setTvCount(6);
            layGroup(d, 0, "News", {{TV, 0}, {TV, 1}, {TV, 2}, {TV, 3}, {TV, 4}, {TV, 5}});
            d.systemSettings().setFavoriteGroupCount(1);
        });
        // Selects rows 2 and 4 together, so the key moves more than one entry.
        f.list().selectRows({2, 4}, 2);
        QTest::keyClick(&f.list(), static_cast<Qt::Key>(key), Qt::AltModifier);
        f.settle();
        QCOMPARE(f.entries(0), after);
        QCOMPARE(f.list().selectedRows(), selected);
    }

    // The group drop-down lists the groups and nothing below them: no room
    // is kept for a scroll bar the dropped list never shows.
    void groupDropDownShowsNoBlankEntry() {
        FavoriteForm f([](CTovanelDoc& d) { layNumberedGroups(d, 4); });
        f.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.view));
        QComboBox* combo = f.combo();
        QCOMPARE(combo->count(), 4);
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY(list->isVisible());
        // Sums the heights of the group rows. The viewport height minus this sum is the blank
        // space under the last group, which must stay under half a row.
        int rows = 0;
        for (int r = 0; r < combo->count(); ++r)
            rows += list->visualRect(list->model()->index(r, 0)).height();
        // Everything the dropped list shows below its last entry is blank.
        const int below = list->viewport()->height() - rows;
        combo->hidePopup();
        QVERIFY2(below < list->visualRect(list->model()->index(0, 0)).height() / 2,
                 qPrintable(QStringLiteral("%1 blank pixels below the last group").arg(below)));
    }

    void commandsFollowTheEnableRule() {
        FavoriteForm f([](CTovanelDoc& d) { layNumberedGroups(d, 10); });
        f.view->OnPageCommand(kPageTv);
        // On the TV page the router refuses the command and shows nothing. On the favourite page
        // the same command runs and, with ten groups, shows the limit message.
        QVERIFY(!f.router.dispatch(32784));
        QVERIFY(f.prompter.shown.empty());
        f.view->OnPageCommand(kPageFavorite);
        QVERIFY(f.router.dispatch(32784));
        QCOMPARE(f.prompter.texts(), std::vector<std::string>{"Cannot add more Favorite Group Information!"});
    }

    // The core keeps favourite entries naming their services; the page shows it.
    void favouritesFollowMovesSortsAndDeletes() {
        FavoriteForm f([](CTovanelDoc& d) {
            // Service 2 is named Alpha and three TV services are counted, so entries 0 and 2 show
            // TV One and Alpha.
            test::layService(d, TV, 2, "Alpha");
            d.setTvCount(3);
            layGroup(d, 0, "Mine", {{TV, 0}, {TV, 2}});
            d.systemSettings().setFavoriteGroupCount(1);
        });
        QCOMPARE(f.rows(), (QStringList{"   1. TV One", "   3. Alpha"}));
        {
            const EditScope edit(*f.view);
            // Moving service 0 to position 2 orders the services TV Two, Alpha, TV One. The
            // entries follow, so TV One shows "3." and Alpha "2.".
            QVERIFY(f.doc->MoveService(TV, 0, 2));
        }
        f.page().FillFavoritePage(0);
        QCOMPARE(f.rows(), (QStringList{"   3. TV One", "   2. Alpha"}));
        {
            const EditScope edit(*f.view);
            // The alphabetical sort puts Alpha first and TV One second, and the entries are
            // renumbered to match.
            f.doc->SortAlphabetical(TV);
        }
        f.page().FillFavoritePage(0);
        QCOMPARE(f.rows(), (QStringList{"   2. TV One", "   1. Alpha"}));
        {
            const EditScope edit(*f.view);
            // Deleting service 1 (TV One) drops its entry from the group, so only Alpha remains.
            QVERIFY(f.doc->DeleteService(TV, 1));
        }
        f.page().FillFavoritePage(0);
        QCOMPARE(f.rows(), (QStringList{"   1. Alpha"}));
    }

    // What the commands left in the image is what a saved file holds.
    void editedGroupsSurviveASave() {
        FavoriteForm f([](CTovanelDoc& d) { layNumberedGroups(d, 3); });
        f.dialogs.push_back(okWith(QStringLiteral("Radyolar")));
        // The queued behaviour is replaced by one that first switches the dialog to radio, then
        // accepts with service 0. The new group therefore holds a radio entry.
        f.dialogs.back() = [](CFavoriteGroupDlg& dlg) {
            dlg.radioButton()->click();
            return okWith(QStringLiteral("Radyolar"), {0})(dlg);
        };
        f.run(32784);
        f.selectGroup(0);
        // Group 0 is renamed with Turkish letters and gets service 1 added. The name is stored as
        // single receiver bytes.
        f.dialogs.push_back(okWith(QString::fromUtf8("Şarkı"), {1}));
        f.run(32786);
        f.selectGroup(1);
        f.prompter.answers = {true};
        // Deleting G1 moves G2 and Radyolar down one slot.
        f.run(32785);
        // The literal is split so that each hex escape ends where its byte ends.
        QCOMPARE(f.names(), (std::vector<std::string>{"\xDE"
                                                      "ark\xFD",
                                                      "G2", "Radyolar"}));

        QTemporaryDir dir;
        // When TOVANEL_TEST_KEEP_DIR is set, the file is written to that directory instead of the
        // temporary one, so it outlives the test.
        const QByteArray keep = qgetenv("TOVANEL_TEST_KEEP_DIR");
        const QString path = (keep.isEmpty() ? dir.path() : QString::fromLocal8Bit(keep)) + "/favorites.std";
        QVERIFY(test::writeStd(*f.doc, path));
        auto back = test::makeDoc();
        back->ReadSatelliteFile(path.toStdString());
        QVERIFY(back->hasData());
        // The whole favourite table region is compared byte for byte, so names, entries and kinds
        // must all come back.
        const auto groups = [](const CTovanelDoc& d) {
            const auto r = d.region(layout::kFavoriteTableOffset, layout::kFavoriteTableSize);
            return std::vector<std::uint8_t>(r.begin(), r.end());
        };
        QVERIFY(groups(*back) == groups(*f.doc));
        QCOMPARE(back->systemSettings().favoriteGroupCount(), std::uint8_t(3));
        // Group 0's second entry is the service 1 added by the edit. Group 2's first kind is 1,
        // the radio kind set by the switch.
        QCOMPARE(std::as_const(*back).favoriteGroup(0).entry(1), std::int16_t(1));
        QCOMPARE(std::as_const(*back).favoriteGroup(2).kind(0), std::uint8_t(1));
    }

    // A request left while the group dialog is open waits until it closes.
    void noOtherRequestRunsUnderTheDialog() {
        FavoriteForm f([](CTovanelDoc& d) { layNumberedGroups(d, 2); });
        f.selectRow(0);
        bool ranUnder = true;
        // Inside the dialog, a removal is posted, a dispatch is requested and events are processed
        // twice. The request must still be waiting when the dialog returns.
        f.dialogs.push_back([&](CFavoriteGroupDlg& dlg) {
            f.list().post({.removeEntry = true});
            f.view->requestDispatch();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            // ranUnder becomes true only if the removal was carried out while the dialog was open.
            ranUnder = !f.list().requests().removeEntry;
            return okWith(QStringLiteral("X"))(dlg);
        });
        f.run(32784);
        QVERIFY(!ranUnder);
        f.settle();
        QVERIFY(!f.list().requests().removeEntry);
        // The add went through, making three groups, before the held removal ran.
        QCOMPARE(f.groupCount(), 3);
        // The removal ran on the group the dialog's OK selected: the new, empty one.
        QCOMPARE(f.entries(0), std::vector<int>{0});
    }
};

QTEST_MAIN(TestFavoritePage)
#include "test_favoritepage.moc"
