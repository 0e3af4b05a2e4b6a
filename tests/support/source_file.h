// Files of the source tree (installation and sample data) for the tests;
// ctest names the tree in ZQ_SOURCE_DIR.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace zq::test {

/// Reads a file of the source tree into *out; false when it cannot be read.
inline bool ReadSourceFile(const std::string& rel, std::string* out) {
  const char* root = std::getenv("ZQ_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/" + rel, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *out = s.str();
  return true;
}

/// Bytes of a file of the source tree; a failed expectation when it is missing.
inline std::string SourceFile(const std::string& rel) {
  EXPECT_NE(std::getenv("ZQ_SOURCE_DIR"), nullptr) << "ZQ_SOURCE_DIR not set";
  std::string bytes;
  EXPECT_TRUE(ReadSourceFile(rel, &bytes)) << rel;
  return bytes;
}

}  // namespace zq::test
