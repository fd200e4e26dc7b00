/*
 * Builds the command-line parser, lets each command file register its subcommands and their
 * runners, then parses the arguments and runs the chosen subcommand. An unknown first word is
 * refused before parsing, with the list of command names. Help and version end with the parser's
 * own exit code. Other parse errors, or a parse that selected no registered runner, give
 * kExitUsage.
 */
#include "commands.h"

#include <tovanel/version.h>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace tovanel::cli;
    CLI::App app{"tovanel-cli: inspect, convert, edit and transfer satellite data files"};
    // The same options on every system: on Windows a path such as /tmp/a.std
    // would otherwise be taken for an option.
    app.allow_windows_style_options(false);
    // Exactly one subcommand; a missing or extra one makes parse throw, which ends in kExitUsage.
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("tovanel-cli ") + tovanel::kVersion);
    CommandTable table;
    addInfoCommand(app, table);
    addExportCommand(app, table);
    addImportCommand(app, table);
    addEditCommands(app, table);
    addTransferCommands(app, table);
    addListCommand(app, table);
    addDuplicatesCommand(app, table);
    addReorderCommands(app, table);
    addDiffCommand(app, table);
    addMergeCommand(app, table);
    addRenameCommand(app, table);
    addScanTableCommands(app, table);
#ifdef TOVANEL_CLI_PRINT
    addPrintCommands(app, table);
#else
    addPrintUnavailable(app, table);
#endif

    // A first word that names no command is the commonest slip; say so
    // instead of asking for a subcommand.
    if (argc > 1 && argv[1][0] != '-') {
        const std::string word = argv[1];
        const auto commands = app.get_subcommands([](CLI::App*) { return true; });
        bool known = false;
        std::string names;
        for (const CLI::App* sub : commands) {
            // check_name applies the subcommand's own name matching rather than plain string
            // equality.
            known = known || sub->check_name(word);
            names += (names.empty() ? "" : ", ") + sub->get_name();
        }
        if (!known) {
            std::cerr << "tovanel-cli: unknown command '" << word << "'\nThe commands are: " << names
                      << "\nRun 'tovanel-cli --help' for what each does.\n";
            return kExitUsage;
        }
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // exit prints the help or version text and returns CLI11's code for it, which is success.
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // exit prints the error; the status is forced to kExitUsage rather than CLI11's code.
        app.exit(e);
        return kExitUsage;
    }
    const int status = table.runParsed();
    return status < 0 ? kExitUsage : status;
}
