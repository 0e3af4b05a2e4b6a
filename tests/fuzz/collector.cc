// Fallkorb's collection of a folder: any call, any answers and any files,
// on a file system in memory. Only the output file may change.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "collector/files.h"
#include "collector/input_path.h"
#include "collector/keys.h"
#include "collector/output.h"
#include "collector/run.h"
#include "fuzz_input.h"

namespace {

/// A folder tree in memory: files by path ("a/b"), folders implied by them.
class MemoryFs : public fk::FileSystem {
 public:
  // The map and the open handles share a node through shared_ptr, so bytes written through an Out
  // are seen at once by List, Stat and an In on the same file.
  struct Node {
    std::string bytes;
    uint64_t inode = 0;
  };

  // Putting a path a second time swaps in a new node with a new inode; a handle opened earlier
  // keeps the old node and its bytes.
  void Put(const std::string& path, std::string bytes) {
    auto node = std::make_shared<Node>();
    node->bytes = std::move(bytes);
    node->inode = ++inodes_;
    files_[Clean(path)] = node;
  }
  std::map<std::string, std::shared_ptr<Node>>& files() { return files_; }

  /// The path without "./" parts, doubled or trailing "/".
  static std::string Clean(std::string_view p) {
    std::string out;
    size_t i = 0;
    // The bound is inclusive so that the part after the last slash, even an empty one, is handled
    // before i passes the end. "./a//b/" becomes "a/b", while ".." stays as an ordinary name.
    while (i <= p.size()) {
      size_t j = p.find('/', i);
      if (j == std::string_view::npos) j = p.size();
      std::string_view part = p.substr(i, j - i);
      if (!part.empty() && part != ".") {
        if (!out.empty()) out += '/';
        out += part;
      }
      i = j + 1;
    }
    return out;
  }

  bool List(const std::string& dir, std::vector<std::string>* names, int* err) override {
    const std::string d = Clean(dir);
    if (!d.empty() && !IsDir(d)) {
      *err = files_.count(d) ? ENOTDIR : ENOENT;
      return false;
    }
    // For the root the prefix is empty and matches every path; otherwise the slash keeps "ab/c"
    // out of the listing of "a".
    const std::string prefix = d.empty() ? std::string() : d + "/";
    names->assign({".", ".."});
    // The map is sorted, so the paths below one subfolder are neighbours and comparing with the
    // previous name is enough: "a/b" and "a/c" give "a" once.
    std::string last;
    for (const auto& [path, node] : files_) {
      if (path.compare(0, prefix.size(), prefix) != 0) continue;
      std::string rest = path.substr(prefix.size());
      rest = rest.substr(0, rest.find('/'));
      if (rest != last) names->push_back(rest);
      last = rest;
    }
    return true;
  }
  std::optional<fk::FileInfo> Stat(const std::string& path) override {
    const std::string p = Clean(path);
    auto it = files_.find(p);
    if (it != files_.end())
      return fk::FileInfo{true, 1, it->second->inode, static_cast<int64_t>(it->second->bytes.size())};
    // The root counts as a folder even when there are no files. Folders report inode 0, which Put
    // never gives to a file.
    if (p.empty() || IsDir(p)) return fk::FileInfo{false, 1, 0, 0};
    return std::nullopt;
  }
  std::unique_ptr<fk::InFile> OpenRead(const std::string& path, int* err) override {
    auto it = files_.find(Clean(path));
    if (it == files_.end()) {
      *err = IsDir(Clean(path)) ? EISDIR : ENOENT;
      return nullptr;
    }
    return std::make_unique<In>(it->second);
  }
  std::unique_ptr<fk::OutFile> OpenOutput(const std::string& path, fk::OutputStart start,
                                           int* err) override {
    const std::string p = Clean(path);
    if (p.empty() || IsDir(p)) {
      *err = EISDIR;
      return nullptr;
    }
    auto it = files_.find(p);
    if (it == files_.end()) {
      // A missing file is created at opening, before any write. An existing one is emptied in
      // place, so it keeps its node and inode.
      Put(p, {});
      it = files_.find(p);
    } else if (start == fk::OutputStart::kEmpty) {
      it->second->bytes.clear();
    }
    return std::make_unique<Out>(it->second);
  }

 private:
  class In : public fk::InFile {
   public:
    explicit In(std::shared_ptr<Node> n) : n_(std::move(n)) {}
    long Read(char* buf, size_t n, int*) override {
      // The read is cut at the end of the bytes: with 10 bytes, pos_ at 8 and n of 4, k is 2, and
      // the next call returns 0.
      size_t k = std::min(n, n_->bytes.size() - std::min(pos_, n_->bytes.size()));
      n_->bytes.copy(buf, k, pos_);
      pos_ += k;
      return static_cast<long>(k);
    }
    fk::FileInfo Info() override {
      return {true, 1, n_->inode, static_cast<int64_t>(n_->bytes.size())};
    }

   private:
    std::shared_ptr<Node> n_;
    size_t pos_ = 0;
  };
  class Out : public fk::OutFile {
   public:
    explicit Out(std::shared_ptr<Node> n) : n_(std::move(n)) {}
    size_t Write(const char* buf, size_t n, int*) override {
      // Writes go to the end of the node's bytes, so a file opened without kEmpty is extended.
      n_->bytes.append(buf, n);
      return n;
    }
    fk::FileInfo Info() override {
      return {true, 1, n_->inode, static_cast<int64_t>(n_->bytes.size())};
    }
    bool Close(int*) override { return true; }

   private:
    std::shared_ptr<Node> n_;
  };

  // The first key not below "p/" starts with that prefix exactly when some file lies under p. An
  // empty p would look for "/", which no cleaned path starts with, so callers test the root
  // themselves.
  bool IsDir(const std::string& p) const {
    const std::string prefix = p + "/";
    auto it = files_.lower_bound(prefix);
    return it != files_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
  }

  std::map<std::string, std::shared_ptr<Node>> files_;
  uint64_t inodes_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Part 1: the parameters, one a line; part 2: the keys; every further
  // part a file: its path up to the first line end, then its bytes.
  std::vector<std::string> parts = zq::fuzz::Parts(data, size, 2);
  // At most 38 files are taken, besides the parameters and the keys.
  if (parts.size() > 40) return 0;
  std::vector<std::string> args;
  // An empty first part still yields one empty parameter, and a closing line end adds an empty
  // last one.
  for (size_t p = 0; p <= parts[0].size();) {
    size_t e = parts[0].find('\n', p);
    if (e == std::string::npos) e = parts[0].size();
    args.push_back(parts[0].substr(p, e - p));
    p = e + 1;
  }
  MemoryFs fs;
  for (size_t i = 2; i < parts.size(); ++i) {
    const size_t nl = parts[i].find('\n');
    // A part with no line end or an empty first line names no file and is passed over.
    if (nl == std::string::npos || nl == 0) continue;
    fs.Put(parts[i].substr(0, nl), parts[i].substr(nl + 1));
  }
  // The bytes are copied because the run alters nodes in place; keeping the pointers would compare
  // each file with itself.
  std::map<std::string, std::string> before;
  for (const auto& [path, node] : fs.files()) before[path] = node->bytes;
  fk::ScriptKeys keys(parts[1]);
  std::ostringstream shown;
  fk::Out out(shown);
  const int rc = fk::RunCollector(args, fs, keys, out);
  if (rc < zq::kExitOk || rc > zq::kExitIoError) std::abort();
  // Every file but the output keeps its bytes.
  const std::string output = args.size() > 1 ? MemoryFs::Clean(fk::HostPath(args[1])) : std::string();
  // With fewer than two parameters, output is empty.
  for (const auto& [path, bytes] : before)
    if (path != output && fs.files().at(path)->bytes != bytes) std::abort();
  return 0;
}
