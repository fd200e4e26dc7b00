#pragma once

#include <CLI/CLI.hpp>

#include "safety/filestamp.h"

#include <string>

namespace tovanel {
class CTovanelDoc;
}

// The backups the CLI makes: the old bytes of a file a command is about to
// replace, and every list that comes from or goes to the receiver. They go
// to the same folder the editor uses, so either can restore them.
namespace tovanel::cli {

// Adds --no-backup to a command that may replace a file.
void addNoBackupFlag(CLI::App* sub, bool& noBackup);

// Remembers what a file held when this run read it, so that a command that
// replaces the file it read (--in-place) never writes over somebody else's
// change made meanwhile.
void rememberRead(const std::string& path, const safety::FileStamp& held);

// Before `command` replaces the file at `path`: refuses when this run read
// that file and it changed since, then copies the file, if one is there,
// into the backups folder. When either fails it says why on stderr and
// returns false: the command must then leave the file alone.
bool checkUnchangedThenBackUp(const std::string& command, const std::string& path, bool noBackup);

// Keeps a list read from the receiver (`written` false) or about to be
// written to it. A failure is told on stderr and returned.
bool keepReceiverList(const std::string& command, const CTovanelDoc& doc, bool written);

// Keeps the list the receiver held before a write; its path in `created`.
bool keepReceiverListBeforeWrite(const std::string& command, const CTovanelDoc& doc, std::string& created);

} // namespace tovanel::cli
