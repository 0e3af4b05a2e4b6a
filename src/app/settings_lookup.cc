// Where a run finds its two settings files.
#include "app/settings_lookup.h"

#include "app/run.h"
#include "app/start_files.h"

namespace zq {

namespace {

/// Looks for one settings file in the folder dir, then in the installation's;
/// *missing tells whether either place had it, *fault takes the first file's
/// read fault.
std::string Locate(Run& r, const std::string& dir, const char* name, bool* missing, std::string* fault) {
  auto look = [&](const std::string& at) {
    const std::string file = Taken(r, at, at);
    const std::string why = ReadFault(r.fs, file, missing);
    if (!why.empty()) {
      *missing = true;
      if (fault->empty()) *fault = std::string(kMark) + file + " ist " + why + " ";
    }
    return file;
  };
  const std::string& install = r.core.install_dir;
  const std::string here = look(dir + name);
  if (!*missing || install.empty() || !fault->empty()) return here;
  const std::string installed = look(install + name);
  return *missing ? dir + name : installed;
}

}  // namespace

SettingsFiles LocateSettings(Run& r) {
  SettingsFiles s;
  const std::string dir = r.fs.CurrentDir();
  s.zsy = Locate(r, dir, "ZELORA-Q.ZSY", &s.zsy_missing, &s.fault);
  s.zsx = Locate(r, dir, "ZELORA-Q.ZSX", &s.zsx_missing, &s.fault);
  return s;
}

bool SettingsPresent(Run& r, const SettingsFiles& s) {
  if (!s.fault.empty()) {
    r.con.WriteLn(s.fault);
    return false;
  }
  if (!s.zsy_missing && !s.zsx_missing) return true;
  r.con.Write(std::string(kMark) + "es fehlt Datei ");
  if (s.zsy_missing) r.con.Write(std::string(kMark) + s.zsy);
  if (s.zsx_missing) r.con.Write(std::string(kMark) + s.zsx);
  r.con.WriteLn();
  return false;
}

}  // namespace zq
