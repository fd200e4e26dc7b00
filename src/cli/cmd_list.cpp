/*
 * Implements the list subcommand and two helpers that other commands use. displayServiceName turns
 * a stored CP1254 name into printable UTF-8, and printServiceRow prints one service as its 1-based
 * position and name. runList compiles the optional --match text into a ServiceNameFilter before
 * reading the file. It then prints each position that filterServices returns for the chosen table.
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

// list: the services of one table, or those whose names contain a text.
namespace tovanel::cli {

std::string displayServiceName(std::string_view name) {
    std::string safe(name);
    // Each byte is mapped to Unicode only to test it. C0 controls below 0x20, and DEL and the C1
    // controls from 0x7F to 0x9F, become '?', so a name cannot drive the terminal; all other bytes
    // are converted as they are.
    for (char& c : safe) {
        const char32_t u = text::cp1254ToUnicode(static_cast<std::uint8_t>(c));
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            c = '?';
    }
    return text::cp1254ToUtf8(safe);
}

namespace {

int runList(const std::string& path, const std::string& table, const std::optional<std::string>& match) {
    ServiceNameFilter filter;
    if (match) {
        // A --match text the filter rejects is a usage error, found before any file is read.
        if (Status s = ServiceNameFilter::fromUtf8(*match, filter); !s) {
            std::cerr << "list: --match: " << s.message() << '\n';
            return kExitUsage;
        }
    }
    StderrPrompter prompter;
    const auto doc = readDocument(path, prompter);
    if (!doc)
        return kExitFailed;
    // table can only be tv or radio here, because of the IsMember check.
    const ServiceKind kind = kindOfTable(table);
    for (std::size_t position : filterServices(*doc, kind, filter))
        printServiceRow(*doc, kind, position);
    std::cout << std::flush;
    // A failed write to standard output, such as a closed pipe, turns into kExitFailed.
    return std::cout ? kExitOk : kExitFailed;
}

} // namespace

void printServiceRow(const CTovanelDoc& doc, ServiceKind kind, std::size_t position) {
    // position is 0-based and printed plus one, so the first service shows as "1. ".
    std::cout << position + 1 << ". " << displayServiceName(doc.service(kind, position).name()) << '\n';
}

void addListCommand(CLI::App& app, CommandTable& table) {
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
    list->add_option("--match", l->match, "Only names containing this text, case ignored as in Turkish");
    table.add(list, [l] { return runList(l->file, l->table, l->match); });
}

} // namespace tovanel::cli
