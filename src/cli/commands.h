#pragma once

#include <CLI/CLI.hpp>

#include "backups.h"
#include "common/prompter.h"
#include "database/tovaneldoc.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovanel::cli {

// Exit statuses of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // input rejected or operation failed
inline constexpr int kExitUsage = 2;

// A document read from a satellite data file, telling the prompter why when
// the file is rejected; null then.
inline std::unique_ptr<CTovanelDoc> readDocument(const std::string& path, Prompter& prompter) {
    // Taken before the read: a change that lands during it counts as a change.
    const safety::FileStamp held = safety::stampFile(path);
    auto doc = std::make_unique<CTovanelDoc>();
    doc->setPrompter(&prompter);
    doc->ReadSatelliteFile(path);
    if (!doc->hasData())
        return nullptr;
    rememberRead(path, held);
    return doc;
}

// Each command file adds its subcommands here with the function that runs it.
class CommandTable {
  public:
    void add(CLI::App* sub, std::function<int()> run) { m_entries.push_back({sub, std::move(run)}); }
    // Runs the subcommand the command line chose; -1 when none was.
    int runParsed() const {
        for (const auto& e : m_entries)
            if (e.sub->parsed())
                return e.run();
        return -1;
    }

  private:
    struct Entry {
        CLI::App* sub;
        std::function<int()> run;
    };
    std::vector<Entry> m_entries;
};

// Each command file adds its commands.
void addInfoCommand(CLI::App& app, CommandTable& table);
void addExportCommand(CLI::App& app, CommandTable& table);
void addImportCommand(CLI::App& app, CommandTable& table);
void addEditCommands(CLI::App& app,
                     CommandTable& table); // sort, move, delete-service, satellites, transponders
void addTransferCommands(CLI::App& app, CommandTable& table); // read-receiver, write-receiver
void addListCommand(CLI::App& app, CommandTable& table);
void addDuplicatesCommand(CLI::App& app, CommandTable& table);
void addReorderCommands(CLI::App& app, CommandTable& table); // reorder
void addDiffCommand(CLI::App& app, CommandTable& table);
void addMergeCommand(CLI::App& app, CommandTable& table);
void addRenameCommand(CLI::App& app, CommandTable& table);
void addScanTableCommands(CLI::App& app, CommandTable& table); // scan-tables, import-transponders
#ifdef TOVANEL_CLI_PRINT
void addPrintCommands(CLI::App& app, CommandTable& table); // print
#else
// A build without the printed list (no Qt): `print` says so and fails.
void addPrintUnavailable(CLI::App& app, CommandTable& table);
#endif

// "tv" or "radio" as a table; radio for "radio" only.
inline ServiceKind kindOfTable(const std::string& table) {
    return table == "radio" ? ServiceKind::Radio : ServiceKind::Tv;
}

// One service as list and duplicates print it: "position. name", the
// 1-based table position, so that it can be fed to move or delete-service.
void printServiceRow(const CTovanelDoc& doc, ServiceKind kind, std::size_t position);

// A stored name (code-page bytes) in UTF-8 for a terminal: control
// characters a receiver may have stored would move the cursor or start escape
// sequences, so they print as '?'.
std::string displayServiceName(std::string_view name);

} // namespace tovanel::cli
