// The TV and radio pages with the service list: rows and colours, details
// written as they are typed, flags, the drag, the in-place editor, the popup,
// Delete, the page commands and the special-service lists of page 0.
#include "app/editorassembly.h"
#include "commands/dispatcher.h"
#include "datafile/satellitefile.h"
#include "fakechoosers.h"
#include "loadeddoc.h"
#include "pages/satellitepage.h"
#include "pages/servicepage.h"
#include "pagetestsupport.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "tempdir.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/rowhelpers.h"
#include "widgets/servicelistbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <fstream>
#include <memory>

using namespace tovanel;
using namespace tovanel::ui;
using test::LoadedDocBuilder;

namespace {

// Bits of a service's flags word, passed to the builder's tv() and joined with | when a service
// has more than one flag.
constexpr std::uint16_t kSkip = 0x1000, kLocked = 0x2000, kScrambled = 0x4000;

// `tv` TV services "TV 00".. on two satellites, `radio` radio services.
std::unique_ptr<CTovanelDoc> pageDoc(int tv = 12, int radio = 3) {
    // Even i is placed on satellite 0 with transponder 2, and odd i on satellite 1 with
    // transponder 1. The names are zero-padded to two digits, so alphabetical order matches number
    // order up to TV 99.
    LoadedDocBuilder b;
    b.satellite("Astra", 3).satellite("Hotbird", 2);
    for (int i = 0; i < tv; ++i)
        b.tv(QStringLiteral("TV %1").arg(i, 2, 10, QLatin1Char('0')).toStdString(), std::uint8_t(i % 2),
             std::uint16_t(i % 2 ? 1 : 2));
    for (int i = 0; i < radio; ++i)
        b.radio(QStringLiteral("Radio %1").arg(i).toStdString(), 0, std::uint16_t(i));
    // The News group holds TV 3, TV 7 and radio 1. The favourites sort puts TV 03 and TV 07 first,
    // and the reference reorder expects News to remain when the reference's favourites are
    // declined.
    b.group("News", {{ServiceKind::Tv, 3}, {ServiceKind::Tv, 7}, {ServiceKind::Radio, 1}});
    return b.build();
}

// Owns a document and everything the service page needs around it. Members are destroyed in
// reverse order, so the editor goes before the router, the fakes and the document it uses.
struct Page {
    std::unique_ptr<CTovanelDoc> doc;
    test::FakePrompter prompter;
    test::FakePopupChooser popups;
    CommandRouter router;
    std::unique_ptr<EditorAssembly> editor;
    CTovanelView* view = nullptr;

    explicit Page(std::unique_ptr<CTovanelDoc> d = pageDoc()) : doc(std::move(d)) {
        // The prompter is attached before the editor is built, so every message from construction
        // onward is recorded.
        doc->setPrompter(&prompter);
        editor = std::make_unique<EditorAssembly>(*doc, router);
        view = &editor->view();
        // The lambda captures this, so command-state queries from the router depend on this Page
        // object staying where it is.
        router.setUpdateQuery([this](int id) { return view->OnUpdateCommand(id); });
        view->OnInitialUpdate();
        view->setPopupChooser(&popups);
    }
    // serviceList, servicePage and item return references into the editor, and they stay valid
    // only as long as the editor does.
    CServiceListBox& list() const { return view->serviceList(); }
    ServicePage& page() const { return editor->servicePage(); }
    QLineEdit* edit(int id) const { return view->item<QLineEdit>(id); }
    // tv and radio go through std::as_const, so they give read-only ConstService views. name uses
    // the mutable service and copies out its name.
    ConstService tv(std::size_t i) const { return std::as_const(*doc).service(ServiceKind::Tv, i); }
    ConstService radio(std::size_t i) const { return std::as_const(*doc).service(ServiceKind::Radio, i); }
    void showOnScreen() {
        view->resize(view->sizeHint());
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
    }
    // Gives the centre of the row's visual rect, moved down by dy pixels. The drag tests use dy =
    // 1 for a final move on the same row, so it is a real position change.
    QPoint rowPoint(int row, int dy = 0) const {
        return list().visualItemRect(list().item(row)).center() + QPoint(0, dy);
    }
    QWidget* viewport() const { return list().viewport(); }
    // Mouse events go to the viewport because that is where an item view takes them.
    void click(int row, Qt::MouseButton b = Qt::LeftButton) const {
        QTest::mouseClick(viewport(), b, {}, rowPoint(row));
    }
    // Runs the actions the list has posted (drag, rename, remove, sort, clipboard), which these
    // tests show are carried out only on this turn.
    void dispatch() const { editor->dispatcher().DispatchPendingActions(); }
    std::string name(ServiceKind k, std::size_t i) const { return std::string(doc->service(k, i).name()); }
};

// Table-order names, used to compare whole orders before and after a move or delete.
std::vector<std::string> tvNames(const CTovanelDoc& doc) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < doc.tvCount(); ++i)
        out.emplace_back(doc.service(ServiceKind::Tv, i).name());
    return out;
}

// Copy of the document's raw image. Two equal snapshots mean that no byte of any record changed.
std::vector<std::uint8_t> snapshot(const CTovanelDoc& doc) {
    return {doc.image().begin(), doc.image().end()};
}

std::vector<std::uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // If the file cannot be opened the stream fails, and this returns an empty vector.
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

class TestServicePage : public QObject {
    Q_OBJECT
  private slots:
    void rowsColoursAndDetails() {
        auto doc = LoadedDocBuilder()
                       .satellite("Astra", 3)
                       .tv("Plain")
                       .tv("Skipped and scrambled", 0, 1, kSkip | kScrambled)
                       .tv("Scrambled", 0, 2, kScrambled | kLocked)
                       .tv("A name of 23 characters")
                       .tv("x")
                       .rawName(ServiceKind::Tv, 4, {'A', 0x86, 0xC7, 0x01, 'B', 0})
                       .radio("R1")
                       .radio("R2")
                       .build();
        Page p(std::move(doc));
        // Only the five TV services are listed; the radio services stay off this page.
        p.view->OnPageCommand(kPageTv);
        CServiceListBox& list = p.list();
        QCOMPARE(list.GetCount(), 5);
        QCOMPARE(list.GetText(0), QStringLiteral("   1. Plain"));
        QCOMPARE(list.GetItemData(0), 0u);
        // Row 1 has both skip and scrambled set and gets the skip colour, so skip takes precedence
        // over scrambled.
        QCOMPARE(list.GetItemData(1), kColorSkip);
        QCOMPARE(list.GetItemData(2), kColorScrambled);
        // The number takes six characters, leaving fourteen for the name.
        QCOMPARE(list.GetText(3), QStringLiteral("   4. A name of 23 c"));
        // 0x86 and control bytes are dropped from rows; 0xC7 is shown.
        QCOMPARE(list.GetText(4), QString::fromUtf8("   5. AÇB"));
        QCOMPARE(list.GetCurSel(), 0);

        // SetCurSel does not notify the page, so the test calls OnServiceSelChange itself to load
        // the detail fields.
        p.view->OnPageCommand(kPageTv);
        list.SetCurSel(2);
        p.page().OnServiceSelChange();
        QCOMPARE(p.view->values().satelliteNameText, QStringLiteral("Astra"));
        QCOMPARE(p.view->values().transponderText, QStringLiteral("10720Mhz       27500KS/s       Yatay"));
        // The builder gives each service id 100 plus its table index, here 102.
        QCOMPARE(p.view->values().serviceId, 102u);
        QCOMPARE(p.view->values().scrambled, 1);
        QCOMPARE(p.view->values().locked, 1);
        QCOMPARE(p.view->values().skip, 0);
        // Control 1058 is the CAS box and mirrors the scrambled flag.
        QCOMPARE(qobject_cast<QCheckBox*>(p.view->GetDlgItem(1058))->isChecked(), true);
        QCOMPARE(p.edit(1075)->text(), QStringLiteral("102"));
        QCOMPARE(QByteArray(list.currentName().data()), QByteArray("Scrambled"));

        // FillTvList past the end selects nothing; FillRadioList selects the last row.
        p.page().FillTvList(5);
        QCOMPARE(list.GetCurSel(), -1);
        QVERIFY(p.view->values().satelliteNameText.isEmpty());
        QCOMPARE(p.view->values().serviceId, 0u);
        p.view->OnPageCommand(kPageRadio);
        // With two radio rows, index 2 is out of range too, but the radio fill selects the last
        // row, 1, instead.
        p.page().FillRadioList(2);
        QCOMPARE(list.GetCurSel(), 1);
        QCOMPARE(list.GetText(1), QStringLiteral("   2. R2"));
    }

    // Files and receivers hold indices outside the used tables.
    void outOfRangeIndicesShowEmptyTexts() {
        auto doc = LoadedDocBuilder()
                       .satellite("Astra", 2)
                       .tv("Far satellite", 200, 0)
                       .tv("Far transponder", 0, 150)
                       .tv("Beyond used", 0, 5)
                       .radio("Far radio", 69, 4095)
                       .build();
        Page p(std::move(doc));
        // The page is refreshed and the row selected for each pass. Satellite 200 gives no
        // satellite name. Transponders 150 and 5 give no transponder text, while the service ids
        // still show 100, 101 and 102.
        for (int row = 0; row < 3; ++row) {
            p.view->OnPageCommand(kPageTv);
            p.list().SetCurSel(row);
            p.page().OnServiceSelChange();
            QCOMPARE(p.view->values().satelliteNameText, row == 0 ? QString() : QStringLiteral("Astra"));
            QVERIFY(p.view->values().transponderText.isEmpty());
            QCOMPARE(p.view->values().serviceId, 100u + row);
        }
        p.view->OnPageCommand(kPageRadio);
        // Radio satellite 69 also gives an empty name, but the row is still listed with its number
        // and name.
        QVERIFY(p.view->values().satelliteNameText.isEmpty());
        QCOMPARE(p.list().GetText(0), QStringLiteral("   1. Far radio"));
        p.view->OnPageCommand(kPageSatellite);
        // The satellite page still fills its special TV list with these services, ending with two
        // real rows.
        QCOMPARE(p.view->specialTvList().realRows(), 2);
    }

    void detailEdits_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<unsigned>("stored");
        // An empty message column means the value is accepted: no prompt and exactly one
        // documentEdited signal.
        const QString none;
        const QString range = QStringLiteral("Please enter an integer between 0 and 8191.");
        // Service 1 has service id 101 and every PID 0; its audio word carries
        // audioExtra 5.
        QTest::newRow("service id") << 1 << 1075 << "4464" << none << 4464u;
        QTest::newRow("service id 65535") << 1 << 1075 << "65535" << none << 65535u;
        QTest::newRow("service id 70000 refused") << 1 << 1075 << "70000"
                                                  << "Please enter an integer between 0 and 65535." << 101u;
        QTest::newRow("pmt") << 1 << 1042 << "8191" << none << 8191u;
        // PID fields accept 0..8191, so 9000 on PCR and 8192 on audio are refused with the range
        // message.
        QTest::newRow("pcr 9000 refused") << 1 << 1043 << "9000" << range << 0u;
        QTest::newRow("audio keeps its extra bits") << 1 << 1049 << "8191" << none << 8191u;
        QTest::newRow("audio 8192 refused") << 1 << 1049 << "8192" << range << 0u;
        QTest::newRow("video") << 1 << 1050 << "512" << none << 512u;
        // Letters and empty text are both refused with the positive-integer message, and the
        // stored 0 stays.
        QTest::newRow("letters") << 1 << 1042 << "12a"
                                 << "Please enter a positive integer." << 0u;
        QTest::newRow("empty") << 1 << 1042 << ""
                               << "Please enter a positive integer." << 0u;
        // The same controls on the radio page write radio service 1.
        QTest::newRow("radio audio") << 2 << 1049 << "33" << none << 33u;
        QTest::newRow("radio pcr") << 2 << 1043 << "44" << none << 44u;
    }
    void detailEdits() {
        QFETCH(int, page);
        QFETCH(int, control);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(unsigned, stored);
        Page p;
        const ServiceKind kind = page == 1 ? ServiceKind::Tv : ServiceKind::Radio;
        // audioExtra is set before the page loads, so the later check shows that writing the audio
        // PID keeps the other bits of its word.
        p.doc->service(kind, 1).setAudioExtra(5);
        p.view->OnPageCommand(page);
        p.list().SetCurSel(1);
        p.page().OnServiceSelChange();
        // The snapshot is taken after the selection loads, so only the edit's effect is compared.
        const std::vector<std::uint8_t> before = snapshot(*p.doc);
        QSignalSpy edited(p.view, &CTovanelView::documentEdited);
        // setText alone is enough: the value is checked and written as the text changes, with no
        // Enter and no loss of focus.
        p.edit(control)->setText(typed);
        const ConstService s = std::as_const(*p.doc).service(kind, 1);
        // Reads back the field that belongs to the control, with 1050 as the remaining case.
        const unsigned now = control == 1075   ? s.serviceId()
                             : control == 1042 ? s.pmtPid()
                             : control == 1043 ? s.pcrPid()
                             : control == 1049 ? s.audioPid()
                                               : s.videoPid();
        QCOMPARE(now, stored);
        QCOMPARE(s.audioExtra(), 5u);
        if (message.isEmpty()) {
            QVERIFY(p.prompter.shown.empty());
            QCOMPARE(edited.count(), 1);
        } else {
            QCOMPARE(p.prompter.texts(), std::vector<std::string>{message.toStdString()});
            // Nothing of the record changed, and the edit shows the stored value again.
            QVERIFY(snapshot(*p.doc) == before);
            QCOMPARE(edited.count(), 0);
            // After a refusal the edit shows the kept value again: typing 70000 leaves 101 stored
            // and "101" in the edit.
            QCOMPARE(p.edit(control)->text(), QString::number(stored));
        }
    }

    void radioPageNeverWritesTheVideoPid() {
        Page p;
        p.view->OnPageCommand(kPageRadio);
        const std::vector<std::uint8_t> before = snapshot(*p.doc);
        // Control 1050 holds the video PID, and on the radio page its text changes no byte of the
        // image.
        p.edit(1050)->setText(QStringLiteral("77"));
        QVERIFY(snapshot(*p.doc) == before);
    }

    // CAS and Atla rebuild the row in its new colour and keep it selected;
    // Kilitli changes no colour.
    void flagsRecolourTheRow() {
        // With 300 services, row 299 is the last row and has a three-digit number that still fits
        // the six-character number field (" 300. ").
        Page p(pageDoc(300, 1));
        p.view->OnPageCommand(kPageTv);
        p.list().SetCurSel(299);
        p.page().OnServiceSelChange();
        auto* cas = qobject_cast<QCheckBox*>(p.view->GetDlgItem(1058));
        auto* skip = qobject_cast<QCheckBox*>(p.view->GetDlgItem(1061));
        auto* locked = qobject_cast<QCheckBox*>(p.view->GetDlgItem(1059));
        // The view is shown so that real mouse clicks land on the check boxes.
        p.showOnScreen();
        // x = 4 hits the indicator at the box's left edge. The loop below clicks the centre, over
        // the text.
        QTest::mouseClick(cas, Qt::LeftButton, {}, QPoint(4, cas->height() / 2));
        QVERIFY(p.tv(299).scrambled());
        // Setting CAS rebuilds the row in the scrambled colour and keeps it selected.
        QCOMPARE(p.list().GetItemData(299), kColorScrambled);
        QCOMPARE(p.list().GetCurSel(), 299);
        QVERIFY(cas->isChecked());
        // A click on the box's text, where a user clicks, toggles it too.
        for (bool scrambled : {false, true}) {
            QTest::mouseClick(cas, Qt::LeftButton, {}, cas->rect().center());
            QCOMPARE(p.tv(299).scrambled(), scrambled);
            QCOMPARE(cas->isChecked(), scrambled);
        }
        // Skip added on top of scrambled gives the skip colour, the same precedence as in the row
        // colours.
        skip->click();
        QCOMPARE(p.list().GetItemData(299), kColorSkip);
        // Locked sets its flag but leaves the colour as it was.
        locked->click();
        QVERIFY(p.tv(299).locked());
        QCOMPARE(p.list().GetItemData(299), kColorSkip);
        // Clearing skip and then CAS leaves only locked, so the row goes back to colour 0 and its
        // text is unchanged.
        skip->click();
        cas->click();
        QCOMPARE(p.list().GetItemData(299), 0u);
        QCOMPARE(p.list().GetText(299), QStringLiteral(" 300. TV 299"));
        QVERIFY(!p.tv(299).scrambled() && !p.tv(299).skip() && p.tv(299).locked());
        // With no row selected nothing changes.
        p.list().SetCurSel(-1);
        const std::vector<std::uint8_t> before = snapshot(*p.doc);
        // The flag handler is called directly with no selected row and writes nothing.
        p.page().OnFlagClicked(1058);
        QVERIFY(snapshot(*p.doc) == before);
    }

    // A drag with the mouse from row 5 to row 8 and one turn of the dispatcher
    // gives the file `tovanel-cli move` gives.
    void dragMatchesTheCommandLine() {
        test::TempDir dir;
        const std::string input = dir.file("in.std");
        const std::string expected = dir.file("cli.std");
        // The document is written to a file and loaded back, so the view and the command line
        // start from the same bytes.
        QVERIFY(test::writeStd(*pageDoc(), QString::fromStdString(input)));

        auto doc = test::makeDoc();
        const std::vector<std::uint8_t> bytes = readAll(input);
        datafile::loadSatelliteFile(*doc, bytes);
        QVERIFY(doc->hasData());
        Page p(std::move(doc));
        p.showOnScreen();
        p.view->OnPageCommand(kPageTv);
        // The press records row 5 as the drag source. The moves cross rows 6 and 7, and the
        // one-pixel move and release on row 8 give the drop row.
        QTest::mousePress(p.viewport(), Qt::LeftButton, {}, p.rowPoint(5));
        QCOMPARE(p.list().dragSourceRow(), 5);
        for (int row : {6, 7, 8})
            QTest::mouseMove(p.viewport(), p.rowPoint(row));
        QTest::mouseMove(p.viewport(), p.rowPoint(8, 1));
        QTest::mouseRelease(p.viewport(), Qt::LeftButton, {}, p.rowPoint(8, 1));
        // The move is carried out only when the dispatcher runs. Until then the request stays in
        // the list's requests.
        p.dispatch();
        QCOMPARE(p.list().GetCurSel(), 8);
        // TV 05 lands on row 8, and the services that were on rows 6 to 8 move up one, so row 5
        // now shows TV 06.
        QCOMPARE(p.list().GetText(8), QStringLiteral("   9. TV 05"));
        QCOMPARE(p.list().GetText(5), QStringLiteral("   6. TV 06"));
        // The selection and the details follow the moved service, whose id is 105.
        QCOMPARE(p.view->values().serviceId, 105u);
        QVERIFY(!p.list().requests().dragTo);

        // The command line counts from 1, so rows 5 and 8 become --from 6 and --to 9.
        const int rc = QProcess::execute(
            QStringLiteral(TOVANEL_CLI_PATH),
            {QStringLiteral("move"), QString::fromStdString(input), QStringLiteral("--table"),
             QStringLiteral("tv"), QStringLiteral("--from"), QStringLiteral("6"), QStringLiteral("--to"),
             QStringLiteral("9"), QStringLiteral("-o"), QString::fromStdString(expected)});
        QCOMPARE(rc, 0);
        // The edited document, encoded, must match the command line's output byte for byte.
        QVERIFY(datafile::encodeSatelliteFile(*p.doc) == readAll(expected));
    }

    void dragOutsideTheRowsRecordsNothing() {
        Page p;
        p.showOnScreen();
        p.view->OnPageCommand(kPageTv);
        // Below the last row: Qt clears the selection.
        const QPoint below = p.rowPoint(11, p.list().visualItemRect(p.list().item(0)).height() * 3);
        QTest::mousePress(p.viewport(), Qt::LeftButton, {}, below);
        QTest::mouseMove(p.viewport(), p.rowPoint(3));
        QTest::mouseMove(p.viewport(), p.rowPoint(3, 1));
        QTest::mouseRelease(p.viewport(), Qt::LeftButton, {}, p.rowPoint(3, 1));
        QVERIFY(!p.list().requests().dragTo);
        // Dispatched positions outside the table move nothing either.
        const auto names = tvNames(*p.doc);
        // A source of -1 and a target of 12, one past the last index, are both ignored.
        p.page().dispatchDrag(ServiceKind::Tv, -1, 3);
        p.page().dispatchDrag(ServiceKind::Tv, 2, 12);
        QVERIFY(tvNames(*p.doc) == names);
        // A move while the button is up records nothing.
        QMouseEvent move(QEvent::MouseMove, QPointF(p.rowPoint(6)),
                         p.viewport()->mapToGlobal(QPointF(p.rowPoint(6))), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(p.viewport(), &move);
        QVERIFY(!p.list().requests().dragTo);
    }

    // A second release on the selected row opens the editor with the stored
    // name; Enter stores what was typed.
    void renameInPlace() {
        auto doc = pageDoc();
        // 23 bytes with 0x86 (a dagger in the code page) and a control byte.
        std::uint8_t* name = test::serviceBytes(*doc, ServiceKind::Tv, 3) + 14;
        const char stored[] = "Kanal\x86 \x01Uzun Bir Isim 123";
        std::memset(name, 0, 24);
        std::memcpy(name, stored, sizeof stored - 1);
        Page p(std::move(doc));
        p.showOnScreen();
        p.view->OnPageCommand(kPageTv);
        CServiceListBox& list = p.list();
        // The first click selects row 3. Waiting past the double-click interval makes the next
        // click a separate release on the already selected row.
        p.click(3);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QVERIFY(!list.renaming());
        p.click(3);
        // The editor can start after a delay, so the check is retried.
        QTRY_VERIFY(list.renaming());
        QCOMPARE(list.nameEditor()->text(), QString::fromUtf8("Kanal† Uzun Bir Isim 123").left(23));
        // The whole text is selected, so the first key typed replaces it, as the later rename to
        // "KANAL A" shows.
        QCOMPARE(list.nameEditor()->selectedText(), list.nameEditor()->text());
        // The editor's top sits on row 3's rect, measured from the viewport's top.
        QCOMPARE(list.nameEditor()->geometry().top() - list.viewport()->geometry().top(),
                 list.visualItemRect(list.item(3)).top());

        // Enter with the name unchanged stores nothing: 0x86 survives.
        const std::vector<std::uint8_t> before = snapshot(*p.doc);
        // Enter with an unchanged name posts no rename request, so the record keeps its original
        // bytes.
        QTest::keyClick(list.nameEditor(), Qt::Key_Return);
        QVERIFY(!list.renaming());
        QVERIFY(!list.requests().rename);
        QVERIFY(snapshot(*p.doc) == before);

        list.StartRename(3);
        QTest::keyClicks(list.nameEditor(), QStringLiteral("KANAL A"));
        QTest::keyClick(list.nameEditor(), Qt::Key_Enter);
        // The row shows the new name at once, but the document changes only when the dispatcher
        // runs.
        QCOMPARE(list.GetText(3), QStringLiteral("   4. KANAL A"));
        QCOMPARE(list.GetCurSel(), 3);
        // The request is carried out on the next turn.
        p.dispatch();
        QVERIFY(!list.requests().rename);
        QCOMPARE(p.name(ServiceKind::Tv, 3), std::string("KANAL A"));

        // Typed longer than 22 characters: the editor takes 22, what is
        // stored, and says so for each key it refuses.
        list.StartRename(3);
        QSignalSpy refused(list.nameEditor(), &CInPlaceNameEdit::limitReached);
        // Of the 26 letters, 22 fit and 4 are refused, which is four limitReached signals.
        QTest::keyClicks(list.nameEditor(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
        QCOMPARE(list.nameEditor()->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"));
        QCOMPARE(refused.count(), 4);
        QVERIFY(list.nameEditor()->toolTip().contains(QStringLiteral("22")));
        QTest::keyClick(list.nameEditor(), Qt::Key_Return);
        p.dispatch();
        QCOMPARE(p.name(ServiceKind::Tv, 3), std::string("ABCDEFGHIJKLMNOPQRSTUV"));

        // Esc and losing the focus discard.
        for (bool esc : {true, false}) {
            list.StartRename(3);
            QTest::keyClicks(list.nameEditor(), QStringLiteral("Gone"));
            if (esc)
                QTest::keyClick(list.nameEditor(), Qt::Key_Escape);
            else
                p.edit(1075)->setFocus();
            QTRY_VERIFY(!list.renaming());
            QVERIFY(!list.requests().rename);
        }
        QCOMPARE(p.name(ServiceKind::Tv, 3), std::string("ABCDEFGHIJKLMNOPQRSTUV"));
    }

    // One click after a page change or a refill only selects.
    void refillForgetsTheLastRelease() {
        Page p;
        p.showOnScreen();
        p.view->OnPageCommand(kPageTv);
        p.click(0);
        QCOMPARE(p.list().lastReleasedRow(), 0);
        p.view->OnPageCommand(kPageRadio);
        // A page change resets the last released row to -2, which matches no row, so the next
        // click only selects.
        QCOMPARE(p.list().lastReleasedRow(), -2);
        p.click(0);
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QVERIFY(!p.list().renaming());
    }

    // Ctrl+X, Ctrl+C and Ctrl+V in the editor edit its text, not the services.
    void clipboardKeysStayInTheEditor() {
        Page p;
        // The accelerator table routes key shortcuts through the router. The window is made active
        // so that the shortcuts can fire.
        AcceleratorTable accelerators(p.view, p.router);
        p.showOnScreen();
        p.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.view));
        p.view->OnPageCommand(kPageTv);
        p.list().SetCurSel(2);
        p.page().OnServiceSelChange();
        p.list().StartRename(2);
        QTRY_VERIFY(p.list().nameEditor()->hasFocus());
        // Ctrl+X in the editor cuts its selected text to the system clipboard and empties the
        // editor. The two pastes then give "TV 02TV 02".
        QTest::keyClick(p.list().nameEditor(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(p.list().nameEditor()->text(), QString());
        QTest::keyClick(p.list().nameEditor(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(p.list().nameEditor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(p.list().nameEditor()->text(), QStringLiteral("TV 02TV 02"));
        // The service table and the service clipboard flag are unchanged, so the keys never
        // reached the service commands.
        QCOMPARE(p.doc->tvCount(), 12);
        QVERIFY(!p.page().clipboardFlags().clipHoldsTv);
        // Outside the editor Ctrl+X cuts the selected service.
        p.list().CancelRename();
        p.list().setFocus();
        // With the list focused, Ctrl+X reaches the cut command: one service leaves the table and
        // the clipboard flag is set.
        QTest::keyClick(p.list().viewport(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(p.doc->tvCount(), 11);
        QVERIFY(p.page().clipboardFlags().clipHoldsTv);
    }

    void doubleClickOpensTheDialogNotTheEditor() {
        Page p;
        p.showOnScreen();
        p.view->OnPageCommand(kPageTv);
        p.click(4);
        bool dialogSeen = false;
        // The dialog opens modally inside the double click, so this check is queued on a zero
        // timer that runs inside the dialog's event loop. Position 5 is row 4 counted from 1.
        QTimer::singleShot(0, this, [&] {
            QWidget* dlg = QApplication::activeModalWidget();
            dialogSeen = dlg && dlg->windowTitle() == QString::fromUtf8("Servis Adı");
            if (auto* d = qobject_cast<QDialog*>(dlg)) {
                auto* name = d->findChild<QLineEdit*>(QStringLiteral("idc1041"));
                auto* pos = d->findChild<QLineEdit*>(QStringLiteral("idc1062"));
                dialogSeen = dialogSeen && name->text() == QStringLiteral("TV 04") && pos->text() == "5";
                d->reject();
            }
        });
        QTest::mouseDClick(p.viewport(), Qt::LeftButton, {}, p.rowPoint(4));
        QVERIFY(dialogSeen);
        // Waiting past the interval shows that the double click did not also start the in-place
        // editor.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QVERIFY(!p.list().renaming());
    }

    // OK renames and moves in one step; the services between shift by one.
    void dialogRenamesAndMoves() {
        // Each pass builds a fresh page: one renames only, the other also moves to position 7.
        for (bool move : {false, true}) {
            Page p;
            p.view->OnPageCommand(kPageTv);
            p.list().SetCurSel(2);
            p.page().OnServiceSelChange();
            // The lambda runs inside the modal dialog that OnServiceDblClk opens, types into its
            // fields and presses OK.
            QTimer::singleShot(0, this, [&] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(d);
                auto* name = d->findChild<QLineEdit*>(QStringLiteral("idc1041"));
                auto* pos = d->findChild<QLineEdit*>(QStringLiteral("idc1062"));
                name->selectAll();
                QTest::keyClicks(name, QStringLiteral("Yeni"));
                if (move) {
                    pos->selectAll();
                    QTest::keyClicks(pos, QStringLiteral("7"));
                }
                QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("idok")), Qt::LeftButton);
            });
            p.page().OnServiceDblClk();
            // Position 7, counted from 1, is index 6. Moving down from index 2 shifts TV 03 to TV
            // 06 up one, while TV 07 stays at index 7.
            const int at = move ? 6 : 2;
            QCOMPARE(p.name(ServiceKind::Tv, at), std::string("Yeni"));
            QCOMPARE(p.list().GetCurSel(), at);
            QCOMPARE(p.list().GetText(at), QStringLiteral("   %1. Yeni").arg(at + 1));
            if (move) {
                QCOMPARE(p.name(ServiceKind::Tv, 2), std::string("TV 03"));
                QCOMPARE(p.name(ServiceKind::Tv, 7), std::string("TV 07"));
            }
            QVERIFY(p.prompter.shown.empty());
        }
    }

    void deleteKeyAsksFirst() {
        Page p;
        p.showOnScreen();
        p.view->OnPageCommand(kPageTv);
        CServiceListBox& list = p.list();
        list.SetCurSel(-1);
        // With no row selected, Delete asks nothing.
        QTest::keyClick(&list, Qt::Key_Delete);
        QVERIFY(p.prompter.shown.empty());
        list.SetCurSel(4);
        // The first answer is no, so a question is shown but no remove request is recorded.
        p.prompter.answers = {false};
        QTest::keyClick(&list, Qt::Key_Delete);
        QCOMPARE(p.prompter.texts(), std::vector<std::string>{"Delete This Service?"});
        QCOMPARE(p.prompter.shown[0].caption, std::string("Warnning"));
        QVERIFY(!list.requests().remove);
        p.prompter.answers = {true};
        QTest::keyClick(&list, Qt::Key_Delete);
        QVERIFY(list.requests().remove);
        // The confirmed delete is carried out on a later turn, so the check is retried. Then TV 05
        // takes row 4 and the selection stays there.
        QTRY_VERIFY(!list.requests().remove);
        QCOMPARE(p.doc->tvCount(), 11);
        QCOMPARE(p.name(ServiceKind::Tv, 4), std::string("TV 05"));
        QCOMPARE(list.GetCurSel(), 4);
        QCOMPARE(list.GetText(4), QStringLiteral("   5. TV 05"));
        // Space does nothing.
        QTest::keyClick(&list, Qt::Key_Space);
        QCOMPARE(list.GetCurSel(), 4);
        QVERIFY(!list.hasPending());
    }

    void popupItems_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("sortMode");
        QTest::addColumn<int>("clipCmd");
        QTest::addColumn<bool>("deletePending");
        using namespace res;
        // Each command records one request: cut, copy and paste as clip codes 2, 1 and 3, sorts as
        // modes 1 to 4, and delete as remove. Command 0 is a dismissed menu and records nothing.
        QTest::newRow("Kes") << int(kCmdPopupCut) << 0 << 2 << false;
        QTest::newRow("Kopyala") << int(kCmdPopupCopy) << 0 << 1 << false;
        QTest::newRow("Yapıştır") << int(kCmdPopupPaste) << 0 << 3 << false;
        QTest::newRow("Sil") << int(kCmdPopupDelete) << 0 << 0 << true;
        QTest::newRow("Alfabetik") << int(kCmdPopupSortAlphabetical) << 1 << 0 << false;
        QTest::newRow("ŞİF den Şifresiz") << int(kCmdPopupSortScrambled) << 2 << 0 << false;
        QTest::newRow("Fav dan NoFav") << int(kCmdPopupSortFavorites) << 3 << 0 << false;
        QTest::newRow("Uydu İsmi") << int(kCmdPopupSortSatellite) << 4 << 0 << false;
        QTest::newRow("dismissed") << 0 << 0 << 0 << false;
    }
    void popupItems() {
        QFETCH(int, command);
        QFETCH(int, sortMode);
        QFETCH(int, clipCmd);
        QFETCH(bool, deletePending);
        Page p;
        p.showOnScreen();
        p.view->OnPageCommand(kPageTv);
        p.list().SetCurSel(1);
        p.popups.answers = {command};
        // The yes answer lets delete's confirmation pass, so the remove request is recorded.
        p.prompter.answers = {true};
        // The right click leaves the selection on row 1.
        p.click(5, Qt::RightButton);
        QCOMPARE(p.popups.shown.size(), std::size_t(1));
        QCOMPARE(p.popups.shown[0].menuId, 146);
        QCOMPARE(p.popups.shown[0].submenu, 0);
        QCOMPARE(p.list().GetCurSel(), 1);
        QCOMPARE(int(p.list().requests().sort), sortMode);
        QCOMPARE(int(p.list().requests().clip), clipCmd);
        QCOMPARE(p.list().requests().remove, deletePending);
        // A request is posted to the dispatcher only when a command was chosen. The test never
        // dispatches, so the requests can still be read.
        QCOMPARE(p.editor->dispatcher().posted(), command != 0);
    }

    void popupRenameOpensTheEditor() {
        Page p;
        p.showOnScreen();
        p.view->OnPageCommand(kPageTv);
        p.list().SetCurSel(-1);
        // Two answers are queued, one for each menu shown.
        p.popups.answers = {res::kCmdPopupRename, res::kCmdPopupRename};
        // With nothing selected, Rename from the menu opens no editor.
        p.click(2, Qt::RightButton);
        QVERIFY(!p.list().renaming());
        p.list().SetCurSel(2);
        p.page().OnServiceSelChange();
        p.click(2, Qt::RightButton);
        QVERIFY(p.list().renaming());
        QCOMPARE(p.list().nameEditor()->text(), QStringLiteral("TV 02"));
    }

    void popupSortRefillsKeepingTheRow() {
        Page p;
        p.showOnScreen();
        p.view->OnPageCommand(kPageTv);
        p.list().SetCurSel(3);
        p.popups.answers = {res::kCmdPopupSortSatellite};
        p.click(3, Qt::RightButton);
        // The sort runs on a later turn, so the test waits until the sort request has been
        // cleared.
        QTRY_COMPARE(int(p.list().requests().sort), 0);
        // Astra's services (even numbers) first, in their order.
        QCOMPARE(p.name(ServiceKind::Tv, 0), std::string("TV 00"));
        // The sort keeps each satellite's services in their order: Astra's even numbers 00 to 10
        // take indices 0 to 5, and Hotbird's odd numbers follow.
        QCOMPARE(p.name(ServiceKind::Tv, 5), std::string("TV 10"));
        QCOMPARE(p.name(ServiceKind::Tv, 6), std::string("TV 01"));
        QCOMPARE(p.list().GetCurSel(), 3);
        QCOMPARE(p.list().GetText(3), QStringLiteral("   4. TV 06"));
    }

    void menuCommandsActOnTheShownTable() {
        Page p;
        p.view->OnPageCommand(kPageRadio);
        p.list().SetCurSel(0);
        // The TV commands do nothing on the radio page.
        p.router.dispatch(res::kCmdDeleteTvService);
        QCOMPARE(p.doc->tvCount(), 12);
        p.router.dispatch(res::kCmdDeleteRadioService);
        QCOMPARE(p.doc->radioCount(), 2);
        QCOMPARE(p.list().GetCount(), 2);
        QCOMPARE(p.list().GetCurSel(), 0);
        QVERIFY(p.prompter.shown.empty());

        p.view->OnPageCommand(kPageTv);
        p.list().SetCurSel(5);
        // The favourites sort puts the News members TV 03 and TV 07 first and keeps the selection
        // on row 5.
        p.router.dispatch(res::kCmdTvSortFavorites);
        QCOMPARE(p.name(ServiceKind::Tv, 0), std::string("TV 03"));
        QCOMPARE(p.name(ServiceKind::Tv, 1), std::string("TV 07"));
        QCOMPARE(p.list().GetCurSel(), 5);
        // Zero-padded names make the alphabetical order the number order again, from TV 00 to TV
        // 11.
        p.router.dispatch(res::kCmdTvSortAlphabetical);
        QCOMPARE(p.name(ServiceKind::Tv, 0), std::string("TV 00"));
        QCOMPARE(p.list().GetText(11), QStringLiteral("  12. TV 11"));
    }

    // Cut and paste put the service before the selected row; the clipboard
    // forgets what it held when another list is loaded.
    void clipboardAndReload() {
        Page p;
        p.view->OnPageCommand(kPageTv);
        p.list().SetCurSel(1);
        // Cutting row 1 removes TV 01, and TV 02 moves up into row 1.
        p.router.dispatch(res::kCmdEditCut);
        QCOMPARE(p.doc->tvCount(), 11);
        QCOMPARE(p.list().GetText(1), QStringLiteral("   2. TV 02"));
        p.list().SetCurSel(0);
        // Paste inserts before the selected row 0, which gives back TV 01, TV 00, TV 02 and so on.
        p.router.dispatch(res::kCmdEditPaste);
        QCOMPARE(p.doc->tvCount(), 12);
        QCOMPARE(p.name(ServiceKind::Tv, 0), std::string("TV 01"));
        QCOMPARE(p.list().GetCurSel(), 0);
        // Copy through the popup's request, paste on the next row.
        p.list().SetCurSel(5);
        // The copy goes through the popup's request and the dispatcher. Row 5 holds TV 05, and
        // pasting at row 6 puts the copy there.
        p.list().OnPopupCommand(res::kCmdPopupCopy);
        p.dispatch();
        p.list().SetCurSel(6);
        p.list().OnPopupCommand(res::kCmdPopupPaste);
        p.dispatch();
        QCOMPARE(p.name(ServiceKind::Tv, 6), std::string("TV 05"));
        QCOMPARE(p.doc->tvCount(), 13);

        // Another list is loaded: nothing is pasted.
        p.doc->ClearClipboard();
        p.view->OnDatabaseReplaced();
        p.view->OnPageCommand(kPageTv);
        p.list().SetCurSel(0);
        p.router.dispatch(res::kCmdEditPaste);
        QCOMPARE(p.doc->tvCount(), 13);
        QCOMPARE(p.name(ServiceKind::Tv, 0), std::string("TV 01"));
    }

    void specialListsAndTheirDeletions() {
        auto doc = LoadedDocBuilder()
                       .satellite("Astra", 3)
                       .satellite("Hotbird", 2)
                       .tv("A0", 0, 0)
                       .tv("B0", 1, 0)
                       .tv("A2", 0, 2, kScrambled)
                       .radio("RB", 1, 1)
                       .build();
        Page p(std::move(doc));
        p.view->OnPageCommand(kPageSatellite);
        auto* sats = p.view->item<QComboBox>(1005);
        // The satellite combo and the transponder list are filled by hand, so that
        // FillSpecialLists reads a known satellite and transponder choice.
        sats->clear();
        sats->addItems({QStringLiteral("Astra"), QStringLiteral("Hotbird")});
        sats->setCurrentIndex(0);
        CColorListBox& tv = p.view->specialTvList();
        CColorListBox& radio = p.view->specialRadioList();
        CColorListBox& tps = p.view->tpList();
        tps.ResetContent();
        for (int t = 0; t < 3; ++t)
            tps.AddString(QStringLiteral("tp %1").arg(t));
        p.editor->satellitePage().FillSpecialLists();
        // With Astra and no transponder chosen, both Astra TV services are listed with their table
        // numbers, and A2 has the scrambled colour.
        QCOMPARE(tv.GetCount(), 2);
        QCOMPARE(tv.GetText(1), QStringLiteral("   3. A2"));
        QCOMPARE(tv.GetItemData(1), kColorScrambled);
        QCOMPARE(tv.realRows(), 2);
        // Astra has no radio service, so the radio list shows one placeholder row with zero real
        // rows.
        QCOMPARE(radio.GetText(0), QStringLiteral("  No Service"));
        QCOMPARE(radio.GetItemData(0), kColorPlaceholder);
        QCOMPARE(radio.realRows(), 0);
        tps.SetCurSel(2);
        // Choosing transponder 2 narrows the TV list to A2, which keeps its table number 3.
        p.editor->satellitePage().FillSpecialLists();
        QCOMPARE(tv.GetCount(), 1);
        QCOMPARE(tv.GetText(0), QStringLiteral("   3. A2"));

        // Focus on one special list takes the selection from the other.
        tv.SetCurSel(0);
        radio.SetCurSel(0);
        p.editor->satellitePage().OnSpecialListFocus(ServiceKind::Radio);
        QCOMPARE(tv.GetCurSel(), -1);
        QCOMPARE(radio.GetCurSel(), 0);

        // The row's number names the service, whatever the row's place.
        tv.SetCurSel(0);
        // The first delete is declined. The second deletes A2, named by its number 3 as table
        // index 2, which leaves only the placeholder row.
        p.prompter.answers = {false, true};
        p.editor->satellitePage().dispatchSpecialDelete(ServiceKind::Tv);
        QCOMPARE(p.doc->tvCount(), 3);
        p.editor->satellitePage().dispatchSpecialDelete(ServiceKind::Tv);
        QCOMPARE(p.prompter.texts(),
                 (std::vector<std::string>{"Delete Current TV Service?", "Delete Current TV Service?"}));
        QCOMPARE(p.doc->tvCount(), 2);
        QCOMPARE(p.name(ServiceKind::Tv, 1), std::string("B0"));
        QCOMPARE(tv.GetText(0), QStringLiteral("  No Service"));
        QCOMPARE(tv.realRows(), 0);

        // The Delete key over the placeholder asks nothing.
        p.prompter.shown.clear();
        tv.SetCurSel(0);
        // A Delete key posted for the placeholder row asks nothing, even after dispatch.
        tv.postDeleteKey(0);
        p.dispatch();
        QVERIFY(p.prompter.shown.empty());

        // Leading numbers 0 or beyond the table delete nothing.
        for (const char* row : {"   0. A0", "   9. A0", "No number"}) {
            tv.ResetContent();
            tv.AddString(QString::fromLatin1(row));
            // The real-row count is set by hand so that each made-up row counts as a service row.
            // Each is confirmed, yet 0, 9 (past the two services) and a missing number all delete
            // nothing.
            tv.setRealRows(1);
            tv.SetCurSel(0);
            p.prompter.answers = {true};
            p.editor->satellitePage().dispatchSpecialDelete(ServiceKind::Tv);
            QCOMPARE(p.doc->tvCount(), 2);
        }
        // The radio list asks its own question.
        sats->setCurrentIndex(1);
        // Hotbird with no transponder chosen lists RB as number 1, its radio index 0 counted from
        // 1.
        tps.SetCurSel(-1);
        p.editor->satellitePage().FillSpecialLists();
        QCOMPARE(radio.GetText(0), QStringLiteral("   1. RB"));
        radio.SetCurSel(0);
        p.prompter.answers = {true};
        p.editor->satellitePage().dispatchSpecialDelete(ServiceKind::Radio);
        QCOMPARE(p.prompter.texts().back(), std::string("Delete Current Radio Service?"));
        QCOMPARE(p.doc->radioCount(), 0);
    }

    // The filter narrows the rows by name (Turkish case rules) and the rows
    // keep their table numbers; Esc clears it.
    void filterNarrowsTheRows() {
        auto doc = LoadedDocBuilder()
                       .satellite("Astra", 3)
                       .tv("IŞIK TV")
                       .tv("Haber")
                       .tv("Işıl")
                       .tv("izmir")
                       .tv("Spor")
                       .radio("Radyo İz")
                       .build();
        // The names are code-page bytes: I with dot 0xDD, dotless i 0xFD, Ş 0xDE.
        doc->service(ServiceKind::Tv, 0).setName("I\xDEIK TV");
        doc->service(ServiceKind::Tv, 2).setName("I\xFE\xFDl");
        doc->service(ServiceKind::Radio, 0).setName("Radyo \xDDz");
        Page p(std::move(doc));
        p.showOnScreen();
        p.view->OnPageCommand(kPageTv);
        QLineEdit& filter = p.page().filterEdit();
        QVERIFY(filter.isVisible());
        const auto rows = [&] {
            QStringList out;
            for (int r = 0; r < p.list().GetCount(); ++r)
                out << p.list().GetText(r).trimmed();
            return out;
        };
        struct Case {
            QString typed;
            QStringList rows;
        };
        const Case cases[] = {
            {QStringLiteral("ışı"), {QStringLiteral("1. IŞIK TV"), QStringLiteral("3. Işıl")}},
            {QStringLiteral("IŞI"), {QStringLiteral("1. IŞIK TV"), QStringLiteral("3. Işıl")}},
            {QStringLiteral("İz"), {QStringLiteral("4. izmir")}},
            {QStringLiteral("iz"), {QStringLiteral("4. izmir")}},
            {QStringLiteral("IZ"), {}},
            {QStringLiteral("e"), {QStringLiteral("2. Haber")}},
            {QStringLiteral("€"), {}},
            {QString(),
             {QStringLiteral("1. IŞIK TV"), QStringLiteral("2. Haber"), QStringLiteral("3. Işıl"),
              QStringLiteral("4. izmir"), QStringLiteral("5. Spor")}},
        };
        for (const Case& c : cases) {
            p.page().setFilterText(c.typed);
            QCOMPARE(rows(), c.rows);
        }
        // The selected service stays selected when the filter keeps it.
        p.list().SetCurSel(3);
        p.page().OnServiceSelChange();
        p.page().setFilterText(QStringLiteral("i"));
        QCOMPARE(p.list().GetText(p.list().GetCurSel()).trimmed(), QStringLiteral("4. izmir"));
        QCOMPARE(p.view->values().serviceId, 103u);
        // The radio page is filtered by the same text.
        p.page().setFilterText(QStringLiteral("iz"));
        p.view->OnPageCommand(kPageRadio);
        QCOMPARE(rows(), QStringList{QStringLiteral("1. Radyo İz")});
        // Ctrl+F reaches the field through the command; Esc clears it, a
        // second Esc returns to the list.
        p.view->OnPageCommand(kPageTv);
        QVERIFY(p.router.dispatch(res::kCmdFindService));
        QTRY_VERIFY(filter.hasFocus());
        // The first Escape clears the text and brings back all five rows. The second Escape hands
        // the focus back to the list.
        QTest::keyClick(&filter, Qt::Key_Escape);
        QVERIFY(filter.text().isEmpty());
        QCOMPARE(p.list().GetCount(), 5);
        QTest::keyClick(&filter, Qt::Key_Escape);
        QTRY_VERIFY(p.list().hasFocus());
        // Not on the satellite page; a loaded list starts unfiltered.
        p.page().setFilterText(QStringLiteral("spor"));
        p.view->OnPageCommand(kPageSatellite);
        QVERIFY(!filter.isVisible());
        // Replacing the database empties the filter, so the TV page lists all five services again.
        p.view->OnDatabaseReplaced();
        QVERIFY(filter.text().isEmpty());
        p.view->OnPageCommand(kPageTv);
        QCOMPARE(p.list().GetCount(), 5);
    }

    // In a filtered list a drag and a delete act on the services shown, at
    // their true table positions.
    void filteredDragAndDeleteActOnTableRows() {
        Page p;
        p.showOnScreen();
        p.view->OnPageCommand(kPageTv);
        // "1" is in TV 01, TV 10 and TV 11: table positions 1, 10 and 11.
        p.page().setFilterText(QStringLiteral("1"));
        QCOMPARE(p.list().GetCount(), 3);
        QCOMPARE(p.list().GetText(0), QStringLiteral("   2. TV 01"));
        QCOMPARE(p.list().GetText(1), QStringLiteral("  11. TV 10"));

        std::vector<std::string> expected = tvNames(*p.doc);
        // Visible row 0 (table 1) is dragged to visible row 1 (table 10), so the move works on
        // table positions.
        QTest::mousePress(p.viewport(), Qt::LeftButton, {}, p.rowPoint(0));
        QTest::mouseMove(p.viewport(), p.rowPoint(1));
        QTest::mouseMove(p.viewport(), p.rowPoint(1, 1));
        QTest::mouseRelease(p.viewport(), Qt::LeftButton, {}, p.rowPoint(1, 1));
        p.dispatch();
        // TV 01 went to TV 10's place, 10; the services between moved up one.
        const std::string moved = expected[1];
        expected.erase(expected.begin() + 1);
        expected.insert(expected.begin() + 10, moved);
        QVERIFY(tvNames(*p.doc) == expected);
        QCOMPARE(p.list().GetCount(), 3);
        // TV 10 has moved up to index 9, shown as 10, and TV 01 now sits at index 10. The
        // selection follows TV 01, whose id is 101.
        QCOMPARE(p.list().GetText(0), QStringLiteral("  10. TV 10"));
        QCOMPARE(p.list().GetText(1), QStringLiteral("  11. TV 01"));
        QCOMPARE(p.list().GetText(2), QStringLiteral("  12. TV 11"));
        QCOMPARE(p.list().GetCurSel(), 1);
        QCOMPARE(p.view->values().serviceId, 101u);

        // Delete on the last row shown deletes table position 11, TV 11.
        p.list().SetCurSel(2);
        p.prompter.answers = {true};
        QTest::keyClick(&p.list(), Qt::Key_Delete);
        QTRY_VERIFY(!p.list().requests().remove);
        // Visible row 2 is TV 11 at table index 11, and the filtered list now has two rows.
        expected.erase(expected.begin() + 11);
        QVERIFY(tvNames(*p.doc) == expected);
        QCOMPARE(p.list().GetCount(), 2);

        // The dialog's position and a sort count table positions too.
        p.list().SetCurSel(0);
        p.page().OnServiceSelChange();
        // Visible row 0 is TV 10 at table index 9, whose id is 110.
        QCOMPARE(p.view->values().serviceId, 110u);
        // Sort mode 1, the alphabetical mode in the popup data, puts TV 01 back at index 1 and TV
        // 10 at 10.
        p.page().dispatchSort(ServiceKind::Tv, 1);
        QCOMPARE(p.list().GetText(0), QStringLiteral("   2. TV 01"));
        QCOMPARE(p.list().GetText(1), QStringLiteral("  11. TV 10"));
        QCOMPARE(p.name(ServiceKind::Tv, 10), std::string("TV 10"));
    }

    // The duplicates command selects the services sharing satellite,
    // transponder and service id one after another, group by group.
    void duplicatesAreSelectedInTurn() {
        auto doc = LoadedDocBuilder()
                       .satellite("Astra", 3)
                       .satellite("Hotbird", 3)
                       .tv("Alfa", 0, 1)
                       .tv("Beta", 0, 1)
                       .tv("Alfa kopya", 0, 1)
                       .tv("Gama", 1, 1)
                       .tv("Delta", 0, 2)
                       .tv("Epsilon", 0, 2)
                       .tv("Delta 2", 0, 2)
                       .tv("Alfa 3", 0, 1)
                       .radio("R1")
                       .radio("R2")
                       .build();
        // Planted: 0, 2, 7 (and Gama, 3, on the other satellite, is not one of
        // them); 4 and 6.
        for (std::size_t i : {0, 2, 3, 7})
            doc->service(ServiceKind::Tv, i).setServiceId(500);
        for (std::size_t i : {4, 6})
            doc->service(ServiceKind::Tv, i).setServiceId(700);
        Page p(std::move(doc));
        p.showOnScreen();
        p.view->OnPageCommand(kPageTv);
        p.list().SetCurSel(1);
        std::vector<int> visited;
        for (int i = 0; i < 6; ++i) {
            QVERIFY(p.router.dispatch(res::kCmdNextDuplicate));
            // serviceOfRow turns the selected visible row into a table index. From row 1, six
            // commands go through both groups and wrap back to 0.
            visited.push_back(p.list().serviceOfRow(p.list().GetCurSel()));
        }
        QCOMPARE(visited, (std::vector<int>{0, 2, 7, 4, 6, 0}));
        QCOMPARE(p.view->values().serviceId, 500u);
        QVERIFY(p.prompter.shown.empty());

        // A duplicate the filter hides is shown by clearing the filter.
        p.page().setFilterText(QStringLiteral("delta"));
        p.list().SetCurSel(0);
        QVERIFY(p.router.dispatch(res::kCmdNextDuplicate));
        QCOMPARE(p.list().GetText(p.list().GetCurSel()), QStringLiteral("   7. Delta 2"));
        QVERIFY(!p.page().filterEdit().text().isEmpty());
        // The next duplicate after that is Alfa, which the filter hides, so the filter is cleared
        // and all eight rows return with row 0 selected.
        QVERIFY(p.router.dispatch(res::kCmdNextDuplicate));
        QVERIFY(p.page().filterEdit().text().isEmpty());
        QCOMPARE(p.list().GetCount(), 8);
        QCOMPARE(p.list().GetCurSel(), 0);

        // Deleting is the user's choice; after it the group has one member fewer.
        p.list().SetCurSel(2);
        // Deleting table 2 (Alfa kopya) moves Alfa 3 from 7 to 6, so the group is now 0 and 6, and
        // Alfa 3 shows as number 7.
        p.page().dispatchDelete(ServiceKind::Tv);
        p.list().SetCurSel(0);
        QVERIFY(p.router.dispatch(res::kCmdNextDuplicate));
        QCOMPARE(p.list().GetText(p.list().GetCurSel()), QStringLiteral("   7. Alfa 3"));

        // None on the radio page: a notice, the selection stays.
        p.view->OnPageCommand(kPageRadio);
        p.list().SetCurSel(1);
        QVERIFY(p.router.dispatch(res::kCmdNextDuplicate));
        // The radio services share no id, so the command only shows a notice.
        QCOMPARE(p.prompter.texts(), std::vector<std::string>{"Çift kayıtlı servis bulunamadı."});
        QCOMPARE(p.list().GetCurSel(), 1);
    }

    // "Referans listeden sırala…": the reference comes from the file chooser,
    // both tables take its order and skip marks in one edit after the review,
    // the favourites as the user answers; a refused file changes nothing.
    void reorderLikeAReferenceFile() {
        test::TempDir dir;
        const QString refPath = QString::fromStdString(dir.file("ref.std"));
        auto ref = pageDoc();
        // The reference moves TV 00 to the end, TV 06 to the front and Radio 2 to the front, marks
        // its index 3 as skipped and lays a group Spor as favourite group 0.
        ref->MoveService(ServiceKind::Tv, 0, 11);
        ref->MoveService(ServiceKind::Tv, 5, 0);
        ref->MoveService(ServiceKind::Radio, 2, 0);
        ref->service(ServiceKind::Tv, 3).setSkip(true);
        test::layGroup(*ref, 0, "Spor", {{ServiceKind::Tv, 0}, {ServiceKind::Radio, 0}});
        QVERIFY(test::writeStd(*ref, refPath));

        for (bool takeFavourites : {true, false}) {
            Page p;
            test::FakeFileChooser files;
            p.view->setFileChooser(&files);
            p.view->OnPageCommand(kPageTv);
            files.openAnswers = {refPath};
            // The one prompter answer decides whether the reference's favourites are taken.
            p.prompter.answers = {takeFavourites};
            const std::uint64_t edits = p.view->editCount();
            // The review dialog opens modally during the command, and this presses its apply
            // button.
            test::onNextDialog([](QDialog* dlg) {
                auto* apply = dlg->findChild<QPushButton*>(QStringLiteral("reorderApply"));
                QVERIFY(apply);
                apply->click();
            });
            QVERIFY(p.router.dispatch(res::kCmdReorderLikeReference));
            QCOMPARE(files.shown, std::vector<QString>{QStringLiteral("open")});
            // Both tables, skips and favourites change in exactly one edit.
            QCOMPARE(p.view->editCount(), edits + 1);
            QVERIFY(tvNames(*p.doc) == tvNames(*ref));
            QCOMPARE(p.name(ServiceKind::Radio, 0), std::string("Radio 2"));
            QVERIFY(p.tv(3).skip());
            QCOMPARE(std::string(p.doc->favoriteGroup(0).name()),
                     std::string(takeFavourites ? "Spor" : "News"));
            // The counts were in the review; only the favourites were asked.
            QCOMPARE(p.prompter.shown.size(), std::size_t(1));
            QVERIFY(p.prompter.shown[0].question);
            // The page shows the new order.
            QCOMPARE(p.list().GetText(0), QStringLiteral("   1. TV 06"));
        }

        // A refused reference: the reader's message, nothing changed; a
        // cancelled dialog asks nothing.
        const QString bad = QString::fromStdString(dir.file("bad.std"));
        {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // 400000 bytes of 'x' make a file that the reader refuses.
            f.write(QByteArray(400000, 'x'));
        }
        Page p;
        test::FakeFileChooser files;
        p.view->setFileChooser(&files);
        p.view->OnPageCommand(kPageTv);
        const std::vector<std::uint8_t> before = snapshot(*p.doc);
        files.openAnswers = {bad};
        QVERIFY(p.router.dispatch(res::kCmdReorderLikeReference));
        QCOMPARE(p.prompter.shown.size(), std::size_t(1));
        // A refused file gives one message that is not a question, changes no byte and counts no
        // edit.
        QVERIFY(!p.prompter.shown[0].question);
        QVERIFY(snapshot(*p.doc) == before);
        QCOMPARE(p.view->editCount(), std::uint64_t(0));
        p.prompter.shown.clear();
        // No open answers are left, so the chooser gives no file and the command asks nothing.
        QVERIFY(p.router.dispatch(res::kCmdReorderLikeReference));
        QVERIFY(p.prompter.shown.empty());
        QVERIFY(snapshot(*p.doc) == before);
    }
};

QTEST_MAIN(TestServicePage)
#include "test_servicepage.moc"
