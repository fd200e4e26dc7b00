#pragma once

#include "fakechoosers.h"
#include "app/editorassembly.h"
#include "commands/filecommands.h"
#include "pages/satellitepage.h"
#include "view/tovanelview.h"
#include "uitestsupport.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

namespace tovanel::test {

// A view on a document, with the fake prompter and file chooser.
struct Editor {
    std::unique_ptr<CTovanelDoc> doc;
    FakePrompter prompter;
    FakeFileChooser chooser;
    ui::CommandRouter router;
    std::unique_ptr<ui::EditorAssembly> editor;
    ui::CTovanelView* view = nullptr;

    explicit Editor(std::unique_ptr<CTovanelDoc> d) : doc(std::move(d)) {
        doc->setPrompter(&prompter);
        editor = std::make_unique<ui::EditorAssembly>(*doc, router);
        view = &editor->view();
        view->setFileChooser(&chooser);
        router.setUpdateQuery([this](int id) { return view->OnUpdateCommand(id); });
        view->OnInitialUpdate();
        if (doc->hasData())
            view->OnDatabaseReplaced();
    }
    template <class T> T* item(int id) const { return view->item<T>(id); }
    ui::SatellitePage& page() const { return editor->satellitePage(); }
    ui::FileCommands& files() const { return editor->fileCommands(); }
};

// Looks for the next modal dialog every 10 ms, 200 times at most. Each wait
// carries a copy of its own state, so nothing refers to itself and leaks.
struct DialogPoller {
    std::function<void(QDialog*)> fill;
    int tries = 0;
    void operator()() const {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dlg && dlg->isVisible()) {
            const QPointer<QDialog> shown = dlg;
            fill(dlg);
            // A check that fails inside `fill` returns from it at once and
            // leaves the dialog open: closed here, the test fails now
            // rather than waiting out its time limit.
            if (QTest::currentTestFailed() && shown && shown->isVisible())
                shown->reject();
            return;
        }
        if (tries + 1 < 200)
            QTimer::singleShot(10, DialogPoller{fill, tries + 1});
    }
};

// Runs `fill` on the next modal dialog once it shows; the caller then opens it.
inline void onNextDialog(std::function<void(QDialog*)> fill) {
    QTimer::singleShot(0, DialogPoller{std::move(fill), 0});
}

} // namespace tovanel::test
