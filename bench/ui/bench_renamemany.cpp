// Renaming a full TV table (3,500 services) at once, offscreen: the dialog's
// preview of a pattern on one keystroke (budget 15 ms), and the rename of
// every service as one undo step with the list repainted (budget 30 ms).
#include "bencheditor.h"
#include "dialogs/renamemanydlg.h"
#include "fulllists.h"
#include "pages/servicepage.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "view/tovanelview.h"
#include "widgets/servicelistbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;

namespace {

std::vector<std::size_t> allTv(const CTovanelDoc& doc) {
    std::vector<std::size_t> all(doc.tvCount());
    std::iota(all.begin(), all.end(), std::size_t{0});
    return all;
}

// One keystroke in the find field of the dialog over a full table: the
// pattern compiled, 3,500 names run through it, the preview shown and painted.
void BM_PreviewPatternKeystroke(benchmark::State& state) {
    const auto doc = test::shuffledFullList();
    RenameManyDialog dlg(*doc, ServiceKind::Tv, allTv(*doc), false, nullptr, nullptr, nullptr);
    dlg.findChild<QCheckBox*>(QStringLiteral("renameRegex"))->setChecked(true);
    dlg.findChild<QLineEdit*>(QStringLiteral("renameReplace"))->setText(QStringLiteral("\\2 \\1"));
    auto* find = dlg.findChild<QLineEdit*>(QStringLiteral("renameFind"));
    find->setText(QStringLiteral("^(Kanal) (\\d+)"));
    dlg.show();
    QApplication::processEvents();
    auto* table = dlg.findChild<QTableView*>(QStringLiteral("renamePreview"));
    // Typing "$" and taking it back: both patterns rename every name.
    bool anchored = false;
    for (auto _ : state) {
        anchored = !anchored;
        find->setText(anchored ? QStringLiteral("^(Kanal) (\\d+)$") : QStringLiteral("^(Kanal) (\\d+)"));
        table->viewport()->repaint();
        if (dlg.preview().changed != 3500) {
            state.SkipWithError(
                ("the preview renamed " + std::to_string(dlg.preview().changed) + " names").c_str());
            break;
        }
    }
}
BENCHMARK(BM_PreviewPatternKeystroke)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// OK on a rename of all 3,500 TV services: the names written as one step, the
// list refilled with them selected, and painted. Adds " HD" and takes it off
// again in turn, so that every iteration changes every name.
void BM_ApplyRenameWithUndoStep(benchmark::State& state) {
    bench::BenchEditor e(test::shuffledFullList());
    e.show();
    const std::unique_ptr<CTovanelDoc>& doc = e.doc;
    CommandRouter& router = e.router;
    EditorAssembly& editor = *e.editor;
    CTovanelView& view = *e.view;
    view.OnPageCommand(kPageTv);
    view.serviceList().clearSelection();

    RenamePlan add, strip;
    RenameOperations ops;
    ops.addSuffix = U" HD";
    RenamePlan::compile(ops, add);
    ops = {};
    ops.stripSuffix = U" HD";
    RenamePlan::compile(ops, strip);
    bool adding = false;
    const std::vector<std::size_t> all = allTv(*doc);
    editor.servicePage().selectionActions().setRenameAsker(
        [&](ServiceKind, const RenameScope&) -> std::optional<RenamePreview> {
            return previewRename(*doc, ServiceKind::Tv, all, adding ? add : strip);
        });
    const std::uint64_t editsBefore = view.editCount();
    for (auto _ : state) {
        adding = !adding;
        view.serviceList().clearSelection();
        router.dispatch(res::kCmdRenameMany);
        view.serviceList().viewport()->repaint();
    }
    if (view.editCount() - editsBefore != static_cast<std::uint64_t>(state.iterations()))
        state.SkipWithError("a rename was not one step");
}
BENCHMARK(BM_ApplyRenameWithUndoStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
