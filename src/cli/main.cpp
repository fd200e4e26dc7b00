#include "commands.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace tovanel::cli;
    CLI::App app{"tovanel-cli: inspect, convert, edit and transfer satellite data files"};
    app.require_subcommand(1);
    CommandTable table;
    addFileCommands(app, table);
    addEditCommands(app, table);
    addTransferCommands(app, table);
    addSearchCommands(app, table);
    addReorderCommands(app, table);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitUsage;
    }
    const int status = table.runParsed();
    return status < 0 ? kExitUsage : status;
}
