// The TV page with a full table, offscreen: opening a list and showing the
// page, a sort chosen from the popup, one row step of a drag, and the same
// for a block of 500 selected services.
#include "commands/dispatcher.h"
#include "datafile/satellitefile.h"
#include "bencheditor.h"
#include "fulllists.h"
#include "pages/servicepage.h"
#include "platform/commandrouter.h"
#include "view/tovanelview.h"
#include "widgets/servicelistbox.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

// The rows a drag runs over: all shown at once, so that no step needs the
// autoscroll (whose timer a benchmark loop never runs).
constexpr int kDragRows = 15;

struct Editor : bench::BenchEditor {
    Editor() : BenchEditor(test::makeDoc()) { show(); }
    CServiceListBox& list() const { return view->serviceList(); }
    void paint() const { list().viewport()->repaint(); }
    // A file's bytes loaded as an open loads them, on the TV page.
    void openOnTvPage(const std::vector<std::uint8_t>& file) const {
        datafile::loadSatelliteFile(*doc, file);
        view->OnDatabaseReplaced();
        view->OnPageCommand(kPageTv);
    }
    // A mouse event at the centre of a row of the TV list.
    void mouse(QEvent::Type type, int row, Qt::MouseButton button, Qt::MouseButtons held) const {
        QWidget* vp = list().viewport();
        const QPointF at = QRectF(list().visualItemRect(list().item(row))).center();
        QMouseEvent ev(type, at, vp->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(vp, &ev);
    }
};

// Presses on the first row and drags down kDragRows rows and back, one row
// per iteration: `moves` pointer movements onto the row, a dispatcher turn
// and a paint. Stops at a step that did not reach its row. Releases the
// button on the row reached and returns it.
int dragToAndFro(benchmark::State& state, const Editor& e, int moves) {
    e.mouse(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
    int row = 0;
    int step = 1;
    for (auto _ : state) {
        if (row + step < 0 || row + step > kDragRows)
            step = -step;
        for (int m = 0; m < moves; ++m)
            e.mouse(QEvent::MouseMove, row + step, Qt::NoButton, Qt::LeftButton);
        e.editor->dispatcher().DispatchPendingActions();
        row += step;
        e.paint();
        if (e.list().selectedRow() != row) {
            state.SkipWithError(("a step did not reach row " + std::to_string(row)).c_str());
            break;
        }
    }
    e.mouse(QEvent::MouseButtonRelease, row, Qt::LeftButton, Qt::NoButton);
    e.editor->dispatcher().DispatchPendingActions();
    return row;
}

// From the loaded file's bytes to the TV page painted.
void BM_OpenFullListShowTvPage(benchmark::State& state) {
    const std::vector<std::uint8_t> file = datafile::encodeSatelliteFile(*test::shuffledFullList());
    Editor e;
    for (auto _ : state) {
        e.openOnTvPage(file);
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
        e.openOnTvPage(datafile::encodeSatelliteFile(*test::shuffledFullList(seed++)));
        e.list().SetCurSel(100);
        e.paint();
        state.ResumeTiming();
        e.list().post({.sort = static_cast<std::uint8_t>(mode)});
        e.editor->dispatcher().DispatchPendingActions();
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
    e.openOnTvPage(datafile::encodeSatelliteFile(*test::shuffledFullList()));
    // Onto the next row, then once more over it: the position is recorded
    // one movement after the selection reached it.
    const int row = dragToAndFro(state, e, 2);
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
    e.openOnTvPage(datafile::encodeSatelliteFile(*test::shuffledFullList()));
    int first = 875;
    std::vector<int> rows(500);
    for (int i = 0; i < 500; ++i)
        rows[static_cast<std::size_t>(i)] = first + i;
    e.list().selectRows(rows, first);
    int to = 2900;
    e.editor->servicePage().setPositionAsker([&](int, int) { return std::optional<int>(to + 1); });
    for (auto _ : state) {
        e.editor->servicePage().OnMoveToPosition();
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
    e.openOnTvPage(datafile::encodeSatelliteFile(*test::shuffledFullList()));
    std::vector<int> rows(500);
    for (int i = 0; i < 500; ++i)
        rows[static_cast<std::size_t>(i)] = i;
    e.list().selectRows(rows, 0);
    e.list().scrollToItem(e.list().item(0));
    const int row = dragToAndFro(state, e, 1);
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
