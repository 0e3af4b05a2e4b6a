// The list file *.ZSH of a data file: a 128-byte header of decimal fields,
// the line index, then the background list records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

struct DataState;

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
/// Puts the number of background lists into its field of the header
/// bytes (bytes 31-36).
void SetListCount(std::string& header, int count);
/// The line index as stored: EliMax + 1 little-endian 32-bit entries, the
/// first written as 1 and the last as -1.
std::string FormatListIndex(const DataState& d);
}  // namespace zq
