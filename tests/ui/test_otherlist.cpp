// A second, read-only list beside yours: its marks and counts, the copies,
// updates and group copies it gives your list (each one undo step, each
// selecting what it touched), and what they leave in the file once saved.
// The expectations are written out here from the two hand-built lists
// (tests/support/handlists.h), never taken from the merge.
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "commands/otherlistcommands.h"
#include "database/usedtables.h"
#include "document/openlist.h"
#include "fakechoosers.h"
#include "handlists.h"
#include "pages/favoritepage.h"
#include "pages/otherlistpane.h"
#include "pages/tablepage.h"
#include "platform/appsettings.h"
#include "platform/language.h"
#include "resources/commandids.h"
#include "tempdir.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/servicelistbox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

using namespace tovanel;
using namespace tovanel::ui;
namespace hl = tovanel::test::handlists;

namespace {

// Your list and a friend's, as files, with your list open in the window and
// the friend's beside it.
struct Beside {
    std::unique_ptr<test::TempDir> dir = std::make_unique<test::TempDir>();
    QString mine, friends;
    std::unique_ptr<CTovanelDoc> shown = test::makeDoc();
    test::FakePrompter prompter;
    test::FakeFileChooser chooser;
    std::unique_ptr<CMainFrame> frame;
    bool writeOk = false;

    explicit Beside(const hl::List& yours = hl::exampleYours(), const hl::List& other = hl::exampleFriend()) {
        const QString d = QString::fromStdString(dir->path().string());
        mine = d + "/mine.std";
        friends = d + "/friend.std";
        auto y = hl::build(yours);
        auto f = hl::build(other);
        // As the editor writes them, so that opening them adds nothing.
        addDefaultFavoriteGroups(*y);
        addDefaultFavoriteGroups(*f);
        writeOk = test::writeStd(*y, mine) && test::writeStd(*f, friends);
        shown->setPrompter(&prompter);
        frame = std::make_unique<CMainFrame>(*shown);
        view().setFileChooser(&chooser);
        view().OnInitialUpdate();
        frame->show();
        chooser.openAnswers = {mine, friends};
        router().dispatch(res::kCmdFileOpen);
        router().dispatch(res::kCmdOpenOtherList);
    }
    CommandRouter& router() const { return frame->router(); }
    CTovanelView& view() const { return frame->view(); }
    EditorAssembly& ed() const { return frame->editor(); }
    CTovanelDoc& doc() const { return *shown; }
    OtherListPane& pane() const { return ed().otherPane(); }
    OtherListCommands& other() const { return ed().otherList(); }
    ListOwner& owner() const { return ed().shownList().owner(); }
    CServiceListBox& list() const { return view().serviceList(); }
    void page(int command) const { router().dispatch(command); }
    // Selects rows of the other list by its positions.
    void pick(std::vector<int> positions) const { pane().selectPositions(positions); }
    QString status() const { return pane().status().text(); }
    QString said() const { return frame->statusBar()->currentMessage(); }
    std::vector<std::string> names(ServiceKind kind) const { return namesOf(doc(), kind); }
    static std::vector<std::string> namesOf(const CTovanelDoc& d, ServiceKind kind) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < usedServices(d, kind); ++i)
            out.emplace_back(d.service(kind, i).name());
        return out;
    }
    // Saves your list and reads the file back.
    std::unique_ptr<CTovanelDoc> saveAndReadBack() const {
        if (!owner().save())
            return nullptr;
        auto back = std::make_unique<CTovanelDoc>();
        back->ReadSatelliteFile(QFile::encodeName(owner().file().lastFile).toStdString());
        return back->hasData() ? std::move(back) : nullptr;
    }
};

using Names = std::vector<std::string>;

} // namespace

class TestOtherList : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { CSplashWnd::splashEnabled = false; }

    // Opened beside: the pane shows beside the TV, radio, favourite and table
    // pages only, titled with the file's name; each row is marked, the tool
    // tip names the values that differ, the line counts each kind, and the
    // filter and "only what mine lacks" narrow the rows. Nothing of your list
    // changes.
    void openedBesideItIsMarkedAndFiltered() {
        Beside b;
        QVERIFY(b.writeOk);
        const QByteArray mineBefore = test::fileBytes(b.mine);
        QVERIFY(b.other().other());
        QVERIFY(!b.other().paneShown());
        QVERIFY(b.router().query(res::kCmdCloseOtherList).enabled);
        b.page(res::kCmdPageTv);
        QVERIFY(b.other().paneShown());
        QVERIFY(!b.pane().isHidden());
        QCOMPARE(b.pane().title().text(), QString::fromUtf8("Diğer liste: friend.std"));
        // Film: present, its PMT differs; Haber present; the rest missing.
        OtherListModel& m = b.pane().model();
        QCOMPARE(m.rowCount(), 6);
        const QStringList marks = {"≠", "+", "=", "+", "+", "+"};
        for (int r = 0; r < 6; ++r)
            QCOMPARE(m.data(m.index(r, OtherListModel::kColMark), Qt::DisplayRole).toString(), marks[r]);
        QCOMPARE(m.data(m.index(0, 1), Qt::ToolTipRole).toString(),
                 QString::fromUtf8("Listemde başka değerlerle var: PMT PID (3)"));
        QCOMPARE(m.data(m.index(1, 1), Qt::ToolTipRole).toString(), QString::fromUtf8("Listemde yok"));
        QCOMPARE(b.status(), QString::fromUtf8("4 bende yok, 1 var, 1 başka değerlerle var"));
        QVERIFY(m.data(m.index(0, 1), Qt::DisplayRole).toString().contains("Film"));

        b.pane().onlyMissing().setChecked(true);
        QCOMPARE(m.rowCount(), 4);
        b.pane().filter().setText("rai");
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(m.positionOfRow(0), 4);
        b.pane().filter().clear();
        b.pane().onlyMissing().setChecked(false);

        // An edit of yours: your Film takes the friend's PMT; its row turns "=".
        {
            EditScope edit(b.view());
            b.doc().service(ServiceKind::Tv, 2).setPmtPid(201);
        }
        QCOMPARE(m.data(m.index(0, OtherListModel::kColMark), Qt::DisplayRole).toString(),
                 QStringLiteral("="));
        QCOMPARE(b.status(), QString::fromUtf8("4 bende yok, 2 var, 0 başka değerlerle var"));
        b.owner().OnEditUndo();
        QCOMPARE(b.status(), QString::fromUtf8("4 bende yok, 1 var, 1 başka değerlerle var"));

        // The radio page lists the other radio table; the satellite page none.
        b.page(res::kCmdPageRadio);
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(b.status(), QString::fromUtf8("1 bende yok, 1 var, 0 başka değerlerle var"));
        b.page(res::kCmdPageFavorite);
        QVERIFY(b.pane().groupsShown());
        QCOMPARE(b.pane().groups().count(), 2);
        b.page(res::kCmdPageSatellite);
        QVERIFY(b.pane().isHidden());

        QVERIFY(!b.owner().isModified());
        QCOMPARE(test::fileBytes(b.mine), mineBefore);
        b.router().dispatch(res::kCmdCloseOtherList);
        QVERIFY(!b.other().other());
        QVERIFY(!b.router().query(res::kCmdCloseOtherList).enabled);
        QCOMPARE(b.ed().lists().size(), std::size_t{1});
    }

    // Ctrl+Shift+C copies the selected rows at your selected service; the one
    // your list has is skipped and counted and stays selected for "Yine de
    // kopyala". Each copy is one undo step that selects what it copied, and
    // the marks follow.
    void copiesLandAtTheSelectionAsOneStepEach() {
        Beside b;
        b.page(res::kCmdPageTv);
        CServiceListBox& list = b.list();
        list.SetCurSel(list.rowOfService(1)); // Spor
        b.pick({0, 1, 3});                    // Film (present), Belgesel, Kids
        const test::Snapshot before = test::snap(b.doc());
        QVERIFY(b.router().dispatch(res::kCmdCopyToMyList));
        QCOMPARE(b.names(ServiceKind::Tv), (Names{"Haber", "Belgesel", "Kids", "Spor", "Film"}));
        // Belgesel goes onto your 10,970 MHz (2 MHz from 10,972); Kids needs
        // 11,096 MHz H, which your Turksat lacks.
        QCOMPARE(b.doc().service(ServiceKind::Tv, 1).tpIndex(), 0);
        QCOMPARE(b.doc().satellite(0).tpCount(), 4);
        QCOMPARE(b.doc().satellite(0).transponder(3).frequency(), 11096);
        QCOMPARE(b.doc().service(ServiceKind::Tv, 2).tpIndex(), 3);
        QCOMPARE(list.selectedServices(), (std::vector<int>{1, 2}));
        // The friend's Turksat has DiSEqC 1 of 4, yours none: yours is kept, and said so.
        QCOMPARE(b.said(), QString::fromUtf8("2 servis kopyalandı, 1 zaten vardı; 0 uydu ve 1 transponder "
                                             "eklendi. LNB ayarları diğer listedekinden farklı, sizinkiler "
                                             "korundu: \"Turksat\""));
        QCOMPARE(b.pane().selectedPositions(), (std::vector<int>{0}));
        QVERIFY(b.pane().copyAnywayButton().isEnabled());
        QCOMPARE(b.status(), QString::fromUtf8("2 bende yok, 3 var, 1 başka değerlerle var"));
        const test::Snapshot copied = test::snap(b.doc());

        // "Yine de kopyala": Film again, at your selection (Belgesel, 2).
        b.pane().copyAnywayButton().click();
        QCOMPARE(b.names(ServiceKind::Tv), (Names{"Haber", "Film", "Belgesel", "Kids", "Spor", "Film"}));
        QCOMPARE(b.doc().service(ServiceKind::Tv, 1).pmtPid(), 201);

        b.owner().OnEditUndo();
        QVERIFY(test::snap(b.doc()) == copied);
        b.owner().OnEditUndo();
        QVERIFY(test::snap(b.doc()) == before);
        QCOMPARE(b.status(), QString::fromUtf8("4 bende yok, 1 var, 1 başka değerlerle var"));
        b.owner().OnEditRedo();
        QVERIFY(test::snap(b.doc()) == copied);
        QCOMPARE(b.list().selectedServices(), (std::vector<int>{1, 2}));
    }

    // Rows of the other list whose satellite you lack bring it with them;
    // copies with no selection go to the end. Saved and read back, the file
    // holds exactly what the two lists say it must.
    void copiesAndUpdatesSurviveSaveAndReopen() {
        Beside b;
        b.page(res::kCmdPageTv);
        b.list().SetCurSel(-1);
        b.pick({4, 5}); // Rai 1, Rai 2 on Hotbird
        b.other().copySelected();
        QCOMPARE(b.names(ServiceKind::Tv), (Names{"Haber", "Spor", "Film", "Rai 1", "Rai 2"}));
        QCOMPARE(b.said(),
                 QString::fromUtf8("2 servis kopyalandı, 0 zaten vardı; 1 uydu ve 1 transponder eklendi"));

        // "Değerleri al" on Film: the PMT comes, the skip mark stays; the
        // name only with "Adı da al".
        // Your Film renamed first, so that the name differs too.
        {
            EditScope edit(b.view());
            b.doc().service(ServiceKind::Tv, 2).setName("Sinema");
        }
        b.pick({0, 2});
        b.pane().takeValuesButton().click();
        QCOMPARE(b.said(), QString::fromUtf8("1 servisin değerleri alındı"));
        QCOMPARE(b.list().GetCurSel(), b.list().rowOfService(2));
        QCOMPARE(b.doc().service(ServiceKind::Tv, 2).name(), std::string_view("Sinema"));
        QCOMPARE(b.doc().service(ServiceKind::Tv, 2).pmtPid(), 201);
        QCOMPARE(b.pane().model().markText(0), QString::fromUtf8("Listemde başka değerlerle var: ad (3)"));
        b.pane().nameToo().setChecked(true);
        b.pick({0});
        b.pane().takeValuesButton().click();
        QCOMPARE(b.doc().service(ServiceKind::Tv, 2).name(), std::string_view("Film"));

        // Radio: Rai Radio 1 adds 12,380 MHz V to the Hotbird just added; the
        // page shows Radyo selected, so it goes before it.
        b.page(res::kCmdPageRadio);
        QCOMPARE(b.list().selectedServices(), std::vector<int>{0});
        b.pick({1});
        b.other().copySelected();

        const auto back = b.saveAndReadBack();
        QVERIFY(back);
        QCOMPARE(Beside::namesOf(*back, ServiceKind::Tv), (Names{"Haber", "Spor", "Film", "Rai 1", "Rai 2"}));
        QCOMPARE(Beside::namesOf(*back, ServiceKind::Radio), (Names{"Rai Radio 1", "Radyo"}));
        QCOMPARE(int(back->satelliteCount()), 2);
        QCOMPARE(std::string(back->satellite(1).name()), std::string("Hotbird"));
        QCOMPARE(back->satellite(1).tpCount(), 2);
        QCOMPARE(back->satellite(1).transponder(0).frequency(), 11034);
        QCOMPARE(back->satellite(1).transponder(1).frequency(), 12380);
        const ConstService film = std::as_const(*back).service(ServiceKind::Tv, 2);
        QCOMPARE(film.pmtPid(), 201);
        QVERIFY(film.skip());
        for (const int i : {3, 4}) {
            QCOMPARE(int(back->service(ServiceKind::Tv, i).satelliteIndex()), 1);
            QCOMPARE(back->service(ServiceKind::Tv, i).serviceId(), i == 3 ? 8 : 9);
        }
        QCOMPARE(back->service(ServiceKind::Tv, 3).pmtPid(), 108);
        QCOMPARE(int(back->service(ServiceKind::Radio, 0).satelliteIndex()), 1);
        QCOMPARE(back->service(ServiceKind::Radio, 0).tpIndex(), 1);
        // The other list's file never changes.
        QCOMPARE(test::fileBytes(b.friends), test::stdBytes(b.other().other()->doc()));
    }

    // A drag from the other list onto yours shows where it lands and copies
    // there: above a row's middle before it, below after it.
    void aDragCopiesWhereItIsDropped() {
        Beside b;
        b.page(res::kCmdPageTv);
        CServiceListBox& list = b.list();
        QVERIFY(QTest::qWaitForWindowExposed(b.frame.get()));
        OtherListModel& m = b.pane().model();
        std::unique_ptr<QMimeData> data(m.mimeData({m.index(1, 0), m.index(3, 1)})); // Belgesel, Kids
        const QRect spor = list.visualItemRect(list.item(list.rowOfService(1)));
        const QPoint lower(spor.center().x(), spor.center().y() + spor.height() / 4);
        // As a drag arrives: it enters, then moves.
        QDragEnterEvent enter(lower, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(lower, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &move);
        QVERIFY(move.isAccepted());
        auto* line = list.viewport()->findChild<QFrame*>("otherDropLine");
        QVERIFY(line && line->isVisible());
        QVERIFY(std::abs(line->geometry().center().y() - spor.bottom()) <= 2);
        QDropEvent drop(QPointF(lower), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &drop);
        QVERIFY(!line->isVisible());
        QCOMPARE(b.names(ServiceKind::Tv), (Names{"Haber", "Spor", "Belgesel", "Kids", "Film"}));
        b.owner().OnEditUndo();
        QCOMPARE(b.names(ServiceKind::Tv), (Names{"Haber", "Spor", "Film"}));

        // Radio rows are not taken on the TV page.
        b.page(res::kCmdPageRadio);
        std::unique_ptr<QMimeData> radio(m.mimeData({m.index(1, 0)}));
        b.page(res::kCmdPageTv);
        QDragEnterEvent wrong(lower, Qt::CopyAction, radio.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &wrong);
        QVERIFY(!wrong.isAccepted());
        QDropEvent dropped(QPointF(lower), Qt::CopyAction, radio.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &dropped);
        QCOMPARE(b.names(ServiceKind::Tv), (Names{"Haber", "Spor", "Film"}));
    }

    // "Grubu kopyala" beside the favourite page: a group you lack is added
    // with its services copied first; one you have is filled. One step each.
    void groupCopiesAddOrFill() {
        Beside b;
        b.page(res::kCmdPageFavorite);
        QListWidget& groups = b.pane().groups();
        QCOMPARE(groups.item(1)->text(), QString::fromUtf8("Kids (2 servis)"));
        groups.setCurrentRow(1);
        const test::Snapshot before = test::snap(b.doc());
        b.pane().copyGroupButton().click();
        QCOMPARE(b.names(ServiceKind::Tv), (Names{"Haber", "Spor", "Film", "Kids"}));
        QCOMPARE(b.said(),
                 QString::fromUtf8("Kids grubu eklendi: 1 servis; 1 servis kopyalandı. LNB ayarları "
                                   "diğer listedekinden farklı, sizinkiler korundu: \"Turksat\""));
        const std::size_t g = usedGroups(b.doc()) - 1;
        const ConstFavoriteGroup kids = std::as_const(b.doc()).favoriteGroup(g);
        QCOMPARE(std::string(kids.name()), std::string("Kids"));
        QCOMPARE(int(kids.entryCount()), 1);
        QCOMPARE(int(kids.entry(0)), 3);
        QCOMPARE(b.view().viewPage(), std::uint8_t(kPageFavorite));
        b.owner().OnEditUndo();
        QVERIFY(test::snap(b.doc()) == before);

        // "Aksam" without its missing services: your Film and Haber are in
        // it; Belgesel and Rai 1 are not in your list, so nothing is added.
        b.pane().withMissing().setChecked(false);
        groups.setCurrentRow(0);
        b.pane().copyGroupButton().click();
        QCOMPARE(b.names(ServiceKind::Tv), (Names{"Haber", "Spor", "Film"}));
        // With them: Belgesel and Rai 1 come, and fill your "Aksam".
        b.pane().withMissing().setChecked(true);
        b.pane().copyGroupButton().click();
        QCOMPARE(b.names(ServiceKind::Tv), (Names{"Haber", "Spor", "Film", "Belgesel", "Rai 1"}));
        // Belgesel goes onto your Turksat; Rai 1 brings Hotbird with its own settings.
        QCOMPARE(b.said(), QString::fromUtf8("Aksam grubu dolduruldu: 2 servis eklendi; 2 servis kopyalandı. "
                                             "LNB ayarları diğer listedekinden farklı, sizinkiler korundu: "
                                             "\"Turksat\""));
        const auto back = b.saveAndReadBack();
        QVERIFY(back);
        const ConstFavoriteGroup aksam = std::as_const(*back).favoriteGroup(0);
        QCOMPARE(std::string(aksam.name()), std::string("Aksam"));
        std::vector<int> entries;
        for (std::size_t i = 0; i < aksam.entryCount(); ++i)
            entries.push_back(aksam.entry(i));
        QVERIFY2(entries == (std::vector<int>{2, 0, 3, 4}), qPrintable(b.said()));
    }

    // A copy that needs a satellite when yours has no room copies nothing,
    // says what does not fit with the room left, and makes no undo step.
    void aCopyThatDoesNotFitCopiesNothing() {
        hl::List full;
        for (int s = 0; s < 69; ++s)
            full.sats.push_back({"S" + std::to_string(s), {{11000}}});
        full.tv = {{"Bir", 0, 0, 1, 101}};
        Beside b(full, hl::exampleFriend());
        b.page(res::kCmdPageTv);
        b.pick({4});
        const test::Snapshot before = test::snap(b.doc());
        const bool couldUndo = b.owner().canUndo();
        b.prompter.shown.clear();
        b.other().copySelected();
        QVERIFY(test::snap(b.doc()) == before);
        QCOMPARE(b.owner().canUndo(), couldUndo);
        QVERIFY(!b.owner().isModified());
        QCOMPARE(b.prompter.shown.size(), std::size_t{1});
        const std::string& said = b.prompter.shown[0].text;
        QVERIFY2(said.find("Hiçbir şey kopyalanmadı") != std::string::npos, said.c_str());
        QVERIFY2(said.find("Uydular: eklenecek 1 uydu, yer 0 (69 / 69 dolu)") != std::string::npos,
                 said.c_str());
        // A refusal with a warning's icon carries a warning's caption.
        QCOMPARE(b.prompter.shown[0].icon, PromptIcon::Warning);
        QCOMPARE(b.prompter.shown[0].caption, std::string("Warning"));
    }

    // The table page takes copies too: at its current row, and they come
    // back selected there.
    // Copies at the end of a long list come into view, on the copy, its
    // redo and "Yine de kopyala", on the TV page and on the table page.
    void copiesAtTheEndOfALongListAreScrolledIntoView() {
        hl::List yours = hl::exampleYours();
        for (std::uint16_t i = 0; i < 200; ++i)
            yours.tv.push_back({"Kanal " + std::to_string(i), 0, 0, static_cast<std::uint16_t>(500 + i)});
        Beside b(yours);
        b.page(res::kCmdPageTv);
        CServiceListBox& list = b.list();
        const auto inView = [&list](int service) {
            const int row = list.rowOfService(service);
            return row >= 0 && list.viewport()->rect().contains(list.visualItemRect(list.item(row)).center());
        };
        list.SetCurSel(-1); // copies go to the end
        list.scrollToTop();
        b.pick({1}); // Belgesel
        QVERIFY(b.router().dispatch(res::kCmdCopyToMyList));
        QCOMPARE(list.selectedServices(), (std::vector<int>{203}));
        QVERIFY(inView(203));

        b.owner().OnEditUndo();
        list.scrollToTop();
        b.owner().OnEditRedo();
        QCOMPARE(list.selectedServices(), (std::vector<int>{203}));
        QVERIFY(inView(203));

        // Film is there already; "Yine de kopyala" copies it at your
        // selection, the copy at 203.
        b.pick({0});
        QVERIFY(b.router().dispatch(res::kCmdCopyToMyList));
        QVERIFY(b.pane().copyAnywayButton().isEnabled());
        list.scrollToTop();
        b.pane().copyAnywayButton().click();
        QCOMPARE(b.doc().service(ServiceKind::Tv, 203).pmtPid(), 201);
        QVERIFY(inView(203));

        b.page(res::kCmdPageTable);
        TablePage& table = b.ed().tablePage();
        table.selectPositions({}, -1);
        table.table().scrollToTop();
        b.pick({3}); // Kids
        b.other().copySelected();
        QCOMPARE(table.selection().positions, (std::vector<int>{205}));
        QTableView& view = table.table();
        QVERIFY(view.viewport()->rect().contains(view.visualRect(view.currentIndex()).center()));
    }

    // At the pane's first width, in every language, the count line stays on
    // one line, and a long name of the list beside does not widen the window:
    // the title shortens and names the file whole in its tool tip.
    void thePaneKeepsItsWidthAndItsCountLineWhole() {
        // Four-digit counts: a friend's list of some thousand services.
        hl::List friends = hl::exampleFriend();
        for (std::uint16_t i = 0; i < 1200; ++i)
            friends.tv.push_back({"Kanal " + std::to_string(i), 0, 0, static_cast<std::uint16_t>(2000 + i)});
        for (const Language language : {Language::Original, Language::Turkish, Language::English}) {
            LanguageSwitch::instance().apply(language);
            AppSettings().clear(); // the pane's first width, not one remembered
            Beside b(hl::exampleYours(), friends);
            b.page(res::kCmdPageTv);
            // The window as laid out once its pending layout requests are done.
            const auto settled = [&b] {
                QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QApplication::processEvents();
                return b.frame->width();
            };
            const int width = settled();
            auto* status = b.pane().findChild<QLabel*>(QStringLiteral("otherStatus"));
            auto* title = b.pane().findChild<QLabel*>(QStringLiteral("otherTitle"));
            QVERIFY(status && title);
            const auto oneLine = [](QLabel* label) {
                return label->fontMetrics().horizontalAdvance(label->text()) <=
                           label->contentsRect().width() &&
                       label->height() < 2 * label->fontMetrics().lineSpacing();
            };
            QVERIFY2(oneLine(status), qPrintable(status->text()));
            // The same list under a long name.
            const QString longName = QFileInfo(b.friends).absolutePath() + QLatin1Char('/') +
                                     QString(150, QLatin1Char('u')) + ".std";
            QVERIFY(QFile::copy(b.friends, longName));
            QVERIFY(b.other().openBeside(longName));
            QCOMPARE(settled(), width);
            QVERIFY(title->geometry().right() <= b.pane().contentsRect().right());
            QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->contentsRect().width());
            QVERIFY(title->toolTip().contains(QFileInfo(longName).fileName()));
            QVERIFY2(oneLine(status), qPrintable(status->text()));
        }
        LanguageSwitch::instance().apply(Language::Original);
    }

    // A copy clears the filter typed on the page it shows the copies on: the
    // field's clear button goes with the text.
    void aCopyThatClearsTheFilterTakesItsClearButtonToo() {
        Beside b;
        b.page(res::kCmdPageTv);
        auto* filter = b.view().findChild<QLineEdit*>(QStringLiteral("serviceFilter"));
        QVERIFY(filter);
        QTest::keyClicks(filter, QStringLiteral("Spor"));
        const auto clearButtonShown = [filter] {
            for (const QWidget* w : filter->findChildren<QWidget*>())
                if (w->parentWidget() == filter && w->isVisible() && qobject_cast<const QAbstractButton*>(w))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(clearButtonShown(), 2000);
        b.pick({1}); // Belgesel
        QVERIFY(b.router().dispatch(res::kCmdCopyToMyList));
        QCOMPARE(filter->text(), QString());
        QTRY_VERIFY_WITH_TIMEOUT(!clearButtonShown(), 2000);
    }

    void theTablePageTakesCopies() {
        Beside b;
        b.page(res::kCmdPageTable);
        TablePage& table = b.ed().tablePage();
        QVERIFY(b.other().paneShown());
        table.selectPositions({0}, 0);
        b.pick({1});
        b.other().copySelected();
        QCOMPARE(b.names(ServiceKind::Tv), (Names{"Belgesel", "Haber", "Spor", "Film"}));
        QCOMPARE(table.selection().positions, (std::vector<int>{0}));
        table.setTab(1);
        QCOMPARE(b.pane().model().kind(), ServiceKind::Radio);
    }
};

QTEST_MAIN(TestOtherList)
#include "test_otherlist.moc"
