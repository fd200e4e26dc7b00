// Undo and redo on full lists: the time of a step each way and the memory a
// hundred steps hold, for small edits, full-table sorts and whole loads.
#include "database/edithistory.h"
#include "fulllists.h"

#include <benchmark/benchmark.h>

namespace tovanel {
namespace {

void copyList(CTovanelDoc& to, const CTovanelDoc& from) {
    to.image() = from.image();
    to.setSatelliteCount(from.satelliteCount());
    to.setTvCount(from.tvCount());
    to.setRadioCount(from.radioCount());
    to.setModelCode(from.m_modelCode);
    to.setHasData(from.hasData());
}

enum class Edit { Byte, Sort, Load };

void applyEdit(CTovanelDoc& doc, Edit edit, int i, const CTovanelDoc& other) {
    switch (edit) {
    case Edit::Byte:
        doc.image()[static_cast<std::size_t>(i) * 1013 % doc.image().size()] ^= 0x5A;
        break;
    case Edit::Sort:
        if (i % 2)
            doc.SortAlphabetical(ServiceKind::Tv);
        else
            doc.SortBySatellite(ServiceKind::Tv);
        break;
    case Edit::Load:
        if (i % 2) {
            copyList(doc, other);
        } else {
            auto fresh = test::randomFullList(static_cast<std::uint32_t>(100 + i));
            copyList(doc, *fresh);
        }
        break;
    }
}

// One undo and one redo of the newest of 100 steps; reports the memory the
// history holds.
void BM_UndoRedo(benchmark::State& state) {
    const auto edit = static_cast<Edit>(state.range(0));
    auto doc = test::randomFullList(1);
    auto other = test::randomFullList(2);
    EditHistory history;
    history.reset(*doc);
    for (int i = 0; i < 100; ++i) {
        applyEdit(*doc, edit, i, *other);
        history.record(*doc);
    }
    for (auto _ : state) {
        history.undo(*doc);
        history.redo(*doc);
    }
    state.counters["steps"] = static_cast<double>(history.undoCount());
    state.counters["historyMB"] = static_cast<double>(history.memoryBytes()) / (1024.0 * 1024.0);
    state.SetLabel(edit == Edit::Byte ? "one byte" : edit == Edit::Sort ? "full TV sort" : "whole list load");
}
BENCHMARK(BM_UndoRedo)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The cost every outermost edit scope pays: comparing the list with the last
// state and storing what changed.
void BM_RecordSmallEdit(benchmark::State& state) {
    auto doc = test::randomFullList(3);
    EditHistory history;
    history.reset(*doc);
    int i = 0;
    for (auto _ : state) {
        applyEdit(*doc, Edit::Byte, i++, *doc);
        history.record(*doc);
    }
}
BENCHMARK(BM_RecordSmallEdit)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tovanel
