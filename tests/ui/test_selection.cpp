// Selecting several rows of the service list: Shift and Ctrl with clicks and
// keys, Ctrl+A under a filter, a click on a selection, the tooltip with the
// whole name. One-row selection is covered by the service page's tests.
#include "app/editorassembly.h"
#include "commands/dispatcher.h"
#include "datafile/satellitefile.h"
#include "fakechoosers.h"
#include "loadeddoc.h"
#include "pages/favoritepage.h"
#include "pages/servicepage.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "tempdir.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/favoritelistbox.h"
#include "widgets/servicelistbox.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;
using test::LoadedDocBuilder;

namespace {

// `tv` TV services "TV 00".., two radio services.
std::unique_ptr<CTovanelDoc> listDoc(int tv = 40) {
    LoadedDocBuilder b;
    b.satellite("Astra", 3);
    for (int i = 0; i < tv; ++i)
        b.tv(QStringLiteral("TV %1").arg(i, 2, 10, QLatin1Char('0')).toStdString(), 0, 0);
    b.radio("Radio 0", 0, 0).radio("Radio 1", 0, 1);
    return b.build();
}

// Fixture that builds the editor around a document, shows the view and switches it to the TV page.
// Members are destroyed in reverse order of declaration. So the editor, which is built from *doc
// and router, is destroyed before them, and the prompter and popup chooser outlive the view that
// points at them.
struct Page {
    std::unique_ptr<CTovanelDoc> doc;
    test::FakePrompter prompter;
    test::FakePopupChooser popups;
    CommandRouter router;
    std::unique_ptr<EditorAssembly> editor;
    // Points into the editor and is not owned. It stays valid only while the editor lives.
    CTovanelView* view = nullptr;
    bool exposed = false;

    // The prompter is set on the document before the editor is built, so every question the editor
    // asks goes to the fake. The steps below run in order: the view must exist before the router's
    // update query can reach it, and the view is initialised before it is shown and switched to a
    // page.
    explicit Page(std::unique_ptr<CTovanelDoc> d = listDoc()) : doc(std::move(d)) {
        doc->setPrompter(&prompter);
        editor = std::make_unique<EditorAssembly>(*doc, router);
        view = &editor->view();
        // The lambda captures this, so the router reads the view through the Page that set it up.
        router.setUpdateQuery([this](int id) { return view->OnUpdateCommand(id); });
        view->OnInitialUpdate();
        view->setPopupChooser(&popups);
        view->resize(view->sizeHint());
        view->show();
        // Waits until the window is on screen. Only then do mouse events reach a laid-out viewport
        // and item rectangles give real positions.
        exposed = QTest::qWaitForWindowExposed(view);
        // The service list shows the TV table from here on, which is what row numbers in the tests
        // refer to.
        view->OnPageCommand(kPageTv);
    }
    CServiceListBox& list() const { return view->serviceList(); }
    QWidget* viewport() const { return list().viewport(); }
    // Centre of the row's rectangle in viewport coordinates. For a row scrolled out of sight the
    // point falls outside the viewport, which is why click() scrolls first.
    QPoint rowPoint(int row) const { return list().visualItemRect(list().item(row)).center(); }
    void click(int row, Qt::KeyboardModifiers mods = {}) const {
        // Scrolls before the point is taken, so a click on row 35 of 40 lands on that row and not
        // outside the visible area.
        list().scrollToItem(list().item(row));
        QTest::mouseClick(viewport(), Qt::LeftButton, mods, rowPoint(row));
    }
    void key(int k, Qt::KeyboardModifiers mods = {}) const {
        // Keys go to the list widget itself, while mouse events go to its viewport.
        QTest::keyClick(&list(), static_cast<Qt::Key>(k), mods);
    }
    // Runs the dispatcher until no request is left.
    void settle() const {
        // The cap of 100 rounds keeps a dispatcher that keeps queuing requests from hanging the
        // test. The loop stops early as soon as nothing is pending.
        for (int i = 0; i < 100 && editor->dispatcher().anyPending(); ++i)
            editor->dispatcher().DispatchPendingActions();
    }
    // A failed QVERIFY returns only from undo(). The failure is recorded, and the calling test
    // goes on to its next check.
    void undo() { QVERIFY(router.dispatch(res::kCmdEditUndo)); }
};

using Rows = std::vector<int>;
using Names = std::vector<std::string>;

// Reads the TV table by position, 0 up to tvCount, so the result is the table's current order.
Names tvNames(const CTovanelDoc& doc) {
    Names out;
    for (std::size_t i = 0; i < doc.tvCount(); ++i)
        out.emplace_back(doc.service(ServiceKind::Tv, i).name());
    return out;
}

// The names after the services at `picked` were taken out and put back so
// that the first stands at `to`: the plain model of a block move.
Names gathered(Names names, const Rows& picked, int to) {
    // Walks `picked` from the back, so each erase leaves the earlier indices valid. Inserting at
    // the block's front keeps the block in table order. `picked` must be ascending and unique, and
    // `to` must be a position in the shortened list. Example: A B C D E F with picked {1, 3} and
    // to 0 removes D, then B, and gives B D A C E F.
    Names block;
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
        block.insert(block.begin(), names[static_cast<std::size_t>(*it)]);
        names.erase(names.begin() + *it);
    }
    names.insert(names.begin() + to, block.begin(), block.end());
    return names;
}

// Selects `rows` as a user would: a click on the first, Ctrl+click on the rest.
void selectByClicks(Page& p, const Rows& rows) {
    // `rows` must not be empty, since front() is read unchecked. The plain click sets the anchor,
    // and each Ctrl+click adds a row without clearing the others.
    p.click(rows.front());
    for (std::size_t k = 1; k < rows.size(); ++k)
        p.click(rows[k], Qt::ControlModifier);
}

} // namespace

class TestSelection : public QObject {
    Q_OBJECT
  private slots:
    // Each row pairs a sequence of user steps with the rows expected to be selected afterwards.
    // The default Page has 40 TV services, rows 0..39.
    void selectionsByClicksAndKeys_data() {
        QTest::addColumn<std::function<void(Page&)>>("steps");
        QTest::addColumn<Rows>("rows");
        using S = std::function<void(Page&)>;
        QTest::newRow("shift click down") << S([](Page& p) {
            p.click(3);
            p.click(6, Qt::ShiftModifier);
        }) << Rows{3, 4, 5, 6};
        // The plain click on 6 is the anchor. Shift+8 selects 6..8, and Shift+2 then selects 2..6,
        // not 2..8, because the range is rebuilt from the anchor each time.
        QTest::newRow("shift click up, anchor kept") << S([](Page& p) {
            p.click(6);
            p.click(8, Qt::ShiftModifier);
            p.click(2, Qt::ShiftModifier);
        }) << Rows{2, 3, 4, 5, 6};
        QTest::newRow("shift up twice") << S([](Page& p) {
            p.click(6);
            p.key(Qt::Key_Up, Qt::ShiftModifier);
            p.key(Qt::Key_Up, Qt::ShiftModifier);
        }) << Rows{4, 5, 6};
        // Shift+Down from 6 adds 7. The first Shift+Up shrinks the range back to 6, and the second
        // grows it upward to 5.
        QTest::newRow("shift down then back up") << S([](Page& p) {
            p.click(6);
            p.key(Qt::Key_Down, Qt::ShiftModifier);
            p.key(Qt::Key_Up, Qt::ShiftModifier);
            p.key(Qt::Key_Up, Qt::ShiftModifier);
        }) << Rows{5, 6};
        // The range runs from the anchor to the last of the 40 rows.
        QTest::newRow("shift end") << S([](Page& p) {
            p.click(35);
            p.key(Qt::Key_End, Qt::ShiftModifier);
        }) << Rows{35, 36, 37, 38, 39};
        QTest::newRow("shift home") << S([](Page& p) {
            p.click(3);
            p.key(Qt::Key_Home, Qt::ShiftModifier);
        }) << Rows{0, 1, 2, 3};
        // Plain Down keys move the anchor from 0 to 2, so the Shift+click spans 2..4.
        QTest::newRow("keys then shift click") << S([](Page& p) {
            p.click(0);
            p.key(Qt::Key_Down);
            p.key(Qt::Key_Down);
            p.click(4, Qt::ShiftModifier);
        }) << Rows{2, 3, 4};
        // Row 5 is added and later removed again, leaving 1, 7 and 9.
        QTest::newRow("ctrl toggles") << S([](Page& p) {
            p.click(1);
            p.click(5, Qt::ControlModifier);
            p.click(9, Qt::ControlModifier);
            p.click(7, Qt::ControlModifier);
            p.click(5, Qt::ControlModifier);
        }) << Rows{1, 7, 9};
        // The Shift range 3..8 loses 5. Row 6 is toggled out and back in, so only 5 is missing.
        QTest::newRow("ctrl takes a row out of a shift range") << S([](Page& p) {
            p.click(3);
            p.click(8, Qt::ShiftModifier);
            p.click(5, Qt::ControlModifier);
            p.click(6, Qt::ControlModifier);
            p.click(6, Qt::ControlModifier);
        }) << Rows{3, 4, 6, 7, 8};
        // The Ctrl+click makes 5 the anchor, so Shift+7 spans 5..7 and drops row 1.
        QTest::newRow("ctrl then shift from the toggled row") << S([](Page& p) {
            p.click(1);
            p.click(5, Qt::ControlModifier);
            p.click(7, Qt::ShiftModifier);
        }) << Rows{5, 6, 7};
        // Down from the current row 6 leaves row 7 alone selected.
        QTest::newRow("plain key collapses") << S([](Page& p) {
            p.click(3);
            p.click(6, Qt::ShiftModifier);
            p.key(Qt::Key_Down);
        }) << Rows{7};
        QTest::newRow("plain click on the selection collapses") << S([](Page& p) {
            p.click(3);
            p.click(6, Qt::ShiftModifier);
            p.click(5);
        }) << Rows{5};
        QTest::newRow("plain click elsewhere") << S([](Page& p) {
            p.click(3);
            p.click(6, Qt::ShiftModifier);
            p.click(10);
        }) << Rows{10};
    }

    // Runs one data row on a fresh page, then checks the selection, the details pane and that no
    // edit happened.
    void selectionsByClicksAndKeys() {
        QFETCH(std::function<void(Page&)>, steps);
        QFETCH(Rows, rows);
        Page p;
        steps(p);
        QCOMPARE(p.list().selectedRows(), rows);
        QCOMPARE(p.list().selectionCount(), static_cast<int>(rows.size()));
        // The details show the first selected service.
        QCOMPARE(p.list().GetCurSel(), rows.front());
        // The check expects the details pane to show id 100 plus the first selected row. For
        // example, rows {2, 3, 4, 5, 6} give 102.
        QCOMPARE(p.view->values().serviceId, 100u + static_cast<unsigned>(rows.front()));
        // Nothing was asked of the dispatcher and nothing changed.
        QVERIFY(!p.list().hasPending());
        QCOMPARE(p.view->editCount(), std::uint64_t(0));
    }

    // How many rows a page holds depends on the viewport's height, so only the shape is checked. A
    // first row of 0 and a last row equal to the count minus one mean the rows are 0..n-1 with no
    // gap.
    void shiftPageDownExtendsByAPage() {
        Page p;
        p.click(0);
        p.key(Qt::Key_PageDown, Qt::ShiftModifier);
        const Rows rows = p.list().selectedRows();
        QVERIFY(rows.size() > 2);
        QCOMPARE(rows.front(), 0);
        QCOMPARE(rows.back(), static_cast<int>(rows.size()) - 1); // contiguous
        // Shift+PageUp returns to the anchor, leaving row 0 alone.
        p.key(Qt::Key_PageUp, Qt::ShiftModifier);
        QCOMPARE(p.list().selectedRows(), Rows{0});
    }

    void ctrlASelectsTheRowsTheFilterShows() {
        Page p;
        p.click(2);
        p.key(Qt::Key_A, Qt::ControlModifier);
        // All 40 rows are selected. The details pane follows the first selected row, 0, which
        // gives id 100.
        QCOMPARE(p.list().selectionCount(), 40);
        QCOMPARE(p.view->values().serviceId, 100u);

        // "1" is in TV 01, TV 10..TV 19, TV 21, TV 31: 13 rows.
        p.editor->servicePage().setFilterText(QStringLiteral("1"));
        // The 13 rows are 1 (TV 01), 10 (TV 10..TV 19), 1 (TV 21) and 1 (TV 31).
        QCOMPARE(p.list().GetCount(), 13);
        p.list().setFocus();
        p.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(p.list().selectionCount(), 13);
        // selectedServices gives table positions, not rows. Row 1 under the filter is service 10.
        const std::vector<int> services = p.list().selectedServices();
        QCOMPARE(services.front(), 1);
        QCOMPARE(services[1], 10);
        QCOMPARE(services.back(), 31);
        // The first service the filter shows is TV 01, at table position 1, so the pane shows 101.
        QCOMPARE(p.view->values().serviceId, 101u);
        // Shift+click under the filter selects rows, and rows name table positions.
        p.click(0);
        p.click(2, Qt::ShiftModifier);
        QCOMPARE(p.list().selectedServices(), (std::vector<int>{1, 10, 11}));
    }

    void spaceAndEmptyListStayQuiet() {
        // With no TV services the TV page shows an empty list. Select-all and Shift+End must then
        // select nothing and queue no request.
        Page p(listDoc(0));
        p.list().setFocus();
        p.key(Qt::Key_A, Qt::ControlModifier);
        p.key(Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(p.list().selectionCount(), 0);
        QVERIFY(!p.list().hasPending());
    }

    // Alt+arrows move every selected service one place or to an end of the
    // table, as one edit; a selection at that end stays.
    void altKeysMoveTheSelection_data() {
        QTest::addColumn<Rows>("picked");
        QTest::addColumn<int>("key");
        QTest::addColumn<Rows>("after"); // selected rows afterwards; empty: nothing moves
        // Each selected row changes place with its neighbour, so the block stays together one row
        // higher.
        QTest::newRow("block up") << Rows{3, 4, 5} << int(Qt::Key_Up) << Rows{2, 3, 4};
        QTest::newRow("block down") << Rows{3, 4, 5} << int(Qt::Key_Down) << Rows{4, 5, 6};
        // The rows move one by one: 2 to 1, 5 to 4, 6 to 5 and 9 to 8. The pair 5, 6 stays
        // adjacent.
        QTest::newRow("scattered up") << Rows{2, 5, 6, 9} << int(Qt::Key_Up) << Rows{1, 4, 5, 8};
        QTest::newRow("scattered down") << Rows{2, 5, 6, 9} << int(Qt::Key_Down) << Rows{3, 6, 7, 10};
        // Row 0 cannot go up, so none of the rows move, not even row 4.
        QTest::newRow("touching the top") << Rows{0, 4} << int(Qt::Key_Up) << Rows{};
        QTest::newRow("touching the bottom") << Rows{7, 39} << int(Qt::Key_Down) << Rows{};
        // The three services are gathered at the top in table order, rows 0..2.
        QTest::newRow("to the top") << Rows{5, 7, 20} << int(Qt::Key_Home) << Rows{0, 1, 2};
        // With 40 rows, a block of three ends at 37..39.
        QTest::newRow("to the bottom") << Rows{5, 7, 20} << int(Qt::Key_End) << Rows{37, 38, 39};
        QTest::newRow("one row down") << Rows{5} << int(Qt::Key_Down) << Rows{6};
    }

    void altKeysMoveTheSelection() {
        QFETCH(Rows, picked);
        QFETCH(int, key);
        QFETCH(Rows, after);
        Page p;
        // The move works on the selection built by clicks, just as a user would build it.
        selectByClicks(p, picked);
        const Names before = tvNames(*p.doc);
        // Alt plus the key queues the move. settle() below runs it through the dispatcher.
        p.key(key, Qt::AltModifier);
        p.settle();
        // Rows the data expects to stay put: the order, the edit count and the selection must all
        // be unchanged.
        if (after.empty()) {
            QVERIFY(tvNames(*p.doc) == before);
            QCOMPARE(p.view->editCount(), std::uint64_t(0));
            QCOMPARE(p.list().selectedRows(), picked);
            return;
        }
        // The order the single moves give, written out plainly.
        Names expected = before;
        // Up is modelled as swaps walked from the top, and Down as swaps walked from the bottom.
        // Adjacent picked rows then travel together. For Up with {5, 6}, swapping 4 and 5 and then
        // 5 and 6 puts the old 5 at 4, the old 6 at 5 and the old 4 at 6.
        if (key == Qt::Key_Up)
            for (const int r : picked)
                std::swap(expected[std::size_t(r - 1)], expected[std::size_t(r)]);
        else if (key == Qt::Key_Down)
            for (auto it = picked.rbegin(); it != picked.rend(); ++it)
                std::swap(expected[std::size_t(*it)], expected[std::size_t(*it + 1)]);
        else
            expected = gathered(before, picked, after.front());
        const Names now = tvNames(*p.doc);
        QVERIFY(now == expected);
        QCOMPARE(p.list().selectedRows(), after);
        // The row text carries a six-character number prefix, as in "   1. TV 10", so mid(6)
        // leaves the name alone.
        QCOMPARE(p.list().GetText(after.front()).mid(6),
                 QString::fromStdString(now[std::size_t(after.front())]));
        // The whole move is one edit, so a single undo brings back the full earlier order.
        QCOMPARE(p.view->editCount(), std::uint64_t(1));
        p.undo();
        QVERIFY(tvNames(*p.doc) == before);
    }

    void altKeysUnderAFilterMoveTablePositions() {
        Page p;
        // The filter leaves rows for 1, 10..19, 21 and 31, so rows 1 and 2 are services 10 and 11.
        p.editor->servicePage().setFilterText(QStringLiteral("1")); // 1, 10..19, 21, 31
        p.list().setFocus();
        p.click(1);
        p.click(2, Qt::ShiftModifier); // services 10 and 11
        const Names before = tvNames(*p.doc);
        p.key(Qt::Key_Home, Qt::AltModifier);
        p.settle();
        // The move gathers table positions 10 and 11 at the top of the whole table, not at the top
        // of the filtered rows.
        QVERIFY(tvNames(*p.doc) == gathered(before, {10, 11}, 0));
        QCOMPARE(p.list().selectedServices(), (std::vector<int>{0, 1}));
        // TV 10 still matches the filter and now stands first. Its label number is its table
        // position plus one.
        QCOMPARE(p.list().GetText(0), QStringLiteral("   1. TV 10"));
        QCOMPARE(p.editor->servicePage().filterEdit().text(), QStringLiteral("1"));
    }

    // A drag that starts on a selected row moves the whole selection, its
    // first service landing on the row under the pointer; one undo step.
    void dragOfASelectionMatchesTheCommandLine() {
        // The document is written to a file and read back. The page then starts from the same
        // bytes that the command line tool reads.
        test::TempDir dir;
        const std::string input = dir.file("in.std");
        const std::string expected = dir.file("cli.std");
        QVERIFY(test::writeStd(*listDoc(), QString::fromStdString(input)));
        auto doc = test::makeDoc();
        std::ifstream in(input, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        datafile::loadSatelliteFile(*doc, bytes);
        Page p(std::move(doc));
        p.click(2);
        p.click(4, Qt::ShiftModifier);
        const Names before = tvNames(*p.doc);
        // The press lands on row 3, inside the selection 2..4, so the drag carries all three rows.
        QTest::mousePress(p.viewport(), Qt::LeftButton, {}, p.rowPoint(3));
        for (int row : {4, 5, 6, 7, 8, 9}) {
            QTest::mouseMove(p.viewport(), p.rowPoint(row));
            // Any requests left by a movement run before the next movement.
            p.settle();
        }
        QTest::mouseRelease(p.viewport(), Qt::LeftButton, {}, p.rowPoint(9));
        p.settle();
        // The first service lands on row 9, where the button went up, and the block takes 9..11.
        QCOMPARE(p.list().selectedRows(), (Rows{9, 10, 11}));
        QVERIFY(tvNames(*p.doc) == gathered(before, {2, 3, 4}, 9));
        // The details still show id 102. The id follows the service first selected, not the row it
        // now stands on.
        QCOMPARE(p.view->values().serviceId, 102u);

        // The tool counts from one: services 3-5 to place 10 are rows 2..4 to row 9 here.
        // QProcess::execute returns the exit code, or a negative value if the program could not
        // run or crashed.
        const int rc = QProcess::execute(
            QStringLiteral(TOVANEL_CLI_PATH),
            {QStringLiteral("move"), QString::fromStdString(input), QStringLiteral("--table"),
             QStringLiteral("tv"), QStringLiteral("--from"), QStringLiteral("3-5"), QStringLiteral("--to"),
             QStringLiteral("10"), QStringLiteral("-o"), QString::fromStdString(expected)});
        QCOMPARE(rc, 0);
        std::ifstream out(expected, std::ios::binary);
        // The page's document, encoded, must match the tool's output byte for byte.
        QVERIFY(datafile::encodeSatelliteFile(*p.doc) ==
                std::vector<std::uint8_t>(std::istreambuf_iterator<char>(out), {}));
        // The whole drag is one step.
        p.undo();
        QVERIFY(tvNames(*p.doc) == before);
    }

    // Past the bottom edge the list scrolls; the block lands where it is
    // shown when the button goes up.
    void dragOfASelectionAutoscrolls() {
        // Rows 0 and 1 are selected. The press on row 0 and a move to row 1 start the drag, and
        // then the pointer stays below the viewport.
        Page p;
        p.click(0);
        p.click(1, Qt::ShiftModifier);
        QTest::mousePress(p.viewport(), Qt::LeftButton, {}, p.rowPoint(0));
        QTest::mouseMove(p.viewport(), p.rowPoint(1));
        // Ten pixels below the viewport's bottom edge, which keeps the list scrolling while no
        // further movement arrives.
        const QPoint below(p.rowPoint(0).x(), p.viewport()->height() + 10);
        QTest::mouseMove(p.viewport(), below);
        // Waits up to five seconds for the scrolling to carry the block past row 20.
        QTRY_VERIFY_WITH_TIMEOUT(p.list().selectedRows().front() > 20, 5000);
        // The row at the bottom edge when the button goes up: the highlight.
        const int atRelease = p.list().indexAt(QPoint(2, p.viewport()->height() - 1)).row();
        QTest::mouseRelease(p.viewport(), Qt::LeftButton, {}, below);
        p.settle();
        const Rows rows = p.list().selectedRows();
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[1], rows[0] + 1);
        // With 40 rows, a two-row block cannot start below 38. A bottom row of 39 therefore gives
        // 38.
        QCOMPARE(rows[0], std::min(atRelease, 38));
        // TV 00 was the first service of the block, so it stands on the block's first row.
        QCOMPARE(p.list().GetText(rows[0]).mid(6), QStringLiteral("TV 00"));
    }

    // One row dragged past the bottom edge: the list scrolls and moves the
    // highlight without a pointer movement; the release puts the service on
    // the highlighted row, not on the last row a movement reported.
    void oneRowDragLandsOnTheHighlightAfterAutoscroll() {
        Page p;
        // No click comes first. The press on row 0 makes it the row being dragged.
        QTest::mousePress(p.viewport(), Qt::LeftButton, {}, p.rowPoint(0));
        QTest::mouseMove(p.viewport(), p.rowPoint(1));
        QTest::mouseMove(p.viewport(), p.rowPoint(2));
        p.settle();
        const QPoint below(p.rowPoint(0).x(), p.viewport()->height() + 10);
        QTest::mouseMove(p.viewport(), below);
        p.settle();
        QTRY_VERIFY_WITH_TIMEOUT(p.list().GetCurSel() > 20, 5000);
        QTest::mouseRelease(p.viewport(), Qt::LeftButton, {}, below);
        // The highlight is read right after the release and before settle(). The check below shows
        // that running the requests does not move it.
        const int highlight = p.list().GetCurSel();
        p.settle();
        QCOMPARE(p.list().GetCurSel(), highlight);
        QCOMPARE(std::string(p.doc->service(ServiceKind::Tv, std::size_t(highlight)).name()),
                 std::string("TV 00"));
        QCOMPARE(p.list().GetText(highlight).mid(6), QStringLiteral("TV 00"));
    }

    void deleteOfManyAsksOnceNamingTheCount() {
        // Ten services, rows 0..9. Rows 1, 4 and 5 are selected.
        Page p(listDoc(10));
        selectByClicks(p, {1, 4, 5});
        // The first answer refuses. One question is asked for all three, and nothing is deleted.
        p.prompter.answers = {false};
        p.key(Qt::Key_Delete);
        p.settle();
        QCOMPARE(p.prompter.shown.size(), std::size_t(1));
        QCOMPARE(p.prompter.shown[0].text, std::string("Delete These 3 Services?"));
        QCOMPARE(p.prompter.shown[0].caption, std::string("Warnning"));
        QCOMPARE(p.doc->tvCount(), 10);
        p.prompter.answers = {true};
        p.key(Qt::Key_Delete);
        p.settle();
        QCOMPARE(p.prompter.shown.size(), std::size_t(2));
        // TV 01, TV 04 and TV 05 are gone, and seven remain.
        QVERIFY(tvNames(*p.doc) == (Names{"TV 00", "TV 02", "TV 03", "TV 06", "TV 07", "TV 08", "TV 09"}));
        // Row 1 was the first deleted row and now shows TV 02. It stays current.
        QCOMPARE(p.list().GetCurSel(), 1);
        // The refused delete left no edit, and the accepted one is a single edit for three
        // services.
        QCOMPARE(p.view->editCount(), std::uint64_t(1));
        // One row selected: the question of one service.
        p.prompter.answers = {false};
        p.key(Qt::Key_Delete);
        // Checked without settle(), so the question comes with the key press itself.
        QCOMPARE(p.prompter.shown.back().text, std::string("Delete This Service?"));
    }

    // The boxes show a flag that only some selected services have as partly
    // checked; a click sets it on all of them, the next clears it.
    void flagsOnAMixedSelection() {
        // The fourth builder argument gives each service flag bits. A and C differ from B and D,
        // and across rows 0..2 the checks expect scrambled and locked partly checked while skip is
        // clear.
        auto doc = LoadedDocBuilder()
                       .satellite("Astra", 1)
                       .tv("A", 0, 0, 0x4000)
                       .tv("B", 0, 0, 0)
                       .tv("C", 0, 0, 0x6000)
                       .tv("D", 0, 0, 0)
                       .build();
        Page p(std::move(doc));
        auto* cas = p.view->item<QCheckBox>(res::kIdcScrambled);
        auto* locked = p.view->item<QCheckBox>(res::kIdcLocked);
        auto* skip = p.view->item<QCheckBox>(res::kIdcSkip);
        p.click(0);
        p.click(2, Qt::ShiftModifier);
        QCOMPARE(cas->checkState(), Qt::PartiallyChecked);
        QCOMPARE(locked->checkState(), Qt::PartiallyChecked);
        QCOMPARE(skip->checkState(), Qt::Unchecked);
        // A click on a partly checked box sets the flag on every selected service. Row 3, outside
        // the selection, keeps its value.
        QTest::mouseClick(cas, Qt::LeftButton);
        for (std::size_t i : {0, 1, 2})
            QVERIFY(p.doc->service(ServiceKind::Tv, i).scrambled());
        QVERIFY(!p.doc->service(ServiceKind::Tv, 3).scrambled());
        QCOMPARE(cas->checkState(), Qt::Checked);
        QCOMPARE(locked->checkState(), Qt::PartiallyChecked);
        // The next click clears the flag on all three.
        QTest::mouseClick(cas, Qt::LeftButton);
        for (std::size_t i : {0, 1, 2})
            QVERIFY(!p.doc->service(ServiceKind::Tv, i).scrambled());
        QTest::mouseClick(skip, Qt::LeftButton);
        for (std::size_t i : {0, 1, 2})
            QVERIFY(p.doc->service(ServiceKind::Tv, i).skip());
        // Each click is one edit, three in all, and the selection survives them.
        QCOMPARE(p.view->editCount(), std::uint64_t(3));
        QCOMPARE(p.list().selectedRows(), (Rows{0, 1, 2}));
        // One row again: the boxes show that service's flags only.
        p.click(3);
        QCOMPARE(cas->checkState(), Qt::Unchecked);
        QVERIFY(!cas->isTristate());
    }

    // "Favori gruba ekle" offers the groups of the page's kind; a group
    // that fills up takes what fits and a message says how many.
    void addToAGroupFromThePopupPastFifty() {
        LoadedDocBuilder b;
        b.satellite("Astra", 1);
        for (int i = 0; i < 60; ++i)
            b.tv("TV " + std::to_string(i), 0, 0);
        b.radio("Radio", 0, 0);
        std::vector<std::pair<ServiceKind, std::int16_t>> many;
        // "Film" holds TV 10..57, which is 48 entries.
        for (std::int16_t i = 10; i < 58; ++i)
            many.push_back({ServiceKind::Tv, i});
        b.group("Film", many).group("Radyo", {{ServiceKind::Radio, 0}}).group("Bos", {});
        Page p(b.build());
        p.click(0);
        // Rows 0..3 plus 12 make five services, with 12 already in "Film".
        p.click(3, Qt::ShiftModifier);
        p.click(12, Qt::ControlModifier); // already in "Film"
        // The chooser answers with a command the popup disabled, so nothing may happen.
        p.popups.answers = {res::kCmdPopupCut};
        QTest::mouseClick(p.viewport(), Qt::RightButton, {}, p.rowPoint(1));
        const PopupAdjust adjust = p.popups.lastAdjust;
        QVERIFY(adjust.disabled.count(res::kCmdPopupCut) && adjust.disabled.count(res::kCmdPopupPaste));
        // Only groups 0 and 2 are offered. "Radyo" holds a radio service and is left out of the TV
        // page's popup.
        QCOMPARE(adjust.texts.size(), std::size_t(2));
        QCOMPARE(adjust.texts.at(res::kCmdPopupAddToGroup + 0), QStringLiteral("Film"));
        QCOMPARE(adjust.texts.at(res::kCmdPopupAddToGroup + 2), QStringLiteral("Bos"));
        QVERIFY(!p.list().hasPending()); // Kes was disabled
        QVERIFY(!p.router.query(res::kCmdEditCopy).enabled);

        p.popups.answers = {res::kCmdPopupAddToGroup + 0};
        QTest::mouseClick(p.viewport(), Qt::RightButton, {}, p.rowPoint(1));
        p.settle();
        const ConstFavoriteGroup film = std::as_const(*p.doc).favoriteGroup(0);
        // 48 entries plus 2 make 50. Services 0 and 1 fit in table order, while 2, 3 and 12 do
        // not.
        QCOMPARE(film.entryCount(), 50);
        QCOMPARE(film.entry(48), 0);
        QCOMPARE(film.entry(49), 1);
        QCOMPARE(p.prompter.shown.size(), std::size_t(1));
        // The message names the two that were added.
        QCOMPARE(p.prompter.shown[0].text,
                 std::string("The group is full: 2 of the selected services were added."));
        QCOMPARE(p.view->editCount(), std::uint64_t(1));
        // An empty group takes them all, in table order.
        p.popups.answers = {res::kCmdPopupAddToGroup + 2};
        QTest::mouseClick(p.viewport(), Qt::RightButton, {}, p.rowPoint(1));
        p.settle();
        const ConstFavoriteGroup bos = std::as_const(*p.doc).favoriteGroup(2);
        // The empty group takes all five, 0, 1, 2, 3 and 12, so its fifth entry is 12.
        QCOMPARE(bos.entryCount(), 5);
        QCOMPARE(bos.entry(4), 12);
        // No new message appears, because everything fitted.
        QCOMPARE(p.prompter.shown.size(), std::size_t(1));
    }

    void ctrlGMovesTheSelectionToAPosition() {
        Page p;
        p.click(10);
        p.click(12, Qt::ControlModifier);
        int askedMax = 0;
        // The asker works in positions counted from one. With two of 40 rows selected, the last
        // place a block can start is 40 - 2 + 1 = 39. The first selected row, 10, is position 11.
        // The answer 39 is row 38, which the gather below expects.
        p.editor->servicePage().setPositionAsker([&](int maxPosition, int current) -> std::optional<int> {
            askedMax = maxPosition;
            return current == 11 ? std::optional<int>(39) : std::nullopt;
        });
        const Names before = tvNames(*p.doc);
        QVERIFY(p.router.dispatch(res::kCmdMoveToPosition));
        QCOMPARE(askedMax, 39);
        QVERIFY(tvNames(*p.doc) == gathered(before, {10, 12}, 38));
        QCOMPARE(p.list().selectedRows(), (Rows{38, 39}));
        // From the popup, cancelled: nothing changes.
        p.editor->servicePage().setPositionAsker([](int, int) { return std::nullopt; });
        p.popups.answers = {res::kCmdPopupMoveTo};
        QTest::mouseClick(p.viewport(), Qt::RightButton, {}, p.rowPoint(38));
        p.settle();
        QCOMPARE(p.view->editCount(), std::uint64_t(1));
    }

    // The favourite list: Shift selects several entries, Alt+arrows and a
    // drag reorder them, Delete removes them all after one question.
    void favouriteEntriesMoveAndGoTogether() {
        LoadedDocBuilder b;
        b.satellite("Astra", 1);
        for (int i = 0; i < 8; ++i)
            b.tv("TV " + std::to_string(i), 0, 0);
        // The group lists TV 0..5 in order, so entry values equal the rows they start on.
        b.group("News", {{ServiceKind::Tv, 0},
                         {ServiceKind::Tv, 1},
                         {ServiceKind::Tv, 2},
                         {ServiceKind::Tv, 3},
                         {ServiceKind::Tv, 4},
                         {ServiceKind::Tv, 5}});
        Page p(b.build());
        p.view->OnPageCommand(kPageFavorite);
        CFavoriteListBox& fav = p.view->favoriteList();
        // Reads the group's entries afresh on each call. Each entry is a table position.
        const auto entries = [&] {
            std::vector<int> out;
            const ConstFavoriteGroup g = std::as_const(*p.doc).favoriteGroup(0);
            for (std::size_t e = 0; e < g.entryCount(); ++e)
                out.push_back(g.entry(e));
            return out;
        };
        auto click = [&](int row, Qt::KeyboardModifiers mods = {}) {
            QTest::mouseClick(fav.viewport(), Qt::LeftButton, mods,
                              fav.visualItemRect(fav.item(row)).center());
        };
        click(1);
        click(2, Qt::ShiftModifier);
        QCOMPARE(fav.selectedRows(), (Rows{1, 2}));
        // Entries 1 and 2 change place with entry 3 below them, and the selection follows to rows
        // 2 and 3.
        QTest::keyClick(&fav, Qt::Key_Down, Qt::AltModifier);
        p.settle();
        QCOMPARE(entries(), (std::vector<int>{0, 3, 1, 2, 4, 5}));
        QCOMPARE(fav.selectedRows(), (Rows{2, 3}));
        QCOMPARE(p.view->editCount(), std::uint64_t(1));
        p.undo();
        QCOMPARE(entries(), (std::vector<int>{0, 1, 2, 3, 4, 5}));

        // At the top nothing moves.
        click(0);
        click(1, Qt::ShiftModifier);
        QTest::keyClick(&fav, Qt::Key_Up, Qt::AltModifier);
        p.settle();
        QCOMPARE(entries(), (std::vector<int>{0, 1, 2, 3, 4, 5}));

        // A drag from a selected row: the first lands on the row under the pointer.
        const auto at = [&](int row) { return fav.visualItemRect(fav.item(row)).center(); };
        // The press is on row 1, inside the selection 0..1, so both rows are dragged.
        QTest::mousePress(fav.viewport(), Qt::LeftButton, {}, at(1));
        for (int row : {2, 3}) {
            QTest::mouseMove(fav.viewport(), at(row));
            p.settle();
        }
        QTest::mouseRelease(fav.viewport(), Qt::LeftButton, {}, at(3));
        p.settle();
        // The block's first entry lands on row 3, where the button went up, giving 2 3 4 0 1 5.
        QCOMPARE(entries(), (std::vector<int>{2, 3, 4, 0, 1, 5}));
        QCOMPARE(fav.selectedRows(), (Rows{3, 4}));
        // The drag over two rows is one step.
        p.undo();
        QCOMPARE(entries(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        // Redo reapplies the whole drag as one step.
        QVERIFY(p.router.dispatch(res::kCmdEditRedo));
        QCOMPARE(entries(), (std::vector<int>{2, 3, 4, 0, 1, 5}));
        // Sets rows 3 and 4 again, since the undo and redo leave the selection as they found it.
        fav.selectRows({3, 4}, 3);

        // Delete: one question naming the count, then both go.
        p.prompter.answers = {true};
        QTest::keyClick(&fav, Qt::Key_Delete);
        p.settle();
        QCOMPARE(p.prompter.shown.back().text, std::string("Delete These 2 Favorite Items?"));
        // Entries 0 and 1, on rows 3 and 4, are removed.
        QCOMPARE(entries(), (std::vector<int>{2, 3, 4, 5}));
        QCOMPARE(fav.GetCurSel(), 3);
    }

    // Shift extends from the last row clicked or moved to, in both lists: a
    // plain click the list handles itself moves the anchor as a key does.
    void shiftStartsFromTheLastRowClickedOrMovedTo_data() {
        // Each step is one token: cN is a plain click on row N, CN a Ctrl+click, SN a Shift+click,
        // D a plain Down key and SD Shift+Down.
        QTest::addColumn<bool>("favourites");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<Rows>("selected");
        for (const bool fav : {false, true}) {
            const char* list = fav ? "favourites: " : "tv: ";
            // The second plain click moves the anchor to 9, so Shift+11 spans 9..11.
            QTest::newRow(qPrintable(QString::fromUtf8(list) + "click, down, click, shift+click"))
                << fav << "c2 D c9 S11" << Rows{9, 10, 11};
            // Down moves the anchor from 2 to 3, so Shift+6 spans 3..6.
            QTest::newRow(qPrintable(QString::fromUtf8(list) + "click, down, shift+click"))
                << fav << "c2 D S6" << Rows{3, 4, 5, 6};
            QTest::newRow(qPrintable(QString::fromUtf8(list) + "click, down, click, shift+down"))
                << fav << "c2 D c9 SD" << Rows{9, 10};
            // The Ctrl+click moves the anchor to 8.
            QTest::newRow(qPrintable(QString::fromUtf8(list) + "ctrl+click, shift+click"))
                << fav << "c2 C8 S10" << Rows{8, 9, 10};
            QTest::newRow(qPrintable(QString::fromUtf8(list) + "shift+click upwards"))
                << fav << "c9 S4" << Rows{4, 5, 6, 7, 8, 9};
        }
    }
    void shiftStartsFromTheLastRowClickedOrMovedTo() {
        QFETCH(bool, favourites);
        QFETCH(QString, steps);
        QFETCH(Rows, selected);
        LoadedDocBuilder b;
        b.satellite("Astra", 1);
        std::vector<std::pair<ServiceKind, std::int16_t>> entries;
        // Fourteen services, each also in the group, so both lists have 14 rows in the same order.
        for (int i = 0; i < 14; ++i) {
            b.tv("TV " + std::to_string(i), 0, 0);
            entries.emplace_back(ServiceKind::Tv, static_cast<std::int16_t>(i));
        }
        b.group("News", entries);
        Page p(b.build());
        if (favourites)
            p.view->OnPageCommand(kPageFavorite);
        // Both lists are used through their common base class, so the same steps drive either one.
        CColorListBox& list = favourites ? static_cast<CColorListBox&>(p.view->favoriteList())
                                         : static_cast<CColorListBox&>(p.list());
        for (const QString& step : steps.split(QLatin1Char(' '))) {
            const QChar what = step.front();
            const int row = step.mid(1).toInt();
            // Key steps take no point. Their "row" comes from a letter and would read as 0.
            const QPoint at = what == QLatin1Char('D') || step == QLatin1String("SD")
                                  ? QPoint()
                                  : list.visualItemRect(list.item(row)).center();
            // "SD" starts with 'S', so it must be matched before the final Shift+click branch.
            if (step == QLatin1String("D"))
                QTest::keyClick(&list, Qt::Key_Down);
            else if (step == QLatin1String("SD"))
                QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
            else if (what == QLatin1Char('c'))
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
            else if (what == QLatin1Char('C'))
                QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
            else
                QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, at);
        }
        QCOMPARE(list.selectedRows(), selected);
    }

    // "İsim değiş" names one service: with several selected it is disabled,
    // says why, and the selection stays as the user built it.
    void renameNeedsASingleService() {
        Page p;
        p.click(4);
        p.click(6, Qt::ShiftModifier);
        // The range 4..6 is built before the popup is opened.
        QCOMPARE(p.list().selectedRows(), (Rows{4, 5, 6}));
        p.popups.answers = {res::kCmdPopupRename};
        // A right click on row 5, which is inside the selection, keeps all three rows selected.
        QTest::mouseClick(p.viewport(), Qt::RightButton, {}, p.rowPoint(5));
        QVERIFY(p.popups.lastAdjust.disabled.count(res::kCmdPopupRename));
        // The disabled item carries a tip saying why.
        QVERIFY(!p.popups.lastAdjust.tips[res::kCmdPopupRename].isEmpty());
        QVERIFY(!p.list().renaming());
        QCOMPARE(p.list().selectedRows(), (Rows{4, 5, 6}));
        // One row selected: the item renames it.
        p.click(5);
        p.popups.answers = {res::kCmdPopupRename};
        QTest::mouseClick(p.viewport(), Qt::RightButton, {}, p.rowPoint(5));
        QVERIFY(!p.popups.lastAdjust.disabled.count(res::kCmdPopupRename));
        QVERIFY(p.list().renaming());
    }

    void tooltipShowsTheWholeStoredName() {
        auto doc = LoadedDocBuilder()
                       .satellite("Astra", 1)
                       .tv("Short", 0, 0)
                       .tv("A Rather Long Name 1234", 0, 0) // 23 bytes
                       .tv("\xC7"
                           "a\xF0"
                           "lar Televizyonu",
                           0, 0) // code-page letters
                       .build();
        Page p(std::move(doc));
        // The row shows the number prefix and only the first 14 characters of the name. The
        // tooltip carries the whole stored name.
        QCOMPARE(p.list().GetText(1), QStringLiteral("   2. A Rather Long "));
        QCOMPARE(p.list().toolTipForRow(0), QStringLiteral("Short"));
        QCOMPARE(p.list().toolTipForRow(1), QStringLiteral("A Rather Long Name 1234"));
        // The stored code-page bytes come back as the Unicode text the check expects.
        QCOMPARE(p.list().toolTipForRow(2), QStringLiteral("Çağlar Televizyonu"));
        // Row 3 does not exist, so the tooltip is empty.
        QCOMPARE(p.list().toolTipForRow(3), QString());

        // The help event over a row shows it.
        QHelpEvent help(QEvent::ToolTip, p.rowPoint(1), p.viewport()->mapToGlobal(p.rowPoint(1)));
        QApplication::sendEvent(p.viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("A Rather Long Name 1234"));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSelection)
#include "test_selection.moc"
