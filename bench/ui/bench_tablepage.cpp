// The table page (F5) on a full list, offscreen: from the page command to the
// TV tab painted, a header sort and a filter keystroke until repainted, and
// "Sırayı listeye uygula" (with its undo outside the timing).
#include "bencheditor.h"
#include "fulllists.h"
#include "pages/servicetablemodel.h"
#include "pages/tablepage.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "view/tovanelview.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

struct Editor : bench::BenchEditor {
    Editor() : BenchEditor(test::shuffledFullList()) { show({1000, 700}); }
    TablePage& page() const { return editor->tablePage(); }
    void paint() const { page().table().viewport()->repaint(); }
    void clickHeader(int column) const {
        QHeaderView* h = page().table().horizontalHeader();
        const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
        const QPointF at(x, h->height() / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent ev(type, at, h->viewport()->mapToGlobal(at), Qt::LeftButton,
                           type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(h->viewport(), &ev);
        }
    }
    static void key(QWidget* w, int k, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
    }
};

// F5 from the satellite page until the TV tab is painted.
void BM_F5UntilTvTabPainted(benchmark::State& state) {
    Editor e;
    for (auto _ : state) {
        state.PauseTiming();
        e.router.dispatch(res::kCmdPageSatellite);
        state.ResumeTiming();
        e.router.dispatch(res::kCmdPageTable);
        e.paint();
    }
    if (e.page().model().rowCount() != 3500)
        state.SkipWithError("the TV tab does not list 3,500 services");
}
BENCHMARK(BM_F5UntilTvTabPainted)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A click on the name header (ascending, descending, list order in turn)
// until repainted.
void BM_HeaderSortUntilRepainted(benchmark::State& state) {
    Editor e;
    e.router.dispatch(res::kCmdPageTable);
    for (auto _ : state) {
        e.clickHeader(kColName);
        e.paint();
    }
}
BENCHMARK(BM_HeaderSortUntilRepainted)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One key typed into the name filter (and taken back) until repainted.
void BM_FilterKeystrokeUntilRepainted(benchmark::State& state) {
    Editor e;
    e.router.dispatch(res::kCmdPageTable);
    QLineEdit& filter = e.page().nameFilter();
    filter.setFocus();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            Editor::key(&filter, Qt::Key_Backspace, QString());
        else
            Editor::key(&filter, Qt::Key_7, QStringLiteral("7"));
        typed = !typed;
        e.paint();
    }
}
BENCHMARK(BM_FilterKeystrokeUntilRepainted)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// "Sırayı listeye uygula" on a table sorted by name; the undo and the sort
// that set up the next round are not timed.
void BM_ApplyOrder(benchmark::State& state) {
    Editor e;
    e.router.dispatch(res::kCmdPageTable);
    for (auto _ : state) {
        state.PauseTiming();
        e.page().showListOrder();
        e.clickHeader(kColName);
        state.ResumeTiming();
        e.page().applyOrder();
        e.paint();
        state.PauseTiming();
        e.router.dispatch(res::kCmdEditUndo);
        e.router.dispatch(res::kCmdPageTable);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyOrder)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
