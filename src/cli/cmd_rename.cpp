/*
 * Implements the rename subcommand. operationsOf turns the options into RenameOperations, and
 * RenamePlan::compile checks them before any file is read; --names-from instead takes names from a
 * second list. A RenamePreview is built for each chosen table, over all positions or only the --at
 * ones, and a single refused row anywhere means nothing is written. Otherwise warnings are
 * printed, and the previews are either listed tab-separated to standard output on a dry run or
 * applied to the document. The document is then written after checkUnchangedThenBackUp, and a
 * count of changed names per table goes to standard error.
 */
#include "backups.h"
#include "commands.h"
#include "positions.h"
#include "stderrprompter.h"

#include "database/servicerename.h"
#include "database/usedtables.h"
#include "datafile/satellitefile.h"
#include "text/cp1254.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// rename: renames many services at once, by one operation or by the names of
// another list.
namespace tovanel::cli {

namespace {

constexpr const char* kRenameCommand = "rename";

// The optional texts tell a left-out option from an empty one, so --add-prefix "" still counts as
// an operation. nameCase and namesFrom count only when non-empty.
struct RenameArgs {
    std::string file;
    std::string table = "both";
    std::string at;
    std::optional<std::string> find;
    std::optional<std::string> replace;
    bool regex = false;
    bool matchCase = false;
    std::optional<std::string> stripPrefix;
    std::optional<std::string> stripSuffix;
    std::string nameCase;
    bool trim = false;
    std::optional<std::string> addPrefix;
    std::optional<std::string> addSuffix;
    std::string namesFrom;
    std::string output;
    bool inPlace = false;
    bool dryRun = false;
    bool noBackup = false;
};

const char* tableName(ServiceKind kind) {
    return kind == ServiceKind::Tv ? "tv" : "radio";
}

// Goes through displayServiceName, so control bytes in a name print as '?'.
std::string quotedName(std::string_view name) {
    return '"' + displayServiceName(name) + '"';
}

// A text option as Unicode; none after saying why when it is not UTF-8.
std::optional<std::u32string> unicodeOption(const char* option, const std::string& value) {
    // On text that is not UTF-8, the message names the option, and nothing is returned.
    std::u32string out;
    if (Status s = text::utf8ToUnicode(value, out); !s) {
        std::cerr << kRenameCommand << ": " << option << ": " << s.message() << '\n';
        return std::nullopt;
    }
    return out;
}

// The operations the options ask for; none after saying why they are wrong.
// They combine and run in the editor's order whatever the order of the
// options: find and replace, strip, trim, case, add.
std::optional<RenameOperations> operationsOf(const RenameArgs& a) {
    const bool anyOperation = a.find.has_value() || a.stripPrefix.has_value() || a.stripSuffix.has_value() ||
                              !a.nameCase.empty() || a.trim || a.addPrefix.has_value() ||
                              a.addSuffix.has_value();
    // Exactly one source of names is allowed: operations without --names-from, or --names-from
    // without operations. Both together, or neither, is refused.
    if (anyOperation != a.namesFrom.empty()) {
        std::cerr << kRenameCommand
                  << ": give --names-from, or any of --find with --replace, --strip-prefix, --strip-suffix,"
                     " --trim, --case, --add-prefix and --add-suffix\n";
        return std::nullopt;
    }
    if (a.find.has_value() != a.replace.has_value()) {
        std::cerr << kRenameCommand << ": --find and --replace go together\n";
        return std::nullopt;
    }
    RenameOperations ops;
    ops.regex = a.regex;
    ops.matchCase = a.matchCase;
    ops.trimSpaces = a.trim;
    // nameCase is empty or one of the three values IsMember allows, and empty gives Keep.
    ops.nameCase = a.nameCase == "upper"   ? NameCase::Upper
                   : a.nameCase == "lower" ? NameCase::Lower
                   : a.nameCase == "title" ? NameCase::Title
                                           : NameCase::Keep;
    // Each entry pairs the option's name, used in messages, with its text and the field it fills,
    // so one loop converts all six texts. The first text that is not UTF-8 stops the loop.
    const std::pair<const char*, std::pair<const std::optional<std::string>*, std::u32string*>> texts[] = {
        {"--find", {&a.find, &ops.find}},
        {"--replace", {&a.replace, &ops.replace}},
        {"--strip-prefix", {&a.stripPrefix, &ops.stripPrefix}},
        {"--strip-suffix", {&a.stripSuffix, &ops.stripSuffix}},
        {"--add-prefix", {&a.addPrefix, &ops.addPrefix}},
        {"--add-suffix", {&a.addSuffix, &ops.addSuffix}},
    };
    for (const auto& entry : texts) {
        // A left-out option leaves its field as RenameOperations default-constructs it.
        if (!entry.second.first->has_value())
            continue;
        const auto text = unicodeOption(entry.first, **entry.second.first);
        if (!text)
            return std::nullopt;
        *entry.second.second = *text;
    }
    return ops;
}

void printWarnings(const RenamePreview& preview) {
    const char* table = tableName(preview.kind);
    for (const RenameRow& row : preview.rows) {
        // A name the cut leaves as it was is not renamed: nothing to warn of.
        if (!row.changed)
            continue;
        // A changed row can be both cut and duplicate, and then gets two warnings.
        if (row.cut)
            std::cerr << kRenameCommand << ": " << table << ' ' << row.position + 1 << ": "
                      << quotedName(row.oldName) << " cut to " << kRenameNameBytes
                      << " bytes: " << quotedName(row.newName) << '\n';
        if (row.duplicate)
            std::cerr << kRenameCommand << ": " << table << ' ' << row.position + 1
                      << ": another service is named " << quotedName(row.newName) << " too\n";
    }
}

// The refusal names the unstorable character when the row holds one; otherwise the cause is an
// empty name.
void printRefusal(const RenamePreview& preview, const RenameRow& row) {
    std::cerr << kRenameCommand << ": " << tableName(preview.kind) << ' ' << row.position + 1 << ": "
              << quotedName(row.oldName);
    if (row.unstorable)
        std::cerr << " would hold " << text::describeCharacter(*row.unstorable)
                  << ", which the receiver cannot store";
    else
        std::cerr << " would have an empty name";
    std::cerr << "; nothing was written\n";
}

int runRename(const RenameArgs& a) {
    // Exactly one destination must be given, as in merge. Only this count catches the case where
    // none is given.
    if (static_cast<int>(!a.output.empty()) + a.inPlace + a.dryRun != 1) {
        std::cerr << kRenameCommand << ": give one of -o OUT.std, --in-place or --dry-run\n";
        return kExitUsage;
    }
    if (!a.at.empty() && a.table == "both") {
        std::cerr << kRenameCommand
                  << ": --at takes the positions of one table: add --table tv or --table radio\n";
        return kExitUsage;
    }
    // These flags only shape --find, so without it they are refused rather than ignored.
    if ((a.regex || a.matchCase) && !a.find) {
        std::cerr << kRenameCommand << ": --regex and --match-case go with --find\n";
        return kExitUsage;
    }
    const auto ops = operationsOf(a);
    if (!ops)
        return kExitUsage;
    RenamePlan plan;
    // compile also runs with --names-from, when the operations are empty; any problem it finds is
    // reported under --find.
    if (const auto problem = RenamePlan::compile(*ops, plan)) {
        std::cerr << kRenameCommand << ": --find: " << describePatternProblem(*problem) << '\n';
        return kExitUsage;
    }
    std::optional<std::vector<PositionRange>> atRanges;
    if (!a.at.empty() && !(atRanges = parsePositions(kRenameCommand, "--at", a.at, true)))
        return kExitUsage;

    StderrPrompter prompter;
    auto doc = readDocument(a.file, prompter);
    if (!doc)
        return kExitFailed;
    std::unique_ptr<CTovanelDoc> other;
    // The second list is read only with --names-from, and it shares the one prompter.
    if (!a.namesFrom.empty() && !(other = readDocument(a.namesFrom, prompter)))
        return kExitFailed;

    std::vector<RenamePreview> previews;
    for (const ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        // Skips the table that --table leaves out; with both, neither is skipped.
        if (a.table == (kind == ServiceKind::Tv ? "radio" : "tv"))
            continue;
        std::vector<std::size_t> positions = allServicePositions(*doc, kind);
        if (atRanges) {
            const std::string list = std::string(kind == ServiceKind::Tv ? "TV" : "radio") + " list";
            // Unlike merge, --at is checked here against FILE's own used services, once for each
            // table in turn.
            const auto at =
                checkedPositions(kRenameCommand, "--at", *atRanges, usedServices(*doc, kind), list);
            if (!at)
                return kExitFailed;
            positions = *at;
        }
        // With --names-from, the plan goes unused and the names come from the matching services of
        // the other list.
        previews.push_back(other ? previewNamesFrom(*doc, kind, positions, *other)
                                 : previewRename(*doc, kind, positions, plan));
    }
    // Every preview is checked before any is applied, so a refusal in the radio table also stops
    // the TV renames and the file stays untouched.
    for (const RenamePreview& preview : previews) {
        if (const RenameRow* refused = preview.firstRefused()) {
            printRefusal(preview, *refused);
            return kExitFailed;
        }
    }

    for (const RenamePreview& preview : previews) {
        printWarnings(preview);
        if (a.dryRun) {
            // Each line reads table, 1-based position, old name and new name, separated by tabs;
            // unchanged rows are skipped.
            for (const RenameRow& row : preview.rows)
                if (row.changed)
                    std::cout << tableName(preview.kind) << '\t' << row.position + 1 << '\t'
                              << displayServiceName(row.oldName) << '\t' << displayServiceName(row.newName)
                              << '\n';
        } else {
            // applyRename changes only the document in memory; nothing reaches the disk until the
            // write below.
            applyRename(*doc, preview);
        }
    }
    if (!a.dryRun) {
        const std::string& target = a.inPlace ? a.file : a.output;
        if (!checkUnchangedThenBackUp(kRenameCommand, target, a.noBackup))
            return kExitFailed;
        if (!datafile::writeSatelliteFileTo(*doc, target))
            return kExitFailed;
    }
    // Printed after the write, e.g. "tv: 3 of 40 names changed", where 40 counts the rows
    // previewed, not only the changed ones.
    for (const RenamePreview& preview : previews)
        std::cerr << tableName(preview.kind) << ": " << preview.changed << " of " << preview.rows.size()
                  << (a.dryRun ? " names would change" : " names changed") << '\n';
    // The flush makes a failed write of the dry-run lines show in the exit code.
    std::cout << std::flush;
    return std::cout ? kExitOk : kExitFailed;
}

} // namespace

void addRenameCommand(CLI::App& app, CommandTable& table) {
    auto a = std::make_shared<RenameArgs>();
    auto* sub = app.add_subcommand("rename", "Rename many services at once");
    sub->add_option("FILE", a->file, "Satellite data file (.std) whose services to rename")->required();
    sub->add_option("--table", a->table, "tv, radio or both (the default)")
        ->check(CLI::IsMember({"tv", "radio", "both"}));
    sub->add_option("--at", a->at, "Rename only these positions, as 3,7,10-12 (1-based; one table)");
    sub->add_option("--find", a->find, "Text (or with --regex a pattern) to find in each name");
    sub->add_option("--replace", a->replace, "What replaces it; \\1-\\9 take the pattern's groups");
    sub->add_flag("--regex", a->regex, "--find is an ECMAScript regular expression");
    sub->add_flag("--match-case", a->matchCase, "Find only the text in the same case");
    sub->add_option("--strip-prefix", a->stripPrefix, "Remove this text from the start of each name");
    sub->add_option("--strip-suffix", a->stripSuffix, "Remove this text from the end of each name");
    sub->add_option("--case", a->nameCase, "upper, lower or title, with the Turkish i/İ and ı/I")
        ->check(CLI::IsMember({"upper", "lower", "title"}));
    sub->add_flag("--trim", a->trim, "Remove leading and trailing spaces and collapse runs of spaces");
    sub->add_option("--add-prefix", a->addPrefix, "Put this text before each name");
    sub->add_option("--add-suffix", a->addSuffix, "Put this text after each name");
    sub->add_option("--names-from", a->namesFrom,
                    "Take the names of the matching services of this list (.std)");
    auto* out = sub->add_option("-o,--output", a->output, "Write the result to exactly this path");
    auto* inPlace = sub->add_flag("--in-place", a->inPlace, "Replace FILE with the result");
    auto* dryRun =
        sub->add_flag("--dry-run", a->dryRun, "Print the names that would change and write nothing");
    out->excludes(inPlace, dryRun);
    inPlace->excludes(dryRun);
    addNoBackupFlag(sub, a->noBackup);
    table.add(sub, [a] { return runRename(*a); });
}

} // namespace tovanel::cli
