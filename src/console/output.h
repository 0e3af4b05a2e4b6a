// The output channel: results go to the console, the protocol file or the
// printer; the protocol header, the stamp and the display characters.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace zq {

struct Run;

/// Writes text to the output channel.
void Out(Run& r, std::string_view text);
/// Writes text and a line end to the output channel.
void OutLn(Run& r, std::string_view text = {});
/// The display character of representation position pos (1-22).
char Disp(const Run& r, int pos);
/// Binds the channel by the preset key: "@".."Z" to the output file, any
/// other key back to the console.
void SetOutput(Run& r);
/// Opens the channel's file: flag 0 creates or empties it, 1 appends.
/// Returns the flag, or 255 on failure.
int OpenChannel(Run& r, int flag);
/// Writes the two protocol header lines to the channel.
void WriteProtocolHeader(Run& r);
/// The date-time stamp of the given local time, e.g. " 1. 2.2003,09:05".
std::string DateTimeStamp(const std::tm& t);
/// The stamp of the run's clock now.
std::string DateTimeStamp(Run& r);
/// Writes the printer control sequence of kind 'I' or 'i' to the channel.
void SendPrinterSequence(Run& r, char kind);
/// Loads the display characters of the screen (false) or file (true) representation.
void SetDisplayChars(Run& r, bool file);
/// The reduced SetOutput used to log statement lines.
void LogOutput(Run& r);
/// Flushes and closes the channel's file at the end of the run.
void CloseChannel(Run& r);

}  // namespace zq
