#pragma once

#include "common/result.h"

#include <string>
#include <string_view>

// Where the safety net keeps its files, after the XDG base directory rules:
// a variable that holds an absolute path wins, otherwise a folder under the
// home folder.
namespace tovanel::safety {

// `xdgValue` is the variable's value (nullptr when unset); a relative or
// empty value is ignored, as the rules require. `home` is HOME (nullptr when
// unset). Returns "" when neither gives an absolute folder.
std::string xdgFolder(const char* xdgValue, const char* home, std::string_view underHome,
                      std::string_view leaf);

// One implementation per system (folders_posix.cpp, folders_win32.cpp).
// $XDG_DATA_HOME/tovanel/backups, by default ~/.local/share/tovanel/backups;
// on Windows %TOVANEL_DATA%, by default %LOCALAPPDATA%\tovanel\backups.
std::string defaultBackupFolder();
// $XDG_STATE_HOME/tovanel/recovery, by default ~/.local/state/tovanel/recovery;
// on Windows %TOVANEL_STATE%, by default %LOCALAPPDATA%\tovanel\recovery.
std::string defaultRecoveryFolder();
// Why the defaults above can be empty, for the message of a failure.
extern const std::string_view kNoFolderReason;
// The same for the backups folder alone, naming the variables it reads.
extern const std::string_view kNoBackupFolderReason;
// A drive's own name ("C:"), which is no folder to make.
bool isDriveName(std::string_view part);

// Creates the folder and its missing parents (mode 0700, as the rules ask for
// folders they name); fails naming the first folder that could not be made.
Status makeFolders(const std::string& folder);

// The file name of a path: what follows its last folder separator.
std::string_view fileNameOf(std::string_view path);

} // namespace tovanel::safety
