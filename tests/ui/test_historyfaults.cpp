// Faults of the history a user met, each replayed as the user met it, with
// the disk and what the user did as the judges: a list keeps the file it was
// saved to through undo and redo, the mark agrees with the disk, a gesture is
// one step of its own whose place is taken at the press, and undo brings
// every page and every touched row back.
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "commands/dispatcher.h"
#include "commands/filecommands.h"
#include "datafile/satellitefile.h"
#include "document/listowner.h"
#include "fakechoosers.h"
#include "isolatedsettings.h"
#include "loadeddoc.h"
#include "pages/servicepage.h"
#include "resources/commandids.h"
#include "resources/form.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/favoritelistbox.h"
#include "widgets/servicelistbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

// The editor as a user has it, with two lists on disk: a.std and b.std.
struct Editor {
    QTemporaryDir dir{test::scratchBase() + QStringLiteral("/tovanel-faults-XXXXXX")};
    std::unique_ptr<CTovanelDoc> doc = std::make_unique<CTovanelDoc>();
    test::FakePrompter prompter;
    test::FakeFileChooser chooser;
    std::unique_ptr<CMainFrame> frame;
    QString a, b;

    Editor() {
        doc->setPrompter(&prompter);
        frame = std::make_unique<CMainFrame>(*doc);
        view().setFileChooser(&chooser);
        view().OnInitialUpdate();
        frame->resize(900, 700);
        frame->show();
        a = dir.filePath(QStringLiteral("a.std"));
        b = dir.filePath(QStringLiteral("b.std"));
        for (const auto& [path, first] : {std::pair{a, "Alfa"}, std::pair{b, "Beta"}}) {
            // Twenty TV services, "Haber" and "Spor" in turn, on the first
            // satellite's two transponders; three groups, one of five.
            test::LoadedDocBuilder list;
            list.satellite(first, 2).satellite("Hotbird", 1);
            for (int i = 0; i < 20; ++i)
                list.tv((i % 2 == 0 ? "Haber " : "Spor ") + std::to_string(i + 1), 0,
                        static_cast<std::uint16_t>(i % 2));
            list.radio("Radyo 1").radio("Radyo 2");
            list.group("Grup", {{ServiceKind::Tv, 0},
                                {ServiceKind::Tv, 2},
                                {ServiceKind::Tv, 4},
                                {ServiceKind::Tv, 6},
                                {ServiceKind::Tv, 8}})
                .group("Radyolar", {{ServiceKind::Radio, 0}})
                .group("Bos", {});
            test::writeStd(*list.build(), path);
        }
    }
    CTovanelView& view() { return frame->view(); }
    EditorAssembly& editor() { return frame->editor(); }
    bool run(int id) { return frame->router().dispatch(id); }
    void open(const QString& path) {
        chooser.openAnswers = {path};
        run(res::kCmdFileOpen);
    }
    void saveAs(const QString& path) {
        chooser.saveAnswers = {path};
        prompter.answers = {true};
        run(res::kCmdFileSaveAs);
    }
    // The file the pane names, as the user reads it (with backslashes on Windows).
    QString pane() const { return frame->filePane()->toolTip(); }
    // The mark against the disk: clear exactly when the list shown equals
    // the file the pane names.
    bool markAgreesWithDisk() {
        const QString file = pane();
        const bool equal =
            !file.isEmpty() && QFileInfo::exists(file) && test::fileBytes(file) == test::stdBytes(*doc);
        return view().isModified() != equal;
    }
    QString written(const QString& path) const {
        return fromNativePath(doc->ApplyModelTag(toNativePath(path)));
    }
    void settle() {
        for (int i = 0; i < 20 && editor().dispatcher().anyPending(); ++i) {
            QCoreApplication::processEvents();
            editor().dispatcher().DispatchPendingActions();
        }
    }
    QPoint rowPoint(QListWidget& list, int row) { return list.visualItemRect(list.item(row)).center(); }
    std::set<std::string> selectedNames() {
        std::set<std::string> out;
        const auto kind = editor().servicePage().shownKind();
        for (const int s : view().serviceList().selectedServices())
            out.insert(std::string(doc->service(*kind, static_cast<std::size_t>(s)).name()));
        return out;
    }
    std::string nameAt(int position) { return std::string(doc->service(ServiceKind::Tv, position).name()); }
};

} // namespace

class TestHistoryFaults : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { CSplashWnd::splashEnabled = false; }

    // Open A, open B, Save As C, Ctrl+Z, Ctrl+Y, edit, Ctrl+S: the edit goes
    // into C, the file last chosen for that list; B keeps what it held. The
    // pane names the file written at every step.
    void saveAsFollowsTheListThroughUndoAndRedo() {
        Editor e;
        e.open(e.a);
        e.open(e.b);
        const QByteArray bBefore = test::fileBytes(e.b);
        const QString c = e.dir.filePath(QStringLiteral("c.std"));
        e.saveAs(c);
        const QString cWritten = e.written(c);
        QCOMPARE(e.pane(), QDir::toNativeSeparators(cWritten));
        QVERIFY(e.run(res::kCmdEditUndo));
        QCOMPARE(e.pane(), QDir::toNativeSeparators(e.a));
        QVERIFY(e.run(res::kCmdEditRedo));
        QCOMPARE(e.pane(), QDir::toNativeSeparators(cWritten));
        e.run(res::kCmdPageTv);
        e.view().serviceList().SetCurSel(0);
        e.view().item<QCheckBox>(res::kIdcLocked)->click();
        QVERIFY(e.view().isModified());
        e.prompter.answers = {true};
        e.run(res::kCmdFileSave);
        QCOMPARE(test::fileBytes(e.b), bBefore);
        QCOMPARE(test::fileBytes(cWritten), test::stdBytes(*e.doc));
        QVERIFY(e.markAgreesWithDisk());
    }

    // The mark follows the disk: after Open A, Open B, Ctrl+Z nothing is to
    // save and Close asks nothing; through saves, undos and redos the mark
    // and the pane agree with the files.
    void theMarkAgreesWithTheDisk() {
        Editor e;
        e.open(e.a);
        e.open(e.b);
        QVERIFY(e.run(res::kCmdEditUndo));
        QVERIFY(!e.view().isModified());
        QVERIFY(e.markAgreesWithDisk());
        QVERIFY(e.frame->close());
        QVERIFY(e.prompter.shown.empty());
        e.frame->show();

        QVERIFY(e.run(res::kCmdEditRedo));
        const QString c = e.dir.filePath(QStringLiteral("c.std"));
        e.saveAs(c);
        e.run(res::kCmdPageTv);
        e.view().serviceList().SetCurSel(1);
        e.view().item<QCheckBox>(res::kIdcSkip)->click();
        e.prompter.answers = {true};
        e.run(res::kCmdFileSave);
        for (const int command :
             {res::kCmdEditUndo, res::kCmdEditUndo, res::kCmdEditRedo, res::kCmdEditRedo}) {
            QVERIFY(e.run(command));
            QVERIFY2(e.markAgreesWithDisk(), qPrintable(e.pane()));
            // A clear mark names a file that is there.
            QVERIFY(e.view().isModified() || QFileInfo::exists(e.pane()));
        }
    }

    // A drag in the service list and one in the favourite list are two
    // steps, and undo of a one-row drag selects the service dragged.
    void eachGestureIsAStepOfItsOwnTakenAtThePress() {
        Editor e;
        e.open(e.a);
        e.run(res::kCmdPageTv);
        CServiceListBox& list = e.view().serviceList();
        const std::string dragged = e.nameAt(2);
        const std::size_t steps = e.view().listOwner().history().undoCount();
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, e.rowPoint(list, 2));
        for (const int row : {3, 4, 5, 6})
            QTest::mouseMove(list.viewport(), e.rowPoint(list, row));
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, e.rowPoint(list, 6));
        e.settle();
        QVERIFY(e.nameAt(2) != dragged);
        e.run(res::kCmdPageFavorite);
        CFavoriteListBox& fav = e.view().favoriteList();
        QVERIFY(fav.count() >= 3);
        QTest::mousePress(fav.viewport(), Qt::LeftButton, {}, e.rowPoint(fav, 0));
        for (const int row : {1, 2})
            QTest::mouseMove(fav.viewport(), e.rowPoint(fav, row));
        QTest::mouseRelease(fav.viewport(), Qt::LeftButton, {}, e.rowPoint(fav, 2));
        e.settle();
        QCOMPARE(e.view().listOwner().history().undoCount(), steps + 2);
        QVERIFY(e.run(res::kCmdEditUndo));
        QVERIFY(e.run(res::kCmdEditUndo));
        QCOMPARE(e.nameAt(2), dragged);
        QCOMPARE(e.selectedNames(), std::set<std::string>{dragged});
    }

    // Undo of an action on several services selects them all again.
    void undoSelectsEveryRowTheActionTouched() {
        Editor e;
        e.open(e.a);
        e.run(res::kCmdPageTv);
        CServiceListBox& list = e.view().serviceList();
        list.selectRows({1, 3, 4}, 1);
        const std::set<std::string> touched = e.selectedNames();
        QCOMPARE(touched.size(), std::size_t(3));
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_End, Qt::AltModifier);
        e.settle();
        QVERIFY(e.run(res::kCmdEditUndo));
        QCOMPARE(e.selectedNames(), touched);
        QVERIFY(e.run(res::kCmdEditRedo));
        QCOMPARE(e.selectedNames(), touched);
    }

    // Undo on the satellite page shows the services of the transponder it
    // selects, as a click on its row does; undo made on another page leaves
    // the satellite page filled.
    void undoRefillsTheSatellitePage() {
        Editor e;
        e.open(e.a);
        CColorListBox& tps = e.view().tpList();
        QVERIFY(tps.count() > 1);
        QTest::mouseClick(tps.viewport(), Qt::LeftButton, {}, e.rowPoint(tps, 1));
        const int tvRows = e.view().specialTvList().count();
        e.view().item<QCheckBox>(res::kIdcLnbPower)->click();
        QVERIFY(e.run(res::kCmdEditUndo));
        QCOMPARE(tps.selectedRow(), 1);
        QCOMPARE(e.view().specialTvList().count(), tvRows);

        e.run(res::kCmdPageTv);
        e.view().serviceList().SetCurSel(0);
        e.view().item<QCheckBox>(res::kIdcLocked)->click();
        QVERIFY(e.run(res::kCmdEditUndo));
        e.run(res::kCmdPageSatellite);
        QVERIFY(e.view().item<QComboBox>(res::kIdcSatelliteCombo)->count() > 0);
        QVERIFY(tps.count() > 0);
    }

    // A block drag under a name filter lands at the pointer's row among the
    // rows shown, however many pointer events the drag took.
    void aFilteredBlockDragLandsAtThePointer() {
        std::vector<std::string> orders;
        for (const int events : {1, 5}) {
            Editor e;
            e.open(e.a);
            e.run(res::kCmdPageTv);
            e.editor().servicePage().setFilterText(QStringLiteral("haber"));
            CServiceListBox& list = e.view().serviceList();
            QCOMPARE(list.count(), 10);
            list.selectRows({0, 1}, 0);
            QTest::mousePress(list.viewport(), Qt::LeftButton, {}, e.rowPoint(list, 0));
            for (int k = 1; k <= events; ++k)
                QTest::mouseMove(list.viewport(), e.rowPoint(list, std::min(k, 4)));
            QTest::mouseMove(list.viewport(), e.rowPoint(list, 4));
            e.settle();
            QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, e.rowPoint(list, 4));
            e.settle();
            std::string order;
            for (int r = 0; r < list.count(); ++r)
                order += list.GetText(r).toStdString() + "|";
            orders.push_back(order);
            // The block's first row is the pointer's row.
            QCOMPARE(list.selectedRows(), (std::vector<int>{4, 5}));
        }
        QCOMPARE(orders[0], orders[1]);
    }

    // The menu's "Servis Silme" asks before it deletes several services;
    // one goes at once.
    void theMenusDeleteAsksForSeveral() {
        Editor e;
        e.open(e.a);
        e.run(res::kCmdPageTv);
        CServiceListBox& list = e.view().serviceList();
        const int before = e.doc->tvCount();
        list.selectRows({2, 3, 5}, 2);
        e.prompter.answers = {false};
        e.run(res::kCmdDeleteTvService);
        QCOMPARE(e.prompter.texts(), std::vector<std::string>{"Delete These 3 Services?"});
        QCOMPARE(int(e.doc->tvCount()), before);
        e.prompter.answers = {true};
        e.run(res::kCmdDeleteTvService);
        QCOMPARE(int(e.doc->tvCount()), before - 3);
        e.prompter.shown.clear();
        list.SetCurSel(0);
        e.run(res::kCmdDeleteTvService);
        QVERIFY(e.prompter.shown.empty());
        QCOMPARE(int(e.doc->tvCount()), before - 4);
    }
};

QTEST_MAIN(TestHistoryFaults)
#include "test_historyfaults.moc"
