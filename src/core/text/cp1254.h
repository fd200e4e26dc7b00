#pragma once

#include "common/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The receiver stores names as single bytes of the Windows-1254 (Turkish) code
// page. The conversion is lossless both ways: the seven bytes the code page
// leaves undefined map to the C1 control characters of the same value, so any
// byte string survives a trip to UTF-8 and back.
namespace tovanel::text {

// The character a byte stands for.
char32_t cp1254ToUnicode(std::uint8_t byte);

// The byte for a character, or nothing when the code page has none.
std::optional<std::uint8_t> unicodeToCp1254(char32_t c);

// Decodes receiver bytes to UTF-8 (a zero byte becomes U+0000).
std::string cp1254ToUtf8(std::string_view bytes);

// Encodes UTF-8 text as receiver bytes. Fails, naming the character and its
// position, on invalid UTF-8 or a character outside the code page.
Status utf8ToCp1254(std::string_view utf8, std::string& out);

// Decodes UTF-8 to characters; fails, naming the byte, on invalid UTF-8.
Status utf8ToUnicode(std::string_view utf8, std::u32string& out);

// "'Ж' (U+0416)": a character as a message shows it.
std::string describeCharacter(char32_t c);

} // namespace tovanel::text
