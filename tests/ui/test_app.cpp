// Start-up, the splash, the About box and the message boxes.
#include "app/aboutdlg.h"
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "app/tovanelapp.h"
#include "app/userguidewnd.h"
#include "isolatedsettings.h"
#include "platform/appsettings.h"
#include "platform/qtprompter.h"
#include "resources/commandids.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"

#include <tovanel/version.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <thread>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

// Runs `inspect` on the next modal window once it is shown, then closes it
// with the button `inspect` returns.
void onNextModal(std::function<QAbstractButton*(QWidget*)> inspect, bool* seen) {
    // The timer has no parent, so it outlives this call. It polls every 10 ms and fires inside
    // whatever event loop the later call runs while it shows its modal window.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, inspect, seen] {
        // Ticks before any modal window is shown just return, and the timer keeps polling until
        // one appears.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // The timer is stopped before inspect runs, so one helper acts on one modal window only.
        // deleteLater is used because the timer is still emitting the signal that runs this
        // lambda.
        timer->stop();
        timer->deleteLater();
        *seen = true;
        // When inspect returns null, the window is closed instead of clicked, and the answer
        // depends on how that window treats a close.
        if (QAbstractButton* b = inspect(modal))
            b->click();
        else
            modal->close();
    });
    timer->start();
}

// Turns each button into the decimal value of its standard-button enum, then sorts the values as
// text and joins them with commas. Checks then ignore the order in which the platform lays the
// buttons out. A box with only OK gives just that one number.
QString buttonTexts(QMessageBox* box) {
    QStringList t;
    for (QAbstractButton* b : box->buttons())
        t << QString::number(int(box->standardButton(b)));
    std::sort(t.begin(), t.end());
    return t.join(',');
}

} // namespace

// Each slot builds its own CTovanelApp or prompter and checks start-up, the splash, the About box
// or message boxes through it.
class TestApp : public QObject {
    Q_OBJECT
  private slots:
    // QtTest runs init before every test function. splashEnabled is static and shared, so
    // resetting it here keeps one test's false from carrying into the next test.
    void init() { CSplashWnd::splashEnabled = true; }

    // What the editor stores (recent files, the window's place) goes to the
    // test's own folder, whichever names the application sets.
    void settingsStayOutOfTheUsersOwn() {
        // The flag is cleared before InitInstance, so this start-up creates no splash.
        CSplashWnd::splashEnabled = false;
        CTovanelApp app;
        // InitInstance takes the argument list with the program name first, as in argv.
        QVERIFY(app.InitInstance({"tovanel"}));
        // The settings object is built after InitInstance, once the application has set the names
        // it uses. fileName then reports where its settings really go.
        const QString stored = AppSettings().fileName();
        QVERIFY2(stored.startsWith(test::isolatedSettingsFolder() + QLatin1Char('/')), qPrintable(stored));
        // Nor in the user's own: on Linux anywhere in the home folder. On
        // Windows the home folder holds the temporary one; the user's own are
        // the registry (no file, so the check above fails on it) or the
        // files Qt keeps in %APPDATA%.
#ifdef Q_OS_WIN
        const QString usersOwn = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
        // An empty APPDATA would make the prefix just "/". A Windows path that starts with a drive
        // letter would then pass the check below without testing anything.
        QVERIFY(!usersOwn.isEmpty());
#else
        const QString usersOwn = QDir::homePath();
#endif
        // The trailing slash stops a sibling folder from matching just because its name begins
        // with the same text. For example, a home of /home/u does not match /home/u2/x.
        QVERIFY2(!stored.startsWith(usersOwn + QLatin1Char('/')), qPrintable(stored));
        // Closes the window InitInstance showed, before app is destroyed at the end of the scope.
        app.mainFrame()->close();
    }

    // ParseCommandLine is static and needs no instance. The first non-switch argument becomes the
    // file, and "-Embedding" or "/Automation" turn the splash off.
    void commandLine() {
        const QString exe = QStringLiteral("tovanel");
        auto cl = CTovanelApp::ParseCommandLine({exe});
        QVERIFY(cl.fileName.isEmpty());
        QVERIFY(cl.showSplash);
        // With only a file argument, the splash stays on.
        cl = CTovanelApp::ParseCommandLine({exe, "list.std"});
        QCOMPARE(cl.fileName, QStringLiteral("list.std"));
        // Switches may come before the file. When two files are given, only the first is kept.
        cl = CTovanelApp::ParseCommandLine({exe, "-Embedding", "a.std", "b.std"});
        QCOMPARE(cl.fileName, QStringLiteral("a.std"));
        QVERIFY(!cl.showSplash);
        QVERIFY(!CTovanelApp::ParseCommandLine({exe, "/Automation"}).showSplash);
        // A leading slash alone does not make an argument a switch: /tmp/x.std is still taken as
        // the file.
        QCOMPARE(CTovanelApp::ParseCommandLine({exe, "/tmp/x.std"}).fileName, QStringLiteral("/tmp/x.std"));
    }

    void fileOnTheCommandLineOpensOnPageZero() {
        CSplashWnd::splashEnabled = false;
        QTemporaryDir dir;
        const QString path = dir.filePath("twin.std");
        // makeLoadedDoc builds a document for model code 1006, and writeStd saves it to the
        // temporary path. The test stops if the save fails.
        QVERIFY(test::writeStd(*test::makeLoadedDoc(1006), path));
        CTovanelApp app;
        QVERIFY(app.InitInstance({"tovanel", path}));
        CMainFrame* frame = app.mainFrame();
        QVERIFY(frame->isVisible());
        // The title keeps its trailing spaces and does not name the opened file; the file pane
        // below does.
        QCOMPARE(frame->windowTitle(), QStringLiteral("MERIDOVANE-KORVANEX Loader   "));
        QVERIFY(app.document().hasData());
        QCOMPARE(app.document().m_modelCode, 1006);
        CTovanelView& view = frame->view();
        QVERIFY(view.GetDlgItem(1001)->isVisible());
        QVERIFY(view.GetDlgItem(1003)->isVisible());
        QCOMPARE(qobject_cast<QLabel*>(view.GetDlgItem(1065))->text(),
                 QStringLiteral("Twin-Tuner PVR Model"));
        QVERIFY(!view.GetDlgItem(1040)->isVisible());
        // The status bar says what was opened, over the idle pane, and the
        // permanent pane names the file.
        QCOMPARE(frame->statusBar()->currentMessage(),
                 QString::fromUtf8("Açıldı: ") + QDir::toNativeSeparators(path));
        // QTRY_VERIFY waits, because the idle pane is hidden once the status message shown over it
        // takes effect.
        QTRY_VERIFY(!frame->messagePane()->isVisible());
        QCOMPARE(frame->filePane()->text(), QStringLiteral("twin.std"));

        // F1..F4 switch pages.
        QVERIFY(QTest::qWaitForWindowActive(frame));
        // The three arrays are read in step. Each key should land on the page at the same index
        // and show that page's control, and F1 comes last so that page 0 is entered from another
        // page.
        const int keys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F1};
        const int pages[] = {1, 2, 3, 0};
        const int shown[] = {1020, 1038, 1047, 1090};
        for (int i = 0; i < 4; ++i) {
            // Keys go to the focused widget, as a real key press would, with the frame used when
            // nothing has focus.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
            QTest::keyClick(target, Qt::Key(keys[i]));
            // The page is checked right after keyClick, so the switch must finish within the key
            // event itself.
            QCOMPARE(view.viewPage(), pages[i]);
            QVERIFY(view.GetDlgItem(shown[i])->isVisible());
        }
    }

    // Every control of every page, and the status bar's panes, lie inside
    // the window at its fixed size.
    void formFitsItsWindow() {
        CSplashWnd::splashEnabled = false;
        QTemporaryDir dir;
        const QString path = dir.filePath("twin.std");
        QVERIFY(test::writeStd(*test::makeLoadedDoc(1006), path));
        CTovanelApp app;
        QVERIFY(app.InitInstance({"tovanel", path}));
        CMainFrame* frame = app.mainFrame();
        CTovanelView& view = frame->view();
        // view.rect() has its origin at zero, the same coordinates as geometry() of a widget whose
        // parent is the view.
        const QRect inside = view.rect();
        // Pages are laid out from 3 down to 0, so each page is checked after another page has been
        // shown, and the view ends on page 0.
        for (int page = 3; page >= 0; --page) {
            view.OnPageCommand(page);
            for (QWidget* w : view.controls()) {
                // Controls that belong to other pages are hidden here and skipped. Only what the
                // current page shows must fit.
                if (!w->isVisible())
                    continue;
                const QRect r = w->geometry();
                if (!inside.contains(r))
                    qWarning() << "control" << w->objectName() << r << "outside" << inside;
                QVERIFY(inside.contains(r));
            }
        }
        // The view, mapped into frame coordinates, must lie wholly inside the frame.
        QVERIFY(frame->rect().contains(QRect(view.mapTo(frame, QPoint()), view.size())));
        // The view is shown at the form's design size, not scaled.
        QCOMPARE(view.size(), view.formSize());
        for (QLabel* pane : frame->indicators()) {
            // A pane's own geometry is relative to the status bar, so its rectangle is rebuilt in
            // frame coordinates.
            const QRect r(pane->mapTo(frame, QPoint()), pane->size());
            if (!frame->rect().contains(r))
                qWarning() << "pane" << pane->text() << r << "outside" << frame->rect();
            QVERIFY(frame->rect().contains(r));
            // The right edge must stop short of the frame's last pixel column. For a width of 600,
            // r.right() may be at most 598.
            QVERIFY(r.right() < frame->width() - 1);
            // The pane's inner width must hold its full text as drawn in its font, so no text is
            // clipped.
            QVERIFY(pane->contentsRect().width() >= pane->fontMetrics().horizontalAdvance(pane->text()));
        }
    }

    // With no file argument, the document has no data and every control of the view is hidden. The
    // title is the same as when a file is opened.
    void startedWithoutAFileShowsTheEmptyForm() {
        CSplashWnd::splashEnabled = false;
        CTovanelApp app;
        QVERIFY(app.InitInstance({"tovanel"}));
        QVERIFY(!app.document().hasData());
        for (QWidget* w : app.mainFrame()->view().controls())
            QVERIFY(!w->isVisible());
        QCOMPARE(app.mainFrame()->windowTitle(), QStringLiteral("MERIDOVANE-KORVANEX Loader   "));
    }

    // The splash is on here, via init. The first F3 only dismisses the splash, so the page stays
    // 0, and only the second F3 reaches page 2.
    void splashSwallowsTheFirstKey() {
        QTemporaryDir dir;
        const QString path = dir.filePath("normal.std");
        QVERIFY(test::writeStd(*test::makeLoadedDoc(1000), path));
        CTovanelApp app;
        QVERIFY(app.InitInstance({"tovanel", path}));
        // splashInstance is the static pointer to the showing splash. The checks below rely on it
        // being null once the splash has gone.
        QVERIFY(CSplashWnd::splashInstance);
        QVERIFY(CSplashWnd::splashInstance->isVisible());
        CMainFrame* frame = app.mainFrame();
        // The frame is activated and waited for, so the key events go to a window that has focus.
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
        QTest::keyClick(target, Qt::Key_F3);
        QVERIFY(!CSplashWnd::splashInstance);
        // Still on page 0: the first key was spent on the splash.
        QCOMPARE(frame->view().viewPage(), 0);
        target = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
        QTest::keyClick(target, Qt::Key_F3);
        QCOMPARE(frame->view().viewPage(), 2);
    }

    void splashSwallowsTheFirstClickAndEndsByItself() {
        CTovanelApp app;
        QVERIFY(app.InitInstance({"tovanel"}));
        QVERIFY(CSplashWnd::splashInstance);
        // A mouse click on a control also dismisses the splash. The click's own effect is not
        // checked.
        QTest::mouseClick(app.mainFrame()->view().GetDlgItem(1001), Qt::LeftButton);
        QVERIFY(!CSplashWnd::splashInstance);

        // A second start-up shows it again; it goes after 1.5 s by itself.
        CTovanelApp again;
        // The first app still exists in this scope, and the second InitInstance creates a new
        // splash.
        QVERIFY(again.InitInstance({"tovanel"}));
        QVERIFY(CSplashWnd::splashInstance);
        // The running timer uses the class constant, so the 1.5 s in the comment above comes from
        // kSplashMilliseconds and not from a literal here.
        QCOMPARE(CSplashWnd::splashInstance->timerInterval(), CSplashWnd::kSplashMilliseconds);
        QElapsedTimer shown;
        shown.start();
        // QTRY processes events while it waits, which lets the splash timer fire. The 20 s limit
        // leaves room on slow machines, and the elapsed time is only logged, not compared.
        QTRY_VERIFY_WITH_TIMEOUT(!CSplashWnd::splashInstance, 20000);
        qInfo("the splash went by itself after %lld ms", static_cast<long long>(shown.elapsed()));
    }

    // The About box and the Help menu show no web address: the box links to
    // the guide, which opens in the language shown.
    void aboutBox() {
        CSplashWnd::splashEnabled = false;
        CTovanelApp app;
        QVERIFY(app.InitInstance({"tovanel"}));
        // Every item of every drop-down menu is checked for "://", which any address with a scheme
        // contains.
        for (QAction* menu : app.mainFrame()->menuBar()->actions())
            if (menu->menu())
                for (QAction* item : menu->menu()->actions())
                    QVERIFY2(!item->text().contains(QStringLiteral("://")), qPrintable(item->text()));
        // The lambda fills these from inside the About box's event loop, and they are read after
        // dispatch returns.
        bool seen = false;
        QString okText, link, version;
        // anyRadio starts true, so a handler that never ran cannot satisfy the !anyRadio check.
        bool anyRadio = true;
        onNextModal(
            [&](QWidget* modal) -> QAbstractButton* {
                // Children are found by object name. A missing OK button leaves okText empty, and
                // the null return closes the box instead.
                auto* ok = modal->findChild<QPushButton*>("idok");
                okText = ok ? ok->text() : QString();
                anyRadio = modal->findChild<QRadioButton*>() != nullptr;
                if (auto* l = modal->findChild<QLabel*>("guideLink"))
                    link = l->text();
                if (auto* v = modal->findChild<QLabel*>("version"))
                    version = v->text();
                return ok;
            },
            &seen);
        // seen is already true right after dispatch, so dispatch returns only after the helper has
        // dealt with the box it opened.
        app.mainFrame()->router().dispatch(res::kCmdAppAbout);
        QVERIFY(seen);
        QCOMPARE(okText, QStringLiteral("Tamam"));
        QVERIFY(!anyRadio);
        // The link's target is "#", not an address, so activating it is handled inside the
        // application.
        QCOMPARE(link, QStringLiteral("<a href=\"#\">Kullanım kılavuzu</a>"));
        // The release the command-line programs print with --version.
        QCOMPARE(version, QStringLiteral("Tovanel ") + QString::fromLatin1(kVersion));

        // Following the link closes the box and opens the guide.
        QVERIFY(!app.userGuide());
        // seen is reset so the next check proves the box opened a second time.
        seen = false;
        onNextModal(
            [&](QWidget* modal) -> QAbstractButton* {
                // Emitting linkActivated with "#" acts as a click on the link.
                if (auto* l = modal->findChild<QLabel*>("guideLink"))
                    emit l->linkActivated(QStringLiteral("#"));
                return nullptr;
            },
            &seen);
        app.mainFrame()->router().dispatch(res::kCmdAppAbout);
        QVERIFY(seen);
        // userGuide() was null before and is now a visible window, created by following the link.
        QVERIFY(app.userGuide() && app.userGuide()->isVisible());
    }

    void messageBoxesCarryCaptionIconAndButtons() {
        CQtPrompter prompter;
        bool seen = false;
        QString caption, text, buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // inspect is a factory. Given a pick function, it returns a handler that records the box's
        // caption, text, icon and buttons, then clicks the button pick chooses. pick is captured
        // by value because the handler runs after inspect has returned, when its parameter no
        // longer exists. The recorded strings are captured by reference and live in the test's
        // scope.
        auto inspect = [&](QAbstractButton* (*pick)(QMessageBox*)) {
            return [&, pick](QWidget* modal) -> QAbstractButton* {
                auto* box = qobject_cast<QMessageBox*>(modal);
                // A modal window that is not a QMessageBox is closed without recording anything.
                if (!box)
                    return nullptr;
                caption = box->windowTitle();
                text = box->text();
                icon = box->icon();
                buttons = buttonTexts(box);
                return pick(box);
            };
        };
        onNextModal(inspect([](QMessageBox* b) { return b->button(QMessageBox::Ok); }), &seen);
        // PromptIcon::Error should appear as QMessageBox::Critical, with OK as the only button.
        prompter.message("Not Satellite Data File!", "Cihaz Güncelleniyor", PromptIcon::Error);
        QVERIFY(seen);
        QCOMPARE(caption, QString::fromUtf8("Cihaz Güncelleniyor"));
        QCOMPARE(text, QStringLiteral("Not Satellite Data File!"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QString::number(QMessageBox::Ok));

        seen = false;
        onNextModal(inspect([](QMessageBox* b) { return b->button(QMessageBox::Yes); }), &seen);
        // askYesNo returns true when Yes is clicked.
        QVERIFY(prompter.askYesNo("Delete Current information?", "Warnning", PromptIcon::Warning));
        QVERIFY(seen);
        QCOMPARE(caption, QStringLiteral("Warnning"));
        QCOMPARE(icon, QMessageBox::Warning);
        // The expected list is built and sorted the same way as buttonTexts, so both sides compare
        // in the same order.
        QStringList yn{QString::number(QMessageBox::Yes), QString::number(QMessageBox::No)};
        std::sort(yn.begin(), yn.end());
        QCOMPARE(buttons, yn.join(','));

        seen = false;
        onNextModal(inspect([](QMessageBox* b) { return b->button(QMessageBox::No); }), &seen);
        // Clicking No makes askYesNo return false.
        QVERIFY(!prompter.askYesNo("Delete This Service?", "Warnning", PromptIcon::Warning));
        QVERIFY(seen);
    }

    // A question whose Enter and Escape stand on different buttons: the
    // read's question keeps Enter on "Yerine koy" and Escape on "İptal".
    void aKeyedChoiceSetsItsDefaultAndEscapeButtons() {
        CQtPrompter prompter;
        // The buttons are indexed 0 to 2. The arguments 0 and 2 passed below become the Enter and
        // Escape buttons, as the checks on byDefault and byEscape show.
        const std::array<std::string_view, 3> buttons = {"Yerine koy", "Yanına al", "İptal"};
        // The loop runs twice: once it answers with the default button, once with the escape
        // button. It expects index 0 and index 2 back.
        for (const bool enter : {true, false}) {
            bool seen = false;
            QString byDefault, byEscape;
            onNextModal(
                [&](QWidget* modal) -> QAbstractButton* {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    // If either button is missing, the box is closed. byDefault and byEscape then
                    // stay empty, and the comparisons below fail.
                    if (!box || !box->defaultButton() || !box->escapeButton())
                        return nullptr;
                    byDefault = box->defaultButton()->text();
                    byEscape = box->escapeButton()->text();
                    // defaultButton returns a QPushButton* and escapeButton a QAbstractButton*.
                    // The cast gives the conditional operator one common type.
                    return enter ? static_cast<QAbstractButton*>(box->defaultButton()) : box->escapeButton();
                },
                &seen);
            const std::size_t chosen = prompter.askChoiceKeyed("Cihazdaki liste açık listenin yerine mi geçsin, yanına mı alınsın?", "Warnning",
                                                               PromptIcon::Question, buttons, 0, 2);
            QVERIFY(seen);
            QCOMPARE(byDefault, QStringLiteral("Yerine koy"));
            QCOMPARE(byEscape, QString::fromUtf8("İptal"));
            // askChoiceKeyed returns the index in buttons of the button clicked, not a Qt enum
            // value.
            QCOMPARE(chosen, enter ? std::size_t{0} : std::size_t{2});
        }
    }

    void questionsFromAWorkerThreadAreAskedOnTheUiThread() {
        CQtPrompter prompter;
        bool seen = false;
        bool onUiThread = false;
        onNextModal(
            [&](QWidget* modal) -> QAbstractButton* {
                onUiThread = QThread::currentThread() == qApp->thread();
                auto* box = qobject_cast<QMessageBox*>(modal);
                return box ? box->button(QMessageBox::Yes) : nullptr;
            },
            &seen);
        // -1 means no answer yet; the worker stores 1 for Yes and 0 for No. The value is atomic
        // because the worker writes it and this thread reads it.
        std::atomic<int> answer{-1};
        // The prompter is called from off the UI thread, and the check below expects its box to be
        // answered on the UI thread.
        std::thread worker([&] {
            answer =
                prompter.askYesNo("Delete Current information?", "Warnning", PromptIcon::Warning) ? 1 : 0;
        });
        // Joined on every way out: a failed check below returns early, and a
        // joinable thread at the end of the scope would end the whole run.
        struct JoinWorker {
            // The references stay valid in the destructor. answer and worker are declared before
            // joinWorker, so they are destroyed after it.
            std::thread& worker;
            std::atomic<int>& answer;
            ~JoinWorker() {
                // A question nobody answered would hold the worker for ever.
                QTimer closer;
                // Closes any modal window every 50 ms, so a question left open still returns and
                // the worker can finish.
                QObject::connect(&closer, &QTimer::timeout, [] {
                    if (QWidget* modal = QApplication::activeModalWidget())
                        modal->close();
                });
                closer.start(50);
                // processEvents keeps the UI thread's loop running while the worker still waits on
                // its question. Joining straight away would block on a thread that is itself
                // waiting on this one.
                while (answer == -1)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                worker.join();
            }
        } joinWorker{worker, answer};
        // QTRY processes events while it waits, which lets the question from the worker be shown
        // and answered on this thread.
        QTRY_VERIFY(answer != -1);
        QVERIFY(seen);
        QVERIFY(onUiThread);
        // 1 means the worker's askYesNo got Yes, the button the handler clicked.
        QCOMPARE(answer.load(), 1);
    }
};

// QTEST_MAIN creates the QApplication that these widget tests need.
QTEST_MAIN(TestApp)
#include "test_app.moc"
