// "Toplu yeniden adlandır…": the dialog's preview, counts and refusals, and
// the rename it makes on the TV and table pages: one step, the same file the
// command line writes, and the exact bytes back on undo.
#include "app/editorassembly.h"
#include "commands/otherlistcommands.h"
#include "datafile/satellitefile.h"
#include "dialogs/renamemanydlg.h"
#include "fakechoosers.h"
#include "loadeddoc.h"
#include "pages/servicepage.h"
#include "pages/tablepage.h"
#include "pagetestsupport.h"
#include "platform/appsettings.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "tempdir.h"
#include "text/cp1254.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/servicelistbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;
using test::LoadedDocBuilder;

namespace {

// Converts a UTF-8 literal into the code page 1254 bytes the document stores; a character outside
// that page aborts the run instead of building a wrong name.
std::string cp(std::string_view utf8) {
    std::string out;
    if (!text::utf8ToCp1254(utf8, out))
        qFatal("not in the code page");
    return out;
}

// TV "TRT 1 HD", "[TR] ATV", "SHOW TV HD", "Kanal D (Test)", "İZMİR HD", "ATV";
// radio "Radyo HD".
std::unique_ptr<CTovanelDoc> scanDoc() {
    // One satellite with six TV services and one radio service; the radio "Radyo HD" lies outside
    // every TV scope, so a " hd" search on the TV page never touches it.
    LoadedDocBuilder b;
    b.satellite("Turksat", 6);
    for (const char* name : {"TRT 1 HD", "[TR] ATV", "SHOW TV HD", "Kanal D (Test)", "İZMİR HD", "ATV"})
        b.tv(cp(name), 0, 0);
    b.radio("Radyo HD", 0, 0);
    return b.build();
}

// Converts the stored names back to UTF-8 so they compare directly with the literals in the tests.
std::vector<std::string> tvNames(const CTovanelDoc& doc) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < doc.tvCount(); ++i)
        out.push_back(text::cp1254ToUtf8(doc.service(ServiceKind::Tv, i).name()));
    return out;
}

// Finds a dialog widget by object name and stops with qFatal when it is missing, so a renamed
// widget ends the run instead of dereferencing null.
template <class T> T* child(QDialog* dlg, const char* name) {
    T* w = dlg->findChild<T*>(QString::fromUtf8(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

// Display text of the preview model. From the checks below, column 0 is the 1-based position, 1
// the old name, 2 the new name and 3 the note or refusal.
QString cell(QDialog* dlg, int row, int column) {
    const QAbstractItemModel* m = child<QTableView>(dlg, "renamePreview")->model();
    return m->data(m->index(row, column)).toString();
}

// The text of the scope the dialog has chosen.
QString chosenScope(QDialog* dlg) {
    for (const char* name : {"renameScopeSelected", "renameScopeShown", "renameScopeAll"})
        if (auto* b = child<QRadioButton>(dlg, name); b->isChecked())
            return b->text();
    return {};
}

int previewRows(QDialog* dlg) {
    return child<QTableView>(dlg, "renamePreview")->model()->rowCount();
}

} // namespace

class TestRenameMany : public QObject {
    Q_OBJECT
  private slots:
    // Runs before each case; the "RenameMany" settings group is where the dialog keeps the last
    // operations, as the second dialog in the OK test shows.
    void init() {
        // Each case starts without remembered operations.
        AppSettings().remove(QStringLiteral("RenameMany"));
    }

    void previewCountsAndRefusalsFollowEachKeystroke() {
        const auto doc = scanDoc();
        // All six TV positions are passed as the shown rows and nothing is selected, so the scope
        // starts on the shown services.
        RenameManyDialog dlg(*doc, ServiceKind::Tv, {0, 1, 2, 3, 4, 5}, false, nullptr, nullptr, nullptr);
        QCOMPARE(chosenScope(&dlg), QStringLiteral("Gösterilen 6 servis"));
        auto* ok = child<QPushButton>(&dlg, "renameOk");
        // OK stays disabled while no name would change.
        QVERIFY(!ok->isEnabled()); // nothing changes yet

        // Matching ignores case by default: TRT 1 HD, SHOW TV HD and İZMİR HD match. The preview
        // lists only names that change, so it has 3 rows.
        QTest::keyClicks(child<QLineEdit>(&dlg, "renameFind"), QStringLiteral(" hd"));
        QCOMPARE(child<QLabel>(&dlg, "renameCounts")->text(), QStringLiteral("3 ad değişecek"));
        QCOMPARE(previewRows(&dlg), 3);
        QCOMPARE(cell(&dlg, 0, 0), QStringLiteral("1"));
        QCOMPARE(cell(&dlg, 0, 1), QStringLiteral("TRT 1 HD"));
        QCOMPARE(cell(&dlg, 0, 2), QStringLiteral("TRT 1"));
        // The dotted capital İ survives a case-blind match: "İZMİR HD" becomes "İZMİR".
        QCOMPARE(cell(&dlg, 2, 2), QStringLiteral("İZMİR"));
        QVERIFY(ok->isEnabled());
        // With the case matched, " hd" is in no name.
        child<QCheckBox>(&dlg, "renameMatchCase")->setChecked(true);
        QCOMPARE(child<QLabel>(&dlg, "renameCounts")->text(), QStringLiteral("0 ad değişecek"));
        QVERIFY(!ok->isEnabled());
        child<QCheckBox>(&dlg, "renameMatchCase")->setChecked(false);

        // A pattern that is not valid says why under the field and disables OK.
        auto* find = child<QLineEdit>(&dlg, "renameFind");
        child<QCheckBox>(&dlg, "renameRegex")->setChecked(true);
        // An unbalanced parenthesis: the pattern error shows and OK is disabled.
        find->setText(QStringLiteral("(HD"));
        auto* error = child<QLabel>(&dlg, "renamePatternError");
        QVERIFY(!error->isHidden());
        QCOMPARE(error->text(), QStringLiteral("Açılan ve kapanan parantezler eşleşmiyor"));
        QVERIFY(!ok->isEnabled());
        find->setText(QStringLiteral("^(\\w+) (.*)$"));
        QVERIFY(error->isHidden());
        // With groups \1="TRT" and \2="1 HD", "TRT 1 HD" becomes "1 HD TRT".
        child<QLineEdit>(&dlg, "renameReplace")->setText(QStringLiteral("\\2 \\1"));
        QCOMPARE(cell(&dlg, 0, 2), QStringLiteral("1 HD TRT"));

        // A character the receiver cannot store is refused on its row.
        child<QCheckBox>(&dlg, "renameRegex")->setChecked(false);
        find->setText(QStringLiteral("ATV"));
        // Cyrillic letters are outside code page 1254, so both rows containing "ATV" are refused.
        child<QLineEdit>(&dlg, "renameReplace")->setText(QStringLiteral("АТВ")); // Cyrillic
        QCOMPARE(previewRows(&dlg), 2);
        QCOMPARE(cell(&dlg, 0, 3), QStringLiteral("'А' (U+0410) alıcıda saklanamaz"));
        // The new name as typed, each refused character marked where it would go.
        QCOMPARE(cell(&dlg, 0, 2), QStringLiteral("[TR] ⟦А⟧⟦Т⟧⟦В⟧"));
        QCOMPARE(cell(&dlg, 1, 2), QStringLiteral("⟦А⟧⟦Т⟧⟦В⟧"));
        QCOMPARE(child<QLabel>(&dlg, "renameCounts")->text(),
                 QStringLiteral("2 ad değişecek, 2 ad kabul edilmez"));
        // A single refused row is enough to keep OK disabled.
        QVERIFY(!ok->isEnabled());

        // Cut at 23 bytes, and a name another service has: marked, not refused.
        child<QLineEdit>(&dlg, "renameReplace")->setText(QStringLiteral("ATV Avrupa Yayını Uzun Ad"));
        QCOMPARE(cell(&dlg, 0, 2), QStringLiteral("[TR] ATV Avrupa Yayını "));
        QCOMPARE(cell(&dlg, 0, 3), QStringLiteral("23 baytta kesildi"));
        child<QLineEdit>(&dlg, "renameReplace")->clear();
        // Dropping "[TR] " leaves "ATV", the name of service 6. A duplicate is reported but not
        // refused, so OK stays enabled.
        find->setText(QStringLiteral("[TR] "));
        QCOMPARE(cell(&dlg, 0, 3), QStringLiteral("Bu ad başka bir serviste de var"));
        QCOMPARE(child<QLabel>(&dlg, "renameCounts")->text(),
                 QStringLiteral("1 ad değişecek, 1 ad başka bir servisinkiyle aynı"));
        QVERIFY(ok->isEnabled());
        // Nothing left of a name: refused.
        find->setText(QStringLiteral("ATV"));
        QCOMPARE(cell(&dlg, 1, 3), QStringLiteral("Ad boş kalır"));
        QVERIFY(!ok->isEnabled());

        // Turkish case in both directions.
        find->clear();
        // Case index 3 gives "İzmir Hd". "Kanal D (Test)" does not change and gets no row, so
        // İZMİR HD is row 3; with index 2 every name changes, "Kanal D (Test)" included, and it
        // moves to row 4.
        child<QComboBox>(&dlg, "renameCase")->setCurrentIndex(3);
        QCOMPARE(cell(&dlg, 3, 2), QStringLiteral("İzmir Hd")); // "Kanal D (Test)" stays
        child<QComboBox>(&dlg, "renameCase")->setCurrentIndex(2);
        QCOMPARE(cell(&dlg, 4, 2), QStringLiteral("izmir hd"));
    }

    void okRenamesInOneStepLikeTheCommandLineAndUndoGivesTheBytesBack() {
        test::Editor e(scanDoc());
        e.view->OnPageCommand(kPageTv);
        // With no selection, the dialog opens on the shown services.
        e.view->serviceList().clearSelection();
        const QByteArray before = test::stdBytes(*e.doc);
        test::TempDir dir;
        const QString input = QString::fromStdString(dir.file("in.std"));
        const QString expected = QString::fromStdString(dir.file("cli.std"));
        // The unchanged document, written out as the input for the command-line run below.
        QVERIFY(test::writeStd(*e.doc, input));

        // The callback drives the dialog that the dispatch below opens, and the dispatch returns
        // after that dialog closes.
        test::onNextDialog([](QDialog* dlg) {
            QCOMPARE(chosenScope(dlg), QStringLiteral("Gösterilen 6 servis"));
            QTest::keyClicks(child<QLineEdit>(dlg, "renameFind"), QStringLiteral(" HD"));
            child<QPushButton>(dlg, "renameOk")->click();
        });
        QVERIFY(e.router.dispatch(res::kCmdRenameMany));
        const std::vector<std::string> renamed = {"TRT 1",          "[TR] ATV", "SHOW TV",
                                                  "Kanal D (Test)", "İZMİR",    "ATV"};
        QVERIFY(tvNames(*e.doc) == renamed);
        // The three renamed rows (0, 2, 4) are left selected.
        QCOMPARE(e.view->serviceList().selectedServices(), (std::vector<int>{0, 2, 4}));
        QCOMPARE(e.view->serviceList().item(2)->text().contains(QStringLiteral("SHOW TV HD")), false);

        // The command line's rename with the same find and empty replacement must write exactly
        // the editor's bytes.
        const int rc = QProcess::execute(QStringLiteral(TOVANEL_CLI_PATH),
                                         {QStringLiteral("rename"), input, QStringLiteral("--find"),
                                          QStringLiteral(" HD"), QStringLiteral("--replace"), QString(),
                                          QStringLiteral("--table"), QStringLiteral("tv"),
                                          QStringLiteral("-o"), expected});
        QCOMPARE(rc, 0);
        const QByteArray after = test::stdBytes(*e.doc);
        QCOMPARE(after, test::fileBytes(expected));

        // Undo restores the exact bytes, and redo restores both the bytes and the selection, all
        // as one step.
        QVERIFY(e.router.dispatch(res::kCmdEditUndo));
        QCOMPARE(test::stdBytes(*e.doc), before);
        QVERIFY(e.router.dispatch(res::kCmdEditRedo));
        QCOMPARE(test::stdBytes(*e.doc), after);
        QCOMPARE(e.view->serviceList().selectedServices(), (std::vector<int>{0, 2, 4}));

        // The operations are remembered; Cancel changes nothing.
        test::onNextDialog([](QDialog* dlg) {
            // The remembered find text returns, and the scope now offers the 3 rows selected by
            // the rename.
            QCOMPARE(child<QLineEdit>(dlg, "renameFind")->text(), QStringLiteral(" HD"));
            QCOMPARE(chosenScope(dlg), QStringLiteral("Seçili 3 servis"));
            child<QComboBox>(dlg, "renameCase")->setCurrentIndex(1);
            // The case change is thrown away with the dialog, so the bytes stay as they were after
            // redo.
            dlg->reject();
        });
        QVERIFY(e.router.dispatch(res::kCmdRenameMany));
        QCOMPARE(test::stdBytes(*e.doc), after);
    }

    // The row a list selects by itself when it opens does not narrow the
    // rename; a row the user clicks does, and every scope stays a choice.
    void theScopeIsAChoiceAndTheRowSelectedAtOpeningIsNotTheUsers() {
        test::Editor e(scanDoc());
        e.view->OnPageCommand(kPageTv);
        CServiceListBox& list = e.view->serviceList();
        // The list selects row 0 on its own when it opens; that selection must not narrow the
        // rename.
        QCOMPARE(list.selectedServices(), (std::vector<int>{0})); // as the list opened
        // Keys that pass the list by (the page keys) leave that row the list's.
        QTest::keyClick(&list, Qt::Key_F2);
        QTest::keyClick(&list, Qt::Key_F5);
        test::onNextDialog([](QDialog* dlg) {
            QCOMPARE(chosenScope(dlg), QStringLiteral("Gösterilen 6 servis"));
            QCOMPARE(child<QRadioButton>(dlg, "renameScopeSelected")->text(), QStringLiteral("Seçili 1 servis"));
            QCOMPARE(child<QRadioButton>(dlg, "renameScopeAll")->text(), QStringLiteral("Tümü"));
            QTest::keyClicks(child<QLineEdit>(dlg, "renameFind"), QStringLiteral(" HD"));
            QCOMPARE(previewRows(dlg), 3);
            child<QPushButton>(dlg, "renameOk")->click();
        });
        QVERIFY(e.router.dispatch(res::kCmdRenameMany));
        QVERIFY(tvNames(*e.doc) ==
                (std::vector<std::string>{"TRT 1", "[TR] ATV", "SHOW TV", "Kanal D (Test)", "İZMİR", "ATV"}));
        QVERIFY(e.router.dispatch(res::kCmdEditUndo));

        // The user clicks the fifth row: that one service is offered first,
        // and the whole table is one click away.
        e.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.view));
        // Clicking row 4 (İZMİR HD) makes the selection the user's, so "Seçili" becomes the
        // default scope.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(4)).center());
        QCOMPARE(list.selectedServices(), (std::vector<int>{4}));
        test::onNextDialog([](QDialog* dlg) {
            QCOMPARE(chosenScope(dlg), QStringLiteral("Seçili 1 servis"));
            QTest::keyClicks(child<QLineEdit>(dlg, "renameFind"), QStringLiteral(" HD"));
            QCOMPARE(previewRows(dlg), 1);
            QCOMPARE(cell(dlg, 0, 1), QStringLiteral("İZMİR HD"));
            // "Tümü" widens the preview to all 3 matches; going back to the selection renames only
            // İZMİR HD.
            child<QRadioButton>(dlg, "renameScopeAll")->click();
            QCOMPARE(previewRows(dlg), 3);
            child<QRadioButton>(dlg, "renameScopeSelected")->click();
            child<QPushButton>(dlg, "renameOk")->click();
        });
        QVERIFY(e.router.dispatch(res::kCmdRenameMany));
        QVERIFY(tvNames(*e.doc) == (std::vector<std::string>{"TRT 1 HD", "[TR] ATV", "SHOW TV HD",
                                                             "Kanal D (Test)", "İZMİR", "ATV"}));
    }

    void theTablePageRenamesItsSelectedRows() {
        test::Editor e(scanDoc());
        e.view->OnPageCommand(kPageTable);
        TablePage& table = e.editor->tablePage();
        // Rows 1 ("[TR] ATV") and 5 ("ATV") are selected on the table page.
        table.selectPositions({1, 5}, 1);
        test::onNextDialog([](QDialog* dlg) {
            QCOMPARE(chosenScope(dlg), QStringLiteral("Seçili 2 servis"));
            // Case index 2 gives "[tr] atv" and "atv", and the table keeps positions 1 and 5
            // selected.
            child<QComboBox>(dlg, "renameCase")->setCurrentIndex(2);
            child<QPushButton>(dlg, "renameOk")->click();
        });
        QVERIFY(e.router.dispatch(res::kCmdRenameMany));
        QVERIFY(tvNames(*e.doc) == (std::vector<std::string>{"TRT 1 HD", "[tr] atv", "SHOW TV HD",
                                                             "Kanal D (Test)", "İZMİR HD", "atv"}));
        QCOMPARE(table.selection().positions, (std::vector<int>{1, 5}));
    }

    void namesFromAnotherChosenList() {
        test::Editor e(scanDoc());
        e.view->OnPageCommand(kPageTv);
        e.view->serviceList().clearSelection();
        // The older list: the same services with the names typed before.
        auto old = scanDoc();
        // Only services 0 and 4 differ from the current names, so the preview from this list has 2
        // rows.
        old->service(ServiceKind::Tv, 0).setName("TRT 1");
        old->service(ServiceKind::Tv, 4).setName(cp("İzmir"));
        test::TempDir dir;
        const QString oldPath = QString::fromStdString(dir.file("old.std"));
        QVERIFY(test::writeStd(*old, oldPath));
        // Answers the file question that "renameFromOther" asks.
        e.chooser.openAnswers.push_back(oldPath);
        test::onNextDialog([](QDialog* dlg) {
            child<QPushButton>(dlg, "renameFromOther")->click();
            QCOMPARE(previewRows(dlg), 2);
            QCOMPARE(cell(dlg, 1, 2), QStringLiteral("İzmir"));
            child<QPushButton>(dlg, "renameOk")->click();
        });
        QVERIFY(e.router.dispatch(res::kCmdRenameMany));
        QCOMPARE(tvNames(*e.doc).front(), std::string("TRT 1"));
        QCOMPARE(tvNames(*e.doc)[4], std::string("İzmir"));
        QVERIFY(e.router.dispatch(res::kCmdEditUndo));

        // With that list open beside, its names are taken without a question.
        QVERIFY(e.editor->otherList().openBeside(oldPath));
        // Clearing the chooser's record means an empty record afterwards proves no file question
        // was asked.
        e.chooser.shown.clear();
        test::onNextDialog([](QDialog* dlg) {
            child<QPushButton>(dlg, "renameFromOther")->click();
            QCOMPARE(previewRows(dlg), 2);
            child<QPushButton>(dlg, "renameOk")->click();
        });
        QVERIFY(e.router.dispatch(res::kCmdRenameMany));
        QVERIFY(e.chooser.shown.empty());
        QCOMPARE(tvNames(*e.doc)[4], std::string("İzmir"));
    }

    // On the table page too, the list open beside gives the names without a
    // file question.
    void theTablePageTakesNamesFromTheListBeside() {
        test::Editor e(scanDoc());
        auto old = scanDoc();
        old->service(ServiceKind::Tv, 4).setName(cp("İzmir"));
        test::TempDir dir;
        const QString oldPath = QString::fromStdString(dir.file("old.std"));
        QVERIFY(test::writeStd(*old, oldPath));
        QVERIFY(e.editor->otherList().openBeside(oldPath));
        e.view->OnPageCommand(kPageTable);
        // Only position 4 differs in the list beside, so the preview has one row.
        e.editor->tablePage().selectPositions({4}, 4);
        e.chooser.shown.clear();
        test::onNextDialog([](QDialog* dlg) {
            child<QPushButton>(dlg, "renameFromOther")->click();
            QCOMPARE(previewRows(dlg), 1);
            child<QPushButton>(dlg, "renameOk")->click();
        });
        QVERIFY(e.router.dispatch(res::kCmdRenameMany));
        QVERIFY(e.chooser.shown.empty());
        QCOMPARE(tvNames(*e.doc)[4], std::string("İzmir"));
    }
};

QTEST_MAIN(TestRenameMany)
#include "test_renamemany.moc"
