/*
 * Implements the merge subcommand, which copies services from another list into FILE through
 * mergeFrom. runMerge first checks the option combinations that CLI11's excludes and needs cannot
 * express, and parses --at and --to. It then reads both files, turns the options into MergeOptions
 * and checks the positions against the real list sizes. If mergeFrom merged nothing, its
 * shortfalls and problems go to standard error and nothing is written. Otherwise the result goes
 * to -o or FILE after checkUnchangedThenBackUp, unless --dry-run is given, and the merge summary
 * is printed in either case.
 */
#include "backups.h"
#include "commands.h"
#include "positions.h"
#include "stderrprompter.h"

#include "database/merge.h"
#include "database/usedtables.h"
#include "datafile/satellitefile.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

// merge: copies what another list has and FILE lacks, with the satellites and
// transponders the copies need.
namespace tovanel::cli {

namespace {

constexpr const char* kCommand = "merge";

// Empty strings mean a left-out option: at, to and output are tested with empty() rather than held
// as optionals.
struct MergeArgs {
    std::string file;
    std::string other;
    std::string table = "both";
    bool onlyMissing = false;
    std::string at;
    bool copyPresent = false;
    std::string to;
    bool updateValues = false;
    bool names = false;
    std::vector<std::string> groups;
    bool allGroups = false;
    std::string output;
    bool inPlace = false;
    bool dryRun = false;
    bool noBackup = false;
};

int runMerge(const MergeArgs& a) {
    // Exactly one destination must be given. The excludes in addMergeCommand already refuse pairs,
    // but only this count catches the case where none of the three is given.
    if (static_cast<int>(!a.output.empty()) + a.inPlace + a.dryRun != 1) {
        std::cerr << kCommand << ": give one of -o OUT.std, --in-place or --dry-run\n";
        return kExitUsage;
    }
    // --at positions belong to one table, and a --table left out is both, so --at alone is
    // refused.
    if (!a.at.empty() && a.table == "both") {
        std::cerr << kCommand << ": --at takes the positions of one table: add --table tv or --table radio\n";
        return kExitUsage;
    }
    std::optional<std::vector<PositionRange>> atRanges;
    // A parse failure is a usage error, reported before either file is read.
    if (!a.at.empty() && !(atRanges = parsePositions(kCommand, "--at", a.at, true)))
        return kExitUsage;
    std::optional<Number> to;
    if (!a.to.empty() && !(to = positionArgument(kCommand, "--to", a.to)))
        return kExitUsage;

    StderrPrompter prompter;
    auto yours = readDocument(a.file, prompter);
    if (!yours)
        return kExitFailed;
    const auto other = readDocument(a.other, prompter);
    if (!other)
        return kExitFailed;

    MergeOptions options;
    // tv is on for tv and both, radio for radio and both.
    options.tv = a.table != "radio";
    options.radio = a.table != "tv";
    if (atRanges) {
        // table is tv or radio here, because the both case was refused above.
        const ServiceKind kind = kindOfTable(a.table);
        const std::string list = std::string(a.table == "tv" ? "TV" : "radio") + " list of " + a.other;
        // --at names positions of the list copied from, so the ranges are checked against the
        // other list's used services. The list text is passed for checkedPositions to name that
        // list.
        options.at = checkedPositions(kCommand, "--at", *atRanges, usedServices(*other, kind), list);
        if (!options.at)
            return kExitFailed;
        // copyPresent is read only with --at; CLI11's needs link keeps the flag from coming
        // without it.
        options.copyPresent = a.copyPresent;
    }
    if (to) {
        // Position P of the result: the copies go before the service at P,
        // or after the last one at count + 1.
        for (const ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
            // Each chosen table must take P. With 10 TV services, --to 11 appends and --to 12 is
            // refused, even when the radio table is larger.
            if ((kind == ServiceKind::Tv ? options.tv : options.radio) == false)
                continue;
            const std::size_t count = usedServices(*yours, kind);
            const std::string list = std::string("positions to insert at in the ") +
                                     (kind == ServiceKind::Tv ? "TV" : "radio") + " list";
            if (!position(kCommand, "--to", *to, count + 1, list))
                return kExitFailed;
        }
        // Stored 0-based, so --to 1 becomes 0. One value serves both tables.
        options.to = to->value - 1;
    }
    options.updateValues = a.updateValues;
    options.updateNames = a.names;
    options.groups = a.groups;
    options.allGroups = a.allGroups;

    // mergeFrom works on yours, which is the document written below.
    const MergeResult result = mergeFrom(*yours, *other, options);
    if (!result.merged) {
        std::cerr << kCommand << ": nothing was merged:\n";
        for (const MergeShortfall& s : result.shortfalls)
            std::cerr << "  " << describeShortfall(s) << '\n';
        for (const std::string& p : result.problems)
            std::cerr << "  " << p << '\n';
        return kExitFailed;
    }
    // A dry run skips only the write; the summary below is still printed.
    if (!a.dryRun) {
        const std::string& target = a.inPlace ? a.file : a.output;
        if (!checkUnchangedThenBackUp(kCommand, target, a.noBackup))
            return kExitFailed;
        if (!datafile::writeSatelliteFileTo(*yours, target))
            return kExitFailed;
    }
    // The summary comes after a successful write, so it is never printed for a failed one.
    for (const std::string& line : mergeSummary(result, options))
        std::cerr << line << '\n';
    return kExitOk;
}

} // namespace

void addMergeCommand(CLI::App& app, CommandTable& table) {
    auto a = std::make_shared<MergeArgs>();
    auto* sub = app.add_subcommand("merge", "Copy the services another list has and this one lacks");
    sub->add_option("FILE", a->file, "Your list (.std), the one the copies go into")->required();
    sub->add_option("--from", a->other, "The other list (.std) to copy from")->required();
    sub->add_option("--table", a->table, "tv, radio or both (the default)")
        ->check(CLI::IsMember({"tv", "radio", "both"}));
    auto* onlyMissing =
        sub->add_flag("--only-missing", a->onlyMissing,
                      "Copy every service FILE lacks, in the other list's order (the default)");
    auto* at = sub->add_option("--at", a->at,
                               "Copy these positions of the other list, as 3,7,10-12 (1-based; one table)");
    auto* copyPresent =
        sub->add_flag("--copy-present", a->copyPresent, "With --at: copy the services FILE has as well");
    // --only-missing cannot come with --at, and --copy-present needs --at.
    onlyMissing->excludes(at);
    copyPresent->needs(at);
    sub->add_option("--to", a->to,
                    "Insert the copies at this position (1-based); they are appended otherwise");
    auto* update = sub->add_flag("--update-values", a->updateValues,
                                 "Take the other list's PIDs and scrambled mark for the services both hold");
    sub->add_flag("--names", a->names, "With --update-values: take the other list's names too")
        ->needs(update);
    // --groups 1,3 and a repeated --groups both gather into the one vector.
    auto* groups = sub->add_option("--groups", a->groups, "Favourite groups of the other list to add or fill")
                       ->delimiter(',');
    auto* allGroups = sub->add_flag("--all-groups", a->allGroups, "Add or fill every favourite group of it");
    groups->excludes(allGroups);
    auto* out = sub->add_option("-o,--output", a->output, "Write the result to exactly this path");
    auto* inPlace = sub->add_flag("--in-place", a->inPlace, "Replace FILE with the result");
    auto* dryRun = sub->add_flag("--dry-run", a->dryRun, "Say what the merge would do and write nothing");
    // These pairs are refused at parse time. The case where none of the three is given is left to
    // runMerge.
    out->excludes(inPlace, dryRun);
    inPlace->excludes(dryRun);
    addNoBackupFlag(sub, a->noBackup);
    table.add(sub, [a] { return runMerge(*a); });
}

} // namespace tovanel::cli
