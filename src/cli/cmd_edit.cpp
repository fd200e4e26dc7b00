/*
 * Registers seven editing subcommands. Each keeps its parsed options in a shared Args struct that
 * its table lambda holds, and that lambda calls runEdit with an edit lambda. runEdit checks that a
 * target was given, reads the file, and runs the edit on an Edit wrapper around the document. Only
 * when the edit returns kExitOk does it check the target and back it up, then write. Typed
 * positions pass through the positions helpers, which give back 0-based indexes; the code adds 1
 * whenever it prints one.
 */
#include "backups.h"
#include "commands.h"
#include "database/usedtables.h"
#include "positions.h"
#include "stderrprompter.h"

#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "text/cp1254.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Editing commands: each reads a satellite data file, applies one list,
// satellite or transponder operation and writes the result to the path given
// with -o, or back over the input with --in-place. Positions are 1-based, as
// the receiver numbers its lists.
namespace tovanel::cli {

namespace {

// The values the editor's dialogs accept.
constexpr long kMinFrequency = 2000;
// The frequency and symbol-rate bounds are inclusive and are checked by inRange.
constexpr long kMaxFrequency = 16383;
constexpr long kMinSymbolRate = 1000;
constexpr long kMaxSymbolRate = 45000;
// Measured after conversion to Windows-1254, where each character is one byte.
constexpr std::size_t kMaxSatelliteName = 15;

struct Target {
    std::string file;
    std::string output;
    bool inPlace = false;
    bool noBackup = false;
    bool yes = false;
    bool asks = false; // the command has --yes
};

// asks only decides whether --yes is offered; runEdit uses it to word its advice.
void addTargetOptions(CLI::App* sub, Target& t, bool asks) {
    sub->add_option("FILE", t.file, "Satellite data file (.std)")->required();
    auto* out = sub->add_option("-o,--output", t.output, "Write the result to exactly this path");
    auto* inPlace = sub->add_flag("--in-place", t.inPlace, "Replace FILE with the result");
    // -o and --in-place cannot both be given; giving neither is caught in runEdit.
    out->excludes(inPlace);
    addNoBackupFlag(sub, t.noBackup);
    t.asks = asks;
    if (asks)
        sub->add_flag("--yes", t.yes, "Answer Yes to the questions the operation asks");
}

// Holds a reference to the document runEdit owns, so it is valid only during the edit call.
struct Edit {
    CTovanelDoc& doc;
    std::string command;
    // Prints "command: message" and returns the failure status.
    int fail(const std::string& message) const {
        std::cerr << command << ": " << message << '\n';
        // Always returns kExitFailed, so an edit can end with "return e.fail(...)".
        return kExitFailed;
    }
};

// Loads the file, runs the edit and writes the result. The edit returns an
// exit status; only a successful edit writes anything.
template <typename Fn> int runEdit(const std::string& command, const Target& t, Fn edit) {
    // Neither target is a usage error, found before the file is read.
    if (t.output.empty() && !t.inPlace) {
        std::cerr << command << ": give -o OUT.std or --in-place\n";
        return kExitUsage;
    }
    // With --yes, every question the operation asks is answered Yes.
    StderrPrompter prompter(t.yes);
    auto doc = readDocument(t.file, prompter);
    if (!doc)
        return kExitFailed;
    Edit e{*doc, command};
    if (const int status = edit(e); status != kExitOk) {
        // The hint is given only for commands that offer --yes, and only when a question was
        // declined.
        if (prompter.declined() && t.asks)
            std::cerr << command << ": stopped at the question; run it again with --yes to answer Yes\n";
        return status;
    }
    const std::string& target = t.inPlace ? t.file : t.output;
    // The change check and backup run only after the edit succeeded, so a failed edit leaves no
    // backup and no write.
    if (!checkUnchangedThenBackUp(command, target, t.noBackup))
        return kExitFailed;
    return datafile::writeSatelliteFileTo(*doc, target) ? kExitOk : kExitFailed;
}

ServiceKind kindOf(const std::string& table) {
    // Any text other than "radio" means TV; the IsMember checks keep --table to the two values.
    return table == "radio" ? ServiceKind::Radio : ServiceKind::Tv;
}
const char* listTitle(ServiceKind kind) {
    return kind == ServiceKind::Tv ? "TV" : "radio";
}

bool inRange(const Edit& e, const std::string& option, long value, long lo, long hi, const char* unit) {
    // Inclusive on both ends: 16383 MHz passes, and 16384 prints "--frequency 16384 is outside
    // 2000 to 16383 MHz" and returns false.
    if (value >= lo && value <= hi)
        return true;
    e.fail(option + " " + std::to_string(value) + " is outside " + std::to_string(lo) + " to " +
           std::to_string(hi) + " " + unit);
    return false;
}

struct TransponderValues {
    long frequency = 0;
    long symbolRate = 0;
    std::string polarity;
};

void addTransponderOptions(CLI::App* sub, TransponderValues& v, bool required) {
    auto* f = sub->add_option("--frequency", v.frequency, "Frequency in MHz (2000 to 16383)");
    auto* s = sub->add_option("--symbol-rate", v.symbolRate, "Symbol rate in kS/s (1000 to 45000)");
    auto* p = sub->add_option("--polarity", v.polarity, "H (horizontal) or V (vertical)")
                  ->check(CLI::IsMember({"H", "V", "h", "v"}));
    // For add-transponder all three are required; otherwise each needs the other two, so they come
    // all together or not at all.
    if (required) {
        f->required();
        s->required();
        p->required();
    } else {
        f->needs(s, p);
        s->needs(f, p);
        p->needs(f, s);
    }
}

bool checkTransponder(const Edit& e, const TransponderValues& v) {
    return inRange(e, "--frequency", v.frequency, kMinFrequency, kMaxFrequency, "MHz") &&
           inRange(e, "--symbol-rate", v.symbolRate, kMinSymbolRate, kMaxSymbolRate, "kS/s");
}

unsigned polarityBit(const std::string& p) {
    // H or h gives 1; V or v gives 0.
    return p == "H" || p == "h" ? 1u : 0u;
}

// Adds or updates a transponder and says which one it was.
int addTransponder(const Edit& e, std::size_t satellite, const TransponderValues& v) {
    // The count before the call tells an add from an update: a larger count afterwards means a new
    // row, and the same count means an existing transponder was updated.
    const std::size_t before = e.doc.satellite(satellite).tpCount();
    // Both callers run checkTransponder first, so the values (at most 45000) fit 16 bits.
    const auto row = e.doc.AddTransponder(satellite, static_cast<std::uint16_t>(v.frequency),
                                          static_cast<std::uint16_t>(v.symbolRate), polarityBit(v.polarity));
    // An empty result means nothing was added; the message reports the count from before the call.
    if (!row)
        return e.fail("satellite " + std::to_string(satellite + 1) + " already has " +
                      std::to_string(before) + " transponders; nothing was added");
    std::cout << (e.doc.satellite(satellite).tpCount() > before ? "added" : "updated") << " transponder "
              << *row + 1 << " of satellite " << satellite + 1 << '\n';
    return kExitOk;
}

void addSort(CLI::App& app, CommandTable& table) {
    struct Args {
        Target target;
        std::string table;
        std::string by;
    };
    auto a = std::make_shared<Args>();
    auto* sub = app.add_subcommand("sort", "Sort the TV or radio list");
    addTargetOptions(sub, a->target, false);
    sub->add_option("--table", a->table, "tv or radio")->required()->check(CLI::IsMember({"tv", "radio"}));
    sub->add_option("--by", a->by, "name, scrambled, favourites or satellite")
        ->required()
        ->check(CLI::IsMember({"name", "scrambled", "favourites", "satellite"}));
    table.add(sub, [a] {
        return runEdit("sort", a->target, [&](Edit& e) {
            const ServiceKind kind = kindOf(a->table);
            // IsMember allows only four values, so the final else is the satellite sort.
            if (a->by == "name")
                e.doc.SortAlphabetical(kind);
            else if (a->by == "scrambled")
                e.doc.SortScrambledFirst(kind);
            else if (a->by == "favourites")
                e.doc.SortFavoritesFirst(kind);
            else
                e.doc.SortBySatellite(kind);
            return kExitOk;
        });
    });
}

void addMove(CLI::App& app, CommandTable& table) {
    struct Args {
        Target target;
        std::string table;
        std::string from;
        std::string to;
    };
    auto a = std::make_shared<Args>();
    auto* sub =
        app.add_subcommand("move", "Move a service, or a block of services, to another position of its list");
    addTargetOptions(sub, a->target, false);
    sub->add_option("--table", a->table, "tv or radio")->required()->check(CLI::IsMember({"tv", "radio"}));
    sub->add_option("--from", a->from, "Position of the service, or of a block as A-B (1-based, inclusive)")
        ->required();
    sub->add_option("--to", a->to,
                    "The new position of the service, or of the block's first service (1-based)")
        ->required();
    table.add(sub, [a] {
        return runEdit("move", a->target, [&](Edit& e) {
            const ServiceKind kind = kindOf(a->table);
            const std::string list = std::string(listTitle(kind)) + " list";
            // Positions are checked against the used services of the chosen table.
            const std::size_t count = usedServices(e.doc, kind);
            const auto ranges = parsePositions(e.command, "--from", a->from, false);
            const auto to = positionArgument(e.command, "--to", a->to);
            if (!ranges || !to)
                return kExitUsage;
            const auto block = checkedPositions(e.command, "--from", *ranges, count, list);
            if (!block)
                return kExitFailed;
            const std::size_t size = block->size();
            // A single service is checked as an ordinary position, so any place in the list is
            // accepted.
            if (size == 1) {
                const auto at = position(e.command, "--to", *to, count, list);
                if (!at)
                    return kExitFailed;
                return e.doc.MoveService(kind, block->front(), *at) ? kExitOk : kExitFailed;
            }
            // The block's first service lands at P of the result, so the block
            // must still fit below it.
            const std::size_t last = count - size + 1;
            // The check runs on the 1-based value typed by the user; MoveServiceBlock gets it
            // minus 1.
            if (to->value < 1 || to->value > last)
                return e.fail("--to " + to->text + " is outside 1 to " + std::to_string(last) +
                              ", where a block of " + std::to_string(size) + " can start in the " + list +
                              " (" + std::to_string(count) + " services)");
            return e.doc.MoveServiceBlock(kind, block->front(), block->back(), to->value - 1) ? kExitOk
                                                                                              : kExitFailed;
        });
    });
}

void addDeleteService(CLI::App& app, CommandTable& table) {
    struct Args {
        Target target;
        std::string table;
        std::string at;
    };
    auto a = std::make_shared<Args>();
    auto* sub = app.add_subcommand("delete-service", "Delete services with their favourite entries");
    addTargetOptions(sub, a->target, false);
    sub->add_option("--table", a->table, "tv or radio")->required()->check(CLI::IsMember({"tv", "radio"}));
    sub->add_option("--at", a->at, "Positions and ranges of the services, as 3,7,10-12 (1-based)")
        ->required();
    table.add(sub, [a] {
        return runEdit("delete-service", a->target, [&](Edit& e) {
            const ServiceKind kind = kindOf(a->table);
            const auto ranges = parsePositions(e.command, "--at", a->at, true);
            if (!ranges)
                return kExitUsage;
            // All positions are checked against the table's used count before anything is deleted.
            const auto at = checkedPositions(e.command, "--at", *ranges, usedServices(e.doc, kind),
                                             std::string(listTitle(kind)) + " list");
            if (!at)
                return kExitFailed;
            return e.doc.DeleteServices(kind, *at) ? kExitOk : kExitFailed;
        });
    });
}

void addAddSatellite(CLI::App& app, CommandTable& table) {
    struct Args {
        Target target;
        std::string name;
        TransponderValues first;
    };
    auto a = std::make_shared<Args>();
    auto* sub =
        app.add_subcommand("add-satellite", "Append a satellite, optionally with its first transponder");
    addTargetOptions(sub, a->target, false);
    sub->add_option("--name", a->name, "Satellite name, 2 to 15 characters")->required();
    addTransponderOptions(sub, a->first, false);
    table.add(sub, [a, sub] {
        return runEdit("add-satellite", a->target, [&](Edit& e) {
            std::string name;
            // The name is converted first, so both the error and the length check apply to the
            // Windows-1254 bytes.
            if (Status s = text::utf8ToCp1254(a->name, name); !s)
                return e.fail("--name: " + s.message());
            if (name.size() > kMaxSatelliteName)
                return e.fail("--name \"" + a->name + "\" has " + std::to_string(name.size()) +
                              " characters; a satellite name has at most 15");
            // Because of the needs rules, a given --frequency means --symbol-rate and --polarity
            // were given as well.
            const bool withTransponder = sub->count("--frequency") > 0;
            // The transponder values are checked before the satellite is added, so bad values
            // leave the document unchanged.
            if (withTransponder && !checkTransponder(e, a->first))
                return kExitFailed;
            // AddSatellite returns the new satellite's index, or nothing on failure.
            const auto added = e.doc.AddSatellite(name);
            if (!added)
                return kExitFailed;
            if (withTransponder)
                return addTransponder(e, *added, a->first);
            // A saved list ends at the first satellite without transponders.
            std::cerr << "add-satellite: note: satellite " << *added + 1
                      << " has no transponder yet, so the saved file does not keep it; give --frequency, "
                         "--symbol-rate and --polarity to add one\n";
            return kExitOk;
        });
    });
}

void addDeleteSatellite(CLI::App& app, CommandTable& table) {
    struct Args {
        Target target;
        std::string at;
    };
    auto a = std::make_shared<Args>();
    auto* sub = app.add_subcommand("delete-satellite", "Delete a satellite with the services that use it");
    // true offers --yes, since deleting the satellite with its services may ask a question through
    // the prompter.
    addTargetOptions(sub, a->target, true);
    sub->add_option("--at", a->at, "Position of the satellite (1-based)")->required();
    table.add(sub, [a] {
        return runEdit("delete-satellite", a->target, [&](Edit& e) {
            const auto typed = positionArgument(e.command, "--at", a->at);
            if (!typed)
                return kExitUsage;
            const auto at = position(e.command, "--at", *typed, e.doc.satelliteCount(), "satellite list");
            if (!at)
                return kExitFailed;
            return e.doc.DeleteSatellite(*at) ? kExitOk : kExitFailed;
        });
    });
}

void addAddTransponder(CLI::App& app, CommandTable& table) {
    struct Args {
        Target target;
        std::string satellite;
        TransponderValues values;
    };
    auto a = std::make_shared<Args>();
    auto* sub =
        app.add_subcommand("add-transponder", "Add a transponder to a satellite, or update one within 3 MHz");
    addTargetOptions(sub, a->target, false);
    sub->add_option("--satellite", a->satellite, "Position of the satellite (1-based)")->required();
    addTransponderOptions(sub, a->values, true);
    table.add(sub, [a] {
        return runEdit("add-transponder", a->target, [&](Edit& e) {
            const auto typed = positionArgument(e.command, "--satellite", a->satellite);
            if (!typed)
                return kExitUsage;
            const auto sat =
                position(e.command, "--satellite", *typed, e.doc.satelliteCount(), "satellite list");
            // A bad satellite position and a bad transponder value both give kExitFailed; a
            // malformed number gives kExitUsage above.
            if (!sat || !checkTransponder(e, a->values))
                return kExitFailed;
            return addTransponder(e, *sat, a->values);
        });
    });
}

void addDeleteTransponder(CLI::App& app, CommandTable& table) {
    struct Args {
        Target target;
        std::string satellite;
        std::string at;
    };
    auto a = std::make_shared<Args>();
    auto* sub =
        app.add_subcommand("delete-transponder", "Delete a transponder with the services that use it");
    // Offers --yes for the question the deletion may ask.
    addTargetOptions(sub, a->target, true);
    sub->add_option("--satellite", a->satellite, "Position of the satellite (1-based)")->required();
    sub->add_option("--at", a->at, "Position of the transponder (1-based)")->required();
    table.add(sub, [a] {
        return runEdit("delete-transponder", a->target, [&](Edit& e) {
            const auto typedSat = positionArgument(e.command, "--satellite", a->satellite);
            const auto typedAt = positionArgument(e.command, "--at", a->at);
            if (!typedSat || !typedAt)
                return kExitUsage;
            const auto sat =
                position(e.command, "--satellite", *typedSat, e.doc.satelliteCount(), "satellite list");
            if (!sat)
                return kExitFailed;
            // --at is bounded by the satellite's used transponders, counted by usedTransponders
            // rather than tpCount.
            const std::size_t count = usedTransponders(e.doc.satellite(*sat));
            const auto at = position(e.command, "--at", *typedAt, count,
                                     "transponder list of satellite " + std::to_string(*sat + 1));
            if (!at)
                return kExitFailed;
            return e.doc.DeleteTransponder(*sat, *at) ? kExitOk : kExitFailed;
        });
    });
}

} // namespace

void addEditCommands(CLI::App& app, CommandTable& table) {
    addSort(app, table);
    addMove(app, table);
    addDeleteService(app, table);
    addAddSatellite(app, table);
    addDeleteSatellite(app, table);
    addAddTransponder(app, table);
    addDeleteTransponder(app, table);
}

} // namespace tovanel::cli
