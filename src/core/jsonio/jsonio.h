#pragma once

#include "common/result.h"
#include "database/tovaneldoc.h"

#include <string>
#include <string_view>
#include <vector>

// The whole database as JSON text, and back. Every byte of the used records
// is kept: named fields are decoded, bytes without a name travel as hex, and
// names are UTF-8 from the receiver's Windows-1254 code page. docs/json-format.md
// describes the schema.
namespace tovanel::jsonio {

// Writes the document's database as JSON. Fails only when a used satellite's
// transponder count exceeds its table, or memory runs out.
Status exportDatabase(const CTovanelDoc& doc, std::string& out);

// Reads JSON into the document as a successful file load does (model code
// and flags, counts, hasData(), clipboard cleared). Every field is validated
// first; on any fault the message names the field and the document is left
// untouched. Every value its field can hold is accepted; those outside the
// documented ranges (a PID above 8191, a reference to nothing) are kept and,
// on success, listed in `warnings` as "path: what".
Status importDatabase(std::string_view json, CTovanelDoc& doc, std::vector<std::string>* warnings = nullptr);

} // namespace tovanel::jsonio
