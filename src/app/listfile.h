// The list file *.ZSH of a data file: a 128-byte header of decimal fields,
// the line index, then the background list records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

struct Run;

/// Size of the list file header record.
inline constexpr int kListHeaderSize = 128;

/// The fields of a list file header.
struct ListHeader {
  int64_t offset = 0;     ///< offset of the first background list record
  int64_t file_size = 0;  ///< size of the data file when the list file was made
  int elimax = 0;         ///< lines indexed when the list file was made
  int count = 0;          ///< number of background lists
};

/// The 128 header bytes: four right-aligned decimal fields (12, 12, 6, 6
/// characters), blanks, and byte 255 at the end.
std::string FormatListHeader(const ListHeader& h);
/// Reads the fields back; a field that does not convert reads as 0.
ListHeader ParseListHeader(std::string_view bytes);
/// The line index as stored: EliMax + 1 little-endian 32-bit entries, the
/// first written as 1 and the last as -1.
std::string FormatListIndex(const Run& r);
/// Creates the list file of the run (header with no lists, line index) and
/// reports it; false when it cannot be written.
bool CreateListFile(Run& r, const std::string& name);
/// Opens the list file for reading and writing and locks it for the run;
/// reads the header and warns when it does not match the data file. On
/// failure "Mehrfachzugriff" is reported and AnzVgge becomes -1.
bool OpenListFile(Run& r, const std::string& name);
/// Rewrites the number of background lists (header bytes 31-36).
bool WriteListCount(Run& r);
/// Closes the list file (which releases its lock).
void CloseListFile(Run& r);

}  // namespace zq
