// Helpers of the randomized robustness tests: a small deterministic random
// source, the number of rounds (ZQ_ROBUST_ROUNDS raises it for long local
// hunts, ZQ_ROBUST_SEED changes the seed) and a watchdog that names the case
// that hangs.
#pragma once

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <unistd.h>

namespace zq::test {

/// splitmix64: the same numbers on every platform and library.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  uint64_t Next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// A number in 0..n-1 (0 for n <= 0).
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  /// A number in lo..hi.
  int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }
  /// True with the chance 1 in n.
  bool OneIn(int n) { return Below(n) == 0; }
  /// One element of a non-empty array.
  template <typename T, size_t N>
  const T& Pick(const T (&a)[N]) { return a[Below(static_cast<int>(N))]; }

 private:
  uint64_t s_;
};

/// Rounds of a test: the default, or ZQ_ROBUST_ROUNDS when set.
inline int Rounds(int standard) {
  const char* e = std::getenv("ZQ_ROBUST_ROUNDS");
  if (e == nullptr || *e == '\0') return standard;
  long n = std::strtol(e, nullptr, 10);
  return n > 0 ? static_cast<int>(n) : standard;
}

/// Base seed of a test: the given one, or ZQ_ROBUST_SEED when set.
inline uint64_t BaseSeed(uint64_t standard) {
  const char* e = std::getenv("ZQ_ROBUST_SEED");
  if (e == nullptr || *e == '\0') return standard;
  return std::strtoull(e, nullptr, 10);
}

/// Ends the test process with the description of the current case when a
/// single case runs longer than the allowed seconds.
class Watchdog {
 public:
  explicit Watchdog(unsigned seconds) : seconds_(seconds) {
    struct sigaction sa {};
    sa.sa_handler = &Watchdog::Fire;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, nullptr);
  }
  ~Watchdog() { alarm(0); }
  /// Starts the time of a new case.
  void Case(std::string_view what) {
    size_t n = std::min(what.size(), sizeof(text_) - 1);
    std::memcpy(text_, what.data(), n);
    text_[n] = '\0';
    length_ = n;
    alarm(seconds_);
  }

 private:
  static void Fire(int) {
    static const char kHead[] = "\n*** robust: case hangs: ";
    ssize_t ignored = write(2, kHead, sizeof(kHead) - 1);
    ignored = write(2, text_, length_);
    ignored = write(2, "\n", 1);
    (void)ignored;
    _exit(99);
  }
  unsigned seconds_;
  static inline char text_[4096] = {};
  static inline size_t length_ = 0;
};

/// A text made printable for a failure message: bytes outside 32..126 as {#n}.
inline std::string Printable(std::string_view s) {
  std::string out;
  for (char c : s) {
    auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b < 127 && b != '{') out += c;
    else out += "{#" + std::to_string(b) + "}";
  }
  return out;
}

}  // namespace zq::test
