#include "export/csvwriter.h"

namespace tovanel::listexport {

std::string csvField(std::string_view value) {
    if (value.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(value);
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted.push_back('"');
    for (char c : value) {
        if (c == '"')
            quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

namespace {

// The first characters with which a spreadsheet starts a formula or a
// command; a cell opened with "'" is taken as text.
bool startsFormula(std::string_view value) {
    return !value.empty() && std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos;
}

std::string textCell(std::string_view value, CsvCells cells) {
    if (cells == CsvCells::Guarded && startsFormula(value)) {
        // Appended, not "'" + value: GCC 12 at -O3 misreads that as an overlap.
        std::string guarded(1, '\'');
        guarded.append(value);
        return csvField(guarded);
    }
    return csvField(value);
}

void appendGroupName(std::string& out, std::string_view name) {
    for (char c : name) {
        if (c == ';' || c == '\\')
            out.push_back('\\');
        out.push_back(c);
    }
}

void appendCsvRow(std::string& out, const ServiceRow& r, const std::vector<GroupRow>& groups,
                  CsvCells cells) {
    const auto number = [&](unsigned v) {
        out += std::to_string(v);
        out.push_back(',');
    };
    const auto flag = [&](bool v) {
        out.push_back(v ? '1' : '0');
        out.push_back(',');
    };
    out += tableWord(r.kind);
    out.push_back(',');
    number(static_cast<unsigned>(r.position));
    out += textCell(r.name, cells);
    out.push_back(',');
    if (r.tuning) {
        out += textCell(r.tuning->satellite, cells);
        out.push_back(',');
        number(r.tuning->frequency);
        out.push_back(r.tuning->polarisation);
        out.push_back(',');
        number(r.tuning->symbolRate);
    } else {
        out += ",,,,";
    }
    number(r.serviceId);
    if (r.kind == ServiceKind::Tv)
        number(r.videoPid);
    else
        out.push_back(',');
    number(r.audioPid);
    number(r.pcrPid);
    number(r.pmtPid);
    flag(r.scrambled);
    flag(r.locked);
    flag(r.skip);
    std::string favourites;
    for (std::size_t k = 0; k < r.groups.size(); ++k) {
        if (k > 0)
            favourites.push_back(';');
        appendGroupName(favourites, groups[r.groups[k]].name);
    }
    out += textCell(favourites, cells);
    out += "\r\n";
}

} // namespace

std::string csvText(const ListRows& rows, TableChoice tables, CsvCells cells) {
    std::string out;
    out += kCsvHeader;
    out += "\r\n";
    for (ServiceKind kind : kindsOf(tables)) {
        const auto& table = rows.rows(kind);
        out.reserve(out.size() + table.size() * 96);
        for (const ServiceRow& r : table)
            appendCsvRow(out, r, rows.groups, cells);
    }
    return out;
}

} // namespace tovanel::listexport
