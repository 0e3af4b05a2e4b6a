// Build limits of the two editions. ZELORA_EXTENDED selects the extended set.
#pragma once

namespace zq {

#ifdef ZELORA_EXTENDED
/// True in the extended edition (many cases, few variables).
inline constexpr bool kExtendedEdition = true;
/// Bytes read per block while the data file is indexed.
inline constexpr int PufMax = 511;
/// Maximum number of variables in the data description.
inline constexpr int VarMax = 12;
/// Maximum number of variables or column positions in one pattern.
inline constexpr int VarMux = 12;
/// Maximum length of a pattern string.
inline constexpr int MusMux = 11;
/// Number of pattern store entries, and the maximum number of cases.
inline constexpr int MusMax = 3113;
/// Number of input history entries.
inline constexpr int HisMax = 60;
/// Characters kept per history entry (kind character included).
inline constexpr int HisLen = 24;
/// Characters kept of the last accepted pattern line and of statement lines.
inline constexpr int KeptLen = 48;
#else
/// False in the standard edition (fewer cases, many variables).
inline constexpr bool kExtendedEdition = false;
/// The standard edition's PufMax: bytes read per block while the data file is indexed.
inline constexpr int PufMax = 1024;
/// The standard edition's VarMax: most variables in the data description.
inline constexpr int VarMax = 128;
/// The standard edition's VarMux: most variables or column positions in one pattern.
inline constexpr int VarMux = 64;
/// The standard edition's MusMux: longest pattern string.
inline constexpr int MusMux = 64;
/// The standard edition's MusMax: pattern store entries, and the most cases.
inline constexpr int MusMax = 500;
/// The standard edition's HisMax: number of input history entries.
inline constexpr int HisMax = 60;
/// The standard edition's HisLen: characters kept per history entry (kind character included).
inline constexpr int HisLen = 32;
/// The standard edition's KeptLen: characters kept of the last accepted pattern line and of
/// statement lines.
inline constexpr int KeptLen = 64;
#endif

/// Length of the current case line.
inline constexpr int CaseLen = 254;

}  // namespace zq
