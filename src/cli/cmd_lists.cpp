/*
 * Provides runCsvExport, which writes a satellite data file's service tables as CSV to standard
 * output or, with a path, atomically to a file. Also provides the diff subcommand, which reads two
 * lists, compares their services with compareLists over the chosen tables and prints diffText.
 * diff uses its own exit codes, in the manner of cmp, so that trouble is told apart from a
 * difference.
 */
#include "commands.h"
#include "stderrprompter.h"

#include "common/atomicfile.h"
#include "export/listdiff.h"
#include "export/listrows.h"

#include <iostream>
#include <memory>
#include <span>
#include <string>

// export --format csv and diff: the service tables as rows, for a spreadsheet
// or for a comparison of two lists.
namespace tovanel::cli {

using namespace listexport;

// csvText is called without a cell mode here. A tables text other than tv, radio or both falls
// back to Both.
int runCsvExport(const std::string& path, const std::string& tables,
                 const std::optional<std::string>& outPath) {
    StderrPrompter prompter;
    auto doc = readDocument(path, prompter);
    if (!doc)
        return kExitFailed;
    const std::string csv =
        csvText(buildListRows(*doc), parseTableChoice(tables).value_or(TableChoice::Both));
    if (!outPath) {
        std::cout << csv << std::flush;
        return std::cout ? kExitOk : kExitFailed;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(csv.data());
    if (Status s = replaceFileAtomically(*outPath, std::span(bytes, csv.size())); !s) {
        std::cerr << s.message() << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

namespace {

// diff answers as cmp and diff do: 0 the same, 1 different, 2 trouble.
constexpr int kDiffSame = 0;
constexpr int kDiffDifferent = 1;
constexpr int kDiffTrouble = 2;

// Filled by CLI11 through a shared_ptr. table stays both when --table is left out.
struct DiffArgs {
    std::string a;
    std::string b;
    std::string table = "both";
    bool moves = false;
};

int runDiff(const DiffArgs& args) {
    StderrPrompter prompter;
    // Both files share one prompter. The second file is read only when the first read worked, and
    // either failure gives 2.
    const auto a = readDocument(args.a, prompter);
    if (!a)
        return kDiffTrouble;
    const auto b = readDocument(args.b, prompter);
    if (!b)
        return kDiffTrouble;
    const ListDiff diff = compareLists(*a, *b, parseTableChoice(args.table).value_or(TableChoice::Both));
    std::cout << diffText(diff, args.moves) << std::flush;
    // A failed output is trouble even when the lists differ, so a half-printed diff is never taken
    // for a result.
    if (!std::cout)
        return kDiffTrouble;
    // The exit code comes from the comparison alone, so --moves changes what is printed, never the
    // code.
    return diff.identical() ? kDiffSame : kDiffDifferent;
}

} // namespace

void addDiffCommands(CLI::App& app, CommandTable& table) {
    auto args = std::make_shared<DiffArgs>();
    auto* sub =
        app.add_subcommand("diff", "Compare the services of two lists (exit 0 same, 1 different, 2 trouble)");
    sub->add_option("A", args->a, "The list as it is (.std)")->required();
    sub->add_option("B", args->b, "The list to compare it with (.std)")->required();
    sub->add_option("--table", args->table, "tv, radio or both (the default)")
        ->check(CLI::IsMember({"tv", "radio", "both"}));
    sub->add_flag("--moves", args->moves, "Also list the services that only moved");
    table.add(sub, [args] { return runDiff(*args); });
}

} // namespace tovanel::cli
