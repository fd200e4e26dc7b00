// Page 0: the satellite list, the TP list, the LNB controls and the satellite
// and transponder commands.
#include "app/splashwnd.h"
#include "commands/dispatcher.h"
#include "dialogs/newsatellitedlg.h"
#include "dialogs/transponderdlg.h"
#include "loadeddoc.h"
#include "pages/favoritepage.h"
#include "pagetestsupport.h"
#include "resources/commandids.h"
#include "tempdir.h"
#include "widgets/colorlistbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace tovanel;
using namespace tovanel::ui;
using test::Editor;

namespace {

// Byte offsets of the first and second tuner's LNB block within a satellite record. Every LNB
// check in this file goes through lnbBytes, so both tuners' blocks are addressed the same way.
constexpr std::size_t kLnb0 = 18, kLnb1 = 30;

// A nonzero tuner picks the second block. For example, satellite 1, tuner 0 gives
// satelliteBytes(doc, 1) + 18.
std::uint8_t* lnbBytes(CTovanelDoc& doc, std::size_t sat, std::size_t tuner) {
    return test::satelliteBytes(doc, sat) + (tuner ? kLnb1 : kLnb0);
}

// Reads a little-endian 16-bit word. Bytes 0x5B, 0x98 give 0x985B.
std::uint16_t u16At(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// setCurrentIndex alone does not emit QComboBox::activated, which Qt emits only on user
// interaction. The signal is emitted by hand so the page's handler runs as if the user had picked
// the entry.
void choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Presses the dialog's OK button, found by its object name, through a real mouse click. This lets
// the dialog's own validation run and possibly keep the dialog open.
void clickOk(QDialog* dlg) {
    QTest::mouseClick(dlg->findChild<QPushButton*>("idok"), Qt::LeftButton);
}

// Returns an empty array when the file cannot be opened. A missing file then fails the size and
// content comparisons instead of throwing.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A normal-model list: Astra with 3 transponders and services on (0,0),
// (0,1), (0,2); Hotbird with 2 and a service on (1,1); Turksat with 4.
std::unique_ptr<CTovanelDoc> threeSatellites() {
    auto doc = test::makeDoc();
    test::laySatellite(*doc, 0, "Astra", 3);
    test::laySatellite(*doc, 1, "Hotbird", 2);
    test::laySatellite(*doc, 2, "Turksat", 4);
    // The count is set after the records are laid, so the editor sees exactly these three
    // satellites.
    doc->setSatelliteCount(3);
    test::layService(*doc, ServiceKind::Tv, 0, "One", 0, 0);
    test::layService(*doc, ServiceKind::Tv, 1, "Two", 0, 1);
    test::layService(*doc, ServiceKind::Tv, 2, "Three", 1, 1);
    test::layService(*doc, ServiceKind::Tv, 3, "Four", 2, 3);
    doc->setTvCount(4);
    test::layService(*doc, ServiceKind::Radio, 0, "Radio", 0, 2);
    doc->setRadioCount(1);
    // 1000 is the model code the tests treat as a normal, single-tuner model; 1006 is used for the
    // twin-tuner cases.
    doc->setModelCode(1000);
    doc->setHasData(true);
    return doc;
}

} // namespace

class TestSatellitePage : public QObject {
    Q_OBJECT
  private slots:
    // The splash flag is static and is cleared once, before any Editor is built by the tests
    // below.
    void initTestCase() { CSplashWnd::splashEnabled = false; }

    void pageShowsSatellitesTranspondersAndLnb() {
        auto doc = threeSatellites();
        // Tuner 1 of Hotbird: 9750/10600 with 22 kHz, DiSEqC "2 of 4", LNB power.
        std::uint8_t* b = lnbBytes(*doc, 1, 0);
        // Byte 0: bit 0 is LNB power and bits 2 and up hold the DiSEqC index, here 2.
        b[0] = 0x01 | (2 << 2);
        // The lower oscillator word keeps the frequency above two flag bits: 9750 << 2 | 3 sets
        // both the two-oscillator bit 0 and the 22 kHz bit 1.
        test::putU16(b + 2, static_cast<std::uint16_t>((9750 << 2) | 3));
        test::putU16(b + 4, 10600);
        Editor e(std::move(doc));
        auto* combo = e.item<QComboBox>(res::kIdcSatelliteCombo);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(2), QStringLiteral("Turksat"));
        QCOMPARE(combo->currentIndex(), 0);
        CColorListBox& tps = e.view->tpList();
        QCOMPARE(tps.GetCount(), 3);
        QCOMPARE(tps.GetText(1), QStringLiteral("   10710 Mhz         27500 KS/s              Yatay"));
        QVERIFY(tps.font().fixedPitch() || QFontInfo(tps.font()).fixedPitch());

        choose(combo, 1);
        QCOMPARE(tps.GetCount(), 2);
        // Type index 5 is the 9750/10600 entry, matching the block written above.
        QCOMPARE(e.item<QComboBox>(res::kIdcLnbType)->currentIndex(), 5);
        QCOMPARE(e.item<QComboBox>(res::kIdcDiseqc)->currentIndex(), 2);
        QCOMPARE(e.item<QLabel>(res::kIdcUpperLnbText)->text(), QStringLiteral("10600"));
        QCOMPARE(e.item<QLineEdit>(res::kIdcLowerLnb)->text(), QStringLiteral("9750"));
        // The lower-LO field is editable only for the User type, index 7.
        QVERIFY(!e.item<QLineEdit>(res::kIdcLowerLnb)->isEnabled());
        QVERIFY(e.item<QCheckBox>(res::kIdcLnbPower)->isChecked());
        // The tone box is hidden because bit 0 of the word is set; with two oscillators the tone
        // is implied.
        QVERIFY(e.item<QCheckBox>(res::kIdcTone22k)->isHidden());
        QCOMPARE(e.view->viewPage(), kPageSatellite);
    }

    // "22 KHz" shows for the same block the same way whatever the route to
    // it: the block's two-oscillator bit alone decides.
    void toneBoxFollowsTheBlockWhateverTheRoute_data() {
        // One row per satellite and route: satellite 0 has the two-oscillator block, satellite 1
        // the single one.
        QTest::addColumn<int>("satellite");
        QTest::addColumn<QString>("route");
        for (const int sat : {0, 1})
            for (const char* route : {"open", "undo", "F2 then F1", "other satellite and back"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(sat ? "one LO" : "two LOs", route)))
                    << sat << QString::fromUtf8(route);
    }
    void toneBoxFollowsTheBlockWhateverTheRoute() {
        QFETCH(int, satellite);
        QFETCH(QString, route);
        using test::LoadedDocBuilder;
        // The list is built, saved and reopened through the File Open command, so the "open" route
        // covers the page as it is first filled from disk.
        auto doc = LoadedDocBuilder()
                       .satellite("Astra", 2)
                       .satellite("Hotbird", 2)
                       .lnb(0, 0, 0x01, LoadedDocBuilder::loWord(9750, true, true), 10600)
                       .lnb(1, 0, 0x01, LoadedDocBuilder::loWord(10600, false, true), 0)
                       .tv("One", 0, 0)
                       .build();
        test::TempDir dir;
        const QString path = QString::fromStdString(dir.path().string()) + "/two.std";
        QVERIFY(test::writeStd(*doc, path));
        Editor e(test::makeDoc());
        auto* combo = e.item<QComboBox>(res::kIdcSatelliteCombo);
        auto* tone = e.item<QCheckBox>(res::kIdcTone22k);
        // The stub chooser answers the open dialog with the file just written.
        e.chooser.openAnswers = {path};
        QVERIFY(e.router.dispatch(res::kCmdFileOpen));
        QCOMPARE(combo->count(), 2);
        if (satellite != 0)
            choose(combo, satellite);
        // The route clicks power and then undoes it, so the page is refreshed from a restored
        // block.
        if (route == QLatin1String("undo")) {
            QTest::mouseClick(e.item<QCheckBox>(res::kIdcLnbPower), Qt::LeftButton);
            QVERIFY(e.router.dispatch(res::kCmdEditUndo));
        } else if (route == QLatin1String("F2 then F1")) {
            // Leaving for the TV page must hide the tone box; returning must re-derive it.
            QVERIFY(e.router.dispatch(res::kCmdPageTv));
            QVERIFY(tone->isHidden());
            QVERIFY(e.router.dispatch(res::kCmdPageSatellite));
        } else if (route == QLatin1String("other satellite and back")) {
            choose(combo, 1 - satellite);
            choose(combo, satellite);
        }
        QCOMPARE(combo->currentIndex(), satellite);
        // The expectation comes from the bytes themselves. The box is visible exactly when bit 0,
        // the two-oscillator bit, is clear.
        const std::uint16_t word = u16At(lnbBytes(*e.doc, static_cast<std::size_t>(satellite), 0) + 2);
        QCOMPARE(!tone->isHidden(), (word & 1) == 0);
    }

    // "Services on this transponder" lists a transponder's services from the
    // first look at the page: the first transponder is selected.
    void pageOpensOnTheFirstTransponder() {
        Editor e(threeSatellites());
        // Rows are trimmed because list entries carry padding.
        const auto rows = [](const CColorListBox& l) {
            QStringList out;
            for (int r = 0; r < l.GetCount(); ++r)
                out << l.GetText(r).trimmed();
            return out;
        };
        QCOMPARE(e.view->tpList().selectedRow(), 0);
        // Transponder (0,0) carries TV service 0, listed by its 1-based number. The radio service
        // sits on (0,2), so the radio list shows the placeholder.
        QCOMPARE(rows(e.view->specialTvList()), QStringList{QStringLiteral("1. One")});
        QCOMPARE(rows(e.view->specialRadioList()), QStringList{QStringLiteral("No Service")});
        // Another satellite: its first transponder.
        choose(e.item<QComboBox>(res::kIdcSatelliteCombo), 1);
        // Switching satellites selects row 0 again rather than keeping the previous row.
        QCOMPARE(e.view->tpList().selectedRow(), 0);
        QCOMPARE(rows(e.view->specialTvList()), QStringList{QStringLiteral("No Service")});
        e.view->tpList().setCurrentRow(1);
        // Hotbird's second transponder carries TV service 2, shown as "3. Three".
        QCOMPARE(rows(e.view->specialTvList()), QStringList{QStringLiteral("3. Three")});
    }

    // Type chosen over a previous block -> the bytes at offsets 2..5.
    void lnbTypeWritesTheBlock_data() {
        // loLow, dual, tone and loHigh describe the block before the change. word2, word4, the
        // upper label and the tone box's visibility are the expected results.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("loLow");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<bool>("tone");
        QTest::addColumn<int>("loHigh");
        QTest::addColumn<int>("word2");
        QTest::addColumn<int>("word4");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<bool>("toneShown");
        // 0x985B is (9750 << 2) | 3. A two-oscillator type sets bit 0, and the old tone bit 1 is
        // carried over.
        QTest::newRow("9750/10600 over 5150 with 22k")
            << 5 << 5150 << false << true << 0 << 0x985B << 10600 << "10600" << false;
        QTest::newRow("9750/10700 over user 9800")
            << 6 << 9800 << false << false << 1 << ((9750 << 2) | 1) << 10700 << "10700" << false;
        // A single-oscillator type clears bit 0 but keeps tone bit 1: (5150 << 2) | 2. The old
        // upper word 10600 stays, while the label shows 0.
        QTest::newRow("5150 over 9750/10600 keeps loHigh and tone")
            << 0 << 9750 << true << true << 10600 << ((5150 << 2) | 2) << 10600 << "0" << true;
        QTest::newRow("11475 single")
            << 4 << 9750 << false << false << 77 << (11475 << 2) << 77 << "0" << true;
        // User keeps the typed lower frequency and only drops the two-oscillator bit.
        QTest::newRow("User after 9750/10600 keeps loLow")
            << 7 << 9750 << true << false << 10600 << (9750 << 2) << 10600 << "0" << true;
    }
    void lnbTypeWritesTheBlock() {
        QFETCH(int, type);
        QFETCH(int, loLow);
        QFETCH(bool, dual);
        QFETCH(bool, tone);
        QFETCH(int, loHigh);
        QFETCH(int, word2);
        QFETCH(int, word4);
        QFETCH(QString, upper);
        QFETCH(bool, toneShown);
        auto doc = threeSatellites();
        std::uint8_t* b = lnbBytes(*doc, 0, 0);
        // Byte 0 is set to 0x05 so the test can prove the type change leaves it alone.
        test::putU16(b + 2, static_cast<std::uint16_t>((loLow << 2) | (tone ? 2 : 0) | (dual ? 1 : 0)));
        test::putU16(b + 4, static_cast<std::uint16_t>(loHigh));
        b[0] = 0x05;
        Editor e(std::move(doc));
        const auto before = e.view->editCount();
        choose(e.item<QComboBox>(res::kIdcLnbType), type);
        // The pointer is derived again from the editor's document rather than reusing the one
        // taken before the move.
        b = lnbBytes(*e.doc, 0, 0);
        QCOMPARE(int(u16At(b + 2)), word2);
        QCOMPARE(int(u16At(b + 4)), word4);
        QCOMPARE(int(b[0]), 0x05);
        QCOMPARE(e.item<QLabel>(res::kIdcUpperLnbText)->text(), upper);
        QCOMPARE(!e.item<QCheckBox>(res::kIdcTone22k)->isHidden(), toneShown);
        QCOMPARE(e.item<QLineEdit>(res::kIdcLowerLnb)->isEnabled(), type == 7);
        // Every type change must count as an edit, so it can be undone.
        QVERIFY(e.view->editCount() > before);
        // The other tuner's block is untouched.
        QCOMPARE(int(u16At(lnbBytes(*e.doc, 0, 1) + 2)), 0);
    }

    void userLowerLnbIsWrittenWithinItsRange() {
        auto doc = threeSatellites();
        // Word 9800 << 2 | 2: no type lists 9800, so the page shows User (index 7) with tone on.
        test::putU16(lnbBytes(*doc, 0, 0) + 2, static_cast<std::uint16_t>((9800 << 2) | 2));
        Editor e(std::move(doc));
        auto* lower = e.item<QLineEdit>(res::kIdcLowerLnb);
        QCOMPARE(e.item<QComboBox>(res::kIdcLnbType)->currentIndex(), 7);
        QVERIFY(lower->isEnabled());
        QCOMPARE(lower->text(), QStringLiteral("9800"));
        lower->setText(QStringLiteral("10100"));
        // The new frequency replaces the upper 14 bits and keeps the tone bit: (10100 << 2) | 2.
        QCOMPARE(int(u16At(lnbBytes(*e.doc, 0, 0) + 2)), (10100 << 2) | 2);
        QVERIFY(e.prompter.shown.empty());
        // Beyond 14 bits: the range message, the block unchanged.
        lower->setText(QStringLiteral("20000"));
        // 20000 does not fit the 14 bits left above the two flag bits, whose maximum is 16383. It
        // is refused with a message, and the word keeps its last accepted value.
        QCOMPARE(e.prompter.texts(),
                 std::vector<std::string>{"Please enter an integer between 0 and 16383."});
        QCOMPARE(int(u16At(lnbBytes(*e.doc, 0, 0) + 2)), (10100 << 2) | 2);
        // A negative value is refused the same way, adding a second message.
        lower->setText(QStringLiteral("-5"));
        QCOMPARE(e.prompter.shown.size(), std::size_t(2));
        QCOMPARE(int(u16At(lnbBytes(*e.doc, 0, 0) + 2)), (10100 << 2) | 2);
    }

    void checkBoxesAndDiseqcWriteTheirBits() {
        Editor e(threeSatellites());
        // Turksat's block starts all zero, so each click's bit can be read in isolation.
        choose(e.item<QComboBox>(res::kIdcSatelliteCombo), 2);
        std::uint8_t* b = lnbBytes(*e.doc, 2, 0);
        QTest::mouseClick(e.item<QCheckBox>(res::kIdcLnbPower), Qt::LeftButton);
        QCOMPARE(int(b[0]), 0x01);
        QTest::mouseClick(e.item<QCheckBox>(res::kIdcSw12V), Qt::LeftButton);
        // Bit 1 of byte 0 is the 12 V switch.
        QCOMPARE(int(b[0]), 0x03);
        choose(e.item<QComboBox>(res::kIdcDiseqc), 6);
        QCOMPARE(int(b[0]), 0x03 | (6 << 2));
        QTest::mouseClick(e.item<QCheckBox>(res::kIdcTone22k), Qt::LeftButton);
        // The tone box writes bit 1 of the lower-oscillator word, not byte 0. From zero the word
        // becomes 2.
        QCOMPARE(int(u16At(b + 2)), 2);
        QTest::mouseClick(e.item<QCheckBox>(res::kIdcLnbPower), Qt::LeftButton);
        // Power off clears only bit 0 and keeps the 12 V and DiSEqC bits.
        QCOMPARE(int(b[0]), 0x02 | (6 << 2));
        QCOMPARE(e.view->values().lnbPower, 0);
        // Satellite 0 kept its block.
        QCOMPARE(int(lnbBytes(*e.doc, 0, 0)[0]), 0);
    }

    // Tuner and loop-through choices -> byte 10 of the second block and the
    // state of the LNB controls.
    void twinTunerLoopThrough_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("tuner");
        QTest::addColumn<int>("loop");
        QTest::addColumn<int>("byte10");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("shownLow");
        // With loop-through on tuner 2, bit 0x40 is set in byte 10 of the second block and the LNB
        // controls lock. They then show tuner 1's values: 5150 and 11111.
        QTest::newRow("tuner 2 loops through") << 1006 << 1 << 1 << 0x45 << true << 5150;
        // Separated shows tuner 2's own lower frequency, 10750.
        QTest::newRow("tuner 2 separated") << 1006 << 1 << 0 << 0x05 << false << 10750;
        // On tuner 1, or on a normal model, picking loop-through leaves byte 10 at 0x05.
        QTest::newRow("tuner 1: loop list does nothing") << 1006 << 0 << 1 << 0x05 << false << 5150;
        QTest::newRow("normal model: loop list does nothing") << 1000 << 1 << 1 << 0x05 << false << 5150;
    }
    void twinTunerLoopThrough() {
        QFETCH(int, model);
        QFETCH(int, tuner);
        QFETCH(int, loop);
        QFETCH(int, byte10);
        QFETCH(bool, locked);
        QFETCH(int, shownLow);
        auto doc = threeSatellites();
        doc->setModelCode(static_cast<std::uint16_t>(model));
        test::putU16(lnbBytes(*doc, 0, 0) + 2, 5150 << 2);
        test::putU16(lnbBytes(*doc, 0, 0) + 4, 11111);
        test::putU16(lnbBytes(*doc, 0, 1) + 2, 10750 << 2);
        // Byte 10 starts at 0x05 so the test can check that only the loop bit changes.
        lnbBytes(*doc, 0, 1)[10] = 0x05;
        Editor e(std::move(doc));
        choose(e.item<QComboBox>(res::kIdcTunerNumber), tuner);
        choose(e.item<QComboBox>(res::kIdcLoopMode), loop);
        QCOMPARE(int(lnbBytes(*e.doc, 0, 1)[10]), byte10);
        QCOMPARE(e.item<QComboBox>(res::kIdcLnbType)->isEnabled(), !locked);
        QCOMPARE(e.item<QCheckBox>(res::kIdcLnbPower)->isEnabled(), !locked);
        QCOMPARE(e.item<QComboBox>(res::kIdcDiseqc)->isEnabled(), !locked);
        QCOMPARE(e.item<QLineEdit>(res::kIdcLowerLnb)->text().toInt(), shownLow);
        if (locked) {
            QCOMPARE(e.item<QLabel>(res::kIdcUpperLnbText)->text(), QStringLiteral("11111"));
            // Back to tuner 1: enabled again, the list shows "Separated", the byte stays.
            choose(e.item<QComboBox>(res::kIdcTunerNumber), 0);
            QVERIFY(e.item<QComboBox>(res::kIdcLnbType)->isEnabled());
            QCOMPARE(e.item<QComboBox>(res::kIdcLoopMode)->currentIndex(), 0);
            QCOMPARE(int(lnbBytes(*e.doc, 0, 1)[10]), byte10);
        }
    }

    void aNewListStartsOnTheFirstTuner() {
        auto twin = threeSatellites();
        twin->setModelCode(1006);
        Editor e(std::move(twin));
        choose(e.item<QComboBox>(res::kIdcTunerNumber), 1);
        QCOMPARE(e.page().tuner(), std::size_t(1));
        // The 12 V switch is hidden while the second tuner is shown.
        QVERIFY(e.item<QCheckBox>(res::kIdcSw12V)->isHidden());
        // A normal-model list replaces it: its edits go to the first block.
        auto normal = threeSatellites();
        // The image is swapped in place and the page is told through OnDatabaseReplaced, as when a
        // new list arrives. The tuner choice must fall back to 0.
        e.doc->image() = normal->image();
        e.doc->setModelCode(1000);
        e.view->OnDatabaseReplaced();
        QCOMPARE(e.view->tunerIndex(), 0);
        QCOMPARE(e.item<QComboBox>(res::kIdcTunerNumber)->currentIndex(), 0);
        choose(e.item<QComboBox>(res::kIdcDiseqc), 1);
        // DiSEqC index 1 lands in bits 2 and up of the first block only; the second block stays
        // zero.
        QCOMPARE(int(lnbBytes(*e.doc, 0, 0)[0]), 1 << 2);
        QCOMPARE(int(lnbBytes(*e.doc, 0, 1)[0]), 0);
    }

    void outOfRangeIndicesAndCountsDoNotCrash() {
        auto doc = threeSatellites();
        // A satellite claiming 500 transponders, services on satellites and
        // transponders that do not exist.
        test::putU16(test::satelliteBytes(*doc, 0), 500);
        test::layService(*doc, ServiceKind::Tv, 0, "Lost", 200, 4000 & 0x0FFF);
        test::layService(*doc, ServiceKind::Radio, 0, "Lost", 2, 99);
        Editor e(std::move(doc));
        // The list is capped at 170 rows whatever count the record claims.
        QCOMPARE(e.view->tpList().GetCount(), 170);
        // Row 169 is remembered so the next steps can test a remembered row beyond a shorter list.
        e.view->tpList().SetCurSel(169);
        choose(e.item<QComboBox>(res::kIdcSatelliteCombo), 2);
        QCOMPARE(e.view->tpList().GetCount(), 4);
        // The remembered row is beyond a smaller list: the last row is taken.
        test::laySatellite(*e.doc, 1, "", 0);
        e.doc->setSatelliteCount(1);
        // With one satellite left, the combo refills and must select index 0 instead of the
        // remembered one.
        e.page().FillSatelliteCombo();
        QCOMPARE(e.item<QComboBox>(res::kIdcSatelliteCombo)->currentIndex(), 0);
        e.doc->setSatelliteCount(0);
        e.page().FillSatelliteCombo();
        // With no satellites the combo has no selection (-1) and the transponder list is empty.
        QCOMPARE(e.item<QComboBox>(res::kIdcSatelliteCombo)->currentIndex(), -1);
        QCOMPARE(e.view->tpList().GetCount(), 0);
        // Nothing selected: the LNB handlers and commands change nothing.
        const auto image = e.doc->image();
        choose(e.item<QComboBox>(res::kIdcLnbType), 2);
        QTest::mouseClick(e.item<QCheckBox>(res::kIdcLnbPower), Qt::LeftButton);
        e.page().OnAddTransponder(); // no dialog may open: it would block here
        e.page().OnDeleteTransponder();
        e.page().OnDeleteSatellite();
        QVERIFY(e.doc->image() == image);
        QVERIFY(e.prompter.shown.empty());
    }

    void deleteTransponderNeedsASelectedRowBeforeAsking() {
        Editor e(threeSatellites());
        // With no row selected, the delete command must return before asking anything.
        e.view->tpList().SetCurSel(-1);
        e.router.dispatch(res::kCmdDeleteTransponder);
        QVERIFY(e.prompter.shown.empty());
        // Delete key in the TP list, as a pending request.
        e.view->tpList().SetCurSel(1);
        e.view->tpList().setFocus();
        // Two yes answers: the first confirms the deletion, the second accepts that services use
        // the transponder.
        e.prompter.answers = {true, true};
        QTest::keyClick(&e.view->tpList(), Qt::Key_Delete);
        // The key press is handled as a pending request, so the count is polled until the deletion
        // has run.
        QTRY_COMPARE(e.view->tpList().GetCount(), 2);
        QCOMPARE(
            e.prompter.texts(),
            (std::vector<std::string>{"Delete TP information?",
                                      "One or more TV/Radio services use this TP info.\nWant to continue?"}));
        // The selection stays on row 1, which now holds the next transponder.
        QCOMPARE(e.view->tpList().selectedRow(), 1);
        // TV service "Two" sat on (0,1), so deleting that transponder removed it.
        QCOMPARE(int(e.doc->tvCount()), 3);
    }

    void deletingTheLastSatelliteSelectsTheNewLast() {
        Editor e(threeSatellites());
        choose(e.item<QComboBox>(res::kIdcSatelliteCombo), 2);
        e.prompter.answers = {true, true};
        e.router.dispatch(res::kCmdDeleteSatellite);
        auto* combo = e.item<QComboBox>(res::kIdcSatelliteCombo);
        QCOMPARE(combo->count(), 2);
        // After the last satellite goes, the new last one, index 1, is selected and its two
        // transponders are listed.
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(e.view->tpList().GetCount(), 2);
    }

    void addSatelliteDialogAndItsRules() {
        Editor e(threeSatellites());
        // Duplicate name: refused with its message; the dialog stays open.
        test::onNextDialog([](QDialog* dlg) {
            auto* d = qobject_cast<CNewSatelliteDlg*>(dlg);
            QTest::keyClicks(d->nameEdit(), QStringLiteral("Hotbird"));
            clickOk(d);
            // The duplicate check keeps the dialog open; reject closes it without adding anything.
            QVERIFY(d->isVisible());
            d->reject();
        });
        e.router.dispatch(res::kCmdAddSatellite);
        QCOMPARE(e.prompter.texts(), std::vector<std::string>{"Same Satellite Name is exist!"});
        QCOMPARE(int(e.doc->satelliteCount()), 3);
        // A 16th character cannot be typed; the new satellite is selected.
        test::onNextDialog([](QDialog* dlg) {
            auto* d = qobject_cast<CNewSatelliteDlg*>(dlg);
            QCOMPARE(d->windowTitle(), QStringLiteral("Yeni Uydu girme"));
            QTest::keyClicks(d->nameEdit(), QStringLiteral("Turksat 42E abcdef"));
            // The name field holds at most 15 characters, so "abcdef" is cut after "abc".
            QCOMPARE(d->nameEdit()->text(), QStringLiteral("Turksat 42E abc"));
            d->nameEdit()->clear();
            // A non-ASCII letter counts as one character toward the same 15-character limit, so
            // the extra "d" is refused.
            d->nameEdit()->insert(QStringLiteral("Türksat 42E abc"));
            QTest::keyClicks(d->nameEdit(), QStringLiteral("d"));
            QCOMPARE(d->nameEdit()->text(), QStringLiteral("Türksat 42E abc"));
            clickOk(d);
        });
        e.router.dispatch(res::kCmdAddSatellite);
        QCOMPARE(int(e.doc->satelliteCount()), 4);
        QCOMPARE(e.item<QComboBox>(res::kIdcSatelliteCombo)->currentIndex(), 3);
        QCOMPARE(e.item<QComboBox>(res::kIdcSatelliteCombo)->currentText(),
                 QStringLiteral("Türksat 42E abc"));
        QCOMPARE(int(test::satelliteBytes(*e.doc, 3)[2 + 1]), 0xFC); // ü in the code page
        // A new satellite starts with no transponders.
        QCOMPARE(e.view->tpList().GetCount(), 0);
    }

    void transponderDialogLockAndRange() {
        Editor e(threeSatellites());
        // Row 1 is selected before the double-click so the dialog edits an existing transponder.
        e.view->tpList().SetCurSel(1);
        bool checked = false;
        test::onNextDialog([&](QDialog* dlg) {
            auto* d = qobject_cast<CTransponderDlg*>(dlg);
            // An existing transponder opens with frequency and polarity locked until Modify is
            // pressed, which then hides itself.
            QVERIFY(!d->frequencyEdit()->isEnabled());
            QVERIFY(!d->polarityCombo()->isEnabled());
            QVERIFY(d->modifyButton()->isVisible());
            QCOMPARE(d->frequencyEdit()->text(), QStringLiteral("10710"));
            QCOMPARE(d->polarityCombo()->currentText(), QStringLiteral("Yatay"));
            QTest::mouseClick(d->modifyButton(), Qt::LeftButton);
            QVERIFY(d->frequencyEdit()->isEnabled());
            QVERIFY(!d->modifyButton()->isVisible());
            // 1999 is below the 2000 minimum: OK shows the range message and the dialog stays
            // open.
            d->frequencyEdit()->setText(QStringLiteral("1999"));
            clickOk(d);
            QVERIFY(d->isVisible());
            d->frequencyEdit()->setText(QStringLiteral("12345"));
            d->polarityCombo()->setCurrentIndex(0);
            // The flag proves the callback ran to the end, since a failed QVERIFY inside it only
            // returns from the lambda.
            checked = true;
            clickOk(d);
        });
        emit e.view->tpList().itemDoubleClicked(e.view->tpList().item(1));
        QVERIFY(checked);
        QCOMPARE(e.prompter.texts(),
                 std::vector<std::string>{"Please enter an integer between 2000 and 16383."});
        // Reads the edited transponder's record at 42 + 8 in satellite 0: frequency word at +2,
        // polarity in bit 0 of byte 1.
        const std::uint8_t* tp = test::satelliteBytes(*e.doc, 0) + 42 + 8;
        QCOMPARE(int(u16At(tp + 2)), 12345);
        // Polarity index 0 ("Dikey") is stored as bit 0 clear.
        QCOMPARE(int(tp[1] & 1), 0);
        QCOMPARE(e.view->tpList().GetText(1),
                 QStringLiteral("   12345 Mhz         27500 KS/s              Dikey"));
        QCOMPARE(e.view->tpList().selectedRow(), 1);
    }

    // The page's commands give the file the command-line tool gives.
    void commandsMatchTheCommandLineTool() {
        test::TempDir dir;
        const QString base = QString::fromStdString(dir.path().string());
        const QString input = base + "/in.std";
        auto doc = threeSatellites();
        // With the groups a list gets where it arrives in the editor, so that
        // both start from the same bytes.
        addDefaultFavoriteGroups(*doc);
        QVERIFY(test::writeStd(*doc, input));
        Editor e(std::move(doc));
        QString cliIn = input;
        int step = 0;
        // Each step runs the command-line tool on the previous step's output and the same change
        // in the editor, then saves the editor's list. Both chains therefore build up the same
        // sequence of changes.
        const auto both = [&](const std::function<void()>& uiStep, QStringList cliArgs) {
            ++step;
            const QString cliOut = base + QStringLiteral("/cli%1.std").arg(step);
            QProcess cli;
            // The tool gets its arguments followed by the input file and -o with the output file.
            cli.start(QStringLiteral(TOVANEL_CLI_PATH), cliArgs << cliIn << "-o" << cliOut);
            QVERIFY(cli.waitForFinished(30000));
            QCOMPARE(cli.exitCode(), 0);
            // The next tool step continues from this step's output.
            cliIn = cliOut;
            uiStep();
            const QString uiOut = base + QStringLiteral("/ui%1.std").arg(step);
            e.chooser.saveAnswers = {uiOut};
            e.router.dispatch(res::kCmdFileSaveAs);
            // Save As writes the file with a "[Normal]" suffix before the extension, so that is
            // the name read back.
            const QByteArray ours = fileBytes(base + QStringLiteral("/ui%1[Normal].std").arg(step));
            // The size check catches a missing or partly written file before the byte comparison.
            QCOMPARE(ours.size(), 357835);
            QVERIFY2(ours == fileBytes(cliOut), qPrintable(QStringLiteral("step %1").arg(step)));
        };
        both(
            [&] {
                test::onNextDialog([](QDialog* d) {
                    QTest::keyClicks(qobject_cast<CNewSatelliteDlg*>(d)->nameEdit(),
                                     QStringLiteral("Eutelsat"));
                    clickOk(d);
                });
                // The added satellite becomes the selected one, so the next command adds its
                // transponder there.
                e.router.dispatch(res::kCmdAddSatellite);
                test::onNextDialog([](QDialog* dlg) {
                    auto* d = qobject_cast<CTransponderDlg*>(dlg);
                    d->frequencyEdit()->setText(QStringLiteral("11000"));
                    d->symbolRateEdit()->setText(QStringLiteral("27500"));
                    clickOk(d);
                });
                e.router.dispatch(res::kCmdAddTransponder);
            },
            {"add-satellite", "--name", "Eutelsat", "--frequency", "11000", "--symbol-rate", "27500",
             "--polarity", "H"});
        both(
            [&] {
                // The tool numbers satellites from 1, so "--satellite 1" is combo index 0.
                choose(e.item<QComboBox>(res::kIdcSatelliteCombo), 0);
                test::onNextDialog([](QDialog* dlg) {
                    auto* d = qobject_cast<CTransponderDlg*>(dlg);
                    d->frequencyEdit()->setText(QStringLiteral("12000"));
                    d->symbolRateEdit()->setText(QStringLiteral("30000"));
                    d->polarityCombo()->setCurrentIndex(0);
                    clickOk(d);
                });
                e.router.dispatch(res::kCmdAddTransponder);
                // Astra had three transponders; the new one is row 3 and is selected.
                QCOMPARE(e.view->tpList().selectedRow(), 3);
            },
            {"add-transponder", "--satellite", "1", "--frequency", "12000", "--symbol-rate", "30000",
             "--polarity", "V"});
        both(
            [&] {
                // Row 1 in the editor matches "--at 2" in the tool's 1-based numbering; --yes
                // stands in for the two prompt answers.
                e.view->tpList().SetCurSel(1);
                e.prompter.answers = {true, true};
                e.router.dispatch(res::kCmdDeleteTransponder);
            },
            {"delete-transponder", "--satellite", "1", "--at", "2", "--yes"});
        both(
            [&] {
                choose(e.item<QComboBox>(res::kIdcSatelliteCombo), 1);
                e.prompter.answers = {true, true};
                e.router.dispatch(res::kCmdDeleteSatellite);
                // Deleting index 1 of four leaves index 1 selected, now the satellite that
                // followed it.
                QCOMPARE(e.item<QComboBox>(res::kIdcSatelliteCombo)->currentIndex(), 1);
            },
            {"delete-satellite", "--at", "2", "--yes"});
    }
};

QTEST_MAIN(TestSatellitePage)
#include "test_satellitepage.moc"
