// The editor's safety net: a backup before a save replaces a file, recovery
// of unsaved changes after the editor was killed, the list read back after a
// write, and the backups window.
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "app/recoveryoffer.h"
#include "app/tovanelapp.h"
#include "commands/backupcommands.h"
#include "commands/filecommands.h"
#include "commands/otherlistcommands.h"
#include "commands/transfercommands.h"
#include "datafile/satellitefile.h"
#include "dialogs/backupsdlg.h"
#include "document/openlist.h"
#include "document/recoverykeeper.h"
#include "emulatorprocess.h"
#include "fakechoosers.h"
#include "platform/appsettings.h"
#include "resources/commandids.h"
#include "resources/safetytexts.h"
#include "safety/recoverystore.h"
#include "serial/dbstream.h"
#include "serial/seriallink.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

QStringList filesIn(const QString& folder, const QString& pattern = QStringLiteral(".*")) {
    QStringList found;
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (re.match(name).hasMatch())
            found << QDir(folder).filePath(name);
    return found;
}

QString backupsFolder() {
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tovanel/backups");
}

QString recoveryFolder() {
    return qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/tovanel/recovery");
}

// Sets an environment variable for the life of a test.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const QString& value) : m_name(name), m_old(qgetenv(name)) {
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedEnv() { qputenv(m_name, m_old); }

  private:
    const char* m_name;
    QByteArray m_old;
};

// The test's frame over a document; prompts are recorded and answered from a script.
struct Frame {
    std::unique_ptr<CTovanelDoc> doc = std::make_unique<CTovanelDoc>();
    test::FakePrompter prompter;
    test::FakeFileChooser chooser;
    std::unique_ptr<CMainFrame> frame;

    Frame() {
        doc->setPrompter(&prompter);
        frame = std::make_unique<CMainFrame>(*doc);
        frame->view().OnInitialUpdate();
        frame->view().setFileChooser(&chooser);
    }
    CTovanelView& view() { return frame->view(); }
    EditorAssembly& editor() { return frame->editor(); }
    void run(int id) { frame->router().dispatch(id); }
    void open(const QString& path) { editor().fileCommands().OnOpenRecent(path); }
    // An edit as the user makes it: the TV list sorted by name.
    void edit() {
        run(res::kCmdPageTv);
        run(res::kCmdTvSortAlphabetical);
    }
    QString status() const { return frame->statusBar()->currentMessage(); }
};

// A copy of the demo list under a name its model tag leaves as it is.
QString demoCopy(const QTemporaryDir& dir) {
    CTovanelDoc doc;
    test::FakePrompter quiet;
    doc.setPrompter(&quiet);
    doc.ReadSatelliteFile(TOVANEL_DEMO_STD);
    const QString path = QString::fromStdString(doc.ApplyModelTag((dir.path() + "/sat.std").toStdString()));
    QFile::copy(QStringLiteral(TOVANEL_DEMO_STD), path);
    return path;
}

// Another run of this program as the editor: it opens `list`, sorts the TV
// list (leaving the TV page shown), waits for its recovery to be written,
// saves the list it shows as `shown`, says "ready" and waits to be killed.
class EditorChild {
  public:
    // `folder`: the child runs there, so that `list` may be given relative to it.
    EditorChild(const QString& list, const QString& shown, const QString& folder = QString()) {
        m_process.setProgram(QCoreApplication::applicationFilePath());
        if (!folder.isEmpty())
            m_process.setWorkingDirectory(folder);
        m_process.setArguments({QStringLiteral("--editor-child"), qEnvironmentVariable("XDG_STATE_HOME"),
                                qEnvironmentVariable("XDG_DATA_HOME"), list, shown});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }
    ~EditorChild() { kill(); }
    bool ready() {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(30000))
                return false;
        return m_process.readLine() == "ready\n";
    }
    void kill() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill(); // SIGKILL: no clean exit
            m_process.waitForFinished(10000);
        }
    }

  private:
    QProcess m_process;
};

int runEditorChild(int argc, char** argv) {
    if (argc < 6)
        return 2;
    qputenv("XDG_STATE_HOME", argv[2]);
    qputenv("XDG_DATA_HOME", argv[3]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    CTovanelApp app;
    if (!app.InitInstance(
            {QStringLiteral("tovanel"), QStringLiteral("-Embedding"), QString::fromLocal8Bit(argv[4])}))
        return 3;
    if (!app.recovery())
        return 4;
    QSignalSpy written(app.recovery(), &RecoveryKeeper::recoveryWritten);
    app.mainFrame()->router().dispatch(res::kCmdPageTv);
    app.mainFrame()->router().dispatch(res::kCmdTvSortAlphabetical);
    if (!written.wait(30000))
        return 5;
    QFile shown(QString::fromLocal8Bit(argv[5]));
    if (!shown.open(QIODevice::WriteOnly) || shown.write(test::stdBytes(app.document())) < 0)
        return 6;
    shown.close();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (;;)
        ::pause();
}

} // namespace

// Takes the URL the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
  public slots:
    void open(const QUrl& url) { opened = url; }

  public:
    QUrl opened;
};

class TestSafetyNet : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("tovanel-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("test_safetynet"));
        AppSettings().clear();
    }
    void cleanup() {
        QDir(backupsFolder()).removeRecursively();
        QDir(recoveryFolder()).removeRecursively();
        AppSettings().clear();
    }

    // A killed editor's unsaved list comes back byte for byte, with its file
    // and page, still unsaved; while that editor ran nobody was offered it.
    void killedEditorIsRecovered() {
        QTemporaryDir dir;
        const QString list = demoCopy(dir), shown = dir.path() + "/shown.std";
        const QByteArray original = test::fileBytes(list);
        // Started in the list's folder with its bare name: a restart elsewhere
        // still finds the file.
        EditorChild child(QFileInfo(list).fileName(), shown, dir.path());
        QVERIFY(child.ready());

        Frame other;
        QVERIFY(!offerRecoveries(other.view(), other.prompter, recoveryFolder()));
        QVERIFY(other.prompter.shown.empty()); // a running editor's recovery is its own

        child.kill();
        Frame f;
        f.prompter.answers = {true};
        QVERIFY(offerRecoveries(f.view(), f.prompter, recoveryFolder()));
        QCOMPARE(f.prompter.shown.size(), std::size_t{1});
        QCOMPARE(f.status(), QStringLiteral("Kaydedilmemiş değişiklikler geri yüklendi"));
        const QRegularExpression asked(QStringLiteral(
            R"(^Kaydedilmemiş değişiklikler bulundu \(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\)\. Geri yüklensin mi\?$)"));
        QVERIFY2(asked.match(QString::fromStdString(f.prompter.shown[0].text)).hasMatch(),
                 f.prompter.shown[0].text.c_str());
        QVERIFY(!f.prompter.shown[0].defaultNo);
        QCOMPARE(test::stdBytes(*f.doc), test::fileBytes(shown));
        QVERIFY(test::stdBytes(*f.doc) != original);
        QCOMPARE(f.view().documentFile().path, list);
        QVERIFY(f.view().documentFile().named);
        QCOMPARE(int(f.view().viewPage()), int(kPageTv));
        QVERIFY(f.view().isModified());
        QVERIFY(filesIn(recoveryFolder(), QStringLiteral(".*\\.(std|json)")).isEmpty());

        // Ctrl+S writes the file it came from, keeping the old bytes first.
        // The recovery knew what that file held: unchanged, nothing is asked.
        f.prompter.shown.clear();
        f.run(res::kCmdFileSave);
        QVERIFY2(f.prompter.shown.empty(), f.prompter.shown.empty() ? "" : f.prompter.shown[0].text.c_str());
        QCOMPARE(test::fileBytes(list), test::fileBytes(shown));
        QVERIFY(!f.view().isModified());
        const QStringList kept = filesIn(backupsFolder());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(test::fileBytes(kept[0]), original);

        // Nothing is offered twice.
        Frame again;
        QVERIFY(!offerRecoveries(again.view(), again.prompter, recoveryFolder()));
        QVERIFY(again.prompter.shown.empty());
    }

    // A file changed after the crash is one that changed since it was read:
    // Ctrl+S after the restore asks that, and Cancel leaves it as it is.
    void recoveredListAsksWhenItsFileChangedSince() {
        QTemporaryDir dir;
        const QString list = demoCopy(dir), shown = dir.path() + "/shown.std";
        EditorChild child(list, shown);
        QVERIFY(child.ready());
        child.kill();
        const QByteArray other = test::fileBytes(shown); // somebody else's list lands there
        QVERIFY(other != test::fileBytes(list));
        {
            QFile f(list);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(other);
        }
        const QByteArray changed = test::fileBytes(list);

        Frame f;
        f.prompter.answers = {true};
        QVERIFY(offerRecoveries(f.view(), f.prompter, recoveryFolder()));
        f.prompter.shown.clear();
        f.run(res::kCmdFileSave);
        QCOMPARE(f.prompter.shown.size(), std::size_t{1});
        QCOMPARE(f.prompter.shown[0].text, ("Dosya siz açtıktan sonra değişti: " + QDir::toNativeSeparators(list) +
                                            "\n\nDiskteki dosyanın üzerine yazılsın mı?")
                                               .toStdString());
        QCOMPARE(test::fileBytes(list), changed);
        QVERIFY(f.view().isModified());
    }

    // The recovery goes as soon as nothing is unsaved: after an edit undone,
    // and after a save.
    void recoveryGoesOnceNothingIsUnsaved() {
        QTemporaryDir dir;
        const QString list = demoCopy(dir);
        Frame f;
        f.open(list);
        std::unique_ptr<safety::RecoveryStore> store;
        QVERIFY(safety::RecoveryStore::open(QFile::encodeName(recoveryFolder()).toStdString(), store));
        f.editor().shownList().keepRecovery(std::move(store));
        RecoveryKeeper* keeper = f.editor().shownList().recovery();
        QVERIFY(keeper);
        QSignalSpy written(keeper, &RecoveryKeeper::recoveryWritten);
        const QString lists = QStringLiteral(".*\\.std");
        for (const int ending : {int(res::kCmdEditUndo), int(res::kCmdFileSave)}) {
            f.edit();
            QVERIFY(written.wait(30000));
            keeper->flush();
            QVERIFY(!filesIn(recoveryFolder(), lists).isEmpty());
            f.run(ending);
            QVERIFY(!f.view().isModified());
            QApplication::processEvents();
            keeper->flush();
            QVERIFY2(filesIn(recoveryFolder(), lists).isEmpty(), qPrintable(QString::number(ending)));
        }
    }

    // No keeps the killed editor's list as a backup named after its file.
    void declinedRecoveryBecomesABackup() {
        QTemporaryDir dir;
        const QString list = demoCopy(dir), shown = dir.path() + "/shown.std";
        {
            EditorChild child(list, shown);
            QVERIFY(child.ready());
        }
        Frame f;
        f.prompter.answers = {false};
        QVERIFY(!offerRecoveries(f.view(), f.prompter, recoveryFolder()));
        QCOMPARE(f.prompter.shown.size(), std::size_t{1});
        QVERIFY(!f.doc->hasData());
        const QString stem = QFileInfo(list).completeBaseName();
        const QStringList kept = filesIn(backupsFolder(), QRegularExpression::escape(stem) +
                                                              QStringLiteral(R"(-\d{8}-\d{6}\.std)"));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(test::fileBytes(kept[0]), test::fileBytes(shown));
        QCOMPARE(f.status(), QStringLiteral("Kaydedilmemiş değişiklikler yedeklere kondu: ") +
                                 QFileInfo(kept[0]).fileName());
        Frame again;
        QVERIFY(!offerRecoveries(again.view(), again.prompter, recoveryFolder()));
        QVERIFY(again.prompter.shown.empty());
    }

    // A backups folder that cannot be made (under a regular file, which stops
    // root too): the save asks, No by default; No leaves the file alone.
    void saveAsksWhenTheBackupCannotBeWritten() {
        QTemporaryDir dir;
        const QString list = demoCopy(dir);
        const QByteArray original = test::fileBytes(list);
        const QString blocker = dir.path() + "/blocker";
        QFile b(blocker);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.close();
        ScopedEnv data("XDG_DATA_HOME", blocker);

        Frame f;
        f.open(list);
        f.edit();
        QVERIFY(f.view().isModified());
        f.prompter.answers = {false};
        f.run(res::kCmdFileSave);
        QCOMPARE(f.prompter.shown.size(), std::size_t{1});
        const QString text = QString::fromStdString(f.prompter.shown[0].text);
        QVERIFY2(text.startsWith(QStringLiteral("Yedek alınamadı: backup ") + blocker + "/tovanel/backups/"),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Not a directory")), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral(". Yine de kaydedilsin mi?")));
        QVERIFY(f.prompter.shown[0].defaultNo);
        QCOMPARE(test::fileBytes(list), original);
        QVERIFY(f.view().isModified());

        f.prompter.answers = {true};
        f.run(res::kCmdFileSave);
        QCOMPARE(test::fileBytes(list), test::stdBytes(*f.doc));
        QVERIFY(!f.view().isModified());
    }

    // Each save keeps what it replaced. With the total at 1 MB (1,048,576
    // bytes) two backups of a 357,835-byte list fit and a third does not;
    // saving the unchanged list again keeps no second copy of it.
    void savesKeepWhatTheyReplaceWithinTheTotal() {
        AppSettings().setValue(QString::fromLatin1(res::kBackupsTotalMegabytesKey), 1);
        QTemporaryDir dir;
        const QString list = demoCopy(dir);
        Frame f;
        f.open(list);
        std::vector<QByteArray> replaced;
        const char* names[] = {"Bir", "Iki", "Uc"};
        for (const char* name : names) {
            f.doc->satellite(0).setName(name);
            replaced.push_back(test::fileBytes(list));
            f.run(res::kCmdFileSave);
            QVERIFY(test::fileBytes(list) != replaced.back());
        }
        const auto keptBytes = [&] {
            std::vector<QByteArray> bytes;
            for (const QString& k : filesIn(backupsFolder()))
                bytes.push_back(test::fileBytes(k));
            return bytes;
        };
        const auto holds = [](const std::vector<QByteArray>& kept, const QByteArray& b) {
            return std::find(kept.begin(), kept.end(), b) != kept.end();
        };
        std::vector<QByteArray> kept = keptBytes();
        QCOMPARE(kept.size(), std::size_t{2});
        QVERIFY(!holds(kept, replaced[0]));
        QVERIFY(holds(kept, replaced[1]));
        QVERIFY(holds(kept, replaced[2]));

        // Unchanged: the first save keeps what the file held (the newest
        // backup held the list before "Uc"), later ones keep nothing.
        const QByteArray saved = test::fileBytes(list);
        for (int i = 0; i < 3; ++i)
            f.run(res::kCmdFileSave);
        kept = keptBytes();
        QCOMPARE(kept.size(), std::size_t{2});
        QVERIFY(holds(kept, replaced[2]));
        QVERIFY(holds(kept, saved));
    }

    // After a write the list is read back; the emulator's store fault is found
    // and named, and what the receiver holds is kept.
    void verifyAfterWrite_data() {
        QTest::addColumn<bool>("fault");
        QTest::newRow("stored as sent") << false;
        QTest::newRow("a name byte flipped in store") << true;
    }
    void verifyAfterWrite() {
        QFETCH(bool, fault);
        AppSettings().setValue(QString::fromLatin1(res::kVerifySettingsKey), true);
        // The check after the write alone: the read before it is the transfer tests'.
        AppSettings().setValue(QString::fromLatin1(res::kReadBeforeWriteSettingsKey), false);
        QTemporaryDir dir;
        const QString list = demoCopy(dir);
        Frame f;
        f.open(list);
        // Where the name of the third TV service starts in the stream.
        std::vector<std::uint8_t> stream;
        QVERIFY(BuildDatabaseStream(*f.doc, stream));
        const std::string name(f.doc->service(ServiceKind::Tv, 2).name());
        const auto at = std::search(stream.begin(), stream.end(), name.begin(), name.end());
        QVERIFY(at != stream.end());
        QVERIFY(std::search(at + 1, stream.end(), name.begin(), name.end()) == stream.end());
        std::vector<std::string> args{"--model", std::to_string(f.doc->m_modelCode)};
        if (fault)
            args.insert(args.end(), {"--store-fault", std::to_string(at - stream.begin())});
        test::EmulatorProcess emu(args, (dir.path() + "/emu.err").toStdString());
        QVERIFY(!emu.device().empty());
        f.editor().transferCommands().link().serialPort().setDevicePath(1, emu.device());

        QSignalSpy done(&f.editor().transferCommands(), &TransferCommands::transferFinished);
        f.run(res::kCmdDownloadInfo);
        QVERIFY(done.count() == 1 || done.wait(60000));
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QCOMPARE(filesIn(backupsFolder(), QStringLiteral(R"(receiver-.*-written\.std)")).size(), 1);
        const QStringList readBack = filesIn(backupsFolder(), QStringLiteral(R"(receiver-.*-read\.std)"));
        std::vector<std::string> messages;
        for (const auto& s : f.prompter.shown)
            if (s.text.find("Alıcı") != std::string::npos)
                messages.push_back(s.text);
        // The receiver's own success is never said alone before the check:
        // one message says the write and the check, or the difference.
        for (const auto& s : f.prompter.shown)
            QVERIFY2(s.text != link::kDownloadSucceeded, s.text.c_str());
        if (!fault) {
            QCOMPARE(f.status(), QStringLiteral("Alıcıdaki liste doğrulandı"));
            QCOMPARE(messages,
                     (std::vector<std::string>{"Liste alıcıya yazıldı ve geri okunarak doğrulandı.\n\n"
                                               "Alıcıyı yeniden başlatın."}));
            QVERIFY(readBack.isEmpty());
            return;
        }
        QCOMPARE(readBack.size(), 1);
        QCOMPARE(messages.size(), std::size_t{1});
        const std::string expected =
            "Alıcıdaki liste yazılan listeden farklı: tv 3: name.\n\nAlıcıdan okunan "
            "liste yedek olarak saklandı: " +
            readBack[0].toStdString();
        QCOMPARE(messages[0], expected);
        QVERIFY(f.status() != QStringLiteral("Alıcıdaki liste doğrulandı"));
    }

    // The backups window lists newest first; "Aç" opens a backup without a
    // name, "Karşılaştır" compares it with the list shown, "Klasörü aç"
    // hands the folder to the desktop.
    void backupsWindow() {
        QTemporaryDir dir;
        const QString list = demoCopy(dir);
        const QByteArray original = test::fileBytes(list);
        Frame f;
        f.open(list);
        f.edit();
        f.run(res::kCmdFileSave);
        f.run(res::kCmdFileBackups);
        BackupCommands* commands = f.view().findChild<BackupCommands*>();
        QVERIFY(commands && commands->window());
        CBackupsDlg& w = *commands->window();
        QCOMPARE(w.table()->topLevelItemCount(), 1);
        const QTreeWidgetItem* row = w.table()->topLevelItem(0);
        QCOMPARE(row->text(1), QFileInfo(list).completeBaseName());
        QCOMPARE(row->text(2), QString::number(f.doc->tvCount()));
        QCOMPARE(row->text(3), QString::number(f.doc->radioCount()));
        // 357,835 bytes, in the KB the interface uses, with the Turkish comma.
        QCOMPARE(QFileInfo(list).size(), 357835);
        QCOMPARE(row->text(4), QStringLiteral("349,4 KB"));

        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        w.folderButton()->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.opened, QUrl::fromLocalFile(backupsFolder()));
        QVERIFY(w.folderNote()->isHidden());
        // No file manager: the window says so, with the path to copy.
        w.setFolderOpener([](const QUrl&) { return false; });
        w.folderButton()->click();
        QVERIFY(!w.folderNote()->isHidden());
        QCOMPARE(w.folderNote()->text(),
                 QStringLiteral("Klasör açılamadı: bu sistemde klasörleri açacak bir dosya yöneticisi yok. "
                                "Klasörün yolu: ") +
                     QDir::toNativeSeparators(backupsFolder()));
        QVERIFY(w.folderNote()->textInteractionFlags() & Qt::TextSelectableByMouse);

        w.compareButton()->click();
        auto* report = f.frame->findChild<QPlainTextEdit*>(QStringLiteral("compareText"));
        QVERIFY(report);
        QVERIFY(report->toPlainText().contains(QStringLiteral("B: Diskteki dosya: ") + w.selectedPath()));

        w.openButton()->click();
        QCOMPARE(test::stdBytes(*f.doc), original);
        QVERIFY(!f.view().documentFile().named);
        // Ctrl+S asks for a name rather than writing over anything.
        f.chooser.saveAnswers.push_back(std::nullopt);
        f.run(res::kCmdFileSave);
        QCOMPARE(f.chooser.shown, std::vector<QString>{QStringLiteral("save")});
    }

    // "Yanına aç" opens a backup beside the list shown, which stays as it
    // is; the window closes.
    void backupOpensBeside() {
        QTemporaryDir dir;
        const QString list = demoCopy(dir);
        const QByteArray original = test::fileBytes(list);
        Frame f;
        f.open(list);
        f.edit();
        f.run(res::kCmdFileSave);
        const QByteArray edited = test::stdBytes(*f.doc);
        f.run(res::kCmdFileBackups);
        BackupCommands* commands = f.view().findChild<BackupCommands*>();
        QVERIFY(commands && commands->window());
        CBackupsDlg& w = *commands->window();
        w.table()->setCurrentItem(w.table()->topLevelItem(0));
        QVERIFY(w.openBesideButton()->isEnabled());
        w.openBesideButton()->click();
        QTRY_VERIFY(!commands->window());
        QCOMPARE(test::stdBytes(*f.doc), edited);
        QVERIFY(!f.view().isModified());
        const OpenList* other = f.editor().otherList().other();
        QVERIFY(other);
        QCOMPARE(test::stdBytes(other->doc()), original);
        QVERIFY(f.editor().otherList().paneShown());
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--editor-child") == 0)
        return runEditorChild(argc, argv);
    QApplication app(argc, argv);
    TestSafetyNet test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_safetynet.moc"
