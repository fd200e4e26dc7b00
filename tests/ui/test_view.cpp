// The form: its controls, the pages, data exchange, the colour list box and
// the child resizer.
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "pages/tablepage.h"
#include "platform/formtexts.h"
#include "platform/language.h"
#include "platform/windowgeometry.h"
#include "uitestsupport.h"
#include "view/childresizer.h"
#include "view/tovanelview.h"
#include "widgets/colorlistbox.h"
#include "widgets/rowpainter.h"
#include "widgets/servicelistbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

// Builds one loaded document with a fake prompter and the editor around it, so that each test gets
// a fresh form of its own. Members are destroyed in reverse order, so the editor, which takes the
// document by reference, goes before the document and the prompter do. The update query captures
// this, so a Form must stay where it was built and never be copied or moved.
struct Form {
    std::unique_ptr<CTovanelDoc> doc;
    test::FakePrompter prompter;
    CommandRouter router;
    std::unique_ptr<EditorAssembly> editor;
    // Points into the editor and is never owned here; it lives as long as editor does.
    CTovanelView* view = nullptr;

    // The prompter is set before the editor is built, so any message raised during construction or
    // OnInitialUpdate lands in prompter.shown and no real box opens. loaded=false gives a form
    // that has no database behind it.
    explicit Form(std::uint16_t model = 1000, bool loaded = true) : doc(test::makeLoadedDoc(model)) {
        doc->setHasData(loaded);
        doc->setPrompter(&prompter);
        editor = std::make_unique<EditorAssembly>(*doc, router);
        view = &editor->view();
        // The router asks the view whether a command is enabled; the view already exists because
        // editor was created on the line before.
        router.setUpdateQuery([this](int id) { return view->OnUpdateCommand(id); });
        view->OnInitialUpdate();
    }
    QWidget* ctl(int id) const { return view->GetDlgItem(id); }
    // Uses isHidden rather than isVisible, so the answer does not depend on whether the form
    // window itself has been shown.
    bool shown(int id) const { return !ctl(id)->isHidden(); }
    QLineEdit* edit(int id) const { return view->item<QLineEdit>(id); }
};

} // namespace

class TestView : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { CSplashWnd::splashEnabled = false; }

    void formHasItsControlsInCreationOrder() {
        Form f;
        const auto& controls = f.view->controls();
        // The view keeps exactly 51 controls; the resizer test further down expects the same
        // count.
        QCOMPARE(controls.size(), std::size_t(51));
        // Creation order is the widget order the resizer walks; the table
        // page lies over the form and is none of its controls.
        std::size_t i = 0;
        // children() returns objects in creation order, so walking it and skipping the table page
        // must give controls() one by one.
        for (QObject* o : f.view->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w != &f.editor->tablePage()) {
                QVERIFY(i < controls.size());
                QCOMPARE(w, controls[i++]);
            }
        QCOMPARE(i, controls.size());
        // The first six controls are combo boxes; the resizer test relies on this when it treats
        // the first six children differently.
        for (int k = 0; k < 6; ++k)
            QVERIFY(qobject_cast<QComboBox*>(controls[k]));
        QCOMPARE(qobject_cast<QGroupBox*>(f.ctl(1090))->title(), QString::fromUtf8("Özel Servisler"));
        QCOMPARE(qobject_cast<QCheckBox*>(f.ctl(1017))->text(), QString::fromUtf8("LNB Gücü"));
        QCOMPARE(windowClassName(f.ctl(1014)), QStringLiteral("Edit"));
        QCOMPARE(windowClassName(f.ctl(1001)), QStringLiteral("ListBox"));
        auto* tuner = f.view->item<QComboBox>(1003);
        QCOMPARE(tuner->count(), 2);
        QCOMPARE(tuner->itemText(1), QStringLiteral(" 2"));
        QCOMPARE(f.view->item<QComboBox>(1076)->itemText(1), QStringLiteral("Loop Through"));
        QCOMPARE(f.view->item<QComboBox>(1006)->count(), 8);
        QCOMPARE(f.view->item<QComboBox>(1006)->itemText(5), QStringLiteral("9750/10600"));
        QCOMPARE(f.view->item<QComboBox>(1012)->itemText(6), QStringLiteral("Mini B"));
        QCOMPARE(f.view->tunerIndex(), 0);
        QVERIFY(f.view->pageShown(0));
        // Positions are dialog units through the form font's base units.
        const DialogUnits& du = f.view->dialogUnits();
        // Rectangles run from corner to corner, so the right edge is du.x(181) - 1 and the width
        // comes out as du.x(181) - du.x(146), with no separate rounding of the width.
        QCOMPARE(windowRect(f.ctl(1042)),
                 QRect(QPoint(du.x(146), du.y(263)), QPoint(du.x(181) - 1, du.y(278) - 1)));
        QCOMPARE(windowRect(f.ctl(1005)),
                 QRect(QPoint(du.x(60), du.y(21)), QPoint(du.x(180) - 1, du.y(181) - 1)));
        // The form is at least the template's size and keeps a 5-unit margin
        // right of the group boxes that reach the template's edge.
        QVERIFY(f.view->width() >= du.x(492) && f.view->height() >= du.y(285));
        // The width is the right edge of control 1021, plus one pixel to turn the edge into a
        // width, plus a margin of 5 dialog units.
        QCOMPARE(f.view->width(), f.ctl(1021)->geometry().right() + 1 + du.x(5));
    }

    // The service details' labels say what the table says ("Ses PID",
    // "Video PID") and fit whole beside their fields in every language.
    void detailLabelsFitBesideTheirFieldsInEveryLanguage() {
        const struct {
            Language language;
            const char* audio;
            const char* video;
        } cases[] = {{Language::Original, "AID :", "VID :"},
                     {Language::Turkish, "Ses PID:", "Video PID:"},
                     {Language::English, "Audio PID:", "Video PID:"}};
        for (const auto& c : cases) {
            // The language switch is process-wide, so it is applied before the Form is built and
            // its controls take that language's texts.
            LanguageSwitch::instance().apply(c.language);
            Form f;
            // The texts are applied again after the database is replaced, and the TV page is then
            // shown, so the labels are visible to the view when their widths are measured.
            f.view->OnDatabaseReplaced();
            applyFormTexts(f.view);
            f.view->OnPageCommand(kPageTv);
            QCOMPARE(qobject_cast<QLabel*>(f.ctl(1028))->text(), QString::fromUtf8(c.audio));
            QCOMPARE(qobject_cast<QLabel*>(f.ctl(1029))->text(), QString::fromUtf8(c.video));
            for (const int id : {1025, 1026, 1027, 1028, 1029}) {
                auto* label = qobject_cast<QLabel*>(f.ctl(id));
                QVERIFY(label && label->isVisibleTo(f.view));
                // Measures the text in the label's own font and compares it with the contents
                // rectangle, which is the label's width minus its margins.
                const int need = label->fontMetrics().horizontalAdvance(label->text());
                QVERIFY2(need <= label->contentsRect().width(),
                         qPrintable(
                             QStringLiteral("%1: %2 > %3").arg(label->text()).arg(need).arg(label->width())));
                // These five ids are the detail fields; no label may overlap any of them, its own
                // field included.
                for (const int field : {1075, 1042, 1043, 1049, 1050})
                    QVERIFY2(!label->geometry().intersects(f.ctl(field)->geometry()),
                             qPrintable(label->text()));
            }
            // A label ends where its field starts.
            const QRect audio = f.ctl(1028)->geometry();
            // The gap between the audio label's right edge and the next field's left edge may be
            // at most 3 dialog units, so the label cannot float far from its field.
            QVERIFY(f.ctl(1049)->geometry().left() - audio.right() <= f.view->dialogUnits().x(3));
        }
        // Puts the global language back, so the tests that follow see the original texts.
        LanguageSwitch::instance().apply(Language::Original);
    }

    void dialogUnitsRoundAsTheFormExpects() {
        // With base units 6 and 13, horizontal units are scaled by 6/4 and vertical ones by 13/8
        // before rounding, as the 1.5 and 4.875 cases show.
        const DialogUnits du(6, 13);
        QCOMPARE(du.x(492), 738);
        QCOMPARE(du.y(285), 463); // 462.5 rounds up
        QCOMPARE(du.x(1), 2);     // 1.5 rounds up
        QCOMPARE(du.y(3), 5);     // 4.875
        // Rectangles convert by their corners: the service name dialog's
        // up and down buttons (7 units high, one above the other) touch
        // without overlapping where converting the heights would round both
        // up (17.5 → 18 from 67.5 → 68, ending past 34 → 85).
        const DialogUnits tall(8, 20);
        // up spans y(27)=68 to y(34)-1=84, and down starts at y(34)=85, so the two touch with no
        // overlap.
        const QRect up = tall.rect(110, 27, 10, 7);
        const QRect down = tall.rect(110, 34, 10, 7);
        QCOMPARE(up, QRect(QPoint(220, 68), QPoint(239, 84)));
        QCOMPARE(down.top(), up.bottom() + 1);
    }

    void withoutDatabaseEveryControlIsHidden() {
        // Model 1006 with no data loaded: the form starts with every control hidden.
        Form f(1006, false);
        for (QWidget* w : f.view->controls())
            QVERIFY(w->isHidden());
        // A page change only records the page.
        f.view->OnPageCommand(2);
        // The page is stored and reported as shown, even though no control appears for it.
        QCOMPARE(f.view->viewPage(), 2);
        QVERIFY(f.view->pageShown(2));
        for (QWidget* w : f.view->controls())
            QVERIFY(w->isHidden());
    }

    void pageZeroFollowsTheModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("tuner");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tunerShown");
        QTest::addColumn<bool>("sw12vShown");
        // Columns: the model number, the tuner index to select, the expected model text, whether
        // the tuner controls 1010, 1003 and 1076 show, and whether 1016 shows.
        QTest::newRow("twin, tuner 1") << 1006 << 0 << "Twin-Tuner PVR Model" << true << true;
        // On the PVR models 1006 and 1008, control 1016 is hidden only when tuner 2 (index 1) is
        // selected; the positioner and normal rows keep it shown on index 1 too.
        QTest::newRow("twin, tuner 2") << 1006 << 1 << "Twin-Tuner PVR Model" << true << false;
        QTest::newRow("single PVR, tuner 1") << 1008 << 0 << "Single-Tuner PVR Model" << false << true;
        QTest::newRow("single PVR, tuner 2") << 1008 << 1 << "Single-Tuner PVR Model" << false << false;
        QTest::newRow("positioner") << 1002 << 1 << "Positioner Model" << false << true;
        // A model number other than 1002 also gives the positioner text, so the text is not looked
        // up by that single number.
        QTest::newRow("positioner 4") << 34 << 0 << "Positioner Model" << false << true;
        QTest::newRow("normal") << 1000 << 1 << "Normal Model" << false << true;
    }
    void pageZeroFollowsTheModel() {
        QFETCH(int, model);
        QFETCH(int, tuner);
        QFETCH(QString, text);
        QFETCH(bool, tunerShown);
        QFETCH(bool, sw12vShown);
        Form f(static_cast<std::uint16_t>(model));
        // The tuner is set before the page command, because laying out page 0 reads the index to
        // decide what to show.
        f.view->setTunerIndex(tuner);
        f.view->OnPageCommand(0);
        // The same model text has to appear both in the exchanged values and in the label 1065.
        QCOMPARE(f.view->values().modelText, text);
        QCOMPARE(qobject_cast<QLabel*>(f.ctl(1065))->text(), text);
        for (int id : {1010, 1003, 1076})
            QCOMPARE(f.shown(id), tunerShown);
        QCOMPARE(f.shown(1016), sw12vShown);
        // Loading the controls wrote the tuner selection.
        QCOMPARE(f.view->item<QComboBox>(1003)->currentIndex(), tuner);
        // Page 0 controls that show for every model; the list after this one holds service-page
        // controls that page 0 must hide.
        for (int id : {1090, 1091, 1092, 1005, 1001, 1002, 1006, 1014, 1012, 1065, 1017, 1018})
            QVERIFY2(f.shown(id), qPrintable(QString::number(id)));
        for (int id : {1040, 1020, 1038, 1021, 1047, 1048, 1045, 1075, 1050, 1058})
            QVERIFY2(!f.shown(id), qPrintable(QString::number(id)));
    }

    void servicePagesShowAndEnableTheirDetails() {
        Form f;
        f.view->OnPageCommand(1);
        for (int id : {1020, 1040, 1058, 1059, 1061, 1021, 1023, 1029, 1030, 1031, 1050})
            QVERIFY2(f.shown(id), qPrintable(QString::number(id)));
        for (int id : {1038, 1001, 1005, 1002, 1016, 1003, 1047, 1048, 1065})
            QVERIFY2(!f.shown(id), qPrintable(QString::number(id)));
        // On page 1 the five detail fields are editable.
        for (int id : {1075, 1042, 1043, 1049, 1050})
            QVERIFY(f.ctl(id)->isEnabled());

        f.view->OnPageCommand(2);
        QVERIFY(f.shown(1038));
        QVERIFY(!f.shown(1020));
        QVERIFY(!f.shown(1050));
        QVERIFY(!f.shown(1029));
        // 1049 stays shown and enabled on page 2, while 1050 and 1029 beside it are hidden.
        QVERIFY(f.shown(1049) && f.ctl(1049)->isEnabled());

        f.view->OnPageCommand(3);
        // Page 3 shows the detail fields but disables them, so they can be read but not edited
        // there.
        for (int id : {1075, 1042, 1043, 1049, 1050}) {
            QVERIFY(f.shown(id));
            QVERIFY(!f.ctl(id)->isEnabled());
        }
        for (int id : {1047, 1044, 1046, 1045, 1048, 1021, 1029})
            QVERIFY(f.shown(id));
        for (int id : {1040, 1058, 1020})
            QVERIFY(!f.shown(id));

        // Going back to page 1 must re-enable the fields that page 3 disabled, so enabled state is
        // reset on every layout and not left over from the page before.
        f.view->OnPageCommand(1);
        for (int id : {1075, 1042, 1043, 1049, 1050})
            QVERIFY(f.ctl(id)->isEnabled());

        // A page number above 4 changes nothing.
        std::vector<bool> before;
        for (QWidget* w : f.view->controls())
            before.push_back(w->isHidden());
        // Records each control's hidden state first, so any change that page 5 made would show up
        // in the comparison.
        f.view->LayoutPage(5);
        for (std::size_t i = 0; i < before.size(); ++i)
            QCOMPARE(f.view->controls()[i]->isHidden(), bool(before[i]));
    }

    void servicePagesClearTheDetails() {
        Form f;
        // Non-zero details are written into the controls first, so the test can tell when the page
        // change clears them.
        FormValues shown = f.view->values();
        shown.pcrPid = 33;
        shown.satelliteNameText = "Astra";
        shown.scrambled = 1;
        f.view->showValues(shown);
        // An empty radio table: nothing is selected whose details would show.
        QVERIFY(f.doc->setRadioCount(0));
        f.view->OnPageCommand(2);
        QCOMPARE(f.view->values().pcrPid, 0u);
        QVERIFY(f.view->values().satelliteNameText.isEmpty());
        QCOMPARE(f.view->values().scrambled, 0);
        // The cleared PCR field shows "0" and not an empty text.
        QCOMPARE(f.edit(1043)->text(), QStringLiteral("0"));
    }

    void pageCommandsMoveTheFocus() {
        Form f;
        f.view->show();
        QVERIFY(QTest::qWaitForWindowActive(f.view));
        // Indexed by page number: pages 1 and 2 both focus 1040, page 3 focuses 1048, and page 0
        // focuses 1001.
        const int focus[] = {1001, 1040, 1040, 1048};
        // The order 1, 3, 0, 2 makes every step a real page change, with the focus moving each
        // time.
        for (int page : {1, 3, 0, 2}) {
            f.view->OnPageCommand(page);
            // QTRY waits while events are processed, because the focus change may arrive only
            // after the event loop runs.
            QTRY_COMPARE(QApplication::focusWidget(), f.ctl(focus[page]));
        }
    }

    void readingValidatesInOrder_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        // Values outside their range expect a warning icon, while text that does not parse as a
        // number expects no icon.
        const int plain = int(PromptIcon::None);
        const int warn = int(PromptIcon::Warning);
        QTest::newRow("PCR too big") << 1043 << "9000"
                                     << "Please enter an integer between 0 and 8191." << warn;
        QTest::newRow("PCR letter") << 1043 << "a"
                                    << "Please enter a positive integer." << plain;
        QTest::newRow("PCR negative") << 1043 << "-1"
                                      << "Please enter a positive integer." << plain;
        QTest::newRow("lower LNB empty") << 1014 << ""
                                         << "Please enter an integer." << plain;
        QTest::newRow("lower LNB trailing") << 1014 << "12x"
                                            << "Please enter an integer." << plain;
        QTest::newRow("service id") << 1075 << "65536"
                                    << "Please enter an integer between 0 and 65535." << warn;
        QTest::newRow("video PID") << 1050 << "8192"
                                   << "Please enter an integer between 0 and 8191." << warn;
    }
    void readingValidatesInOrder() {
        QFETCH(int, id);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, icon);
        Form f;
        // The lower LNB field 1014 lives on page 0, and all the other fields on page 1, so the
        // field under test is on the page that is laid out.
        f.view->OnPageCommand(id == 1014 ? 0 : 1);
        // No service selected: the page's edit handlers store nothing.
        f.view->serviceList().SetCurSel(-1);
        f.view->show();
        QVERIFY(QTest::qWaitForWindowActive(f.view));
        FormValues before = f.view->values();
        // audioPid is set to 77 in the values while its field holds 12, so if the exchange went on
        // past the failing field the value would change to 12.
        before.audioPid = 77; // 1049 is read after 1043, 1042 and 1050
        f.view->showValues(before);
        f.edit(1049)->setText("12");
        f.edit(id)->setText(typed);
        // UpdateData(true) reads the controls into the values and returns false at the first field
        // that fails.
        QVERIFY(!f.view->UpdateData(true));
        // Exactly one message comes up, even though other fields could fail too.
        QCOMPARE(f.prompter.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(f.prompter.shown[0].text), message);
        QCOMPARE(QString::fromStdString(f.prompter.shown[0].caption),
                 QString::fromUtf8("Cihaz Güncelleniyor"));
        QCOMPARE(int(f.prompter.shown[0].icon), icon);
        // The failing field gets the focus and its whole text is selected, so the user can type
        // over it at once.
        QTRY_COMPARE(QApplication::focusWidget(), f.ctl(id));
        QCOMPARE(f.edit(id)->selectedText(), typed);
        // The exchange stopped at the failure: later values kept theirs.
        if (id != 1075)
            QCOMPARE(f.view->values().audioPid, 77u);
        // The form is left as it is.
        QCOMPARE(f.edit(id)->text(), typed);
    }

    // A value that parses but is out of range is still stored before the check fails; fields after
    // it are not read.
    void outOfRangeValueStaysInItsMember() {
        Form f;
        f.view->OnPageCommand(1);
        f.view->serviceList().SetCurSel(-1);
        f.edit(1043)->setText("9000");
        f.edit(1042)->setText("99999"); // would fail too, but is never read
        QVERIFY(!f.view->UpdateData(true));
        // 9000 is stored in pcrPid even though it is above 8191, while pmtPid keeps 0 because 1042
        // was never read.
        QCOMPARE(f.view->values().pcrPid, 9000u);
        QCOMPARE(f.view->values().pmtPid, 0u);
        QCOMPARE(f.prompter.shown.size(), std::size_t(1));

        f.prompter.shown.clear();
        // Blanks around a number are accepted, and the lower LNB value may be negative.
        f.edit(1043)->setText(" 17 ");
        f.edit(1042)->setText("8191");
        f.edit(1014)->setText("-5150");
        QVERIFY(f.view->UpdateData(true));
        QVERIFY(f.prompter.shown.empty());
        QCOMPARE(f.view->values().pcrPid, 17u);
        QCOMPARE(f.view->values().pmtPid, 8191u);
        QCOMPARE(f.view->values().lowerLnb, -5150);
    }

    void loadingNeverRunsChangeHandlers() {
        Form f;
        f.view->OnPageCommand(0);
        int changes = 0;
        // Handlers are hooked to change notifications of edits, a combo selection and a checkbox
        // click, and all of them bump one counter.
        for (int id : {1014, 1043})
            f.view->onNotify(id, Notify::Change, [&] { ++changes; });
        f.view->onNotify(1003, Notify::SelChange, [&] { ++changes; });
        f.view->onNotify(1017, Notify::Clicked, [&] { ++changes; });
        FormValues values = f.view->values();
        values.lowerLnb = 9750;
        values.pcrPid = 100;
        values.tunerIndex = 1;
        values.lnbPower = 1;
        // showValues and ClearDetails write into the controls by program; neither may raise these
        // notifications, or the handlers would react to loading as if the user had edited.
        f.view->showValues(values);
        f.view->ClearDetails();
        QCOMPARE(f.edit(1014)->text(), QStringLiteral("9750"));
        QCOMPARE(changes, 0);
        // A user's edit does reach the handler.
        f.view->show();
        QVERIFY(QTest::qWaitForWindowActive(f.view));
        // A single typed character gives exactly one change notification.
        QTest::keyClicks(f.edit(1014), "1");
        QCOMPARE(changes, 1);
        // The click lands 6 pixels from the left edge at mid-height, where the checkbox's box
        // sits, so the click toggles it.
        QTest::mouseClick(f.ctl(1017), Qt::LeftButton, {}, QPoint(6, f.ctl(1017)->height() / 2));
        QCOMPARE(changes, 2);
    }

    void colorListBoxDeleteRequest() {
        Form f;
        f.view->show();
        QVERIFY(QTest::qWaitForWindowActive(f.view));
        auto* tp = f.view->item<CColorListBox>(1001);
        // List 1001 is a plain list, not owner-drawn, and it still reports Delete requests.
        QVERIFY(tp && !tp->ownerDrawn());
        tp->addItems({"a", "b", "c"});
        tp->setFocus();
        // With no current row, Delete sets nothing pending and rowAtDelete stays -1.
        QTest::keyClick(tp, Qt::Key_Delete);
        QVERIFY(!tp->deleteKeyPending());
        QCOMPARE(tp->rowAtDelete(), -1);
        tp->setCurrentRow(1);
        QTest::keyClick(tp, Qt::Key_Delete);
        // With row 1 current, the key press is stored as pending together with the row it hit.
        QVERIFY(tp->deleteKeyPending());
        QCOMPARE(tp->rowAtDelete(), 1);
    }

    void colorListBoxPaintsRowsInTheirColours() {
        Form f;
        auto* list = f.view->item<CColorListBox>(1091);
        QVERIFY(list->ownerDrawn());
        list->ResetContent();
        // AddString returns the new row's index and stores the colour under kRowColorRole; 0
        // stands for a row with no colour of its own.
        QCOMPARE(list->AddString("red row", 0xFF0000), 0);
        QCOMPARE(list->AddString("plain row", 0), 1);
        QCOMPARE(list->AddString("selected row", 0x0000FF), 2);
        QCOMPARE(list->item(0)->data(kRowColorRole).toUInt(), 0xFF0000u);
        list->setCurrentRow(2);
        list->show();
        list->resize(300, 120);
        const QImage img = list->grab().toImage();
        auto rowImage = [&](int row) {
            const QRect r = list->visualItemRect(list->item(row)).translated(list->viewport()->pos());
            // Insets each row by one pixel, so frames and focus rectangles at its edges do not
            // count as row pixels.
            return img.copy(r.adjusted(1, 1, -1, -1));
        };
        auto count = [](const QImage& im, auto pred) {
            int n = 0;
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x)
                    n += pred(QColor(im.pixel(x, y))) ? 1 : 0;
            return n;
        };
        const QImage red = rowImage(0);
        // More than 5 strongly red pixels mean the text was drawn in the row's colour and not in
        // the palette's.
        QVERIFY(count(red, [](QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }) > 5);
        const QImage sel = rowImage(2);
        // Selected: black background, text in the row's own colour.
        QCOMPARE(QColor(sel.pixel(sel.width() - 3, sel.height() / 2)), QColor(Qt::black));
        QVERIFY(count(sel, [](QColor c) { return c.blue() > 150 && c.red() < 90; }) > 5);
        const QImage plain = rowImage(1);
        QCOMPARE(QColor(plain.pixel(plain.width() - 3, plain.height() / 2)),
                 list->palette().color(QPalette::Base));
        QCOMPARE(list->sizeHintForRow(0), ownerDrawRowHeight(list));

        const QPalette pal = list->palette();
        // For colour 0 the result comes from the palette in each of the three flag combinations
        // tried.
        QCOMPARE(ColorRowDelegate::textColor(0, true, true, pal),
                 pal.color(QPalette::Active, QPalette::HighlightedText));
        QCOMPARE(ColorRowDelegate::textColor(0, false, false, pal),
                 pal.color(QPalette::Disabled, QPalette::Text));
        QCOMPARE(ColorRowDelegate::textColor(0, false, true, pal),
                 pal.color(QPalette::Active, QPalette::WindowText));
        // With both flags false the disabled text colour is returned even for a non-zero colour;
        // with the first flag true and the second false, the row's own colour comes back.
        QCOMPARE(ColorRowDelegate::textColor(0x00FF00, false, false, pal),
                 pal.color(QPalette::Disabled, QPalette::Text));
        QCOMPARE(ColorRowDelegate::textColor(0x00FF00, true, false, pal), QColor(0, 255, 0));
    }

    void resizerAxisRules_data() {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>("flags");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("newLo");
        QTest::addColumn<int>("newHi");
        // With flags 0 both ends scale and then truncate: 3*1.5=4.5 gives 4 and 10*1.5=15;
        // 7*0.7=4.9 gives 4 and 15*0.7=10.5 gives 10.
        QTest::newRow("scale, truncated") << 3 << 10 << 0 << 1.5 << 7 << 4 << 15;
        QTest::newRow("shrink, truncated") << 7 << 15 << 0 << 0.7 << -6 << 4 << 10;
        // Flag 1 scales lo and keeps the extent (10*2=20, 20+20=40); flag 2 keeps lo and scales hi
        // (30*2=60); flag 4 scales lo and moves hi by delta (30+100=130); flags 5 move hi by delta
        // and keep the extent (130-20=110).
        QTest::newRow("keep extent") << 10 << 30 << 1 << 2.0 << 100 << 20 << 40;
        QTest::newRow("keep place") << 10 << 30 << 2 << 2.0 << 100 << 10 << 60;
        QTest::newRow("anchor far") << 10 << 30 << 4 << 2.0 << 100 << 20 << 130;
        QTest::newRow("keep extent at far edge") << 10 << 30 << 5 << 2.0 << 100 << 110 << 130;
    }
    void resizerAxisRules() {
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(int, flags);
        QFETCH(double, scale);
        QFETCH(int, delta);
        int a = 0, b = 0;
        // The results come back through the two reference parameters a and b.
        CChildResizer::scaleAxis(lo, hi, flags, scale, delta, a, b);
        QTEST(a, "newLo");
        QTEST(b, "newHi");
    }

    void doublingTheWidthDoublesEveryControl() {
        Form f;
        f.view->show();
        CChildResizer& rz = f.view->resizer();
        const QSize captured = rz.capturedSize();
        // The resizer captures the form's size as its reference, and this is also the form's
        // minimum tracking size.
        QCOMPARE(captured, f.view->minTrackSize());
        const auto children = rz.children();
        QCOMPARE(children.size(), std::size_t(51));
        // Only the width doubles, so x and width double while y stays put.
        f.view->resize(captured.width() * 2, captured.height());
        for (std::size_t i = 0; i < children.size(); ++i) {
            const CChildResizer::Child& c = children[i];
            const QRect now = windowRect(c.wnd);
            QCOMPARE(now.x(), c.left * 2);
            QCOMPARE(now.width(), (c.right - c.left) * 2);
            QCOMPARE(now.y(), c.top);
            const int h = c.bottom - c.top;
            // The first six children, the combo boxes, are expected to report their captured
            // height plus 200.
            QCOMPARE(now.height(), i < 6 ? h + 200 : h);
        }
        // Edits keep their height when the form grows taller; other controls scale.
        f.view->resize(captured.width(), captured.height() * 2);
        for (const CChildResizer::Child& c : children) {
            const QRect now = windowRect(c.wnd);
            if (windowClassName(c.wnd) == QStringLiteral("Edit"))
                QCOMPARE(now.height(), c.bottom - c.top);
            else if (windowClassName(c.wnd) == QStringLiteral("ListBox"))
                QCOMPARE(now.height(), c.bottom * 2 - c.top * 2);
            QCOMPARE(now.y(), c.top * 2);
        }
        // A drop-down list keeps its own height; the rest is its dropped list.
        auto* combo = f.view->item<QComboBox>(1005);
        // The combo's own box keeps its size hint's height, so the grown space goes into the
        // dropped list, which shows more than 10 items.
        QCOMPARE(combo->height(), combo->sizeHint().height());
        QVERIFY(combo->maxVisibleItems() > 10);
    }
};

// Creates the application object the widgets need and runs each private slot in turn.
QTEST_MAIN(TestView)
#include "test_view.moc"
