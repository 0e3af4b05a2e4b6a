// The pattern list M over a sample data set, as the whole program runs it:
// the protocol's list is compared with the list the data lines give.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/fixture.h"
#include "base/strings.h"
#include "support/source_file.h"

namespace zq::test {

/// Columns of one pattern item: start column (from 1) and length.
using Field = std::pair<int, int>;

/// The protocol's list lines of a list in case order: "   n. |a|b|" for
/// every data line, CR LF each.
inline std::string ExpectedList(const std::string& data, const std::vector<Field>& fields) {
  std::string out;
  int n = 0;
  for (size_t at = 0; at < data.size();) {
    const size_t end = data.find("\r\n", at);
    const std::string line = data.substr(at, end - at);
    out += IntStr(++n, 4) + ". |";
    for (const Field& f : fields) out += line.substr(static_cast<size_t>(f.first - 1), static_cast<size_t>(f.second)) + "|";
    out += "\r\n";
    at = end + 2;
  }
  return out;
}

/// Runs the program on the sample `name` (NAME.DAT and NAME.ZDB of the
/// examples, the installed settings, no statement file) with the keys, and
/// checks that the protocol holds the list of every case exactly once, in
/// case order, followed by the end of the output.
inline void ExpectWholeList(const std::string& name, const std::string& keys,
                            const std::vector<Field>& fields) {
  Harness h(keys);
  h.fs.Put(kZsy, SourceFile("share/ZELORA-Q.ZSY"));
  h.fs.Put(kZsx, SourceFile("share/ZELORA-Q.ZSX"));
  const std::string data = SourceFile("examples/" + name + ".DAT");
  h.fs.Put(name + ".DAT", data);
  h.fs.Put(name + ".ZDB", SourceFile("examples/" + name + ".ZDB"));
  h.run.core.program_path = "ZQ";
  Go(h, {name + ".DAT"});
  const std::string file = h.fs.Get(name + ".ZDP");
  const std::string list = ExpectedList(data, fields);
  const size_t at = file.find("Muster wie Eingabe \r\n");
  ASSERT_NE(at, std::string::npos) << file;
  const size_t from = at + std::string("Muster wie Eingabe \r\n").size();
  EXPECT_EQ(file.substr(from, list.size()), list) << keys;
  EXPECT_EQ(file.substr(from + list.size(), 5), "<$>\r\n") << keys;
  EXPECT_EQ(file.find("Ueberlauf"), std::string::npos);
  EXPECT_FALSE(Shows(h, "Ueberlauf")) << h.Screen();
}

}  // namespace zq::test
