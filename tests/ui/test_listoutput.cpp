// Dosya › "Dışa aktar…", Dosya › "Yazdır…" and Fonksiyonlar › "Dosya ile
// karşılaştır…" in the main window, with the file dialogs answered from
// scripts and the print preview looked at while it shows.
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "commands/listoutputcommands.h"
#include "pagetestsupport.h"
#include "pdftext.h"
#include "platform/language.h"
#include "resources/commandids.h"
#include "tempdir.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <map>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

// Bundles a document with a fake prompter and file chooser, builds the main frame over them and
// replaces the export dialog with a queue of answers. Members are destroyed in reverse order, so
// the frame goes before the chooser, prompter and document it was given.
struct Window {
    std::unique_ptr<CTovanelDoc> doc;
    test::FakePrompter prompter;
    test::FakeFileChooser chooser;
    std::unique_ptr<CMainFrame> frame;
    ListOutputCommands* commands = nullptr;
    // Each export call pops one answer from the front. When the queue is empty the chooser returns
    // an empty optional, the same as a queued std::nullopt, which the tests use as a cancelled
    // dialog.
    std::deque<std::optional<QString>> exportAnswers;

    explicit Window(std::unique_ptr<CTovanelDoc> d) : doc(std::move(d)) {
        doc->setPrompter(&prompter);
        frame = std::make_unique<CMainFrame>(*doc);
        frame->view().setFileChooser(&chooser);
        // The lookup on the next line expects the view to hold a ListOutputCommands child after
        // its initial update, and the line after it uses the pointer without a check.
        frame->view().OnInitialUpdate();
        commands = frame->view().findChild<ListOutputCommands*>();
        // The lambda captures this. That holds only while the Window lives, and the frame that
        // owns the commands is destroyed together with it.
        commands->setExportChooser([this](QWidget*) {
            std::optional<QString> a;
            if (!exportAnswers.empty()) {
                a = exportAnswers.front();
                exportAnswers.pop_front();
            }
            return a;
        });
    }
    // Returns the router's answer. commandsWaitForAList reads false as the command not being
    // available.
    bool run(int id) { return frame->router().dispatch(id); }
};

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // An unreadable or missing file gives an empty array, so a comparison with the expected bytes
    // fails instead of stopping the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The PDF's text as each reader finds it: the test's own reading of the
// pages, and on Linux pdftotext's too, a reader that knows nothing of how
// the file was written. (The Windows tests run under Wine, which starts no
// Linux program.)
std::map<QString, QString> pdfReadings(const QString& path) {
    // The test's own reading is always present. Keying the map by reader lets each failed check
    // name the reader that missed.
    std::map<QString, QString> readings{{QStringLiteral("own"), test::pdfText(fileBytes(path))}};
#ifndef Q_OS_WIN
    QProcess p;
    // -layout keeps the table's columns together on each line, and "-" sends the text to standard
    // output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Waits up to 30 seconds. After a timeout or a non-zero exit the entry holds a failure
    // message, so every later contains check fails under this reader's name.
    readings[QStringLiteral("pdftotext")] = p.waitForFinished(30000) && p.exitCode() == 0
                                                ? QString::fromUtf8(p.readAllStandardOutput())
                                                : QStringLiteral("pdftotext failed: ") + p.errorString();
#endif
    return readings;
}

// A text looked for, with the reader that missed it.
QByteArray missed(const char* text, const QString& reader) {
    // For example, missed("TV One", "pdftotext") gives "TV One (pdftotext)".
    return QByteArray(text) + " (" + reader.toUtf8() + ')';
}

} // namespace

// m_settings lives for the whole run. m_dir is remade before each test, so every test starts with
// an empty folder, which the file count in the export test relies on.
class TestListOutput : public QObject {
    Q_OBJECT
    test::TempDir m_settings;
    std::unique_ptr<test::TempDir> m_dir;
    // With "/" as the editor keeps its paths, whatever the system writes.
    QString path(const char* name) const {
        return QDir::fromNativeSeparators(QString::fromStdString(m_dir->file(name)));
    }

  private slots:
    void initTestCase() {
        CSplashWnd::splashEnabled = false;
        // Points user-scope native-format settings at the temporary folder for every test in this
        // class.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_settings.path().string()));
    }
    void init() { m_dir = std::make_unique<test::TempDir>(); }

    void exportWritesCsvOrPdfByTheChosenType() {
        Window w(test::makeLoadedDoc(1000));
        // Every row ends in CRLF and has an empty favourites column. The radio row also leaves
        // video_pid empty.
        const QByteArray csv("table,position,name,satellite,frequency,polarisation,symbol_rate,service_id,"
                             "video_pid,audio_pid,pcr_pid,pmt_pid,scrambled,locked,skip,favourites\r\n"
                             "tv,1,TV One,Astra,10700,H,27500,100,0,0,0,0,0,0,0,\r\n"
                             "tv,2,TV Two,Hotbird,10710,H,27500,101,0,0,0,0,0,0,0,\r\n"
                             "radio,1,Radio One,Astra,10700,H,27500,100,,0,0,0,0,0,0,\r\n");
        // Scripts read the CSV: its column names are the same in every language.
        for (Language language : {Language::Turkish, Language::English}) {
            // The same bytes are expected in both languages, because only the column names are
            // shown and they are never translated.
            LanguageSwitch::instance().apply(language);
            const QString file = path(language == Language::Turkish ? "list-tr.csv" : "list-en.csv");
            w.exportAnswers = {file};
            QVERIFY(w.run(res::kCmdExportList));
            QCOMPARE(fileBytes(file), csv);
            // Removed so that only list.csv and list.pdf remain for the file count at the end.
            QVERIFY(QFile::remove(file));
        }
        LanguageSwitch::instance().apply(Language::Original);
        // Three answers for three runs: the first writes list.csv, the second list.pdf, and the
        // third sees std::nullopt and cancels. The file type follows the chosen name's extension.
        w.exportAnswers = {path("list.csv"), path("list.pdf"), std::nullopt};
        QVERIFY(w.run(res::kCmdExportList));
        QCOMPARE(fileBytes(path("list.csv")), csv);

        QVERIFY(w.run(res::kCmdExportList));
        QVERIFY(fileBytes(path("list.pdf")).startsWith("%PDF-"));
        // Every reader must find the title, both TV names, the radio name, a satellite and the
        // page footer.
        for (const auto& [reader, text] : pdfReadings(path("list.pdf")))
            for (const char* s : {"Adsız liste", "TV One", "TV Two", "Radio One", "Hotbird", "Sayfa 1 / 1"})
                QVERIFY2(text.contains(QString::fromUtf8(s)), missed(s, reader));

        // Cancelled: nothing asked, nothing written.
        QVERIFY(w.run(res::kCmdExportList));
        // No prompt appeared in the whole test, including the cancelled run.
        QVERIFY(w.prompter.shown.empty());
        // Two files: list.csv and list.pdf. The cancelled run added nothing, and the per-language
        // CSVs were removed.
        QCOMPARE(QDir(QString::fromStdString(m_dir->path().string())).entryList(QDir::Files).size(), 2);
    }

    // The paper speaks the editor's language; the untranslated texts are the original's.
    void thePrintedListSpeaksTheEditorsLanguage() {
        Window w(test::makeLoadedDoc(1000));
        // The language is switched before each export, so each PDF records the language active
        // when it was written. The last switch puts back Original for later tests.
        LanguageSwitch::instance().apply(Language::English);
        w.exportAnswers = {path("en.pdf")};
        QVERIFY(w.run(res::kCmdExportList));
        LanguageSwitch::instance().apply(Language::Turkish);
        w.exportAnswers = {path("tr.pdf")};
        QVERIFY(w.run(res::kCmdExportList));
        LanguageSwitch::instance().apply(Language::Original);
        w.exportAnswers = {path("original.pdf")};
        QVERIFY(w.run(res::kCmdExportList));

        for (const auto& [reader, english] : pdfReadings(path("en.pdf"))) {
            for (const char* s : {"TV Services", "Name", "Satellite", "Frequency", "Radio Services",
                                  "Page 1 of 1", "TV: 2 services", "TV One"})
                QVERIFY2(english.contains(QString::fromUtf8(s)), missed(s, reader));
            // These Turkish words must not leak into the English paper.
            for (const char* s : {"Sayfa", "Uydu", "Radyo"})
                QVERIFY2(!english.contains(QString::fromUtf8(s)), missed(s, reader));
        }
        for (const auto& [reader, turkish] : pdfReadings(path("tr.pdf")))
            for (const char* s : {"TV Servisleri", "Uydu", "Frekans", "Sayfa 1 / 1", "TV: 2 servis"})
                QVERIFY2(turkish.contains(QString::fromUtf8(s)), missed(s, reader));
        // The original's texts: its headings as they were.
        for (const auto& [reader, original] : pdfReadings(path("original.pdf"))) {
            // The original texts use the singular "Servisi" headings. The Turkish translation's
            // "Servisleri" must not appear.
            for (const char* s : {"TV Servisi", "Radyo Servisi", "Uydu", "Sayfa 1 / 1"})
                QVERIFY2(original.contains(QString::fromUtf8(s)), missed(s, reader));
            QVERIFY2(!original.contains(QStringLiteral("Servisleri")), missed("Servisleri", reader));
        }
    }

    void aFailedWriteSaysWhy() {
        Window w(test::makeLoadedDoc(1000));
        // The "missing" folder is never created, so the write fails.
        w.exportAnswers = {path("missing/list.csv")};
        QVERIFY(w.run(res::kCmdExportList));
        // Exactly one message, captioned Error.
        QCOMPARE(w.prompter.shown.size(), std::size_t{1});
        QCOMPARE(w.prompter.shown[0].caption, std::string("Error"));
        // The file as the user knows it (with backslashes on Windows).
        QVERIFY2(QString::fromStdString(w.prompter.shown[0].text)
                     .contains(QDir::toNativeSeparators(path("missing/list.csv"))),
                 w.prompter.shown[0].text.c_str());
    }

    void commandsWaitForAList() {
        // makeDoc gives a document with no list loaded. Each command must refuse, and no file
        // dialog may open.
        Window w(test::makeDoc());
        for (int id : {res::kCmdExportList, res::kCmdPrintList, res::kCmdCompareWithFile})
            QVERIFY(!w.run(id));
        QVERIFY(w.chooser.shown.empty());
    }

    void printShowsThePreviewOfTheList() {
        Window w(test::makeLoadedDoc(1000));
        // Saves this window's own document and opens it again, so the list takes the file name as
        // its title.
        QVERIFY(test::writeStd(*w.doc, path("mine.std")));
        w.chooser.openAnswers = {path("mine.std")};
        QVERIFY(w.run(res::kCmdFileOpen));
        QCOMPARE(w.commands->listTitle(), QStringLiteral("mine.std"));

        int pages = -1;
        QString name;
        // Registered before the run because the preview blocks inside run. The handler records the
        // dialog's name and page count, then rejects it so run can return. pages stays at -1 if no
        // preview widget is found.
        test::onNextDialog([&](QDialog* dlg) {
            name = dlg->objectName();
            if (auto* preview = dlg->findChild<QPrintPreviewWidget*>())
                pages = preview->pageCount();
            dlg->reject();
        });
        QVERIFY(w.run(res::kCmdPrintList));
        QCOMPARE(name, QStringLiteral("printPreview"));
        QCOMPARE(pages, 1);
    }

    void compareShowsTheReportAsCopyableText() {
        Window w(test::makeLoadedDoc(1000));
        auto other = test::makeLoadedDoc(1000);
        // other changes TV 1's name and lock flag and drops its radio service. The report should
        // therefore show one changed TV service and one radio service only in A.
        test::layService(*other, ServiceKind::Tv, 1, "TV 2", 1, 1); // same key, new name
        QVERIFY(!w.doc->service(ServiceKind::Tv, 1).locked());
        other->service(ServiceKind::Tv, 1).setLocked(true);
        other->setRadioCount(0);
        QVERIFY(test::writeStd(*other, path("other.std")));
        w.chooser.openAnswers = {path("other.std")};
        QVERIFY(w.run(res::kCmdCompareWithFile));

        QDialog* report = w.commands->reportWindow();
        QVERIFY(report);
        QVERIFY(report->isVisible());
        // The report is not modal, so run returned with it still open.
        QVERIFY(!report->isModal());
        auto* edit = report->findChild<QPlainTextEdit*>();
        QVERIFY(edit && edit->isReadOnly());
        const QString expected =
            QString::fromUtf8("A: Düzenlediğiniz liste (Adsız liste)\nB: Diskteki dosya: ") +
            QDir::toNativeSeparators(path("other.std")) +
            QString::fromUtf8(
                "\n\n"
                "TV: 2 ikisinde de, 0 yalnız A'da, 0 yalnız B'de, 0 yer değiştirdi, 1 değişti\n"
                "~ TV 2 -> 2. TV Two: ad: \"TV Two\" -> \"TV 2\", kilitli: hayır -> evet\n"
                "Radyo: 0 ikisinde de, 1 yalnız A'da, 0 yalnız B'de, 0 yer değiştirdi, 0 değişti\n"
                "- Radyo 1. Radio One\n"
                "Favori grupları: 0 ikisinde de, 0 yalnız A'da, 0 yalnız B'de, 0 değişti\n"
                "Uydular: 2 ikisinde de, 0 yalnız A'da, 0 yalnız B'de, 0 değişti\n"
                "Transponderler: 5 ikisinde de, 0 yalnız A'da, 0 yalnız B'de, 0 değişti\n");
        QCOMPARE(edit->toPlainText(), expected);
        edit->selectAll();
        // Selects everything and copies it, showing that the report can be taken as plain text.
        edit->copy();
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QVERIFY(w.prompter.shown.empty());
        // The open list stays as it is.
        QCOMPARE(w.doc->radioCount(), 1);

        // A switch of the language while the window is open words it again.
        LanguageSwitch::instance().apply(Language::English);
        // Delivers the posted LanguageChange events now, so the open report has changed its
        // wording before the checks below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(report->windowTitle(), QStringLiteral("Compare with file"));
        QCOMPARE(report->findChild<QPushButton*>()->text(), QStringLiteral("Close"));
        QCOMPARE(edit->toPlainText(),
                 QStringLiteral("A: The list you are editing (Untitled list)\nB: File on disk: ") +
                     QDir::toNativeSeparators(path("other.std")) +
                     QStringLiteral("\n\n"
                                    "TV: 2 in both, 0 only in A, 0 only in B, 0 moved, 1 changed\n"
                                    "~ TV 2 -> 2. TV Two: name: \"TV Two\" -> \"TV 2\", locked: no -> yes\n"
                                    "Radio: 0 in both, 1 only in A, 0 only in B, 0 moved, 0 changed\n"
                                    "- Radio 1. Radio One\n"
                                    "Favourite groups: 0 in both, 0 only in A, 0 only in B, 0 changed\n"
                                    "Satellites: 2 in both, 0 only in A, 0 only in B, 0 changed\n"
                                    "Transponders: 5 in both, 0 only in A, 0 only in B, 0 changed\n"));
        // Switches back to Original so the remaining tests run in the default language.
        LanguageSwitch::instance().apply(Language::Original);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(report->windowTitle(), QString::fromUtf8("Dosya ile karşılaştır"));
    }

    void compareWithARefusedFileShowsTheReadersMessage() {
        Window w(test::makeLoadedDoc(1000));
        QFile bad(path("bad.std"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Five bytes, which the reader refuses. The run then shows one message, opens no report
        // and leaves the open list with its 2 TV services.
        bad.write("short");
        bad.close();
        w.chooser.openAnswers = {path("bad.std")};
        QVERIFY(w.run(res::kCmdCompareWithFile));
        QCOMPARE(w.prompter.shown.size(), std::size_t{1});
        QVERIFY(!w.commands->reportWindow());
        QCOMPARE(w.doc->tvCount(), 2);
    }
};

// Builds the application and runs every private slot, with initTestCase first and init before each
// test.
QTEST_MAIN(TestListOutput)
#include "test_listoutput.moc"
