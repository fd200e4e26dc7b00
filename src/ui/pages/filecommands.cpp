/*
 * Binds the open, save and save-as command ids to the handlers of the same names through the
 * command router, which calls each handler when its id is dispatched.
 */
#include "pages/filecommands.h"

#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "tovanelview.h"

namespace tovanel::ui {

void FileCommands::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdFileOpen, [this] { OnFileOpen(); });
    router.setHandler(res::kCmdFileSave, [this] { OnFileSave(); });
    router.setHandler(res::kCmdFileSaveAs, [this] { OnFileSaveAs(); });
}

// Written with the file commands.
void FileCommands::OnFileOpen() {}
void FileCommands::OnFileSave() {}
void FileCommands::OnFileSaveAs() {}

} // namespace tovanel::ui
