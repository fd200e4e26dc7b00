#include "commands.h"

#include <iostream>

namespace tovanel::cli {

// Whatever arguments come with it, the answer is the same.
void addPrintUnavailable(CLI::App& app, CommandTable& table) {
    auto* sub = app.add_subcommand("print", "Print the channel list as a PDF (not in this build)");
    sub->allow_extras();
    table.add(sub, [] {
        std::cerr << "tovanel-cli: print is not available in this build: the printed list needs Qt, "
                     "which this build of tovanel-cli was made without\n";
        return kExitFailed;
    });
}

} // namespace tovanel::cli
