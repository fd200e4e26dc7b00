// The editor's pages over any list a file may hold: the input is read as a
// satellite data file; a list the reader accepts arrives in a real view
// (offscreen), every page is shown with its first rows selected and filled
// again, and one edit is undone and redone. A fill must never write into the
// list, and undo and redo must give back the exact states.
#include "database/edithistory.h"
#include "datafile/satellitefile.h"
#include "widgets/favoritelistbox.h"
#include "widgets/servicelistbox.h"
#include "pages/servicepage.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "resources/form.h"
#include "view/tovanelview.h"

#include <QApplication>
#include <QComboBox>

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

// Shows every page and selects the first row of each list.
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto doc = std::make_unique<CTovanelDoc>();
    auto fresh = std::make_unique<CTovanelDoc>();
    datafile::loadSatelliteFile(*fresh, std::span<const std::uint8_t>(data, size));
    if (!fresh->m_hasData)
        return 0;
    CommandRouter router;
    CTovanelView view(*doc, router);
    router.setUpdateQuery([&view](int id) { return view.OnUpdateCommand(id); });
    view.OnInitialUpdate();
    // The list arrives as an open brings it.
    doc->CopyDatabaseFrom(*fresh);
    view.OnDatabaseReplaced();
    const State arrived = stateOf(*doc);
    visitPages(view);
    require(stateOf(*doc) == arrived);

    // One edit through a page, undone and redone.
    view.OnPageCommand(kPageTv);
    if (view.serviceList().count() == 0)
        return 0;
    view.serviceList().setCurrentRow(0);
    view.servicePage().OnFlagClicked(res::kIdcScrambled);
    const State edited = stateOf(*doc);
    if (edited == arrived)
        return 0;
    require(router.dispatch(res::kCmdEditUndo));
    require(stateOf(*doc) == arrived);
    visitPages(view);
    require(router.dispatch(res::kCmdEditRedo));
    require(stateOf(*doc) == edited);
    visitPages(view);
    require(stateOf(*doc) == edited);
    return 0;
}
