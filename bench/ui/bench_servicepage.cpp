// The TV page with a full table, offscreen: opening a list and showing the
// page, a sort chosen from the popup, one row step of a drag, and the same
// for a block of 500 selected services.
#include "datafile/satellitefile.h"
#include "imagebuilder.h"
#include "pages/dispatcher.h"
#include "pages/servicelistbox.h"
#include "pages/servicepage.h"
#include "platform/commandrouter.h"
#include "tovanelview.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <random>
#include <string>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

// 70 satellites, 3,500 TV and 1,500 radio services with shuffled names and
// satellites, a third of them scrambled, ten favourite groups of 50.
std::unique_ptr<CTovanelDoc> fullDoc(unsigned seed = 7) {
    auto doc = test::makeDoc();
    std::mt19937 rng(seed);
    for (std::size_t s = 0; s < 70; ++s)
        test::laySatellite(*doc, s, "Sat " + std::to_string(rng() % 1000), 20);
    doc->setSatelliteCount(70);
    for (std::size_t i = 0; i < 3500; ++i)
        test::layService(*doc, ServiceKind::Tv, i, "Kanal " + std::to_string(rng() % 100000),
                         static_cast<std::uint8_t>(rng() % 70), static_cast<std::uint16_t>(rng() % 20),
                         i % 3 == 0 ? 0x4000 : 0);
    for (std::size_t i = 0; i < 1500; ++i)
        test::layService(*doc, ServiceKind::Radio, i, "Radyo " + std::to_string(rng() % 100000));
    doc->setTvCount(3500);
    doc->setRadioCount(1500);
    for (std::size_t g = 0; g < 10; ++g) {
        std::vector<std::pair<ServiceKind, std::int16_t>> entries;
        for (int e = 0; e < 50; ++e)
            entries.emplace_back(ServiceKind::Tv, static_cast<std::int16_t>(rng() % 3500));
        test::layGroup(*doc, g, "Grup " + std::to_string(g), entries);
    }
    doc->image()[layout::kSystemSettingsOffset + 13] = 10;
    doc->m_hasData = true;
    return doc;
}

// The rows a drag runs over: all shown at once, so that no step needs the
// autoscroll (whose timer a benchmark loop never runs).
constexpr int kDragRows = 15;

struct Editor {
    std::unique_ptr<CTovanelDoc> doc = test::makeDoc();
    CommandRouter router;
    std::unique_ptr<CTovanelView> view;
    Editor() {
        view = std::make_unique<CTovanelView>(*doc, router);
        view->OnInitialUpdate();
        view->show();
        QApplication::processEvents();
    }
    CServiceListBox& list() const { return view->serviceList(); }
    void paint() const { list().viewport()->repaint(); }
};

// From the loaded file's bytes to the TV page painted.
void BM_OpenFullListShowTvPage(benchmark::State& state) {
    const std::vector<std::uint8_t> file = datafile::encodeSatelliteFile(*fullDoc());
    Editor e;
    for (auto _ : state) {
        datafile::loadSatelliteFile(*e.doc, file);
        e.view->OnDatabaseReplaced();
        e.view->OnPageCommand(kPageTv);
        e.paint();
        benchmark::DoNotOptimize(e.list().GetCount());
    }
}
BENCHMARK(BM_OpenFullListShowTvPage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A sort chosen from the popup on the full TV table: one dispatcher turn,
// the list refilled and painted. Each run starts from a fresh shuffled table.
void BM_PopupSort(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    Editor e;
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        datafile::loadSatelliteFile(*e.doc, datafile::encodeSatelliteFile(*fullDoc(seed++)));
        e.view->OnDatabaseReplaced();
        e.view->OnPageCommand(kPageTv);
        e.list().SetCurSel(100);
        e.paint();
        state.ResumeTiming();
        e.list().sortMode = static_cast<std::uint8_t>(mode);
        e.view->dispatcher().DispatchPendingActions();
        e.paint();
    }
}
BENCHMARK(BM_PopupSort)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One row step of a drag through the full table: the pointer moves onto the
// next row (the selection and details follow) and the dispatcher moves the
// service there. The drag runs down 15 rows and back, inside the rows shown,
// so that every step moves (the pointer never leaves the list).
void BM_DragRowStep(benchmark::State& state) {
    Editor e;
    const std::vector<std::uint8_t> file = datafile::encodeSatelliteFile(*fullDoc());
    datafile::loadSatelliteFile(*e.doc, file);
    e.view->OnDatabaseReplaced();
    e.view->OnPageCommand(kPageTv);
    QWidget* vp = e.list().viewport();
    const auto at = [&](int row) { return QPointF(e.list().visualItemRect(e.list().item(row)).center()); };
    const auto send = [&](QEvent::Type t, int row, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent ev(t, at(row), vp->mapToGlobal(at(row)), b, held, Qt::NoModifier);
        QApplication::sendEvent(vp, &ev);
    };
    send(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
    int row = 0;
    int step = 1;
    for (auto _ : state) {
        if (row + step < 0 || row + step > kDragRows)
            step = -step;
        // Onto the next row, then once more over it: the position is recorded
        // one movement after the selection reached it.
        send(QEvent::MouseMove, row + step, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, row + step, Qt::NoButton, Qt::LeftButton);
        e.view->dispatcher().DispatchPendingActions();
        row += step;
        e.paint();
        if (e.list().selectedRow() != row) {
            state.SkipWithError(("a step did not reach row " + std::to_string(row)).c_str());
            break;
        }
    }
    send(QEvent::MouseButtonRelease, row, Qt::LeftButton, Qt::NoButton);
    if (e.list().GetCurSel() != row)
        state.SkipWithError("the dragged row did not follow the pointer");
}
BENCHMARK(BM_DragRowStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// A block of 500 selected services moved with Ctrl+G (the position asked
// for answered at once) from a quarter of the full TV table to 600 places
// before its end, or back: one edit, the rows between rebuilt and the list
// painted.
void BM_MoveBlockOf500(benchmark::State& state) {
    Editor e;
    datafile::loadSatelliteFile(*e.doc, datafile::encodeSatelliteFile(*fullDoc()));
    e.view->OnDatabaseReplaced();
    e.view->OnPageCommand(kPageTv);
    int first = 875;
    std::vector<int> rows(500);
    for (int i = 0; i < 500; ++i)
        rows[static_cast<std::size_t>(i)] = first + i;
    e.list().selectRows(rows, first);
    int to = 2900;
    e.view->servicePage().setPositionAsker([&](int, int) { return std::optional<int>(to + 1); });
    for (auto _ : state) {
        e.view->servicePage().OnMoveToPosition();
        e.paint();
        std::swap(first, to);
    }
    if (e.list().selectionCount() != 500)
        state.SkipWithError("the block did not stay selected");
}
BENCHMARK(BM_MoveBlockOf500)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One row step of a drag of 500 selected services through the full table:
// the pointer moves onto the next row and the dispatcher moves the block
// there. The drag runs down 15 rows and back, inside the rows shown.
void BM_DragBlockOf500RowStep(benchmark::State& state) {
    Editor e;
    datafile::loadSatelliteFile(*e.doc, datafile::encodeSatelliteFile(*fullDoc()));
    e.view->OnDatabaseReplaced();
    e.view->OnPageCommand(kPageTv);
    std::vector<int> rows(500);
    for (int i = 0; i < 500; ++i)
        rows[static_cast<std::size_t>(i)] = i;
    e.list().selectRows(rows, 0);
    QWidget* vp = e.list().viewport();
    const auto at = [&](int row) { return QPointF(e.list().visualItemRect(e.list().item(row)).center()); };
    const auto send = [&](QEvent::Type t, int row, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent ev(t, at(row), vp->mapToGlobal(at(row)), b, held, Qt::NoModifier);
        QApplication::sendEvent(vp, &ev);
    };
    e.list().scrollToItem(e.list().item(0));
    send(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
    int row = 0;
    int step = 1;
    for (auto _ : state) {
        if (row + step < 0 || row + step > kDragRows)
            step = -step;
        send(QEvent::MouseMove, row + step, Qt::NoButton, Qt::LeftButton);
        e.view->dispatcher().DispatchPendingActions();
        row += step;
        e.paint();
        if (e.list().selectedRow() != row) {
            state.SkipWithError(("a step did not reach row " + std::to_string(row)).c_str());
            break;
        }
    }
    send(QEvent::MouseButtonRelease, row, Qt::LeftButton, Qt::NoButton);
    e.view->dispatcher().DispatchPendingActions();
    if (e.list().selectedRow() != row || e.list().selectionCount() != 500) {
        const std::string why = "the dragged block did not follow the pointer: released on row " +
                                std::to_string(row) + ", first selected " +
                                std::to_string(e.list().selectedRow()) + ", " +
                                std::to_string(e.list().selectionCount()) + " selected after " +
                                std::to_string(state.iterations()) + " steps";
        state.SkipWithError(why.c_str());
    }
}
BENCHMARK(BM_DragBlockOf500RowStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
