// The table page (F5): both tabs over the document's own tables, the header
// sort, the filter row, edits in place, the shared actions on a selection,
// undo back to the same rows, the copied text and the order applied.
#include "app/editorassembly.h"
#include "fakechoosers.h"
#include "loadeddoc.h"
#include "pages/servicetablemodel.h"
#include "pages/tablepage.h"
#include "platform/appsettings.h"
#include "platform/commandrouter.h"
#include "platform/language.h"
#include "resources/commandids.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/rowhelpers.h"
#include "widgets/servicelistbox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;
using test::LoadedDocBuilder;

namespace {

constexpr std::uint16_t kScrambled = 0x4000;

// Names chosen so that list order, byte order and Turkish order differ.
const std::vector<std::string> kTvNames = {"Zeta", "çay TV", "Alfa", "ılık", "Işık", "cem", "İa", "Beta"};

std::unique_ptr<CTovanelDoc> tableDoc() {
    LoadedDocBuilder b;
    b.satellite("Astra", 3).satellite("Hot Bird", 2);
    for (std::size_t i = 0; i < kTvNames.size(); ++i) {
        // Names are receiver bytes: Windows-1254.
        const std::string bytes = toReceiverName(QString::fromStdString(kTvNames[i])).value();
        b.tv(bytes, static_cast<std::uint8_t>(i % 2), 0, i % 3 == 0 ? kScrambled : 0);
    }
    b.radio("Radyo A", 0, 0).radio("Radyo B", 1, 1);
    b.group("Haber", {{ServiceKind::Tv, 1}, {ServiceKind::Tv, 4}});
    return b.build();
}

// Types text as key presses, letters outside Latin-1 included.
void typeText(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

struct Table {
    std::unique_ptr<CTovanelDoc> doc = tableDoc();
    test::FakePrompter prompter;
    CommandRouter router;
    std::unique_ptr<EditorAssembly> editor;
    CTovanelView* view = nullptr;

    explicit Table(int width = 900) {
        doc->setPrompter(&prompter);
        editor = std::make_unique<EditorAssembly>(*doc, router);
        view = &editor->view();
        router.setUpdateQuery([this](int id) { return view->OnUpdateCommand(id); });
        view->OnInitialUpdate();
        view->OnDatabaseReplaced();
        view->resize(width, 600);
        view->show();
        (void)QTest::qWaitForWindowExposed(view);
        router.dispatch(res::kCmdPageTable);
    }
    TablePage& page() const { return editor->tablePage(); }
    QTableView& table() const { return page().table(); }
    ServiceTableModel& model() const { return page().model(); }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> out;
        for (int r = 0; r < model().rowCount(); ++r)
            out.push_back(model().index(r, kColName).data().toString().toStdString());
        return out;
    }
    std::vector<std::string> tvNames() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < doc->tvCount(); ++i)
            out.push_back(fromReceiverName(doc->service(ServiceKind::Tv, i).name()).toStdString());
        return out;
    }
    QPoint cell(int row, int column) const {
        table().scrollTo(model().index(row, column));
        return table().visualRect(model().index(row, column)).center();
    }
    void click(int row, int column = kColName, Qt::KeyboardModifiers mods = {}) const {
        QTest::mouseClick(table().viewport(), Qt::LeftButton, mods, cell(row, column));
    }
    void clickHeader(int column) const {
        QHeaderView* h = table().horizontalHeader();
        const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
    }
    void key(int k, Qt::KeyboardModifiers mods = {}) const {
        QTest::keyClick(&table(), static_cast<Qt::Key>(k), mods);
    }
    std::vector<int> selected() const { return page().selection().positions; }
    // Right-clicks the header and clicks the menu entry titled `title`.
    bool chooseFromHeaderMenu(const QString& title) const {
        QHeaderView* h = table().horizontalHeader();
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                if (a->text() == title) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                    chosen = true;
                    return;
                }
            menu->close();
        });
        const int first = h->logicalIndexAt(5);
        const QPoint at(h->sectionViewportPosition(first) + 5, h->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, h->viewport()->mapToGlobal(at));
        QApplication::sendEvent(h->viewport(), &event);
        return chosen;
    }
};

} // namespace

class TestTablePage : public QObject {
    Q_OBJECT
  private slots:
    // Each test starts with the header as a new user finds it.
    void init() { AppSettings().clear(); }

    void f5ShowsTheTvTabOverTheForm() {
        Table t;
        QCOMPARE(t.view->viewPage(), kPageTable);
        QVERIFY(t.page().isVisible());
        QVERIFY(!t.view->serviceList().isVisible());
        QVERIFY(t.view->OnUpdateCommand(res::kCmdPageTable).checked);
        QVERIFY(!t.view->OnUpdateCommand(res::kCmdPageTv).checked);
        // TV page commands do not act here.
        QVERIFY(!t.view->OnUpdateCommand(res::kCmdDeleteTvService).enabled);
        QVERIFY(!t.view->OnUpdateCommand(res::kCmdEditCut).enabled);
        QCOMPARE(t.page().tabs().currentIndex(), 0);
        QCOMPARE(t.shownNames(), t.tvNames());
        QCOMPARE(t.model().index(0, kColSatellite).data().toString(), QStringLiteral("Astra"));
        QCOMPARE(t.model().index(1, kColSatellite).data().toString(), QStringLiteral("Hot Bird"));
        QCOMPARE(t.model().index(1, kColFavourites).data().toString(), QStringLiteral("Haber"));
        QCOMPARE(t.model().index(0, kColScrambled).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(t.model().index(1, kColScrambled).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        // Polarisation in the words the satellite page uses, in each language.
        t.doc->satellite(0).transponder(0).setPolarity(1);
        t.doc->satellite(1).transponder(0).setPolarity(0);
        const auto polarisations = [&t] {
            return t.model().index(0, kColPolarisation).data().toString() + QLatin1Char('/') +
                   t.model().index(1, kColPolarisation).data().toString();
        };
        QCOMPARE(polarisations(), QStringLiteral("Yatay/Dikey"));
        LanguageSwitch::instance().apply(Language::English);
        QCOMPARE(polarisations(), QStringLiteral("Horizontal/Vertical"));
        LanguageSwitch::instance().apply(Language::Original);
        QTest::mouseClick(&t.page().tabs(), Qt::LeftButton, {}, t.page().tabs().tabRect(1).center());
        QCOMPARE(t.shownNames(), (std::vector<std::string>{"Radyo A", "Radyo B"}));
        QCOMPARE(t.page().statusText(), QStringLiteral("2 / 2 servis"));
    }

    void headerClicksSortReverseAndReturn() {
        Table t;
        const CTovanelDoc::Image before = t.doc->image();
        t.clickHeader(kColName);
        // Turkish alphabet: c, ç; ı before i; I folds to ı, İ to i.
        const std::vector<std::string> up = {"Alfa", "Beta", "cem", "çay TV", "ılık", "Işık", "İa", "Zeta"};
        QCOMPARE(t.shownNames(), up);
        // The position column keeps each service's real place.
        QCOMPARE(t.model().index(0, kColPosition).data().toInt(), 3);
        t.clickHeader(kColName);
        std::vector<std::string> down = up;
        // Equal keys (ılık/Işık differ) keep list order; none are equal here.
        std::reverse(down.begin(), down.end());
        QCOMPARE(t.shownNames(), down);
        t.clickHeader(kColName);
        QCOMPARE(t.shownNames(), t.tvNames());
        QVERIFY(t.doc->image() == before);
        // Ctrl+0 also returns to list order.
        t.clickHeader(kColScrambled);
        QCOMPARE(t.model().index(0, kColName).data().toString(), QStringLiteral("çay TV"));
        t.key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(t.shownNames(), t.tvNames());
    }

    void filterRowNarrowsAndEnterGoesToTheRows() {
        Table t;
        t.router.dispatch(res::kCmdFindService);
        QVERIFY(t.page().nameFilter().hasFocus());
        typeText(&t.page().nameFilter(), QStringLiteral("ı"));
        // ı matches ı and I, not i or İ.
        QCOMPARE(t.shownNames(), (std::vector<std::string>{"ılık", "Işık"}));
        QCOMPARE(t.page().statusText(), QStringLiteral("2 / 8 servis"));
        QTest::keyClick(&t.page().nameFilter(), Qt::Key_Return);
        QVERIFY(t.table().hasFocus());
        QCOMPARE(t.selected(), (std::vector<int>{3}));
        t.key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(t.selected(), (std::vector<int>{3, 4}));
        t.page().nameFilter().clear();
        // CAS: scrambled, and the satellite chooser.
        t.page().casChooser().setCurrentIndex(1);
        emit t.page().casChooser().activated(1);
        QCOMPARE(t.shownNames(), (std::vector<std::string>{"Zeta", "ılık", "İa"}));
        t.page().satelliteChooser().setCurrentIndex(2); // Hot Bird
        emit t.page().satelliteChooser().activated(2);
        QCOMPARE(t.shownNames(), (std::vector<std::string>{"ılık"}));
        t.page().groupChooser().setCurrentIndex(t.page().groupChooser().findData(0));
        emit t.page().groupChooser().activated(t.page().groupChooser().currentIndex());
        QCOMPARE(t.shownNames(), (std::vector<std::string>{}));
    }

    void nameEditedInPlaceIsOneStepAndUndoComesBack() {
        Table t;
        t.click(2);
        t.key(Qt::Key_Return);
        auto* editor = t.table().findChild<QLineEdit*>(QStringLiteral("tableCellEditor"));
        QVERIFY(editor && editor->isVisible());
        editor->selectAll();
        // A character outside the code page is refused by the validator.
        typeText(editor, QStringLiteral("Yeni ad Ж"));
        QCOMPARE(editor->text(), QStringLiteral("Yeni ad "));
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits on its next turn of the event loop.
        QApplication::processEvents();
        QCOMPARE(t.tvNames()[2], std::string("Yeni ad "));
        t.router.dispatch(res::kCmdPageSatellite);
        QVERIFY(t.router.dispatch(res::kCmdEditUndo));
        QCOMPARE(t.tvNames()[2], std::string("Alfa"));
        QCOMPARE(t.view->viewPage(), kPageTable);
        QCOMPARE(t.selected(), (std::vector<int>{2}));
    }

    // A stored name longer than the cell takes (23 bytes) survives an edit
    // that changes nothing: Enter on the untouched editor keeps every byte.
    void anUntouchedLongNameIsKept() {
        Table t;
        const std::string longName = "Yirmi uc baytlik bir ad";
        QCOMPARE(longName.size(), std::size_t{23});
        t.doc->service(ServiceKind::Tv, 0).setName(longName);
        t.view->OnDatabaseReplaced();
        t.router.dispatch(res::kCmdPageTable);
        t.click(0);
        t.key(Qt::Key_Return);
        auto* editor = t.table().findChild<QLineEdit*>(QStringLiteral("tableCellEditor"));
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->text(), QString::fromStdString(longName));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(std::string(t.doc->service(ServiceKind::Tv, 0).name()), longName);
    }

    void numberCellRefusesOutOfRange() {
        Table t;
        t.click(1, kColPmtPid);
        QTest::mouseDClick(t.table().viewport(), Qt::LeftButton, {}, t.cell(1, kColPmtPid));
        auto* editor = t.table().findChild<QLineEdit*>(QStringLiteral("tableCellEditor"));
        QVERIFY(editor);
        const unsigned was = t.doc->service(ServiceKind::Tv, 1).pmtPid();
        editor->setText(QStringLiteral("9000"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits on its next turn of the event loop.
        QApplication::processEvents();
        QCOMPARE(unsigned(t.doc->service(ServiceKind::Tv, 1).pmtPid()), was);
        QVERIFY(!t.prompter.shown.empty());
        QCOMPARE(t.prompter.shown.back().text, std::string("Please enter an integer between 0 and 8191."));
    }

    void spaceTogglesTheColumnOnEverySelectedRow() {
        Table t;
        t.click(1);
        t.click(2, kColName, Qt::ControlModifier);
        t.click(5, kColName, Qt::ControlModifier);
        // Ctrl+Right moves the cursor to the Kilitli column, keeping the rows.
        for (int c = kColName; c < kColLocked; ++c)
            t.key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(t.table().currentIndex().column(), int(kColLocked));
        const std::vector<int> sel = {1, 2, 5};
        QCOMPARE(t.selected(), sel);
        t.key(Qt::Key_Space);
        for (std::size_t i = 0; i < t.doc->tvCount(); ++i)
            QCOMPARE(t.doc->service(ServiceKind::Tv, i).locked(),
                     std::find(sel.begin(), sel.end(), int(i)) != sel.end());
        // All had it now: Space clears it on all of them.
        t.key(Qt::Key_Space);
        QVERIFY(!t.doc->service(ServiceKind::Tv, 1).locked());
        QVERIFY(t.router.dispatch(res::kCmdEditUndo));
        QVERIFY(t.doc->service(ServiceKind::Tv, 5).locked());
        QVERIFY(t.router.dispatch(res::kCmdEditUndo));
        for (std::size_t i = 0; i < t.doc->tvCount(); ++i)
            QVERIFY(!t.doc->service(ServiceKind::Tv, i).locked());
        QCOMPARE(t.selected(), sel);
    }

    void movesOnlyInListOrderAndDeleteAsksOnce() {
        Table t;
        t.click(1);
        t.click(2, kColName, Qt::ShiftModifier);
        t.key(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(t.tvNames(),
                 (std::vector<std::string>{"Zeta", "ılık", "çay TV", "Alfa", "Işık", "cem", "İa", "Beta"}));
        QCOMPARE(t.selected(), (std::vector<int>{2, 3}));
        t.clickHeader(kColName);
        const auto sorted = t.tvNames();
        t.key(Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(t.tvNames(), sorted);
        QVERIFY(!t.view->OnUpdateCommand(res::kCmdMoveToPosition).enabled);
        t.key(Qt::Key_0, Qt::ControlModifier);
        QVERIFY(t.view->OnUpdateCommand(res::kCmdMoveToPosition).enabled);
        t.page().setPositionAsker([](int maxPosition, int) { return std::optional<int>(maxPosition); });
        t.router.dispatch(res::kCmdMoveToPosition);
        QCOMPARE(t.tvNames(),
                 (std::vector<std::string>{"Zeta", "ılık", "Işık", "cem", "İa", "Beta", "çay TV", "Alfa"}));
        t.prompter.answers = {true};
        t.key(Qt::Key_Delete);
        QCOMPARE(t.prompter.shown.back().text, std::string("Delete These 2 Services?"));
        QCOMPARE(t.tvNames(), (std::vector<std::string>{"Zeta", "ılık", "Işık", "cem", "İa", "Beta"}));
        QVERIFY(t.router.dispatch(res::kCmdEditUndo));
        QCOMPARE(t.tvNames().size(), std::size_t(8));
        QCOMPARE(t.selected(), (std::vector<int>{6, 7}));
    }

    void ctrlCCopiesTheShownRowsAsTabs() {
        Table t;
        t.clickHeader(kColName);
        t.click(0);
        t.click(1, kColName, Qt::ShiftModifier); // Alfa (3), Beta (8)
        QVERIFY(t.router.dispatch(res::kCmdEditCopy));
        const QString text = QApplication::clipboard()->text();
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 4); // header, two rows, the empty end
        const QString header =
            QStringLiteral("table\tposition\tname\tsatellite\tfrequency\tpolarisation\tsymbol_rate\t"
                           "service_id\tvideo_pid\taudio_pid\tpcr_pid\tpmt_pid\tscrambled\tlocked\t"
                           "skip\tfavourites");
        QCOMPARE(lines[0], header);
        // Scripts read the column names: they are the same in every language.
        for (Language language : {Language::Turkish, Language::English}) {
            LanguageSwitch::instance().apply(language);
            QVERIFY(t.router.dispatch(res::kCmdEditCopy));
            QCOMPARE(QApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0), header);
        }
        LanguageSwitch::instance().apply(Language::Original);
        const QStringList alfa = lines[1].split(QLatin1Char('\t'));
        QCOMPARE(alfa.size(), 16);
        QCOMPARE(alfa[0], QStringLiteral("tv"));
        QCOMPARE(alfa[1], QStringLiteral("3"));
        QCOMPARE(alfa[2], QStringLiteral("Alfa"));
        QCOMPARE(alfa[3], QStringLiteral("Astra"));
        QCOMPARE(lines[2].split(QLatin1Char('\t'))[2], QStringLiteral("Beta"));
        QVERIFY(!text.contains(QLatin1Char('\r')));

        // A tab inside a name becomes a space, a quote makes the cell quoted,
        // and a formula is guarded as in the CSV.
        t.doc->service(ServiceKind::Tv, 7).setName("=B\t\"x\"");
        t.click(t.model().rowOfPosition(7));
        QVERIFY(t.router.dispatch(res::kCmdEditCopy));
        const QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(copied.size(), 3);
        const QStringList cells = copied[1].split(QLatin1Char('\t'));
        QCOMPARE(cells.size(), 16);
        QCOMPARE(cells[2], QStringLiteral("\"'=B \"\"x\"\"\""));
    }

    void applyOrderMakesTheShownOrderTheListsInOneStep() {
        Table t;
        QVERIFY(!t.page().applyOrderButton().isEnabled());
        t.clickHeader(kColName);
        QVERIFY(t.page().applyOrderButton().isEnabled());
        QTest::keyClicks(&t.page().nameFilter(), QStringLiteral("a"));
        QVERIFY(!t.page().applyOrderButton().isEnabled());
        t.page().nameFilter().clear();
        const auto shown = t.shownNames();
        QTest::mouseClick(&t.page().applyOrderButton(), Qt::LeftButton);
        QCOMPARE(t.tvNames(), shown);
        QVERIFY(t.page().inListOrder());
        // The group follows its services.
        QCOMPARE(t.model().index(3, kColFavourites).data().toString(), QStringLiteral("Haber"));
        QVERIFY(t.router.dispatch(res::kCmdEditUndo));
        QCOMPARE(t.tvNames(), (std::vector<std::string>(kTvNames.begin(), kTvNames.end())));
    }

    void favouritesChecklistAddsAndRemoves() {
        Table t;
        t.click(0);
        t.click(1, kColName, Qt::ControlModifier);
        std::vector<int> offeredChecked{-1};
        t.page().setGroupChecklist([&](const auto& groups, const std::vector<int>& checked) {
            offeredChecked = checked;
            return groups.empty() ? std::nullopt : std::optional<std::vector<int>>(std::vector<int>{0});
        });
        t.table().setCurrentIndex(t.model().index(1, kColFavourites));
        t.table().selectionModel()->select(
            QItemSelection(t.model().index(0, 0), t.model().index(1, kColumnCount - 1)),
            QItemSelectionModel::ClearAndSelect);
        t.key(Qt::Key_Return);
        QCOMPARE(offeredChecked, std::vector<int>{}); // service 0 was in no group
        QCOMPARE(t.model().index(0, kColFavourites).data().toString(), QStringLiteral("Haber"));
        QVERIFY(t.router.dispatch(res::kCmdEditUndo));
        QCOMPARE(t.model().index(0, kColFavourites).data().toString(), QString());
    }

    // Columns hidden from the header's menu, moved and resized come back so
    // in the next editor; the menu shows them again.
    void headerMenuAndColumnsAreRemembered() {
        const QString cas = ServiceTableModel::columnTitle(kColScrambled);
        {
            Table t;
            QHeaderView* h = t.table().horizontalHeader();
            QVERIFY(!h->isSectionHidden(kColScrambled));
            QVERIFY(t.chooseFromHeaderMenu(cas));
            QVERIFY(h->isSectionHidden(kColScrambled));
            h->moveSection(h->visualIndex(kColName), 0);
            h->resizeSection(kColSatellite, 211);
        }
        Table again;
        QHeaderView* h = again.table().horizontalHeader();
        QVERIFY(h->isSectionHidden(kColScrambled));
        QCOMPARE(h->visualIndex(kColName), 0);
        QCOMPARE(h->sectionSize(kColSatellite), 211);
        QVERIFY(again.chooseFromHeaderMenu(cas));
        QVERIFY(!h->isSectionHidden(kColScrambled));
    }

    // A drag of the selected rows drops the block where the pointer is let
    // go, as one undo step; a sorted view does not reorder the list.
    void dragOfTheSelectionLandsOnTheRowAndIsOneStep() {
        Table t;
        t.click(1);
        t.click(2, kColName, Qt::ShiftModifier); // çay TV, Alfa
        QWidget* viewport = t.table().viewport();
        const QPoint from = t.cell(1, kColName);
        const QPoint to = t.cell(5, kColName);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, t.cell(3, kColName));
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        QCOMPARE(t.tvNames(),
                 (std::vector<std::string>{"Zeta", "ılık", "Işık", "cem", "İa", "çay TV", "Alfa", "Beta"}));
        QCOMPARE(t.selected(), (std::vector<int>{5, 6}));
        QVERIFY(t.router.dispatch(res::kCmdEditUndo));
        QCOMPARE(t.tvNames(), (std::vector<std::string>(kTvNames.begin(), kTvNames.end())));

        t.clickHeader(kColName);
        t.click(0);
        t.click(1, kColName, Qt::ShiftModifier);
        QTest::mousePress(viewport, Qt::LeftButton, {}, t.cell(0, kColName));
        QTest::mouseMove(viewport, t.cell(4, kColName));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, t.cell(4, kColName));
        QCOMPARE(t.tvNames(), (std::vector<std::string>(kTvNames.begin(), kTvNames.end())));
    }

    // "Sırayı listeye uygula" is never cut, and a new user's name column is
    // wide enough for a full name (22 bytes) and takes the spare width, not
    // the last column.
    void theLayoutShowsTheButtonWholeAndGivesTheNameTheWidth() {
        for (const int width : {640, 1600}) {
            AppSettings().clear();
            Table t(width);
            QPushButton& apply = t.page().applyOrderButton();
            const QFontMetrics fm(apply.font());
            QVERIFY(apply.width() > fm.horizontalAdvance(apply.text()));
            QVERIFY(apply.geometry().right() < t.page().width());
        }
        AppSettings().clear();
        Table wide(1600);
        QHeaderView* h = wide.table().horizontalHeader();
        const QFontMetrics cells(wide.table().font());
        QVERIFY(h->sectionSize(kColName) >= cells.horizontalAdvance(QString(22, QLatin1Char('x'))));
        QVERIFY(h->sectionSize(kColFavourites) < h->sectionSize(kColName));
        // Nothing past the last column: the name took what was left.
        QVERIFY(h->length() >= wide.table().viewport()->width() - 1);
    }

    // A row not yet selected moves by a drag as the service list's does: it
    // is selected alone and lands on the row let go, one undo step.
    void aPressedRowMovesByADrag() {
        Table t;
        t.click(6); // something else selected before
        QWidget* viewport = t.table().viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, t.cell(1, kColName));
        QTest::mouseMove(viewport, t.cell(3, kColSatellite));
        QTest::mouseMove(viewport, t.cell(5, kColName));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, t.cell(5, kColName));
        QCOMPARE(t.tvNames(),
                 (std::vector<std::string>{"Zeta", "Alfa", "ılık", "Işık", "cem", "çay TV", "İa", "Beta"}));
        QCOMPARE(t.selected(), (std::vector<int>{5}));
        QVERIFY(t.router.dispatch(res::kCmdEditUndo));
        QCOMPARE(t.tvNames(), (std::vector<std::string>(kTvNames.begin(), kTvNames.end())));
        // A press and release on one row selects it alone and moves nothing.
        t.click(2);
        t.click(4, kColName, Qt::ShiftModifier);
        t.click(3);
        QCOMPARE(t.selected(), (std::vector<int>{3}));
        QCOMPARE(t.tvNames(), (std::vector<std::string>(kTvNames.begin(), kTvNames.end())));
    }

    // A click on a box of one of the selected rows sets the flag on all of
    // them; the clicked cell becomes the current one, framed, and Space goes
    // on with its column.
    void boxClickActsOnTheSelectionAndSpaceKeepsItsColumn() {
        Table t;
        t.click(1);
        t.click(2, kColName, Qt::ControlModifier);
        t.click(5, kColName, Qt::ControlModifier);
        const std::vector<int> sel = {1, 2, 5};
        const QModelIndex box = t.model().index(2, kColLocked);
        // With a wider font the flag columns start past the viewport's edge:
        // bring the box and its neighbour into view before aiming at them.
        t.table().scrollTo(t.model().index(2, kColSkip));
        QStyleOptionViewItem option;
        option.initFrom(t.table().viewport());
        option.rect = t.table().visualRect(box);
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect indicator =
            t.table().style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &t.table());
        QVERIFY(option.rect.contains(indicator.center()));
        QVERIFY(t.table().viewport()->rect().contains(indicator.center()));
        QTest::mouseClick(t.table().viewport(), Qt::LeftButton, {}, indicator.center());
        for (std::size_t i = 0; i < t.doc->tvCount(); ++i)
            QCOMPARE(t.doc->service(ServiceKind::Tv, i).locked(),
                     std::find(sel.begin(), sel.end(), int(i)) != sel.end());
        QCOMPARE(t.selected(), sel);
        QCOMPARE(t.table().currentIndex().column(), int(kColLocked));

        // The current cell is drawn apart from its neighbour in the row.
        QVERIFY(t.table().hasFocus());
        const QImage shown = t.table().viewport()->grab().toImage();
        const QRect current = t.table().visualRect(t.table().currentIndex());
        const QRect beside = t.table().visualRect(t.model().index(2, kColSkip));
        const int y = current.center().y();
        QVERIFY(shown.rect().contains(beside.left() + 1, y));
        QVERIFY(shown.pixel(current.left() + 1, y) != shown.pixel(beside.left() + 1, y));

        t.key(Qt::Key_Space);
        for (std::size_t i = 0; i < t.doc->tvCount(); ++i)
            QVERIFY(!t.doc->service(ServiceKind::Tv, i).locked());
        QCOMPARE(t.selected(), sel);
    }

    // "Grupsuz" shows the services in no group; the No. header's second
    // click turns the list order round.
    void noGroupFilterAndTheNumberHeader() {
        Table t;
        QComboBox& groups = t.page().groupChooser();
        groups.setCurrentIndex(groups.findText(QStringLiteral("Grupsuz")));
        QVERIFY(groups.currentIndex() >= 0);
        emit groups.activated(groups.currentIndex());
        // Haber holds "çay TV" and "Işık".
        QCOMPARE(t.shownNames(), (std::vector<std::string>{"Zeta", "Alfa", "ılık", "cem", "İa", "Beta"}));
        groups.setCurrentIndex(0);
        emit groups.activated(0);
        t.clickHeader(kColPosition);
        QCOMPARE(t.shownNames(), (std::vector<std::string>(kTvNames.begin(), kTvNames.end())));
        t.clickHeader(kColPosition);
        QCOMPARE(t.shownNames(), (std::vector<std::string>(kTvNames.rbegin(), kTvNames.rend())));
    }

    // The order applied from a sorted view keeps the same services selected,
    // at their new places.
    void applyOrderKeepsTheSelectedServices() {
        Table t;
        t.clickHeader(kColName); // Alfa, Beta, cem, ...
        t.click(0);
        t.click(2, kColName, Qt::ControlModifier);
        QTest::mouseClick(&t.page().applyOrderButton(), Qt::LeftButton);
        std::vector<std::string> chosen;
        for (const int p : t.selected())
            chosen.push_back(t.tvNames()[static_cast<std::size_t>(p)]);
        QCOMPARE(chosen, (std::vector<std::string>{"Alfa", "cem"}));
    }

    // F7 walks the duplicates (same satellite, transponder and service id)
    // by their places in the list, whatever the sort; a filter that hides the
    // next one is cleared. Pages without service rows leave it disabled.
    void f7WalksTheDuplicatesByListPlace() {
        Table t;
        for (std::size_t i = 0; i < t.doc->tvCount(); ++i)
            t.doc->service(ServiceKind::Tv, i).setServiceId(static_cast<std::uint16_t>(100 + i));
        // Satellite 0, transponder 0: Zeta (0) and Işık (4), Alfa (2) and İa (6).
        t.doc->service(ServiceKind::Tv, 0).setServiceId(500);
        t.doc->service(ServiceKind::Tv, 4).setServiceId(500);
        t.doc->service(ServiceKind::Tv, 2).setServiceId(700);
        t.doc->service(ServiceKind::Tv, 6).setServiceId(700);
        t.clickHeader(kColName);
        t.click(t.model().rowOfPosition(1)); // çay TV, no duplicate
        QVERIFY(t.view->OnUpdateCommand(res::kCmdNextDuplicate).enabled);
        std::vector<int> visited;
        for (int i = 0; i < 5; ++i) {
            QVERIFY(t.router.dispatch(res::kCmdNextDuplicate));
            visited.push_back(t.model().positionOfRow(t.table().currentIndex().row()));
            QCOMPARE(t.selected(), std::vector<int>{visited.back()});
        }
        QCOMPARE(visited, (std::vector<int>{0, 4, 2, 6, 0}));
        QVERIFY(t.prompter.shown.empty());

        QTest::keyClicks(&t.page().nameFilter(), QStringLiteral("zeta"));
        QCOMPARE(t.model().rowCount(), 1);
        t.click(0);
        QVERIFY(t.router.dispatch(res::kCmdNextDuplicate));
        QVERIFY(t.page().nameFilter().text().isEmpty());
        QCOMPARE(t.model().rowCount(), 8);
        QCOMPARE(t.selected(), std::vector<int>{4});

        // The radio tab has none: a notice, the selection stays.
        QTest::mouseClick(&t.page().tabs(), Qt::LeftButton, {}, t.page().tabs().tabRect(1).center());
        t.click(1);
        QVERIFY(t.router.dispatch(res::kCmdNextDuplicate));
        QCOMPARE(t.prompter.texts(), std::vector<std::string>{"Çift kayıtlı servis bulunamadı."});
        QCOMPARE(t.selected(), std::vector<int>{1});

        for (int page : {res::kCmdPageSatellite, res::kCmdPageFavorite}) {
            QVERIFY(t.router.dispatch(page));
            QVERIFY(!t.view->OnUpdateCommand(res::kCmdNextDuplicate).enabled);
        }
    }
};

QTEST_MAIN(TestTablePage)
#include "test_tablepage.moc"
