#pragma once

#include "database/tovaneldoc.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The service tables as rows of plain values, as the CSV export, the printed
// list and the comparison of two lists show them. Everything is read through
// the used tables only: a reference outside them reads as "nothing".
namespace tovanel::listexport {

enum class TableChoice { Tv, Radio, Both };

// "tv", "radio" or "both"; nothing for any other word.
std::optional<TableChoice> parseTableChoice(std::string_view word);
// The kinds a choice covers, TV first.
std::vector<ServiceKind> kindsOf(TableChoice tables);
// "tv" or "radio".
std::string_view tableWord(ServiceKind kind);

// The transponder a service is tuned to, with its satellite's name.
struct TuningRow {
    std::string satellite; // UTF-8
    std::uint16_t frequency = 0;
    char polarisation = 'V'; // 'H' or 'V'
    std::uint16_t symbolRate = 0;
    bool operator==(const TuningRow&) const = default;
};

struct ServiceRow {
    ServiceKind kind = ServiceKind::Tv;
    std::size_t position = 0; // 1-based
    std::string name;         // UTF-8
    // None when the satellite or transponder index lies outside the tables.
    std::optional<TuningRow> tuning;
    std::uint16_t serviceId = 0;
    std::uint16_t videoPid = 0; // TV only
    std::uint16_t audioPid = 0; // without its extra bits
    std::uint16_t pcrPid = 0;
    std::uint16_t pmtPid = 0;
    bool scrambled = false;
    bool locked = false;
    bool skip = false;
    // The used favourite groups that hold the service, in group order, each once.
    std::vector<std::size_t> groups;
};

// One used favourite group with the services of its used entries that lie
// inside their tables, in entry order.
struct GroupRow {
    std::string name; // UTF-8
    struct Entry {
        ServiceKind kind;
        std::size_t position; // 1-based
    };
    std::vector<Entry> entries;
};

// Every row a list shows: the rows of each kind in table order and the used
// favourite groups. Built once, in time linear in the tables.
struct ListRows {
    std::vector<ServiceRow> tv;
    std::vector<ServiceRow> radio;
    std::vector<GroupRow> groups;
    const std::vector<ServiceRow>& rows(ServiceKind kind) const {
        return kind == ServiceKind::Tv ? tv : radio;
    }
    const ServiceRow& row(ServiceKind kind, std::size_t position) const { return rows(kind)[position - 1]; }
};

ListRows buildListRows(const CTovanelDoc& doc);

} // namespace tovanel::listexport
