// A timed run of undo and redo through the editor on a full list, with the
// page refilled as the command does it: prints the time per step beside the
// 20 ms goal and the history's memory beside the 40 MB goal.
#include "bencheditor.h"
#include "fulllists.h"
#include "app/splashwnd.h"
#include "database/edithistory.h"
#include "document/listowner.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "view/tovanelview.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CSplashWnd::splashEnabled = false;
    bench::BenchEditor e(test::randomFullList(1));
    CTovanelDoc* doc = e.doc.get();
    CommandRouter& router = e.router;
    CTovanelView& view = *e.view;

    struct Page {
        const char* name;
        int page;
    };
    // Each page is measured the same way: 100 recorded sorts, then 50 undos and 50 redos, each of
    // which refills the page that OnPageCommand showed.
    for (const Page& p : {Page{"TV page", kPageTv}, Page{"satellite page", kPageSatellite}}) {
        view.OnPageCommand(p.page);
        // Even rounds sort by satellite and odd rounds alphabetically, so no sort repeats the one
        // just before it; each runs in its own EditScope, which ends with the iteration.
        for (int i = 0; i < 100; ++i) {
            EditScope scope(view);
            if (i % 2)
                doc->SortAlphabetical(ServiceKind::Tv);
            else
                doc->SortBySatellite(ServiceKind::Tv);
        }
        std::vector<double> ms;
        // Only the dispatch is timed; the undo half walks back 50 of the 100 sorts and the redo
        // half replays those same 50.
        for (int i = 0; i < 100; ++i) {
            const bool undo = i < 50;
            const auto t0 = std::chrono::steady_clock::now();
            router.dispatch(undo ? res::kCmdEditUndo : res::kCmdEditRedo);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        // Sorting puts the median at ms[50], the upper of the two middle values of 100, and the
        // maximum last; the printed ratio is that maximum over 20 ms.
        std::sort(ms.begin(), ms.end());
        double sum = 0;
        for (double v : ms)
            sum += v;
        // Bytes over 1024 × 1024: 41,943,040 bytes print as 40.0 MB.
        const double mb = static_cast<double>(view.listOwner().history().memoryBytes()) / (1024.0 * 1024.0);
        std::printf("undo/redo of a full TV sort on the %s: mean %.2f ms, median %.2f ms, max %.2f ms "
                    "(goal 20 ms, ratio %.2f); %zu steps hold %.1f MB (goal 40 MB)\n",
                    p.name, sum / static_cast<double>(ms.size()), ms[ms.size() / 2], ms.back(),
                    ms.back() / 20.0, view.listOwner().history().undoCount(), mb);
    }
    return 0;
}
