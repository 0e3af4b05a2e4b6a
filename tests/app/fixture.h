// A small installation for dialogue tests of the program core: settings
// files, a data file of four cases and its description, all in memory.
#pragma once

#include <string>
#include <vector>

#include "app/mainloop.h"
#include "app/startup.h"
#include "support/harness.h"

namespace zq::test {

/// Settings file name as the start-up forms it.
inline const std::string kZsy = "C:\\WORK\\ZELORA-Q.ZSY";
/// Call and help file name as the start-up forms it.
inline const std::string kZsx = "C:\\WORK\\ZELORA-Q.ZSX";

/// A settings file: one banner line, one comment banner, an action table
/// and the representation block (screen line 0 with the syntax characters).
inline std::string SmallZsy() {
  return "\xF5 Testinstallation\r\n"
         "\xF5* Kommentar\r\n"
         "$anweis>  $Name    ;\r\n"
         "$00= 75   ENDE;\r\n"
         "$01= 10   ALLE;\r\n"
         "$02=  0   KEINE;\r\n"
         "$anweis<\r\n"
         "* Darstellungen\r\n"
         "&&-1 Dateien WIN    ++++ ||-- ++#* - |! >>        (WIN)     |\r\n"
         "&& 0 Bild :/  ,- ()$" + kRepr0 + "\r\n"
         "&& 1 Dateien DOS    " + kRepr1 + "\r\n"
         "* Ende\r\n"
         "*\r\n";
}

/// The data file UMF.DAT: SEX in column 1, AGE in columns 2-3.
inline const std::string kData = "112\r\n230\r\n125\r\n212\r\n";

/// Installs the settings files, UMF.DAT and UMF.ZDB.
inline void Install(Harness& h, const std::string& call = "UMF.DAT") {
  h.fs.Put(kZsy, SmallZsy());
  h.fs.Put(kZsx, call + "\r\n#HILFE\r\n");
  h.fs.Put("UMF.DAT", kData);
  h.fs.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
  h.run.core.program_path = "ZQ";
}

/// Runs the whole program with the given parameters; returns the exit code.
inline int Go(Harness& h, const std::vector<std::string>& params) {
  return MainProgram(h.run, params);
}

/// Runs the program start up to the end of the start-up (banner included).
inline void Start(Harness& h, const std::vector<std::string>& params) {
  UnitInit(h.run);
  StartUp(h.run, params);
}

/// True when some screen row equals the text (trailing blanks ignored).
inline bool HasRow(const Harness& h, const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  for (int i = 1; i <= h.run.con.screen().rows(); ++i)
    if (h.Row(i) == t) return true;
  return false;
}

/// True when the screen shows the text anywhere.
inline bool Shows(const Harness& h, const std::string& text) {
  return h.Screen().find(text) != std::string::npos;
}

}  // namespace zq::test
