#pragma once

#include "app/editorassembly.h"
#include "platform/commandrouter.h"
#include "view/tovanelview.h"

#include <QApplication>

#include <memory>
#include <utility>

// The editor's window parts on a list, as the benchmarks drive them: the
// view with its pages and the command router answering its queries, the
// list loaded and shown, offscreen.
namespace tovanel::bench {

struct BenchEditor {
    std::unique_ptr<CTovanelDoc> doc;
    ui::CommandRouter router;
    std::unique_ptr<ui::EditorAssembly> editor;
    ui::CTovanelView* view = nullptr;

    explicit BenchEditor(std::unique_ptr<CTovanelDoc> list) : doc(std::move(list)) {
        editor = std::make_unique<ui::EditorAssembly>(*doc, router);
        view = &editor->view();
        router.setUpdateQuery([this](int id) { return view->OnUpdateCommand(id); });
        view->OnInitialUpdate();
        view->OnDatabaseReplaced();
    }
    // The view alone at its size, or the whole central part (with the list
    // beside) at this size, shown and laid out.
    void show(QSize size = {}) {
        if (size.isValid())
            view->resize(size);
        view->show();
        QApplication::processEvents();
    }
    void showCentral(QSize size) {
        editor->centralWidget().resize(size);
        editor->centralWidget().show();
        QApplication::processEvents();
    }
};

} // namespace tovanel::bench
