/*
 * Provides two subcommands. scan-tables prints the names of the installed tables that match a
 * filter. import-transponders checks that exactly one output mode and exactly one target satellite
 * were given, then reads the list and resolves the satellite position against it. It loads the
 * table through readFrom, picks one satellite's entries through chooseXmlSatellite, and builds an
 * ImportPlan with planTransponderImport. A dry run only prints the plan row by row. Otherwise the
 * plan is applied, refused rows are reported, the file is written after the backup check, and in
 * both cases a summary line goes to stderr.
 */
#include "backups.h"
#include "commands.h"
#include "positions.h"
#include "stderrprompter.h"

#include "database/transponderimport.h"
#include "datafile/satellitefile.h"
#include "scantable/scantable.h"
#include "text/cp1254.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

// scan-tables lists the installed transponder tables; import-transponders
// takes one of them, or any table or satellites.xml file, into a satellite of
// a list or into a new one.
namespace tovanel::cli {

namespace {

// Used as the prefix of every import-transponders message and as the command name passed to the
// backup check.
constexpr const char* kImport = "import-transponders";

// Matching names go to stdout. An empty result is a failure, and its message depends on whether a
// filter was given.
int runScanTables(const std::string& filter) {
    const auto tables = scantable::installedTables(filter);
    for (const auto& t : tables)
        std::cout << t.name << '\n';
    if (!tables.empty())
        return kExitOk;
    std::string folders;
    // Folder paths are joined with ", ", so two folders a and b read "a, b".
    for (const auto& f : scantable::tableFolders())
        folders += (folders.empty() ? "" : ", ") + f.string();
    if (filter.empty())
        std::cerr << "scan-tables: no table is installed in " << folders
                  << "; the dtv-scan-tables package puts them there\n";
    else
        std::cerr << "scan-tables: no installed table has \"" << filter << "\" in its name\n";
    return kExitFailed;
}

// Filled by CLI11; runImport enforces the combinations that the option exclusions alone cannot
// express.
struct ImportArgs {
    std::string file;
    std::string satellite;
    std::string newSatellite;
    std::string from;
    std::string xmlSatellite;
    bool updateSymbolRates = false;
    bool includeS2 = false;
    std::string output;
    bool inPlace = false;
    bool dryRun = false;
    bool noBackup = false;
};

// Any polarization outside the four listed prints "?".
const char* polarityLetter(const ImportRow& row) {
    switch (row.entry.polarization) {
    case scantable::Polarization::Horizontal:
        return "H";
    case scantable::Polarization::Vertical:
        return "V";
    case scantable::Polarization::Left:
        return "L";
    case scantable::Polarization::Right:
        return "R";
    }
    return "?";
}

// matchedRow and matchedEntry are 0-based and shown 1-based, so a matchedRow of 4 reads
// "transponder 5". An already-present row with no matchedRow is described by its matchedEntry in
// the table instead.
std::string fateText(const ImportRow& row) {
    std::string text;
    switch (row.fate) {
    case ImportFate::New:
        text = "new";
        break;
    case ImportFate::Present:
        text = row.matchedRow
                   ? "already present (transponder " + std::to_string(*row.matchedRow + 1) + ")"
                   : "already present (as entry " + std::to_string(*row.matchedEntry + 1) + " of the table)";
        break;
    case ImportFate::SymbolRateUpdated:
        text = "symbol rate updated (transponder " + std::to_string(*row.matchedRow + 1) + ": " +
               std::to_string(row.oldSymbolRate) + " -> " + std::to_string(row.symbolRate) + " kS/s)";
        break;
    case ImportFate::NotTaken:
        text = "not taken: DVB-S2 (--include-s2 takes it)";
        break;
    case ImportFate::Refused:
        text = row.refusal == ImportRefusal::FrequencyRange
                   ? "refused: frequency outside " + std::to_string(kImportMinFrequency) + "-" +
                         std::to_string(kImportMaxFrequency) + " MHz"
                   : "refused: symbol rate outside " + std::to_string(kImportMinSymbolRate) + "-" +
                         std::to_string(kImportMaxSymbolRate) + " kS/s";
        break;
    }
    // The circular note is added only to rows that change the list, new ones and symbol-rate
    // updates. A true polarity means left, tuned as horizontal; false means right, tuned as
    // vertical.
    if (row.circular && (row.fate == ImportFate::New || row.fate == ImportFate::SymbolRateUpdated))
        text += row.polarity ? "; circular left, tuned as horizontal" : "; circular right, tuned as vertical";
    return text;
}

// The fixed widths keep the columns aligned. Row 0 at 11766 MHz, horizontal, 27500 kS/s and not S2
// starts "   1  11766 MHz H  27500 kS/s" followed by three blanks and two spaces before the fate
// text.
std::string rowLine(std::size_t i, const ImportRow& row) {
    char head[64];
    std::snprintf(head, sizeof head, "%4zu %6u MHz %s %6u kS/s%s  ", i + 1, row.frequency,
                  polarityLetter(row), row.symbolRate,
                  row.entry.system == scantable::System::DvbS2 ? " S2" : "   ");
    return head + fateText(row);
}

// Transponders with an updated symbol rate count as already present. With 3 added, 10 present and
// 2 updated, the line reads "3 added, 12 already present (2 with the symbol rate updated)". The
// not-in-table count is shown only for an existing satellite.
std::string summary(const ImportPlan& plan, std::size_t satellite, const std::string& name) {
    std::string s = "satellite " + std::to_string(satellite + 1) + " \"" + name + "\"" +
                    (plan.satellite ? "" : " (new)") + ": " + std::to_string(plan.added) + " added, " +
                    std::to_string(plan.present + plan.updated) + " already present";
    if (plan.updated)
        s += " (" + std::to_string(plan.updated) + " with the symbol rate updated)";
    s += ", " + std::to_string(plan.notTaken) + " DVB-S2 not taken, " + std::to_string(plan.refused) +
         " refused";
    if (plan.satellite)
        s += "; " + std::to_string(plan.notInTable) + " of its transponders are not in the table and stay";
    return s;
}

// The table --from names: a file (any of the three formats), else an
// installed table by name.
std::optional<scantable::ReadResult> readFrom(const std::string& from) {
    // The error_code overload keeps a filesystem error from throwing; such an error, like a
    // missing path or a directory, simply leads to the installed-table lookup.
    std::error_code ec;
    std::filesystem::path path = from;
    if (!std::filesystem::is_regular_file(path, ec)) {
        const auto installed = scantable::findInstalledTable(from);
        if (!installed) {
            std::cerr << kImport << ": --from " << from
                      << ": no such file, and no installed table of that name (tovanel-cli scan-tables "
                         "lists them)\n";
            return std::nullopt;
        }
        path = installed->path;
    }
    // The file's format is determined from its content, not its extension, as the --from help
    // states.
    scantable::ReadResult table = scantable::readTableFile(path);
    if (!table.ok()) {
        std::cerr << kImport << ": " << path.string() << " " << scantable::describe(*table.failure)
                  << "; nothing was imported\n";
        return std::nullopt;
    }
    return table;
}

// Without a key, a file holding exactly one satellite is chosen directly. When the choice fails,
// every satellite is listed with its position, or "-" when it has none, so the user can pick one.
// A file with no satellites and no key reports "holds 0 satellites".
std::optional<std::size_t> chooseXmlSatellite(const scantable::ReadResult& table, const std::string& key,
                                              const std::string& from) {
    if (key.empty() && table.satellites.size() == 1)
        return 0;
    if (!key.empty()) {
        if (const auto chosen = scantable::chooseSatellite(table.satellites, key))
            return chosen;
        std::cerr << kImport << ": --xml-satellite " << key << ": " << from
                  << " has no single satellite of that name or position; it has:\n";
    } else {
        std::cerr << kImport << ": " << from << " holds " << table.satellites.size()
                  << " satellites; choose one with --xml-satellite NAME or POSITION:\n";
    }
    for (const auto& sat : table.satellites)
        std::cerr << "  " << (sat.position ? std::to_string(*sat.position) : std::string("-")) << "  "
                  << sat.name << '\n';
    return std::nullopt;
}

int runImport(const ImportArgs& a) {
    // This counts the output modes given, where a non-empty -o counts as one. Giving none yields 0
    // and giving -o with --dry-run yields 2, and both are usage errors.
    if (static_cast<int>(!a.output.empty()) + a.inPlace + a.dryRun != 1) {
        std::cerr << kImport << ": give one of -o OUT.std, --in-place or --dry-run\n";
        return kExitUsage;
    }
    // Both empty or both set is rejected, so from here on exactly one of them names the target.
    if (a.satellite.empty() == a.newSatellite.empty()) {
        std::cerr << kImport << ": give one of --satellite N or --new-satellite NAME\n";
        return kExitUsage;
    }
    std::optional<Number> typed;
    // Parsing needs no list, so a malformed number is reported as a usage error before the file is
    // read; the range check must wait until the satellite count is known.
    if (!a.satellite.empty() && !(typed = positionArgument(kImport, "--satellite", a.satellite)))
        return kExitUsage;

    StderrPrompter prompter;
    auto doc = readDocument(a.file, prompter);
    if (!doc)
        return kExitFailed;
    std::optional<std::size_t> satellite;
    // A nullopt satellite after this point means the transponders go into the new satellite named
    // by --new-satellite.
    if (typed &&
        !(satellite = position(kImport, "--satellite", *typed, doc->satelliteCount(), "satellite list")))
        return kExitFailed;

    const auto table = readFrom(a.from);
    if (!table)
        return kExitFailed;
    // Checked after reading, because a table file's kind is known only from its content.
    if (table->format != scantable::Format::SatellitesXml && !a.xmlSatellite.empty()) {
        std::cerr << kImport << ": --xml-satellite is for a satellites.xml; " << a.from
                  << " is a table of one satellite\n";
        return kExitUsage;
    }
    const auto chosen = chooseXmlSatellite(*table, a.xmlSatellite, a.from);
    if (!chosen)
        return kExitFailed;

    const ImportPlan plan =
        planTransponderImport(*doc, satellite, a.newSatellite, table->satellites[*chosen].entries,
                              {a.updateSymbolRates, a.includeS2});
    // Rows are printed before the canApply check, so a dry run also shows the rows of a plan that
    // cannot be applied.
    if (a.dryRun)
        for (std::size_t i = 0; i < plan.rows.size(); ++i)
            std::cout << rowLine(i, plan.rows[i]) << '\n';
    if (!plan.canApply()) {
        std::cerr << kImport << ": nothing was imported: " << plan.blockDetail << '\n';
        return kExitFailed;
    }
    // The new satellite's index is taken before the plan is applied: a list of 5 satellites gives
    // index 5, which the summary shows as "satellite 6".
    const std::size_t target = satellite ? *satellite : doc->satelliteCount();
    // Stored names are CP1254 and are converted to UTF-8 for the summary; a new satellite's name
    // comes from the plan.
    const std::string name = text::cp1254ToUtf8(satellite ? doc->satellite(*satellite).name() : plan.name);
    if (!a.dryRun) {
        // A false return is reported as the list having changed since the plan was built, and
        // nothing is written.
        if (!applyTransponderImport(*doc, plan)) {
            std::cerr << kImport << ": nothing was imported: the list changed under the plan\n";
            return kExitFailed;
        }
        // Refused rows were not printed on this path, so they are repeated on stderr after a
        // successful apply.
        for (std::size_t i = 0; i < plan.rows.size(); ++i)
            if (plan.rows[i].fate == ImportFate::Refused)
                std::cerr << rowLine(i, plan.rows[i]) << '\n';
        const std::string& out = a.inPlace ? a.file : a.output;
        if (!checkUnchangedThenBackUp(kImport, out, a.noBackup))
            return kExitFailed;
        if (!datafile::writeSatelliteFileTo(*doc, out))
            return kExitFailed;
    }
    // The summary is printed for a dry run as well, describing what the plan would do.
    std::cerr << summary(plan, target, name) << '\n';
    return kExitOk;
}

} // namespace

void addScanTableCommands(CLI::App& app, CommandTable& table) {
    // Shared so the stored callback still reads the parsed filter after this function has
    // returned.
    auto filter = std::make_shared<std::string>();
    auto* list = app.add_subcommand("scan-tables", "List the installed transponder tables of satellites");
    list->add_option("--filter", *filter, "Only tables whose name contains this text (any case)");
    table.add(list, [filter] { return runScanTables(*filter); });

    auto a = std::make_shared<ImportArgs>();
    auto* sub = app.add_subcommand(
        "import-transponders", "Take the transponders of a scan table or satellites.xml into a satellite");
    sub->add_option("FILE", a->file, "Satellite data file (.std)")->required();
    auto* sat = sub->add_option("--satellite", a->satellite, "Into this satellite of the list (1-based)");
    auto* fresh = sub->add_option("--new-satellite", a->newSatellite,
                                  "Into a new satellite of this name (2 to 15 characters), after the others");
    sat->excludes(fresh);
    sub->add_option("--from", a->from,
                    "A table file or satellites.xml (format read from its content), or an installed table's "
                    "name as scan-tables lists it")
        ->required();
    sub->add_option("--xml-satellite", a->xmlSatellite,
                    "The satellite of a satellites.xml: its name, or its position in tenths of a degree "
                    "(420 for 42.0E)");
    sub->add_flag("--update-symbol-rates", a->updateSymbolRates,
                  "Give transponders the list has already the table's symbol rate");
    sub->add_flag("--include-s2", a->includeS2,
                  "Take DVB-S2 transponders too (listed but left out otherwise)");
    auto* out = sub->add_option("-o,--output", a->output, "Write the result to exactly this path");
    auto* inPlace = sub->add_flag("--in-place", a->inPlace, "Replace FILE with the result");
    auto* dryRun = sub->add_flag("--dry-run", a->dryRun, "Show what becomes of each entry and write nothing");
    // Together with the next line this makes the three output modes pairwise exclusive; runImport
    // also rejects the case where none is given.
    out->excludes(inPlace, dryRun);
    inPlace->excludes(dryRun);
    addNoBackupFlag(sub, a->noBackup);
    table.add(sub, [a] { return runImport(*a); });
}

} // namespace tovanel::cli
