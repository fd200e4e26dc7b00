/*
 * Implements the info and import subcommands. info reads a satellite data file and prints the
 * model, the satellite count, the transponders summed over every satellite, the TV and radio
 * service counts and the favourite group count. import reads a JSON file under a size cap, fills a
 * fresh CTovanelDoc through jsonio::importDatabase and reports at most twenty range warnings one
 * by one. It then runs checkUnchangedThenBackUp and writes a satellite data file, optionally under
 * a model-tagged name. Option values live in shared_ptrs captured by the registered callbacks, so
 * they outlive the parse.
 */
#include "backups.h"
#include "commands.h"
#include "stderrprompter.h"

#include "common/atomicfile.h"
#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "jsonio/jsonio.h"

#include <iostream>
#include <memory>

namespace tovanel::cli {

namespace {

int runInfo(const std::string& path) {
    StderrPrompter prompter;
    auto doc = readDocument(path, prompter);
    if (!doc)
        return kExitFailed;
    // The total across all satellites is kept in an unsigned long.
    unsigned long transponders = 0;
    for (std::size_t s = 0; s < doc->satelliteCount(); ++s)
        transponders += doc->satellite(s).tpCount();
    // The casts to unsigned make the counts print as numbers whatever their integer type, even a
    // character type.
    std::cout << "model: " << doc->m_modelCode << " (" << modelClassText(doc->modelClass()) << ")\n"
              << "satellites: " << static_cast<unsigned>(doc->satelliteCount()) << '\n'
              << "transponders: " << transponders << '\n'
              << "tv services: " << doc->tvCount() << '\n'
              << "radio services: " << doc->radioCount() << '\n'
              << "favourite groups: " << static_cast<unsigned>(doc->systemSettings().favoriteGroupCount())
              << '\n';
    return kExitOk;
}

// A JSON text far beyond any database's size is refused rather than read.
constexpr std::size_t kMaxJsonSize = 256u << 20;

int runImport(const std::string& path, const std::string& outPath, bool tag, bool noBackup) {
    std::vector<std::uint8_t> bytes;
    // The limit of one byte past the cap lets the check below tell an over-large file from one
    // exactly at the cap: 256 MiB is 268435456 bytes, so 268435457 bytes read means refused.
    if (Status s = readFileBytes(path, kMaxJsonSize + 1, bytes); !s) {
        std::cerr << s.message() << '\n';
        return kExitFailed;
    }
    if (bytes.size() > kMaxJsonSize) {
        // kMaxJsonSize >> 20 gives 256, the cap in MiB.
        std::cerr << path << ": larger than " << (kMaxJsonSize >> 20) << " MiB, too large for a database\n";
        return kExitFailed;
    }
    StderrPrompter prompter;
    auto doc = std::make_unique<CTovanelDoc>();
    // The prompter is a local of runImport, so the document must not use it after this function
    // returns.
    doc->setPrompter(&prompter);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::string> warnings;
    if (Status s = jsonio::importDatabase(text, *doc, &warnings); !s) {
        std::cerr << path << ": " << s.message() << '\n';
        return kExitFailed;
    }
    // Values outside the usual ranges are written as given; say which.
    constexpr std::size_t kShown = 20;
    // With 23 warnings, 20 are printed one by one, then one line says 3 more.
    for (std::size_t i = 0; i < warnings.size() && i < kShown; ++i)
        std::cerr << path << ": warning: " << warnings[i] << '\n';
    if (warnings.size() > kShown)
        std::cerr << path << ": warning: " << warnings.size() - kShown
                  << " more values outside the usual ranges\n";
    // With --tag, the name actually backed up and written comes from ApplyModelTag and can differ
    // from the -o value.
    const std::string target = tag ? doc->ApplyModelTag(outPath) : outPath;
    // The backup check runs on the final target, after tagging.
    if (!checkUnchangedThenBackUp("import", target, noBackup))
        return kExitFailed;
    return datafile::writeSatelliteFileTo(*doc, target) ? kExitOk : kExitFailed;
}

} // namespace

void addInfoCommand(CLI::App& app, CommandTable& table) {
    auto* info = app.add_subcommand("info", "Summarise a satellite data file");
    auto infoPath = std::make_shared<std::string>();
    info->add_option("FILE", *infoPath, "Satellite data file (.std)")->required();
    table.add(info, [infoPath] { return runInfo(*infoPath); });
}

void addImportCommand(CLI::App& app, CommandTable& table) {
    auto* imp = app.add_subcommand("import", "Write a satellite data file from JSON");
    auto importPath = std::make_shared<std::string>();
    auto importOut = std::make_shared<std::string>();
    auto importTag = std::make_shared<bool>(false);
    auto noBackup = std::make_shared<bool>(false);
    imp->add_option("FILE", *importPath, "JSON file")->required();
    imp->add_option("-o,--output", *importOut, "Satellite data file to write")->required();
    imp->add_flag("--tag", *importTag, "Put the model tag into the file name as a save does");
    addNoBackupFlag(imp, *noBackup);
    table.add(imp, [importPath, importOut, importTag, noBackup] {
        return runImport(*importPath, *importOut, *importTag, *noBackup);
    });
}

} // namespace tovanel::cli
