/*
 * Implements the export subcommand. Its options fill one shared ExportArgs, which the callback
 * registered in the CommandTable later hands to runExport. runExport refuses --table or --raw with
 * JSON, reads the satellite data file through readDocument with a standard-error prompter, and
 * builds either CSV text from the list rows or JSON of the whole database. writeOut sends that
 * text to standard output or, with -o, replaces the output file atomically. The exit code is
 * kExitUsage for option misuse, kExitFailed for a failed read or write, and kExitOk otherwise.
 */
#include "commands.h"
#include "stderrprompter.h"

#include "common/atomicfile.h"
#include "database/tovaneldoc.h"
#include "export/csvwriter.h"
#include "jsonio/jsonio.h"

#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>

// export: the whole database as JSON, or the service tables as CSV for a
// spreadsheet.
namespace tovanel::cli {

namespace {

// Held through a shared_ptr, so the values CLI11 fills at parse time are the ones the callback
// sees later. format stays json when --format is left out.
struct ExportArgs {
    std::string file;
    std::optional<std::string> output;
    std::string format = "json";
    std::optional<std::string> table;
    bool raw = false;
};

// Standard output counts as failed when the stream is bad after the flush, so a closed pipe gives
// kExitFailed. With a path, the text's bytes go to replaceFileAtomically, and its message is
// printed on failure.
int writeOut(const std::string& text, const std::optional<std::string>& outPath) {
    if (!outPath) {
        std::cout << text << std::flush;
        return std::cout ? kExitOk : kExitFailed;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (Status s = replaceFileAtomically(*outPath, std::span(bytes, text.size())); !s) {
        std::cerr << s.message() << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

int runExport(const ExportArgs& args) {
    // This runs before the file is read, so a usage mistake costs no read. When both options are
    // given, the message names --table.
    if (args.format == "json" && (args.table || args.raw)) {
        std::cerr << "export: " << (args.table ? "--table" : "--raw")
                  << " goes with --format csv; JSON holds the whole database\n";
        return kExitUsage;
    }
    StderrPrompter prompter;
    auto doc = readDocument(args.file, prompter);
    // A failed read exits kExitFailed without a message of its own here.
    if (!doc)
        return kExitFailed;
    if (args.format == "csv") {
        using namespace listexport;
        // A --table left out means both. A text parseTableChoice does not know also falls back to
        // Both, though IsMember already limits the option to tv, radio or both.
        const auto tables = parseTableChoice(args.table.value_or("both")).value_or(TableChoice::Both);
        return writeOut(csvText(buildListRows(*doc), tables, args.raw ? CsvCells::Raw : CsvCells::Guarded),
                        args.output);
    }
    std::string json;
    // The error is prefixed with the input file's path, not the output's.
    if (Status s = jsonio::exportDatabase(*doc, json); !s) {
        std::cerr << args.file << ": " << s.message() << '\n';
        return kExitFailed;
    }
    return writeOut(json, args.output);
}

} // namespace

void addExportCommand(CLI::App& app, CommandTable& table) {
    auto args = std::make_shared<ExportArgs>();
    auto* sub = app.add_subcommand(
        "export", "Write a satellite data file's whole database as JSON, or its service tables as CSV");
    sub->add_option("FILE", args->file, "Satellite data file (.std)")->required();
    sub->add_option("-o,--output", args->output, "File to write (standard output when left out)");
    sub->add_option("--format", args->format, "json (the default) or csv")
        ->check(CLI::IsMember({"json", "csv"}));
    sub->add_option("--table", args->table, "With csv: tv, radio or both (the default)")
        ->check(CLI::IsMember({"tv", "radio", "both"}));
    sub->add_flag("--raw", args->raw,
                  "With csv: write names that start with = + - @, a tab or a carriage return as they are, "
                  "without the leading ' that keeps a spreadsheet from running them");
    table.add(sub, [args] { return runExport(*args); });
}

} // namespace tovanel::cli
