// What the steps of the start-up share.
#include "app/start_files.h"

#include "app/run.h"

namespace zq {

void EndLine(Run& r) {
  // WhereX counts from 1, so at column 1 nothing is written and no blank line appears.
  if (r.con.screen().WhereX() > 1) r.con.WriteLn();
}

void Warn(Run& r, std::string_view text) {
  Screen& s = r.con.screen();
  s.TextColor(kWhite, Screen::Blink::kOn);
  s.TextBackground(kBlack);
  r.con.Write(text);
  s.TextColor(kLightGray);
}

std::string Taken(Run& r, const std::string& name, std::string_view shown, FileUse use) {
  const bool own = use == FileUse::kWritten;
  const FoundName f = r.fs.Find(name);
  // An exact name is taken silently. Otherwise two matches are reported for either use, a single
  // one only for kWritten with name_twins set, which TakeInputFile settles before the run's own
  // files are looked up.
  if (!f.exact && (f.matches > 1 || (own && f.matches == 1 && r.core.name_twins))) {
    EndLine(r);
    r.con.WriteLn(std::string(kMark) + std::to_string(f.matches) +
                  (f.matches == 1 ? " Datei passt zu " : " Dateien passen zu ") + std::string(shown) +
                  ", genommen: " + f.name + " ");
  }
  return f.name;
}

bool RefuseNotAFile(Run& r, const std::string& file, std::string_view shown) {
  const FileKind kind = r.fs.Kind(file);
  // A name not there yet passes as well, since callers go on to create the file under it.
  if (kind == FileKind::kNone || kind == FileKind::kRegular) return false;
  EndLine(r);
  r.con.WriteLn(std::string(kMark) + std::string(shown) + " ist " + NotAFileText(kind) + " ");
  r.pat.AnzVgge = -1;
  return true;
}

}  // namespace zq
