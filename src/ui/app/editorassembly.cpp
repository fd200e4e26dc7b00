#include "app/editorassembly.h"

#include "commands/backupcommands.h"
#include "commands/dispatcher.h"
#include "commands/filecommands.h"
#include "commands/listoutputcommands.h"
#include "commands/otherlistcommands.h"
#include "commands/reordercommand.h"
#include "commands/transfercommands.h"
#include "database/tovaneldoc.h"
#include "document/openlist.h"
#include "pages/favoritepage.h"
#include "pages/otherlistpane.h"
#include "pages/satellitepage.h"
#include "pages/servicepage.h"
#include "pages/tablepage.h"
#include "platform/commandrouter.h"
#include "platform/filechooser.h"
#include "resources/commandids.h"
#include "view/tovanelview.h"

#include <QPointer>

#include <algorithm>

namespace tovanel::ui {

EditorAssembly::EditorAssembly(CTovanelDoc& doc, CommandRouter& router, QWidget* parent, Progress* progress)
    : m_split(std::make_unique<QSplitter>(Qt::Horizontal, parent)),
      m_view(std::make_unique<CTovanelView>(doc, router, parent)) {
    CTovanelView& view = *m_view;
    m_split->setObjectName(QStringLiteral("editorSplitter"));
    m_split->setChildrenCollapsible(false);
    m_otherPane = new OtherListPane(m_split.get());
    m_split->addWidget(m_otherPane);
    m_shown = std::make_unique<OpenList>(doc, view.places());
    ListOwner& owner = m_shown->owner();
    view.attachList(owner);
    // Save As, whoever asks for it, names the file in the view's dialog.
    owner.setNameAsker([&view](const QString& folder) {
        view.fileChooser().setStartFolder(folder);
        return view.fileChooser().saveFile(view.window());
    });

    m_satellite = std::make_unique<SatellitePage>(view);
    m_services = std::make_unique<ServicePage>(view);
    m_favorites = std::make_unique<FavoritePage>(view);
    m_table = std::make_unique<TablePage>(view);
    QObject::connect(m_table.get(), &TablePage::statusChanged, &view, &CTovanelView::selectionChanged);
    m_dispatcher = std::make_unique<PendingDispatcher>(view, *m_satellite, *m_services, *m_favorites);
    view.setPendingRequests(*m_dispatcher);

    m_files = std::make_unique<FileCommands>(view, owner);
    m_transfers = std::make_unique<TransferCommands>(view, owner, progress, [&router] { router.updateUI(); });
    m_output = std::make_unique<ListOutputCommands>(view);
    m_backups = std::make_unique<BackupCommands>(view, owner, *m_output, *m_transfers);
    m_otherList = std::make_unique<OtherListCommands>(
        view, owner, *m_table, *m_otherPane,
        OtherListCommands::Lists{[this]() -> OpenList& { return addReadOnlyList(); },
                                 [this](OpenList& list) { dropList(list); }});
    // A backup, or a list read from the receiver, may go beside yours.
    m_backups->setBesideOpener(
        [other = m_otherList.get()](const QString& path) { return other->openBeside(path); });
    m_transfers->setBesideTaker(
        [other = m_otherList.get()](const CTovanelDoc& list) { other->takeBeside(list); });
    // "Adları diğer listeden al" takes the list beside yours when one is open.
    const auto beside = [other = m_otherList.get()]() -> const CTovanelDoc* {
        return other->other() ? &other->other()->doc() : nullptr;
    };
    m_services->selectionActions().setBesideList(beside);
    m_table->selectionActions().setBesideList(beside);
    // A save that met a file on disk shows the two lists compared, and asks
    // again once the comparison is closed.
    QObject::connect(&owner, &ListOwner::compareRequested, m_output.get(),
                     [output = m_output.get(), &owner](const QString& path) {
                         output->compareWithFile(path, [owner = QPointer<ListOwner>(&owner)] {
                             if (owner)
                                 owner->comparisonClosed();
                         });
                     });

    registerPages(router);
    registerCommands(router);
}

QSplitter& EditorAssembly::centralWidget() const {
    if (m_split->indexOf(m_view.get()) < 0) {
        m_split->insertWidget(0, m_view.get());
        // The form keeps its size; the pane takes what the window gives.
        m_split->setStretchFactor(0, 0);
        m_split->setStretchFactor(1, 1);
    }
    return *m_split;
}

EditorAssembly::~EditorAssembly() {
    // Nothing the view still does on its way out reaches what goes first.
    m_view->detach();
}

void EditorAssembly::registerPages(CommandRouter& router) {
    // The page table: a page is its key, its page command and its controller;
    // its layout, place and commands are the controller's own.
    struct PageEntry {
        int key;
        int command;
        FormPage* page;
    };
    const PageEntry pages[] = {
        {kPageSatellite, res::kCmdPageSatellite, m_satellite.get()},
        {kPageTv, res::kCmdPageTv, m_services.get()},
        {kPageRadio, res::kCmdPageRadio, m_services.get()},
        {kPageFavorite, res::kCmdPageFavorite, m_favorites.get()},
        {kPageTable, res::kCmdPageTable, m_table.get()},
    };
    std::vector<FormPage*> done;
    for (const PageEntry& e : pages) {
        m_view->addPage(e.key, e.command, *e.page);
        if (std::find(done.begin(), done.end(), e.page) != done.end())
            continue;
        done.push_back(e.page);
        e.page->registerCommands(router);
        e.page->connectControls();
    }
}

void EditorAssembly::registerCommands(CommandRouter& router) {
    // Copy, find, the move to a position and the next duplicate act on the
    // page shown; on the table page they take its rows.
    const auto byPage = [this, &router](int id, void (TablePage::*onTable)(),
                                        void (ServicePage::*onService)()) {
        router.setHandler(id, [this, onTable, onService] {
            if (m_view->viewPage() == kPageTable)
                (m_table.get()->*onTable)();
            else
                (m_services.get()->*onService)();
        });
    };
    byPage(res::kCmdEditCopy, &TablePage::copyRows, &ServicePage::OnEditCopy);
    byPage(res::kCmdFindService, &TablePage::focusFilter, &ServicePage::OnFindService);
    byPage(res::kCmdMoveToPosition, &TablePage::moveToPosition, &ServicePage::OnMoveToPosition);
    byPage(res::kCmdRenameMany, &TablePage::renameMany, &ServicePage::OnRenameMany);
    byPage(res::kCmdNextDuplicate, &TablePage::nextDuplicate, &ServicePage::OnNextDuplicate);
    m_files->registerCommands(router);
    router.setHandler(res::kCmdReorderLikeReference, [this] { ReorderLikeReference(*m_view); });
    m_transfers->registerCommands(router);
    m_shown->owner().registerCommands(router);
    m_output->registerCommands(router);
    m_backups->registerCommands(router);
    m_otherList->registerCommands(router);
}

OpenList& EditorAssembly::addReadOnlyList() {
    m_others.push_back(std::make_unique<OpenList>(m_shown->doc().prompter()));
    return *m_others.back();
}

void EditorAssembly::dropList(OpenList& list) {
    std::erase_if(m_others, [&list](const std::unique_ptr<OpenList>& l) { return l.get() == &list; });
}

std::vector<OpenList*> EditorAssembly::lists() const {
    std::vector<OpenList*> all{m_shown.get()};
    for (const auto& l : m_others)
        all.push_back(l.get());
    return all;
}

} // namespace tovanel::ui
