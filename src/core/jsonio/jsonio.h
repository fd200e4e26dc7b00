#pragma once

#include "common/result.h"
#include "database/tovaneldoc.h"

#include <string>
#include <string_view>

// The whole database as JSON text, and back. Every byte of the used records
// is kept: named fields are decoded, bytes without a name travel as hex, and
// names are UTF-8 from the receiver's Windows-1254 code page. docs/json-format.md
// describes the schema.
namespace tovanel::jsonio {

// Writes the document's database as JSON. Fails only when the document's
// counts exceed the tables' capacities.
Status exportDatabase(const CTovanelDoc& doc, std::string& out);

// Reads JSON into the document as a successful file load does (model code
// and flags, counts, m_hasData, clipboard cleared). Every field is validated
// first; on any fault the message names the field and the document is left
// untouched.
Status importDatabase(std::string_view json, CTovanelDoc& doc);

} // namespace tovanel::jsonio
