/*
 * Implements the reorder subcommand. The registration function binds the command-line options into
 * a shared ReorderArgs, and the registered callback hands it to runReorder. runReorder reads the
 * list to change and the reference list, turns the text options into ReorderOptions, and runs
 * reorderLike on the current document. It then writes that document to the output path or back
 * over FILE once the backup check passes. After that it writes the optional per-service report and
 * prints one summary line on stderr for each selected table.
 */
#include "backups.h"
#include "commands.h"
#include "stderrprompter.h"

#include "database/reorder.h"
#include "datafile/satellitefile.h"

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>

// reorder: puts a freshly scanned list back into the order of an older one.
namespace tovanel::cli {

namespace {

// Filled by CLI11 while parsing and read once the subcommand runs; the defaults match the
// documented defaults of --table and --new.
struct ReorderArgs {
    std::string file;
    std::string reference;
    std::string table = "both";
    bool keepFavorites = false;
    bool keepNames = false;
    std::string newServices = "end";
    std::string report;
    std::string output;
    bool inPlace = false;
    bool noBackup = false;
};

// NotFound breaks out of the switch to the shared return, so "not-found" is also what any value
// outside the listed enumerators prints.
const char* outcomeWord(ReorderOutcome outcome) {
    switch (outcome) {
    case ReorderOutcome::MatchedByKey:
        return "matched-key";
    case ReorderOutcome::MatchedByName:
        return "matched-name";
    case ReorderOutcome::New:
        return "new";
    case ReorderOutcome::NotFound:
        break;
    }
    return "not-found";
}

// One line per service: table, position in the result, name, outcome,
// position in the reference; a position the service lacks is left empty.
void writeReport(std::ostream& out, const ReorderResult& result, const ReorderOptions& options) {
    // A position of 0 stands for "none". For example, an entry at result position 5 with reference
    // position 0 prints 5 in the second field and leaves the last field empty.
    const auto position = [](std::size_t p) { return p == 0 ? std::string() : std::to_string(p); };
    // Tables always come out TV first, then radio, and a table that --table left out is skipped
    // entirely.
    for (const ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        if (!(kind == ServiceKind::Tv ? options.tv : options.radio))
            continue;
        for (const ReorderEntry& e : result.entries(kind))
            out << (kind == ServiceKind::Tv ? "tv" : "radio") << '\t' << position(e.position) << '\t'
                << displayServiceName(e.name) << '\t' << outcomeWord(e.outcome) << '\t'
                << position(e.referencePosition) << '\n';
    }
}

int runReorder(const ReorderArgs& a) {
    // CLI11 already rejects -o together with --in-place, so after this check exactly one target
    // remains.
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
    // "both" enables both tables, "tv" turns radio off and "radio" turns TV off.
    options.tv = a.table != "radio";
    options.radio = a.table != "tv";
    options.keepFavorites = a.keepFavorites;
    options.keepNames = a.keepNames;
    // Any value other than "beside" or "delete", including the default "end", maps to End.
    options.newServices = a.newServices == "beside"   ? NewServicePlacement::Beside
                          : a.newServices == "delete" ? NewServicePlacement::Delete
                                                      : NewServicePlacement::End;
    // Opened before the list is written, so that a report that cannot be
    // written leaves the list alone.
    std::ofstream report;
    if (!a.report.empty()) {
        // Truncation happens here, so an existing report file is emptied even if the list write
        // that follows fails.
        report.open(a.report, std::ios::binary | std::ios::trunc);
        if (!report) {
            std::cerr << "reorder: cannot write the report " << a.report << '\n';
            return kExitFailed;
        }
    }
    // The result serves only the report and the summary lines; the list written is the current
    // document after reorderLike has worked on it.
    const ReorderResult result = reorderLike(*current, *reference, options);
    const std::string& target = a.inPlace ? a.file : a.output;
    // A failed check or backup stops the command before the target is touched.
    if (!checkUnchangedThenBackUp("reorder", target, a.noBackup))
        return kExitFailed;
    if (!datafile::writeSatelliteFileTo(*current, target))
        return kExitFailed;
    if (report.is_open()) {
        writeReport(report, result, options);
        // Closing flushes the buffered report, so the stream state checked next also covers errors
        // from that last write.
        report.close();
        if (!report) {
            std::cerr << "reorder: cannot write the report " << a.report << '\n';
            return kExitFailed;
        }
    }
    if (options.tv)
        std::cerr << reorderSummaryLine(ServiceKind::Tv, result.tv) << '\n';
    if (options.radio)
        std::cerr << reorderSummaryLine(ServiceKind::Radio, result.radio) << '\n';
    return kExitOk;
}

} // namespace

// The arguments live in a shared_ptr because the callback stored in the table outlives this
// function and reads them only after parsing.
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
    sub->add_flag("--keep-names", a->keepNames,
                  "Matched services take the reference's names where they differ");
    sub->add_option("--new", a->newServices,
                    "Where services not in the reference go: end (the default), beside their neighbour, or "
                    "delete them")
        ->check(CLI::IsMember({"end", "beside", "delete"}));
    sub->add_option("--report", a->report,
                    "Write what became of each service to this file (tab-separated, one line per service)");
    auto* out = sub->add_option("-o,--output", a->output, "Write the result to exactly this path");
    auto* inPlace = sub->add_flag("--in-place", a->inPlace, "Replace FILE with the result");
    // Only mutual exclusion is declared here; runReorder itself rejects the case where neither
    // option is given.
    out->excludes(inPlace);
    addNoBackupFlag(sub, a->noBackup);
    table.add(sub, [a] { return runReorder(*a); });
}

} // namespace tovanel::cli
