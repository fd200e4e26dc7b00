// The list beside yours, offscreen: the marks of a full other list against a
// full list of yours after an edit of yours (the edit, the marking and the
// pane repainted), and 1,000 services copied from it as one undo step with
// both lists repainted.
#include "bencheditor.h"
#include "commands/otherlistcommands.h"
#include "document/listowner.h"
#include "document/openlist.h"
#include "fulllists.h"
#include "imagebuilder.h"
#include "pages/otherlistpane.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "view/tovanelview.h"
#include "widgets/servicelistbox.h"

#include <QApplication>
#include <QSplitter>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

struct Editor : bench::BenchEditor {
    explicit Editor(std::unique_ptr<CTovanelDoc> shown, const CTovanelDoc& other) : BenchEditor(std::move(shown)) {
        editor->otherList().takeBeside(other);
        router.dispatch(res::kCmdPageTv);
        showCentral({1400, 700});
    }
    OtherListPane& pane() const { return editor->otherPane(); }
    ListOwner& owner() const { return editor->shownList().owner(); }
    void paint() const {
        pane().table().viewport()->repaint();
        view->serviceList().viewport()->repaint();
    }
};

// A full list as a friend has it: every tenth service with another id and
// name (missing), every seventh with another PMT PID (other values).
std::unique_ptr<CTovanelDoc> friendsFullList() {
    auto other = test::shuffledFullList(7);
    for (const ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio})
        for (std::size_t i = 0; i < other->serviceCount(kind); ++i) {
            Service s = other->service(kind, i);
            if (i % 10 == 0) {
                s.setServiceId(static_cast<std::uint16_t>(s.serviceId() + 30000));
                s.setName("Yeni " + std::to_string(i));
            } else if (i % 7 == 0)
                s.setPmtPid(static_cast<std::uint16_t>(s.pmtPid() + 1));
        }
    return other;
}

// An edit of yours (the scrambled mark of one service) until the pane shows
// the marks again.
void BM_MarksAfterAnEdit(benchmark::State& state) {
    const auto other = friendsFullList();
    Editor e(test::shuffledFullList(7), *other);
    std::size_t i = 0;
    for (auto _ : state) {
        {
            EditScope edit(*e.view);
            Service s = e.doc->service(ServiceKind::Tv, (i++ * 37) % 3500);
            s.setScrambled(!s.scrambled());
        }
        e.pane().table().viewport()->repaint();
    }
    const OtherListModel::Counts c = e.pane().model().counts();
    if (e.pane().model().rowCount() != 3500 || c.missing == 0 || c.differing == 0)
        state.SkipWithError("the pane does not mark the full other list");
    state.counters["missing"] = static_cast<double>(c.missing);
}
BENCHMARK(BM_MarksAfterAnEdit)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Yours: 20 satellites, 2,000 TV services. The other list: 25 other
// satellites of 60 transponders and 1,000 TV services on them, all selected
// and copied to the end of yours; the undo that sets up the next round is not
// timed.
void BM_CopyThousandServices(benchmark::State& state) {
    auto yours = test::makeDoc();
    for (std::size_t s = 0; s < 20; ++s)
        test::laySatellite(*yours, s, "Mine " + std::to_string(s), 60);
    yours->setSatelliteCount(20);
    for (std::size_t i = 0; i < 2000; ++i)
        test::layService(*yours, ServiceKind::Tv, i, "TV " + std::to_string(i),
                         static_cast<std::uint8_t>(i % 20), static_cast<std::uint16_t>(i % 60));
    yours->setTvCount(2000);
    yours->setModelCode(1000);
    yours->setHasData(true);
    auto other = test::makeDoc();
    for (std::size_t s = 0; s < 25; ++s)
        test::laySatellite(*other, s, "Theirs " + std::to_string(s), 60);
    other->setSatelliteCount(25);
    for (std::size_t i = 0; i < 1000; ++i)
        test::layService(*other, ServiceKind::Tv, i, "New TV " + std::to_string(i),
                         static_cast<std::uint8_t>(i % 25), static_cast<std::uint16_t>(i % 60));
    other->setTvCount(1000);
    other->setModelCode(1000);
    other->setHasData(true);

    Editor e(std::move(yours), *other);
    std::vector<int> all(1000);
    std::iota(all.begin(), all.end(), 0);
    e.view->serviceList().SetCurSel(-1);
    for (auto _ : state) {
        state.PauseTiming();
        e.pane().selectPositions(all);
        const std::size_t steps = e.owner().history().undoCount();
        state.ResumeTiming();
        e.editor->otherList().copySelected();
        e.paint();
        state.PauseTiming();
        if (e.doc->tvCount() != 3000 || e.owner().history().undoCount() != steps + 1) {
            state.SkipWithError("the copy is not 1,000 services in one step");
            break;
        }
        e.owner().OnEditUndo();
        e.view->serviceList().SetCurSel(-1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyThousandServices)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
