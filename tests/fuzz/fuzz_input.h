// Shared pieces of the fuzz targets: an input cut into parts, key bytes as a
// key script, and the small fixed installation the runs work on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/fixture.h"
#include "platform/console.h"

namespace zq::fuzz {

/// The line that separates the parts of an input holding several files.
inline constexpr std::string_view kPartMark = "\n====\n";

/// The input cut at each part mark; always at least `min_parts` parts (missing ones empty).
inline std::vector<std::string> Parts(const uint8_t* data, size_t size, size_t min_parts) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts;
  for (;;) {
    size_t at = in.find(kPartMark);
    parts.emplace_back(in.substr(0, at));
    if (at == std::string_view::npos) break;
    in.remove_prefix(at + kPartMark.size());
  }
  while (parts.size() < min_parts) parts.emplace_back();
  return parts;
}

/// A key script that delivers exactly the given key bytes.
inline std::string RawKeys(std::string_view bytes) {
  std::string script;
  script.reserve(bytes.size() * 6);
  for (char c : bytes) script += "{#" + std::to_string(static_cast<uint8_t>(c)) + "}";
  return script;
}

/// A key script of n Returns (every pause and fault message goes on).
inline std::string Returns(int n) {
  std::string script;
  for (int i = 0; i < n; ++i) script += "{Enter}";
  return script;
}

}  // namespace zq::fuzz
