// What the status bar says after a command that changes the list or writes a
// file: every such command leaves a word of what it did instead of "Hazır".
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "commands/dispatcher.h"
#include "commands/listoutputcommands.h"
#include "fakechoosers.h"
#include "loadeddoc.h"
#include "pages/servicepage.h"
#include "pages/servicetablemodel.h"
#include "pages/tablepage.h"
#include "resources/commandids.h"
#include "tempdir.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/favoritelistbox.h"
#include "widgets/servicelistbox.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include <functional>

using namespace tovanel;
using namespace tovanel::ui;
using test::LoadedDocBuilder;

namespace {

constexpr auto TV = ServiceKind::Tv;

// 20 TV services "TV 00".."TV 19" on Astra; groups Haber and Spor.
std::unique_ptr<CTovanelDoc> listDoc() {
    LoadedDocBuilder b;
    // Hotbird is added second, so it sits at combo index 1, which the delete satellite row
    // selects; the expected text names it.
    b.satellite("Astra", 2).satellite("Hotbird", 1);
    // The zero-padded two-digit number (width 2, base 10, fill '0') gives "TV 05" for i = 5, the
    // name the cut and copy rows expect.
    for (int i = 0; i < 20; ++i)
        b.tv(QStringLiteral("TV %1").arg(i, 2, 10, QLatin1Char('0')).toStdString(), 0, 0);
    // Haber holds services 0 to 2 and Spor holds service 19, so rows 0 to 2 are all in Haber
    // already, while rows 6 to 9 are in neither group.
    b.group("Haber", {{TV, 0}, {TV, 1}, {TV, 2}}).group("Spor", {{TV, 19}});
    return b.build();
}

// Builds a shown main window over listDoc, with fake prompter, file and popup choosers, so a test
// can drive it with real clicks and keys and then read the status bar. The document and the fakes
// are declared before frame, so they are built before it and destroyed after it.
struct Window {
    std::unique_ptr<CTovanelDoc> doc = listDoc();
    test::FakePrompter prompter;
    test::FakeFileChooser chooser;
    test::FakePopupChooser popups;
    std::unique_ptr<CMainFrame> frame;
    // Left empty, the export chooser below returns nullopt; a test sets it to the file the export
    // should write.
    std::optional<QString> exportPath;

    Window() {
        doc->setPrompter(&prompter);
        frame = std::make_unique<CMainFrame>(*doc);
        view().setFileChooser(&chooser);
        view().setPopupChooser(&popups);
        view().OnInitialUpdate();
        view().OnDatabaseReplaced();
        // The export command gets its path from this lambda instead of a dialog; the lambda
        // captures this, so it is only valid while the Window lives.
        view().findChild<ListOutputCommands*>()->setExportChooser([this](QWidget*) { return exportPath; });
        frame->show();
        // Waits until the window is exposed, so later clicks land on laid-out widgets with real
        // geometry.
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // Clears what start-up left in the status bar, so said() reports only what the command
        // under test wrote.
        frame->statusBar()->clearMessage();
    }
    CTovanelView& view() const { return frame->view(); }
    EditorAssembly& editor() const { return frame->editor(); }
    CServiceListBox& list() const { return view().serviceList(); }
    // The row is scrolled into view first, because the rectangle of a row outside the viewport
    // gives a point a click cannot reach.
    QPoint rowPoint(QListWidget& l, int row) const {
        l.scrollToItem(l.item(row));
        return l.visualItemRect(l.item(row)).center();
    }
    // A click on first and a Shift+click on last select the whole range; with first equal to last,
    // one row is selected.
    void selectServices(int first, int last) {
        QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, rowPoint(list(), first));
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint(list(), last));
    }
    void settle() {
        // Runs queued dispatcher actions until none remain, capped at 100 rounds so that actions
        // which keep queueing more cannot hang the test.
        for (int i = 0; i < 100 && editor().dispatcher().anyPending(); ++i)
            editor().dispatcher().DispatchPendingActions();
    }
    QString said() const { return frame->statusBar()->currentMessage(); }
};

} // namespace

class TestFeedback : public QObject {
    Q_OBJECT
    test::TempDir m_dir;

  private slots:
    // Set once, before any Window is built, so no test shows the splash window.
    void initTestCase() { CSplashWnd::splashEnabled = false; }

    void commandsSayWhatTheyDid_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* command, const char* expected) {
            // The row name is also the command string, so the test function branches on the row
            // name itself.
            QTest::newRow(command) << QString::fromUtf8(command) << QString::fromUtf8(expected);
        };
        row("Ctrl+G", "3 servis 12. konuma taşındı");
        row("popup move, one service", "Servis 7. konuma taşındı");
        // Alt+End on three of 20 services puts the first of them at position 20 - 3 + 1 = 18.
        row("Alt+End", "3 servis 18. konuma taşındı");
        // Rows 6 to 9 are four services, and answer kCmdPopupAddToGroup + 1 picks Spor, which
        // holds none of them.
        row("Favori gruba ekle", "4 servis Spor grubuna eklendi");
        row("Favori gruba ekle, all there", "Seçili servisler zaten Haber grubunda");
        row("CSV export", "liste.csv dosyasına yazıldı");
        row("PDF export", "liste.pdf dosyasına yazıldı");
        row("Ctrl+X", "Servis kesildi: TV 05");
        // TV 05 is copied and then pasted with row 2 selected; counted from 1, row 2 is position
        // 3.
        row("Ctrl+V", "Servis 3. konuma yapıştırıldı");
        row("Ctrl+C", "Servis kopyalandı: TV 05");
        row("rename in place", "Servisin yeni adı: Yeni Ad");
        row("table rename in place", "Servisin yeni adı: Yeni Ad");
        // The checklist fake ticks groups 0 and 1 for service 4, which is in neither, so each
        // group reports one added service.
        row("table favourites, two groups", "1 servis Haber grubuna eklendi; 1 servis Spor grubuna eklendi");
        row("table apply order", "Tablodaki sıra listeye uygulandı (20 servis)");
        // %FILE is replaced in the test with the native-separator path before the comparison.
        row("open a broken file", "Açılamadı: %FILE");
        row("save over a changed file, cancelled", "Kaydedilmedi: %FILE olduğu gibi kaldı");
        row("receiver read declined", "Cihazdan okunmadı: açık liste olduğu gibi kaldı");
        row("delete transponder", "10700 MHz transponderi silindi");
        row("delete satellite", "Uydu silindi: Hotbird");
        row("remove favourite entries", "2 servis Haber grubundan çıkarıldı");
        row("favourite Alt+Down", "1 servis grupta 2. sıraya taşındı");
        row("Ctrl+Z", "Son değişiklik geri alındı");
        row("Ctrl+Y", "Geri alınan değişiklik yinelendi");
    }
    void commandsSayWhatTheyDid() {
        QFETCH(QString, command);
        QFETCH(QString, expected);
        Window w;
        CommandRouter& router = w.frame->router();
        // These commands work on the TV service list, so its page is opened first; the other
        // branches open their own page or need none.
        if (command.startsWith(QLatin1String("Ctrl+")) || command.startsWith(QLatin1String("Alt+")) ||
            command.startsWith(QLatin1String("popup move")) || command.startsWith(QLatin1String("Favori")) ||
            command == QLatin1String("rename in place"))
            QVERIFY(router.dispatch(res::kCmdPageTv));
        if (command == QLatin1String("Ctrl+G")) {
            w.selectServices(2, 4);
            w.editor().servicePage().setPositionAsker([](int, int) { return std::optional<int>(12); });
            QTest::keyClick(w.frame.get(), Qt::Key_G, Qt::ControlModifier);
        } else if (command == QLatin1String("popup move, one service")) {
            w.selectServices(2, 2);
            w.editor().servicePage().setPositionAsker([](int, int) { return std::optional<int>(7); });
            // The fake popup answers with the move command when the right click on row 2 opens the
            // menu; the faked asker then supplies position 7.
            w.popups.answers = {res::kCmdPopupMoveTo};
            QTest::mouseClick(w.list().viewport(), Qt::RightButton, {}, w.rowPoint(w.list(), 2));
            w.settle();
        } else if (command == QLatin1String("Alt+End")) {
            w.selectServices(3, 5);
            QTest::keyClick(&w.list(), Qt::Key_End, Qt::AltModifier);
            w.settle();
        } else if (command.startsWith(QLatin1String("Favori gruba ekle"))) {
            const bool there = command.endsWith(QLatin1String("all there"));
            // "all there" selects rows 0 to 2 and picks offset 0, Haber; the other row selects 6
            // to 9 and picks offset 1, Spor.
            there ? w.selectServices(0, 2) : w.selectServices(6, 9);
            w.popups.answers = {res::kCmdPopupAddToGroup + (there ? 0 : 1)};
            QTest::mouseClick(w.list().viewport(), Qt::RightButton, {}, w.rowPoint(w.list(), there ? 1 : 7));
            w.settle();
        } else if (command.endsWith(QLatin1String("export"))) {
            const QString name = command.startsWith(QLatin1String("CSV")) ? "liste.csv" : "liste.pdf";
            w.exportPath = QString::fromStdString(m_dir.file(name.toStdString()));
            QVERIFY(router.dispatch(res::kCmdExportList));
            // A non-empty file shows the export actually wrote before its message is checked.
            QVERIFY(QFileInfo(*w.exportPath).size() > 0);
        } else if (command == QLatin1String("Ctrl+V")) {
            // TV 05 is copied first so that Ctrl+V has something to paste, then row 2 is selected
            // as the target.
            w.selectServices(5, 5);
            QTest::keyClick(w.frame.get(), Qt::Key_C, Qt::ControlModifier);
            w.selectServices(2, 2);
            QTest::keyClick(w.frame.get(), Qt::Key_V, Qt::ControlModifier);
        } else if (command == QLatin1String("Ctrl+Z") || command == QLatin1String("Ctrl+Y")) {
            // Undo and redo need a change to act on, so the same Alt+End move as the Alt+End row
            // is made first.
            w.selectServices(3, 5);
            QTest::keyClick(&w.list(), Qt::Key_End, Qt::AltModifier);
            w.settle();
            QTest::keyClick(w.frame.get(), Qt::Key_Z, Qt::ControlModifier);
            if (command.endsWith(QLatin1Char('Y')))
                QTest::keyClick(w.frame.get(), Qt::Key_Y, Qt::ControlModifier);
        } else if (command.startsWith(QLatin1String("Ctrl+"))) {
            w.selectServices(5, 5);
            QTest::keyClick(w.frame.get(), command.endsWith(QLatin1Char('X')) ? Qt::Key_X : Qt::Key_C,
                            Qt::ControlModifier);
        } else if (command == QLatin1String("rename in place")) {
            w.selectServices(4, 4);
            w.list().StartRename(4);
            QTest::keyClicks(w.list().nameEditor(), QStringLiteral("Yeni Ad"));
            QTest::keyClick(w.list().nameEditor(), Qt::Key_Return);
            w.settle();
        } else if (command == QLatin1String("table rename in place")) {
            QVERIFY(router.dispatch(res::kCmdPageTable));
            QTableView& table = w.editor().tablePage().table();
            // Return on the name cell of row 4 opens the cell editor, which is then found by its
            // object name.
            table.setCurrentIndex(table.model()->index(4, kColName));
            QTest::keyClick(&table, Qt::Key_Return);
            auto* editor = table.findChild<QLineEdit*>(QStringLiteral("tableCellEditor"));
            QVERIFY(editor);
            // selectAll makes the typed text replace the old name instead of adding to it.
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("Yeni Ad"));
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();
        } else if (command == QLatin1String("table favourites, two groups")) {
            QVERIFY(router.dispatch(res::kCmdPageTable));
            TablePage& page = w.editor().tablePage();
            page.setGroupChecklist([](const auto&, const std::vector<int>&) {
                return std::optional<std::vector<int>>(std::vector<int>{0, 1});
            });
            QTableView& table = page.table();
            table.setCurrentIndex(table.model()->index(4, kColFavourites));
            // Row 4 is selected whole as well as made current, so the favourites edit applies to
            // that one service.
            table.selectionModel()->select(table.model()->index(4, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            QTest::keyClick(&table, Qt::Key_Return);
            QApplication::processEvents();
        } else if (command == QLatin1String("open a broken file")) {
            const QString path = QString::fromStdString(m_dir.file("bozuk.std"));
            QFile broken(path);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("not a list");
            broken.close();
            w.chooser.openAnswers = {path};
            QVERIFY(router.dispatch(res::kCmdFileOpen));
            QVERIFY(!w.prompter.shown.empty()); // the reason, in a message
            expected.replace(QLatin1String("%FILE"), QDir::toNativeSeparators(path));
        } else if (command.startsWith(QLatin1String("save over a changed file"))) {
            w.chooser.saveAnswers = {QString::fromStdString(m_dir.file("kaydedilen.std"))};
            QVERIFY(router.dispatch(res::kCmdFileSaveAs));
            // lastFile holds the name that was actually written, which is the file the append
            // below changes.
            const QString written = w.view().documentFile().lastFile;
            QFile other(written);
            QVERIFY(other.open(QIODevice::Append));
            // Alt+End then modifies the list, so the following Save has something to write and
            // finds the file changed on disk.
            other.write("x"); // another program's change
            other.close();
            w.selectServices(3, 3);
            QTest::keyClick(&w.list(), Qt::Key_End, Qt::AltModifier);
            w.settle();
            w.prompter.picks = {3}; // Cancel
            QVERIFY(router.dispatch(res::kCmdFileSave));
            expected.replace(QLatin1String("%FILE"), QDir::toNativeSeparators(written));
        } else if (command == QLatin1String("receiver read declined")) {
            w.prompter.answers = {false};
            QVERIFY(router.dispatch(res::kCmdUploadInfo));
        } else if (command == QLatin1String("table apply order")) {
            QVERIFY(router.dispatch(res::kCmdPageTable));
            TablePage& page = w.editor().tablePage();
            QHeaderView* header = page.table().horizontalHeader();
            // x is the middle of the Name header section; two clicks there sort the table, and the
            // apply button then copies the table order to the list.
            const int x = header->sectionViewportPosition(kColName) + header->sectionSize(kColName) / 2;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
            QTest::mouseClick(&page.applyOrderButton(), Qt::LeftButton);
        } else if (command == QLatin1String("delete transponder")) {
            w.prompter.answers = {true, true};
            QVERIFY(router.dispatch(res::kCmdDeleteTransponder));
        } else if (command == QLatin1String("delete satellite")) {
            auto* combo = w.view().item<QComboBox>(res::kIdcSatelliteCombo);
            // setCurrentIndex does not emit activated, which Qt only sends for user choices, so
            // the signal is emitted by hand for the view to switch to Hotbird.
            combo->setCurrentIndex(1);
            emit combo->activated(1);
            w.prompter.answers = {true, true};
            QVERIFY(router.dispatch(res::kCmdDeleteSatellite));
        } else if (command.startsWith(QLatin1String("favourite")) ||
                   command.startsWith(QLatin1String("remove"))) {
            QVERIFY(router.dispatch(res::kCmdPageFavorite));
            CFavoriteListBox& fav = w.view().favoriteList();
            // Row 0 of the favourite list is clicked first; for removal a Shift+click extends the
            // selection to two entries and Delete's confirmation is answered yes.
            QTest::mouseClick(fav.viewport(), Qt::LeftButton, {}, w.rowPoint(fav, 0));
            if (command.startsWith(QLatin1String("remove"))) {
                QTest::mouseClick(fav.viewport(), Qt::LeftButton, Qt::ShiftModifier, w.rowPoint(fav, 1));
                w.prompter.answers = {true};
                QTest::keyClick(&fav, Qt::Key_Delete);
            } else {
                QTest::keyClick(&fav, Qt::Key_Down, Qt::AltModifier);
            }
            w.settle();
        } else {
            // A row name matched by no branch fails, instead of comparing an untouched status bar.
            QFAIL("no such command in the table");
        }
        QCOMPARE(w.said(), expected);
    }
};

// QTEST_MAIN supplies main() and creates the QApplication that the widgets need.
QTEST_MAIN(TestFeedback)
#include "test_feedback.moc"
