// Start-up of a run: settings files, command line, description, data index,
// list file and protocol; the run initialisation after it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/limits.h"

namespace zq {

struct Run;

/// The banner line: program name, version and date.
inline constexpr std::string_view kBannerLine = "Zelora-Q  Version 1.0  vom 22.12.2026";
/// The edition line of the start banner (and of --version) in the editions
/// that show it; empty in the standard edition.
inline constexpr std::string_view kEditionLine =
    kEdition == Edition::kExtended ? "Erweiterte Ausgabe fuer grosse Fallzahlen"
    : kEdition == Edition::kGross  ? "Grosse Ausgabe fuer viele Variable und grosse Fallzahlen"
                                   : "";

/// The syntax line of the call, as the usage text shows it.
std::string_view CallSyntax();

/// Program start before the main loop: the banner (the extended and the
/// large edition show their limits and wait for a key), cleared screen,
/// banner line.
void UnitInit(Run& r);

/// How the start-up ended.
enum class StartOutcome {
  kReady,    ///< cases are available (r.pat.AnzVgge > 0): the run may begin
  kStopped,  ///< the start-up ended: said on the screen, noted in the run's outcome
};

/// Brings the run from the call to the first pattern prompt, step by step:
/// the settings files, the call, the data file, the description, the
/// statement file and its copy, the index and filter, the list file and
/// the protocol. The first step that fails ends it.
StartOutcome StartUp(Run& r, const std::vector<std::string>& params);
/// Reads the code representation block, loads the display characters and
/// syntax characters, prepares prompt texts and the run defaults; false
/// when the settings file's block is faulty (reported).
bool InitRun(Run& r);
/// True when the file cannot be opened read-only or the name is empty.
bool FileMissing(Run& r, std::string_view name);
/// Shows the pending error line, the call and the syntax line.
void ShowUsage(Run& r, std::string_view error_line);
/// Reports a non-zero I/O result as "Mehrfachzugriff (#n) " and sets AnzVgge to -1.
void CheckFileAccess(Run& r, int io, std::string_view name);
/// Reports a failed write of the file on a line of its own, with its cause
/// when the I/O code tells one: " +++ E/A-Fehler beim Schreiben der Datei
/// NAME: cause (#n) " (a device's read fault: "beim Lesen der Datei").
void ReportWriteError(Run& r, int io, std::string_view name);
/// Reports a file of the run that could not be opened for writing: a file
/// in use elsewhere (access denied, too many files) as "Mehrfachzugriff", a
/// full disk, a write-protected folder or a device fault as a write error
/// with its cause. Sets AnzVgge to -1.
void ReportOpenFailure(Run& r, int io, std::string_view name);

}  // namespace zq
