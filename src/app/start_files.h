// What the steps of the start-up share: the names the run's files are
// opened under, and the lines that report on them.
#pragma once

#include <string>
#include <string_view>

namespace zq {

struct Run;

/// The error mark that begins most messages.
inline constexpr std::string_view kMark = " +++ ";

/// Ends the line unless the cursor stands at its start.
void EndLine(Run& r);
/// Writes a message in blinking bright white on black, then light grey.
void Warn(Run& r, std::string_view text);
/// Whether the run only reads a file or writes it.
enum class FileUse { kRead, kWritten };
/// The name a file is opened under: as given when it exists so, else the
/// entry that matches ignoring case. When several match, says which one is
/// taken for the file shown as `shown`; for a file the run writes so too
/// for a single one while the data file has twins in other letter cases,
/// whose file it may be.
std::string Taken(Run& r, const std::string& name, std::string_view shown,
                  FileUse use = FileUse::kRead);
/// Reports a file the run writes that is there but no file, on a line of
/// its own, and sets AnzVgge to -1; false when it is none such.
bool RefuseNotAFile(Run& r, const std::string& file, std::string_view shown);

}  // namespace zq
