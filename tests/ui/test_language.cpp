// The three interfaces: which language a run uses, the live switch in the
// Help menu, the Turkish and English catalogues over every menu, form
// control, dialog and message, the original's texts kept as they are, the
// mended hints, and what the status bar says after a command.
#include "app/aboutdlg.h"
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "app/tovanelapp.h"
#include "app/userguidewnd.h"
#include "cataloguereader.h"
#include "commands/listoutputcommands.h"
#include "commands/transfercommands.h"
#include "datafile/satellitefile.h"
#include "dialogs/backupsdlg.h"
#include "dialogs/favoritegroupdlg.h"
#include "dialogs/newsatellitedlg.h"
#include "dialogs/serialportdlg.h"
#include "dialogs/servicenamedlg.h"
#include "dialogs/transponderdlg.h"
#include "fakechoosers.h"
#include "fakeprompter.h"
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
#include "serial/openreasons.h"
#include "serial/portmessage.h"
#include "serial/protocol.h"
#include "serial/seriallink.h"
#include "serial/serialport.h"
#include "tempdir.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/favoritelistbox.h"
#include "widgets/servicelistbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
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
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace tovanel;
using namespace tovanel::ui;

// Registers Language as a metatype so that QTest::addColumn<Language> can build the data tables
// and QFETCH can take a Language back out of them. The caption test has no such registration for
// PromptIcon, so it passes its icon as an int and casts it back.
Q_DECLARE_METATYPE(tovanel::ui::Language)

namespace {

// Applies the language through the process-wide switch, then delivers only the pending
// LanguageChange events. Windows therefore retranslate before the caller reads their texts, and
// other posted events stay queued. Tests that switch through the router's commands flush these
// events by hand for the same reason.
void switchTo(Language language) {
    LanguageSwitch::instance().apply(language);
    // Qt posts the change events to the windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Fixture of one editor window over a document loaded for a model code. Members are destroyed in
// reverse order: the frame goes first, and the chooser, prompter and document it was given outlive
// it.
struct Frame {
    std::unique_ptr<CTovanelDoc> doc;
    test::FakePrompter prompter;
    test::FakeFileChooser chooser;
    std::unique_ptr<CMainFrame> frame;

    // The prompter is set before the frame is built, so any box raised while the window is made
    // goes to the fake. OnInitialUpdate fills the view from the document, and retranslate gives
    // every text the current language before a test reads it.
    explicit Frame(std::uint16_t modelCode = 1000) : doc(test::makeLoadedDoc(modelCode)) {
        doc->setPrompter(&prompter);
        frame = std::make_unique<CMainFrame>(*doc);
        frame->view().setFileChooser(&chooser);
        frame->view().OnInitialUpdate();
        frame->retranslate();
    }
    // Finds a view control by the object name "idc" followed by its id, so id 1009 looks for
    // "idc1009". It returns null when no such child exists, and the callers' qobject_cast then
    // yields null as well.
    QWidget* control(int id) const {
        return frame->view().findChild<QWidget*>(QStringLiteral("idc%1").arg(id));
    }
    // The QAction the router keeps for a command id. Its text, tips and check state are what the
    // menus and toolbar show.
    QAction* action(int id) const { return frame->router().action(id); }
    // Top-level menu titles, read from the menu bar's actions in their order, with their &
    // mnemonics kept.
    QStringList menuTitles() const {
        QStringList t;
        for (QAction* a : frame->menuBar()->actions())
            t << a->text();
        return t;
    }
    // The status bar's temporary message, which is empty when no command has written one.
    QString status() const { return frame->statusBar()->currentMessage(); }
};

// Every text a widget tree shows: titles, labels, buttons, items, place
// holders and tool tips, with the menus of its actions.
void collectMenu(const QMenu* menu, QStringList& out) {
    // Adds the menu's title, then each action's text, status tip and tool tip, and recurses into
    // submenus. Separators and actions without tips add empty strings, which the word checks
    // ignore.
    out << menu->title();
    for (QAction* a : menu->actions()) {
        out << a->text() << a->statusTip() << a->toolTip();
        if (a->menu())
            collectMenu(a->menu(), out);
    }
}

// Gathers the root and all of its descendants, since findChildren searches recursively. Each
// widget adds its window title and tool tip, then one text chosen by the first class it matches:
// label, any button kind, group box, every combo item rather than only the current one, or a line
// edit's placeholder. A line edit's typed text is not read.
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
            // Every item is read, not only the shown one, so an untranslated entry deeper in a
            // combo box is still found.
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
    // Texts in the order seen, with duplicates and empty strings kept. dialogs lists by name only
    // those dialogs the poll actually found and closed.
    QStringList texts;
    QStringList dialogs;

    // collectWidgets does not read list rows, so the rows of every QListWidget under the root are
    // added here as well.
    void collect(const QWidget* root) {
        collectWidgets(root, texts);
        for (const QListWidget* l : root->findChildren<QListWidget*>())
            for (int r = 0; r < l->count(); ++r)
                texts << l->item(r)->text();
    }
    // Runs `open`, collects the modal dialog it shows and closes it.
    void throughDialog(const QString& what, const std::function<void()>& open) {
        // This stays false when open() returns without ever showing a modal dialog, and the
        // caller's check of dialogs then shows which one was missing.
        bool seen = false;
        // Looks for the dialog while the command's own loop runs it; stops
        // with the command.
        QTimer poll;
        // The dialog's exec() runs its own event loop inside open(), and the timer fires inside
        // that loop every 10 ms. Without the poll, open() would block until a person closed the
        // dialog.
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // Only a visible QDialog that is the active modal widget counts, so a message box or a
            // dialog still being set up is not taken.
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible()) {
                // Stopping before anything else means that only the first dialog found is
                // collected and closed, even if another timeout is already queued.
                poll.stop();
                collect(d);
                seen = true;
                // Rejecting ends the command's modal loop the way Cancel does, so open() returns
                // and the command takes its cancel path without changing the document.
                d->reject();
            }
        });
        poll.start();
        open();
        if (seen)
            dialogs << what;
    }
};

// The command of Yardım › Dil / Language that picks `language`.
int languageCommand(Language language) {
    // Maps each of the three languages to its Help menu command. Original leaves the switch and
    // reaches the return after it, so every value, including one outside the enum, gets a command.
    switch (language) {
    case Language::Turkish:
        return res::kCmdLanguageTurkish;
    case Language::English:
        return res::kCmdLanguageEnglish;
    case Language::Original:
        break;
    }
    return res::kCmdLanguageOriginal;
}

// English words a user met in the original's texts (questions, captions,
// buttons, filters, list labels); none may be left in the Turkish interface.
// Key names (Enter, Esc, Del, Alt, Ctrl) and the field's own terms are not
// among them.
const std::set<QString> kEnglishWords{
    "cancel",   "warning",   "warnning",    "error",     "notice",    "question",  "save",    "delete",
    "please",   "satellite", "data",        "files",     "file",      "list",      "service", "services",
    "download", "upload",    "information", "cannot",    "favorite",  "favourite", "group",   "change",
    "current",  "loop",      "through",     "separated", "user",      "disable",   "auto",    "detect",
    "baud",     "rate",      "popup",       "menu",      "symbolate", "modife",    "settop",  "the",
    "and",      "exist",     "name",        "too",       "more",      "version",   "radio",   "add",
    "new",      "open",      "exit",        "all",       "type",      "selected",  "items"};

// The English words of kEnglishWords in `text`, and the original's units.
QStringList englishWordsIn(const QString& text) {
    // Splits the text with test::wordsOf and compares each word in lower case with the lower-case
    // set, so "Cancel" and "CANCEL" are both found. Each word is reported with its own casing. For
    // example, "Please Save" yields {"Please", "Save"}.
    QStringList found;
    for (const QString& w : test::wordsOf({text}))
        if (kEnglishWords.count(w.toLower()))
            found << w;
    // The units are searched as substrings and case-sensitively, so "Mhz" inside "11Mhz" is found
    // while "MHz" is not.
    for (const char* unit : {"Mhz", "KS/s"})
        if (text.contains(QLatin1String(unit)))
            found << QString::fromLatin1(unit);
    return found;
}

// Letters only Turkish uses; none may be left in the English interface
// except in the name of the Turkish interface itself.
bool looksTurkish(const QString& text) {
    // A text that contains the Turkish interface's own name is let through whole, even if it has
    // other Turkish letters. This exemption is what lets the language menu's entry for Turkish
    // appear in English.
    if (text.contains(QString::fromUtf8("Türkçe")))
        return false;
    // One such letter is enough. The set holds both the dotless ı and the dotted capital İ, which
    // English text never has.
    for (QChar c : QString::fromUtf8("çğıİöşüÇĞÖŞÜ"))
        if (text.contains(c))
            return true;
    return false;
}

// Every message box text of the editor and of the core, with its caption.
std::vector<res::MessageText> editorMessages() {
    using namespace res;
    // The message and caption pairs that catalogueLanguagesLeaveNothingUntranslated passes through
    // shownMessage and shownCaption, so that every entry is looked up at least once in each
    // language.
    return {kAskDeleteCurrentInfo,
            kAskReplaceOrBeside,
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

// m_settings is a temporary folder that serves as the QSettings location for the whole run. It
// lives as long as the test object, so every test function shares it.
class TestLanguage : public QObject {
    Q_OBJECT
    test::TempDir m_settings;

  private slots:
    void initTestCase() {
        // With the splash window turned off, InitInstance shows no extra top-level window that the
        // walk or the modal polls could pick up.
        CSplashWnd::splashEnabled = false;
        // The format the editor's settings are kept in: the system's own,
        // files in the tests on Windows instead of the registry.
        QSettings::setPath(QSettings::defaultFormat(), QSettings::UserScope,
                           QString::fromStdString(m_settings.path().string()));
    }
    void init() {
        // Runs before every test function and every data row. It forgets the stored choice and
        // returns to the original texts, which is why several tests first expect the original's
        // wording before they switch.
        AppSettings().clear();
        switchTo(Language::Original);
    }
    // Leaves the process-wide switch on the original texts, whatever the last test chose.
    void cleanupTestCase() { switchTo(Language::Original); }

    // The precedence traced by the rows is command line, then remembered setting, then locale. An
    // unknown value falls through to the next level: "xx" with a remembered "en" gives English,
    // and a remembered "fr" under tr_TR gives Turkish. Only a Turkish locale gives Turkish; every
    // other locale, including C, gives English. "TR" being accepted shows that the option ignores
    // case.
    void theLanguageOfARun_data() {
        QTest::addColumn<QVariant>("commandLine");
        QTest::addColumn<QVariant>("remembered");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Language>("language");
        // An invalid QVariant stands for an option or setting that is absent. The test turns it
        // into std::nullopt for the command line, and passes it as it is for the remembered value.
        const QVariant none;
        const auto s = [](const char* v) { return QVariant(QString::fromLatin1(v)); };
        const Language tr = Language::Turkish, en = Language::English, original = Language::Original;
        QTest::newRow("Turkish locale") << none << none << "tr_TR" << tr;
        QTest::newRow("English locale") << none << none << "en_US" << en;
        QTest::newRow("any other locale") << none << none << "de_DE" << en;
        QTest::newRow("C locale") << none << none << "C" << en;
        QTest::newRow("remembered en over a Turkish locale") << none << s("en") << "tr_TR" << en;
        QTest::newRow("remembered tr over an English locale") << none << s("tr") << "en_GB" << tr;
        QTest::newRow("remembered original") << none << s("original") << "en_GB" << original;
        QTest::newRow("unknown remembered value") << none << s("fr") << "tr_TR" << tr;
        QTest::newRow("command line over the remembered one") << s("en") << s("tr") << "tr_TR" << en;
        QTest::newRow("command line original") << s("original") << s("tr") << "tr_TR" << original;
        QTest::newRow("command line in capitals") << s("TR") << s("en") << "en_US" << tr;
        QTest::newRow("unknown command line value") << s("xx") << s("en") << "tr_TR" << en;
    }
    void theLanguageOfARun() {
        QFETCH(QVariant, commandLine);
        QFETCH(QVariant, remembered);
        QFETCH(QString, locale);
        QFETCH(Language, language);
        // Keeps "no option given" apart from an option given with some text, since chooseLanguage
        // takes an optional.
        const std::optional<QString> cl =
            commandLine.isValid() ? std::optional<QString>(commandLine.toString()) : std::nullopt;
        QCOMPARE(chooseLanguage(cl, remembered, QLocale(locale)), language);
    }

    // The remembered choice is "en". An option of "original" keeps the caption "Warnning" as it
    // is, and "tr" shows it as "Soru". Neither option is written back, because the setting still
    // reads "en". With no option, the remembered English applies again, and "&Dosya" is shown as
    // "&File".
    void langOptionOverridesOneRunOnly() {
        AppSettings().setValue(QString::fromLatin1(kLanguageSettingsKey), QStringLiteral("en"));
        CTovanelApp::ApplyStartupLanguage(QStringLiteral("original"));
        QCOMPARE(LanguageSwitch::instance().current(), Language::Original);
        // uiText looks up a source text in a context. Under the original texts it returns the
        // source unchanged, which includes the misspelt caption.
        QCOMPARE(uiText("Caption", "Warnning"), QStringLiteral("Warnning"));
        CTovanelApp::ApplyStartupLanguage(QStringLiteral("tr"));
        QCOMPARE(LanguageSwitch::instance().current(), Language::Turkish);
        QCOMPARE(uiText("Caption", "Warnning"), QStringLiteral("Soru"));
        QCOMPARE(AppSettings().value(QString::fromLatin1(kLanguageSettingsKey)).toString(),
                 QStringLiteral("en"));
        CTovanelApp::ApplyStartupLanguage(std::nullopt);
        QCOMPARE(LanguageSwitch::instance().current(), Language::English);
        QCOMPARE(uiText("Menu", "&Dosya"), QStringLiteral("&File"));
        switchTo(Language::Original);
    }

    // The settings live under the application's name; what an older version
    // kept under the original's key is taken over once, and the old file is
    // left as it was.
    void theSettingsAreTakenOverOnceFromTheOldPlace() {
        // The settings folder in forward slashes, because the file paths below are built with '/'
        // and given to QSettings and QFile.
        const QString folder = QDir::fromNativeSeparators(QString::fromStdString(m_settings.path().string()));
        // Both places in the same format: on Windows the registry, which the
        // tests replace with INI files.
        const QString suffix = QSettings::defaultFormat() == QSettings::IniFormat ? QStringLiteral(".ini")
                                                                                  : QStringLiteral(".conf");
        // The file under the old organisation and application names, built from the same folder
        // and format suffix as the new one.
        const QString oldFile =
            folder + QString::fromUtf8("/Local AppWizard-Generated Applications/Cihaz Güncelleniyor") +
            suffix;
        const QString newFile = folder + QStringLiteral("/tovanel/tovanel") + suffix;
        // Passes whether the file was removed or never existed. It fails only when a file is left
        // that cannot be removed, which would let an earlier test's values answer here.
        QVERIFY(QFile::remove(newFile) || !QFile::exists(newFile));
        {
            // The inner scope ends the QSettings object, whose destructor writes the values to
            // disk before the raw bytes are read.
            QSettings old(oldFile, QSettings::IniFormat);
            old.setValue(QString::fromLatin1(kLanguageSettingsKey), QStringLiteral("en"));
            old.setValue(QStringLiteral("Settings/Port1"), QStringLiteral("/dev/ttyUSB0"));
        }
        // A snapshot of the old file's bytes, to show at the end that the take-over and the later
        // write never touched it. An unreadable file gives an empty array, which the next check
        // rejects.
        const QByteArray oldBytes = [&] {
            QFile f(oldFile);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(!oldBytes.isEmpty());

        // The new file was removed above, so reading "en" through AppSettings shows that the old
        // values were carried into the new place.
        QCOMPARE(AppSettings().value(QString::fromLatin1(kLanguageSettingsKey)).toString(),
                 QStringLiteral("en"));
        // Stored in the new place: read back from its file, as a later start would.
        QSettings stored(newFile, QSettings::IniFormat);
        // The port entry arrives as well as the language, so the whole old store is carried over,
        // not one key.
        QCOMPARE(stored.value(QStringLiteral("Settings/Port1")).toString(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(stored.value(QString::fromLatin1(kLanguageSettingsKey)).toString(), QStringLiteral("en"));

        // Once only: a choice made since stays, whatever the old file says.
        AppSettings().setValue(QString::fromLatin1(kLanguageSettingsKey), QStringLiteral("original"));
        // The old file still says "en", yet the later choice is returned, so the take-over does
        // not happen again once the new place has values.
        QCOMPARE(AppSettings().value(QString::fromLatin1(kLanguageSettingsKey)).toString(),
                 QStringLiteral("original"));
        // The old file is byte for byte what was written before the take-over.
        QFile f(oldFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), oldBytes);
        f.close();
        // Removing the old file keeps later tests, whose settings init clears, from finding values
        // to take over.
        QVERIFY(QFile::remove(oldFile));
    }

    // updateUI refreshes the check marks of the three language commands. After init, only the
    // original texts are checked, and the last menu is the original's Help menu.
    void theHelpMenuSwitchesAtOnceAndRemembers() {
        Frame f;
        f.frame->router().updateUI();
        QVERIFY(f.action(res::kCmdLanguageOriginal)->isChecked());
        QVERIFY(!f.action(res::kCmdLanguageTurkish)->isChecked());
        QVERIFY(!f.action(res::kCmdLanguageEnglish)->isChecked());
        QCOMPARE(f.menuTitles().last(), QString::fromUtf8("&Yardım"));

        // dispatch returns true when the router handled the command. The change events it posts
        // are flushed by hand, because this path does not go through switchTo.
        QVERIFY(f.frame->router().dispatch(res::kCmdLanguageEnglish));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // All five top-level menus follow at once. Item texts carry their mnemonic and a tab
        // before the shortcut, while tool tips put the shortcut in parentheses.
        QCOMPARE(f.menuTitles(), (QStringList{"&File", "Se&rial", "&View", "F&unctions", "&Help"}));
        QCOMPARE(f.action(res::kCmdFileOpen)->text(), QStringLiteral("&Open...\tCtrl+O"));
        QCOMPARE(f.action(res::kCmdUploadInfo)->toolTip(), QStringLiteral("Read from receiver (Ctrl+U)"));
        QCOMPARE(f.action(res::kCmdDownloadInfo)->statusTip(),
                 QStringLiteral("Write the channel list to the receiver."));
        // Both panes of the status bar are retranslated too: the message pane and the file pane,
        // which has no file here.
        QCOMPARE(f.frame->messagePane()->text(), QStringLiteral("Ready"));
        QCOMPARE(f.frame->filePane()->text(), QStringLiteral("No file"));
        // Form labels, check boxes, combo items and tool tips on the open page change without the
        // page being rebuilt. The label is found by its numeric id.
        QCOMPARE(qobject_cast<QLabel*>(f.control(1009))->text(), QStringLiteral("Satellite"));
        QCOMPARE(qobject_cast<QAbstractButton*>(f.control(res::kIdcLnbPower))->text(),
                 QStringLiteral("LNB power"));
        QCOMPARE(qobject_cast<QComboBox*>(f.control(res::kIdcDiseqc))->itemText(0),
                 QStringLiteral("Disabled"));
        QVERIFY(f.control(res::kIdcFavoriteList)
                    ->toolTip()
                    .contains(QStringLiteral("a double-click on a service adds it to the group")));
        // The check mark moves to English, and the choice is stored as "en", which is the
        // remembered value a later start reads.
        QVERIFY(f.action(res::kCmdLanguageEnglish)->isChecked());
        QCOMPARE(AppSettings().value(QString::fromLatin1(kLanguageSettingsKey)).toString(),
                 QStringLiteral("en"));

        // Turkish: the reading command is named alike in the menu and on the
        // toolbar, and Cancel is "İptal".
        QVERIFY(f.frame->router().dispatch(res::kCmdLanguageTurkish));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(AppSettings().value(QString::fromLatin1(kLanguageSettingsKey)).toString(),
                 QStringLiteral("tr"));
        QVERIFY(f.action(res::kCmdLanguageTurkish)->isChecked());
        QVERIFY(!f.action(res::kCmdLanguageOriginal)->isChecked());
        QCOMPARE(f.action(res::kCmdUploadInfo)->text(), QStringLiteral("&Cihazdan Al\tCtrl+U"));
        QCOMPARE(f.action(res::kCmdUploadInfo)->toolTip(), QStringLiteral("Cihazdan Al (Ctrl+U)"));
        QCOMPARE(f.action(res::kCmdLanguageOriginal)->text(), QString::fromUtf8("Özgün metinler"));
        // The original's Cancel button text is the source key under the "Dialog" context, so this
        // lookup shows what every box's Cancel becomes in Turkish.
        QCOMPARE(uiText("Dialog", "Değiştir"), QString::fromUtf8("İptal"));
        QCOMPARE(qobject_cast<QComboBox*>(f.control(res::kIdcDiseqc))->itemText(0), QStringLiteral("Kapalı"));

        // The original's texts: every text is the table's own again.
        QVERIFY(f.frame->router().dispatch(res::kCmdLanguageOriginal));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(AppSettings().value(QString::fromLatin1(kLanguageSettingsKey)).toString(),
                 QStringLiteral("original"));
        // The language menu's entry for the original texts reads the same under Turkish and under
        // the original texts.
        QCOMPARE(f.action(res::kCmdLanguageOriginal)->text(), QString::fromUtf8("Özgün metinler"));
        QStringList titles;
        // For every plain item of the menu table (popups and separators are skipped), the action's
        // text must equal the table's text exactly, and its status tip must equal the status text
        // stored for that id.
        for (const res::MenuEntry& e : res::kMenu128) {
            if (e.kind == res::MenuKind::Item) {
                QCOMPARE(f.action(e.id)->text(), QString::fromUtf8(e.text));
                QCOMPARE(f.action(e.id)->statusTip(), toQString(res::statusText(e.id)));
            }
        }
        QCOMPARE(f.menuTitles(),
                 (QStringList{QString::fromUtf8("&Dosya"), "&Seri", QString::fromUtf8("&Göz At"),
                              "F&onksiyonlar", QString::fromUtf8("&Yardım")}));
        // Toolbar id 0 marks a separator, and ids without tip text have nothing to compare, so
        // both are skipped.
        for (int id : res::kToolbar128)
            if (id != 0 && !res::tipText(id).empty())
                QCOMPARE(f.action(id)->toolTip(), toQString(res::tipText(id)));
        // The casts give null for other classes or a missing control, so each check applies only
        // where it fits. A label is compared only when its table text is not empty (its first char
        // is not NUL), while group boxes and buttons are compared even when empty.
        for (const res::FormControl& c : res::kForm101) {
            QWidget* w = f.control(c.id);
            if (auto* l = qobject_cast<QLabel*>(w); l && *c.text)
                QCOMPARE(l->text(), QString::fromUtf8(c.text));
            if (auto* g = qobject_cast<QGroupBox*>(w))
                QCOMPARE(g->title(), QString::fromUtf8(c.text));
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                QCOMPARE(b->text(), QString::fromUtf8(c.text));
        }
        // The ready text in the message pane returns to the original's wording.
        QCOMPARE(f.frame->messagePane()->text(), QString::fromUtf8("Hazır"));
        QVERIFY(f.action(res::kCmdLanguageOriginal)->isChecked());
    }

    void turkishUsesQtsTurkishButtons() {
        // A new box is built on each call, so its standard buttons take whatever Qt translation is
        // installed at that moment. Ampersands are removed because mnemonic placement differs
        // between translations.
        const auto yesNo = [] {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("c"), QStringLiteral("t"),
                            QMessageBox::Yes | QMessageBox::No);
            return QStringList{box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')),
                               box.button(QMessageBox::No)->text().remove(QLatin1Char('&'))};
        };
        // The text fields' context menu and the file dialog speak it too.
        const auto qtTexts = [] {
            // Qt's own widgets are checked through their translation contexts. The first checks
            // run under the original texts after init, and show that Qt's Turkish is installed
            // there as well, not only under the Turkish interface.
            return QStringList{QCoreApplication::translate("QLineEdit", "&Undo"),
                               QCoreApplication::translate("QFileDialog", "Folder")};
        };
        QCOMPARE(yesNo(), (QStringList{"Evet", QString::fromUtf8("Hayır")}));
        QCOMPARE(qtTexts(), (QStringList{"&Geri al", QString::fromUtf8("Klasör")}));
        switchTo(Language::English);
        QCOMPARE(yesNo(), (QStringList{"Yes", "No"}));
        QCOMPARE(qtTexts(), (QStringList{"&Undo", "Folder"}));
        switchTo(Language::Turkish);
        QCOMPARE(yesNo(), (QStringList{"Evet", QString::fromUtf8("Hayır")}));
        QCOMPARE(qtTexts(), (QStringList{"&Geri al", QString::fromUtf8("Klasör")}));
    }

    // The receiver's model above the satellite page: the core's name in the
    // original's texts and in English, a Turkish one in Turkish.
    void theModelIsNamedInTheLanguage() {
        // The catalogue's model names are the core's own, in its order.
        const ModelClass classes[] = {ModelClass::Normal, ModelClass::Positioner, ModelClass::TwinTunerPvr,
                                      ModelClass::SingleTunerPvr};
        // The catalogue keeps one model text per class in the core's order: Normal, Positioner,
        // TwinTunerPvr, SingleTunerPvr. Entry i must match modelClassText for class i.
        QCOMPARE(std::size(res::kCoreModelTexts), std::size(classes));
        for (std::size_t i = 0; i < std::size(classes); ++i)
            QCOMPARE(res::kCoreModelTexts[i], modelClassText(classes[i]));

        Frame f(1002); // a positioner
        // The label is read again on every call, so each result shows the same widget after a
        // change event and not a freshly built one.
        const auto model = [&] { return qobject_cast<QLabel*>(f.control(res::kIdcModelText))->text(); };
        QCOMPARE(model(), QStringLiteral("Positioner Model"));
        QVERIFY(f.frame->router().dispatch(res::kCmdLanguageTurkish));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(model(), QString::fromUtf8("Konumlandırıcılı Model"));
        QVERIFY(f.frame->router().dispatch(res::kCmdLanguageEnglish));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(model(), QStringLiteral("Positioner Model"));
        // Started in Turkish.
        switchTo(Language::Turkish);
        // This frame is built after the switch, so its model text is set when the window is made,
        // not by a LanguageChange event.
        Frame g(1006); // a twin-tuner receiver
        QCOMPARE(qobject_cast<QLabel*>(g.control(res::kIdcModelText))->text(),
                 QString::fromUtf8("Çift Tunerli PVR Model"));
    }

    // The first four checks run under the original texts after init. The upload command reads from
    // the receiver and the download command writes to it, and the status text and tool tip of each
    // now describe that action.
    void theReadAndWriteHintsDescribeTheirOwnAction() {
        // Reading from the receiver gets its information; writing loads it into the receiver.
        QCOMPARE(commandStatusText(res::kCmdUploadInfo), QString::fromUtf8("Cihazın Bilgilerini al."));
        QCOMPARE(commandStatusText(res::kCmdDownloadInfo), QString::fromUtf8("Cihaza Bilgi yükle."));
        QCOMPARE(commandTipText(res::kCmdUploadInfo), QStringLiteral("Cihazdan Al (Ctrl+U)"));
        QCOMPARE(commandTipText(res::kCmdDownloadInfo), QString::fromUtf8("Cihaza Yükle (Ctrl+D)"));
        switchTo(Language::English);
        // Under English the two status texts spell out the direction in full: reading the channel
        // list from the receiver and writing it to the receiver.
        QCOMPARE(commandStatusText(res::kCmdUploadInfo),
                 QStringLiteral("Read the channel list from the receiver."));
        QCOMPARE(commandStatusText(res::kCmdDownloadInfo),
                 QStringLiteral("Write the channel list to the receiver."));
    }

    // Every menu, form control, dialog and message in Turkish and in
    // English, with nothing left untranslated, and the original's texts.
    // Done when: a walk over every window, in each language, started in it
    // or switched to while the windows were open, finds no word only the
    // other interfaces use (words of the other catalogues' texts that the
    // language's own do not have), no text looked up without an entry, in
    // English no Turkish letter and in Turkish no English word the original
    // showed; the language menu's own entries name all three.
    void everyWindowSpeaksOneLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Language>("startedIn");
        const Language tr = Language::Turkish, en = Language::English, original = Language::Original;
        // Each language is walked once when started in it and also after switches, so texts set at
        // construction and texts set by change events are both checked.
        QTest::newRow("Turkish") << tr << tr;
        QTest::newRow("English") << en << en;
        QTest::newRow("original") << original << original;
        QTest::newRow("Turkish after a switch from English") << tr << en;
        QTest::newRow("Turkish after a switch from the original") << tr << original;
        QTest::newRow("English after a switch from Turkish") << en << tr;
        QTest::newRow("original after a switch from Turkish") << original << tr;
    }
    void everyWindowSpeaksOneLanguage() {
        QFETCH(Language, language);
        QFETCH(Language, startedIn);
        // With switched set, the guide, the comparison window and the selection are opened before
        // the switch and collected after it. Otherwise they are opened in the target language
        // after the pages are walked.
        const bool english = language == Language::English;
        const bool switched = startedIn != language;
        switchTo(startedIn);

        // Two list files. The second differs from the first by the TV service laid at position 3,
        // so the comparison window has something to report.
        test::TempDir dir;
        const QString list = QString::fromStdString(dir.file("x33.std"));
        const QString second = QString::fromStdString(dir.file("y33.std"));
        {
            // Twelve TV services, with i % 3 as the third argument. Services 0, 4 and 8 get 0x4000
            // as the last argument and the rest get 0. There are two radio services and one group,
            // "News", holding TV services 1 and 2.
            test::LoadedDocBuilder b;
            b.satellite("Astra", 3).satellite("Hotbird", 2);
            for (int i = 0; i < 12; ++i)
                b.tv("TV " + std::to_string(i), 0, static_cast<std::uint16_t>(i % 3),
                     i % 4 == 0 ? 0x4000 : 0);
            b.radio("FM 0", 0, 1).radio("FM 1", 1, 0);
            b.group("News", {{ServiceKind::Tv, 1}, {ServiceKind::Tv, 2}});
            auto doc = b.build();
            QVERIFY(test::writeStd(*doc, list));
            test::layService(*doc, ServiceKind::Tv, 3, "TV 33", 0, 1);
            QVERIFY(test::writeStd(*doc, second));
        }
        // The application is started on the first list file, as a command line naming it would
        // start it.
        CTovanelApp app;
        QVERIFY(app.InitInstance({"tovanel", list}));
        CMainFrame* frame = app.mainFrame();
        CTovanelView& view = frame->view();
        CommandRouter& router = frame->router();
        test::FakeFileChooser chooser;
        view.setFileChooser(&chooser);
        // The fake chooser's next open answer is the second file, so the compare command opens it
        // without a dialog and shows the comparison window.
        const auto compare = [&] {
            chooser.openAnswers = {second};
            QVERIFY(router.dispatch(res::kCmdCompareWithFile));
        };
        // Selects TV rows 2, 3 and 4 and emits selectionChanged by hand, so the status bar shows
        // the count later expected as "3 services selected".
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
            // findChild returns only one push button of the guide, so its button text is checked
            // but not its prose.
            walk.collect(app.userGuide()->findChild<QPushButton*>());
            // The report window is found through the ListOutputCommands object under the view. It
            // is null unless the compare command opened it.
            QDialog* report = view.findChild<ListOutputCommands*>()->reportWindow();
            QVERIFY(report);
            walk.collect(report);
        };
        if (switched) {
            // The windows stay open over the switch.
            router.dispatch(res::kCmdHelpGuide);
            compare();
            selectThree();
            // The switch goes through the Help menu command with the target language's id, not
            // through switchTo, so the windows already open must retranslate from change events.
            QVERIFY(router.dispatch(languageCommand(language)));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            collectOpenWindows();
        }
        QCOMPARE(LanguageSwitch::instance().current(), language);

        // Every top-level menu with its submenus, then the toolbar's tips, then both submenus of
        // the list's right-click menu. Each popup is deleted when its unique_ptr leaves the loop.
        for (QAction* a : frame->menuBar()->actions())
            collectMenu(a->menu(), walk.texts);
        for (QAction* a : frame->toolBar()->actions())
            walk.texts << a->toolTip() << a->statusTip();
        for (int submenu : {0, 1}) {
            std::unique_ptr<QMenu> popup(router.createPopupMenu(res::kListPopupMenu, submenu, frame));
            collectMenu(popup.get(), walk.texts);
        }
        // Each page is shown in turn and the whole frame collected, because each page shows its
        // own form controls.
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
        // The move and service name dialogs are opened from the TV page.
        QVERIFY(router.dispatch(res::kCmdPageTv));

        walk.throughDialog("move to position", [&] { router.dispatch(res::kCmdMoveToPosition); });
        // Row 1 is made current before its double-click, so the service name dialog opens on that
        // row.
        view.serviceList().SetCurSel(1);
        walk.throughDialog("service name",
                           [&] { emit view.serviceList().itemDoubleClicked(view.serviceList().item(1)); });
        // The satellite, transponder and serial dialogs are opened from the satellite page. The
        // transponder dialog is opened by double-clicking the first transponder row.
        QVERIFY(router.dispatch(res::kCmdPageSatellite));
        walk.throughDialog("new satellite", [&] { router.dispatch(res::kCmdAddSatellite); });
        walk.throughDialog("new transponder", [&] { router.dispatch(res::kCmdAddTransponder); });
        walk.throughDialog("transponder",
                           [&] { emit view.tpList().itemDoubleClicked(view.tpList().item(0)); });
        walk.throughDialog("serial port", [&] { router.dispatch(res::kCmdSerialSettings); });
        walk.throughDialog("about", [&] { router.dispatch(res::kCmdAppAbout); });
        // A read from a port that does not open: the question before it and
        // the link's failure with the port's reason, each answered as Enter does.
        {
            // Port 1 is pointed at a path in the temporary folder that does not exist, so opening
            // it fails with the system's reason.
            TransferCommands& transfers = frame->editor().transferCommands();
            transfers.link().serialPort().setDevicePath(1, dir.file("ttyNone"));
            // The spy is connected before the command runs. The wait below passes at once if the
            // transfer already finished during dispatch, and otherwise waits up to 30 s.
            QSignalSpy done(&transfers, &TransferCommands::transferFinished);
            QStringList boxes;
            QTimer poll;
            poll.setInterval(10);
            // Each visible message box is collected and its text recorded, then answered with its
            // default button as Enter would, or accepted when it has none. Answering the first box
            // this way lets the read start.
            QObject::connect(&poll, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible())
                    return;
                walk.collect(box);
                boxes << box->text();
                if (QAbstractButton* enter = box->defaultButton())
                    enter->click();
                else
                    box->accept();
            });
            poll.start();
            router.dispatch(res::kCmdUploadInfo);
            QVERIFY(done.count() == 1 || done.wait(30000));
            poll.stop();
            // Exactly two boxes: the question before the read and the failure after it, in that
            // order.
            QCOMPARE(boxes.size(), 2);
#ifdef Q_OS_WIN
            // Windows' own reason, with the ports present.
            QVERIFY2(boxes[1].contains(language == Language::Turkish ? QString::fromUtf8("ttyNone: böyle bir port yok.")
                                                                     : QStringLiteral("ttyNone: no such port.")),
                     qPrintable(boxes[1]));
#else
            // Off Windows the failure text ends with the device's full path followed by the reason
            // in the interface's language, for example ": no such device." in English.
            QVERIFY2(
                boxes[1].endsWith(QString::fromStdString(dir.file("ttyNone")) +
                                  (language == Language::Turkish ? QString::fromUtf8(": böyle bir aygıt yok.")
                                                                 : QStringLiteral(": no such device."))),
                qPrintable(boxes[1]));
#endif
        }
        // The favourite group dialog is opened from the favourite page, and the favourite groups
        // editor from the table page with row 0 selected and the current cell in the favourites
        // column.
        QVERIFY(router.dispatch(res::kCmdPageFavorite));
        walk.throughDialog("favourite group", [&] { router.dispatch(res::kCmdAddFavoriteGroup); });
        QVERIFY(router.dispatch(res::kCmdPageTable));
        TablePage& table = frame->editor().tablePage();
        table.table().selectRow(0);
        table.table().setCurrentIndex(table.model().index(0, kColFavourites));
        walk.throughDialog("favourite groups", [&] { table.editFavourites(); });
        // All nine dialogs in the order opened. A name is recorded only when its dialog was seen,
        // so any dialog that failed to appear changes this list.
        QCOMPARE(walk.dialogs,
                 (QStringList{"move to position", "service name", "new satellite", "new transponder",
                              "transponder", "serial port", "about", "favourite group", "favourite groups"}));
        // The backups window, over a folder of this test's own: named by the
        // data folder on Linux, by the backups folder itself on Windows.
#ifdef Q_OS_WIN
        const char* const dataVariable = "TOVANEL_DATA";
        const std::filesystem::path dataFolder = dir.path() / "tovanel" / "backups";
#else
        const char* const dataVariable = "XDG_DATA_HOME";
        const std::filesystem::path dataFolder = dir.path();
#endif
        // The old value is kept. isNull tells an unset variable apart from one set to empty, so
        // the restore below either unsets it or puts back exactly what was there.
        const QByteArray dataHome = qgetenv(dataVariable);
        qputenv(dataVariable, QByteArray::fromStdString(dataFolder.string()));
        // The backups window is not modal: it is found as a visible child of the frame, collected
        // directly and closed.
        QVERIFY(router.dispatch(res::kCmdFileBackups));
        auto* backups = frame->findChild<CBackupsDlg*>();
        QVERIFY(backups && backups->isVisible());
        walk.collect(backups);
        backups->close();
        dataHome.isNull() ? qunsetenv(dataVariable) : qputenv(dataVariable, dataHome);

        // The English catalogue's sources are the original texts, and its translations are the
        // English ones. The Turkish catalogue's translations are the Turkish texts.
        const test::Catalogue en = test::readCatalogue(QStringLiteral(TOVANEL_CATALOGUE));
        const test::Catalogue tr = test::readCatalogue(QStringLiteral(TOVANEL_CATALOGUE_TR));
        const QStringList originals = test::allTexts(en.sources);
        const QStringList turkish = test::allTexts(tr.translations);
        const QStringList englishTexts = test::allTexts(en.translations);
        // Words found only in the other two sets of texts and never in the language's own. Under
        // English, for example, "Yatay" occurs only in the Turkish translations, so it is foreign,
        // as the next line checks.
        const std::set<QString> foreign =
            language == Language::English   ? test::wordsOnlyIn(originals + turkish, englishTexts)
            : language == Language::Turkish ? test::wordsOnlyIn(originals + englishTexts, turkish)
                                            : test::wordsOnlyIn(englishTexts + turkish, originals);
        QVERIFY(foreign.count(english ? QStringLiteral("Yatay") : QStringLiteral("Horizontal")));
        // The bool converted to size_t gives 1 or 0: "Warnning" must be foreign in both catalogue
        // languages and not in the original, and "Soru" in every interface but Turkish.
        QCOMPARE(foreign.count(QStringLiteral("Warnning")), std::size_t(language != Language::Original));
        QCOMPARE(foreign.count(QStringLiteral("Soru")), std::size_t(language != Language::Turkish));
        // These entries name all three interfaces whatever the language, so texts equal to one of
        // them are skipped whole.
        const QStringList languageMenu{QString::fromUtf8("Türkçe"), QStringLiteral("English"),
                                       QStringLiteral("Dil / Language")};
        // A folder's path is the file system's, not a text of either language.
        const QString backupsFolder =
            QDir::toNativeSeparators(QString::fromStdString((dir.path() / "tovanel" / "backups").string()));
        QStringList found;
        for (QString t : walk.texts) {
            if (languageMenu.contains(t))
                continue;
            // Paths are removed from the text before it is split into words, so folder names from
            // the file system are not read as words of a language.
            t.remove(backupsFolder);
            // Nor is the list's path or the program's web address.
            t.remove(QString::fromStdString(dir.path().string()));
            t.remove(QStringLiteral("https://example.org/tovanel"));
            for (const QString& w : test::wordsOf({t}))
                if (foreign.count(w))
                    found << w + QStringLiteral(" in \"") + t + QLatin1Char('"');
            if (english && looksTurkish(t))
                found << t;
            if (language == Language::Turkish)
                for (const QString& w : englishWordsIn(t))
                    found << w + QStringLiteral(" in \"") + t + QLatin1Char('"');
        }
        // Windows collected more than once report the same text again, so duplicates are dropped
        // before the failure message is printed.
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String("\n"))));
        const std::set<QString>& missing = LanguageSwitch::instance().missing();
        QVERIFY2(missing.empty(), qPrintable(QStringLiteral("untranslated: ") +
                                             QStringList(missing.begin(), missing.end()).join(" | ")));
        // The walk saw the rows and panes it looks at.
        QVERIFY(walk.texts.contains(english ? QStringLiteral("3 services selected")
                                            : QStringLiteral("3 servis seçili")));
        QVERIFY(walk.texts.contains(english ? QStringLiteral("Compare with file")
                                            : QString::fromUtf8("Dosya ile karşılaştır")));
        // The boxes' buttons: Cancel in the language's words.
        const QString cancel = english                         ? QStringLiteral("Cancel")
                               : language == Language::Turkish ? QString::fromUtf8("İptal")
                                                               : QString::fromUtf8("Değiştir");
        QVERIFY(walk.texts.contains(cancel));
        // Returns to the original texts for the tests that follow.
        switchTo(Language::Original);
    }

    void catalogueLanguagesLeaveNothingUntranslated_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("Turkish") << Language::Turkish;
        QTest::newRow("English") << Language::English;
    }
    void catalogueLanguagesLeaveNothingUntranslated() {
        QFETCH(Language, language);
        const bool english = language == Language::English;
        // The missing set is cleared after the switch, so only lookups made by this test are
        // counted below.
        switchTo(language);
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
        // Each of the first four pages is shown through the view's page index rather than the
        // router, and the frame collected after each.
        for (int page = 0; page < 4; ++page) {
            f.frame->view().OnPageCommand(page);
            collectWidgets(f.frame.get(), texts);
        }
        test::FakePrompter prompter;
        // The dialogs are built but never shown. Their texts are set at construction under the
        // current language.
        std::vector<std::unique_ptr<QWidget>> dialogs;
        dialogs.push_back(std::make_unique<CFavoriteGroupDlg>(prompter));
        dialogs.push_back(std::make_unique<CServiceNameDlg>(prompter));
        dialogs.push_back(std::make_unique<CNewSatelliteDlg>(prompter));
        dialogs.push_back(std::make_unique<CTransponderDlg>(prompter));
        dialogs.push_back(std::make_unique<CSerialPortDlg>(prompter));
        dialogs.push_back(std::make_unique<CAboutDlg>());
        for (const auto& d : dialogs)
            collectWidgets(d.get(), texts);
        // Each message is shown with its caption, so every entry of the editor's and the core's
        // tables is looked up in the language.
        for (const res::MessageText& m : editorMessages())
            texts << shownMessage(m.text) << shownCaption(m.caption);
        for (std::string_view m : res::kCoreMessages)
            texts << shownMessage(m);
        for (std::string_view c : res::kCoreCaptions)
            texts << shownCaption(c);
        // The link's failures as a transfer shows them: a port that does not
        // open, with the reason it gives, and every reason a port can give.
        {
            test::TempDir dir;
            CSerialPort port;
            // Two failing devices: a path that does not exist and the temporary folder itself.
            // Each gives the port a different problem. Both the read and write failure texts are
            // made from each, with the folder's path removed so it is not checked as words.
            for (const std::string& device : {dir.file("ttyNone"), dir.path().string()}) {
                port.setDevicePath(1, device);
                QVERIFY(!port.Open(1, 115200));
                QVERIFY(!port.openProblem().empty());
                for (std::string_view failure : {link::kReadFailPort, link::kWriteFailPort})
                    texts << shownMessage(transferMessageText(failure, port))
                                 .remove(QString::fromStdString(dir.path().string()));
            }
            // Every reason a port can give is appended to the read failure after the same "\r\r"
            // separator the failure texts use, with a fixed device path.
            for (std::string_view reason : res::kCoreOpenReasons) {
                // Appended rather than added up: MinGW's GCC 12 takes the sum
                // for a copy out of bounds (-Warray-bounds, a false positive).
                std::string shown(link::kReadFailPort);
                shown += "\r\r";
                shown += link::openReasonFor(reason, "/dev/ttyUSB0");
                texts << shownMessage(shown);
            }
        }
        // Progress window captions are looked up in their own "Progress" context.
        for (std::string_view c : res::kCoreProgressCaptions)
            texts << uiText("Progress", c);

        // A text looked up without an entry: mark it in its table and run the
        // update_translations target (docs/translations.md).
        const std::set<QString>& missing = LanguageSwitch::instance().missing();
        QVERIFY2(missing.empty(), qPrintable(QStringLiteral("untranslated: ") +
                                             QStringList(missing.begin(), missing.end()).join(" | ")));
        // Under English, any Turkish letter is wrong. Under Turkish, any English word the original
        // showed is wrong.
        QStringList wrong;
        for (const QString& t : texts)
            if (english ? looksTurkish(t) : !englishWordsIn(t).isEmpty())
                wrong << t;
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("left in the other language: ") +
                                             wrong.join(QLatin1String(" | "))));
        // The walk saw the language's texts, not empty ones.
        const auto either = [english](const char* en, const char* tr) {
            return english ? QString::fromUtf8(en) : QString::fromUtf8(tr);
        };
        QVERIFY(texts.contains(either("&File", "&Dosya")));
        QVERIFY(texts.contains(either("Warning", "Uyarı")));
        QVERIFY(texts.contains(either("Question", "Soru")));
        QVERIFY(texts.contains(either("OK", "Tamam")));
        QVERIFY(texts.contains(either("Cancel", "İptal")));
        // The original's misspelt caption and its Cancel text belong to neither catalogue
        // language, so neither may appear.
        QVERIFY(!texts.contains(QStringLiteral("Warnning")));
        QVERIFY(!texts.contains(QString::fromUtf8("Değiştir")));
        QVERIFY(texts.contains(either("Service Details", "Servis Bilgileri")));
        QVERIFY(texts.contains(either("Delete the satellite?", "Uydu silinsin mi?")));
    }

    // The tables' own toolbar texts, which the original's texts show: no tool
    // tip or status text in English, and the transponder dialog's
    // polarisations in Turkish. The words are the English ones a user met
    // there.
    void theTablesToolbarAndDialogsHaveNoEnglish() {
        // Runs under the original texts after init. The words are matched between \b boundaries
        // and case-sensitively, so "Open" is found inside "Open file" but not inside "opener" or
        // "open".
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
        // The polarisation combo shows the Turkish word for vertical under the original texts.
        QVERIFY(texts.contains(QString::fromUtf8("Dikey")));
    }

    // The original captions many boxes with the application's title, and
    // questions "Warnning". Turkish words a caption by what happened (what
    // failed, else an error or a notice by the box's icon), English by what
    // failed; the original's captions stay.
    void captionsSayWhatHappened_data() {
        // The icon is passed as an int because PromptIcon has no metatype registration here.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        const QString title = QString::fromUtf8("Cihaz Güncelleniyor");
        const int error = int(PromptIcon::Error), none = int(PromptIcon::None),
                  warning = int(PromptIcon::Warning), info = int(PromptIcon::Information);
        // The original keeps every caption as it is. Turkish picks the caption by what failed, or
        // else by the icon: the failed transfer with an error icon gives "Hata", and the finished
        // one with no icon or the info icon gives "Bilgi". English names the transfer "Receiver
        // Update" in all three rows.
        QTest::newRow("not a number") << "Please enter an integer." << title << error << title
                                      << QString::fromUtf8("Geçersiz değer") << "Invalid value";
        QTest::newRow("out of range") << "Please enter an integer between 2000 and 16383." << title << error
                                      << title << QString::fromUtf8("Geçersiz değer") << "Invalid value";
        QTest::newRow("not a list file") << "Not Satellite Data File!" << title << error << title
                                         << QString::fromUtf8("Dosya açılamadı") << "Cannot open file";
        QTest::newRow("damaged, with detail")
            << "Damaged Satellite Data File!\n\nThe file is 12 bytes long; it is cut short." << title << error
            << title << QString::fromUtf8("Dosya açılamadı") << "Cannot open file";
        QTest::newRow("unreadable") << "Cannot open the satellite data file.\n\nNo such file or directory"
                                    << title << error << title << QString::fromUtf8("Dosya açılamadı")
                                    << "Cannot open file";
        QTest::newRow("unwritable") << "Cannot Create or Open File!\n\nPermission denied" << title << error
                                    << title << "Dosya kaydedilemedi"
                                    << "Cannot save file";
        QTest::newRow("transfer failed")
            << "Settop Box Information Downloading has failed!\r\rRetry Download!" << title << error << title
            << "Hata"
            << "Receiver Update";
        QTest::newRow("transfer done")
            << "Settop Box Information Successfully Downloaded!\r\rReboot Settop Box!" << title << none
            << title << "Bilgi"
            << "Receiver Update";
        QTest::newRow("a transfer runs")
            << "A transfer with the receiver is running.\r\rWait until it has ended." << title << info
            << title << "Bilgi"
            << "Receiver Update";
        QTest::newRow("question") << "Delete Satellite?"
                                  << "Warnning" << warning << "Warnning"
                                  << "Soru"
                                  << "Question";
        QTest::newRow("refusal") << "Cannot add more satellite!"
                                 << "Error" << error << "Error"
                                 << "Hata"
                                 << "Error";
        QTest::newRow("notice") << "The group is full: 3 of the selected services were added."
                                << "Notice" << warning << "Notice"
                                << "Bilgi"
                                << "Notice";
        // The caption "Warning" stays "Uyarı" in Turkish even with an error icon, so a caption
        // that already names a warning is kept over the icon.
        QTest::newRow("warning") << "Favorite Group name is too Long!"
                                 << "Warning" << error << "Warning" << QString::fromUtf8("Uyarı")
                                 << "Warning";
    }
    // Each row is checked under the original texts (set by init), then Turkish, then English, all
    // through the same call.
    void captionsSayWhatHappened() {
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QFETCH(QString, original);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        const std::string t = text.toStdString(), c = caption.toStdString();
        const auto i = static_cast<PromptIcon>(icon);
        QCOMPARE(shownCaption(c, t, i), original);
        switchTo(Language::Turkish);
        QCOMPARE(shownCaption(c, t, i), turkish);
        switchTo(Language::English);
        QCOMPARE(shownCaption(c, t, i), english);
    }

    // The rows show values carried out of the source into the translation. The group name "Haber"
    // is moved into the Turkish word order, a literal "%1" in a value is kept as it is, and the
    // range bounds 3 and 7 are kept. The system's own reasons, such as "Permission denied", stay
    // untranslated, while the common causes are worded in each language.
    void messagesAreTranslatedAroundTheirValues_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        const auto u = [](const char* t) { return QString::fromUtf8(t); };
        QTest::newRow("group name") << "Delete Haber's group information?"
                                    << u("\"Haber\" grubu silinsin mi?") << "Delete the group \"Haber\"?";
        QTest::newRow("a value that looks like a placeholder")
            << "Delete %1's group information?" << u("\"%1\" grubu silinsin mi?")
            << "Delete the group \"%1\"?";
        QTest::newRow("range") << "Please enter an integer between 3 and 7."
                               << u("Lütfen 3 ile 7 arasında bir tam sayı girin.")
                               << "Please enter an integer between 3 and 7.";
        QTest::newRow("tagged file") << "/d/a[Normal].std already exists.\nDo you want to replace it?"
                                     << u("/d/a[Normal].std zaten var.\nÜzerine yazılsın mı?")
                                     << "/d/a[Normal].std already exists.\nDo you want to replace it?";
        QTest::newRow("port failure with its reason")
            << "STB Information reading fail.\r\rCheck the serial port and STB application version.\r\r"
               "/dev/ttyUSB0: busy; another program is using it."
            << u("Cihazdan okunamadı.\r\rSeri portu ve cihazın yazılım sürümünü denetleyin.\r\r"
                 "/dev/ttyUSB0: meşgul; başka bir program kullanıyor.")
            << "Reading from the receiver failed.\r\rCheck the serial port and the receiver's software "
               "version.\r\r/dev/ttyUSB0: busy; another program is using it.";
        QTest::newRow("port failure with the system's reason")
            << "STB Information Downloading fail.\r\rCheck the serial port and STB application version.\r\r"
               "/dev/ttyUSB0: Input/output error."
            << u("Cihaza yüklenemedi.\r\rSeri portu ve cihazın yazılım sürümünü denetleyin.\r\r"
                 "/dev/ttyUSB0: Input/output error.")
            << "Writing to the receiver failed.\r\rCheck the serial port and the receiver's software "
               "version.\r\r/dev/ttyUSB0: Input/output error.";
        QTest::newRow("system reason kept") << "Cannot Create or Open File!\n\nPermission denied"
                                            << u("Dosya oluşturulamadı ya da açılamadı!\n\nPermission denied")
                                            << "Cannot create or open the file!\n\nPermission denied";
        // The common causes of a file failure are worded by us in each
        // language, after the path, in a detail and in a template's value.
        QTest::newRow("missing file")
            << "Cannot open the satellite data file.\n\n/d/a.std: no such file or folder"
            << u("Uydu veri dosyası açılamadı.\n\n/d/a.std: böyle bir dosya ya da "
                 "klasör yok")
            << "Cannot open the satellite data file.\n\n/d/a.std: no such file or "
               "folder";
        QTest::newRow("a folder") << "Cannot open the satellite data file.\n\n/d/a.std: is a folder"
                                  << u("Uydu veri dosyası açılamadı.\n\n/d/a.std: bir klasör")
                                  << "Cannot open the satellite data file.\n\n/d/a.std: is a folder";
        QTest::newRow("no permission")
            << "Cannot Create or Open File!\n\n/d/a.std: no permission to use it"
            << u("Dosya oluşturulamadı ya da açılamadı!\n\n/d/a.std: erişim izniniz "
                 "yok")
            << "Cannot create or open the file!\n\n/d/a.std: no permission to use it";
        QTest::newRow("disk full") << "Cannot Create or Open File!\n\n/d/a.std: the disk is full"
                                   << u("Dosya oluşturulamadı ya da açılamadı!\n\n/d/a.std: disk dolu")
                                   << "Cannot create or open the file!\n\n/d/a.std: the disk is full";
        QTest::newRow("read-only in a template")
            << u("Yedek alınamadı: backup /d/a.std: the disk is read-only. Yine de kaydedilsin mi?")
            << u("Yedek alınamadı: backup /d/a.std: disk salt okunur. Yine de kaydedilsin mi?")
            << "The backup could not be written: backup /d/a.std: the disk is read-only. Save anyway?";
        QTest::newRow("detail kept") << "Damaged Satellite Data File!\n\nA detail."
                                     << u("Uydu veri dosyası bozuk!\n\nA detail.")
                                     << "Damaged satellite data file!\n\nA detail.";
        QTest::newRow("damage with its count")
            << "Damaged Satellite Data File!\n\nThe file is 12 bytes long; it is cut short."
            << u("Uydu veri dosyası bozuk!\n\nDosya 12 bayt uzunluğunda; sonu eksik.")
            << "Damaged satellite data file!\n\nThe file is 12 bytes long; it is cut short.";
        QTest::newRow("damage with three counts") << "Damaged Satellite Data File!\n\nThe file cannot be "
                                                     "loaded: satellite 3 has 120 transponders, more "
                                                     "than 100."
                                                  << u("Uydu veri dosyası bozuk!\n\nDosya yüklenemiyor: 3. "
                                                       "uydunun 120 transponderi var, en çok 100 "
                                                       "olabilir.")
                                                  << "Damaged satellite data file!\n\nThe file cannot be "
                                                     "loaded: satellite 3 has 120 transponders, more "
                                                     "than 100.";
        QTest::newRow("plain") << "Delete Satellite?"
                               << "Uydu silinsin mi?"
                               << "Delete the satellite?";
        QTest::newRow("selected services") << "Delete These 2 Services?"
                                           << "Bu 2 servis silinsin mi?"
                                           << "Delete These 2 Services?";
        // This source is Turkish, so the Turkish interface shows it unchanged, while English
        // translates it with every count kept in place.
        QTest::newRow("reorder summary")
            << u("TV: 812 eşleşti (17 adla), 28 yeni, referanstan 35 bulunamadı.\r"
                 "Radyo: 90 eşleşti (0 adla), 2 yeni, referanstan 1 bulunamadı.")
            << u("TV: 812 eşleşti (17 adla), 28 yeni, referanstan 35 bulunamadı.\r"
                 "Radyo: 90 eşleşti (0 adla), 2 yeni, referanstan 1 bulunamadı.")
            << QStringLiteral("TV: 812 matched (17 by name), 28 new, 35 of the reference not found.\r"
                              "Radio: 90 matched (0 by name), 2 new, 1 of the reference not found.");
    }
    // The first comparison runs under the original texts, where the message must come back
    // unchanged. After each switch, the missing set must stay empty, so no part of the message was
    // looked up without an entry.
    void messagesAreTranslatedAroundTheirValues() {
        QFETCH(QString, shown);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        const std::string text = shown.toStdString();
        QCOMPARE(shownMessage(text), shown);
        switchTo(Language::Turkish);
        QCOMPARE(shownMessage(text), turkish);
        QVERIFY(LanguageSwitch::instance().missing().empty());
        switchTo(Language::English);
        QCOMPARE(shownMessage(text), english);
        QVERIFY(LanguageSwitch::instance().missing().empty());
    }

    // Failures the system reports come out of the core in our words, which
    // the editor then shows in Turkish: a missing file, a folder, a folder
    // that does not exist to save in.
    void theCommonFileFailuresAreSaidInOurWords() {
        // Three failures in order: a missing file, the folder itself read as a list, and a save
        // into a folder that does not exist. The fake prompter keeps the texts the core produced
        // before any switch.
        test::TempDir dir;
        test::FakePrompter prompter;
        CTovanelDoc doc;
        doc.setPrompter(&prompter);
        doc.ReadSatelliteFile(dir.file("missing.std"));
        doc.ReadSatelliteFile(dir.path().string());
        auto loaded = test::LoadedDocBuilder().build();
        loaded->setPrompter(&prompter);
        QVERIFY(!datafile::writeSatelliteFileTo(*loaded, dir.file("gone") + "/list.std"));
        const std::vector<std::string> texts = prompter.texts();
        QCOMPARE(texts.size(), std::size_t{3});
        switchTo(Language::Turkish);
        // Returns an empty string when the shown text ends as expected, and the shown text
        // otherwise, so a failing QCOMPARE prints what was actually shown.
        const auto endsWith = [](const std::string& text, const char* end) {
            const QString shown = shownMessage(text);
            return shown.endsWith(QString::fromUtf8(end)) ? QString() : shown;
        };
        QCOMPARE(endsWith(texts[0], "missing.std: böyle bir dosya ya da klasör yok"), QString());
        QCOMPARE(endsWith(texts[1], ": bir klasör"), QString());
        // The folder's failure keeps the satellite data file's opening sentence. The save failure,
        // checked after it, keeps the create-or-open sentence.
        QVERIFY(shownMessage(texts[1]).startsWith(QString::fromUtf8("Uydu veri dosyası açılamadı.")));
        QCOMPARE(endsWith(texts[2], "list.std: böyle bir dosya ya da klasör yok"), QString());
        QVERIFY(
            shownMessage(texts[2]).startsWith(QString::fromUtf8("Dosya oluşturulamadı ya da açılamadı!")));
    }

    // A text without an entry is shown unchanged, and it is recorded in the missing set under its
    // context as "Message: " followed by the text.
    void aMessageWithoutEntryIsShownAsItIsAndNamed() {
        switchTo(Language::English);
        LanguageSwitch::instance().clearMissing();
        QCOMPARE(shownMessage("No such text"), QStringLiteral("No such text"));
        QCOMPARE(LanguageSwitch::instance().missing(), (std::set<QString>{"Message: No such text"}));
    }

    // Starts under the original texts. Saving as "list" writes the file with the model tag and
    // extension added, list[Normal].std, and both the status message, with native separators, and
    // the file pane name the file actually written.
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

        // The status messages that follow come from commands on the services of page 1, with row 0
        // current.
        f.frame->view().OnPageCommand(1);
        f.frame->view().serviceList().SetCurSel(0);
        f.frame->router().dispatch(res::kCmdTvSortAlphabetical);
        QCOMPARE(f.status(), QString::fromUtf8("TV servisleri sıralandı: alfabetik."));
        f.frame->router().dispatch(res::kCmdTvSortScrambled);
        QCOMPARE(f.status(), QString::fromUtf8("TV servisleri sıralandı: şifreliler önce."));

        switchTo(Language::English);
        f.frame->view().serviceList().SetCurSel(0);
        // The name expected in the delete message: row 0's text from index 6 on, trimmed. It is
        // read before the delete removes the row.
        const QString first = f.frame->view().serviceList().GetText(0).mid(6).trimmed();
        f.frame->router().dispatch(res::kCmdDeleteTvService);
        QCOMPARE(f.status(), QStringLiteral("Deleted TV service ") + first);
        f.frame->router().dispatch(res::kCmdTvSortFavorites);
        QCOMPARE(f.status(), QStringLiteral("Sorted the TV services: favourites first."));
        // A plain save writes to the same file as the last save, so the status message and the
        // file pane name it again.
        f.frame->router().dispatch(res::kCmdFileSave);
        QCOMPARE(f.status(), QStringLiteral("Saved to ") + written);
        QCOMPARE(f.frame->filePane()->text(), QStringLiteral("list[Normal].std"));
    }
};

// QTEST_MAIN creates the application object and runs the private slots, with init before each one.
// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
