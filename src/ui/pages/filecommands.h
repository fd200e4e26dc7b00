#pragma once

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;

// Open (57601), save (57603) and save as (57604). The dialogs come from the
// view's FileChooser; a load ends in CTovanelView::OnDatabaseReplaced or
// OnDatabaseDropped.
class FileCommands final {
  public:
    explicit FileCommands(CTovanelView& view) : m_view(view) {}

    void registerCommands(CommandRouter& router);

    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();

  private:
    CTovanelView& m_view;
};

} // namespace tovanel::ui
