// Undo and redo of edits and loads, and the unsaved-changes mark with its
// question before the window closes.
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "commands/dispatcher.h"
#include "document/listowner.h"
#include "document/openlist.h"
#include "fakechoosers.h"
#include "pages/favoritepage.h"
#include "pages/servicepage.h"
#include "randomdb.h"
#include "resources/commandids.h"
#include "resources/form.h"
#include "tempdir.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/servicelistbox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <functional>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

using test::snap;
using test::Snapshot;

// Copies another database into the document, as a load does.
void loadInto(CTovanelDoc& doc, const CTovanelDoc& from) {
    doc.CopyDatabaseFrom(from);
    // A load also empties the clipboard; loadsAreMarkedSavedAndUndoToTheOldList writes to the
    // clipboard only after this call, to show that undo does not restore it.
    doc.ClearClipboard();
    doc.setHasData(true);
}

// An editor on a main frame whose list is built at random from fixed seed 11, so every test sees
// the same 5 satellites, 40 TV and 15 radio services; questions go to the prompter, which records
// them and answers from its scripted lists.
struct Frame {
    std::unique_ptr<CTovanelDoc> doc;
    test::FakePrompter prompter;
    std::unique_ptr<CMainFrame> frame;
    test::TempDir folder;
    // Counts the calls to the name asker; saveSucceeds set to false makes the asker return no
    // name, and the save then fails.
    int saves = 0;
    bool saveSucceeds = true;

    explicit Frame(std::size_t groups = 3) {
        doc = test::makeRandomDb(
            {.modelCode = 1000, .satellites = 5, .tv = 40, .radio = 15, .groups = groups}, 11);
        doc->setHasData(true);
        doc->setPrompter(&prompter);
        frame = std::make_unique<CMainFrame>(*doc);
        view().OnInitialUpdate();
        // Stands in for the save dialog: the list has no file, so a save asks
        // the list's owner for a name; one given writes into the test's folder.
        editor().shownList().owner().setNameAsker([this](const QString&) -> std::optional<QString> {
            ++saves;
            if (!saveSucceeds)
                return std::nullopt;
            return QString::fromStdString((folder.path() / "saved.std").string());
        });
    }
    CTovanelView& view() { return frame->view(); }
    EditorAssembly& editor() { return frame->editor(); }
    CommandRouter& router() { return frame->router(); }
    // updateUI refreshes the enabled state from the current document first, so the state is not
    // left over from before the last edit.
    bool enabled(int id) {
        router().updateUI();
        return router().action(id)->isEnabled();
    }
    // The modified pane shows "*" while the list differs from its saved state and is empty
    // otherwise.
    QString mark() const { return frame->modifiedPane()->text(); }
    std::size_t steps() { return view().listOwner().history().undoCount(); }
    CServiceListBox& list() { return view().serviceList(); }
    // Centre of a row in the list viewport's coordinates, where the mouse events of the drag test
    // are sent.
    QPoint rowPoint(int row) { return list().visualItemRect(list().item(row)).center(); }
    // Runs fn inside an EditScope, so the change is recorded as one undo step.
    void edit(const std::function<void(CTovanelDoc&)>& fn) {
        EditScope scope(view());
        fn(*doc);
    }
};

// name labels the failure messages; page is where the edit is made and where undo must bring the
// view back.
struct EditCase {
    const char* name;
    int page;
    std::function<void(Frame&)> run;
};

std::vector<EditCase> editCases() {
    using K = ServiceKind;
    return {
        {"rename a service", kPageTv,
         [](Frame& f) { f.edit([](CTovanelDoc& d) { d.service(K::Tv, 2).setName("Renamed"); }); }},
        {"move a service", kPageTv,
         [](Frame& f) { f.edit([](CTovanelDoc& d) { d.MoveService(K::Tv, 1, 30); }); }},
        {"sort radio", kPageRadio,
         [](Frame& f) { f.edit([](CTovanelDoc& d) { d.SortAlphabetical(K::Radio); }); }},
        {"delete a service", kPageTv,
         [](Frame& f) { f.edit([](CTovanelDoc& d) { d.DeleteService(K::Tv, std::size_t{5}); }); }},
        {"add a satellite", kPageSatellite,
         [](Frame& f) { f.edit([](CTovanelDoc& d) { (void)d.AddSatellite("Newsat"); }); }},
        {"LNB byte", kPageSatellite,
         [](Frame& f) { f.edit([](CTovanelDoc& d) { d.image()[layout::kSatLnb0 + 3] ^= 0x11; }); }},
        {"favourite group", kPageFavorite,
         [](Frame& f) {
             // Flips every bit of one byte in the favourite table, so the image is sure to differ.
             f.edit([](CTovanelDoc& d) { d.image()[layout::kFavoriteTableOffset + 5] ^= 0xFF; });
         }},
        {"nested scopes are one step", kPageTv,
         [](Frame& f) {
             // The outer scope wraps both edits, so the history gets one step for two moves, which
             // the undo count check in everyEditUndoesAndRedoesBitForBit requires.
             EditScope outer(f.view());
             f.edit([](CTovanelDoc& d) { d.MoveService(K::Tv, 0, 1); });
             f.edit([](CTovanelDoc& d) { d.MoveService(K::Tv, 2, 3); });
         }},
        {"open a file", kPageSatellite,
         [](Frame& f) {
             // A list with another model code and other counts, loaded without a file name; the
             // load itself must be one undo step.
             auto other = test::makeRandomDb({.modelCode = 1006, .satellites = 3, .tv = 9, .radio = 2}, 12);
             loadInto(*f.doc, *other);
             f.view().OnDatabaseReplaced();
         }},
    };
}

} // namespace

class TestUndo : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { CSplashWnd::splashEnabled = false; }

    void everyEditUndoesAndRedoesBitForBit() {
        // A fresh Frame for each case, so the history starts empty and undo begins disabled.
        for (const EditCase& c : editCases()) {
            Frame f;
            f.view().OnPageCommand(c.page);
            const Snapshot before = snap(*f.doc);
            QVERIFY2(!f.enabled(res::kCmdEditUndo), c.name);
            c.run(f);
            const Snapshot after = snap(*f.doc);
            QVERIFY2(before != after, c.name);
            QVERIFY2(f.enabled(res::kCmdEditUndo), c.name);
            QVERIFY2(!f.enabled(res::kCmdEditRedo), c.name);
            // Each case, the load and the nested scopes included, must leave exactly one step.
            QCOMPARE(f.view().listOwner().history().undoCount(), std::size_t(1));
            // Undo brings back the page the edit was made on.
            f.view().OnPageCommand(c.page == kPageFavorite ? kPageTv : kPageFavorite);
            QVERIFY(f.router().dispatch(res::kCmdEditUndo));
            QVERIFY2(snap(*f.doc) == before, c.name);
            QCOMPARE(int(f.view().viewPage()), c.page);
            QVERIFY2(f.enabled(res::kCmdEditRedo), c.name);
            QVERIFY(f.router().dispatch(res::kCmdEditRedo));
            QVERIFY2(snap(*f.doc) == after, c.name);
            // After redo the step is back on the undo side, so redo is disabled again.
            QVERIFY2(!f.enabled(res::kCmdEditRedo), c.name);
        }
    }

    void loadsAreMarkedSavedAndUndoToTheOldList() {
        Frame f;
        f.edit([](CTovanelDoc& d) { d.MoveService(ServiceKind::Tv, 0, 9); });
        const Snapshot edited = snap(*f.doc);
        QVERIFY(f.view().isModified());
        auto other = test::makeRandomDb({.modelCode = 1002, .satellites = 2, .tv = 3, .radio = 1}, 14);
        loadInto(*f.doc, *other);
        // Written after loadInto has emptied the clipboard; the check at the end shows that undo
        // leaves it alone.
        f.doc->clipboard().tv[0] = 0x5A;
        // Giving a file name makes the loaded list count as saved, so the mark clears even though
        // the earlier edit is still in the history.
        f.view().OnDatabaseReplaced(test::namedFile(QStringLiteral("other.std")));
        QVERIFY(!f.view().isModified());
        QCOMPARE(f.mark(), QString());
        QVERIFY(f.router().dispatch(res::kCmdEditUndo));
        QVERIFY(snap(*f.doc) == edited);
        QVERIFY(f.view().isModified());
        QCOMPARE(f.mark(), QStringLiteral("*"));
        // The clipboard is not part of a step.
        QCOMPARE(f.doc->clipboard().tv[0], std::uint8_t(0x5A));
    }

    void keystrokesInOneFieldAreOneStep() {
        Frame f;
        f.view().OnPageCommand(kPageSatellite);
        f.frame->show();
        // A field handler that writes what is typed into the image, as the
        // page handlers do.
        auto typeInto = [&f](int id, std::size_t offset) {
            f.view().onNotify(id, Notify::Change, [&f, id, offset] {
                EditScope scope(f.view());
                const QByteArray text = f.view().item<QLineEdit>(id)->text().toLatin1();
                // Characters past the eighth are dropped and shorter text is padded with zeros.
                for (qsizetype i = 0; i < 8; ++i)
                    f.doc->image()[offset + static_cast<std::size_t>(i)] =
                        i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
            });
        };
        typeInto(res::kIdcPcrPid, 40);
        typeInto(res::kIdcPmtPid, 80);
        auto* lower = f.view().item<QLineEdit>(res::kIdcPcrPid);
        auto* upper = f.view().item<QLineEdit>(res::kIdcPmtPid);
        lower->show();
        upper->show();
        // Clearing the fields already runs the handlers and makes edits; closeMerge ends that open
        // step so the typing below cannot join it.
        lower->clear();
        upper->clear();
        f.view().listOwner().history().closeMerge();
        const std::size_t steps = f.view().listOwner().history().undoCount();
        const Snapshot start = snap(*f.doc);
        // Four keystrokes in one field make one step and three in the other make one more, for two
        // steps in all.
        QTest::keyClicks(lower, QStringLiteral("1750"));
        const Snapshot lowerTyped = snap(*f.doc);
        QTest::keyClicks(upper, QStringLiteral("406"));
        QCOMPARE(f.view().listOwner().history().undoCount(), steps + 2);
        QVERIFY(f.router().dispatch(res::kCmdEditUndo));
        QVERIFY(snap(*f.doc) == lowerTyped);
        QVERIFY(f.router().dispatch(res::kCmdEditUndo));
        QVERIFY(snap(*f.doc) == start);
        // Typing after an undo starts a new step.
        QTest::keyClicks(lower, QStringLiteral("1"));
        QTest::keyClicks(lower, QStringLiteral("2"));
        QCOMPARE(f.view().listOwner().history().undoCount(), steps + 1);
        QVERIFY(!f.enabled(res::kCmdEditRedo));
    }

    void modifiedMarkFollowsSaveAndUndo() {
        Frame f;
        // A list without a file is saved nowhere; one opened from a file is.
        QVERIFY(f.view().isModified());
        f.view().OnDatabaseReplaced(test::namedFile(QStringLiteral("start.std")));
        QVERIFY(!f.view().isModified());
        QCOMPARE(f.mark(), QString());
        f.edit([](CTovanelDoc& d) { d.SortAlphabetical(ServiceKind::Tv); });
        QCOMPARE(f.mark(), QStringLiteral("*"));
        // The window title keeps the plain caption; the modification shows only in the pane.
        QCOMPARE(f.frame->windowTitle(), QString::fromUtf8(kFrameCaption));
        // The state after the sort is marked as saved, so this is the state at which the mark is
        // clear.
        f.view().listOwner().savedTo(QStringLiteral("saved.std"), QStringLiteral("saved.std"));
        QCOMPARE(f.mark(), QString());
        f.edit([](CTovanelDoc& d) { d.MoveService(ServiceKind::Tv, 0, 5); });
        QCOMPARE(f.mark(), QStringLiteral("*"));
        // Undo back to the saved state clears the mark, undo past it sets the mark again, and redo
        // back to it clears it once more.
        f.router().dispatch(res::kCmdEditUndo);
        QCOMPARE(f.mark(), QString());
        f.router().dispatch(res::kCmdEditUndo);
        QCOMPARE(f.mark(), QStringLiteral("*"));
        f.router().dispatch(res::kCmdEditRedo);
        QCOMPARE(f.mark(), QString());
        // A write outside any scope is still caught before a save.
        f.doc->image()[7] ^= 1;
        // The raw byte write made no step, yet the check still finds a change and asks once; with
        // no answer scripted the prompter says No, and the call returns true.
        QVERIFY(f.view().confirmDiscardChanges()); // unscripted: No
        QCOMPARE(f.prompter.shown.size(), std::size_t(1));
        QCOMPARE(f.mark(), QStringLiteral("*"));
    }

    void closingAModifiedListAsksFirst_data() {
        // answer is the reply to "Save changes?", saveSucceeds decides whether the name asker
        // gives a name, closes is whether the window closes, and saves is how many names are asked
        // for; a failed save keeps the window open.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveSucceeds");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("saves");
        QTest::newRow("yes, saved") << int(PromptAnswer::Yes) << true << true << 1;
        QTest::newRow("yes, save failed") << int(PromptAnswer::Yes) << false << false << 1;
        QTest::newRow("no") << int(PromptAnswer::No) << true << true << 0;
        QTest::newRow("cancel") << int(PromptAnswer::Cancel) << true << false << 0;
    }
    void closingAModifiedListAsksFirst() {
        QFETCH(int, answer);
        QFETCH(bool, saveSucceeds);
        QFETCH(bool, closes);
        QFETCH(int, saves);
        Frame f;
        f.saveSucceeds = saveSucceeds;
        f.frame->show();
        f.edit([](CTovanelDoc& d) { d.MoveService(ServiceKind::Radio, 0, 3); });
        const Snapshot edited = snap(*f.doc);
        // One scripted answer for the single question the close asks.
        f.prompter.choices.push_back(PromptAnswer(answer));
        QCOMPARE(f.frame->close(), closes);
        QCOMPARE(f.frame->isVisible(), !closes);
        QCOMPARE(f.saves, saves);
        QCOMPARE(f.prompter.shown.size(), std::size_t(1));
        QCOMPARE(f.prompter.shown[0].text, std::string("Save changes?"));
        QCOMPARE(f.prompter.shown[0].caption, std::string("Warnning"));
        QVERIFY(f.prompter.shown[0].icon == PromptIcon::Warning);
        // Nothing is lost by answering.
        QVERIFY(snap(*f.doc) == edited);
        QVERIFY(f.view().listOwner().history().canUndo());
    }

    // Undo goes back to the page, the row and the scroll position of the edit.
    void undoReturnsToThePlaceOfTheEdit() {
        Frame f;
        f.frame->show();
        f.view().OnPageCommand(kPageTv);
        CServiceListBox& list = f.view().serviceList();
        QVERIFY(list.count() > 30);
        // Row 30 is selected and the list is scrolled down before the edit, so all three can be
        // compared after undo.
        list.SetCurSel(30);
        list.verticalScrollBar()->setValue(20);
        // The value is read back, since the scroll bar clamps what setValue gives it; it must
        // still be above 0 to prove anything.
        const int top = list.verticalScrollBar()->value();
        QVERIFY(top > 0);
        f.edit([](CTovanelDoc& d) { d.DeleteService(ServiceKind::Tv, 30); });
        f.view().OnPageCommand(kPageRadio);
        f.router().dispatch(res::kCmdEditUndo);
        QCOMPARE(int(f.view().viewPage()), int(kPageTv));
        QCOMPARE(list.selectedRow(), 30);
        QCOMPARE(list.verticalScrollBar()->value(), top);
    }

    // Open and a read from the receiver ask "Save changes?" first; Cancel
    // ends the command with nothing asked or read, No goes on.
    void openAndReadOnAModifiedListAskFirst_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("answer");
        QTest::newRow("open, cancel") << int(res::kCmdFileOpen) << int(PromptAnswer::Cancel);
        QTest::newRow("open, no") << int(res::kCmdFileOpen) << int(PromptAnswer::No);
        QTest::newRow("read, cancel") << int(res::kCmdUploadInfo) << int(PromptAnswer::Cancel);
        QTest::newRow("read, no") << int(res::kCmdUploadInfo) << int(PromptAnswer::No);
    }
    void openAndReadOnAModifiedListAskFirst() {
        QFETCH(int, command);
        QFETCH(int, answer);
        Frame f;
        test::FakeFileChooser chooser;
        // The fake chooser records the file dialogs that are shown and cancels them.
        f.view().setFileChooser(&chooser);
        f.edit([](CTovanelDoc& d) { d.MoveService(ServiceKind::Tv, 0, 3); });
        const Snapshot edited = snap(*f.doc);
        f.prompter.choices.push_back(PromptAnswer(answer));
        // A read goes on to the receiver's own question; "No" to it keeps the
        // list. An open asks nothing more: its dialog is cancelled here.
        f.prompter.answers.push_back(false);
        f.router().dispatch(command);
        QVERIFY(!f.prompter.shown.empty());
        QCOMPARE(f.prompter.shown[0].text, std::string("Save changes?"));
        // Cancel stops before any file dialog; No on open shows the file dialog once; No on read
        // goes on to the receiver's question.
        if (answer == int(PromptAnswer::Cancel)) {
            QCOMPARE(f.prompter.shown.size(), std::size_t(1));
            QVERIFY(chooser.shown.empty());
        } else if (command == res::kCmdFileOpen) {
            QCOMPARE(f.prompter.shown.size(), std::size_t(1));
            QCOMPARE(chooser.openFolders.size(), 1);
        } else {
            QVERIFY(f.prompter.shown.size() >= 2);
            QCOMPARE(f.prompter.shown[1].text, std::string("Cihazdaki liste açık listenin yerine mi geçsin, yanına mı alınsın?"));
        }
        // No row saves, and the list and its modified state stay as the edit left them.
        QCOMPARE(f.saves, 0);
        QVERIFY(snap(*f.doc) == edited);
        QVERIFY(f.view().isModified());
    }

    void unmodifiedOrEmptyListClosesWithoutAQuestion() {
        Frame f;
        f.view().OnDatabaseReplaced(test::namedFile(QStringLiteral("start.std")));
        f.frame->show();
        f.edit([](CTovanelDoc& d) { d.MoveService(ServiceKind::Tv, 0, 3); });
        // Undo back to the state loaded from the file means nothing is unsaved, so
        // confirmDiscardChanges returns true without asking.
        f.router().dispatch(res::kCmdEditUndo);
        QVERIFY(f.view().confirmDiscardChanges());
        f.edit([](CTovanelDoc& d) { d.MoveService(ServiceKind::Tv, 0, 3); });
        // After this edit the list is emptied and replaced with no file; closing it must not ask
        // either.
        f.doc->setHasData(false);
        f.view().OnDatabaseReplaced();
        QVERIFY(f.frame->close());
        QVERIFY(f.prompter.shown.empty());
    }

    void undoWaitsForARunningTransfer() {
        Frame f;
        f.edit([](CTovanelDoc& d) { d.MoveService(ServiceKind::Tv, 0, 3); });
        const Snapshot edited = snap(*f.doc);
        // While a transfer runs, undo is disabled, and a direct call to OnEditUndo must change
        // nothing; afterwards undo is enabled again.
        f.view().setTransferRunning(true);
        QVERIFY(!f.enabled(res::kCmdEditUndo));
        f.view().listOwner().OnEditUndo();
        QVERIFY(snap(*f.doc) == edited);
        f.view().setTransferRunning(false);
        QVERIFY(f.enabled(res::kCmdEditUndo));
    }

    // A list without favourite groups gets the default ones where it
    // arrives, inside the load; showing the favourite page writes nothing, so
    // undo and redo stay free.
    void defaultGroupsComeWithTheLoadNotWithTheFill() {
        // A list built with no favourite groups, which receives 4 default groups as it loads.
        Frame f(0);
        f.view().OnDatabaseReplaced(test::namedFile(QStringLiteral("start.std")));
        QCOMPARE(int(f.doc->systemSettings().favoriteGroupCount()), 4);
        // The groups are not in the file: the list differs from it until saved.
        QVERIFY(f.view().isModified());
        const Snapshot loaded = snap(*f.doc);
        f.view().OnPageCommand(kPageTv);
        f.edit([](CTovanelDoc& d) { d.service(ServiceKind::Tv, 2).setName("Renamed"); });
        const Snapshot renamed = snap(*f.doc);
        // Showing the favourite page writes nothing, so the document still equals the renamed
        // state and the redo step is kept.
        f.view().OnPageCommand(kPageFavorite);
        QVERIFY(snap(*f.doc) == renamed);
        QVERIFY(f.router().dispatch(res::kCmdEditUndo));
        // Undo goes back to the loaded state with the default groups already in it, which shows
        // they came with the load and not with a later fill.
        QVERIFY(snap(*f.doc) == loaded);
        QVERIFY(f.enabled(res::kCmdEditRedo));
        f.view().OnPageCommand(kPageFavorite);
        QVERIFY(f.router().dispatch(res::kCmdEditRedo));
        QVERIFY(snap(*f.doc) == renamed);

        // Deleting the last group brings the defaults in the same step: one
        // undo gives the deleted group back.
        Frame one(1);
        one.view().OnPageCommand(kPageFavorite);
        one.editor().favoritePage().FillFavoritePage(0);
        const Snapshot before = snap(*one.doc);
        const std::size_t steps = one.steps();
        one.prompter.answers = {true};
        one.editor().favoritePage().DeleteFavoriteGroup();
        QCOMPARE(int(one.doc->systemSettings().favoriteGroupCount()), 4);
        // Removing the last group and adding the 4 defaults count as a single step.
        QCOMPARE(one.steps(), steps + 1);
        QVERIFY(one.router().dispatch(res::kCmdEditUndo));
        QVERIFY(snap(*one.doc) == before);
        QVERIFY(one.enabled(res::kCmdEditRedo));
    }

    // Typing into one detail field of two services is two steps, and so is
    // going back to the first service and typing again.
    void typingEndsWhenTheSelectedServiceChanges() {
        Frame f;
        f.view().OnPageCommand(kPageTv);
        auto* pmt = f.view().item<QLineEdit>(res::kIdcPmtPid);
        // Selecting the row first and then selecting all the field's text makes the typing replace
        // the PMT PID of that service.
        const auto typeOn = [&](int row, const char* text) {
            f.list().setCurrentRow(row);
            pmt->selectAll();
            QTest::keyClicks(pmt, QString::fromLatin1(text));
        };
        const std::size_t steps = f.steps();
        const unsigned second = f.doc->service(ServiceKind::Tv, 2).pmtPid();
        typeOn(1, "100");
        QCOMPARE(f.steps(), steps + 1);
        typeOn(2, "200");
        QCOMPARE(int(f.doc->service(ServiceKind::Tv, 2).pmtPid()), 200);
        QCOMPARE(f.steps(), steps + 2);
        // Row 1 was typed on before, yet this typing is a new step, because another service was
        // selected in between.
        typeOn(1, "300");
        QCOMPARE(f.steps(), steps + 3);
        QVERIFY(f.router().dispatch(res::kCmdEditUndo));
        QVERIFY(f.router().dispatch(res::kCmdEditUndo));
        // Two undos take back the typings of 300 and 200, leaving the first one's 100 on service
        // 1.
        QCOMPARE(int(f.doc->service(ServiceKind::Tv, 1).pmtPid()), 100);
        QCOMPARE(f.doc->service(ServiceKind::Tv, 2).pmtPid(), second);
        // Undo brought back the service the typing was on.
        QCOMPARE(f.list().serviceOfRow(f.list().GetCurSel()), 2);
    }

    // On a filtered list the place of an edit is the service, not the row:
    // after undo the same service is selected and the filter stays.
    void undoOnAFilteredListSelectsTheSameService() {
        Frame f;
        f.frame->show();
        f.edit([](CTovanelDoc& d) {
            // Two services are given names that contain the filter text, so the filter leaves
            // exactly two rows.
            d.service(ServiceKind::Tv, 20).setName("Qxq one");
            d.service(ServiceKind::Tv, 25).setName("Qxq two");
        });
        f.view().OnPageCommand(kPageTv);
        ServicePage& page = f.editor().servicePage();
        page.setFilterText(QStringLiteral("qxq"));
        QCOMPARE(f.list().GetCount(), 2);
        f.list().setCurrentRow(1);
        // Row 1 of the filtered list is service 25, not row 25 of the full list.
        QCOMPARE(f.list().serviceOfRow(1), 25);
        const Snapshot before = snap(*f.doc);
        // Toggles the scrambled flag of the selected service as a single edit.
        page.OnFlagClicked(res::kIdcScrambled);
        QVERIFY(snap(*f.doc) != before);
        f.view().OnPageCommand(kPageRadio);
        QVERIFY(f.router().dispatch(res::kCmdEditUndo));
        QVERIFY(snap(*f.doc) == before);
        QCOMPARE(int(f.view().viewPage()), int(kPageTv));
        QCOMPARE(page.filterEdit().text(), QStringLiteral("qxq"));
        QCOMPARE(f.list().GetCount(), 2);
        // The selection follows service 25 through undo and redo while the filter is still on.
        QCOMPARE(f.list().serviceOfRow(f.list().GetCurSel()), 25);
        QVERIFY(f.router().dispatch(res::kCmdEditRedo));
        QCOMPARE(f.list().serviceOfRow(f.list().GetCurSel()), 25);
    }

    // A drag over many rows is one step, whatever turns the dispatcher took.
    void aDragIsOneStep() {
        Frame f;
        // A tall window keeps rows 3 to 15 in view, so each one has a point to move the mouse to.
        f.frame->resize(f.frame->width(), 1000);
        f.frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        f.view().OnPageCommand(kPageTv);
        const Snapshot before = snap(*f.doc);
        const std::size_t steps = f.steps();
        QWidget* port = f.list().viewport();
        QTest::mousePress(port, Qt::LeftButton, {}, f.rowPoint(3));
        for (int row = 4; row <= 15; ++row) {
            QTest::mouseMove(port, f.rowPoint(row));
            // Runs the queued actions after each move, so the drag makes many edits, all of which
            // must still form one step.
            f.editor().dispatcher().DispatchPendingActions();
        }
        // The final move and the release land 1 pixel below the centre of row 15, and the drag
        // must end with row 15 selected.
        QTest::mouseMove(port, f.rowPoint(15) + QPoint(0, 1));
        QTest::mouseRelease(port, Qt::LeftButton, {}, f.rowPoint(15) + QPoint(0, 1));
        f.editor().dispatcher().DispatchPendingActions();
        QCOMPARE(f.list().GetCurSel(), 15);
        QVERIFY(snap(*f.doc) != before);
        QCOMPARE(f.steps(), steps + 1);
        QVERIFY(f.router().dispatch(res::kCmdEditUndo));
        QVERIFY(snap(*f.doc) == before);
        // The next drag is a step of its own.
        QTest::mousePress(port, Qt::LeftButton, {}, f.rowPoint(5));
        QTest::mouseMove(port, f.rowPoint(6));
        QTest::mouseMove(port, f.rowPoint(6) + QPoint(0, 1));
        QTest::mouseRelease(port, Qt::LeftButton, {}, f.rowPoint(6) + QPoint(0, 1));
        f.editor().dispatcher().DispatchPendingActions();
        // The undo took the first drag back to steps, and this drag adds a single step of its own,
        // which also drops the redo.
        QCOMPARE(f.steps(), steps + 1);
        QVERIFY(!f.enabled(res::kCmdEditRedo));
    }

    void keysAndMenu() {
        // Ctrl+Z undoes, while both Ctrl+Y and Ctrl+Shift+Z redo.
        QCOMPARE(AcceleratorTable::commandFor(QKeyCombination(Qt::ControlModifier, Qt::Key_Z)),
                 int(res::kCmdEditUndo));
        QCOMPARE(AcceleratorTable::commandFor(QKeyCombination(Qt::ControlModifier, Qt::Key_Y)),
                 int(res::kCmdEditRedo));
        QCOMPARE(
            AcceleratorTable::commandFor(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)),
            int(res::kCmdEditRedo));
        Frame f;
        // The action text holds the menu label before a tab and the shortcut after it, so only the
        // part before the tab is compared.
        QCOMPARE(f.router().action(res::kCmdEditUndo)->text().section(QLatin1Char('\t'), 0, 0),
                 QStringLiteral("Geri al"));
        QCOMPARE(f.router().action(res::kCmdEditRedo)->text().section(QLatin1Char('\t'), 0, 0),
                 QStringLiteral("Yinele"));
    }
};

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
