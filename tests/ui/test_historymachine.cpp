// The undo history's invariants, checked by a seeded random walk of user
// actions against the real editor (offscreen): edits on every page, deletes,
// sorts, drags, favourite groups, open, save, save as, a list read from the
// receiver, undo, redo and closing with each answer. After every action the
// document, the file it belongs to, the modified mark and the undo and redo
// commands are compared with a plain model the test keeps: a list of image
// snapshots with a position in it.
//
// TOVANEL_HISTORY_SEED=<n> replays one seed; TOVANEL_HISTORY_STEPS=<n> sets
// the length of each walk.
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "commands/dispatcher.h"
#include "commands/filecommands.h"
#include "datafile/satellitefile.h"
#include "document/listowner.h"
#include "fakechoosers.h"
#include "isolatedsettings.h"
#include "pages/favoritepage.h"
#include "pages/servicepage.h"
#include "randomdb.h"
#include "resources/commandids.h"
#include "resources/form.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/favoritelistbox.h"
#include "widgets/servicelistbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <deque>
#include <optional>
#include <random>
#include <sstream>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

using test::snap;
using test::Snapshot;

// The record typing goes into: the page and what it has selected.
struct Record {
    int page = -1;
    int item = -1;
    int tpRow = -1;
    int tuner = 0;
    bool operator==(const Record&) const = default;
};

// A step of the model: the state it leads to, and for a load the files on
// both sides.
struct ModelStep {
    Snapshot after;
    std::optional<DocumentFile> filesBefore;
    std::optional<DocumentFile> filesAfter;
};

// What the history should be: the base state, the steps up to `pos` done,
// the ones after it undone, which state is saved, and the file.
struct Model {
    Snapshot base;
    std::deque<ModelStep> steps;
    std::size_t pos = 0; // steps done
    long saved = 0;      // the saved position; -1 when no longer reachable
    DocumentFile file;
    // What the next edit may join: the keystrokes into one field of one
    // record, or the moves of one drag.
    struct Open {
        std::string id;
        std::optional<Record> record; // typing only: a new record ends it
    };
    std::optional<Open> typing;

    const Snapshot& now() const { return pos == 0 ? base : steps[pos - 1].after; }

    void dropRedo() {
        steps.resize(pos);
        if (saved > static_cast<long>(pos))
            saved = -1;
    }

    void push(const Snapshot& s, std::optional<DocumentFile> before = {},
              std::optional<DocumentFile> after = {}) {
        dropRedo();
        steps.push_back({s, std::move(before), std::move(after)});
        ++pos;
        while (steps.size() > EditHistory::kDefaultLimit) {
            base = steps.front().after;
            steps.pop_front();
            --pos;
            saved = saved <= 0 ? -1 : saved - 1;
        }
    }
};

const char* const kAnswerNames[] = {"yes", "no", "cancel"};

class Machine {
  public:
    explicit Machine(std::uint32_t seed) : m_rng(seed) {
        auto doc = test::makeRandomDb(
            {.modelCode = 1000, .satellites = 4, .tv = 30, .radio = 12, .groups = 3}, seed);
        doc->setPrompter(&m_prompter);
        m_doc = std::move(doc);
        m_frame = std::make_unique<CMainFrame>(*m_doc);
        view().setFileChooser(&m_chooser);
        view().OnInitialUpdate();
        // Two lists on disk to open: one with groups, one without.
        for (int i = 0; i < 2; ++i) {
            auto list = test::makeRandomDb({.modelCode = static_cast<std::uint16_t>(1000 + i),
                                            .satellites = 3,
                                            .tv = 20,
                                            .radio = 8,
                                            .groups = static_cast<std::size_t>(i == 0 ? 2 : 0)},
                                           seed + 100 + static_cast<std::uint32_t>(i));
            const QString path = m_dir.filePath(QStringLiteral("list%1.std").arg(i));
            test::writeStd(*list, path);
            m_files.push_back(path);
        }
        m_model.base = snap(*m_doc);
        m_model.file = view().documentFile();
        m_frame->show();
    }

    CTovanelView& view() { return m_frame->view(); }
    CommandRouter& router() { return m_frame->router(); }

    // One random action, then the comparison. Returns an error or nothing.
    std::optional<std::string> step() {
        const int kind = pick(100);
        std::string what;
        if (!m_doc->m_hasData)
            what = openFile();
        else if (kind < 8)
            what = switchPage();
        else if (kind < 16)
            what = selectRow();
        else if (kind < 28)
            what = typeDetail();
        else if (kind < 33)
            what = clickFlag();
        else if (kind < 37)
            what = deleteService();
        else if (kind < 40)
            what = sortServices();
        else if (kind < 45)
            what = drag();
        else if (kind < 48)
            what = clipboard();
        else if (kind < 51)
            what = filter();
        else if (kind < 56)
            what = satelliteEdit();
        else if (kind < 61)
            what = favoriteEdit();
        else if (kind < 74)
            what = undoRedo(true);
        else if (kind < 82)
            what = undoRedo(false);
        else if (kind < 86)
            what = save(false);
        else if (kind < 88)
            what = save(true);
        else if (kind < 93)
            what = openFile();
        else if (kind < 96)
            what = receive();
        else
            what = closeWindow();
        m_prompter.answers.clear();
        m_prompter.choices.clear();
        m_chooser.openAnswers.clear();
        m_chooser.saveAnswers.clear();
        m_log.push_back(what);
        if (m_log.size() > 12)
            m_log.pop_front();
        return check();
    }

    std::string log() const {
        std::ostringstream out;
        for (const std::string& s : m_log)
            out << "  " << s << "\n";
        return out.str();
    }

  private:
    int pick(int n) { return static_cast<int>(m_rng() % static_cast<std::uint32_t>(n)); }

    Record record() {
        Record r;
        r.page = view().viewPage();
        if (r.page == kPageTv || r.page == kPageRadio)
            r.item = view().serviceList().serviceOfRow(view().serviceList().GetCurSel());
        else if (r.page == kPageSatellite) {
            r.item = view().item<QComboBox>(res::kIdcSatelliteCombo)->currentIndex();
            r.tpRow = view().tpList().selectedRow();
        }
        r.tuner = view().tunerIndex();
        return r;
    }

    // An action that may have changed the document: a new step when it did.
    void edited() {
        const Snapshot s = snap(*m_doc);
        if (s != m_model.now()) {
            m_model.push(s);
            m_model.typing.reset();
        }
    }

    // Keystrokes into a field of the current record, or a move of a drag:
    // they join the last step while it came from the same field and record
    // (or the same drag), is not the saved state, and still changes something.
    void merged(const std::string& id, const std::optional<Record>& r) {
        const Snapshot s = snap(*m_doc);
        if (s == m_model.now())
            return;
        const bool merge = m_model.typing && m_model.typing->id == id && m_model.typing->record == r &&
                           m_model.pos > 0 && m_model.saved != static_cast<long>(m_model.pos);
        if (!merge) {
            m_model.push(s);
            m_model.typing = Model::Open{id, r};
            return;
        }
        m_model.dropRedo();
        m_model.steps.back().after = s;
        const Snapshot& before = m_model.pos >= 2 ? m_model.steps[m_model.pos - 2].after : m_model.base;
        if (s == before) {
            // Typed and erased again: the step is gone, the next keys start anew.
            m_model.steps.pop_back();
            --m_model.pos;
            m_model.typing.reset();
        }
    }

    void typed(int field, const Record& r) { merged("type " + std::to_string(field), r); }

    // A selection or page change ends the typing on the record left.
    void moved() {
        if (m_model.typing && m_model.typing->record && *m_model.typing->record != record())
            m_model.typing.reset();
    }

    std::string switchPage() {
        const int page = pick(4);
        router().dispatch(res::kCmdPageSatellite + page);
        moved();
        return "page " + std::to_string(page);
    }

    std::string selectRow() {
        const int page = view().viewPage();
        if (page == kPageTv || page == kPageRadio) {
            CServiceListBox& list = view().serviceList();
            if (list.count() == 0)
                return "select: empty";
            const int row = pick(list.count());
            list.setCurrentRow(row);
            moved();
            return "select row " + std::to_string(row);
        }
        if (page == kPageSatellite) {
            auto* combo = view().item<QComboBox>(res::kIdcSatelliteCombo);
            if (combo->count() == 0)
                return "select satellite: none";
            const int i = pick(combo->count());
            combo->setCurrentIndex(i);
            emit combo->activated(i);
            moved();
            return "select satellite " + std::to_string(i);
        }
        auto* combo = view().item<QComboBox>(res::kIdcFavoriteCombo);
        if (combo->count() == 0)
            return "select group: none";
        const int g = pick(combo->count());
        combo->setCurrentIndex(g);
        emit combo->activated(g);
        CFavoriteListBox& list = view().favoriteList();
        if (list.count() > 0)
            list.setCurrentRow(pick(list.count()));
        moved();
        return "select group " + std::to_string(g);
    }

    std::string typeDetail() {
        const int page = view().viewPage();
        int field = 0;
        if (page == kPageTv || page == kPageRadio) {
            static constexpr int kFields[] = {res::kIdcServiceId, res::kIdcPmtPid, res::kIdcPcrPid,
                                              res::kIdcAudioPid, res::kIdcVideoPid};
            field = kFields[pick(page == kPageTv ? 5 : 4)];
        } else if (page == kPageSatellite) {
            field = res::kIdcLowerLnb;
        } else {
            return "type: favourite page";
        }
        auto* edit = view().item<QLineEdit>(field);
        if (!edit->isVisible() || !edit->isEnabled())
            return "type: field hidden";
        const Record r = record();
        // A few keys: a digit appended or the last one erased.
        std::string keys;
        for (int k = 1 + pick(3); k > 0; --k) {
            if (pick(4) == 0) {
                QTest::keyClick(edit, Qt::Key_Backspace);
                keys += "<bs>";
            } else {
                const char digit = static_cast<char>('0' + pick(10));
                QTest::keyClick(edit, digit);
                keys += digit;
            }
            typed(field, r);
        }
        return "type " + std::to_string(field) + " '" + keys + "'";
    }

    std::string clickFlag() {
        const auto kind = view().servicePage().shownKind();
        if (!kind)
            return "flag: no service page";
        static constexpr int kFlags[] = {res::kIdcScrambled, res::kIdcLocked, res::kIdcSkip};
        const int id = kFlags[pick(3)];
        view().servicePage().OnFlagClicked(id);
        edited();
        return "flag " + std::to_string(id);
    }

    std::string deleteService() {
        CServiceListBox& list = view().serviceList();
        if (!view().servicePage().shownKind() || list.GetCurSel() < 0)
            return "delete: nothing selected";
        m_prompter.answers = {true};
        QTest::keyClick(&list, Qt::Key_Delete);
        m_prompter.answers.clear();
        view().dispatcher().DispatchPendingActions();
        edited();
        moved();
        return "delete service";
    }

    std::string sortServices() {
        const auto kind = view().servicePage().shownKind();
        if (!kind)
            return "sort: no service page";
        const int mode = pick(4);
        router().dispatch(
            (*kind == ServiceKind::Tv ? res::kCmdTvSortAlphabetical : res::kCmdRadioSortAlphabetical) + mode);
        edited();
        moved();
        return "sort " + std::to_string(mode + 1);
    }

    // A drag as the list leaves it: a press, then several turns of the
    // dispatcher each moving the row one or more places.
    std::string drag() {
        CServiceListBox& list = view().serviceList();
        if (!view().servicePage().shownKind() || list.count() < 2)
            return "drag: no rows";
        const int from = pick(list.count());
        list.SetCurSel(from);
        list.startGesture();
        std::string path = std::to_string(from);
        int at = from;
        for (int hops = 1 + pick(4); hops > 0; --hops) {
            const int to = pick(list.count());
            list.postDrag(at, to);
            at = to;
            view().dispatcher().DispatchPendingActions();
            // Each move is recorded as it happens, into the drag's one step.
            merged("drag " + std::to_string(list.gesture()), std::nullopt);
            path += ">" + std::to_string(to);
        }
        moved();
        return "drag " + path;
    }

    std::string clipboard() {
        if (!view().servicePage().shownKind())
            return "clipboard: no service page";
        static constexpr int kCommands[] = {res::kCmdEditCopy, res::kCmdEditCut, res::kCmdEditPaste};
        const int i = pick(3);
        router().dispatch(kCommands[i]);
        edited();
        moved();
        return std::string("clipboard ") + (i == 0 ? "copy" : i == 1 ? "cut" : "paste");
    }

    std::string filter() {
        if (!view().servicePage().shownKind())
            return "filter: no service page";
        static const char* const kTexts[] = {"", "a", "e", "1"};
        const char* text = kTexts[pick(4)];
        view().servicePage().setFilterText(QString::fromLatin1(text));
        moved();
        return std::string("filter '") + text + "'";
    }

    std::string satelliteEdit() {
        if (view().viewPage() != kPageSatellite)
            return "satellite edit: other page";
        static constexpr int kBoxes[] = {res::kIdcLnbPower, res::kIdcSw12V, res::kIdcTone22k};
        auto* box = view().item<QCheckBox>(kBoxes[pick(3)]);
        if (!box->isVisible() || !box->isEnabled())
            return "satellite edit: box hidden";
        box->click();
        edited();
        return "satellite box " + box->objectName().toStdString();
    }

    std::string favoriteEdit() {
        if (view().viewPage() != kPageFavorite)
            return "favourite edit: other page";
        FavoritePage& page = view().favoritePage();
        if (pick(3) == 0) {
            m_prompter.answers = {true};
            page.DeleteFavoriteGroup();
            m_prompter.answers.clear();
            edited();
            moved();
            return "delete group";
        }
        if (view().favoriteList().GetCurSel() < 0)
            return "remove entry: none selected";
        page.RemoveFavoriteEntry();
        edited();
        moved();
        return "remove entry";
    }

    std::string undoRedo(bool undo) {
        const bool did = router().dispatch(undo ? res::kCmdEditUndo : res::kCmdEditRedo);
        if (!did)
            return undo ? "undo: none" : "redo: none";
        m_model.typing.reset();
        if (undo ? m_model.pos == 0 : m_model.pos == m_model.steps.size()) {
            m_mismatch = undo ? "undo ran where the model has no step" : "redo ran where the model has none";
            return undo ? "undo" : "redo";
        }
        const ModelStep& s = m_model.steps[undo ? m_model.pos - 1 : m_model.pos];
        if (undo) {
            if (s.filesBefore)
                m_model.file = *s.filesBefore;
            --m_model.pos;
        } else {
            if (s.filesAfter)
                m_model.file = *s.filesAfter;
            ++m_model.pos;
        }
        return undo ? "undo" : "redo";
    }

    QString tagged(const QString& path) const {
        return fromNativePath(m_doc->ApplyModelTag(toNativePath(path)));
    }

    // Saves as the editor's Save does: to the list's file, or under a new
    // name when it has none (or always for Save As). True when written.
    bool saveModel(bool as, std::string& what) {
        if (!as && m_model.file.named) {
            // Written without a question only where it is the same file.
            const QString target = tagged(m_model.file.path);
            if (QFileInfo::exists(target) && target != m_model.file.lastFile)
                m_prompter.answers.push_back(true);
            m_expectWrite = target;
            what += " to " + QFileInfo(target).fileName().toStdString();
            return true;
        }
        if (pick(6) == 0) {
            m_chooser.saveAnswers.push_back(std::nullopt);
            what += " (dialog cancelled)";
            return false;
        }
        const QString path = m_dir.filePath(QStringLiteral("saved%1.std").arg(m_saves++));
        m_chooser.saveAnswers.push_back(path);
        m_expectWrite = tagged(path);
        what += " as " + QFileInfo(path).fileName().toStdString();
        return true;
    }

    // The write the editor made: the list belongs to that file now.
    void savedModel() {
        if (m_expectWrite.isEmpty())
            return;
        if (!m_pendingPath.isEmpty())
            m_model.file = DocumentFile{m_pendingPath, true, m_expectWrite};
        else
            m_model.file.lastFile = m_expectWrite;
        m_model.saved = static_cast<long>(m_model.pos);
        m_model.typing.reset();
        m_written.push_back({m_expectWrite, m_model.now()});
        m_expectWrite.clear();
        m_pendingPath.clear();
    }

    std::string save(bool as) {
        std::string what = as ? "save as" : "save";
        m_pendingPath.clear();
        m_expectWrite.clear();
        const bool writes = saveModel(as, what);
        if (writes && (as || !m_model.file.named))
            m_pendingPath = m_chooser.saveAnswers.back().value_or(QString());
        router().dispatch(as ? res::kCmdFileSaveAs : res::kCmdFileSave);
        if (writes)
            savedModel();
        m_model.typing.reset();
        m_prompter.answers.clear();
        m_chooser.saveAnswers.clear();
        return what;
    }

    // "Save changes?" on a modified list; true when the command goes on.
    bool answerSaveChanges(std::string& what) {
        const bool modified = m_doc->m_hasData && m_model.saved != static_cast<long>(m_model.pos);
        if (!modified)
            return true;
        const int answer = pick(3);
        m_prompter.choices.push_back(PromptAnswer(answer));
        what += std::string(" [save changes: ") + kAnswerNames[answer] + "]";
        if (answer == int(PromptAnswer::Cancel))
            return false;
        if (answer == int(PromptAnswer::Yes)) {
            // The answer runs Save, which ends the typing before it.
            m_model.typing.reset();
            m_pendingPath.clear();
            m_expectWrite.clear();
            const bool writes = saveModel(false, what);
            if (writes && !m_model.file.named)
                m_pendingPath = m_chooser.saveAnswers.back().value_or(QString());
            m_afterAnswer = writes;
            return writes;
        }
        return true;
    }

    void loaded(const Snapshot& s, const DocumentFile& file) {
        const DocumentFile before = m_model.file;
        if (s != m_model.now())
            m_model.push(s, before, file);
        m_model.file = file;
        m_model.saved = static_cast<long>(m_model.pos);
        m_model.typing.reset();
    }

    // What a list looks like once it arrived: the default groups added when
    // it had none.
    static Snapshot arrived(CTovanelDoc& list) {
        addDefaultFavoriteGroups(list);
        return snap(list);
    }

    std::string openFile() {
        const QString path = m_files[static_cast<std::size_t>(pick(static_cast<int>(m_files.size())))];
        std::string what = "open " + QFileInfo(path).fileName().toStdString();
        m_afterAnswer = false;
        const bool goesOn = answerSaveChanges(what);
        const bool asked = m_doc->m_hasData;
        if (goesOn) {
            if (asked)
                m_prompter.answers.push_back(true); // "Delete Current information?"
            m_chooser.openAnswers.push_back(path);
        }
        router().dispatch(res::kCmdFileOpen);
        if (m_afterAnswer)
            savedModel();
        m_prompter.answers.clear();
        m_chooser.openAnswers.clear();
        m_chooser.saveAnswers.clear();
        if (!goesOn)
            return what;
        auto list = test::makeDoc();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        datafile::loadSatelliteFile(*list, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                     static_cast<std::size_t>(bytes.size())));
        loaded(arrived(*list), DocumentFile{path, true, path});
        return what;
    }

    // A list read from the receiver, as the transfer's end hands it over.
    std::string receive() {
        auto list = test::makeRandomDb({.modelCode = 1002,
                                        .satellites = 2,
                                        .tv = 10,
                                        .radio = 4,
                                        .groups = static_cast<std::size_t>(pick(2))},
                                       static_cast<std::uint32_t>(m_rng()));
        const Snapshot s = arrived(*list);
        m_doc->CopyDatabaseFrom(*list);
        m_doc->ClearClipboard();
        view().OnDatabaseReplaced(view().listOwner().receivedFile());
        DocumentFile file = m_model.file;
        file.named = false;
        loaded(s, file);
        return "receive";
    }

    std::string closeWindow() {
        std::string what = "close";
        m_afterAnswer = false;
        const bool goesOn = answerSaveChanges(what);
        const bool closed = m_frame->close();
        if (m_afterAnswer)
            savedModel();
        m_chooser.saveAnswers.clear();
        m_prompter.answers.clear();
        if (closed != goesOn)
            m_mismatch = "the window closed against the answer";
        if (closed)
            m_frame->show();
        return what + (closed ? " (closed)" : " (stayed)");
    }

    std::optional<std::string> check() {
        if (!m_mismatch.empty())
            return m_mismatch;
        if (snap(*m_doc) != m_model.now())
            return "the document differs from the model's state " + std::to_string(m_model.pos);
        const DocumentFile& file = view().documentFile();
        if (file.path != m_model.file.path || file.named != m_model.file.named)
            return "the file is '" + file.path.toStdString() + "' (named " + std::to_string(file.named) +
                   "), the model's '" + m_model.file.path.toStdString() + "' (named " +
                   std::to_string(m_model.file.named) + ")";
        const EditHistory& h = view().listOwner().history();
        if (h.undoCount() != m_model.pos || h.redoCount() != m_model.steps.size() - m_model.pos)
            return "history holds " + std::to_string(h.undoCount()) + "/" + std::to_string(h.redoCount()) +
                   " steps, the model " + std::to_string(m_model.pos) + "/" +
                   std::to_string(m_model.steps.size() - m_model.pos);
        const bool modified = m_doc->m_hasData && m_model.saved != static_cast<long>(m_model.pos);
        if (view().isModified() != modified)
            return std::string("modified mark is ") + (view().isModified() ? "on" : "off");
        for (const auto& [path, state] : m_written) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                return "nothing written to " + path.toStdString();
            const QByteArray bytes = f.readAll();
            // The bytes the writer makes of the state the model saved there.
            auto doc = test::makeDoc();
            std::copy(state.image.begin(), state.image.end(), doc->image().begin());
            state.counts.applyTo(*doc);
            const std::vector<std::uint8_t> expected = datafile::encodeSatelliteFile(*doc);
            if (bytes.size() != static_cast<qsizetype>(expected.size()) ||
                std::memcmp(bytes.data(), expected.data(), expected.size()) != 0)
                return path.toStdString() + " does not hold the list saved there";
        }
        m_written.clear();
        return std::nullopt;
    }

    std::mt19937 m_rng;
    QTemporaryDir m_dir{test::scratchBase() + QStringLiteral("/tovanel-history-XXXXXX")};
    test::FakePrompter m_prompter;
    test::FakeFileChooser m_chooser;
    std::unique_ptr<CTovanelDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::vector<QString> m_files;
    Model m_model;
    std::deque<std::string> m_log;
    std::vector<std::pair<QString, Snapshot>> m_written;
    QString m_expectWrite;
    QString m_pendingPath;
    int m_saves = 0;
    bool m_afterAnswer = false;
    std::string m_mismatch;
};

int envInt(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

} // namespace

class TestHistoryMachine : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { CSplashWnd::splashEnabled = false; }

    void randomWalksAgreeWithTheModel() {
        std::vector<std::uint32_t> seeds;
        if (qEnvironmentVariableIsSet("TOVANEL_HISTORY_SEED"))
            seeds = {static_cast<std::uint32_t>(envInt("TOVANEL_HISTORY_SEED", 1))};
        else
            // Fixed seeds, and one new each run.
            seeds = {1, 2, 3, static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())};
        const int steps = envInt("TOVANEL_HISTORY_STEPS", 1500);
        for (const std::uint32_t seed : seeds) {
            Machine m(seed);
            for (int i = 0; i < steps; ++i) {
                if (const auto fault = m.step()) {
                    const std::string text = "seed " + std::to_string(seed) + ", step " + std::to_string(i) +
                                             ": " + *fault + "\nlast actions:\n" + m.log() +
                                             "replay: TOVANEL_HISTORY_SEED=" + std::to_string(seed);
                    QFAIL(text.c_str());
                }
            }
        }
    }
};

QTEST_MAIN(TestHistoryMachine)
#include "test_historymachine.moc"
