// Selecting several rows of the service list: Shift and Ctrl with clicks and
// keys, Ctrl+A under a filter, a click on a selection, the tooltip with the
// whole name. One-row selection is covered by the service page's tests.
#include "fakechoosers.h"
#include "loadeddoc.h"
#include "pages/dispatcher.h"
#include "pages/servicelistbox.h"
#include "pages/servicepage.h"
#include "platform/commandrouter.h"
#include "tovanelview.h"
#include "uitestsupport.h"

#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <memory>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;
using test::LoadedDocBuilder;

namespace {

// `tv` TV services "TV 00".., two radio services.
std::unique_ptr<CTovanelDoc> listDoc(int tv = 40) {
    LoadedDocBuilder b;
    b.satellite("Astra", 3);
    for (int i = 0; i < tv; ++i)
        b.tv(QStringLiteral("TV %1").arg(i, 2, 10, QLatin1Char('0')).toStdString(), 0, 0);
    b.radio("Radio 0", 0, 0).radio("Radio 1", 0, 1);
    return b.build();
}

struct Page {
    std::unique_ptr<CTovanelDoc> doc;
    test::FakePrompter prompter;
    test::FakePopupChooser popups;
    CommandRouter router;
    std::unique_ptr<CTovanelView> view;
    bool exposed = false;

    explicit Page(std::unique_ptr<CTovanelDoc> d = listDoc()) : doc(std::move(d)) {
        doc->setPrompter(&prompter);
        view = std::make_unique<CTovanelView>(*doc, router);
        router.setUpdateQuery([this](int id) { return view->OnUpdateCommand(id); });
        view->OnInitialUpdate();
        view->setPopupChooser(&popups);
        view->resize(view->sizeHint());
        view->show();
        exposed = QTest::qWaitForWindowExposed(view.get());
        view->OnPageCommand(kPageTv);
    }
    CServiceListBox& list() const { return view->serviceList(); }
    QWidget* viewport() const { return list().viewport(); }
    QPoint rowPoint(int row) const { return list().visualItemRect(list().item(row)).center(); }
    void click(int row, Qt::KeyboardModifiers mods = {}) const {
        list().scrollToItem(list().item(row));
        QTest::mouseClick(viewport(), Qt::LeftButton, mods, rowPoint(row));
    }
    void key(int k, Qt::KeyboardModifiers mods = {}) const {
        QTest::keyClick(&list(), static_cast<Qt::Key>(k), mods);
    }
};

using Rows = std::vector<int>;

} // namespace

class TestSelection : public QObject {
    Q_OBJECT
  private slots:
    void selectionsByClicksAndKeys_data() {
        QTest::addColumn<std::function<void(Page&)>>("steps");
        QTest::addColumn<Rows>("rows");
        using S = std::function<void(Page&)>;
        QTest::newRow("shift click down") << S([](Page& p) {
            p.click(3);
            p.click(6, Qt::ShiftModifier);
        }) << Rows{3, 4, 5, 6};
        QTest::newRow("shift click up, anchor kept") << S([](Page& p) {
            p.click(6);
            p.click(8, Qt::ShiftModifier);
            p.click(2, Qt::ShiftModifier);
        }) << Rows{2, 3, 4, 5, 6};
        QTest::newRow("shift up twice") << S([](Page& p) {
            p.click(6);
            p.key(Qt::Key_Up, Qt::ShiftModifier);
            p.key(Qt::Key_Up, Qt::ShiftModifier);
        }) << Rows{4, 5, 6};
        QTest::newRow("shift down then back up") << S([](Page& p) {
            p.click(6);
            p.key(Qt::Key_Down, Qt::ShiftModifier);
            p.key(Qt::Key_Up, Qt::ShiftModifier);
            p.key(Qt::Key_Up, Qt::ShiftModifier);
        }) << Rows{5, 6};
        QTest::newRow("shift end") << S([](Page& p) {
            p.click(35);
            p.key(Qt::Key_End, Qt::ShiftModifier);
        }) << Rows{35, 36, 37, 38, 39};
        QTest::newRow("shift home") << S([](Page& p) {
            p.click(3);
            p.key(Qt::Key_Home, Qt::ShiftModifier);
        }) << Rows{0, 1, 2, 3};
        QTest::newRow("keys then shift click") << S([](Page& p) {
            p.click(0);
            p.key(Qt::Key_Down);
            p.key(Qt::Key_Down);
            p.click(4, Qt::ShiftModifier);
        }) << Rows{2, 3, 4};
        QTest::newRow("ctrl toggles") << S([](Page& p) {
            p.click(1);
            p.click(5, Qt::ControlModifier);
            p.click(9, Qt::ControlModifier);
            p.click(7, Qt::ControlModifier);
            p.click(5, Qt::ControlModifier);
        }) << Rows{1, 7, 9};
        QTest::newRow("ctrl then shift from the toggled row") << S([](Page& p) {
            p.click(1);
            p.click(5, Qt::ControlModifier);
            p.click(7, Qt::ShiftModifier);
        }) << Rows{5, 6, 7};
        QTest::newRow("plain key collapses") << S([](Page& p) {
            p.click(3);
            p.click(6, Qt::ShiftModifier);
            p.key(Qt::Key_Down);
        }) << Rows{7};
        QTest::newRow("plain click on the selection collapses") << S([](Page& p) {
            p.click(3);
            p.click(6, Qt::ShiftModifier);
            p.click(5);
        }) << Rows{5};
        QTest::newRow("plain click elsewhere") << S([](Page& p) {
            p.click(3);
            p.click(6, Qt::ShiftModifier);
            p.click(10);
        }) << Rows{10};
    }

    void selectionsByClicksAndKeys() {
        QFETCH(std::function<void(Page&)>, steps);
        QFETCH(Rows, rows);
        Page p;
        steps(p);
        QCOMPARE(p.list().selectedRows(), rows);
        QCOMPARE(p.list().selectionCount(), static_cast<int>(rows.size()));
        // The details show the first selected service.
        QCOMPARE(p.list().GetCurSel(), rows.front());
        QCOMPARE(p.view->serviceId, 100u + static_cast<unsigned>(rows.front()));
        // Nothing was asked of the dispatcher and nothing changed.
        QVERIFY(!p.list().hasPending());
        QCOMPARE(p.view->editCount(), std::uint64_t(0));
    }

    void shiftPageDownExtendsByAPage() {
        Page p;
        p.click(0);
        p.key(Qt::Key_PageDown, Qt::ShiftModifier);
        const Rows rows = p.list().selectedRows();
        QVERIFY(rows.size() > 2);
        QCOMPARE(rows.front(), 0);
        QCOMPARE(rows.back(), static_cast<int>(rows.size()) - 1); // contiguous
        p.key(Qt::Key_PageUp, Qt::ShiftModifier);
        QCOMPARE(p.list().selectedRows(), Rows{0});
    }

    void ctrlASelectsTheRowsTheFilterShows() {
        Page p;
        p.click(2);
        p.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(p.list().selectionCount(), 40);
        QCOMPARE(p.view->serviceId, 100u);

        // "1" is in TV 01, TV 10..TV 19, TV 21, TV 31: 13 rows.
        p.view->servicePage().setFilterText(QStringLiteral("1"));
        QCOMPARE(p.list().GetCount(), 13);
        p.list().setFocus();
        p.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(p.list().selectionCount(), 13);
        const std::vector<int> services = p.list().selectedServices();
        QCOMPARE(services.front(), 1);
        QCOMPARE(services[1], 10);
        QCOMPARE(services.back(), 31);
        QCOMPARE(p.view->serviceId, 101u);
        // Shift+click under the filter selects rows, and rows name table positions.
        p.click(0);
        p.click(2, Qt::ShiftModifier);
        QCOMPARE(p.list().selectedServices(), (std::vector<int>{1, 10, 11}));
    }

    void spaceAndEmptyListStayQuiet() {
        Page p(listDoc(0));
        p.list().setFocus();
        p.key(Qt::Key_A, Qt::ControlModifier);
        p.key(Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(p.list().selectionCount(), 0);
        QVERIFY(!p.list().hasPending());
    }

    void tooltipShowsTheWholeStoredName() {
        auto doc = LoadedDocBuilder()
                       .satellite("Astra", 1)
                       .tv("Short", 0, 0)
                       .tv("A Rather Long Name 1234", 0, 0) // 23 bytes
                       .tv("\xC7"
                           "a\xF0"
                           "lar Televizyonu",
                           0, 0) // code-page letters
                       .build();
        Page p(std::move(doc));
        QCOMPARE(p.list().GetText(1), QStringLiteral("   2. A Rather Long "));
        QCOMPARE(p.list().toolTipForRow(0), QStringLiteral("Short"));
        QCOMPARE(p.list().toolTipForRow(1), QStringLiteral("A Rather Long Name 1234"));
        QCOMPARE(p.list().toolTipForRow(2), QStringLiteral("Çağlar Televizyonu"));
        QCOMPARE(p.list().toolTipForRow(3), QString());

        // The help event over a row shows it.
        QHelpEvent help(QEvent::ToolTip, p.rowPoint(1), p.viewport()->mapToGlobal(p.rowPoint(1)));
        QApplication::sendEvent(p.viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("A Rather Long Name 1234"));
    }
};

QTEST_MAIN(TestSelection)
#include "test_selection.moc"
