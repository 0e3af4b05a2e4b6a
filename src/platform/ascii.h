// The one letter case rule of the program: ASCII letters only, so that
// code page 437 letters and file names keep their bytes.
#pragma once

namespace zq {

/// Letters a-z to A-Z, every other byte unchanged.
inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace zq
