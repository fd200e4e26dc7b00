/*
 * Turns service rows into CSV text. appendFields writes one row's sixteen fields in the order of
 * kCsvHeader, ending each field but the last with the separator. csvText puts the header first,
 * then one CRLF-ended row for each service of the chosen tables. serviceLine returns one row with
 * any separator and no line end. Text cells pass through textCell, which may put "'" before a
 * formula-like value, and then quotedField, which quotes only when it must.
 */
#include "export/csvwriter.h"

namespace tovanel::listexport {

namespace {

std::string quotedField(std::string_view value, char separator) {
    // The trailing '\0' ends the set for the C-string find_first_of, so only the separator, the
    // quote, CR and LF are searched for.
    const char special[] = {separator, '"', '\r', '\n', '\0'};
    // A value holding none of them, an empty one included, is returned unquoted.
    if (value.find_first_of(special) == std::string_view::npos)
        return std::string(value);
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted.push_back('"');
    for (char c : value) {
        // Each quote is doubled inside the outer pair, so say "hi" becomes "say ""hi""".
        if (c == '"')
            quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

} // namespace

std::string csvField(std::string_view value) {
    return quotedField(value, ',');
}

namespace {

// The first characters with which a spreadsheet starts a formula or a
// command; a cell opened with "'" is taken as text.
bool startsFormula(std::string_view value) {
    return !value.empty() && std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos;
}

std::string textCell(std::string_view value, CsvCells cells, char separator) {
    if (cells == CsvCells::Guarded && startsFormula(value)) {
        // Appended, not "'" + value: GCC 12 at -O3 misreads that as an overlap.
        std::string guarded(1, '\'');
        guarded.append(value);
        // The prefixed text is quoted as a whole, so =1,2 is written as "'=1,2".
        return quotedField(guarded, separator);
    }
    return quotedField(value, separator);
}

void appendGroupName(std::string& out, std::string_view name) {
    for (char c : name) {
        // A backslash goes before ';' and '\' so the joined favourites split back unambiguously:
        // the name A;B is written as A\;B.
        if (c == ';' || c == '\\')
            out.push_back('\\');
        out.push_back(c);
    }
}

void appendFields(std::string& out, const ServiceRow& r, const std::vector<GroupRow>& groups, CsvCells cells,
                  char separator) {
    const auto number = [&](unsigned v) {
        out += std::to_string(v);
        out.push_back(separator);
    };
    const auto flag = [&](bool v) {
        out.push_back(v ? '1' : '0');
        out.push_back(separator);
    };
    out += tableWord(r.kind);
    out.push_back(separator);
    number(static_cast<unsigned>(r.position));
    out += textCell(r.name, cells, separator);
    out.push_back(separator);
    if (r.tuning) {
        out += textCell(r.tuning->satellite, cells, separator);
        out.push_back(separator);
        number(r.tuning->frequency);
        out.push_back(r.tuning->polarisation);
        out.push_back(separator);
        number(r.tuning->symbolRate);
    } else {
        // Without a transponder, four bare separators leave satellite, frequency, polarisation and
        // symbol_rate empty.
        out.append(4, separator);
    }
    number(r.serviceId);
    // Only TV rows fill video_pid; the others leave it empty so the later columns stay aligned.
    if (r.kind == ServiceKind::Tv)
        number(r.videoPid);
    else
        out.push_back(separator);
    number(r.audioPid);
    number(r.pcrPid);
    number(r.pmtPid);
    flag(r.scrambled);
    flag(r.locked);
    flag(r.skip);
    std::string favourites;
    // Names are joined with ';' in the row's own group order; each value in r.groups must be a
    // valid index into `groups`.
    for (std::size_t k = 0; k < r.groups.size(); ++k) {
        if (k > 0)
            favourites.push_back(';');
        appendGroupName(favourites, groups[r.groups[k]].name);
    }
    // Favourites is the last field, so no separator follows it.
    out += textCell(favourites, cells, separator);
}

} // namespace

std::string csvText(const ListRows& rows, TableChoice tables, CsvCells cells) {
    std::string out;
    out += kCsvHeader;
    out += "\r\n";
    // The rows of each chosen table follow the header in the order kindsOf gives.
    for (ServiceKind kind : kindsOf(tables)) {
        const auto& table = rows.rows(kind);
        // About 96 bytes are reserved per row before each table, to limit regrowth.
        out.reserve(out.size() + table.size() * 96);
        for (const ServiceRow& r : table) {
            appendFields(out, r, rows.groups, cells, ',');
            out += "\r\n";
        }
    }
    return out;
}

std::string serviceLine(const ServiceRow& row, const std::vector<GroupRow>& groups, CsvCells cells,
                        char separator) {
    std::string out;
    appendFields(out, row, groups, cells, separator);
    return out;
}

} // namespace tovanel::listexport
