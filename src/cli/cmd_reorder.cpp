#include "backups.h"
#include "commands.h"
#include "stderrprompter.h"

#include "database/reorder.h"
#include "datafile/satellitefile.h"

#include <iostream>
#include <memory>
#include <string>

// reorder: puts a freshly scanned list back into the order of an older one.
namespace tovanel::cli {

namespace {

struct ReorderArgs {
    std::string file;
    std::string reference;
    std::string table = "both";
    bool keepFavorites = false;
    std::string output;
    bool inPlace = false;
    bool noBackup = false;
};

int runReorder(const ReorderArgs& a) {
    if (a.output.empty() && !a.inPlace) {
        std::cerr << "reorder: give -o OUT.std or --in-place\n";
        return kExitUsage;
    }
    StderrPrompter prompter;
    auto current = readDocument(a.file, prompter);
    if (!current)
        return kExitFailed;
    const auto reference = readDocument(a.reference, prompter);
    if (!reference)
        return kExitFailed;

    ReorderOptions options;
    options.tv = a.table != "radio";
    options.radio = a.table != "tv";
    options.keepFavorites = a.keepFavorites;
    const ReorderResult result = reorderLike(*current, *reference, options);
    const std::string& target = a.inPlace ? a.file : a.output;
    if (!backupBeforeReplacing("reorder", target, a.noBackup))
        return kExitFailed;
    if (!datafile::writeSatelliteFileTo(*current, target))
        return kExitFailed;
    if (options.tv)
        std::cerr << reorderSummaryLine(ServiceKind::Tv, result.tv) << '\n';
    if (options.radio)
        std::cerr << reorderSummaryLine(ServiceKind::Radio, result.radio) << '\n';
    return kExitOk;
}

} // namespace

void addReorderCommands(CLI::App& app, CommandTable& table) {
    auto a = std::make_shared<ReorderArgs>();
    auto* sub = app.add_subcommand("reorder", "Put the services in the order of a reference list");
    sub->add_option("FILE", a->file, "Satellite data file (.std) to reorder")->required();
    sub->add_option("--like", a->reference, "Reference list (.std) whose order, flags and favourites to take")
        ->required();
    sub->add_option("--table", a->table, "tv, radio or both (the default)")
        ->check(CLI::IsMember({"tv", "radio", "both"}));
    sub->add_flag("--keep-favourites", a->keepFavorites,
                  "Keep the list's own favourite groups instead of the reference's");
    auto* out = sub->add_option("-o,--output", a->output, "Write the result to exactly this path");
    auto* inPlace = sub->add_flag("--in-place", a->inPlace, "Replace FILE with the result");
    out->excludes(inPlace);
    addNoBackupFlag(sub, a->noBackup);
    table.add(sub, [a] { return runReorder(*a); });
}

} // namespace tovanel::cli
