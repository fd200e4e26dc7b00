/*
 * Implements two read-only subcommands. list builds a name filter from --match, reads the list and
 * prints the positions filterServices returns. duplicates prints each group that
 * findDuplicateServices finds, for one table or both. Both commands print rows through printRow,
 * which prints names as displayName prepares them. Both flush stdout and report failure if the
 * stream went bad.
 */
#include "commands.h"
#include "stderrprompter.h"

#include "database/servicesearch.h"
#include "database/tovaneldoc.h"
#include "text/cp1254.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>

// Read-only commands that list services: by name, or the same service stored
// twice. Rows are "position. name" with the 1-based table position, so what
// they print can be fed to move or delete-service.
namespace tovanel::cli {

namespace {

// Any value other than "radio" means TV; the option checks allow only "tv" and "radio".
ServiceKind kindOf(const std::string& table) {
    return table == "radio" ? ServiceKind::Radio : ServiceKind::Tv;
}

// A name for a terminal: control characters stored by a receiver would move
// the cursor or start escape sequences, so they print as '?'.
std::string displayName(std::string_view name) {
    // Each byte is judged by the code point it has in CP1254, and C0 and C1 control bytes are
    // replaced before the UTF-8 conversion, so an ESC byte prints as '?'.
    std::string safe(name);
    for (char& c : safe) {
        const char32_t u = text::cp1254ToUnicode(static_cast<std::uint8_t>(c));
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            c = '?';
    }
    return text::cp1254ToUtf8(safe);
}

void printRow(const CTovanelDoc& doc, ServiceKind kind, std::size_t position) {
    // Positions are 0-based internally and printed 1-based, matching what move and delete-service
    // take.
    std::cout << position + 1 << ". " << displayName(doc.service(kind, position).name()) << '\n';
}

int runList(const std::string& path, const std::string& table, const std::optional<std::string>& match) {
    ServiceNameFilter filter;
    if (match) {
        // A --match text that cannot become a filter is a usage error and is reported before the
        // file is read; without --match the default filter is used.
        if (Status s = ServiceNameFilter::fromUtf8(*match, filter); !s) {
            std::cerr << "list: --match: " << s.message() << '\n';
            return kExitUsage;
        }
    }
    StderrPrompter prompter;
    const auto doc = readDocument(path, prompter);
    if (!doc)
        return kExitFailed;
    const ServiceKind kind = kindOf(table);
    for (std::size_t position : filterServices(*doc, kind, filter))
        printRow(*doc, kind, position);
    // Flushing first lets the stream state show write errors on stdout, such as a closed pipe, as
    // a failed exit.
    std::cout << std::flush;
    return std::cout ? kExitOk : kExitFailed;
}

int runDuplicates(const std::string& path, const std::optional<std::string>& table) {
    StderrPrompter prompter;
    const auto doc = readDocument(path, prompter);
    if (!doc)
        return kExitFailed;
    bool any = false;
    // Without --table both tables are searched, TV first.
    for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        if (table && kindOf(*table) != kind)
            continue;
        const auto groups = findDuplicateServices(*doc, kind);
        for (std::size_t g = 0; g < groups.size(); ++g) {
            // The blank line goes before every group except the first, including the first group
            // of the radio table.
            if (any)
                std::cout << '\n';
            any = true;
            // With both tables, positions alone would not say which one they are in.
            if (!table && g == 0)
                std::cout << (kind == ServiceKind::Tv ? "tv:" : "radio:") << '\n';
            for (std::size_t position : groups[g])
                printRow(*doc, kind, position);
        }
    }
    std::cout << std::flush;
    return std::cout ? kExitOk : kExitFailed;
}

} // namespace

void addSearchCommands(CLI::App& app, CommandTable& table) {
    // Lives in a shared_ptr so the stored callback can read what CLI11 parsed after registration
    // returns.
    struct ListArgs {
        std::string file;
        std::string table;
        std::optional<std::string> match;
    };
    auto l = std::make_shared<ListArgs>();
    auto* list = app.add_subcommand("list", "List the TV or radio services, optionally those whose names "
                                            "contain a text");
    list->add_option("FILE", l->file, "Satellite data file (.std)")->required();
    list->add_option("--table", l->table, "tv or radio")->required()->check(CLI::IsMember({"tv", "radio"}));
    // An optional, so an absent --match can be told apart from an empty text.
    list->add_option("--match", l->match, "Only names containing this text, case ignored as in Turkish");
    table.add(list, [l] { return runList(l->file, l->table, l->match); });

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
