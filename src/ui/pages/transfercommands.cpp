/*
 * Connects the receiver read, write and serial-settings command ids to this object's three
 * handlers, so that the router's dispatch calls them.
 */
#include "pages/transfercommands.h"

#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "tovanelview.h"

namespace tovanel::ui {

// The lambdas capture this, so this object must outlive every dispatch through the router.
void TransferCommands::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdUploadInfo, [this] { OnUploadInfo(); });
    router.setHandler(res::kCmdDownloadInfo, [this] { OnDownloadInfo(); });
    router.setHandler(res::kCmdSerialSettings, [this] { OnSerialSettings(); });
}

// Written with the transfer commands.
void TransferCommands::OnUploadInfo() {}
void TransferCommands::OnDownloadInfo() {}
void TransferCommands::OnSerialSettings() {}

} // namespace tovanel::ui
