// The output channel: results go to the console, the protocol file or the
// printer; the protocol header, the stamp and the display characters.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace zq {

struct Io;

/// Writes text to the output channel.
void Out(Io& io, std::string_view text);
/// Writes text and a line end to the output channel.
void OutLn(Io& io, std::string_view text = {});
/// True while the output channel is bound to the console.
bool OutputOnScreen(const Io& io);
/// The display character of representation position pos (1-22).
char Disp(const Io& io, int pos);
/// The display characters by their role; the value is the position in a
/// representation string.
enum class DisplayChar : int {
  kTopLeft = 1,      ///< frame corner, top left
  kTopRight = 2,     ///< frame corner, top right
  kBottomLeft = 3,   ///< frame corner, bottom left
  kBottomRight = 4,  ///< frame corner, bottom right
  kCrossing = 11,    ///< crossing of two rules
  kRegression = 12,  ///< mark of the regression line
  kBar = 13,         ///< one symbol of a bar
  kHorizontal = 16,  ///< horizontal rule; doubled in the Backspace key symbol
  kSeparator = 18,   ///< vertical rule and cell separator
  kBlock = 19,       ///< separator of blocks
  kPromptMark = 21,  ///< the prompt mark; also opens a quoted token
  kCloseQuote = 22,  ///< closes a quoted token
};
/// The display character of a role.
inline char Disp(const Io& io, DisplayChar c) { return Disp(io, static_cast<int>(c)); }
/// True for the routing keys "@".."Z" that send a result to the output file.
bool IsFileRouting(uint8_t key);
/// Binds the channel by the preset key: "@".."Z" to the output file, any
/// other key back to the console. The key-state forms (this, RouteToFile,
/// LogToFile and OpenChannel) clear the preset key when the file will not
/// open; RouteTo (console/route.h) returns it instead.
void SetOutput(Io& io);
/// Binds the channel to the output file (protocol or printer, by the output
/// mode), as an upper-case routing key does.
void RouteToFile(Io& io);
/// Binds the channel back to the console; a result sent to a file is closed
/// there with "<$>".
void RouteToConsole(Io& io);
/// The reduced forms used to log statement lines.
void LogToFile(Io& io);
/// Binds the channel back to the console, without the closing "<$>".
void LogToConsole(Io& io);
/// What OpenChannel returns when the file cannot be opened.
inline constexpr int kOpenFailed = 255;
/// Opens the channel's file: flag 0 creates or empties it, 1 appends.
/// Returns the flag, or kOpenFailed (reported, back to the console).
int OpenChannel(Io& io, int flag);
/// The line that starts the next output to a file whose last output was cut.
inline constexpr std::string_view kCutNote = "+++ Ausgabe davor unvollstaendig (Schreibfehler) +++";
/// Readies the channel's file, just opened for appending, to take more
/// output: when its last output was cut (a write of this run failed, or its
/// text ends inside a line), the line is ended and the note written first,
/// so that nothing is glued onto the cut line.
void MendCutOutput(Io& io);
/// Writes the two protocol header lines to the channel.
void WriteProtocolHeader(Io& io);
/// The date-time stamp of the given local time, e.g. " 1. 2.2003,09:05".
std::string DateTimeStamp(const std::tm& t);
/// The stamp of the run's clock now.
std::string DateTimeStamp(Io& io);
/// Writes the printer control sequence of kind 'I' or 'i' to the channel.
void SendPrinterSequence(Io& io, char kind);
/// Which representation's display characters are loaded.
enum class DisplayFor { kScreen, kFile };
/// Loads the display characters of the screen or the file representation.
void SetDisplayChars(Io& io, DisplayFor use);
/// Flushes and closes the channel's file at the end of the run.
void CloseChannel(Io& io);

}  // namespace zq
