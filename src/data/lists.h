// Background lists: stored case selections in the list file, one record
// each after the header and the line index. A record holds a 128-byte text
// part and one state character per case ("+" selected, "-" deselected,
// "0" absent).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/case_index.h"
#include "platform/files.h"

namespace zq {

struct DataState;

/// Bytes of a list record before its state characters.
inline constexpr int kListTextSize = 128;
/// Characters of a list name.
inline constexpr int kListNameSize = 12;

/// The list file of a run and its bookkeeping.
struct ListState {
  std::unique_ptr<File> file;  ///< the list file, open read-write for the run
  std::string name;            ///< its name
  int count = 0;               ///< number of background lists
  int next = 1;                ///< next free list number
  int disk_count = 0;          ///< number of lists the header on disk holds
  int64_t offset = 0;          ///< offset of the first record, as stored
  int elimax = 0;              ///< EliMax the list file was made with
  int record_size = 0;         ///< size of one record, as stored: elimax + 128
  int read_only = 0;           ///< DOS I/O code why the file may not be written; 0 when it may
};

/// Why a list routine did nothing (or not all).
enum class ListFault : uint8_t {
  kOk,            ///< done
  kNoFile,        ///< no list file is open
  kSizeMismatch,  ///< the records were made for another number of lines
  kNotFound,      ///< no list of that name
  kExists,        ///< a list of that name exists (lists are not overwritten)
  kNameTooLong,   ///< the name has more than 12 characters
  kNoName,        ///< an empty name
  kNotNumber,     ///< the action argument is not a whole number
  kNegative,      ///< a negative number of lists to go back
  kDamaged,       ///< the record read is not whole
  kIo,            ///< a read or write of the list file failed
  kReadOnly,      ///< the list file may only be read (its cause in ListState::read_only)
};

/// The message for a fault, for the caller to show; empty for kOk and for
/// the faults that say nothing (not a number).
std::string_view ListFaultText(ListFault f);

/// Kinds of damage found when the list file is opened (bits).
enum ListDamage : uint8_t {
  kListWhole = 0,          ///< nothing wrong
  kListHeaderBad = 1,      ///< the header does not read; made anew from this run
  kListTruncated = 2,      ///< the file ends inside the header or the index
  kListCountTooHigh = 4,   ///< the count names more records than the file holds
  kListRecordBad = 8,      ///< a counted record is not whole (bad mark)
};

/// The message for one kind of damage, for the caller to show.
std::string_view ListDamageText(ListDamage kind);

/// Result of opening the list file.
struct ListOpenResult {
  uint8_t damage = kListWhole;  ///< ListDamage bits
  int dropped = 0;              ///< counted records no longer counted or freed
  bool io_error = false;        ///< a read or write failed (the file is not taken)
  int cause = 0;                ///< DOS I/O code of that failure, 0 when unknown
  bool rebuilt = false;         ///< header and index were written anew from this run
};

/// Takes the opened list file over into s: checks the header, the size and
/// the marks of the counted records; a damaged header is made anew from the
/// run's data (with its line index), records that are not whole are no
/// longer counted (or marked free when whole ones follow). The count and
/// the record size come from the file. A file that may only be read
/// (read_only: the DOS I/O code why) is not mended: damage is found and
/// reported as for any file, and only the whole lists are counted.
ListOpenResult OpenLists(ListState& s, std::unique_ptr<File> file, std::string name,
                         const DataState& d, int read_only = 0);
/// True when the records were made for another number of lines than this
/// run's: then only the overview and going back work.
bool ListSizeDiffers(const ListState& s, const DataState& d);
/// Rewrites the count in the header (bytes 31-36) and syncs it, as at the
/// end of a run; a whole header that already holds it is not written again.
bool WriteListCount(ListState& s);

/// The 12-character name an action argument stands for: a whole number n is
/// n right-aligned, other text itself right-aligned; text longer than 12
/// characters stays as it is (and matches no list).
std::string ListName(std::string_view argument);
/// The state character of each case: "+" selected, "-" deselected, "0" absent.
std::string SelectionStates(const DataState& d);
/// A whole record: "[", the name, "] [", the selected count in 4, "] ",
/// the description padded with "-" to byte 127 (cut there), "+", the states.
std::string FormatListRecord(std::string_view name12, int selected, std::string_view description,
                             std::string_view states);
/// True when the record bytes have the marks of a used or a free record.
bool ListRecordWhole(std::string_view rec);

/// Result of finding a list or reading a record.
struct ListFound {
  ListFault fault = ListFault::kOk;  ///< kOk, kNotFound, kNoFile, kIo
  int number = 0;                    ///< the list number, 0 if none
  std::string name;                  ///< the 12-character name looked for
};

/// Looks for a used record whose name is the one the action argument stands
/// for, among lists 1 to count.
ListFound FindList(ListState& s, std::string_view argument);
/// Reads record k (1-based) whole; empty on failure.
std::string ReadListRecord(ListState& s, int k);

/// The overview of the lists: for each list its first 64 bytes.
struct ListOverview {
  ListFault fault = ListFault::kOk;  ///< kOk, kNoFile, kIo
  std::vector<std::string> lines;    ///< bytes 1-64 of lists 1..count
  int first_free = 0;                ///< first free record, 0 if none
};

/// Reads the overview; a free record found becomes the next free number.
ListOverview ReadListOverview(ListState& s);

/// Result of saving the selection.
struct ListSaved {
  ListFault fault = ListFault::kOk;  ///< kOk or why nothing was saved
  int number = 0;                    ///< the list number written (or found, kExists)
  std::string name;                  ///< the 12-character name
  int selected = 0;                  ///< selected cases stored
};

/// Saves the selection of the line index as a new list at the next free
/// number: the record is written and synced, then the count. A name that
/// exists, is empty or longer than 12 characters saves nothing, nor does a
/// list file that may only be read.
ListSaved SaveList(ListState& s, const DataState& d, std::string_view argument,
                   std::string_view description);

/// How a list is combined with the selection (the action numbers).
enum class ListOp : uint8_t {
  kLoad = 24,        ///< the list becomes the selection
  kAnd = 27,         ///< selected stays only when the list selects it
  kOr = 28,          ///< the list's selected cases are selected
  kAndNot = 29,      ///< the list's selected cases are deselected
  kListNotCurrent = 30,  ///< the list's selected cases that were not selected
};

/// Counts after combining.
struct ListCounts {
  int available = 0;  ///< cases not absent
  int selected = 0;   ///< selected cases
};

/// Combines the states m (one per case) with the line index entries
/// 0..n-1: an absent case stays absent; counts are taken from the entries.
ListCounts CombineStates(CaseIndex& index, int n, std::string_view m, ListOp op);

/// Result of combining a list with the selection.
struct ListCombined {
  ListFault fault = ListFault::kOk;  ///< kOk or why nothing changed
  int number = 0;                    ///< the list used
  std::string name;                  ///< the 12-character name looked for
  ListCounts counts;                 ///< counts after combining (kOk)
};

/// Finds the list and combines it with the selection of the line index.
ListCombined CombineList(ListState& s, DataState& d, std::string_view argument, ListOp op);

/// Result of going back in the lists.
struct ListBack {
  ListFault fault = ListFault::kOk;  ///< kOk, kNotNumber or kNegative
  int shown = 0;                     ///< the number to show (may be below 0)
};

/// Lowers the count by n + 1 for a number n, by 1 without one; the count
/// stays at least 0 and the next free number follows it. The records and
/// the header stay as they are.
ListBack GoBackLists(ListState& s, std::string_view argument);

}  // namespace zq
