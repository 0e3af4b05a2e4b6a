#include "action/comment.h"

#include "action/env.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"

namespace zq {

void CommentAction(ActionEnv& env, std::string& command, std::string argument) {
  Io& io = env.se.pe.io;
  if (argument.empty()) {
    io.con.screen().ClrScr();
    io.con.WriteLn("Bisherige Kommentare: ");
    io.cs.search = kCommentMark;
    // Numbered, cut so that a line stays on its screen row.
    const OutputState& o = io.cs.out;
    ListMatchingLines(io, o.protocol_file.empty() ? o.protocol_name : o.protocol_file, 1, 74);
    io.cs.input_row = io.con.screen().WhereY() - 1;  // asked on the row below the list
    AskSpecification(io, io.cs.input_row, command, argument, EditPaging::kOff);
  }
  if (argument.empty()) return;
  LogToFile(io);
  OutLn(io, std::string(kCommentMark) + argument + " " + kCommentMark);
  LogToConsole(io);
}

}  // namespace zq
