// Where a result goes, as a type rather than a routing key.
#pragma once

namespace zq {

struct Io;

/// Where the output of a result goes.
enum class Target {
  kScreen,  ///< the console
  kFile,    ///< the output file: the protocol or the printer, by the output mode
};

/// How a routing ended.
enum class RouteEnd {
  kRouted,      ///< the channel is bound as asked
  kFailed,      ///< the file would not open (reported); the channel is on the console
};

/// Binds the output channel to the target; the key state stays as it is.
/// To the screen from a file, the result there is closed with "<$>".
RouteEnd RouteTo(Io& io, Target target);

}  // namespace zq
