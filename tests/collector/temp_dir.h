// A fresh temporary directory for one test, removed afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fk {

/// A temporary directory with small helpers to write and read files in it.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/fallkorb_test_XXXXXX";
    if (::mkdtemp(tmpl) != nullptr) path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  /// The directory, without a trailing "/".
  const std::string& path() const { return path_; }
  /// The path of a name inside the directory.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  /// Writes a file (creating directories on the way) with exactly these bytes.
  void Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::path p = *this / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  /// The bytes of a file, empty when it does not exist.
  std::string Read(const std::string& name) const {
    std::ifstream in(*this / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  /// True when the name exists.
  bool Exists(const std::string& name) const { return std::filesystem::exists(*this / name); }

 private:
  std::string path_;
};

}  // namespace fk
