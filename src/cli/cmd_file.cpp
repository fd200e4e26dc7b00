#include "commands.h"
#include "stderrprompter.h"

#include "database/tovaneldoc.h"

#include <iostream>
#include <memory>

namespace tovanel::cli {

namespace {

int runInfo(const std::string& path) {
    StderrPrompter prompter;
    auto doc = std::make_unique<CTovanelDoc>();
    doc->setPrompter(&prompter);
    doc->ReadSatelliteFile(path);
    if (!doc->m_hasData)
        return kExitFailed;
    unsigned long transponders = 0;
    for (std::size_t s = 0; s < doc->m_satelliteCount; ++s)
        transponders += doc->satellite(s).tpCount();
    std::cout << "model: " << doc->m_modelCode << " (" << modelClassText(doc->modelClass()) << ")\n"
              << "satellites: " << static_cast<unsigned>(doc->m_satelliteCount) << '\n'
              << "transponders: " << transponders << '\n'
              << "tv services: " << doc->m_tvCount << '\n'
              << "radio services: " << doc->m_radioCount << '\n'
              << "favourite groups: " << static_cast<unsigned>(doc->systemSettings().favoriteGroupCount())
              << '\n';
    return kExitOk;
}

} // namespace

void addFileCommands(CLI::App& app, CommandTable& table) {
    auto* info = app.add_subcommand("info", "Summarise a satellite data file");
    auto infoPath = std::make_shared<std::string>();
    info->add_option("FILE", *infoPath, "Satellite data file (.std)")->required();
    table.add(info, [infoPath] { return runInfo(*infoPath); });
}

} // namespace tovanel::cli
