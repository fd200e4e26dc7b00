// The satellite page's transponder import: the dialog's preview and
// refusals, one undo step, and a new satellite from an installed table.
#include "app/splashwnd.h"
#include "dialogs/transponderimportdlg.h"
#include "pagetestsupport.h"
#include "platform/language.h"
#include "resources/commandids.h"
#include "tempdir.h"
#include "widgets/colorlistbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace tovanel;
using namespace tovanel::ui;
using test::Editor;

namespace {

// Looks a widget up by object name and stops the whole run with qFatal when it is absent, so a
// renamed widget in the dialog fails at once instead of as a null pointer further on.
template <class T> T* child(QDialog* dlg, const char* name) {
    T* w = dlg->findChild<T*>(QString::fromUtf8(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

// Astra with 3 horizontal transponders (10,700, 10,710, 10,720 MHz) and a
// service on the last; Hotbird with 2.
std::unique_ptr<CTovanelDoc> twoSatellites() {
    auto doc = test::makeDoc();
    test::laySatellite(*doc, 0, "Astra", 3);
    test::laySatellite(*doc, 1, "Hotbird", 2);
    doc->setSatelliteCount(2);
    test::layService(*doc, ServiceKind::Tv, 0, "One", 0, 2);
    doc->setTvCount(1);
    doc->setModelCode(1000);
    doc->setHasData(true);
    return doc;
}

// Gives back an empty QString when the file cannot be opened or is written short, so every caller
// checks isEmpty with QVERIFY before opening it in the dialog.
QString writeTable(const test::TempDir& dir, const char* name, const std::string& text) {
    // Through Qt, which takes a name in Turkish on every system.
    const QString path = QDir(QString::fromStdString(dir.path().string())).filePath(QString::fromUtf8(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.data(), qint64(text.size())) != qint64(text.size()))
        return {};
    return path;
}

// Five lines, one for each preview row checked in the first test and in the same order;
// frequencies and rates are written in kHz and symbols per second, so 10701000 is 10,701 MHz and
// 1500000 is 1,500 MHz, which falls outside the accepted range.
const std::string kTable = "S 10701000 H 27500000 3/4\nS 11000000 V 22000000 5/6\n"
                           "S2 11727000 L 30000000 2/3 35 8PSK\nS 1500000 H 27500000 3/4\n"
                           "S 11200000 R 27500000 3/4\n";

} // namespace

class TestTransponderImport : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { CSplashWnd::splashEnabled = false; }

    // The two undos and two redos at the end need the LNB click and the import to be separate
    // steps: if the import merged into the click, one undo would go straight back to the state
    // before the click.
    void importIntoASatelliteIsOneStepThatUndoGivesBack() {
        Editor e(twoSatellites());
        test::TempDir dir;
        // A name with Turkish letters, read as it is on Windows too.
        const QString table = writeTable(dir, "Göktürksat-9.0E", kTable);
        QVERIFY(!table.isEmpty());
        const auto before = e.doc->image();
        // An edit of its own first: the import must not join it.
        QTest::mouseClick(e.item<QCheckBox>(res::kIdcLnbPower), Qt::LeftButton);
        const auto edited = e.doc->image();
        QVERIFY(edited != before);
        // The callback drives the import dialog that the dispatch further down opens, and it runs
        // before the document is checked.
        test::onNextDialog([&](QDialog* dlg) {
            auto* import = qobject_cast<TransponderImportDialog*>(dlg);
            QVERIFY(import);
            import->openPath(table);
            auto* preview = child<QTableWidget>(dlg, "importPreview");
            // Every table line gets a row, including the refused and skipped ones, so the count is
            // 5 even though only 2 transponders are added.
            QCOMPARE(preview->rowCount(), 5);
            // 10,701 MHz is matched to Astra's first transponder at 10,700, so this line adds
            // nothing.
            QCOMPARE(preview->item(0, 4)->text(), QStringLiteral("zaten var (1. transponder)"));
            QCOMPARE(preview->item(1, 4)->text(), QStringLiteral("yeni"));
            QCOMPARE(preview->item(2, 4)->text(), QStringLiteral("alınmadı: DVB-S2"));
            QCOMPARE(preview->item(3, 4)->text(),
                     QStringLiteral("reddedildi: frekans 2000–16383 MHz dışında"));
            // The right circular line is kept as vertical, which the stored record for 11,200
            // checks below.
            QCOMPARE(preview->item(4, 4)->text(), QStringLiteral("yeni; sağ dairesel, dikey alındı"));
            // Polarisation in the words of the satellite page.
            const QStringList pol = {QStringLiteral("Yatay"), QStringLiteral("Dikey"), QStringLiteral("Sol"),
                                     QStringLiteral("Yatay"), QStringLiteral("Sağ")};
            // Column 1 shows the table's H, V, L and R in the page's own words, row by row.
            for (int r = 0; r < 5; ++r)
                QCOMPARE(preview->item(r, 1)->text(), pol[r]);
            QVERIFY(
                child<QLabel>(dlg, "importCounts")->text().contains(QStringLiteral("olmayan 2 transponder")));
            QVERIFY(child<QPushButton>(dlg, "importOk")->isEnabled());
            // The outcome text comes from the plan before OK is pressed, and it counts the 10,701
            // match as the one already present.
            QCOMPARE(importOutcomeText(*import->plan()),
                     QStringLiteral("2 transponder eklendi, 1 zaten vardı"));
            child<QPushButton>(dlg, "importOk")->click();
        });
        QVERIFY(e.router.dispatch(res::kCmdImportTransponders));
        // Byte 0 of the satellite record is its transponder count, which goes from 3 to 5.
        const std::uint8_t* astra = test::satelliteBytes(*e.doc, 0);
        QCOMPARE(int(astra[0]), 5);
        const std::uint8_t added[] = {0, 0, 0xF8, 0x2A, 0xF0, 0x55, 0, 0,  // 11000 V 22000
                                      0, 0, 0xC0, 0x2B, 0x6C, 0x6B, 0, 0}; // 11200 V 27500
        // The three existing 8-byte transponder records start at offset 42, so the two new ones
        // begin 24 bytes further on, in the order of their table lines.
        QVERIFY(std::memcmp(astra + 42 + 3 * 8, added, sizeof added) == 0);
        // The page's transponder list is refreshed to show all five after the import.
        QCOMPARE(e.view->tpList().GetCount(), 5);
        const auto after = e.doc->image();

        // The first undo takes back only the import, leaving the LNB click, and the list drops
        // back to 3 entries.
        QVERIFY(e.router.dispatch(res::kCmdEditUndo));
        QVERIFY(e.doc->image() == edited);
        QCOMPARE(e.view->tpList().GetCount(), 3);
        QVERIFY(e.router.dispatch(res::kCmdEditUndo));
        QVERIFY(e.doc->image() == before);
        // Two redos replay the click and then the import, ending on exactly the image that was
        // saved after the import.
        QVERIFY(e.router.dispatch(res::kCmdEditRedo));
        QVERIFY(e.router.dispatch(res::kCmdEditRedo));
        QVERIFY(e.doc->image() == after);
    }

    // A table that only brings other symbol rates for Astra's transponders:
    // nothing to add, so OK waits for "Sembol oranlarını güncelle", then
    // writes the new rates.
    void aTableWithOnlyNewSymbolRatesUpdatesThem() {
        Editor e(twoSatellites());
        test::TempDir dir;
        // 10,711 lies next to the existing 10,710 and 10,720 equals an existing one, so neither
        // line is new and only the first rate differs.
        const QString table =
            writeTable(dir, "Astra-19.2E", "S 10711000 H 22000000 3/4\nS 10720000 H 27500000 3/4\n");
        QVERIFY(!table.isEmpty());
        test::onNextDialog([&](QDialog* dlg) {
            auto* import = qobject_cast<TransponderImportDialog*>(dlg);
            QVERIFY(import);
            import->openPath(table);
            auto* ok = child<QPushButton>(dlg, "importOk");
            // OK stays disabled while the plan adds nothing; checking the update box gives it work
            // and enables it.
            QVERIFY(!ok->isEnabled());
            child<QCheckBox>(dlg, "importUpdateRates")->setChecked(true);
            QVERIFY(ok->isEnabled());
            ok->click();
        });
        QVERIFY(e.router.dispatch(res::kCmdImportTransponders));
        const std::uint8_t* astra = test::satelliteBytes(*e.doc, 0);
        // Updating rates adds no transponder, so the count stays at 3.
        QCOMPARE(int(astra[0]), 3);
        // 10,710 MHz (the table's 10,711 is the same transponder) now at
        // 22,000; the others as they were.
        const std::uint8_t tps[] = {0, 1, 0xCC, 0x29, 0x6C, 0x6B, 0, 0,  // 10700 H 27500
                                    0, 1, 0xD6, 0x29, 0xF0, 0x55, 0, 0,  // 10710 H 22000
                                    0, 1, 0xE0, 0x29, 0x6C, 0x6B, 0, 0}; // 10720 H 27500
        // All three records are compared from offset 42, so an unwanted change to the first or
        // third one would also fail here.
        QVERIFY(std::memcmp(astra + 42, tps, sizeof tps) == 0);
    }

    // At the size the dialog first opens, in every language, the summary and
    // the refusal under the preview get the lines their text needs and lie
    // below the preview, not over its last row.
    void theSummaryLiesBelowThePreviewAtTheFirstSize() {
        test::TempDir dir;
        const QString table = writeTable(dir, "t.conf", kTable);
        // A fresh editor is built for each language so that the dialog opens at its first size
        // with that language's texts.
        for (const Language language : {Language::Original, Language::Turkish, Language::English}) {
            LanguageSwitch::instance().apply(language);
            Editor e(twoSatellites());
            QString problem;
            test::onNextDialog([&](QDialog* dlg) {
                auto* import = qobject_cast<TransponderImportDialog*>(dlg);
                import->openPath(table);
                // Lets the layout settle after openPath has set the label texts, so the geometries
                // read next are the final ones.
                QApplication::processEvents();
                const QRect preview = child<QTableWidget>(dlg, "importPreview")->geometry();
                for (const char* name : {"importCounts", "importProblem"}) {
                    auto* label = child<QLabel>(dlg, name);
                    // A hidden or empty label takes no room, so it can neither overlap the preview
                    // nor be short of lines.
                    if (label->isHidden() || label->text().isEmpty())
                        continue;
                    if (label->geometry().intersects(preview))
                        problem = QStringLiteral("%1 over the preview").arg(QLatin1String(name));
                    else if (label->height() < label->heightForWidth(label->width()))
                        problem = QStringLiteral("%1 is %2 high, needs %3")
                                      .arg(QLatin1String(name))
                                      .arg(label->height())
                                      .arg(label->heightForWidth(label->width()));
                }
                // Only the layout is checked, so the dialog is rejected and the document is not
                // touched.
                dlg->reject();
            });
            QVERIFY(e.router.dispatch(res::kCmdImportTransponders));
            // A QVERIFY inside the callback would only leave the lambda, so the failure is
            // collected in problem and reported here; it keeps the last one found.
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // Puts the original language back so the tests after this one see their usual texts.
        LanguageSwitch::instance().apply(Language::Original);
    }

    void aNewSatelliteFromAnInstalledTable() {
        // Relies on a table under /usr/share/dvb/dvb-s, and the message names the script that
        // installs it when it is missing.
        QVERIFY2(QFile::exists(QStringLiteral("/usr/share/dvb/dvb-s/Turksat-42.0E")),
                 "scripts/bootstrap installs dtv-scan-tables");
        Editor e(twoSatellites());
        test::onNextDialog([](QDialog* dlg) {
            // The lowercase filter still finds "Turksat-42.0E", and it must narrow the list to
            // that one table.
            child<QLineEdit>(dlg, "importFilter")->setText(QStringLiteral("turksat-42"));
            auto* tables = child<QListWidget>(dlg, "importTables");
            QCOMPARE(tables->count(), 1);
            tables->setCurrentRow(0);
            auto* name = child<QLineEdit>(dlg, "importName");
            // Choosing a table fills in its file name as the name of the new satellite.
            QCOMPARE(name->text(), QStringLiteral("Turksat-42.0E"));
            auto* ok = child<QPushButton>(dlg, "importOk");
            QVERIFY(ok->isEnabled());
            // A taken name is said before anything changes, and OK stays off.
            name->setText(QStringLiteral("Astra"));
            QVERIFY(!ok->isEnabled());
            QCOMPARE(child<QLabel>(dlg, "importProblem")->text(),
                     QStringLiteral("Bu adda bir uydu zaten var."));
            name->setText(QStringLiteral("Turksat"));
            QVERIFY(ok->isEnabled());
            ok->click();
        });
        QVERIFY(e.router.dispatch(res::kCmdNewSatelliteFromTable));
        // The new satellite is added after the two that exist, at index 2.
        QCOMPARE(int(e.doc->satelliteCount()), 3);
        QCOMPARE(std::string(e.doc->satellite(2).name()), std::string("Turksat"));
        // Only a lower bound is checked, since the exact count comes from the table installed on
        // the system.
        QVERIFY(e.doc->satellite(2).tpCount() > 50);
        auto* combo = e.item<QComboBox>(res::kIdcSatelliteCombo);
        // The satellite combo moves to the new satellite, and the transponder list shows all of
        // its transponders.
        QCOMPARE(combo->currentIndex(), 2);
        QCOMPARE(e.view->tpList().GetCount(), int(e.doc->satellite(2).tpCount()));
    }

    void aHostileFileIsRefusedAndChangesNothing() {
        Editor e(twoSatellites());
        test::TempDir dir;
        // An XML file that declares an entity in its DOCTYPE, and a channel file that ends in the
        // middle of a value with no newline; each must be refused.
        const QString bomb = writeTable(dir, "bomb.xml",
                                        "<?xml version=\"1.0\"?>\n<!DOCTYPE s [<!ENTITY a \"aaaa\">]>\n"
                                        "<satellites><sat name=\"&a;\"/></satellites>\n");
        const QString cut = writeTable(dir, "cut", "[CHANNEL]\nDELIVERY_SYSTEM = DVBS\nFREQUENCY = 1096");
        const auto before = e.doc->image();
        test::onNextDialog([&](QDialog* dlg) {
            auto* import = qobject_cast<TransponderImportDialog*>(dlg);
            // For each file in turn the dialog must show a read error, leave OK disabled and show
            // an empty preview.
            for (const QString& path : {bomb, cut}) {
                import->openPath(path);
                QVERIFY(child<QLabel>(dlg, "importProblem")
                            ->text()
                            .startsWith(QStringLiteral("Tablo okunamadı: ")));
                QVERIFY(!child<QPushButton>(dlg, "importOk")->isEnabled());
                QCOMPARE(child<QTableWidget>(dlg, "importPreview")->rowCount(), 0);
            }
            import->accept(); // refused while OK is off
            QVERIFY(import->isVisible());
            import->reject();
        });
        QVERIFY(e.router.dispatch(res::kCmdImportTransponders));
        // The document must be byte for byte what it was before the dialog opened.
        QVERIFY(e.doc->image() == before);
    }
};

QTEST_MAIN(TestTransponderImport)
#include "test_transponderimport.moc"
