// Code page 437, the character set of the program, and its Unicode forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

/// The Unicode character that code page 437 byte b shows on the console
/// (graphic forms for 0x01-0x1F and 0x7F, a blank for 0x00).
char32_t Cp437ToUnicode(uint8_t b);
/// The code page 437 byte for a Unicode character, or -1 when it has none.
int UnicodeToCp437(char32_t u);
/// Appends the UTF-8 form of a Unicode character.
void AppendUtf8(std::string& out, char32_t u);
/// The UTF-8 form of code page 437 text as the console shows it.
std::string Cp437ToUtf8(std::string_view bytes);
/// Length of the UTF-8 sequence that begins with byte b (1-4), 0 for a byte
/// that cannot begin one.
int Utf8SequenceLength(uint8_t b);
/// Decodes one complete UTF-8 sequence; -1 when it is malformed.
long DecodeUtf8(std::string_view seq);

}  // namespace zq
