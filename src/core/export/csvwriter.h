#pragma once

#include "export/listrows.h"

#include <string>
#include <string_view>

// The service tables as CSV for a spreadsheet.
namespace tovanel::listexport {

// Text cells from a broadcast (name, satellite, favourites) that a
// spreadsheet would run as a formula get a leading "'", unless raw.
enum class CsvCells { Guarded, Raw };

// A header line, then one line per service of the chosen tables, TV first;
// RFC 4180 quoting, UTF-8, CRLF line ends. The favourites field joins the
// group names with ";", each written with "\;" for ";" and "\\" for "\".
std::string csvText(const ListRows& rows, TableChoice tables, CsvCells cells = CsvCells::Guarded);

// One CSV field, quoted when it holds a comma, a quote, CR or LF.
std::string csvField(std::string_view value);

// One service's fields as a CSV line holds them, with `separator` between
// them (',' for the file, '\t' for text pasted into a spreadsheet) and no
// line end. A field that holds the separator, a quote, CR or LF is quoted.
std::string serviceLine(const ServiceRow& row, const std::vector<GroupRow>& groups, CsvCells cells,
                        char separator);

inline constexpr std::string_view kCsvHeader =
    "table,position,name,satellite,frequency,polarisation,symbol_rate,service_id,video_pid,audio_pid,pcr_pid,"
    "pmt_pid,scrambled,locked,skip,favourites";

} // namespace tovanel::listexport
