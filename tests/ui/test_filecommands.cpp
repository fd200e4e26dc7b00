// Open, save, save as, the recent files and the start-up open.
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "app/tovanelapp.h"
#include "document/listowner.h"
#include "document/openlist.h"
#include "document/safetynet.h"
#include "pages/favoritepage.h"
#include "pagetestsupport.h"
#include "platform/appsettings.h"
#include "resources/commandids.h"
#include "tempdir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

using namespace tovanel;
using namespace tovanel::ui;
using test::Editor;

namespace {

std::unique_ptr<CTovanelDoc> namedList(const char* firstSatellite, std::uint16_t model = 1000) {
    auto doc = test::makeLoadedDoc(model);
    test::laySatellite(*doc, 0, firstSatellite, 3);
    // A complete list: opening it adds nothing, so it equals its file.
    addDefaultFavoriteGroups(*doc);
    return doc;
}

QString firstSatellite(const Editor& e) {
    return e.item<QComboBox>(res::kIdcSatelliteCombo)->itemText(0);
}

// The first satellite's name in a list file; empty when it does not load.
std::string satelliteIn(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    auto doc = test::makeDoc();
    datafile::loadSatelliteFile(*doc, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                static_cast<std::size_t>(bytes.size())));
    return doc->hasData() ? std::string(doc->satellite(0).name()) : std::string();
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A path as the user reads it: with the system's separators (backslashes
// on Windows). The editor keeps its paths with "/".
QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The question before a save replaces a file changed on disk, and its choices.
std::string changedText(const QString& path) {
    return ("Dosya siz açtıktan sonra değişti: " + shown(path) + "\n\nDiskteki dosyanın üzerine yazılsın mı?")
        .toStdString();
}
// The question before a save replaces a file this editor never read or wrote.
std::string existsText(const QString& path) {
    return (shown(path) + " already exists.\nDo you want to replace it?").toStdString();
}
constexpr std::size_t kOverwrite = 0, kSaveAs = 1, kCompare = 2;
const std::vector<std::string> kReplaceChoices{"Üzerine yaz", "Farklı kaydet…", "Karşılaştır", "İptal"};

qint64 sizeOf(const QString& path) {
    return QFileInfo(path).exists() ? QFileInfo(path).size() : -1;
}

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT
    test::TempDir m_settings;
    std::unique_ptr<test::TempDir> m_dir;
    // With "/" as the editor keeps its paths, whatever the system writes.
    QString dir() const { return QDir::fromNativeSeparators(QString::fromStdString(m_dir->path().string())); }
    // Two lists on disk: a.std (satellite "Alpha") and b.std ("Beta").
    QString m_a, m_b;

  private slots:
    void initTestCase() {
        CSplashWnd::splashEnabled = false;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path().string()));
        QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
        QCoreApplication::setApplicationName(QStringLiteral("tovanel-test"));
    }
    void init() {
        AppSettings().clear();
        m_dir = std::make_unique<test::TempDir>();
        m_a = dir() + "/a.std";
        m_b = dir() + "/b.std";
        QVERIFY(test::writeStd(*namedList("Alpha"), m_a));
        QVERIFY(test::writeStd(*namedList("Beta"), m_b));
    }

    void openFillsPage0AndSaveWritesBackWithoutADialog() {
        auto empty = test::makeDoc();
        Editor e(std::move(empty));
        e.chooser.openAnswers = {m_a};
        e.router.dispatch(res::kCmdFileOpen);
        QVERIFY(e.prompter.shown.empty()); // nothing to replace, nothing asked
        QVERIFY(e.doc->hasData());
        QCOMPARE(firstSatellite(e), QStringLiteral("Alpha"));
        QCOMPARE(e.view->tpList().GetCount(), 3);
        QCOMPARE(e.view->documentFile().path, m_a);
        QVERIFY(e.view->documentFile().named);
        e.router.dispatch(res::kCmdFileSave);
        QCOMPARE(e.chooser.saveFolders.size(), 0);
        QCOMPARE(sizeOf(dir() + "/a[Normal].std"), 357835);
        // The next dialog starts in the current file's folder.
        e.prompter.answers = {true};
        e.router.dispatch(res::kCmdFileOpen);
        QCOMPARE(e.chooser.openFolders.last(), dir());
    }

    // Open over a list without unsaved changes asks nothing: nothing can be
    // lost. What each way out of the dialog leaves.
    void openKeepsTheListUnlessAFileWasRead_data() {
        QTest::addColumn<QString>("open");  // empty: the open dialog is cancelled
        QTest::addColumn<QString>("shown"); // first satellite afterwards
        QTest::newRow("open cancelled") << ""
                                        << "Alpha";
        QTest::newRow("not a data file") << "junk"
                                         << "Alpha";
        QTest::newRow("opened") << "b"
                                << "Beta";
    }
    void openKeepsTheListUnlessAFileWasRead() {
        QFETCH(QString, open);
        QFETCH(QString, shown);
        QFile junk(dir() + "/junk");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("KorSatFilx and more");
        junk.close();
        auto empty = test::makeDoc();
        Editor e(std::move(empty));
        e.chooser.openAnswers = {m_a};
        e.router.dispatch(res::kCmdFileOpen);
        if (!open.isEmpty())
            e.chooser.openAnswers = {dir() + "/" + open + (open == "junk" ? "" : ".std")};
        e.router.dispatch(res::kCmdFileOpen);
        QCOMPARE(e.chooser.openFolders.size(), 2);
        QVERIFY(e.chooser.saveFolders.isEmpty());
        if (open == "junk") {
            QCOMPARE(e.prompter.shown.size(), std::size_t(1));
            QCOMPARE(e.prompter.shown.back().text, std::string("Not Satellite Data File!"));
        } else {
            QVERIFY(e.prompter.shown.empty());
        }
        QVERIFY(e.doc->hasData());
        QCOMPARE(firstSatellite(e), shown);
        QCOMPARE(e.view->tpList().GetCount(), 3);
        QCOMPARE(e.view->documentFile().path, shown == "Beta" ? m_b : m_a);
        QVERIFY(e.router.query(res::kCmdFileSave).enabled);
    }

    // With unsaved changes, Open asks "Save changes?" and nothing more: Yes
    // saves and opens, No opens, Cancel ends with nothing read or written.
    void openOverUnsavedChangesAsksOnce_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("yes") << int(PromptAnswer::Yes) << "Beta";
        QTest::newRow("no") << int(PromptAnswer::No) << "Beta";
        QTest::newRow("cancel") << int(PromptAnswer::Cancel) << "Alpha";
    }
    void openOverUnsavedChangesAsksOnce() {
        QFETCH(int, answer);
        QFETCH(QString, shown);
        Editor e(test::makeDoc());
        e.chooser.openAnswers = {m_a};
        e.router.dispatch(res::kCmdFileOpen);
        const QByteArray before = readAll(m_a);
        QVERIFY(!e.view->isModified());
        e.item<QCheckBox>(res::kIdcLnbPower)->click();
        QVERIFY(e.view->isModified());
        e.prompter.choices = {PromptAnswer(answer)};
        e.chooser.openAnswers = {m_b};
        e.router.dispatch(res::kCmdFileOpen);
        QCOMPARE(e.prompter.shown.size(), std::size_t(1));
        QCOMPARE(e.prompter.shown[0].text, std::string("Save changes?"));
        QCOMPARE(firstSatellite(e), shown);
        // Only Yes wrote the changed list, into the file it came from.
        QCOMPARE(readAll(dir() + "/a[Normal].std") != QByteArray(), answer == int(PromptAnswer::Yes));
        QCOMPARE(readAll(m_a), before);
    }

    // Opening the file shown again brings the same list (no step); a Save As
    // then names that list everywhere, also when undo and redo bring back
    // the step that first loaded it.
    void reopeningTheSameListThenSaveAsNamesItThroughUndoAndRedo() {
        const QString b = dir() + "/b[Normal].std", c = dir() + "/c.std";
        QVERIFY(test::writeStd(*namedList("Gamma"), b));
        Editor e(test::makeDoc());
        for (const QString& file : {m_a, b, b}) {
            e.chooser.openAnswers = {file};
            e.router.dispatch(res::kCmdFileOpen);
        }
        QVERIFY(e.prompter.shown.empty());
        {
            ui::EditScope edit(*e.view);
            e.doc->satellite(0).setName("Mine");
        }
        QVERIFY(e.view->isModified());
        e.chooser.saveAnswers = {c};
        e.router.dispatch(res::kCmdFileSaveAs);
        const QString written = dir() + "/c[Normal].std";
        QCOMPARE(e.view->documentFile().lastFile, written);
        for (const int step : {res::kCmdEditUndo, res::kCmdEditUndo})
            QVERIFY(e.router.dispatch(step));
        QCOMPARE(e.view->documentFile().path, m_a);
        QVERIFY(e.router.dispatch(res::kCmdEditRedo));
        QCOMPARE(e.view->documentFile().lastFile, written);
        QCOMPARE(e.view->documentFile().path, c);
    }

    void aFailedOpenOnAnEmptyEditorLeavesItEmpty() {
        Editor e(test::makeDoc());
        e.chooser.openAnswers = {dir() + "/missing.std"};
        e.router.dispatch(res::kCmdFileOpen);
        QVERIFY(!e.doc->hasData());
        QVERIFY(!e.view->documentFile().named);
        QVERIFY(!e.router.query(res::kCmdFileSave).enabled);
        QCOMPARE(e.prompter.shown.size(), std::size_t(1));
        // The reader's message names the file as the user knows it.
        QVERIFY2(QString::fromStdString(e.prompter.shown[0].text).contains(shown(dir() + "/missing.std")),
                 e.prompter.shown[0].text.c_str());
    }

    // A name with Turkish letters reaches the disk as it is: opened, backed
    // up and written over without a word (on Windows not through the ANSI
    // code page, which has no "ğ").
    void aListWithATurkishNameIsOpenedAndSaved() {
        const QString file = dir() + QString::fromUtf8("/Uydu listesi ğüşı[Normal].std");
        QVERIFY(test::writeStd(*namedList("Alpha"), file));
        Editor e(test::makeDoc());
        e.chooser.openAnswers = {file};
        e.router.dispatch(res::kCmdFileOpen);
        QVERIFY(e.prompter.shown.empty());
        QCOMPARE(firstSatellite(e), QStringLiteral("Alpha"));
        {
            ui::EditScope edit(*e.view);
            e.doc->satellite(0).setName("Mine");
        }
        e.router.dispatch(res::kCmdFileSave);
        QVERIFY2(e.prompter.shown.empty(), e.prompter.shown.empty() ? "" : e.prompter.shown[0].text.c_str());
        QCOMPARE(satelliteIn(file), std::string("Mine"));
        QCOMPARE(e.view->documentFile().lastFile, file);
        std::vector<std::string> kept;
        for (const safety::BackupEntry& b : backupStore().list(false))
            if (b.source == "Uydu listesi ğüşı[Normal]")
                kept.push_back(satelliteIn(QString::fromStdString(b.path)));
        QCOMPARE(kept, std::vector<std::string>{"Alpha"});
    }

    void saveAsAddsTheExtensionAndAsksBeforeTheTagReplacesAnotherFile() {
        Editor e(namedList("Alpha"));
        // "Save" without a name asks for one; ".std" is added.
        e.chooser.saveAnswers = {dir() + "/sat"};
        e.router.dispatch(res::kCmdFileSave);
        QCOMPARE(e.view->documentFile().path, dir() + "/sat.std");
        QVERIFY(e.view->documentFile().named);
        QCOMPARE(sizeOf(dir() + "/sat[Normal].std"), 357835);
        QVERIFY(e.prompter.shown.empty());
        // Ctrl+S to the file it wrote asks nothing.
        e.router.dispatch(res::kCmdFileSave);
        QVERIFY(e.prompter.shown.empty());

        // Save as "other.std" while other[Normal].std exists: asked; No writes nothing.
        QVERIFY(test::writeStd(*namedList("Old"), dir() + "/other[Normal].std"));
        const QByteArray old = [&] {
            QFile f(dir() + "/other[Normal].std");
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        e.chooser.saveAnswers = {dir() + "/other.std"};
        e.router.dispatch(res::kCmdFileSaveAs); // the default: Cancel
        QCOMPARE(e.prompter.shown.size(), std::size_t(1));
        QCOMPARE(e.prompter.shown[0].text, existsText(dir() + "/other[Normal].std"));
        QCOMPARE(e.prompter.shown[0].caption, std::string("Warning"));
        QCOMPARE(e.prompter.shown[0].buttons, kReplaceChoices);
        QCOMPARE(e.view->documentFile().path, dir() + "/sat.std");
        {
            QFile f(dir() + "/other[Normal].std");
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll() == old);
        }
        e.chooser.saveAnswers = {dir() + "/other.std"};
        e.prompter.picks = {kOverwrite};
        e.router.dispatch(res::kCmdFileSaveAs);
        QCOMPARE(e.view->documentFile().path, dir() + "/other.std");
        {
            QFile f(dir() + "/other[Normal].std");
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll() != old);
        }
        // Choosing the tagged name itself: the dialog confirmed it, no question.
        e.prompter.shown.clear();
        e.chooser.saveAnswers = {dir() + "/other[Normal].std"};
        e.router.dispatch(res::kCmdFileSaveAs);
        QVERIFY(e.prompter.shown.empty());
    }

    void ctrlSAfterOpeningAnUntaggedFileAsksBeforeReplacingTheTaggedOne() {
        QVERIFY(test::writeStd(*namedList("Beta"), dir() + "/a[Normal].std"));
        Editor e(test::makeDoc());
        e.chooser.openAnswers = {m_a};
        e.router.dispatch(res::kCmdFileOpen);
        e.router.dispatch(res::kCmdFileSave);
        // It was never read nor written here: it exists, it did not change.
        QCOMPARE(e.prompter.shown.size(), std::size_t(1));
        QCOMPARE(e.prompter.shown[0].text, existsText(dir() + "/a[Normal].std"));
        QCOMPARE(e.prompter.shown[0].buttons, kReplaceChoices);
        QCOMPARE(satelliteIn(dir() + "/a[Normal].std"), std::string("Beta"));
        QVERIFY(e.view->documentFile().named);
        QCOMPARE(e.view->documentFile().path, m_a);

        // Compare: the sides named by what they are, then the question again.
        e.prompter.shown.clear();
        e.prompter.picks = {kCompare, kOverwrite};
        e.router.dispatch(res::kCmdFileSave);
        QCOMPARE(e.prompter.shown.size(), std::size_t(1));
        auto* report = e.view->window()->findChild<QPlainTextEdit*>(QStringLiteral("compareText"));
        QVERIFY(report);
        QVERIFY2(report->toPlainText().startsWith(QString::fromUtf8("A: Düzenlediğiniz liste (a.std)\n"
                                                                    "B: Diskteki dosya: ") +
                                                  shown(dir() + "/a[Normal].std") + "\n\n"),
                 qPrintable(report->toPlainText()));
        QCOMPARE(satelliteIn(dir() + "/a[Normal].std"), std::string("Beta"));
        report->window()->close();
        QCOMPARE(e.prompter.shown.size(), std::size_t(2));
        QCOMPARE(e.prompter.shown[1].text, existsText(dir() + "/a[Normal].std"));
        QCOMPARE(satelliteIn(dir() + "/a[Normal].std"), std::string("Alpha"));
        QVERIFY(!e.view->isModified());
    }

    // A folder under the name a save would write: said so, and the only ways
    // on are another name or none.
    void saveOntoAFolderSaysSoAndOffersAnotherName() {
        QVERIFY(QDir(dir()).mkdir(QStringLiteral("f[Normal].std")));
        Editor e(namedList("Alpha"));
        e.chooser.saveAnswers = {dir() + "/f.std", dir() + "/g.std"};
        e.prompter.picks = {0};
        e.router.dispatch(res::kCmdFileSaveAs);
        QCOMPARE(e.prompter.shown.size(), std::size_t(1));
        QCOMPARE(e.prompter.shown[0].text,
                 (shown(dir() + "/f[Normal].std") +
                  QString::fromUtf8(" bir klasör; liste onun yerine kaydedilemez.\n\nBaşka bir adla kaydedilsin mi?"))
                     .toStdString());
        QCOMPARE(e.prompter.shown[0].buttons, (std::vector<std::string>{"Farklı kaydet…", "İptal"}));
        QCOMPARE(satelliteIn(dir() + "/g[Normal].std"), std::string("Alpha"));
        QVERIFY(QFileInfo(dir() + "/f[Normal].std").isDir());
        QCOMPARE(e.view->documentFile().path, dir() + "/g.std");
    }

    // Another program (or another editor) wrote the list's file after this
    // editor opened it: Ctrl+S asks first, with Cancel the default, and each
    // way out does what it says; an unchanged file is saved without a word.
    void saveAsksBeforeWritingOverAFileChangedSinceItWasOpened() {
        const QString file = dir() + "/c[Normal].std";
        QVERIFY(test::writeStd(*namedList("Alpha"), file));
        Editor e(test::makeDoc());
        e.chooser.openAnswers = {file};
        e.router.dispatch(res::kCmdFileOpen);
        e.router.dispatch(res::kCmdFileSave);
        QVERIFY(e.prompter.shown.empty());

        QVERIFY(test::writeStd(*namedList("Beta"), file)); // the other program
        e.router.dispatch(res::kCmdFileSave);
        QCOMPARE(e.prompter.shown.size(), std::size_t(1));
        QCOMPARE(e.prompter.shown[0].text, changedText(file));
        QCOMPARE(e.prompter.shown[0].buttons,
                 (std::vector<std::string>{"Üzerine yaz", "Farklı kaydet…", "Karşılaştır", "İptal"}));
        QCOMPARE(satelliteIn(file), std::string("Beta"));

        // Compare: the two lists side by side, nothing written.
        e.prompter.picks = {kCompare};
        e.router.dispatch(res::kCmdFileSave);
        auto* report = e.view->window()->findChild<QPlainTextEdit*>(QStringLiteral("compareText"));
        QVERIFY(report);
        const QString compared = report->toPlainText();
        QVERIFY2(compared.startsWith(QString::fromUtf8("A: Düzenlediğiniz liste\nB: Diskteki dosya: ") +
                                     shown(file) + "\n") &&
                     compared.contains(QStringLiteral("\n- Uydular 1. Alpha\n")) &&
                     compared.contains(QStringLiteral("\n+ Uydular 1. Beta\n")),
                 qPrintable(compared));
        QCOMPARE(satelliteIn(file), std::string("Beta"));
        // Closed: asked again; Cancel (the default) writes nothing.
        e.prompter.shown.clear();
        report->window()->close();
        QCOMPARE(e.prompter.shown.size(), std::size_t(1));
        QCOMPARE(e.prompter.shown[0].text, changedText(file));
        QCOMPARE(satelliteIn(file), std::string("Beta"));

        // Save As: the list goes to another file, the changed one stays.
        e.prompter.picks = {kSaveAs};
        e.chooser.saveAnswers = {dir() + "/d.std"};
        e.router.dispatch(res::kCmdFileSave);
        QCOMPARE(satelliteIn(dir() + "/d[Normal].std"), std::string("Alpha"));
        QCOMPARE(satelliteIn(file), std::string("Beta"));
        QCOMPARE(e.view->documentFile().path, dir() + "/d.std");

        // Overwrite: what the other program wrote is replaced. Compared
        // first: the list is named as the file pane names it.
        QVERIFY(test::writeStd(*namedList("Gamma"), dir() + "/d[Normal].std"));
        e.prompter.picks = {kCompare};
        e.router.dispatch(res::kCmdFileSave);
        report = e.view->window()->findChild<QPlainTextEdit*>(QStringLiteral("compareText"));
        QVERIFY(report);
        QVERIFY2(report->toPlainText().startsWith(QString::fromUtf8("A: Düzenlediğiniz liste\nB: Diskteki dosya: ") +
                                                  shown(dir() + "/d[Normal].std") + "\n"),
                 qPrintable(report->toPlainText()));
        report->window()->close(); // asked again: Cancel
        e.prompter.shown.clear();
        e.prompter.picks = {kOverwrite};
        e.router.dispatch(res::kCmdFileSave);
        QCOMPARE(e.prompter.shown.size(), std::size_t(1));
        QCOMPARE(satelliteIn(dir() + "/d[Normal].std"), std::string("Alpha"));
        // What it wrote is now the file's: the next save asks nothing.
        e.prompter.shown.clear();
        e.router.dispatch(res::kCmdFileSave);
        QVERIFY(e.prompter.shown.empty());
    }

    // Back from another program that changed the file: an unmodified list is
    // offered as the file holds it now, once per change; a modified one is
    // never replaced.
    void aFileChangedWhileAwayIsOfferedAgain() {
        Editor e(test::makeDoc());
        e.chooser.openAnswers = {m_a};
        e.router.dispatch(res::kCmdFileOpen);
        e.files().checkFileOnDisk();
        QVERIFY(e.prompter.shown.empty());

        QVERIFY(test::writeStd(*namedList("Beta"), m_a));
        e.prompter.answers = {false};
        e.files().checkFileOnDisk();
        QCOMPARE(e.prompter.shown.size(), std::size_t(1));
        QVERIFY(e.prompter.shown[0].text.starts_with(
            ("Dosya siz açtıktan sonra değişti: " + shown(m_a)).toStdString()));
        QCOMPARE(firstSatellite(e), QStringLiteral("Alpha"));
        e.files().checkFileOnDisk(); // the same change: told once
        QCOMPARE(e.prompter.shown.size(), std::size_t(1));

        QVERIFY(test::writeStd(*namedList("Gamma"), m_a));
        // The reload keeps the user on the page they were on.
        QVERIFY(e.router.dispatch(res::kCmdPageTable));
        e.prompter.answers = {true};
        e.files().checkFileOnDisk();
        QCOMPARE(e.prompter.shown.size(), std::size_t(2));
        QCOMPARE(int(e.view->viewPage()), int(kPageTable));
        QCOMPARE(firstSatellite(e), QStringLiteral("Gamma"));
        QVERIFY(!e.view->isModified());

        // A list with unsaved changes is never replaced unasked.
        {
            ui::EditScope edit(*e.view);
            e.doc->satellite(0).setName("Mine");
        }
        QVERIFY(e.view->isModified());
        QVERIFY(test::writeStd(*namedList("Delta"), m_a));
        e.prompter.shown.clear();
        e.files().checkFileOnDisk();
        QVERIFY(e.prompter.shown.empty());
        QVERIFY(e.view->isModified());
        QCOMPARE(e.doc->satellite(0).name(), std::string_view("Mine"));
    }

    // A file deleted or moved away while the list is open is told in the
    // status bar; there is nothing to reload, so nothing is asked, and the
    // list stays as it is.
    void aFileDeletedWhileAwayIsToldNotOfferedAgain() {
        auto doc = test::makeDoc();
        test::FakePrompter prompter;
        doc->setPrompter(&prompter);
        test::FakeFileChooser chooser;
        CMainFrame frame(*doc);
        frame.view().setFileChooser(&chooser);
        frame.view().OnInitialUpdate();
        frame.show();
        const QString path = dir() + "/gone.std";
        QVERIFY(test::writeStd(*namedList("Alpha"), path));
        chooser.openAnswers = {path};
        frame.router().dispatch(res::kCmdFileOpen);
        QVERIFY(QFile::remove(path));
        frame.editor().fileCommands().checkFileOnDisk();
        QCOMPARE(frame.statusBar()->currentMessage(), "Dosya siz açtıktan sonra değişti: " + shown(path));
        QVERIFY(prompter.shown.empty());
        QCOMPARE(std::string(doc->satellite(0).name()), std::string("Alpha"));
    }

    // Undoing an open gives the older list its own file back: Ctrl+S writes
    // it there (or asks for a name where it had none); redo gives the newer
    // list its file again.
    void undoAcrossAnOpenKeepsEachListWithItsFile() {
        Editor e(test::makeDoc());
        e.chooser.openAnswers = {m_a, m_b};
        e.router.dispatch(res::kCmdFileOpen);
        e.router.dispatch(res::kCmdFileOpen);
        QCOMPARE(firstSatellite(e), QStringLiteral("Beta"));
        // The list as it arrived, which a write to the receiver compares with,
        // comes back with its list too.
        const auto startedWith = [&e] {
            const CTovanelDoc* starting = e.editor->shownList().owner().startingList();
            return starting ? std::string(starting->satellite(0).name()) : std::string("none");
        };
        QCOMPARE(startedWith(), std::string("Beta"));
        QVERIFY(e.router.dispatch(res::kCmdEditUndo));
        QCOMPARE(firstSatellite(e), QStringLiteral("Alpha"));
        QCOMPARE(e.view->documentFile().path, m_a);
        QCOMPARE(startedWith(), std::string("Alpha"));
        e.router.dispatch(res::kCmdFileSave);
        QCOMPARE(e.chooser.saveFolders.size(), 0);
        QCOMPARE(satelliteIn(dir() + "/a[Normal].std"), std::string("Alpha"));
        QVERIFY(!QFileInfo::exists(dir() + "/b[Normal].std"));
        QVERIFY(e.router.dispatch(res::kCmdEditRedo));
        QCOMPARE(e.view->documentFile().path, m_b);
        QCOMPARE(startedWith(), std::string("Beta"));
        e.router.dispatch(res::kCmdFileSave);
        QCOMPARE(satelliteIn(dir() + "/b[Normal].std"), std::string("Beta"));
        QCOMPARE(satelliteIn(dir() + "/a[Normal].std"), std::string("Alpha"));

        // A list that came with no file (read from the receiver) gets none back.
        Editor r(namedList("Gamma"));
        r.chooser.openAnswers = {m_b};
        r.prompter.answers = {true};
        r.router.dispatch(res::kCmdFileOpen);
        QVERIFY(r.router.dispatch(res::kCmdEditUndo));
        QCOMPARE(firstSatellite(r), QStringLiteral("Gamma"));
        QVERIFY(!r.view->documentFile().named);
        r.chooser.saveAnswers = {std::nullopt};
        r.router.dispatch(res::kCmdFileSave);
        QCOMPARE(r.chooser.saveFolders.size(), 1);
        QCOMPARE(satelliteIn(dir() + "/b[Normal].std"), std::string("Beta"));
    }

    // A Save As that fails to write leaves the list's file as it was.
    void failedSaveAsKeepsTheFile() {
        Editor e(test::makeDoc());
        e.chooser.openAnswers = {m_a};
        e.router.dispatch(res::kCmdFileOpen);
        e.chooser.saveAnswers = {dir() + "/missing/elsewhere.std"};
        e.router.dispatch(res::kCmdFileSaveAs);
        // The writer says why, naming the file as the user knows it.
        QVERIFY(!e.prompter.shown.empty());
        QVERIFY2(QString::fromStdString(e.prompter.shown.back().text)
                     .contains(shown(dir() + "/missing/elsewhere[Normal].std")),
                 e.prompter.shown.back().text.c_str());
        QCOMPARE(e.view->documentFile().path, m_a);
        QVERIFY(e.view->documentFile().named);

        Editor r(namedList("Gamma"));
        r.chooser.saveAnswers = {dir() + "/missing/elsewhere.std"};
        r.router.dispatch(res::kCmdFileSave);
        QVERIFY(!r.view->documentFile().named);
        QCOMPARE(r.view->documentFile().path, QString());
    }

    void aReceivedListIsSavedUnderANewName() {
        Editor e(test::makeDoc());
        e.chooser.openAnswers = {m_a};
        e.router.dispatch(res::kCmdFileOpen);
        e.view->OnDatabaseReplaced(e.view->listOwner().receivedFile());
        e.chooser.saveAnswers = {dir() + "/received.std"};
        e.router.dispatch(res::kCmdFileSave);
        QCOMPARE(e.chooser.saveFolders.size(), 1);
        QCOMPARE(sizeOf(dir() + "/received[Normal].std"), 357835);
        QVERIFY(!QFileInfo::exists(dir() + "/a[Normal].std"));
    }

    void recentFilesAreKeptAndShownInTheFileMenu() {
        CTovanelDoc doc;
        test::FakePrompter prompter;
        doc.setPrompter(&prompter);
        {
            CMainFrame frame(doc);
            frame.view().OnInitialUpdate();
            FileCommands& files = frame.editor().fileCommands();
            QVERIFY(files.fileMenu());
            for (const char* n : {"1", "2", "3", "4", "5"}) {
                const QString p = dir() + "/" + n + ".std";
                QVERIFY(test::writeStd(*namedList(n), p));
                files.OpenAtStartup(p);
            }
            files.OpenAtStartup(dir() + "/3.std");
            const QStringList want{dir() + "/3.std", dir() + "/5.std", dir() + "/4.std", dir() + "/2.std"};
            QCOMPARE(files.recentFiles().paths(), want);
        }
        // A new run reads them back and lists them above "Çıkış".
        CMainFrame frame(doc);
        frame.view().OnInitialUpdate();
        FileCommands& files = frame.editor().fileCommands();
        QCOMPARE(files.recentFiles().paths().size(), 4);
        QStringList texts;
        for (QAction* a : files.fileMenu()->actions())
            texts << a->text();
        // After Aç, Kaydet, Farklı/Kaydet, a separator, the three items of the
        // other list, a separator, Dışa aktar…, Yazdır…, a separator, Yedekler…
        // and a separator.
        QCOMPARE(texts.indexOf(QStringLiteral("&1 ") + shown(dir() + "/3.std")), 13);
        QVERIFY(texts.last().startsWith(QStringLiteral("Çı")));
        test::FakeFileChooser chooser;
        frame.view().setFileChooser(&chooser);
        // Choosing one opens it (after the question about the loaded list).
        prompter.answers = {true};
        files.fileMenu()->findChild<QAction*>("recentFile2")->trigger();
        QCOMPARE(frame.view().documentFile().path, dir() + "/5.std");
        QCOMPARE(frame.view().item<QComboBox>(res::kIdcSatelliteCombo)->itemText(0), QStringLiteral("5"));
        // A file that went away leaves the list.
        QFile::remove(dir() + "/4.std");
        prompter.answers = {true};
        files.fileMenu()->findChild<QAction*>("recentFile3")->trigger();
        QVERIFY(!files.recentFiles().paths().contains(dir() + "/4.std"));
        QCOMPARE(frame.view().documentFile().path, dir() + "/5.std");
    }

    void startUpOpenEndsAsAnOpenDoes() {
        CTovanelApp app;
        // Named as Explorer names it, with the system's separators.
        QVERIFY(app.InitInstance({QStringLiteral("tovanel"), shown(m_b)}));
        CTovanelView& view = app.mainFrame()->view();
        test::FakeFileChooser chooser;
        view.setFileChooser(&chooser);
        QCOMPARE(view.viewPage(), kPageSatellite);
        QCOMPARE(view.item<QComboBox>(res::kIdcSatelliteCombo)->itemText(0), QStringLiteral("Beta"));
        QVERIFY(view.documentFile().named);
        QCOMPARE(view.documentFile().path, m_b);
        QVERIFY(app.mainFrame()->router().dispatch(res::kCmdFileSave));
        QCOMPARE(chooser.saveFolders.size(), 0);
        QCOMPARE(sizeOf(dir() + "/b[Normal].std"), 357835);
    }
};

QTEST_MAIN(TestFileCommands)
#include "test_filecommands.moc"
