// The in-memory file system of the tests.
#include "support/memory_files.h"

#include <algorithm>
#include <cstring>

#include "platform/ascii.h"
#include "platform/dos_names.h"

namespace zq {

struct MemoryFileSystem::Entry {
  std::string data;              ///< the file's bytes
  const void* locker = nullptr;  ///< the open file holding the lock
};

struct MemoryFileSystem::Faults {
  long count[5] = {};  ///< operations so far, by FileOp
  FileOp op = FileOp::kOpen;  ///< the kind of operation to fail
  long at = 0;          ///< its number (by count), 0 = none
  int err = 0;          ///< the system error it fails with
  size_t keep = 0;      ///< bytes a failing write still stores
  std::string hit;      ///< the file it failed on

  /// Counts an operation on the file; the DOS I/O code it fails with, 0
  /// when it does not.
  int Next(FileOp o, bool writing, const std::string& name) {
    const long n = ++count[static_cast<int>(o)];
    if (at == 0 || o != op || n != at) return 0;
    at = 0;  // once
    hit = name;
    return IoCodeOfError(err, writing ? IoAccess::kWrite : IoAccess::kRead);
  }
};

namespace {

/// An open stored file.
class MemoryFile : public File {
 public:
  /// Opens the stored file e under the key name, sharing the counts f.
  MemoryFile(std::shared_ptr<MemoryFileSystem::Entry> e, std::shared_ptr<MemoryFileSystem::Faults> f,
             std::string name, bool writable, bool append)
      : e_(std::move(e)), faults_(std::move(f)), name_(std::move(name)), writable_(writable),
        append_(append) {
    if (append_) pos_ = e_->data.size();
  }
  ~MemoryFile() override {
    if (e_->locker == this) e_->locker = nullptr;
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  long Read(void* buf, size_t n) override {
    if (int io = faults_->Next(FileOp::kRead, false, name_)) return error_ = io, -1;
    if (n == 0 || pos_ >= e_->data.size()) return 0;  // the buffer may be null
    size_t k = std::min(n, e_->data.size() - pos_);
    std::memcpy(buf, e_->data.data() + pos_, k);
    pos_ += k;
    return static_cast<long>(k);
  }
  bool Write(const void* buf, size_t n) override {
    if (int io = faults_->Next(FileOp::kWrite, true, name_)) {
      if (writable_) Store(buf, std::min(n, faults_->keep));
      return error_ = io, false;
    }
    if (!writable_) return error_ = kIoAccessDenied, false;
    Store(buf, n);
    return true;
  }
  bool Seek(int64_t pos) override {
    if (pos < 0) return false;
    pos_ = static_cast<size_t>(pos);
    return true;
  }
  int64_t Size() override { return static_cast<int64_t>(e_->data.size()); }
  bool Flush() override { return true; }
  bool Lock() override {
    if (e_->locker && e_->locker != this) return false;
    e_->locker = this;
    return true;
  }
  bool Close() override {
    if (closed_) return true;
    closed_ = true;
    if (e_->locker == this) e_->locker = nullptr;
    if (int io = faults_->Next(FileOp::kClose, writable_, name_)) return error_ = io, false;
    return true;
  }

 private:
  /// Puts n bytes at the position (at the end when appending).
  void Store(const void* buf, size_t n) {
    if (n == 0) return;  // nothing to copy; the buffer may be null
    if (append_) pos_ = e_->data.size();
    if (e_->data.size() < pos_ + n) e_->data.resize(pos_ + n, '\0');
    std::memcpy(e_->data.data() + pos_, buf, n);
    pos_ += n;
  }

  std::shared_ptr<MemoryFileSystem::Entry> e_;      ///< the stored file
  std::shared_ptr<MemoryFileSystem::Faults> faults_;  ///< counts and the failure to inject
  std::string name_;     ///< the key it is stored under
  bool closed_ = false;  ///< Close has run
  size_t pos_ = 0;       ///< the position
  bool writable_, append_;  ///< opened for writing; writes go to the end
};

}  // namespace

std::string MemoryFileSystem::Key(std::string_view name) {
  std::string s = Normalise(name);
  for (char& c : s) c = AsciiUpper(c);
  if (IsDevice(s, "PRN")) return "PRN";
  // Names under the current directory are the same as the bare names.
  if (s.rfind("/WORK/", 0) == 0) s.erase(0, 6);
  while (s.rfind("./", 0) == 0) s.erase(0, 2);
  return s;
}

std::unique_ptr<File> MemoryFileSystem::Open(std::string_view name, OpenMode mode, int* io) {
  int dummy;
  if (!io) io = &dummy;
  std::string key = Key(name);
  if (IsDevice(key, "CON")) {
    *io = kIoAccessDenied;
    return nullptr;
  }
  if (auto f = fail_.find(key); f != fail_.end()) {
    *io = f->second;
    return nullptr;
  }
  if (kinds_.count(key) != 0) {
    *io = kIoNotAFile;
    return nullptr;
  }
  if (write_protected_ && mode != OpenMode::kRead && key != "PRN") {
    *io = kIoWriteProtected;
    return nullptr;
  }
  if (int code = Tally().Next(FileOp::kOpen, mode != OpenMode::kRead, key)) {
    *io = code;
    return nullptr;
  }
  if (key == "PRN") mode = OpenMode::kAppend;
  auto it = files_.find(key);
  if (it == files_.end()) {
    if (mode == OpenMode::kRead || mode == OpenMode::kReadWrite) {
      *io = kIoFileNotFound;
      return nullptr;
    }
    it = files_.emplace(key, std::make_shared<Entry>()).first;
  } else if (mode == OpenMode::kRewrite) {
    it->second->data.clear();
  }
  *io = kIoOk;
  return std::make_unique<MemoryFile>(it->second, faults_, key, mode != OpenMode::kRead,
                                      mode == OpenMode::kAppend);
}

bool MemoryFileSystem::Exists(std::string_view name) {
  std::string key = Key(name);
  if (key == "PRN" || IsDevice(key, "CON")) return false;
  return files_.count(key) != 0;
}

FileKind MemoryFileSystem::Kind(std::string_view name) {
  const std::string key = Key(name);
  if (auto k = kinds_.find(key); k != kinds_.end()) return k->second;
  return Exists(name) ? FileKind::kRegular : FileKind::kNone;
}

void MemoryFileSystem::SetKind(std::string_view name, FileKind kind) {
  const std::string key = Key(name);
  if (kind == FileKind::kRegular || kind == FileKind::kNone) {
    kinds_.erase(key);
    return;
  }
  files_.erase(key);
  kinds_[key] = kind;
}

bool MemoryFileSystem::Rename(std::string_view from, std::string_view to, int* io) {
  int dummy;
  if (!io) io = &dummy;
  const std::string f = Key(from), t = Key(to);
  for (const std::string* k : {&f, &t}) {
    if (*k == "PRN" || IsDevice(*k, "CON")) {
      *io = kIoAccessDenied;
      return false;
    }
    if (auto fail = fail_.find(*k); fail != fail_.end()) {
      *io = fail->second;
      return false;
    }
  }
  auto it = files_.find(f);
  if (it == files_.end()) {
    *io = kIoFileNotFound;
    return false;
  }
  if (write_protected_) {
    *io = kIoWriteProtected;
    return false;
  }
  if (int code = Tally().Next(FileOp::kRename, true, f)) {
    *io = code;
    return false;
  }
  *io = kIoOk;
  if (f == t) return true;
  std::shared_ptr<Entry> e = it->second;
  files_.erase(it);
  files_[t] = std::move(e);
  return true;
}

bool MemoryFileSystem::Remove(std::string_view name, int* io) {
  int dummy;
  if (!io) io = &dummy;
  const std::string key = Key(name);
  if (key == "PRN" || IsDevice(key, "CON")) {
    *io = kIoAccessDenied;
    return false;
  }
  if (auto fail = fail_.find(key); fail != fail_.end()) {
    *io = fail->second;
    return false;
  }
  if (write_protected_ && files_.count(key) != 0) {
    *io = kIoWriteProtected;
    return false;
  }
  if (files_.erase(key) == 0) {
    *io = kIoFileNotFound;
    return false;
  }
  *io = kIoOk;
  return true;
}

void MemoryFileSystem::Put(std::string_view name, std::string bytes) {
  kinds_.erase(Key(name));
  auto& e = files_[Key(name)];
  if (!e) e = std::make_shared<Entry>();
  e->data = std::move(bytes);
}

std::string MemoryFileSystem::Get(std::string_view name) const {
  auto it = files_.find(Key(name));
  return it == files_.end() ? std::string() : it->second->data;
}

MemoryFileSystem::Faults& MemoryFileSystem::Tally() {
  if (!faults_) faults_ = std::make_shared<Faults>();
  return *faults_;
}

void MemoryFileSystem::FailNth(FileOp op, long n, int err, size_t keep) {
  Faults& f = Tally();
  f.op = op;
  f.at = n > 0 ? f.count[static_cast<int>(op)] + n : 0;
  f.err = err;
  f.keep = keep;
  f.hit.clear();
}

std::string MemoryFileSystem::FailedName() const { return faults_ ? faults_->hit : std::string(); }

long MemoryFileSystem::Count(FileOp op) const {
  return faults_ ? faults_->count[static_cast<int>(op)] : 0;
}

void MemoryFileSystem::FailOpen(std::string_view name, int io) {
  if (io == 0)
    fail_.erase(Key(name));
  else
    fail_[Key(name)] = io;
}

}  // namespace zq
