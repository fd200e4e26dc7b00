/*
 * Prints each group of services that findDuplicateServices reports as stored more than once, one
 * row per stored position. The TV table is handled before the radio table, and --table limits the
 * run to one of them. A blank line separates groups. When both tables are shown, a "tv:" or
 * "radio:" heading comes before each table's first group. The exit status reports both a failed
 * read and a failed write to stdout.
 */
#include "commands.h"
#include "stderrprompter.h"

#include "database/servicesearch.h"
#include "database/tovaneldoc.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>

// duplicates: the services stored more than once, group by group.
namespace tovanel::cli {

namespace {

int runDuplicates(const std::string& path, const std::optional<std::string>& table) {
    StderrPrompter prompter;
    const auto doc = readDocument(path, prompter);
    if (!doc)
        return kExitFailed;
    bool any = false;
    for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        // kindOfTable maps the --table text to a service kind.
        if (table && kindOfTable(*table) != kind)
            continue;
        const auto groups = findDuplicateServices(*doc, kind);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            // A blank line goes before every group except the first one printed across both
            // tables.
            if (any)
                std::cout << '\n';
            any = true;
            // With both tables, positions alone would not say which one they are in.
            if (!table && g == 0)
                std::cout << (kind == ServiceKind::Tv ? "tv:" : "radio:") << '\n';
            for (std::size_t position : groups[g])
                printServiceRow(*doc, kind, position);
        }
    }
    std::cout << std::flush;
    // A failed write shows in the stream state after the flush.
    return std::cout ? kExitOk : kExitFailed;
}

} // namespace

void addDuplicatesCommand(CLI::App& app, CommandTable& table) {
    struct DuplicateArgs {
        std::string file;
        std::optional<std::string> table;
    };
    auto d = std::make_shared<DuplicateArgs>();
    auto* dup = app.add_subcommand("duplicates", "List services stored more than once (same satellite, "
                                                 "transponder and service id)");
    dup->add_option("FILE", d->file, "Satellite data file (.std)")->required();
    dup->add_option("--table", d->table, "tv or radio (both when left out)")
        ->check(CLI::IsMember({"tv", "radio"}));
    table.add(dup, [d] { return runDuplicates(d->file, d->table); });
}

} // namespace tovanel::cli
