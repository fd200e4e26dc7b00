/*
 * Runs the diff command. Both files are read with one prompter, and the second is not read if the
 * first fails. The tables are compared either fully, through compareLists and diffText, or, with
 * --only-missing, by listing B's services that A lacks. The text goes to stdout, and the exit
 * status comes from whether anything differed, as the constants below define. The options live in
 * a shared DiffArgs that CLI11 fills during parsing, and the lambda registered in the command
 * table holds a copy of the pointer so the arguments outlive addDiffCommand.
 */
#include "commands.h"
#include "stderrprompter.h"

#include "export/listdiff.h"

#include <iostream>
#include <memory>
#include <string>

// diff: two lists compared service by service, then their favourite groups,
// satellites and transponders.
namespace tovanel::cli {

using namespace listexport;

namespace {

// diff answers as cmp and diff do: 0 the same, 1 different, 2 trouble.
constexpr int kDiffSame = 0;
constexpr int kDiffDifferent = 1;
constexpr int kDiffTrouble = 2;

struct DiffArgs {
    std::string a;
    std::string b;
    // Default matches the option's help text when --table is left out.
    std::string table = "both";
    bool moves = false;
    bool onlyMissing = false;
};

int runDiff(const DiffArgs& args) {
    StderrPrompter prompter;
    const auto a = readDocument(args.a, prompter);
    if (!a)
        return kDiffTrouble;
    const auto b = readDocument(args.b, prompter);
    if (!b)
        return kDiffTrouble;
    // The IsMember check already limits --table to tv, radio or both, so the fallback only covers
    // a value parseTableChoice does not return.
    const TableChoice tables = parseTableChoice(args.table).value_or(TableChoice::Both);
    if (args.onlyMissing) {
        const MissingServices missing = missingServices(*a, *b, tables);
        std::cout << missing.text << std::flush;
        // Checking the stream after the flush turns a failed write, such as a closed pipe, into
        // trouble rather than a verdict.
        if (!std::cout)
            return kDiffTrouble;
        // With --only-missing the verdict counts only B's missing services, so A having extra
        // services still exits 0.
        return missing.count == 0 ? kDiffSame : kDiffDifferent;
    }
    const ListDiff diff = compareLists(*a, *b, tables);
    std::cout << diffText(diff, args.moves) << std::flush;
    if (!std::cout)
        return kDiffTrouble;
    return diff.identical() ? kDiffSame : kDiffDifferent;
}

} // namespace

void addDiffCommand(CLI::App& app, CommandTable& table) {
    auto args = std::make_shared<DiffArgs>();
    auto* sub =
        app.add_subcommand("diff", "Compare the services of two lists (exit 0 same, 1 different, 2 trouble)");
    sub->add_option("A", args->a, "The list as it is (.std)")->required();
    sub->add_option("B", args->b, "The list to compare it with (.std)")->required();
    sub->add_option("--table", args->table, "tv, radio or both (the default)")
        ->check(CLI::IsMember({"tv", "radio", "both"}));
    // --moves cannot be combined with --only-missing, whose output has no moves.
    auto* moves = sub->add_flag("--moves", args->moves, "Also list the services that only moved");
    sub->add_flag("--only-missing", args->onlyMissing,
                  "Only the services of B that A lacks, as merge would copy them (exit 1 when there are any)")
        ->excludes(moves);
    table.add(sub, [args] { return runDiff(*args); });
}

} // namespace tovanel::cli
