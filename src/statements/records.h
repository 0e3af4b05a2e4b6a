// Reading the records of the statement code: the walk from record to
// record and the parts of one record.
#pragma once

#include <string_view>
#include <vector>

#include "statements/state.h"

namespace zq {

/// |TrfLge|, held to the size of the code.
int CodeEnd(const StatementState& st);

/// Indexes of the records' length bytes in walk order: each record starts
/// behind the final byte of the one before; a record reaching past
/// |TrfLge| is the last one found.
std::vector<int> RecordStarts(const StatementState& st);

/// A field reference of a record: start column and width (unsigned bytes).
struct FieldRef {
  int start = 0;  ///< first column
  int width = 0;  ///< columns
};

/// The parts of one record, read from its bytes.
struct Record {
  int at = 0;       ///< index of the length byte
  int len = 0;      ///< length byte, signed (negative: switched off)
  int last = 0;     ///< index of the final byte (at + |len|)
  int kind = 0;     ///< kind byte, signed
  int n = 0;        ///< count byte, signed
  int fields = 0;   ///< index of the first of the n field references
  /// The bytes add up to the record's length and stay inside |TrfLge|.
  bool sound = false;
  std::string_view values;   ///< condition: value list; count: comparison code
  FieldRef target;           ///< condition: target start (width unused); count: target
  std::string_view code;     ///< condition: new code
  bool has_alt = false;      ///< condition: an alternative is stored
  int alt_start = 0;         ///< condition: the alternative's start column
  std::string_view alt;      ///< condition: the alternative code
  FieldRef count_target;     ///< sum: count target (start 255: absent)
  FieldRef mean_target;      ///< sum: mean target (start 255: absent)
  int w = 0;                 ///< sum: value width
};

/// The mark of an absent count or mean target of a sum statement.
inline constexpr int kAbsentTarget = 255;

/// Reads the record whose length byte is at index at. Kinds: 10 sum,
/// 11..16 count, 1..9 whole-form and 0 or less element-wise condition;
/// other kinds are never sound.
Record ReadRecord(const StatementState& st, int at);

/// Field reference i (0-based) of a read record.
FieldRef FieldAt(const StatementState& st, const Record& r, int i);

}  // namespace zq
