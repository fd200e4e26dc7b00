// The command table: menus, accelerators, toolbar, status texts, and the
// enable and check rules as the frame applies them.
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "dialogs/favoritegroupdlg.h"
#include "document/listowner.h"
#include "fakechoosers.h"
#include "pages/favoritepage.h"
#include "pagetestsupport.h"
#include "resources/commandrules.h"
#include "resources/menus.h"
#include "resources/strings.h"
#include "tempdir.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

// Builds a main frame over a loaded document, with a fake prompter and a fake file chooser, and
// cancels any dialog that opens. It records every command id the router issues. Exit, transfer and
// language commands get empty handlers, so triggering them has no side effects.
struct Frame {
    // doc is declared before frame, so it is destroyed after the frame that refers to it.
    std::unique_ptr<CTovanelDoc> doc = test::makeLoadedDoc(1000);
    test::FakePrompter prompter;
    std::unique_ptr<CMainFrame> frame;
    // Command ids in the order commandIssued was emitted; tests clear this before each trigger.
    std::vector<int> issued;
    // Commands that ask for a file are answered "cancel" rather than a dialog.
    test::FakeFileChooser chooser;
    QTimer cancelDialogs;

    Frame() {
        // Commands that open a dialog get it cancelled.
        QObject::connect(&cancelDialogs, &QTimer::timeout, [] {
            // Every 20 ms, any modal QDialog is rejected, message boxes included since they derive
            // from QDialog. A command that opens one can then return.
            if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dlg->reject();
        });
        cancelDialogs.start(20);
        // The fake prompter is attached before the frame is built, so questions never reach a real
        // message box.
        doc->setPrompter(&prompter);
        frame = std::make_unique<CMainFrame>(*doc);
        frame->view().setFileChooser(&chooser);
        // OnInitialUpdate runs after the fake chooser is set, so the view starts with the fake in
        // place.
        frame->view().OnInitialUpdate();
        // The group commands' dialog is cancelled at once.
        frame->editor().favoritePage().setDialogRunner([](CFavoriteGroupDlg&) { return false; });
        // Sizes the frame to the form.
        frame->fitToView();
        QObject::connect(&frame->router(), &CommandRouter::commandIssued,
                         [this](int id) { issued.push_back(id); });
        // Keep the window open whatever the test chooses.
        frame->router().setHandler(res::kCmdAppExit, [] {});
        // Routing is tested here; the transfers and their dialog have their own test.
        for (int id : {res::kCmdUploadInfo, res::kCmdDownloadInfo, res::kCmdSerialSettings})
            frame->router().setHandler(id, [] {});
        // The language switch has its own test; here it would change every later text.
        for (int id : {res::kCmdLanguageTurkish, res::kCmdLanguageEnglish, res::kCmdLanguageOriginal})
            frame->router().setHandler(id, [] {});
    }
    // Returns whether the window became active; key and hover tests need it to have focus.
    bool show() {
        frame->show();
        frame->activateWindow();
        return QTest::qWaitForWindowActive(frame.get());
    }
    CTovanelView& view() { return frame->view(); }
    // Loads the page on which the command is enabled.
    void enableFor(int id) {
        // Data is loaded first, then the page that the command's rule needs. Rules not listed here
        // fall back to page 0.
        doc->setHasData(true);
        switch (res::commandRule(id).rule) {
        case res::UpdateRule::TvPage:
        case res::UpdateRule::ServicePage:
        case res::UpdateRule::MoveSelection:
        case res::UpdateRule::ServiceRows:
            view().OnPageCommand(1);
            break;
        case res::UpdateRule::RadioPage:
            view().OnPageCommand(2);
            break;
        case res::UpdateRule::FavoritePage:
            view().OnPageCommand(3);
            break;
        case res::UpdateRule::CanUndo:
        case res::UpdateRule::CanRedo: {
            view().OnPageCommand(0);
            {
                // The inner block ends the EditScope before any undo, so the edit is complete when
                // it is undone.
                EditScope edit(view());
                // XOR with 1 changes the first byte whatever its value, so the edit is a real
                // change that leaves a step to undo.
                doc->image()[0] ^= 1;
            }
            // For a redo rule, the edit is also undone, which leaves a step to redo.
            if (res::commandRule(id).rule == res::UpdateRule::CanRedo)
                view().listOwner().OnEditUndo();
            break;
        }
        case res::UpdateRule::OtherList:
            // The other list is opened before page 1 is shown.
            view().setOtherListOpen(true);
            view().OnPageCommand(1);
            break;
        default:
            view().OnPageCommand(0);
            break;
        }
        // updateUI applies the enable rules now, so a trigger that follows is not refused by a
        // stale state.
        frame->router().updateUI();
    }
};

// Menu resource as (depth, text, id) rows, the way the menu bar shows it.
struct Row {
    int depth;
    QString text;
    int id; // 0 for a popup, -1 for a separator
    // The defaulted equality lets QCOMPARE compare whole QLists of Row.
    bool operator==(const Row&) const = default;
};

// Walks depth first: each submenu's rows come right after its popup row, one level deeper. This
// matches the order expectedRows produces from the resource.
void walkMenu(const QMenu* menu, int depth, QList<Row>& out) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            out.append({depth, {}, -1});
        else if (a->menu()) {
            out.append({depth, a->text(), 0});
            walkMenu(a->menu(), depth + 1, out);
        } else
            out.append({depth, a->text(), a->data().toInt()});
    }
}

// Flattens the resource's entries. A Popup adds a row at the current depth and then goes one
// deeper, and End comes back out. For example, Popup, Item, End, Item gives the depths 0, 1, 0.
QList<Row> expectedRows(std::span<const res::MenuEntry> entries) {
    QList<Row> out;
    int depth = 0;
    for (const res::MenuEntry& e : entries) {
        switch (e.kind) {
        case res::MenuKind::Popup:
            out.append({depth++, QString::fromUtf8(e.text), 0});
            break;
        case res::MenuKind::Item:
            out.append({depth, QString::fromUtf8(e.text), e.id});
            break;
        case res::MenuKind::Separator:
            out.append({depth, {}, -1});
            break;
        // End changes depth only and adds no row.
        case res::MenuKind::End:
            --depth;
            break;
        }
    }
    return out;
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT
    test::TempDir m_settings;
  private slots:
    // QtTest runs initTestCase once, before all the tests.
    void initTestCase() {
        // No init resets the flag in this class, so the splash stays off for every test.
        CSplashWnd::splashEnabled = false;
        // No recent files from the user's own settings in the menus.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path().string()));
    }

    void mainMenuHasEveryItemInOrderAndIssuesItsId() {
        Frame f;
        QList<Row> shown;
        for (QAction* top : f.frame->menuBar()->actions()) {
            // Top-level titles go at depth 0 and their menus from depth 1, which matches where
            // expectedRows puts the resource's top popups.
            shown.append({0, top->text(), 0});
            walkMenu(top->menu(), 1, shown);
        }
        QCOMPARE(shown, expectedRows(res::kMenu128));
        // Spot checks of texts quoted byte for byte.
        QCOMPARE(f.frame->router().action(32789)->text(), QString::fromUtf8("Servis Sİlme"));
        QCOMPARE(f.frame->router().action(57604)->statusTip(),
                 QString::fromUtf8("Aktif Belgereli Yeni İsimle Kaydet"));
        QCOMPARE(f.frame->router().action(32778)->toolTip(), QString::fromUtf8("Cihazdan Al (Ctrl+U)"));
        QCOMPARE(f.frame->router().action(32780)->statusTip(),
                 QString::fromUtf8("Uyduya gözat& LNB Bilgileri."));
        QVERIFY(f.frame->router().action(32837)->statusTip().isEmpty());

        for (const Row& r : shown) {
            // Skips popups, which have id 0, and separators, which have id -1.
            if (r.id <= 0)
                continue;
            // Each item is enabled before it is triggered, so a disabled action cannot hide a
            // wrong id.
            f.enableFor(r.id);
            f.issued.clear();
            f.frame->router().action(r.id)->trigger();
            QCOMPARE(f.issued, std::vector<int>{r.id});
        }
    }

    void popupMenu146HasBothSubmenus() {
        Frame f;
        for (int sub = 0; sub < 2; ++sub) {
            std::unique_ptr<QMenu> menu(
                f.frame->router().createPopupMenu(res::kListPopupMenu, sub, f.frame.get()));
            QVERIFY(menu);
            // The created menu's title stands in for the popup row at depth 0.
            QList<Row> shown{{0, menu->title(), 0}};
            walkMenu(menu.get(), 1, shown);
            QList<Row> all = expectedRows(res::kMenu146);
            // Split the resource at its second top-level popup.
            qsizetype second = 1;
            while (all[second].depth != 0)
                ++second;
            const QList<Row> want = sub == 0 ? all.mid(0, second) : all.mid(second);
            QCOMPARE(shown, want);
        }
        // There are only two submenus, so index 2 gives no menu.
        QVERIFY(!f.frame->router().createPopupMenu(res::kListPopupMenu, 2, f.frame.get()));
    }

    void trackedPopupReturnsTheChosenIdWithoutDispatching() {
        Frame f;
        QVERIFY(f.show());
        const auto choose = [](const QString& text) {
            // trackPopupMenu blocks until a choice is made. The zero-delay shot runs inside its
            // menu loop and picks the item.
            QTimer::singleShot(0, [text] {
                // The item, in the menu or its submenu.
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu);
                QList<QAction*> items = menu->actions();
                // Only the top menu and its direct submenus are searched.
                for (QAction* a : menu->actions())
                    if (a->menu())
                        items += a->menu()->actions();
                for (QAction* a : items)
                    if (a->text() == text) {
                        a->trigger();
                        break;
                    }
                // The menu is closed whether or not an item matched. With no match, trackPopupMenu
                // returns 0.
                menu->close();
            });
        };
        f.issued.clear();
        choose(QString::fromUtf8("Sil"));
        QCOMPARE(CommandRouter::trackPopupMenu(res::kListPopupMenu, 0, QPoint(50, 50), f.frame.get()), 32836);
        choose(QString::fromUtf8("Uydu İsmi"));
        QCOMPARE(CommandRouter::trackPopupMenu(res::kListPopupMenu, 0, QPoint(50, 50), f.frame.get()), 32835);
        choose(QString::fromUtf8("Şimdiki fav grubu hazırla"));
        QCOMPARE(CommandRouter::trackPopupMenu(res::kListPopupMenu, 1, QPoint(50, 50), f.frame.get()), 32849);
        choose(QStringLiteral("nothing"));
        QCOMPARE(CommandRouter::trackPopupMenu(res::kListPopupMenu, 1, QPoint(50, 50), f.frame.get()), 0);
        // The chosen ids were only returned, never dispatched.
        QVERIFY(f.issued.empty());
    }

    void toolbarButtonsIssueTheirIdsAndShowTheirTexts() {
        Frame f;
        QVERIFY(f.show());
        const QList<QAction*> acts = f.frame->toolBar()->actions();
        QCOMPARE(acts.size(), qsizetype(std::size(res::kToolbar128)));
        for (qsizetype i = 0; i < acts.size(); ++i) {
            const int id = res::kToolbar128[i];
            // A 0 in kToolbar128 stands for a separator.
            QCOMPARE(acts[i]->isSeparator(), id == 0);
            if (id == 0)
                continue;
            QCOMPARE(acts[i]->data().toInt(), id);
            auto* button = qobject_cast<QToolButton*>(f.frame->toolBar()->widgetForAction(acts[i]));
            QVERIFY(button);
            // Every non-separator button must carry an icon.
            QVERIFY(!button->icon().isNull());
            if (id == res::kCmdAppAbout)
                continue; // no handler in a bare frame, but check it issues below
            f.enableFor(id);
            f.issued.clear();
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(f.issued, std::vector<int>{id});
        }
        f.issued.clear();
        // The About action is triggered directly after being skipped in the loop; the comparison
        // shows it is the last action.
        acts.back()->trigger();
        QCOMPARE(f.issued, std::vector<int>{res::kCmdAppAbout});

        // Hovering the third button (read from the receiver).
        QAction* third = acts[3];
        QCOMPARE(third->toolTip(), QString::fromUtf8("Cihazdan Al (Ctrl+U)"));
        QWidget* button = f.frame->toolBar()->widgetForAction(third);
        // Hovering puts the action's status tip in the status bar. QTRY waits because this happens
        // through events.
        QTest::mouseMove(button, button->rect().center());
        QTRY_COMPARE(f.frame->statusBar()->currentMessage(), QString::fromUtf8("Cihazın Bilgilerini al."));
        // Moving off the button clears the message, and the idle pane shows "Hazır" again.
        QTest::mouseMove(f.frame->centralWidget(), QPoint(5, 5));
        QTRY_VERIFY(f.frame->statusBar()->currentMessage().isEmpty());
        QVERIFY(f.frame->messagePane()->isVisible());
        QCOMPARE(f.frame->messagePane()->text(), QString::fromUtf8("Hazır"));
    }

    void hoveringAMenuItemShowsItsStatusText() {
        Frame f;
        QVERIFY(f.show());
        QMenuBar* bar = f.frame->menuBar();
        QAction* seriTitle = bar->actions().at(1);
        // Clicking the menu bar at the centre of the second title opens its drop-down menu.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(seriTitle).center());
        QMenu* seri = seriTitle->menu();
        QTRY_VERIFY(seri->isVisible());
        QAction* upload = f.frame->router().action(res::kCmdUploadInfo);
        // Hovering the upload item inside the menu shows the same status text as its toolbar
        // button.
        QTest::mouseMove(seri, seri->actionGeometry(upload).center());
        QTRY_COMPARE(f.frame->statusBar()->currentMessage(), QString::fromUtf8("Cihazın Bilgilerini al."));
        seri->close();
    }

    void everyAcceleratorIssuesItsId() {
        Frame f;
        QVERIFY(f.show());
        for (const res::Accelerator& a : res::kAccelerators128) {
            f.enableFor(a.id);
            f.issued.clear();
            // The key text is parsed by QKeySequence, and only its first key combination is sent.
            const QKeySequence seq(QString::fromUtf8(a.key));
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : f.frame.get();
            QTest::keyClick(target, seq[0].key(), seq[0].keyboardModifiers());
            QCOMPARE(f.issued, std::vector<int>{a.id});
        }
    }

    void acceleratorsWinOverAnEditsOwnKeys() {
        Frame f;
        QVERIFY(f.show());
        // Loads data; the page itself is set explicitly on the next line.
        f.enableFor(res::kCmdPageTv);
        f.view().OnPageCommand(1);
        auto* pcr = f.view().item<QLineEdit>(res::kIdcPcrPid);
        pcr->setFocus();
        QTRY_VERIFY(pcr->hasFocus());
        f.issued.clear();
        // Ctrl+C in a line edit would normally be handled by the edit itself. The test expects the
        // frame's copy command to be issued instead, and then F3 to switch to page 2.
        QTest::keyClick(pcr, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(pcr, Qt::Key_F3);
        QCOMPARE(f.issued, (std::vector<int>{res::kCmdEditCopy, res::kCmdPageRadio}));
        QCOMPARE(f.view().viewPage(), 2);
    }

    void pageKeyWithoutDatabaseIsRefused() {
        Frame f;
        f.doc->setHasData(false);
        // Page 0 is laid out with no data loaded.
        f.view().LayoutPage(0);
        QVERIFY(f.show());
        f.frame->router().updateUI();
        QVERIFY(!f.frame->router().action(res::kCmdPageTv)->isEnabled());
        f.issued.clear();
        // The key goes straight to the frame. Its action is disabled, so nothing is issued, the
        // view stays on page 0, and page 1 is never shown.
        QTest::keyClick(f.frame.get(), Qt::Key_F2);
        QVERIFY(f.issued.empty());
        QCOMPARE(f.view().viewPage(), 0);
        QVERIFY(!f.view().pageShown(1));
    }

    void enableAndCheckRules() {
        // Expected per page 0..3 when loaded ('1' enabled); unloaded column last.
        struct Case {
            int id;
            const char* enabled; // pages 0,1,2,3 then unloaded
        } cases[] = {
            {57601, "11111"}, {32778, "11111"}, {32810, "11111"}, {57664, "11111"}, {57665, "11111"},
            {57603, "11110"}, {57604, "11110"}, {32779, "11110"}, {32780, "11110"}, {32781, "11110"},
            {32782, "11110"}, {32783, "11110"}, {32790, "10000"}, {32791, "10000"}, {32792, "10000"},
            {32793, "10000"}, {32789, "01000"}, {32837, "01000"}, {32838, "01000"}, {32839, "01000"},
            {32840, "01000"}, {32788, "00100"}, {32841, "00100"}, {32842, "00100"}, {32843, "00100"},
            {32844, "00100"}, {32784, "00010"}, {32785, "00010"}, {32786, "00010"}, {57634, "11111"},
            {57635, "11111"}, {57637, "11111"}, {32845, "11111"}, {32850, "11111"},
        };
        Frame f;
        CommandRouter& r = f.frame->router();
        for (int page = 0; page <= 4; ++page) {
            // Index 4 is not a page: it is the unloaded column, and the view keeps the last page
            // it was on.
            const bool loaded = page < 4;
            f.doc->setHasData(loaded);
            if (loaded)
                f.view().OnPageCommand(page);
            r.updateUI();
            for (const Case& c : cases) {
                // Character number page of the string gives the expected state; "10000", for
                // example, means enabled only on loaded page 0.
                QVERIFY2(r.action(c.id)->isEnabled() == (c.enabled[page] == '1'),
                         qPrintable(QStringLiteral("id %1 page %2").arg(c.id).arg(page)));
            }
            if (loaded)
                for (int p = 0; p < 4; ++p)
                    QCOMPARE(r.action(res::kCmdPageSatellite + p)->isChecked(), p == page);
        }
    }

    void captionAndStatusBar() {
        Frame f;
        QCOMPARE(f.frame->windowTitle(), QStringLiteral("MERIDOVANE-KORVANEX Loader   "));
        QStringList panes;
        for (QLabel* l : f.frame->indicators())
            panes << l->text();
        // The indicator panes appear in this order.
        QCOMPARE(panes, (QStringList{"CAP", "NUM", "SCRL"}));
    }

    void dragResizeIsUndoneMaximiseIsNot() {
        Frame f;
        QVERIFY(f.show());
        const QSize normal = f.frame->normalSize();
        QCOMPARE(f.frame->size(), normal);
        // The frame fits the form: nothing is scaled at start.
        QCOMPARE(f.view().minTrackSize(), f.view().formSize());
        QTRY_COMPARE(f.view().size(), f.view().formSize());
        QCOMPARE(f.view().minimumSize(), f.view().minTrackSize());
        // A larger resize, as a drag would make, is put back to the normal size.
        f.frame->resize(normal + QSize(40, 30));
        QTRY_COMPARE(f.frame->size(), normal);
        // Maximising is allowed to change the size, and showNormal returns the frame to the normal
        // size.
        f.frame->showMaximized();
        QTRY_VERIFY(f.frame->isMaximized());
        QTRY_VERIFY(f.frame->size() != normal);
        f.frame->showNormal();
        QTRY_COMPARE(f.frame->size(), normal);
    }
};

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
