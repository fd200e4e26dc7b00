#pragma once

#include <QObject>
#include <QSplitter>

#include <memory>
#include <vector>

class QWidget;

namespace tovanel {
class CTovanelDoc;
class Progress;
} // namespace tovanel

namespace tovanel::ui {

class BackupCommands;
class CommandRouter;
class CTovanelView;
class FavoritePage;
class FileCommands;
class ListOutputCommands;
class OpenList;
class OtherListCommands;
class OtherListPane;
class PendingDispatcher;
class SatellitePage;
class ServicePage;
class TablePage;
class TransferCommands;

// The editor, put together in one place: the form view, an open list for
// each list the editor holds (the one the form shows first), and the pages
// and command groups, each built once and handed only the open list and the
// services it uses. The main frame builds one inside itself; a test builds
// one without a frame.
class EditorAssembly final {
  public:
    // The list in `doc` is the one shown; every command is registered on
    // `router`; the view is a child of `parent` (none in a test); a
    // transfer's progress goes to `progress` (none: not shown).
    EditorAssembly(CTovanelDoc& doc, CommandRouter& router, QWidget* parent = nullptr,
                   Progress* progress = nullptr);
    ~EditorAssembly();
    EditorAssembly(const EditorAssembly&) = delete;
    EditorAssembly& operator=(const EditorAssembly&) = delete;

    CTovanelView& view() const { return *m_view; }
    // What the window holds: the form, and beside it the other list's pane.
    // Asked once, it takes the form in; until then the form stands alone (a
    // test without a frame shows it as a window of its own).
    QSplitter& centralWidget() const;

    // ---- The open lists -------------------------------------------------------
    // The list the form shows and the user edits.
    OpenList& shownList() const { return *m_shown; }
    // A read-only list beside it, empty until something is read into it;
    // it stays until dropList().
    OpenList& addReadOnlyList();
    void dropList(OpenList& list);
    // Every list held, the shown one first.
    std::vector<OpenList*> lists() const;

    // ---- Pages and command groups ------------------------------------------------
    SatellitePage& satellitePage() const { return *m_satellite; }
    ServicePage& servicePage() const { return *m_services; }
    FavoritePage& favoritePage() const { return *m_favorites; }
    TablePage& tablePage() const { return *m_table; }
    PendingDispatcher& dispatcher() const { return *m_dispatcher; }
    FileCommands& fileCommands() const { return *m_files; }
    TransferCommands& transferCommands() const { return *m_transfers; }
    ListOutputCommands& listOutput() const { return *m_output; }
    BackupCommands& backups() const { return *m_backups; }
    OtherListPane& otherPane() const { return *m_otherPane; }
    OtherListCommands& otherList() const { return *m_otherList; }

  private:
    void registerPages(CommandRouter& router);
    void registerCommands(CommandRouter& router);

    // Declared in the order they are built; they go in reverse, the view and
    // the splitter that holds it and the pane last.
    std::unique_ptr<QSplitter> m_split;
    std::unique_ptr<CTovanelView> m_view;
    OtherListPane* m_otherPane = nullptr; // the splitter's
    std::unique_ptr<OpenList> m_shown;
    std::vector<std::unique_ptr<OpenList>> m_others;
    std::unique_ptr<SatellitePage> m_satellite;
    std::unique_ptr<ServicePage> m_services;
    std::unique_ptr<FavoritePage> m_favorites;
    std::unique_ptr<TablePage> m_table;
    std::unique_ptr<PendingDispatcher> m_dispatcher;
    std::unique_ptr<FileCommands> m_files;
    std::unique_ptr<TransferCommands> m_transfers;
    std::unique_ptr<ListOutputCommands> m_output;
    std::unique_ptr<BackupCommands> m_backups;
    std::unique_ptr<OtherListCommands> m_otherList;
};

} // namespace tovanel::ui
