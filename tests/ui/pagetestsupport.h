#pragma once

#include "pages/filecommands.h"
#include "pages/satellitepage.h"
#include "platform/filechooser.h"
#include "tovanelview.h"
#include "uitestsupport.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <deque>
#include <functional>

namespace tovanel::test {

// Answers the file dialogs from a script (an empty path, or the end of the
// script, cancels) and
// records the folder each dialog would start in.
class FakeFileChooser final : public ui::FileChooser {
  public:
    std::optional<QString> openFile(QWidget*) override { return next(opens, openFolders); }
    std::optional<QString> saveFile(QWidget*) override { return next(saves, saveFolders); }

    std::deque<QString> opens, saves;
    QStringList openFolders, saveFolders;

  private:
    std::optional<QString> next(std::deque<QString>& q, QStringList& folders) {
        folders.append(startFolder());
        if (q.empty())
            return std::nullopt;
        const QString a = q.front();
        q.pop_front();
        if (a.isEmpty())
            return std::nullopt;
        return a;
    }
};

// A view on a document, with the fake prompter and file chooser.
struct Editor {
    std::unique_ptr<CTovanelDoc> doc;
    FakePrompter prompter;
    FakeFileChooser chooser;
    ui::CommandRouter router;
    std::unique_ptr<ui::CTovanelView> view;

    explicit Editor(std::unique_ptr<CTovanelDoc> d) : doc(std::move(d)) {
        doc->setPrompter(&prompter);
        view = std::make_unique<ui::CTovanelView>(*doc, router);
        view->setFileChooser(&chooser);
        router.setUpdateQuery([this](int id) { return view->OnUpdateCommand(id); });
        view->OnInitialUpdate();
        if (doc->m_hasData)
            view->OnDatabaseReplaced();
    }
    template <class T> T* item(int id) const { return view->item<T>(id); }
    ui::SatellitePage& page() const { return view->satellitePage(); }
    ui::FileCommands& files() const { return view->fileCommands(); }
};

// Runs `fill` on the next modal dialog once it shows; the caller then opens it.
inline void onNextDialog(std::function<void(QDialog*)> fill) {
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [fill, tries, poll] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dlg && dlg->isVisible()) {
            fill(dlg);
            return;
        }
        if (++*tries < 200)
            QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

} // namespace tovanel::test
