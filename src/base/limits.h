// Build limits of the three editions. ZELORA_EXTENDED selects the extended
// set, ZELORA_GROSS the large one; neither, the standard set.
#pragma once

namespace zq {

/// The limit set a build was made with.
enum class Edition {
  kStandard,  ///< many variables, few cases (zelora-q)
  kExtended,  ///< many cases, few variables (zelora-q-ext)
  kGross,     ///< many variables and many cases (zelora-q-gross)
};

#if defined(ZELORA_EXTENDED) && defined(ZELORA_GROSS)
#error "ZELORA_EXTENDED and ZELORA_GROSS select different editions"
#endif

#if defined(ZELORA_EXTENDED)
/// The extended edition (many cases, few variables).
inline constexpr Edition kEdition = Edition::kExtended;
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
#elif defined(ZELORA_GROSS)
/// The large edition (the standard edition's variables, 9999 cases).
inline constexpr Edition kEdition = Edition::kGross;
/// The large edition's PufMax: bytes read per block while the data file is indexed.
inline constexpr int PufMax = 1024;
/// The large edition's VarMax: most variables in the data description.
inline constexpr int VarMax = 128;
/// The large edition's VarMux: most variables or column positions in one pattern.
inline constexpr int VarMux = 64;
/// The large edition's MusMux: longest pattern string.
inline constexpr int MusMux = 64;
/// The large edition's MusMax: pattern store entries, and the most cases. Four
/// digits, the width a count has in the tables, and a signed 16-bit count.
inline constexpr int MusMax = 9999;
/// The large edition's HisMax: number of input history entries.
inline constexpr int HisMax = 60;
/// The large edition's HisLen: characters kept per history entry (kind character included).
inline constexpr int HisLen = 32;
/// The large edition's KeptLen: characters kept of the last accepted pattern line and of
/// statement lines.
inline constexpr int KeptLen = 64;
#else
/// The standard edition (fewer cases, many variables).
inline constexpr Edition kEdition = Edition::kStandard;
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

// A count has four digits in the tables and is a signed 16-bit number in
// the store: no edition holds more cases.
static_assert(MusMax <= 9999, "more cases than a table's count can show");

/// True where the start-up shows the edition's banner and waits for a key
/// (every edition but the standard one).
inline constexpr bool kBannerWaits = kEdition != Edition::kStandard;

/// Length of the current case line.
inline constexpr int CaseLen = 254;

/// True in the edition whose figures need wider result fields than the
/// layouts cut for 500 and 3113 cases: at 9999 cases pair counts reach
/// 49985001, sums of codes run over all cases, counts of four digits stand
/// beside a text and running numbers reach 9999. Each analysis names the
/// widths it widens; every screen row still keeps within 79 columns.
inline constexpr bool kWideFields = kEdition == Edition::kGross;

}  // namespace zq
