// The data description file: header, variable lines in the current and the
// old format, base position, "+" lines and variable groups; the variable
// table it fills and the resolution of pattern words against it.
#include "data/description.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "console/keys.h"
#include "console/output.h"
#include "platform/screen.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "base/limits.h"
#include "console/io.h"
#include "data/cases.h"
#include "data/state.h"
#include "platform/line_reader.h"

namespace zq {

namespace {

/// Longest line of a description file.
constexpr size_t kLineMax = 255;
/// Appended to a name part so that a missing name yields an invalid one.
constexpr const char* kNoName = " -?- ";

/// The first blank-delimited word of a text (empty if it has none).
std::string FirstWord(std::string_view s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  size_t e = s.find(' ', b);
  return std::string(s.substr(b, e == std::string_view::npos ? e : e - b));
}

/// True if a line reads as a variable line of the current format: a
/// position (from-to, start,length or start) before ":" and a name that
/// begins with a letter after it.
bool LooksCurrent(std::string_view line) {
  size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string pos = TrimmedCopy(line.substr(0, colon));
  if (pos.empty() || pos[0] < '0' || pos[0] > '9') return false;
  if (pos.find_first_not_of("0123456789-, ") != std::string::npos) return false;
  std::string name = FirstWord(line.substr(colon + 1));
  return !name.empty() && std::isalpha(static_cast<unsigned char>(name[0]));
}

/// The name of a name part: " -?- " appended, trimmed, first word.
std::string NameOf(std::string_view part) {
  return FirstWord(TrimmedCopy(std::string(part) + kNoName));
}

/// A number of a position, blanks around it tolerated. Returns the
/// conversion error (0 = converted).
int Number(std::string_view text, long* out) {
  return ValInt(TrimmedCopy(text), out);
}

/// The parser of one description file.
struct Parser {
  Io& io;
  DataState& data;
  int errors = 0;          ///< errors counted, held at 127 so that the count never wraps
  int16_t base = 0;        ///< base position of "@" lines
  uint8_t running = 0;     ///< running position of "+" lines
  int line_no = 1;         ///< number of the line being read
  bool old_format = false; ///< header did not begin with "* 0"
  bool looks_current = false; ///< old format, but a line reads as one of the current format
  int line_err = 0;        ///< errors of the current line
  bool aborted = false;    ///< Esc at the trace pause
  std::string file = {};   ///< name of the description file

  Variable& Slot(int k) { return data.var[k]; }

  /// Adds n errors, held at 127.
  void AddError(int n) { errors = std::min(errors + n, 127); }

  /// Writes the trace echo: number in 3 columns, "=", the line.
  void Echo(int n, const std::string& line) { io.con.WriteLn(IntStr(n, 3) + "=" + line); }

  /// Trace echo and pause of a variable line (every twentieth variable).
  void TraceVariable(const std::string& line) {
    if (io.cs.trace <= 0) return;
    if (data.AnzVar % 20 == 0 && TracePause(io)) {
      aborted = true;
      return;
    }
    Echo(data.AnzVar, line);
  }

  /// Converts a number, counting a failure as its conversion error with "Keine Zahl: ".
  long NumberOrError(std::string_view text) {
    long v = 0;
    int e = Number(text, &v);
    if (e != 0) {
      line_err += e;
      io.con.WriteLn("Keine Zahl: ");
    }
    return v;
  }

  /// Fills slot k from a position text: from-to, start,length or start.
  void ParsePosition(int k, std::string_view pos) {
    size_t d = pos.find('-'), c = pos.find(',');
    long start = 0, len = 1;
    if (d != std::string_view::npos && c != std::string_view::npos) {
      ++line_err;
      io.con.Write("entweder <SpVon - SpBis> oder <Spalte, Laenge> ?? ");
    } else if (d != std::string_view::npos || c != std::string_view::npos) {
      size_t sep = d != std::string_view::npos ? d : c;
      int before = line_err;
      start = NumberOrError(pos.substr(0, sep));
      long second = NumberOrError(pos.substr(sep + 1, 9));
      len = d != std::string_view::npos ? second - start + 1 : second;
      if (line_err == before && len < 1) {
        // A reversed range or a length of zero takes no column.
        ++line_err;
        io.con.WriteLn("Keine Zahl: ");
        len = 0;
      }
    } else {
      start = NumberOrError(pos);
    }
    Slot(k).start = static_cast<int16_t>(start + base);
    Slot(k).len = static_cast<uint8_t>(len);
  }

  /// Names slot k; checks the first letter and earlier names.
  void StoreName(int k, const std::string& name) {
    Variable& v = Slot(k);
    v.name = name.substr(0, 8);
    std::string up = UpperCase(v.name);
    if (up.empty() || up[0] < 'A' || up[0] > 'Z') {
      ++line_err;
      io.con.WriteLn("VarName unzul: ");
    } else {
      for (int j = 1; j < k; ++j) {
        if (UpperCase(Slot(j).name) == up) {
          ++line_err;
          io.con.WriteLn("VarName doppelt: ");
        }
      }
    }
    v.number = static_cast<uint8_t>(k);
  }

  /// "@=" line: the base position for later variable lines.
  void BasePosition(const std::string& line) {
    std::string text = line.size() > 2 ? line.substr(2) : std::string();
    size_t blank = text.find(' ', 1);
    if (blank != std::string::npos) text.resize(blank);
    long v = 0;
    int e = ValInt(text, &v);
    line_err += e;
    bool form = line.size() > 2 && line[1] == '=' &&
                (line[2] == '+' || line[2] == '-' || line[2] == '0' || line[2] == ' ');
    if (form && e == 0) {
      base = static_cast<int16_t>(v);
      running = static_cast<uint8_t>(v);
    } else {
      io.con.WriteLn(" +++ Basis-Pos keine Zahl: ");
      ++line_err;
    }
  }

  /// "+" line: the variable right after the previous "+" variable.
  void FollowingVariable(const std::string& line) {
    int k = data.AnzVar;
    size_t blank = line.find(' ');
    if (blank == std::string::npos) {
      ++line_err;
      io.con.Write("Trennung fehlt ");
      blank = line.size();
    }
    long len = 1;
    if (blank != 1) len = NumberOrError(std::string_view(line).substr(1, blank - 1));
    ++running;
    Slot(k).start = running;
    Slot(k).len = static_cast<uint8_t>(len);
    StoreName(k, NameOf(blank < line.size() ? line.substr(blank + 1) : std::string()));
  }

  /// "&" line: a group of equally wide variables named prefix + number.
  void VariableGroup(const std::string& line) {
    std::string_view rest(line);
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ', 1)));
    size_t blank = rest.find(' ');
    std::string pos(rest.substr(0, blank));
    std::string prefix = blank == std::string_view::npos ? std::string() : FirstWord(rest.substr(blank));
    long width = 1;
    bool width_ok = true;
    size_t comma = pos.find(',');
    if (comma != std::string::npos) {
      long w = 0;
      int e = Number(std::string_view(pos).substr(comma + 1), &w);
      if (e != 0 || w <= 0) {
        // A width of zero or below makes no element.
        line_err += e != 0 ? e : 1;
        io.con.WriteLn("Keine Zahl: ");
        width_ok = false;
      }
      width = w;
      pos.resize(comma);
    }
    int k = data.AnzVar;
    ParsePosition(k, pos);
    int16_t gstart = Slot(k).start;
    int glen = Slot(k).len;
    --data.AnzVar;
    if (!width_ok) return;
    int count = static_cast<int>(glen / width);
    if (count >= 100) {
      ++line_err;
      io.con.Write(IntStr(count) + " > 99 ");
      return;
    }
    for (int e = 1; e <= count; ++e) {
      if (data.AnzVar >= VarMax) {
        ++line_err;
        io.con.Write("mehr als " + IntStr(VarMax) + " Variable ");
        continue;
      }
      int s = ++data.AnzVar;
      Slot(s).start = static_cast<int16_t>(gstart + (e - 1) * width);
      Slot(s).len = static_cast<uint8_t>(width);
      std::string num = IntStr(e);
      if (count >= 10 && e < 10) num = "0" + num;
      StoreName(s, prefix + num);
    }
  }

  /// Variable line of the current format: position ":" name.
  void CurrentVariable(const std::string& line) {
    TraceVariable(line);
    if (aborted) return;
    int k = data.AnzVar;
    size_t colon = line.find(':');
    std::string pos = line.substr(0, colon);
    std::string name = colon == std::string::npos ? std::string() : line.substr(colon + 1);
    ParsePosition(k, pos);
    StoreName(k, NameOf(name));
  }

  /// Variable line of the old format: name in columns 1-15, position from 16.
  void OldVariable(const std::string& line) {
    TraceVariable(line);
    if (aborted) return;
    int k = data.AnzVar;
    Variable& v = Slot(k);
    size_t blank = line.find(' ');
    v.name = blank == std::string::npos ? std::string() : line.substr(0, std::min<size_t>(blank, 8));
    std::string up = UpperCase(v.name);
    for (int j = 1; j < k; ++j) {
      if (UpperCase(Slot(j).name) == up) {
        ++line_err;
        io.con.Write("Variable " + up + " doppelt ");
      }
    }
    std::string pos = line.size() > 15 ? TrimLeft(std::string_view(line).substr(15)) : std::string();
    pos = pos.substr(0, pos.find('*'));
    pos = pos.substr(0, pos.find(' '));
    size_t d = pos.find('-'), c = pos.find(',');
    long start = 0, len = 1;
    if (d != std::string::npos && c != std::string::npos) {
      ++line_err;
      io.con.Write("entweder <SpalteVon - SpalteBis> oder <Spalte, Laenge> ");
    } else if (d != std::string::npos || c != std::string::npos) {
      size_t sep = d != std::string::npos ? d : c;
      long second = 0;
      int e = Number(std::string_view(pos).substr(0, sep), &start);
      e += Number(std::string_view(pos).substr(sep + 1, 9), &second);
      len = d != std::string::npos ? second - start + 1 : second;
      // A reversed range or a length of zero takes no column.
      line_err += e != 0 ? e : len < 1 ? 1 : 0;
    } else {
      int e = Number(pos, &start);
      if (e != 0) {
        line_err += e;
        io.con.WriteLn("Positionsangabe falsch: <" + pos + "> ");
      }
    }
    v.start = static_cast<int16_t>(start + base);
    v.len = static_cast<uint8_t>(len);
    v.number = static_cast<uint8_t>(k);
  }

  /// One line after the header; false when reading stops.
  bool Line(std::string line) {
    if (line.size() > kLineMax) line.resize(kLineMax);
    ++line_no;
    line_err = 0;
    if (io.cs.trace > 0) Echo(line_no, line);
    if (line.empty() || line[0] == '*') return true;
    if (line[0] == '#') return false;
    if (line[0] == '@') {
      BasePosition(line);
    } else if (data.AnzVar >= VarMax) {
      ++line_err;
      io.con.Write("mehr als " + IntStr(VarMax) + " Variable ");
    } else {
      ++data.AnzVar;
      if (line[0] == '+') FollowingVariable(line);
      else if (line[0] == '&') VariableGroup(line);
      else if (!old_format) CurrentVariable(line);
      else {
        looks_current = looks_current || LooksCurrent(line);
        OldVariable(line);
      }
      if (aborted) return false;
    }
    AddError(line_err);
    if (line_err > 0) {
      io.con.WriteLn(" +++ " + IntStr(line_no, 3) + "=" + line);
      io.con.Write("Ret / Esc ");
      GetKey(io);
      if (io.cs.key.last_code == kKeyEsc) return false;
    }
    return true;
  }

  /// Reads the next line; a failed read is reported and ends the run, so
  /// that a description cut short is never taken for a whole one.
  bool Next(LineReader& in, std::string* line) {
    bool got = in.ReadLine(line);
    if (in.failed()) {
      data.AnzVar = 0;
      throw DataReadError{DataReadError::kDescription, file};
    }
    return got;
  }

  /// Parses the whole file.
  void Parse(File& f) {
    LineReader in(f);
    std::string line;
    Next(in, &line);
    if (line.rfind("* 0", 0) != 0) {
      old_format = true;
      looks_current = LooksCurrent(line);
      io.con.Write("===> Datenbeschreibung auf neues Format umstellen !!! <=== ");
      WaitKeyWithMark(io);
      io.con.WriteLn();
    }
    while (Next(in, &line))
      if (!Line(line)) break;
  }
};

/// Says why a file of the current format was read in the old one: its
/// first line is not "* 0" (the first line is always the header).
void ExplainOldFormat(Io& io, const std::string& name) {
  io.con.WriteLn(" +++ " + name + ": Zeile 1 ist nicht \"* 0\", gelesen im alten Format");
  io.con.WriteLn(" +++ Zeilen wie \"6:GESCHL\" verlangen \"* 0\" als erste Zeile");
}

}  // namespace

DescriptionResult ReadDescription(Io& io, DataState& d, const std::string& name,
                                  const std::string& file) {
  DescriptionResult res;
  d.AnzVar = 0;
  io.con.Write("Beschreibung: " + name);
  const std::string& path = file.empty() ? name : file;
  // One that is there but no file, or that may not be read, is said so
  // and taken as missing.
  bool missing = true;
  const std::string fault = path.empty() ? std::string() : ReadFault(io.fs, path, &missing);
  int err = 0;
  bool explain = false, old_format = false, f_read = false;
  std::unique_ptr<File> f =
      path.empty() || !fault.empty() || missing ? nullptr : io.fs.Open(path, OpenMode::kRead, &err);
  if (!fault.empty()) {
    io.con.WriteLn(" +++ " + fault + " ");
  } else if (!f) {
    if (io.cs.trace != 0) io.con.WriteLn(" nicht vorhanden --- ");
  } else {
    if (io.cs.trace != 0) io.con.Write(" lesen ");
    f_read = true;
    Parser p{io, d};
    p.file = name;
    p.Parse(*f);
    f.reset();
    res.errors = p.errors;
    explain = p.looks_current;
    old_format = p.old_format;
    if (p.aborted) {
      // Esc at the trace pause: the start-up ends.
      d.AnzVar = 0;
      res.end = true;
      return res;
    }
    if (p.errors > 0) {
      d.AnzVar = 0;
      io.con.WriteLn();
      if (explain) ExplainOldFormat(io, name);
      io.con.WriteLn(" +++ Datenbeschreibung fehlerhaft");
      io.con.Write("Ret / Esc ");
      GetKey(io);
      io.con.Write("\r");
      if (io.cs.key.last_code == kKeyEsc) {
        res.end = true;
        return res;
      }
    } else {
      io.con.WriteLn(IntStr(d.AnzVar, 4) + " Variable ");
      if (explain) ExplainOldFormat(io, name);
    }
  }
  if (d.AnzVar == 0) {
    if (fault.empty()) io.con.WriteLn(" +++ nicht vorhanden");
    // A file read without a fault that names no variable: say what it lacks.
    if (f_read && res.errors == 0 && !explain) {
      io.con.WriteLn(" +++ " + name +
                     (old_format ? ": keine Variable; Zeile 1 ist Kopfzeile, neues Format: \"* 0\""
                                 : ": keine Variable (je Variable eine Zeile Position:Name)"));
    }
    io.con.screen().TextColor(kWhite, Screen::Blink::kOn);
    io.con.screen().TextBackground(kBlack);
    io.con.WriteLn("Benutzen Sie Spaltenpositionen statt Variablennamen !");
    io.con.screen().TextColor(kLightGray);
    io.con.Write("Ret / Esc ");
    GetKey(io);
    if (io.cs.key.last_code == kKeyEsc) res.end = true;
  }
  return res;
}

Reference ResolveReference(Io& io, const DataState& d, char mark, std::string_view text) {
  Reference res;
  std::string w(text.substr(0, 12));
  size_t b = w.find_first_not_of(' ');
  if (b == std::string::npos) {
    w = w.empty() ? std::string() : std::string(" ");
  } else {
    w = w.substr(b, w.find_last_not_of(' ') - b + 1);
  }
  if (w.empty()) {
    res.err = 1;
    return res;
  }
  if (w[0] >= '0' && w[0] <= '9') {
    long col = 0;
    res.err = ValInt(w, &col);
    res.ref = res.err == 0 ? static_cast<int>(-col) : 0;
    return res;
  }
  if (w[0] == mark) {
    long n = 0;
    res.err = ValInt(std::string_view(w).substr(1), &n);
    if (res.err != 0) return res;
    for (int k = 1; k <= d.AnzVar; ++k) {
      if (d.var[k].number == n && n > 0) {
        res.ref = k;
        return res;
      }
    }
    res.err = 1;
    return res;
  }
  std::string word = UpperCase(w.substr(0, w.find(mark)));
  int found = 0, ambiguous = 0;
  for (int k = 1; k <= d.AnzVar; ++k) {
    std::string name = UpperCase(d.var[k].name);
    if (name == word) {
      found = k;
      break;
    }
    if (name.rfind(word, 0) == 0) {
      if (found == 0) {
        found = k;
      } else {
        ++ambiguous;
        io.con.WriteLn(d.var[k].name + " ? " + d.var[found].name + " ? ");
      }
    }
  }
  if (found > 0 && ambiguous == 0) res.ref = found;
  else res.err = 1;
  return res;
}

}  // namespace zq
