// The editor's pages over any list a file may hold. The input's first bytes
// (a satellite data file's length at most) are read as a satellite data
// file; a list the reader accepts arrives in a real view (offscreen) and
// every page is shown, which must never write into the list. The bytes after
// the file, or a generator seeded by the file when there are none, then
// script edits of several kinds: typed ids, flags, moves, deletes and group
// edits on one or several services. After every edit that changed the list,
// and after its undo and its redo, the rows shown must equal the document
// (names, order and colours), and undo and redo must give back the exact
// states.
#include "app/editorassembly.h"
#include "database/blockmove.h"
#include "database/edithistory.h"
#include "datafile/satellitefile.h"
#include "pages/favoritepage.h"
#include "pages/servicepage.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "resources/form.h"
#include "view/tovanelview.h"
#include "widgets/favoritelistbox.h"
#include "widgets/rowhelpers.h"
#include "widgets/servicelistbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

struct State {
    std::vector<std::uint8_t> image;
    DocCounts counts;
    bool operator==(const State&) const = default;
};

State stateOf(const CTovanelDoc& doc) {
    return {std::vector<std::uint8_t>(doc.image().begin(), doc.image().end()), DocCounts::of(doc)};
}

void require(bool ok) {
    if (!ok)
        std::abort();
}

// The next script byte: the input's tail, then a small generator.
class Script {
  public:
    Script(const std::uint8_t* data, std::size_t size, std::uint32_t seed)
        : m_data(data), m_size(size), m_x(seed | 1) {}
    int next(int n) {
        if (n <= 0)
            return 0;
        std::uint32_t v;
        if (m_pos < m_size) {
            v = m_data[m_pos++];
        } else {
            m_x ^= m_x << 13;
            m_x ^= m_x >> 17;
            m_x ^= m_x << 5;
            v = m_x;
        }
        return static_cast<int>(v % static_cast<std::uint32_t>(n));
    }

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    std::uint32_t m_x;
};

// Shows every page and selects a row of each list.
void visitPages(CTovanelView& view) {
    for (int page = kPageSatellite; page <= kPageFavorite; ++page) {
        view.OnPageCommand(page);
        switch (page) {
        case kPageSatellite: {
            auto* combo = view.item<QComboBox>(res::kIdcSatelliteCombo);
            if (combo->count() > 0) {
                combo->setCurrentIndex(combo->count() - 1);
                emit combo->activated(combo->count() - 1);
            }
            if (view.tpList().count() > 0)
                view.tpList().setCurrentRow(0);
            break;
        }
        case kPageTv:
        case kPageRadio:
            if (view.serviceList().count() > 0)
                view.serviceList().setCurrentRow(0);
            break;
        case kPageFavorite: {
            auto* combo = view.item<QComboBox>(res::kIdcFavoriteCombo);
            if (combo->count() > 0) {
                combo->setCurrentIndex(0);
                emit combo->activated(0);
            }
            if (view.favoriteList().count() > 0)
                view.favoriteList().setCurrentRow(0);
            break;
        }
        }
        // Filled again over the selection it made.
        view.LayoutPage(page);
    }
}

// The rows the service page shows are the document's services of the table
// shown, in order, with their names and colours (no filter is typed here).
void requireRowsMatch(EditorAssembly& editor) {
    CTovanelView& view = editor.view();
    const auto kind = editor.servicePage().shownKind();
    if (!kind)
        return;
    const CTovanelDoc& doc = view.GetDocument();
    const CServiceListBox& list = view.serviceList();
    const int n = doc.serviceCount(*kind);
    require(list.GetCount() == n);
    for (int r = 0; r < n; ++r) {
        const ServiceRow row = serviceRow(doc, *kind, static_cast<std::size_t>(r));
        require(list.GetText(r) == row.text);
        require(list.GetItemData(r) == row.color);
    }
}

// Selects one row, or a few, of the service list shown.
void selectSome(EditorAssembly& editor, Script& s) {
    CTovanelView& view = editor.view();
    CServiceListBox& list = view.serviceList();
    const int n = list.GetCount();
    if (n == 0)
        return;
    std::vector<int> rows;
    const int first = s.next(n);
    rows.push_back(first);
    for (int k = s.next(4); k > 0; --k) {
        const int r = s.next(n);
        if (std::find(rows.begin(), rows.end(), r) == rows.end())
            rows.push_back(r);
    }
    std::sort(rows.begin(), rows.end());
    list.selectRows(rows, rows.front());
    editor.servicePage().OnServiceSelChange();
}

// One edit of some kind on the page shown.
void editOnce(EditorAssembly& editor, Script& s) {
    CTovanelView& view = editor.view();
    CServiceListBox& list = view.serviceList();
    const auto kind = editor.servicePage().shownKind();
    switch (s.next(6)) {
    case 0: { // a typed id
        if (!kind || list.selectionCount() != 1)
            return;
        static constexpr int kFields[] = {res::kIdcServiceId, res::kIdcPmtPid, res::kIdcPcrPid,
                                          res::kIdcAudioPid};
        auto* edit = view.item<QLineEdit>(kFields[s.next(4)]);
        edit->setText(QString::number(s.next(9000)));
        return;
    }
    case 1: { // a flag on the selection
        static constexpr int kFlags[] = {res::kIdcScrambled, res::kIdcLocked, res::kIdcSkip};
        view.item<QCheckBox>(kFlags[s.next(3)])->click();
        return;
    }
    case 2: // a move of the selection
        if (kind)
            editor.servicePage().dispatchSelectionMove(*kind, blockorder::MoveKind(s.next(4)));
        return;
    case 3: // a delete of the selection
        if (kind)
            editor.servicePage().dispatchDelete(*kind);
        return;
    case 4: // into a favourite group
        if (kind)
            editor.servicePage().dispatchAddToGroup(*kind, s.next(4));
        return;
    default: { // a favourite entry removed
        view.OnPageCommand(kPageFavorite);
        if (view.favoriteList().count() > 0) {
            view.favoriteList().setCurrentRow(s.next(view.favoriteList().count()));
            editor.favoritePage().dispatchRemoveEntry();
        }
        view.OnPageCommand(s.next(2) == 0 ? kPageTv : kPageRadio);
        return;
    }
    }
}

class YesPrompter final : public Prompter {
  public:
    void message(std::string_view, std::string_view, PromptIcon) override {}
    bool askYesNo(std::string_view, std::string_view, PromptIcon) override { return true; }
    PromptAnswer askYesNoCancel(std::string_view, std::string_view, PromptIcon) override {
        return PromptAnswer::No;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::size_t fileBytes = std::min(size, datafile::kFileSize);
    auto doc = std::make_unique<CTovanelDoc>();
    auto fresh = std::make_unique<CTovanelDoc>();
    datafile::loadSatelliteFile(*fresh, std::span<const std::uint8_t>(data, fileBytes));
    if (!fresh->hasData())
        return 0;
    YesPrompter yes;
    doc->setPrompter(&yes);
    CommandRouter router;
    EditorAssembly editor(*doc, router);
    CTovanelView& view = editor.view();
    router.setUpdateQuery([&view](int id) { return view.OnUpdateCommand(id); });
    view.OnInitialUpdate();
    // The list arrives as an open brings it.
    doc->CopyDatabaseFrom(*fresh);
    view.OnDatabaseReplaced();
    const State arrived = stateOf(*doc);
    visitPages(view);
    require(stateOf(*doc) == arrived);

    std::uint32_t seed = 2166136261u;
    for (std::size_t i = 0; i < fileBytes; i += 97)
        seed = (seed ^ data[i]) * 16777619u;
    Script script(data + fileBytes, size - fileBytes, seed);
    for (int step = 0; step < 12; ++step) {
        view.OnPageCommand(script.next(2) == 0 ? kPageTv : kPageRadio);
        selectSome(editor, script);
        const State before = stateOf(*doc);
        editOnce(editor, script);
        const State after = stateOf(*doc);
        requireRowsMatch(editor);
        if (after == before)
            continue;
        require(router.dispatch(res::kCmdEditUndo));
        require(stateOf(*doc) == before);
        requireRowsMatch(editor);
        visitPages(view);
        require(stateOf(*doc) == before);
        require(router.dispatch(res::kCmdEditRedo));
        require(stateOf(*doc) == after);
        requireRowsMatch(editor);
        visitPages(view);
        require(stateOf(*doc) == after);
    }
    return 0;
}
