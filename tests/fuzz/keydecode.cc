// The key decoder on any bytes a terminal may send: fed whole, byte by byte
// and with timeouts between the bytes, it must give well-formed key bytes
// (an extended key is 0 and a scan code, never a dangling 0).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/keydecode.h"

namespace {

/// Aborts when the key bytes end inside an extended key.
void CheckKeys(const std::string& keys) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != '\0') continue;
    if (i + 1 == keys.size()) std::abort();
    ++i;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses where the input pauses (a timeout after every
  // byte whose low bits match); the rest is what the terminal sends.
  const uint8_t mask = data[0];
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::string whole = zq::DecodeKeys(bytes);
  CheckKeys(whole);

  zq::KeyDecoder one;
  std::string fed;
  for (char c : bytes) {
    one.Feed(static_cast<uint8_t>(c));
    while (one.has_keys()) fed += static_cast<char>(one.Next());
  }
  one.Timeout();
  fed += one.TakeAll();
  // Byte by byte without pauses decodes exactly as the whole string does.
  if (fed != whole) std::abort();
  if (one.pending() || one.has_keys() || one.Next() != -1) std::abort();

  zq::KeyDecoder paused;
  std::string keys;
  for (size_t i = 0; i < bytes.size(); ++i) {
    paused.Feed(static_cast<uint8_t>(bytes[i]));
    if (((i + 1) & 7u & mask) == (mask >> 5)) paused.Timeout();
  }
  paused.Timeout();
  keys = paused.TakeAll();
  CheckKeys(keys);
  return 0;
}
