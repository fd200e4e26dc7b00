// The editor built without a main frame holds a list for each list read: a
// read-only list beside the one shown comes and goes without touching the
// shown list's file, history or unsaved mark, and the shown list's owner
// writes its file itself. Every outcome is judged by the files on disk.
#include "app/editorassembly.h"
#include "app/splashwnd.h"
#include "document/openlist.h"
#include "fakechoosers.h"
#include "pages/favoritepage.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "tempdir.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QTest>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

// A complete list: opening it adds nothing, so it equals its file.
std::unique_ptr<CTovanelDoc> namedList(const char* firstSatellite) {
    auto doc = test::makeLoadedDoc(1000);
    test::laySatellite(*doc, 0, firstSatellite, 3);
    addDefaultFavoriteGroups(*doc);
    return doc;
}

struct Editor {
    std::unique_ptr<CTovanelDoc> doc = test::makeDoc();
    test::FakePrompter prompter;
    test::FakeFileChooser chooser;
    CommandRouter router;
    std::unique_ptr<EditorAssembly> editor;

    Editor() {
        doc->setPrompter(&prompter);
        editor = std::make_unique<EditorAssembly>(*doc, router);
        editor->view().setFileChooser(&chooser);
        router.setUpdateQuery([this](int id) { return editor->view().OnUpdateCommand(id); });
        editor->view().OnInitialUpdate();
    }
    // A user's edit of the shown list: the LNB power box.
    void edit() { editor->view().item<QCheckBox>(res::kIdcLnbPower)->click(); }
};

} // namespace

class TestOpenLists : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TempDir> m_dir;
    QString dir() const { return QString::fromStdString(m_dir->path().string()); }
    // a.std holds "Alpha", b.std "Beta"; a model-1000 list is written with
    // "[Normal]" before its suffix.
    QString m_a, m_b, m_savedA, m_savedB;

  private slots:
    void initTestCase() { CSplashWnd::splashEnabled = false; }
    void init() {
        m_dir = std::make_unique<test::TempDir>();
        m_a = dir() + "/a.std";
        m_b = dir() + "/b.std";
        m_savedA = dir() + "/a[Normal].std";
        m_savedB = dir() + "/b[Normal].std";
        QVERIFY(test::writeStd(*namedList("Alpha"), m_a));
        QVERIFY(test::writeStd(*namedList("Beta"), m_b));
    }

    void aReadOnlyListComesAndGoesBesideTheShownOne() {
        Editor e;
        const QByteArray fileA = test::fileBytes(m_a);
        const QByteArray fileB = test::fileBytes(m_b);
        e.chooser.openAnswers = {m_a};
        QVERIFY(e.router.dispatch(res::kCmdFileOpen));
        e.edit();
        const QByteArray edited = test::stdBytes(*e.doc);
        QVERIFY(edited != fileA);

        OpenList& other = e.editor->addReadOnlyList();
        QCOMPARE(e.editor->lists().size(), std::size_t(2));
        QVERIFY(other.open(m_b));
        // It holds what b.std holds, in a document of its own.
        QCOMPARE(test::stdBytes(other.doc()), fileB);
        QCOMPARE(test::stdBytes(*e.doc), edited);
        // Read only: nothing of it reaches a disk, whichever way it is asked.
        e.chooser.saveAnswers = {m_b};
        QVERIFY(!other.owner().save());
        QVERIFY(!other.owner().saveAs());
        QVERIFY(!other.owner().saveTo(m_b, m_b));
        QVERIFY(!QFileInfo::exists(m_savedB));
        QCOMPARE(test::fileBytes(m_b), fileB);
        // A refused file leaves it as it was.
        QFile junk(dir() + "/junk.std");
        QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a list") > 0);
        junk.close();
        QVERIFY(!other.open(junk.fileName()));
        QCOMPARE(test::stdBytes(other.doc()), fileB);
        e.editor->dropList(other);
        QCOMPARE(e.editor->lists().size(), std::size_t(1));
        QCOMPARE(test::stdBytes(*e.doc), edited);

        // The mark: an open asks "Save changes?" first (cancelled here).
        e.prompter.shown.clear();
        e.prompter.choices = {PromptAnswer::Cancel};
        e.chooser.openAnswers = {m_b};
        QVERIFY(e.router.dispatch(res::kCmdFileOpen));
        QCOMPARE(e.prompter.texts(), std::vector<std::string>{"Save changes?"});
        // The file: Ctrl+S writes next to a.std without asking for a name.
        QVERIFY(e.router.dispatch(res::kCmdFileSave));
        QVERIFY(e.chooser.saveFolders.isEmpty());
        QCOMPARE(test::fileBytes(m_savedA), edited);
        // The history: the edit is still the step to undo.
        QVERIFY(e.router.dispatch(res::kCmdEditUndo));
        QVERIFY(e.router.dispatch(res::kCmdFileSave));
        QCOMPARE(test::fileBytes(m_savedA), fileA);
        QCOMPARE(test::fileBytes(m_a), fileA);
        QCOMPARE(test::fileBytes(m_b), fileB);
    }

    // "Save changes?" answered Yes writes through the list's owner, not
    // through whatever the Save command is bound to.
    void yesToSaveChangesWritesWithoutTheSaveCommand_data() {
        QTest::addColumn<bool>("named"); // opened from a file, or read without one
        QTest::newRow("the list's own file") << true;
        QTest::newRow("a name asked for") << false;
    }
    void yesToSaveChangesWritesWithoutTheSaveCommand() {
        QFETCH(bool, named);
        Editor e;
        e.chooser.openAnswers = {m_a};
        QVERIFY(e.router.dispatch(res::kCmdFileOpen));
        if (!named)
            e.editor->view().OnDatabaseReplaced(e.editor->shownList().owner().receivedFile());
        e.edit();
        const QByteArray edited = test::stdBytes(*e.doc);
        e.router.setHandler(res::kCmdFileSave, [] {});
        e.router.setHandler(res::kCmdFileSaveAs, [] {});
        const QString saved = dir() + "/c[Normal].std";
        e.chooser.saveAnswers = {dir() + "/c"};
        e.prompter.choices = {PromptAnswer::Yes};
        QVERIFY(e.editor->view().confirmDiscardChanges());
        QCOMPARE(test::fileBytes(named ? m_savedA : saved), edited);
        QCOMPARE(QFileInfo::exists(saved), !named);
        QCOMPARE(e.chooser.saveFolders.size(), named ? 0 : 1);
    }
};

QTEST_MAIN(TestOpenLists)
#include "test_openlists.moc"
