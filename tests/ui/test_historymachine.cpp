// The undo history and the list's files, checked by a seeded random walk of
// user actions against the real editor (offscreen), with the disk and the
// walk's own record of what the user did as the judges.
//
// The walk keeps:
// - a snapshot of the list after each step, the steps merged as a user
//   expects (the keys typed into one field of one record are one step, one
//   drag is one step);
// - which list each step shows (a list is what one Open or one read from
//   the receiver brought), the file the user last chose for each list (the
//   one it was opened from or last saved as), and the bytes each file on
//   disk should hold;
// - for an action on services, which services it touched, by name and ids.
// It never asks the program which file a step carries or whether the list
// counts as saved. After every action it reads every file back and checks:
// no file changed but through a save; the modified mark is clear exactly
// when the list shown equals, on disk, the file the pane names; the pane
// names a file that exists whenever the mark is clear. After every undo and
// redo the list equals the walk's snapshot and the touched services are the
// selected ones.
//
// TOVANEL_HISTORY_SEED=<n> replays one seed; TOVANEL_HISTORY_SEEDS=<a>-<b>
// runs a campaign over a range; TOVANEL_HISTORY_STEPS=<n> sets the length of
// each walk.
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "app/splashwnd.h"
#include "commands/dispatcher.h"
#include "commands/filecommands.h"
#include "commands/transfercommands.h"
#include "datafile/satellitefile.h"
#include "document/listowner.h"
#include "fakechoosers.h"
#include "isolatedsettings.h"
#include "pages/favoritepage.h"
#include "pages/servicepage.h"
#include "pages/servicetablemodel.h"
#include "pages/tablepage.h"
#include "platform/language.h"
#include "randomdb.h"
#include "resources/commandids.h"
#include "resources/form.h"
#include "serial/seriallink.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/favoritelistbox.h"
#include "widgets/servicelistbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#ifdef TOVANEL_EMULATOR_PATH
#include "emulatorprocess.h"
#endif

using namespace tovanel;
using namespace tovanel::ui;

namespace {

using test::snap;
using test::Snapshot;

// A service as the user tells it apart: its name and its ids.
struct Ident {
    std::string name;
    unsigned serviceId = 0, pmt = 0, pcr = 0, audio = 0, video = 0;
    auto operator<=>(const Ident&) const = default;
};

Ident identOf(const CTovanelDoc& doc, ServiceKind kind, int position) {
    if (position < 0 || position >= doc.serviceCount(kind))
        return {};
    const ConstService s = doc.service(kind, static_cast<std::size_t>(position));
    return {std::string(s.name()),
            s.serviceId(),
            s.pmtPid(),
            s.pcrPid(),
            s.audioPid(),
            kind == ServiceKind::Tv ? s.videoPid() : 0u};
}

// The record typing goes into: the page and what it has selected.
struct Record {
    int page = -1;
    int item = -1;
    int tpRow = -1;
    int tuner = 0;
    bool operator==(const Record&) const = default;
};

// Services an action touched, before and after it, on the page it ran on.
struct Touched {
    int page = -1;
    std::multiset<Ident> before;
    std::optional<std::multiset<Ident>> after; // none: not checked after redo
};

struct ModelStep {
    Snapshot after;
    int list = 0; // the list this step shows
    std::optional<Touched> touched;
};

class Model {
  public:
    Snapshot base;
    int baseList = 0;
    std::deque<ModelStep> steps;
    std::size_t pos = 0;
    struct Open {
        std::string id;
        std::optional<Record> record; // typing only: a new record ends it
    };
    std::optional<Open> typing;

    const Snapshot& now() const { return pos == 0 ? base : steps[pos - 1].after; }
    int list() const { return pos == 0 ? baseList : steps[pos - 1].list; }

    void push(const Snapshot& s, int list, std::optional<Touched> touched = {}) {
        steps.resize(pos);
        steps.push_back({s, list, std::move(touched)});
        ++pos;
        while (steps.size() > EditHistory::kDefaultLimit) {
            base = steps.front().after;
            baseList = steps.front().list;
            steps.pop_front();
            --pos;
        }
    }
};

const char* const kAnswerNames[] = {"yes", "no", "cancel"};

class Machine {
  public:
    // `realReceive`: reads from the receiver go through the emulator program
    // on a pseudo-terminal, as the transfer command makes them.
    Machine(std::uint32_t seed, bool realReceive) : m_rng(seed) {
        auto doc = test::makeRandomDb(
            {.modelCode = 1000, .satellites = 4, .tv = 30, .radio = 12, .groups = 3}, seed);
        doc->setPrompter(&m_prompter);
        m_doc = std::move(doc);
        m_frame = std::make_unique<CMainFrame>(*m_doc);
        view().setFileChooser(&m_chooser);
        view().setPopupChooser(&m_popups);
        editor().servicePage().setPositionAsker(
            [this](int maxPosition, int) -> std::optional<int> { return 1 + pick(maxPosition); });
        view().OnInitialUpdate();
        // The list arrives as the start-up brings one: without a file.
        view().OnDatabaseReplaced(view().listOwner().receivedFile());
        // Three lists on disk to open: with groups, without, and a twin.
        for (int i = 0; i < 3; ++i) {
            auto list = test::makeRandomDb({.modelCode = static_cast<std::uint16_t>(1000 + i),
                                            .satellites = 3,
                                            .tv = 20,
                                            .radio = 8,
                                            .groups = static_cast<std::size_t>(i == 1 ? 0 : 2)},
                                           seed + 100 + static_cast<std::uint32_t>(i));
            const QString path = m_dir.filePath(QStringLiteral("list%1.std").arg(i));
            test::writeStd(*list, path);
            m_files.push_back(path);
            m_disk[path] = test::fileBytes(path);
        }
        // The list the editor starts with has no file: a list of its own.
        m_model.base = snap(*m_doc);
        m_model.baseList = newList(QString());
        m_frame->resize(900, 700);
        m_frame->show();
#ifdef TOVANEL_EMULATOR_PATH
        if (realReceive) {
            m_emulator = std::make_unique<test::EmulatorProcess>(
                std::vector<std::string>{"--load", m_files[2].toStdString()},
                m_dir.filePath(QStringLiteral("../emulator.err")).toStdString());
            SerialLink& link = editor().transferCommands().link();
            link.serialPort().setDevicePath(1, m_emulator->device());
            link.serialPort().setReadTimeout(2000);
        }
#else
        (void)realReceive;
#endif
    }

    CTovanelView& view() {
        return m_frame->view();
    }

    EditorAssembly& editor() {
        return m_frame->editor();
    }
    CommandRouter& router() {
        return m_frame->router();
    }

    std::optional<std::string> step() {
        const int kind = pick(120);
        std::string what;
        if (!m_doc->hasData())
            what = openFile();
        else if (kind < 6)
            what = switchPage();
        else if (kind < 14)
            what = clickRow();
        else if (kind < 24)
            what = typeDetail();
        else if (kind < 29)
            what = clickFlag();
        else if (kind < 33)
            what = deleteSelection();
        else if (kind < 35)
            what = sortServices();
        else if (kind < 42)
            what = mouseDrag();
        else if (kind < 47)
            what = altMove();
        else if (kind < 49)
            what = moveToPosition();
        else if (kind < 51)
            what = addToGroup();
        else if (kind < 54)
            what = clipboard();
        else if (kind < 57)
            what = filter();
        else if (kind < 61)
            what = satelliteEdit();
        else if (kind < 66)
            what = favoriteEdit();
        else if (kind < 67)
            what = switchLanguage();
        else if (kind < 80)
            what = undoRedo(true);
        else if (kind < 89)
            what = undoRedo(false);
        else if (kind < 95)
            what = save(false);
        else if (kind < 100)
            what = save(true);
        else if (kind < 108)
            what = openFile();
        else if (kind < 111)
            what = receive();
        else if (kind < 118)
            what = tableAction();
        else
            what = closeWindow();
        m_prompter.answers.clear();
        m_prompter.choices.clear();
        m_chooser.openAnswers.clear();
        m_chooser.saveAnswers.clear();
        m_log.push_back(what);
        if (m_log.size() > 14)
            m_log.pop_front();
        // What happened, by kind; an action that found nothing to act on
        // counts as a no-op.
        const std::size_t end = what.find_first_of(" :");
        ++m_kinds[end != std::string::npos && what[end] == ':' ? "noop" : what.substr(0, end)];
        return check();
    }

    std::string log() const {
        std::ostringstream out;
        for (const std::string& s : m_log)
            out << "  " << s << "\n";
        return out.str();
    }
    const std::map<std::string, int>& kinds() const {
        return m_kinds;
    }

  private:
    int pick(int n) {
        return n <= 0 ? 0 : static_cast<int>(m_rng() % static_cast<std::uint32_t>(n));
    }

    int newList(const QString& chosen) {
        const int id = ++m_lists;
        m_chosen[id] = chosen;
        m_fileOf[id] = chosen;
        return id;
    }

    // Runs every request the controls left, as the event loop would.
    void settle() {
        for (int i = 0; i < 50; ++i) {
            QCoreApplication::processEvents();
            if (!editor().dispatcher().anyPending())
                return;
            editor().dispatcher().DispatchPendingActions();
        }
    }

    std::optional<ServiceKind> shownKind() {
        return editor().servicePage().shownKind();
    }

    // Actions on services go to a service page first, as a user would, and
    // click a row when nothing is selected: few actions find nothing to do.
    void toServicePage() {
        if (!shownKind())
            QTest::keyClick(m_frame.get(), pick(3) == 0 ? Qt::Key_F3 : Qt::Key_F2);
        CServiceListBox& list = view().serviceList();
        if (list.selectionCount() == 0 && list.count() > 0)
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, pick(list.count())));
        settle();
        moved();
    }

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

    std::multiset<Ident> selectedIdents() {
        std::multiset<Ident> out;
        if (view().viewPage() == kPageTable) {
            const ServiceSelection sel = editor().tablePage().selection();
            for (const int s : sel.positions)
                out.insert(identOf(*m_doc, sel.kind, s));
            return out;
        }
        const auto kind = shownKind();
        if (!kind)
            return out;
        for (const int s : view().serviceList().selectedServices())
            out.insert(identOf(*m_doc, *kind, s));
        return out;
    }

    // An action that may have changed the document: a new step when it did.
    void edited(std::optional<Touched> touched = {}) {
        const Snapshot s = snap(*m_doc);
        if (s != m_model.now()) {
            m_model.push(s, m_model.list(), std::move(touched));
            m_model.typing.reset();
        }
    }

    // The touched services of an action on the service page: the selection
    // before it, and after it when `after` (the same services, moved).
    Touched touchedNow() {
        return Touched{view().viewPage(), selectedIdents(), std::nullopt};
    }
    void finishTouched(Touched& t) {
        t.after = selectedIdents();
    }

    // Keystrokes into one field of one record: they join the last step while
    // it came from the same field and record and still changes something.
    void typed(const std::string& id, const Record& r, const Touched& t) {
        const Snapshot s = snap(*m_doc);
        if (s == m_model.now())
            return;
        const bool merge =
            m_model.typing && m_model.typing->id == id && m_model.typing->record == r && m_model.pos > 0;
        Touched touched = t;
        touched.after = selectedIdents();
        if (!merge) {
            m_model.push(s, m_model.list(), touched);
            m_model.typing = Model::Open{id, r};
            return;
        }
        m_model.steps.resize(m_model.pos);
        m_model.steps.back().after = s;
        if (m_model.steps.back().touched)
            m_model.steps.back().touched->after = touched.after;
        const Snapshot& before = m_model.pos >= 2 ? m_model.steps[m_model.pos - 2].after : m_model.base;
        if (s == before) {
            // Typed and erased again: the step is gone, the next keys start anew.
            m_model.steps.pop_back();
            --m_model.pos;
            m_model.typing.reset();
        }
    }

    // A selection or page change ends the typing on the record left.
    void moved() {
        if (m_model.typing && m_model.typing->record && *m_model.typing->record != record())
            m_model.typing.reset();
    }

    QPoint rowPoint(QListWidget& list, int row) {
        list.scrollToItem(list.item(row));
        return list.visualItemRect(list.item(row)).center();
    }

    std::string switchPage() {
        const int page = pick(4);
        QTest::keyClick(m_frame.get(), static_cast<Qt::Key>(Qt::Key_F1 + page));
        moved();
        return "page " + std::to_string(page);
    }

    // A click on a row, plain or with Shift or Ctrl, or a keyboard step.
    std::string clickRow() {
        const int page = view().viewPage();
        QListWidget* list = nullptr;
        if (page == kPageTv || page == kPageRadio)
            list = &view().serviceList();
        else if (page == kPageFavorite)
            list = &view().favoriteList();
        if (!list) {
            auto* combo = view().item<QComboBox>(res::kIdcSatelliteCombo);
            if (combo->count() == 0)
                return "select satellite: none";
            const int i = pick(combo->count());
            combo->setCurrentIndex(i);
            emit combo->activated(i);
            if (view().tpList().count() > 0) {
                const int r = pick(view().tpList().count());
                QTest::mouseClick(view().tpList().viewport(), Qt::LeftButton, {},
                                  rowPoint(view().tpList(), r));
            }
            moved();
            return "select satellite " + std::to_string(i);
        }
        if (page == kPageFavorite && pick(3) == 0) {
            auto* combo = view().item<QComboBox>(res::kIdcFavoriteCombo);
            if (combo->count() > 0) {
                const int g = pick(combo->count());
                combo->setCurrentIndex(g);
                emit combo->activated(g);
            }
        }
        if (list->count() == 0)
            return "click: no rows";
        const int row = pick(list->count());
        static constexpr Qt::KeyboardModifier kMods[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                         Qt::ControlModifier};
        const Qt::KeyboardModifier mod = kMods[pick(4)];
        QTest::mouseClick(list->viewport(), Qt::LeftButton, mod, rowPoint(*list, row));
        settle();
        moved();
        return "click row " + std::to_string(row) +
               (mod == Qt::ShiftModifier     ? " +shift"
                : mod == Qt::ControlModifier ? " +ctrl"
                                             : "");
    }

    std::string typeDetail() {
        const int page = view().viewPage();
        int field = 0;
        if (page == kPageTv || page == kPageRadio) {
            if (view().serviceList().selectionCount() != 1)
                return "type: not one service";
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
        const Touched t = touchedNow();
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
            typed("type " + std::to_string(field), r, t);
        }
        return "type " + std::to_string(field) + " '" + keys + "'";
    }

    std::string clickFlag() {
        toServicePage();
        if (!shownKind() || view().serviceList().selectionCount() == 0)
            return "flag: nothing selected";
        static constexpr int kFlags[] = {res::kIdcScrambled, res::kIdcLocked, res::kIdcSkip};
        const int id = kFlags[pick(3)];
        Touched t = touchedNow();
        view().item<QCheckBox>(id)->click();
        settle();
        finishTouched(t);
        edited(t);
        return "flag " + std::to_string(id) + " on " + std::to_string(t.before.size());
    }

    // Delete on the selection: the key (with its question) or the menu's
    // command (a question only for several).
    std::string deleteSelection() {
        toServicePage();
        CServiceListBox& list = view().serviceList();
        const auto kind = shownKind();
        if (!kind || list.selectionCount() == 0)
            return "delete: nothing selected";
        // Often on several rows: Shift+click another row first.
        if (pick(2) == 0 && list.count() > 1) {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                              rowPoint(list, pick(list.count())));
            settle();
            moved();
        }
        const bool yes = pick(5) != 0;
        m_prompter.answers = {yes};
        const std::size_t asked = m_prompter.shown.size();
        const Touched t = touchedNow();
        const bool viaMenu = pick(2) == 0;
        if (viaMenu)
            router().dispatch(*kind == ServiceKind::Tv ? res::kCmdDeleteTvService
                                                       : res::kCmdDeleteRadioService);
        else
            QTest::keyClick(&list, Qt::Key_Delete);
        settle();
        const bool questioned = m_prompter.shown.size() > asked;
        if (viaMenu && (t.before.size() > 1) != questioned)
            m_mismatch = "the menu's delete asked " + std::string(questioned ? "" : "nothing ") + "for " +
                         std::to_string(t.before.size()) + " services";
        edited(t);
        moved();
        return std::string("delete ") + (viaMenu ? "menu " : "key ") + std::to_string(t.before.size()) +
               (yes ? " yes" : " no");
    }

    std::string sortServices() {
        const auto kind = shownKind();
        if (!kind)
            return "sort: no service page";
        const int mode = pick(4);
        router().dispatch(
            (*kind == ServiceKind::Tv ? res::kCmdTvSortAlphabetical : res::kCmdRadioSortAlphabetical) + mode);
        edited();
        moved();
        return "sort " + std::to_string(mode + 1);
    }

    // A real drag with the mouse: a press, moves, a release. On a selection
    // of several the whole block moves; on the favourite page the entries.
    std::string mouseDrag() {
        if (view().viewPage() != kPageFavorite || pick(3) != 0)
            toServicePage();
        const int page = view().viewPage();
        const bool favourites = page == kPageFavorite;
        if (!favourites && !shownKind())
            return "drag: other page";
        QListWidget& list =
            favourites ? static_cast<QListWidget&>(view().favoriteList()) : view().serviceList();
        if (list.count() < 2)
            return "drag: no rows";
        // Press on a selected row of a block, or anywhere.
        std::vector<int> selected;
        for (int r = 0; r < list.count(); ++r)
            if (list.item(r)->isSelected())
                selected.push_back(r);
        const int from = selected.size() > 1 && pick(2) == 0
                             ? selected[pick(static_cast<int>(selected.size()))]
                             : pick(list.count());
        // A press on a row of a selection of several drags the whole block.
        const bool block = !favourites && selected.size() > 1 &&
                           std::find(selected.begin(), selected.end(), from) != selected.end();
        const Snapshot beforeDrag = snap(*m_doc);
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, rowPoint(list, from));
        const Touched t = favourites ? Touched{} : touchedNow();
        // The moves of one drag are one step: each move that changes the
        // list joins it, as keystrokes into one field do.
        const std::string id = "drag " + std::to_string(++m_drags);
        const Record gesture{-2, m_drags};
        std::string path = std::to_string(from);
        for (int hops = 1 + pick(4); hops > 0; --hops) {
            const int to = pick(list.count());
            QTest::mouseMove(list.viewport(), list.visualItemRect(list.item(to)).center());
            settle();
            typed(id, gesture, t);
            path += ">" + std::to_string(to);
        }
        const int last = pick(list.count());
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {},
                            list.visualItemRect(list.item(last)).center());
        settle();
        typed(id, gesture, t);
        m_model.typing.reset();
        // The block lands with its first row at the pointer's row among the
        // rows shown, however many pointer events the drag took.
        if (block && snap(*m_doc) != beforeDrag) {
            const int k = static_cast<int>(selected.size());
            const std::vector<int> rows = view().serviceList().selectedRows();
            const int expected = std::min(last, list.count() - k);
            if (rows.empty() || rows.front() != expected)
                m_mismatch = "the block landed on row " + std::to_string(rows.empty() ? -1 : rows.front()) +
                             ", not at the pointer's row " + std::to_string(expected);
        }
        moved();
        return "drag " + path + ">" + std::to_string(last);
    }

    std::string altMove() {
        if (view().viewPage() != kPageFavorite || pick(3) != 0)
            toServicePage();
        const int page = view().viewPage();
        QListWidget* list = page == kPageFavorite ? static_cast<QListWidget*>(&view().favoriteList())
                            : shownKind()         ? &view().serviceList()
                                                  : nullptr;
        if (!list || list->selectedItems().isEmpty())
            return "alt move: nothing selected";
        static constexpr Qt::Key kKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = kKeys[pick(4)];
        Touched t = page == kPageFavorite ? Touched{} : touchedNow();
        list->setFocus();
        QTest::keyClick(list, key, Qt::AltModifier);
        settle();
        if (page == kPageFavorite) {
            edited();
        } else {
            finishTouched(t);
            edited(t);
        }
        return "alt move " + std::to_string(key - Qt::Key_Home);
    }

    std::string moveToPosition() {
        toServicePage();
        if (!shownKind() || view().serviceList().selectionCount() == 0)
            return "move to: nothing selected";
        Touched t = touchedNow();
        router().dispatch(res::kCmdMoveToPosition); // Ctrl+G
        settle();
        finishTouched(t);
        edited(t);
        return "move to position";
    }

    std::string addToGroup() {
        toServicePage();
        CServiceListBox& list = view().serviceList();
        if (!shownKind() || list.selectionCount() == 0)
            return "add to group: nothing selected";
        const int group = pick(4);
        Touched t = touchedNow();
        m_prompter.answers = {true};
        list.OnPopupCommand(res::kCmdPopupAddToGroup + group);
        settle();
        finishTouched(t);
        edited(t);
        return "add to group " + std::to_string(group);
    }

    std::string clipboard() {
        if (!shownKind())
            return "clipboard: no service page";
        static constexpr int kCommands[] = {res::kCmdEditCopy, res::kCmdEditCut, res::kCmdEditPaste};
        const int i = pick(3);
        router().dispatch(kCommands[i]);
        edited();
        moved();
        return std::string("clipboard ") + (i == 0 ? "copy" : i == 1 ? "cut" : "paste");
    }

    std::string filter() {
        if (!shownKind())
            return "filter: no service page";
        static const char* const kTexts[] = {"", "a", "e", "1", "t"};
        const char* text = kTexts[pick(5)];
        editor().servicePage().setFilterText(QString::fromLatin1(text));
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
        FavoritePage& page = editor().favoritePage();
        if (pick(4) == 0) {
            m_prompter.answers = {true};
            page.DeleteFavoriteGroup();
            edited();
            moved();
            return "delete group";
        }
        CFavoriteListBox& list = view().favoriteList();
        if (list.selectedItems().isEmpty())
            return "remove entry: none selected";
        m_prompter.answers = {true};
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Delete);
        settle();
        edited();
        moved();
        return "remove entries";
    }

    // The table page: a sort by a header, a click with Shift or Ctrl, Space on
    // a flag column, Alt+arrows in list order, or "apply this order".
    std::string tableAction() {
        if (view().viewPage() != kPageTable)
            QTest::keyClick(m_frame.get(), Qt::Key_F5);
        TablePage& page = editor().tablePage();
        QTableView& table = page.table();
        const int rows = page.model().rowCount();
        if (rows == 0)
            return "table: no rows";
        const auto cell = [&](int row, int column) {
            return table.visualRect(page.model().index(row, column)).center();
        };
        switch (pick(6)) {
        case 0: {
            const int column = pick(page.model().columnCount());
            QHeaderView* header = table.horizontalHeader();
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
            return "table sort " + std::to_string(column);
        }
        case 1: {
            const int row = pick(std::min(rows, 12));
            table.scrollToTop();
            static constexpr Qt::KeyboardModifier kMods[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                             Qt::ControlModifier};
            const Qt::KeyboardModifier mod = kMods[pick(3)];
            QTest::mouseClick(table.viewport(), Qt::LeftButton, mod, cell(row, 1));
            moved();
            return "table click " + std::to_string(row);
        }
        case 2: {
            if (page.selection().empty())
                return "table flag: nothing selected";
            static constexpr int kFlagColumns[] = {11, 12, 13};
            const int column = kFlagColumns[pick(3)];
            Touched t = touchedNow();
            table.setFocus();
            table.selectionModel()->setCurrentIndex(
                page.model().index(table.currentIndex().isValid() ? table.currentIndex().row() : 0, column),
                QItemSelectionModel::NoUpdate);
            QTest::keyClick(&table, Qt::Key_Space);
            settle();
            finishTouched(t);
            edited(t);
            return "table flag " + std::to_string(column) + " on " + std::to_string(t.before.size());
        }
        case 3:
        case 4: {
            if (page.selection().empty() || !page.inListOrder())
                return "table move: not in list order";
            static constexpr Qt::Key kKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
            Touched t = touchedNow();
            table.setFocus();
            QTest::keyClick(&table, kKeys[pick(4)], Qt::AltModifier);
            settle();
            finishTouched(t);
            edited(t);
            return "table move";
        }
        default:
            if (!page.canApplyOrder())
                return "table apply: list order";
            QTest::mouseClick(&page.applyOrderButton(), Qt::LeftButton);
            settle();
            edited();
            return "table apply order";
        }
    }

    std::string switchLanguage() {
        const Language language = std::array{Language::Turkish, Language::English,
                                             Language::Original}[static_cast<std::size_t>(pick(3))];
        LanguageSwitch::instance().apply(language);
        return "language " + languageCode(language).toStdString();
    }

    std::string undoRedo(bool undo) {
        const bool did = router().dispatch(undo ? res::kCmdEditUndo : res::kCmdEditRedo);
        if (!did)
            return undo ? "undo: none" : "redo: none";
        m_model.typing.reset();
        if (undo ? m_model.pos == 0 : m_model.pos == m_model.steps.size()) {
            m_mismatch = undo ? "undo ran where the walk has no step" : "redo ran where the walk has none";
            return undo ? "undo" : "redo";
        }
        const ModelStep& s = m_model.steps[undo ? m_model.pos - 1 : m_model.pos];
        undo ? --m_model.pos : ++m_model.pos;
        if (snap(*m_doc) != m_model.now()) {
            m_mismatch = std::string(undo ? "undo" : "redo") + " left another list than the walk's";
            return undo ? "undo" : "redo";
        }
        // The services the step touched are selected again.
        if (s.touched && view().viewPage() == s.touched->page &&
            (shownKind() || s.touched->page == kPageTable)) {
            const std::optional<std::multiset<Ident>> expected =
                undo ? std::optional(s.touched->before) : s.touched->after;
            if (expected && !expected->empty() && selectedIdents() != *expected) {
                const auto names = [](const std::multiset<Ident>& set) {
                    std::string out;
                    for (const Ident& i : set)
                        out += " '" + i.name + "'";
                    return out;
                };
                m_mismatch = std::string(undo ? "undo" : "redo") + " selected" + names(selectedIdents()) +
                             ", not the services the step touched:" + names(*expected) + " (rows " +
                             std::to_string(view().serviceList().count()) + ", selected row " +
                             std::to_string(view().serviceList().GetCurSel()) + ", page " +
                             std::to_string(view().viewPage()) + ", services" +
                             [&] {
                                 std::string o;
                                 for (int x : view().serviceList().selectedServices())
                                     o += " " + std::to_string(x);
                                 return o;
                             }() +
                             ", tv " + std::to_string(m_doc->tvCount()) + ")";
            }
        }
        return undo ? "undo" : "redo";
    }

    QString tagged(const QString& path) const {
        return fromNativePath(m_doc->ApplyModelTag(toNativePath(path)));
    }

    // Prepares the answers a save needs and returns the file it must write:
    // the one the user last chose for the list shown, or a new name from the
    // dialog. Nothing when the user cancels the dialog.
    struct Planned {
        QString chosen;  // the name the user chose
        QString written; // the file it makes, with the model tag of the list saved
    };
    std::optional<Planned> plannedSave(bool as, std::string& what) {
        const QString chosen = m_chosen[m_model.list()];
        // The tag question, should the model tag point at another file.
        m_prompter.answers.push_back(true);
        if (!as && !chosen.isEmpty()) {
            what += " to " + QFileInfo(tagged(chosen)).fileName().toStdString();
            return Planned{chosen, tagged(chosen)};
        }
        if (pick(6) == 0) {
            m_chooser.saveAnswers.push_back(std::nullopt);
            what += " (dialog cancelled)";
            return std::nullopt;
        }
        // Now and then over a file that exists: the other list's.
        const QString path = pick(5) == 0 ? m_files[static_cast<std::size_t>(pick(3))]
                                          : m_dir.filePath(QStringLiteral("saved%1.std").arg(m_saves++));
        m_chooser.saveAnswers.push_back(path);
        what += " as " + QFileInfo(path).fileName().toStdString();
        return Planned{path, tagged(path)};
    }

    // The save happened: the file holds the list shown (the walk's state of
    // it), and that list is the file's now.
    void saved(const Planned& planned) {
        m_chosen[m_model.list()] = planned.chosen;
        const QString& written = planned.written;
        m_fileOf[m_model.list()] = written;
        auto doc = test::makeDoc();
        const Snapshot& now = m_model.now();
        std::copy(now.image.begin(), now.image.end(), doc->image().begin());
        now.counts.applyTo(*doc);
        m_disk[written] = test::stdBytes(*doc);
        m_model.typing.reset();
    }

    std::string save(bool as) {
        std::string what = as ? "save as" : "save";
        const std::optional<Planned> target = plannedSave(as, what);
        router().dispatch(as ? res::kCmdFileSaveAs : res::kCmdFileSave);
        if (target)
            saved(*target);
        m_model.typing.reset();
        return what;
    }

    // Whether the list shown differs from its file, by the walk's own record.
    bool expectModified() {
        if (!m_doc->hasData())
            return false;
        const QString file = m_fileOf[m_model.list()];
        if (file.isEmpty())
            return true;
        return !m_disk.contains(file) || m_disk[file] != test::stdBytes(*m_doc);
    }

    // "Save changes?" when something can be lost; true when the command goes on.
    bool answerSaveChanges(std::string& what, std::optional<Planned>& target) {
        target.reset();
        if (!expectModified())
            return true;
        const int answer = pick(3);
        m_prompter.choices.push_back(PromptAnswer(answer));
        what += std::string(" [save changes: ") + kAnswerNames[answer] + "]";
        if (answer == int(PromptAnswer::Cancel))
            return false;
        if (answer == int(PromptAnswer::Yes)) {
            target = plannedSave(false, what);
            return target.has_value();
        }
        return true;
    }

    void loaded(const Snapshot& s, int list) {
        m_model.push(s, list);
        m_model.typing.reset();
    }

    static Snapshot arrived(CTovanelDoc& list) {
        addDefaultFavoriteGroups(list);
        return snap(list);
    }

    std::string openFile() {
        const QString path = m_files[static_cast<std::size_t>(pick(static_cast<int>(m_files.size())))];
        std::string what = "open " + QFileInfo(path).fileName().toStdString();
        std::optional<Planned> target;
        const bool goesOn = answerSaveChanges(what, target);
        if (goesOn)
            m_chooser.openAnswers.push_back(path);
        router().dispatch(res::kCmdFileOpen);
        if (target)
            saved(*target);
        if (!goesOn)
            return what;
        auto list = test::makeDoc();
        const QByteArray bytes = test::fileBytes(path);
        datafile::loadSatelliteFile(*list, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                     static_cast<std::size_t>(bytes.size())));
        const Snapshot s = arrived(*list);
        // A list identical to the one shown is no step: the list shown now
        // belongs to the file just opened.
        if (s == m_model.now()) {
            m_chosen[m_model.list()] = path;
            m_fileOf[m_model.list()] = path;
        } else {
            loaded(s, newList(path));
        }
        return what;
    }

    // A list read from the receiver: through the emulator when there is
    // one, else as the transfer's end hands it over.
    std::string receive() {
#ifdef TOVANEL_EMULATOR_PATH
        if (m_emulator)
            return receiveFromEmulator();
#endif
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
        if (s != m_model.now()) {
            loaded(s, newList(QString()));
        } else {
            m_chosen[m_model.list()] = QString();
            m_fileOf[m_model.list()] = QString();
        }
        return "receive";
    }

#ifdef TOVANEL_EMULATOR_PATH
    std::string receiveFromEmulator() {
        std::string what = "receive (emulator)";
        std::optional<Planned> target;
        const bool goesOn = answerSaveChanges(what, target);
        // The read's own question before it replaces the list: "Yerine koy".
        m_prompter.picks.push_back(0);
        QSignalSpy done(&editor().transferCommands(), &TransferCommands::transferFinished);
        router().dispatch(res::kCmdUploadInfo);
        if (goesOn && done.count() == 0 && !done.wait(60000)) {
            m_mismatch = "the read from the emulator did not end";
            return what;
        }
        settle();
        if (target)
            saved(*target);
        if (!goesOn)
            return what;
        if (done.count() == 0 || !done.front().front().toBool()) {
            m_mismatch = "the read from the emulator failed";
            return what;
        }
        // What the receiver sent is the walk's state from here on.
        const Snapshot s = snap(*m_doc);
        if (s != m_model.now()) {
            loaded(s, newList(QString()));
        } else {
            m_chosen[m_model.list()] = QString();
            m_fileOf[m_model.list()] = QString();
        }
        return what;
    }
#endif

    std::string closeWindow() {
        std::string what = "close";
        std::optional<Planned> target;
        const bool goesOn = answerSaveChanges(what, target);
        const bool closed = m_frame->close();
        if (target)
            saved(*target);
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
            return "the document differs from the walk's state " + std::to_string(m_model.pos);
        const EditHistory& h = view().listOwner().history();
        if (h.undoCount() != m_model.pos || h.redoCount() != m_model.steps.size() - m_model.pos)
            return "history holds " + std::to_string(h.undoCount()) + "/" + std::to_string(h.redoCount()) +
                   " steps, the walk " + std::to_string(m_model.pos) + "/" +
                   std::to_string(m_model.steps.size() - m_model.pos);
        // Every file holds what the walk says: nothing changed but through a
        // save, and a save wrote the file the user chose for the list shown.
        const QStringList onDisk = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : onDisk) {
            const QString path = m_dir.filePath(name);
            if (!m_disk.contains(path))
                return "a file appeared without a save: " + name.toStdString();
        }
        for (const auto& [path, bytes] : m_disk) {
            if (test::fileBytes(path) != bytes)
                return QFileInfo(path).fileName().toStdString() + " does not hold what was last saved there";
        }
        // The satellite page shows the document: every satellite, the
        // transponders of the one chosen, and the services of the
        // transponder selected.
        if (m_doc->hasData() && view().viewPage() == kPageSatellite) {
            auto* combo = view().item<QComboBox>(res::kIdcSatelliteCombo);
            if (combo->count() != m_doc->satelliteCount())
                return "the satellite page lists " + std::to_string(combo->count()) + " satellites of " +
                       std::to_string(m_doc->satelliteCount());
            const int sat = combo->currentIndex();
            if (sat >= 0) {
                const ConstSatellite s = std::as_const(*m_doc).satellite(static_cast<std::size_t>(sat));
                const int tps = std::min<int>(s.tpCount(), layout::kTransponderSlots);
                if (view().tpList().count() != tps)
                    return "the satellite page shows " + std::to_string(view().tpList().count()) +
                           " transponders of " + std::to_string(tps);
                const int tp = view().tpList().currentRow();
                int onTp = 0;
                for (int i = 0; i < m_doc->tvCount(); ++i) {
                    const ConstService svc =
                        std::as_const(*m_doc).service(ServiceKind::Tv, static_cast<std::size_t>(i));
                    onTp += static_cast<int>(svc.satelliteIndex()) == sat &&
                            (tp < 0 || static_cast<int>(svc.tpIndex()) == tp);
                }
                if (view().specialTvList().realRows() != onTp)
                    return "the satellite page shows " + std::to_string(view().specialTvList().realRows()) +
                           " TV services on the transponder, not " + std::to_string(onTp);
            }
        }
        // The mark against the disk and the pane.
        const QString pane = m_frame->filePane()->toolTip();
        const bool exists = !pane.isEmpty() && QFileInfo::exists(pane);
        const bool equal = exists && test::fileBytes(pane) == test::stdBytes(*m_doc);
        const bool modified = view().isModified();
        if (m_doc->hasData() && modified == equal)
            return std::string("the mark is ") + (modified ? "on" : "off") + " while the list " +
                   (equal ? "equals " : "differs from ") +
                   (pane.isEmpty() ? std::string("(no file)") : QFileInfo(pane).fileName().toStdString());
        if (m_doc->hasData() && !modified && !exists)
            return "the mark is clear while the pane names no file";
        // The walk's own view of which file the list shown is saved to.
        if (m_doc->hasData() && modified != expectModified())
            return std::string("the mark is ") + (modified ? "on" : "off") +
                   " where the list shown and its chosen file say otherwise";
        return std::nullopt;
    }

    std::mt19937 m_rng;
    QTemporaryDir m_dir{test::scratchBase() + QStringLiteral("/tovanel-history-XXXXXX")};
    test::FakePrompter m_prompter;
    test::FakeFileChooser m_chooser;
    test::FakePopupChooser m_popups;
    std::unique_ptr<CTovanelDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::vector<QString> m_files;
    Model m_model;
    int m_lists = 0;
    std::map<int, QString> m_chosen;      // list -> the file the user last chose for it
    std::map<int, QString> m_fileOf;      // list -> the file it was last read from or written to
    std::map<QString, QByteArray> m_disk; // file -> the bytes it must hold
    std::deque<std::string> m_log;
    std::map<std::string, int> m_kinds;
    int m_saves = 0;
    int m_drags = 0;
    std::string m_mismatch;
#ifdef TOVANEL_EMULATOR_PATH
    std::unique_ptr<test::EmulatorProcess> m_emulator;
#endif
};

int envInt(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

std::vector<std::uint32_t> seedsToRun() {
    if (qEnvironmentVariableIsSet("TOVANEL_HISTORY_SEED"))
        return {static_cast<std::uint32_t>(envInt("TOVANEL_HISTORY_SEED", 1))};
    const QString range = qEnvironmentVariable("TOVANEL_HISTORY_SEEDS");
    if (const qsizetype dash = range.indexOf(QLatin1Char('-')); dash > 0) {
        const std::uint32_t a = range.left(dash).toUInt(), b = range.mid(dash + 1).toUInt();
        std::vector<std::uint32_t> seeds;
        for (std::uint32_t s = a; s <= b; ++s)
            seeds.push_back(s);
        return seeds;
    }
    // Fixed seeds in CI, so that a failure repeats.
    return {1, 2, 3};
}

} // namespace

class TestHistoryMachine : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { CSplashWnd::splashEnabled = false; }
    void cleanupTestCase() { LanguageSwitch::instance().apply(Language::Original); }

    void randomWalksAgreeWithTheDisk() {
        const int steps = envInt("TOVANEL_HISTORY_STEPS", 1200);
        for (const std::uint32_t seed : seedsToRun()) {
            LanguageSwitch::instance().apply(Language::Original);
            // Every third seed reads from the receiver through the emulator.
            Machine m(seed, seed % 3 == 0);
            for (int i = 0; i < steps; ++i) {
                if (const auto fault = m.step()) {
                    const std::string text = "seed " + std::to_string(seed) + ", step " + std::to_string(i) +
                                             ": " + *fault + "\nlast actions:\n" + m.log() +
                                             "replay: TOVANEL_HISTORY_SEED=" + std::to_string(seed);
                    QFAIL(text.c_str());
                }
            }
            // Each kind of action happened many times (for the walk's length).
            const int least = std::max(3, steps / 120);
            for (const char* kind :
                 {"drag", "undo", "redo", "save", "open", "alt", "type", "delete", "flag", "table", "close"})
                QVERIFY2(m.kinds().count(kind) && m.kinds().at(kind) >= least, kind);
        }
    }
};

QTEST_MAIN(TestHistoryMachine)
#include "test_historymachine.moc"
