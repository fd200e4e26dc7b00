// The two interfaces: which language a run uses, the live switch in the Help
// menu, the English catalogue over every menu, form control, dialog and
// message, the mended hints, and what the status bar says after a command.
#include "app/editorassembly.h"
#include "app/aboutdlg.h"
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "app/tovanelapp.h"
#include "app/userguidewnd.h"
#include "cataloguereader.h"
#include "commands/listoutputcommands.h"
#include "dialogs/backupsdlg.h"
#include "dialogs/favoritegroupdlg.h"
#include "dialogs/newsatellitedlg.h"
#include "dialogs/serialportdlg.h"
#include "dialogs/servicenamedlg.h"
#include "dialogs/transponderdlg.h"
#include "fakechoosers.h"
#include "loadeddoc.h"
#include "pages/servicetablemodel.h"
#include "pages/tablepage.h"
#include "platform/appsettings.h"
#include "platform/commandrouter.h"
#include "platform/language.h"
#include "platform/qtprompter.h"
#include "resources/commandids.h"
#include "resources/coretexts.h"
#include "resources/form.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "tempdir.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/favoritelistbox.h"
#include "widgets/servicelistbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

void switchTo(Language language) {
    LanguageSwitch::instance().apply(language);
    // Qt posts the change events to the windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

struct Frame {
    std::unique_ptr<CTovanelDoc> doc = test::makeLoadedDoc(1000);
    test::FakePrompter prompter;
    test::FakeFileChooser chooser;
    std::unique_ptr<CMainFrame> frame;

    Frame() {
        doc->setPrompter(&prompter);
        frame = std::make_unique<CMainFrame>(*doc);
        frame->view().setFileChooser(&chooser);
        frame->view().OnInitialUpdate();
        frame->retranslate();
    }
    QWidget* control(int id) const {
        return frame->view().findChild<QWidget*>(QStringLiteral("idc%1").arg(id));
    }
    QAction* action(int id) const { return frame->router().action(id); }
    QStringList menuTitles() const {
        QStringList t;
        for (QAction* a : frame->menuBar()->actions())
            t << a->text();
        return t;
    }
    QString status() const { return frame->statusBar()->currentMessage(); }
};

// Every text a widget tree shows: titles, labels, buttons, items, place
// holders and tool tips, with the menus of its actions.
void collectMenu(const QMenu* menu, QStringList& out) {
    out << menu->title();
    for (QAction* a : menu->actions()) {
        out << a->text() << a->statusTip() << a->toolTip();
        if (a->menu())
            collectMenu(a->menu(), out);
    }
}

void collectWidgets(const QWidget* root, QStringList& out) {
    QList<const QWidget*> all{root};
    for (const QWidget* w : root->findChildren<QWidget*>())
        all << w;
    for (const QWidget* w : all) {
        out << w->windowTitle() << w->toolTip();
        if (auto* l = qobject_cast<const QLabel*>(w))
            out << l->text();
        else if (auto* b = qobject_cast<const QAbstractButton*>(w))
            out << b->text();
        else if (auto* g = qobject_cast<const QGroupBox*>(w))
            out << g->title();
        else if (auto* c = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
        } else if (auto* e = qobject_cast<const QLineEdit*>(w))
            out << e->placeholderText();
    }
}

// What every window of a running editor shows, opened through its commands:
// the menus and the two right-click menus, the form on each page with its
// rows, the status bar, each dialog while it is open, the guide and the
// comparison window.
struct Walk {
    QStringList texts;
    QStringList dialogs;

    void collect(const QWidget* root) {
        collectWidgets(root, texts);
        for (const QListWidget* l : root->findChildren<QListWidget*>())
            for (int r = 0; r < l->count(); ++r)
                texts << l->item(r)->text();
    }
    // Runs `open`, collects the modal dialog it shows and closes it.
    void throughDialog(const QString& what, const std::function<void()>& open) {
        bool seen = false;
        // Looks for the dialog while the command's own loop runs it; stops
        // with the command.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible()) {
                poll.stop();
                collect(d);
                seen = true;
                d->reject();
            }
        });
        poll.start();
        open();
        if (seen)
            dialogs << what;
    }
};

// Letters only Turkish uses; none may be left in the English interface
// except in the name of the Turkish interface itself.
bool looksTurkish(const QString& text) {
    if (text.contains(QString::fromUtf8("Türkçe")))
        return false;
    for (QChar c : QString::fromUtf8("çğıİöşüÇĞÖŞÜ"))
        if (text.contains(c))
            return true;
    return false;
}

// Every message box text of the editor and of the core, with its caption.
std::vector<res::MessageText> editorMessages() {
    using namespace res;
    return {kAskDeleteCurrentInfo,
            kAskSaveChanges,
            kReadFailMemory,
            kReadFailTimeOut,
            kReadFailCrc,
            kReadFailGeneric,
            kHaveNoStbInfo,
            kDownloadFail,
            kProgressFail,
            kAskDeleteService,
            kAskDeleteSpecialTv,
            kAskDeleteSpecialRadio,
            kFavoriteGroupsFull,
            kFavoriteNameNeeded,
            kFavoriteNameExists,
            kFavoriteGroupsEmpty,
            kFavoriteNameTooLong,
            kFavoriteGroupFull,
            kFavoriteKindLocked,
            kAskDeleteFavoriteGroup,
            kAskDeleteFavoriteItem,
            kServiceNameTooLong,
            kServiceIndexTooBig,
            kServiceIndexTooSmall,
            kAskReplaceTaggedFile,
            kNoDuplicateServices,
            kAskTakeReferenceFavorites};
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
    test::TempDir m_settings;

  private slots:
    void initTestCase() {
        CSplashWnd::splashEnabled = false;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path().string()));
        QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
        // The editor's own settings key, as the start-up sets it, in a folder of the test's.
        QCoreApplication::setApplicationName(toQString(res::loadString(res::kIdsAppTitle)));
    }
    void init() {
        AppSettings().clear();
        switchTo(Language::Turkish);
    }
    void cleanupTestCase() { switchTo(Language::Turkish); }

    void theLanguageOfARun_data() {
        QTest::addColumn<QVariant>("commandLine");
        QTest::addColumn<QVariant>("remembered");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("english");
        const QVariant none;
        const auto s = [](const char* v) { return QVariant(QString::fromLatin1(v)); };
        QTest::newRow("Turkish locale") << none << none << "tr_TR" << false;
        QTest::newRow("English locale") << none << none << "en_US" << true;
        QTest::newRow("any other locale") << none << none << "de_DE" << true;
        QTest::newRow("C locale") << none << none << "C" << true;
        QTest::newRow("remembered en over a Turkish locale") << none << s("en") << "tr_TR" << true;
        QTest::newRow("remembered tr over an English locale") << none << s("tr") << "en_GB" << false;
        QTest::newRow("unknown remembered value") << none << s("fr") << "tr_TR" << false;
        QTest::newRow("command line over the remembered one") << s("en") << s("tr") << "tr_TR" << true;
        QTest::newRow("command line in capitals") << s("TR") << s("en") << "en_US" << false;
        QTest::newRow("unknown command line value") << s("xx") << s("en") << "tr_TR" << true;
    }
    void theLanguageOfARun() {
        QFETCH(QVariant, commandLine);
        QFETCH(QVariant, remembered);
        QFETCH(QString, locale);
        QFETCH(bool, english);
        const std::optional<QString> cl =
            commandLine.isValid() ? std::optional<QString>(commandLine.toString()) : std::nullopt;
        QCOMPARE(chooseLanguage(cl, remembered, QLocale(locale)) == Language::English, english);
    }

    void langOptionOverridesOneRunOnly() {
        AppSettings().setValue(QString::fromLatin1(kLanguageSettingsKey), QStringLiteral("en"));
        CTovanelApp::ApplyStartupLanguage(QStringLiteral("tr"));
        QCOMPARE(LanguageSwitch::instance().current(), Language::Turkish);
        QCOMPARE(AppSettings().value(QString::fromLatin1(kLanguageSettingsKey)).toString(),
                 QStringLiteral("en"));
        CTovanelApp::ApplyStartupLanguage(std::nullopt);
        QCOMPARE(LanguageSwitch::instance().current(), Language::English);
        QCOMPARE(uiText("Menu", "&Dosya"), QStringLiteral("&File"));
        switchTo(Language::Turkish);
    }

    void theHelpMenuSwitchesAtOnceAndRemembers() {
        Frame f;
        f.frame->router().updateUI();
        QVERIFY(f.action(res::kCmdLanguageTurkish)->isChecked());
        QVERIFY(!f.action(res::kCmdLanguageEnglish)->isChecked());
        QCOMPARE(f.menuTitles().last(), QString::fromUtf8("&Yardım"));

        QVERIFY(f.frame->router().dispatch(res::kCmdLanguageEnglish));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(f.menuTitles(), (QStringList{"&File", "Se&rial", "&View", "F&unctions", "&Help"}));
        QCOMPARE(f.action(res::kCmdFileOpen)->text(), QStringLiteral("&Open...\tCtrl+O"));
        QCOMPARE(f.action(res::kCmdUploadInfo)->toolTip(), QStringLiteral("Read from receiver (Ctrl+U)"));
        QCOMPARE(f.action(res::kCmdDownloadInfo)->statusTip(),
                 QStringLiteral("Write the channel list to the receiver."));
        QCOMPARE(f.frame->messagePane()->text(), QStringLiteral("Ready"));
        QCOMPARE(f.frame->filePane()->text(), QStringLiteral("No file"));
        QCOMPARE(qobject_cast<QLabel*>(f.control(1009))->text(), QStringLiteral("Satellite"));
        QCOMPARE(qobject_cast<QAbstractButton*>(f.control(res::kIdcLnbPower))->text(),
                 QStringLiteral("LNB power"));
        QCOMPARE(qobject_cast<QComboBox*>(f.control(res::kIdcDiseqc))->itemText(0),
                 QStringLiteral("Disabled"));
        QVERIFY(f.control(res::kIdcFavoriteList)
                    ->toolTip()
                    .contains(QStringLiteral("a double-click on a service adds it to the group")));
        QVERIFY(f.action(res::kCmdLanguageEnglish)->isChecked());
        QCOMPARE(AppSettings().value(QString::fromLatin1(kLanguageSettingsKey)).toString(),
                 QStringLiteral("en"));

        // Back in Turkish every text is the table's own again.
        QVERIFY(f.frame->router().dispatch(res::kCmdLanguageTurkish));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(AppSettings().value(QString::fromLatin1(kLanguageSettingsKey)).toString(),
                 QStringLiteral("tr"));
        QStringList titles;
        for (const res::MenuEntry& e : res::kMenu128) {
            if (e.kind == res::MenuKind::Item) {
                QCOMPARE(f.action(e.id)->text(), QString::fromUtf8(e.text));
                QCOMPARE(f.action(e.id)->statusTip(), toQString(res::statusText(e.id)));
            }
        }
        QCOMPARE(f.menuTitles(),
                 (QStringList{QString::fromUtf8("&Dosya"), "&Seri", QString::fromUtf8("&Göz At"),
                              "F&onksiyonlar", QString::fromUtf8("&Yardım")}));
        for (int id : res::kToolbar128)
            if (id != 0 && !res::tipText(id).empty())
                QCOMPARE(f.action(id)->toolTip(), toQString(res::tipText(id)));
        for (const res::FormControl& c : res::kForm101) {
            QWidget* w = f.control(c.id);
            if (auto* l = qobject_cast<QLabel*>(w); l && *c.text)
                QCOMPARE(l->text(), QString::fromUtf8(c.text));
            if (auto* g = qobject_cast<QGroupBox*>(w))
                QCOMPARE(g->title(), QString::fromUtf8(c.text));
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                QCOMPARE(b->text(), QString::fromUtf8(c.text));
        }
        QCOMPARE(f.frame->messagePane()->text(), QString::fromUtf8("Hazır"));
        QVERIFY(f.action(res::kCmdLanguageTurkish)->isChecked());
    }

    void turkishUsesQtsTurkishButtons() {
        const auto yesNo = [] {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("c"), QStringLiteral("t"),
                            QMessageBox::Yes | QMessageBox::No);
            return QStringList{box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
                               box.button(QMessageBox::No)->text().remove(QLatin1Char('&'))};
        };
        QCOMPARE(yesNo(), (QStringList{"Evet", QString::fromUtf8("Hayır")}));
        switchTo(Language::English);
        QCOMPARE(yesNo(), (QStringList{"Yes", "No"}));
    }

    void theReadAndWriteHintsDescribeTheirOwnAction() {
        // Reading from the receiver gets its information; writing loads it into the receiver.
        QCOMPARE(commandStatusText(res::kCmdUploadInfo), QString::fromUtf8("Cihazın Bilgilerini al."));
        QCOMPARE(commandStatusText(res::kCmdDownloadInfo), QString::fromUtf8("Cihaza Bilgi yükle."));
        QCOMPARE(commandTipText(res::kCmdUploadInfo), QStringLiteral("Cihazdan Al (Ctrl+U)"));
        QCOMPARE(commandTipText(res::kCmdDownloadInfo), QString::fromUtf8("Cihaza Yükle (Ctrl+D)"));
        switchTo(Language::English);
        QCOMPARE(commandStatusText(res::kCmdUploadInfo),
                 QStringLiteral("Read the channel list from the receiver."));
        QCOMPARE(commandStatusText(res::kCmdDownloadInfo),
                 QStringLiteral("Write the channel list to the receiver."));
    }

    // Every menu, form control, dialog and message in English, with nothing
    // left untranslated.
    // Done when: a walk over every window, in either language, started in it
    // or switched to while the windows were open, finds no word only the
    // other interface uses (the catalogue's words on one side and not on the
    // other), and in English no Turkish letter; the language menu's own
    // entries name both.
    void everyWindowSpeaksOneLanguage_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("switched");
        QTest::newRow("Turkish") << false << false;
        QTest::newRow("English") << true << false;
        QTest::newRow("Turkish after a switch") << false << true;
        QTest::newRow("English after a switch") << true << true;
    }
    void everyWindowSpeaksOneLanguage() {
        QFETCH(bool, english);
        QFETCH(bool, switched);
        const Language language = english ? Language::English : Language::Turkish;
        const Language other = english ? Language::Turkish : Language::English;
        switchTo(switched ? other : language);

        test::TempDir dir;
        const QString list = QString::fromStdString(dir.file("x33.std"));
        const QString second = QString::fromStdString(dir.file("y33.std"));
        {
            test::LoadedDocBuilder b;
            b.satellite("Astra", 3).satellite("Hotbird", 2);
            for (int i = 0; i < 12; ++i)
                b.tv("TV " + std::to_string(i), 0, static_cast<std::uint16_t>(i % 3),
                     i % 4 == 0 ? 0x4000 : 0);
            b.radio("Radio 0", 0, 1).radio("Radio 1", 1, 0);
            b.group("News", {{ServiceKind::Tv, 1}, {ServiceKind::Tv, 2}});
            auto doc = b.build();
            QVERIFY(test::writeStd(*doc, list));
            test::layService(*doc, ServiceKind::Tv, 3, "TV 33", 0, 1);
            QVERIFY(test::writeStd(*doc, second));
        }
        CTovanelApp app;
        QVERIFY(app.InitInstance({"tovanel", list}));
        CMainFrame* frame = app.mainFrame();
        CTovanelView& view = frame->view();
        CommandRouter& router = frame->router();
        test::FakeFileChooser chooser;
        view.setFileChooser(&chooser);
        const auto compare = [&] {
            chooser.openAnswers = {second};
            QVERIFY(router.dispatch(res::kCmdCompareWithFile));
        };
        const auto selectThree = [&] {
            QVERIFY(router.dispatch(res::kCmdPageTv));
            view.serviceList().selectRows({2, 3, 4}, 2);
            emit view.selectionChanged();
        };
        Walk walk;
        // The guide, the comparison window and three selected services, as
        // they stand, in the language shown.
        const auto collectOpenWindows = [&] {
            walk.texts << frame->statusBar()->currentMessage();
            walk.collect(frame);
            QVERIFY(app.userGuide());
            // The guide's title and button; its prose is the guide of the language.
            walk.texts << app.userGuide()->windowTitle();
            walk.collect(app.userGuide()->findChild<QPushButton*>());
            QDialog* report = view.findChild<ListOutputCommands*>()->reportWindow();
            QVERIFY(report);
            walk.collect(report);
        };
        if (switched) {
            // The windows stay open over the switch.
            router.dispatch(res::kCmdHelpGuide);
            compare();
            selectThree();
            QVERIFY(router.dispatch(english ? res::kCmdLanguageEnglish : res::kCmdLanguageTurkish));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            collectOpenWindows();
        }
        QCOMPARE(LanguageSwitch::instance().current(), language);

        for (QAction* a : frame->menuBar()->actions())
            collectMenu(a->menu(), walk.texts);
        for (QAction* a : frame->toolBar()->actions())
            walk.texts << a->toolTip() << a->statusTip();
        for (int submenu : {0, 1}) {
            std::unique_ptr<QMenu> popup(router.createPopupMenu(res::kListPopupMenu, submenu, frame));
            collectMenu(popup.get(), walk.texts);
        }
        for (int page : {res::kCmdPageSatellite, res::kCmdPageTv, res::kCmdPageRadio, res::kCmdPageFavorite,
                         res::kCmdPageTable}) {
            QVERIFY(router.dispatch(page));
            walk.collect(frame);
        }
        if (!switched) {
            router.dispatch(res::kCmdHelpGuide);
            compare();
            selectThree();
            collectOpenWindows();
        }
        QVERIFY(router.dispatch(res::kCmdPageTv));

        walk.throughDialog("move to position", [&] { router.dispatch(res::kCmdMoveToPosition); });
        view.serviceList().SetCurSel(1);
        walk.throughDialog("service name",
                           [&] { emit view.serviceList().itemDoubleClicked(view.serviceList().item(1)); });
        QVERIFY(router.dispatch(res::kCmdPageSatellite));
        walk.throughDialog("new satellite", [&] { router.dispatch(res::kCmdAddSatellite); });
        walk.throughDialog("new transponder", [&] { router.dispatch(res::kCmdAddTransponder); });
        walk.throughDialog("transponder",
                           [&] { emit view.tpList().itemDoubleClicked(view.tpList().item(0)); });
        walk.throughDialog("serial port", [&] { router.dispatch(res::kCmdSerialSettings); });
        walk.throughDialog("about", [&] { router.dispatch(res::kCmdAppAbout); });
        QVERIFY(router.dispatch(res::kCmdPageFavorite));
        walk.throughDialog("favourite group", [&] { router.dispatch(res::kCmdAddFavoriteGroup); });
        QVERIFY(router.dispatch(res::kCmdPageTable));
        TablePage& table = frame->editor().tablePage();
        table.table().selectRow(0);
        table.table().setCurrentIndex(table.model().index(0, kColFavourites));
        walk.throughDialog("favourite groups", [&] { table.editFavourites(); });
        QCOMPARE(walk.dialogs,
                 (QStringList{"move to position", "service name", "new satellite", "new transponder",
                              "transponder", "serial port", "about", "favourite group", "favourite groups"}));
        // The backups window, over a folder of this test's own.
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.path().string()));
        QVERIFY(router.dispatch(res::kCmdFileBackups));
        auto* backups = frame->findChild<CBackupsDlg*>();
        QVERIFY(backups && backups->isVisible());
        walk.collect(backups);
        backups->close();
        dataHome.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", dataHome);

        const test::Catalogue catalogue = test::readCatalogue(QStringLiteral(TOVANEL_CATALOGUE));
        const std::set<QString> foreign = test::wordsOnlyIn(catalogue, !english);
        QVERIFY(foreign.count(english ? QStringLiteral("Yatay") : QStringLiteral("Horizontal")));
        const QStringList languageMenu{QString::fromUtf8("Türkçe"), QStringLiteral("English"),
                                       QStringLiteral("Dil / Language")};
        // A folder's path is the file system's, not a text of either language.
        const QString backupsFolder = QDir::toNativeSeparators(
            QString::fromStdString((dir.path() / "tovanel" / "backups").string()));
        QStringList found;
        for (QString t : walk.texts) {
            if (languageMenu.contains(t))
                continue;
            t.remove(backupsFolder);
            for (const QString& w : test::wordsOf({t}))
                if (foreign.count(w))
                    found << w + QStringLiteral(" in \"") + t + QLatin1Char('"');
            if (english && looksTurkish(t))
                found << t;
        }
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("\n"))));
        // The walk saw the rows and panes it looks at.
        QVERIFY(walk.texts.contains(english ? QStringLiteral("3 services selected")
                                            : QStringLiteral("3 servis seçili")));
        QVERIFY(walk.texts.contains(english ? QStringLiteral("Compare with file")
                                            : QString::fromUtf8("Dosya ile karşılaştır")));
        switchTo(Language::Turkish);
    }

    void englishLeavesNothingUntranslated() {
        switchTo(Language::English);
        LanguageSwitch::instance().clearMissing();
        Frame f;
        QStringList texts;
        for (QAction* a : f.frame->menuBar()->actions())
            collectMenu(a->menu(), texts);
        for (QAction* a : f.frame->toolBar()->actions())
            texts << a->toolTip() << a->statusTip();
        for (int submenu : {0, 1}) {
            std::unique_ptr<QMenu> popup(
                f.frame->router().createPopupMenu(res::kListPopupMenu, submenu, f.frame.get()));
            QVERIFY(popup);
            collectMenu(popup.get(), texts);
        }
        for (int page = 0; page < 4; ++page) {
            f.frame->view().OnPageCommand(page);
            collectWidgets(f.frame.get(), texts);
        }
        test::FakePrompter prompter;
        std::vector<std::unique_ptr<QWidget>> dialogs;
        dialogs.push_back(std::make_unique<CFavoriteGroupDlg>(prompter));
        dialogs.push_back(std::make_unique<CServiceNameDlg>(prompter));
        dialogs.push_back(std::make_unique<CNewSatelliteDlg>(prompter));
        dialogs.push_back(std::make_unique<CTransponderDlg>(prompter));
        dialogs.push_back(std::make_unique<CSerialPortDlg>(prompter));
        dialogs.push_back(std::make_unique<CAboutDlg>());
        for (const auto& d : dialogs)
            collectWidgets(d.get(), texts);
        for (const res::MessageText& m : editorMessages())
            texts << shownMessage(m.text) << shownCaption(m.caption);
        for (std::string_view m : res::kCoreMessages)
            texts << shownMessage(m);
        for (std::string_view c : res::kCoreCaptions)
            texts << shownCaption(c);
        for (std::string_view c : res::kCoreProgressCaptions)
            texts << uiText("Progress", c);

        // A text looked up without an entry: mark it in its table and run the
        // update_translations target (docs/translations.md).
        const std::set<QString>& missing = LanguageSwitch::instance().missing();
        QVERIFY2(missing.empty(), qPrintable(QStringLiteral("untranslated: ") +
                                             QStringList(missing.begin(), missing.end()).join(" | ")));
        QStringList turkish;
        for (const QString& t : texts)
            if (looksTurkish(t))
                turkish << t;
        QVERIFY2(turkish.isEmpty(),
                 qPrintable(QStringLiteral("left in Turkish: ") + turkish.join(QLatin1String(" | "))));
        // The walk saw the English texts, not empty ones.
        QVERIFY(texts.contains(QStringLiteral("&File")));
        QVERIFY(texts.contains(QStringLiteral("Warning")));
        QVERIFY(texts.contains(QStringLiteral("OK")));
        QVERIFY(texts.contains(QStringLiteral("Cancel")));
        QVERIFY(!texts.contains(QStringLiteral("Warnning")));
        QVERIFY(texts.contains(QStringLiteral("Service Details")));
    }

    // The Turkish toolbar: no tool tip or status text in English, and the
    // transponder dialog's polarisations in Turkish. The words are the
    // English ones a user met there.
    void turkishToolbarAndDialogsHaveNoEnglish() {
        Frame f;
        static const QStringList english{
            "Open",      "Save",      "Exit",   "Upload",   "Download",   "Setup",    "Satellite", "Service",
            "Group",     "Add",       "Delete", "About",    "Display",    "program",  "Undo",      "Redo",
            "Clipboard", "selection", "guide",  "Vertical", "Horizontal", "document", "Quit"};
        QStringList texts;
        for (QAction* a : f.frame->toolBar()->actions())
            texts << a->toolTip() << a->statusTip();
        for (int id : {res::kCmdEditCopy, res::kCmdEditCut, res::kCmdEditPaste, res::kCmdAppExit,
                       res::kCmdFileSaveAs, res::kCmdDeleteSatellite})
            texts << commandStatusText(id) << commandTipText(id);
        test::FakePrompter prompter;
        CTransponderDlg tp(prompter);
        for (int i = 0; i < tp.polarityCombo()->count(); ++i)
            texts << tp.polarityCombo()->itemText(i);
        QStringList found;
        for (const QString& t : texts)
            for (const QString& w : english)
                if (t.contains(QRegularExpression(QStringLiteral("\\b") + w + QStringLiteral("\\b"))))
                    found << t;
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String(" | "))));
        QVERIFY(texts.contains(QString::fromUtf8("Dikey")));
    }

    // Boxes the Turkish interface captions with the application's title are
    // captioned in English by what failed; questions are captioned so.
    void captionsSayWhatFailed_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        const QString title = QString::fromUtf8("Cihaz Güncelleniyor");
        QTest::newRow("not a number") << "Please enter an integer." << title << title << "Invalid value";
        QTest::newRow("out of range")
            << "Please enter an integer between 2000 and 16383." << title << title << "Invalid value";
        QTest::newRow("not a list file")
            << "Not Satellite Data File!" << title << title << "Cannot open file";
        QTest::newRow("damaged, with detail") << "Damaged Satellite Data File!\n\nThe file is 12 bytes long."
                                              << title << title << "Cannot open file";
        QTest::newRow("unreadable") << "Cannot open the satellite data file.\n\nNo such file or directory"
                                    << title << title << "Cannot open file";
        QTest::newRow("unwritable") << "Cannot Create or Open File!\n\nPermission denied" << title << title
                                    << "Cannot save file";
        QTest::newRow("transfer result keeps the title")
            << "Settop Box Information Downloading has failed!\r\rRetry Download!" << title << title
            << "Receiver Update";
        QTest::newRow("question") << "Delete Satellite?"
                                  << "Warnning"
                                  << "Warnning"
                                  << "Question";
        QTest::newRow("refusal") << "Cannot add more satellite!"
                                 << "Error"
                                 << "Error"
                                 << "Error";
    }
    void captionsSayWhatFailed() {
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        const std::string t = text.toStdString(), c = caption.toStdString();
        QCOMPARE(shownCaption(c, t), turkish);
        switchTo(Language::English);
        QCOMPARE(shownCaption(c, t), english);
    }

    void messagesAreTranslatedAroundTheirValues_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("english");
        QTest::newRow("group name") << "Delete Haber's group information?"
                                    << "Delete the group \"Haber\"?";
        QTest::newRow("a value that looks like a placeholder") << "Delete %1's group information?"
                                                               << "Delete the group \"%1\"?";
        QTest::newRow("range") << "Please enter an integer between 3 and 7."
                               << "Please enter an integer between 3 and 7.";
        QTest::newRow("tagged file") << "/d/a[Normal].std already exists.\nDo you want to replace it?"
                                     << "/d/a[Normal].std already exists.\nDo you want to replace it?";
        QTest::newRow("system reason kept") << "Cannot Create or Open File!\n\nPermission denied"
                                            << "Cannot create or open the file!\n\nPermission denied";
        QTest::newRow("detail kept") << "Damaged Satellite Data File!\n\nThe file is 12 bytes long."
                                     << "Damaged satellite data file!\n\nThe file is 12 bytes long.";
        QTest::newRow("plain") << "Delete Satellite?"
                               << "Delete the satellite?";
        QTest::newRow("reorder summary")
            << QString::fromUtf8("TV: 812 eşleşti (17 adla), 28 yeni, referanstan 35 bulunamadı.\r"
                                 "Radyo: 90 eşleşti (0 adla), 2 yeni, referanstan 1 bulunamadı.")
            << QStringLiteral("TV: 812 matched (17 by name), 28 new, 35 of the reference not found.\r"
                              "Radio: 90 matched (0 by name), 2 new, 1 of the reference not found.");
    }
    void messagesAreTranslatedAroundTheirValues() {
        QFETCH(QString, shown);
        QFETCH(QString, english);
        const std::string text = shown.toStdString();
        QCOMPARE(shownMessage(text), shown);
        switchTo(Language::English);
        LanguageSwitch::instance().clearMissing();
        QCOMPARE(shownMessage(text), english);
        QVERIFY(LanguageSwitch::instance().missing().empty());
    }

    void aMessageWithoutEntryIsShownAsItIsAndNamed() {
        switchTo(Language::English);
        LanguageSwitch::instance().clearMissing();
        QCOMPARE(shownMessage("No such text"), QStringLiteral("No such text"));
        QCOMPARE(LanguageSwitch::instance().missing(), (std::set<QString>{"Message: No such text"}));
    }

    void theStatusBarSaysWhatHappened() {
        test::TempDir dir;
        const QString folder = QString::fromStdString(dir.path().string());
        Frame f;
        QCOMPARE(f.frame->filePane()->text(), QString::fromUtf8("Dosya yok"));
        // The model tag changes the name: the one written is shown.
        f.chooser.saveAnswers = {folder + "/list"};
        f.frame->router().dispatch(res::kCmdFileSaveAs);
        const QString written = QDir::toNativeSeparators(folder + "/list[Normal].std");
        QCOMPARE(f.status(), QString::fromUtf8("Kaydedildi: ") + written);
        QCOMPARE(f.frame->filePane()->text(), QStringLiteral("list[Normal].std"));

        f.frame->view().OnPageCommand(1);
        f.frame->view().serviceList().SetCurSel(0);
        f.frame->router().dispatch(res::kCmdTvSortAlphabetical);
        QCOMPARE(f.status(), QString::fromUtf8("TV servisleri sıralandı: alfabetik."));
        f.frame->router().dispatch(res::kCmdTvSortScrambled);
        QCOMPARE(f.status(), QString::fromUtf8("TV servisleri sıralandı: şifreliler önce."));

        switchTo(Language::English);
        f.frame->view().serviceList().SetCurSel(0);
        const QString first = f.frame->view().serviceList().GetText(0).mid(6).trimmed();
        f.frame->router().dispatch(res::kCmdDeleteTvService);
        QCOMPARE(f.status(), QStringLiteral("Deleted TV service ") + first);
        f.frame->router().dispatch(res::kCmdTvSortFavorites);
        QCOMPARE(f.status(), QStringLiteral("Sorted the TV services: favourites first."));
        f.frame->router().dispatch(res::kCmdFileSave);
        QCOMPARE(f.status(), QStringLiteral("Saved to ") + written);
        QCOMPARE(f.frame->filePane()->text(), QStringLiteral("list[Normal].std"));
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
