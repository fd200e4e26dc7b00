/*
 * Plans and then applies adding transponders from a scanned table, either to an existing satellite
 * or to a new one. planTransponderImport changes nothing. It rounds each entry to receiver values,
 * decides its fate (not taken, refused for range, new, already present, or symbol rate updated),
 * counts the fates, and sets a block with a readable detail when the import cannot go ahead.
 * applyTransponderImport writes a plan that is not blocked, but only if the target satellite still
 * has the transponder count the plan saw, or it creates the satellite with AddSatellite. A plan is
 * therefore meant to be applied to the document state it was made from.
 */
#include "database/transponderimport.h"
#include "database/sametransponder.h"

#include "database/tovaneldoc.h"
#include "database/usedtables.h"
#include "text/cp1254.h"

#include <algorithm>

namespace tovanel {

namespace {

using layout::kSatelliteLimit;
using layout::kSatelliteNameLimit;

// Left and right circular need the same LNB supply voltage as horizontal
// and vertical, so the receiver tunes them as those.
unsigned receiverPolarity(scantable::Polarization p) {
    // Horizontal and left circular give 1. Vertical, right circular and any other value give 0.
    return p == scantable::Polarization::Horizontal || p == scantable::Polarization::Left ? 1u : 0u;
}

// The checks run in a fixed order: conversion, length or embedded NUL, uniqueness, minimum length.
// The first that fails sets the block and stops, so a one-byte name that is already taken reports
// NameTaken. plan.name is filled as soon as conversion succeeds.
void checkName(const CTovanelDoc& doc, std::string_view utf8, ImportPlan& plan) {
    std::string stored;
    if (Status s = text::utf8ToCp1254(utf8, stored); !s) {
        plan.block = ImportBlock::NameInvalid;
        plan.blockDetail = s.message();
        return;
    }
    plan.name = stored;
    // The limit counts bytes of the converted name, not UTF-8 characters. A 16-byte stored name is
    // blocked, and an embedded NUL is reported as too long too.
    if (stored.size() > kSatelliteNameLimit || stored.find('\0') != std::string::npos) {
        plan.block = ImportBlock::NameTooLong;
        plan.blockDetail = "the name \"" + std::string(utf8) + "\" has " + std::to_string(stored.size()) +
                           " characters; a satellite name has at most 15";
        return;
    }
    // Names are compared after conversion. The message numbers satellites from 1.
    for (std::size_t s = 0; s < usedSatellites(doc); ++s)
        if (doc.satellite(s).name() == stored) {
            plan.block = ImportBlock::NameTaken;
            plan.blockDetail =
                "satellite " + std::to_string(s + 1) + " is named \"" + std::string(utf8) + "\" already";
            return;
        }
    if (stored.size() < 2) {
        plan.block = ImportBlock::NameTooShort;
        plan.blockDetail = "a satellite name has at least 2 characters";
    }
}

} // namespace

ImportPlan planTransponderImport(const CTovanelDoc& doc, std::optional<std::size_t> satellite,
                                 std::string_view newName, std::span<const scantable::Entry> entries,
                                 const ImportOptions& options) {
    ImportPlan plan;
    plan.satellite = satellite;

    // A transponder that later entries may match. Those from the list carry listRow; those added
    // by earlier table entries carry the index of that entry.
    struct Known {
        std::uint32_t frequency;
        unsigned polarity;
        std::optional<std::size_t> listRow; // else a table row
        std::optional<std::size_t> entry;
        bool claimed = false; // a list transponder an earlier entry matched
    };
    std::vector<Known> known;
    if (satellite) {
        // An index past the used satellites blocks before any row is planned, so plan.rows stays
        // empty.
        if (*satellite >= usedSatellites(doc)) {
            plan.block = ImportBlock::NoSuchSatellite;
            plan.blockDetail = "the list has " + std::to_string(usedSatellites(doc)) + " satellites";
            return plan;
        }
        const ConstSatellite sat = doc.satellite(*satellite);
        // listBefore is the count applyTransponderImport checks against later, and it is 0 when a
        // new satellite is made.
        plan.listBefore = usedTransponders(sat);
        for (std::size_t t = 0; t < plan.listBefore; ++t)
            known.push_back({sat.transponder(t).frequency(), sat.transponder(t).polarity(), t, std::nullopt});
    }
    // listKnown fixes how many leading entries of known are list transponders. known grows past it
    // as new entries are added, and listInTable covers only the list part.
    const std::size_t listKnown = known.size();
    std::vector<bool> listInTable(listKnown, false);

    plan.rows.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const scantable::Entry& e = entries[i];
        ImportRow row;
        row.entry = e;
        // Rounding happens before any test, so the range checks, the matching and the written
        // record all use the rounded values.
        row.frequency = roundThousandths(e.frequencyKhz);
        row.symbolRate = roundThousandths(e.symbolRate);
        row.polarity = receiverPolarity(e.polarization);
        row.circular = e.polarization == scantable::Polarization::Left ||
                       e.polarization == scantable::Polarization::Right;
        // This runs for every entry, whatever its fate. A list transponder matched only by an
        // excluded or refused entry still counts as in the table, and notInTable counts those no
        // entry matched.
        for (std::size_t k = 0; k < listKnown; ++k)
            // Whatever the receiver's mode byte says.
            if (sameTransponder(known[k].polarity, known[k].frequency, row.polarity, row.frequency))
                listInTable[k] = true;

        // DVB-S2 exclusion is tested first, so an excluded S2 entry with a frequency out of range
        // is counted as NotTaken rather than Refused.
        if (e.system == scantable::System::DvbS2 && !options.includeS2) {
            row.fate = ImportFate::NotTaken;
        } else if (row.frequency < kImportMinFrequency || row.frequency > kImportMaxFrequency) {
            row.fate = ImportFate::Refused;
            row.refusal = ImportRefusal::FrequencyRange;
        } else if (row.symbolRate < kImportMinSymbolRate || row.symbolRate > kImportMaxSymbolRate) {
            row.fate = ImportFate::Refused;
            row.refusal = ImportRefusal::SymbolRateRange;
        } else {
            // The search covers the list and the entries already planned as new. A duplicate
            // within the table becomes Present, with matchedEntry naming the first entry, rather
            // than a second New.
            auto match = std::find_if(known.begin(), known.end(), [&row](const Known& k) {
                return sameTransponder(k.polarity, k.frequency, row.polarity, row.frequency);
            });
            if (match == known.end()) {
                row.fate = ImportFate::New;
                known.push_back({row.frequency, row.polarity, std::nullopt, i});
            } else {
                row.matchedRow = match->listRow;
                row.matchedEntry = match->entry;
                row.fate = ImportFate::Present;
                // Only the first entry matching a list transponder can update it, and it claims
                // the transponder even when updates are off. Take a list transponder with symbol
                // rate 27500 and two entries at its frequency and polarity with 22000 and 27500.
                // With updates on, the first becomes SymbolRateUpdated with oldSymbolRate 27500.
                // The second is Present, with matchedEntry 0.
                if (match->listRow && !match->claimed) {
                    const std::uint16_t old =
                        doc.satellite(*satellite).transponder(*match->listRow).symbolRate();
                    if (options.updateSymbolRates && old != row.symbolRate) {
                        row.fate = ImportFate::SymbolRateUpdated;
                        row.oldSymbolRate = old;
                    }
                    match->claimed = true;
                    match->entry = i;
                }
            }
        }
        // Each row adds to exactly one counter, so the five counters sum to entries.size().
        switch (row.fate) {
        case ImportFate::New:
            ++plan.added;
            break;
        case ImportFate::Present:
            ++plan.present;
            break;
        case ImportFate::SymbolRateUpdated:
            ++plan.updated;
            break;
        case ImportFate::NotTaken:
            ++plan.notTaken;
            break;
        case ImportFate::Refused:
            ++plan.refused;
            break;
        }
        plan.rows.push_back(row);
    }
    plan.notInTable = static_cast<std::size_t>(std::count(listInTable.begin(), listInTable.end(), false));

    // These checks apply only to a new satellite, in this order: satellite limit, name, then
    // whether anything would be added. The first that fails returns the plan.
    if (!satellite) {
        if (usedSatellites(doc) >= kSatelliteLimit) {
            plan.block = ImportBlock::TooManySatellites;
            plan.blockDetail = "the list has " + std::to_string(usedSatellites(doc)) +
                               " satellites, the most a receiver holds";
            return plan;
        }
        checkName(doc, newName, plan);
        if (!plan.canApply())
            return plan;
        if (plan.added == 0) {
            plan.block = ImportBlock::NothingToAdd;
            plan.blockDetail = "no entry of the table can be taken, and a satellite without transponders is "
                               "not kept";
            return plan;
        }
    }
    // The room check runs for both targets. If there were 100 slots, listBefore 95 and added 10
    // would block with room for 5.
    if (plan.listBefore + plan.added > layout::kTransponderSlots) {
        plan.block = ImportBlock::TooManyTransponders;
        plan.blockDetail = std::to_string(plan.added) + " transponders to add, room for " +
                           std::to_string(layout::kTransponderSlots - plan.listBefore) + " (at most " +
                           std::to_string(layout::kTransponderSlots) + " a satellite)";
    }
    return plan;
}

std::optional<std::size_t> applyTransponderImport(CTovanelDoc& doc, const ImportPlan& plan) {
    if (!plan.canApply())
        return std::nullopt;
    std::size_t s = 0;
    if (plan.satellite) {
        s = *plan.satellite;
        // If the satellite is gone or its transponder count has changed since planning, matchedRow
        // values and listBefore no longer fit, so nothing is written.
        if (s >= usedSatellites(doc) || usedTransponders(doc.satellite(s)) != plan.listBefore)
            return std::nullopt;
    } else {
        // If AddSatellite refuses the satellite, nothing is written and none is returned.
        const auto added = doc.AddSatellite(plan.name);
        if (!added)
            return std::nullopt;
        s = *added;
    }
    Satellite sat = doc.satellite(s);
    std::size_t count = usedTransponders(sat);
    for (const ImportRow& row : plan.rows) {
        // Present, NotTaken and Refused rows write nothing.
        if (row.fate == ImportFate::SymbolRateUpdated && row.matchedRow) {
            sat.transponder(*row.matchedRow).setSymbolRate(static_cast<std::uint16_t>(row.symbolRate));
        } else if (row.fate == ImportFate::New) {
            // New transponders go after the used ones, in table order, and the plan's room check
            // keeps count within the slots.
            Transponder tp = sat.transponder(count++);
            // The record is zeroed first, so every field not set below, the mode byte included, is
            // 0.
            std::ranges::fill(tp.bytes(), 0);
            tp.setSatelliteIndex(static_cast<std::uint8_t>(s));
            tp.setPolarity(row.polarity);
            tp.setFrequency(static_cast<std::uint16_t>(row.frequency));
            tp.setSymbolRate(static_cast<std::uint16_t>(row.symbolRate));
        }
    }
    // tpCount is written last, after all the records it covers.
    sat.setTpCount(static_cast<std::uint16_t>(count));
    return s;
}

} // namespace tovanel
