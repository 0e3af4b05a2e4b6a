// DOS-style file names on POSIX files and in memory.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/ascii.h"

namespace zq {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

/// The name with "/" as the only separator and without a drive prefix.
std::string Normalise(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c == '\\') c = '/';
  if (s.size() >= 2 && s[1] == ':' && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z')))
    s.erase(0, 2);
  return s;
}

/// The last component of a normalised name.
std::string_view LastComponent(std::string_view s) {
  size_t slash = s.rfind('/');
  return slash == std::string_view::npos ? s : s.substr(slash + 1);
}

/// True when the name is the device dev ("CON" or "PRN"), with or without a colon.
bool IsDevice(std::string_view normalised, std::string_view dev) {
  std::string_view last = LastComponent(normalised);
  if (!last.empty() && last.back() == ':') last.remove_suffix(1);
  return SameIgnoringCase(last, dev);
}

/// The names in dir (a folder with a trailing "/", or empty for the
/// current one) that equal comp ignoring case, in byte order.
std::vector<std::string> MatchingEntries(const std::string& dir, const std::string& comp) {
  std::vector<std::string> found;
  if (DIR* d = opendir(dir.empty() ? "." : dir.c_str())) {
    while (dirent* e = readdir(d))
      if (SameIgnoringCase(e->d_name, comp)) found.emplace_back(e->d_name);
    closedir(d);
  }
  std::sort(found.begin(), found.end());
  return found;
}

/// The kind of a file by its mode.
FileKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::kRegular;
  if (S_ISDIR(mode)) return FileKind::kDirectory;
  if (S_ISFIFO(mode)) return FileKind::kPipe;
  if (S_ISCHR(mode)) return FileKind::kCharDevice;
  if (S_ISBLK(mode)) return FileKind::kBlockDevice;
  if (S_ISSOCK(mode)) return FileKind::kSocket;
  return FileKind::kOther;
}

/// DOS I/O code of a failed open.
int IoCodeOf(int err, const std::string& path, bool creating, bool writing = false) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EROFS:
    case EIO:
    case EACCES:
    case EPERM:
      // A full medium, a failing device, a file or folder that may not be
      // written: said as such, not as a file in use.
      return IoCodeOfError(err, writing || creating);
    case ENOENT: {
      if (creating) return kIoPathNotFound;
      size_t slash = path.rfind('/');
      if (slash == std::string::npos) return kIoFileNotFound;
      std::string dir = slash == 0 ? "/" : path.substr(0, slash);
      struct stat st;
      return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? kIoFileNotFound : kIoPathNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kIoPathNotFound;
    case EMFILE:
    case ENFILE:
      return kIoTooManyFiles;
    case ENXIO:
      return kIoNotAFile;  // a pipe nobody reads, a device without its unit
    default:
      return kIoAccessDenied;
  }
}

/// An open POSIX file.
// A read of a mapped file that shrank after it was mapped faults with
// SIGBUS. The copy out of the mapping runs under a guard: such a fault ends
// the copy instead of the program, and the read asks the system instead.
// Volatile: the handler must see the guard set around the copy, which the
// compiler would otherwise take for dead stores.
thread_local sigjmp_buf* volatile t_bus_guard = nullptr;
struct sigaction g_bus_before;

void OnBusError(int sig, siginfo_t* info, void* context) {
  if (t_bus_guard) siglongjmp(*t_bus_guard, 1);
  // Not a guarded copy: what the handler before would have done.
  if (g_bus_before.sa_flags & SA_SIGINFO) {
    g_bus_before.sa_sigaction(sig, info, context);
  } else if (g_bus_before.sa_handler != SIG_DFL && g_bus_before.sa_handler != SIG_IGN) {
    g_bus_before.sa_handler(sig);
  } else {
    signal(sig, SIG_DFL);
    raise(sig);
  }
}

/// Installs the guard's handler once, in front of the one there is.
bool GuardBusErrors() {
  static const bool installed = [] {
    struct sigaction sa {};
    sa.sa_sigaction = OnBusError;
    sa.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    return sigaction(SIGBUS, &sa, &g_bus_before) == 0;
  }();
  return installed;
}

/// Copies n bytes out of a mapping; false when the mapped file no longer
/// holds them.
[[gnu::noinline]] bool GuardedCopy(void* to, const char* from, size_t n) {
  sigjmp_buf guard;
  if (sigsetjmp(guard, 0) != 0) {
    t_bus_guard = nullptr;
    return false;
  }
  t_bus_guard = &guard;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::memcpy(to, from, n);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  t_bus_guard = nullptr;
  return true;
}

class DiskFile : public File {
 public:
  DiskFile(int fd, bool read_only) : fd_(fd), read_only_(read_only) {}
  ~DiskFile() override { Close(); }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  long Read(void* buf, size_t n) override {
    if (!read_only_) return ReadSystem(buf, n);
    // A file opened for reading keeps its own position and is read like
    // any read at an offset, through its mapping: small reads, lines and
    // index blocks, cost no system call each. A file without a mapping (a
    // device, a pipe) is read as it comes.
    if (!map_tried_) Map();
    const long got = map_ ? ReadAt(buf, n, pos_) : ReadSystem(buf, n);
    if (got > 0) pos_ += got;
    return got;
  }
  long ReadAt(void* buf, size_t n, int64_t pos) override {
    if (pos < 0) return -1;
    // A file opened for reading is read through a mapping of it: no system
    // call per read. What lies beyond the mapping (the file grew) is read
    // from the system.
    if (!map_tried_) Map();
    if (map_ && static_cast<uint64_t>(pos) < map_size_) {
      const size_t take = std::min(n, map_size_ - static_cast<size_t>(pos));
      if (GuardedCopy(buf, map_ + pos, take)) return static_cast<long>(take);
      // The file shrank under the mapping: the system tells what is left.
    }
    auto p = static_cast<char*>(buf);
    size_t done = 0;
    while (done < n) {
      ssize_t got = pread(fd_, p + done, n - done, static_cast<off_t>(pos) + static_cast<off_t>(done));
      if (got == 0) break;
      if (got < 0) {
        if (errno == EINTR) continue;
        return Failed(errno, false), -1;
      }
      done += static_cast<size_t>(got);
    }
    return static_cast<long>(done);
  }
  bool Write(const void* buf, size_t n) override {
    auto p = static_cast<const char*>(buf);
    while (n > 0) {
      ssize_t put = write(fd_, p, n);
      if (put < 0) {
        if (errno == EINTR) continue;
        return Failed(errno, true);
      }
      p += put;
      n -= static_cast<size_t>(put);
    }
    return true;
  }
  bool Seek(int64_t pos) override {
    if (pos < 0 || lseek(fd_, pos, SEEK_SET) != pos) return false;
    pos_ = pos;
    return true;
  }
  int64_t Size() override {
    struct stat st;
    return fstat(fd_, &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
  }
  bool Flush() override { return true; }  // writes are not buffered here
  bool Sync() override {
    for (;;) {
      if (fsync(fd_) == 0) return true;
      // A medium without fsync (a pipe, some devices) has nothing to put.
      if (errno == EINVAL || errno == EROFS) return true;
      if (errno != EINTR) return Failed(errno, true);
    }
  }
  bool Close() override {
    if (fd_ < 0) return true;
    if (map_) munmap(const_cast<char*>(map_), map_size_);
    map_ = nullptr;
    const int fd = fd_;
    fd_ = -1;
    // A close interrupted by a signal has closed the file all the same.
    if (close(fd) == 0 || errno == EINTR) return true;
    return Failed(errno, !read_only_);
  }
  bool Lock() override {
    for (;;) {
      if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
      if (errno != EINTR) return false;
    }
  }

 private:
  /// One read of the system at the file's position.
  long ReadSystem(void* buf, size_t n) {
    for (;;) {
      ssize_t got = read(fd_, buf, n);
      if (got >= 0) return static_cast<long>(got);
      if (errno != EINTR) return Failed(errno, false), -1;
    }
  }


  /// Records the cause of a failed operation; false.
  bool Failed(int err, bool writing) {
    error_ = IoCodeOfError(err, writing);
    return false;
  }
  /// Maps a read-only file once, as large as it is now; without a mapping
  /// (an empty file, a device, no guard) reads go to the system.
  void Map() {
    map_tried_ = true;
    if (!read_only_ || !GuardBusErrors()) return;
    struct stat st;
    if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) return;
    void* m = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd_, 0);
    if (m == MAP_FAILED) return;
    map_ = static_cast<const char*>(m);
    map_size_ = static_cast<size_t>(st.st_size);
  }

  int fd_;
  bool read_only_;
  bool map_tried_ = false;
  const char* map_ = nullptr;
  size_t map_size_ = 0;
  int64_t pos_ = 0;  ///< where Read goes on in a file opened for reading
};

}  // namespace

// ---------------------------------------------------------------------------
// Any file system

int IoCodeOfError(int err, bool writing) {
  switch (err) {
    case 0: return kIoOk;
    case ENOENT: return kIoFileNotFound;
    case ENOTDIR: return kIoPathNotFound;
    case EMFILE:
    case ENFILE: return kIoTooManyFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kIoDiskFull;
    case EROFS: return kIoWriteProtected;
    case EISDIR: return kIoAccessDenied;
    case ENXIO: return kIoNotAFile;  // a pipe without reader, a device without its unit
    case EACCES:
    case EPERM: return writing ? kIoWriteProtected : kIoAccessDenied;
    default: return writing ? kIoWriteFault : kIoReadFault;
  }
}

std::string_view IoCause(int io) {
  switch (io) {
    case kIoOk: return {};
    case kIoNotAFile: return "keine Datei";
    case kIoFileNotFound: return "nicht gefunden";
    case kIoPathNotFound: return "Pfad nicht gefunden";
    case kIoTooManyFiles: return "zu viele Dateien offen";
    case kIoAccessDenied: return "Zugriff verweigert";
    case kIoWriteProtected: return "schreibgeschuetzt";
    case kIoWriteFault: return "Schreibfehler";
    case kIoReadFault: return "Lesefehler";
    case kIoDiskFull: return "Datentraeger voll";
    default: return "E/A-Fehler";
  }
}

std::string_view FileKindText(FileKind kind) {
  switch (kind) {
    case FileKind::kNone:
    case FileKind::kRegular: return {};
    case FileKind::kDirectory: return "ein Verzeichnis";
    case FileKind::kPipe: return "eine Pipe (FIFO)";
    case FileKind::kCharDevice: return "ein Zeichengeraet";
    case FileKind::kBlockDevice: return "ein Blockgeraet";
    case FileKind::kSocket: return "ein Socket";
    case FileKind::kOther: return "ein Eintrag unbekannter Art";
  }
  return {};
}

std::string NotAFileText(FileKind kind) {
  return "keine Datei, sondern " + std::string(FileKindText(kind));
}

std::string ReadFault(FileSystem& fs, std::string_view name, bool* missing) {
  bool none = false;
  if (!missing) missing = &none;
  *missing = false;
  const FileKind kind = fs.Kind(name);
  if (kind != FileKind::kNone && kind != FileKind::kRegular) return NotAFileText(kind);
  int io = 0;
  if (fs.Open(name, OpenMode::kRead, &io)) return {};
  if (io == kIoNotAFile) return NotAFileText(FileKind::kOther);  // changed in between
  if (kind == FileKind::kNone || io == kIoFileNotFound || io == kIoPathNotFound) {
    *missing = true;
    return {};
  }
  return "nicht lesbar: " + std::string(IoCause(io)) + " (#" + std::to_string(io) + ")";
}

bool FileSystem::Rename(std::string_view, std::string_view, int* io) {
  if (io) *io = kIoAccessDenied;
  return false;
}

bool FileSystem::Remove(std::string_view, int* io) {
  if (io) *io = kIoAccessDenied;
  return false;
}

// ---------------------------------------------------------------------------
// Disk

std::string DiskFileSystem::MapName(std::string_view name) {
  std::string s = Normalise(name);
  if (IsDevice(s, "PRN")) {
    const char* prn = std::getenv("ZELORA_PRN");
    return prn && *prn ? std::string(prn) : std::string("ZELORA-Q.PRN");
  }
  // A name that exists as written needs no matching: one look instead of
  // one for each of its folders.
  struct stat whole;
  if (!s.empty() && s.find("//") == std::string::npos && lstat(s.c_str(), &whole) == 0) return s;
  std::string path;
  size_t i = 0;
  if (!s.empty() && s[0] == '/') {
    path = "/";
    i = 1;
  }
  while (i < s.size()) {
    size_t slash = s.find('/', i);
    bool last = slash == std::string::npos;
    std::string comp = s.substr(i, last ? std::string::npos : slash - i);
    i = last ? s.size() : slash + 1;
    if (comp.empty()) continue;  // doubled separator
    if (comp != "." && comp != "..") {
      std::string exact = path + comp;
      struct stat st;
      if (lstat(exact.c_str(), &st) != 0) {
        // Take an entry whose name matches ignoring case; of several
        // always the same one.
        std::vector<std::string> found = MatchingEntries(path, comp);
        if (!found.empty()) comp = found.front();
      }
    }
    path += comp;
    if (!last) path += '/';
  }
  return path;
}

std::unique_ptr<File> DiskFileSystem::Open(std::string_view name, OpenMode mode, int* io) {
  int dummy;
  if (!io) io = &dummy;
  std::string s = Normalise(name);
  if (IsDevice(s, "CON")) {
    *io = kIoAccessDenied;  // the output channel writes to the console itself
    return nullptr;
  }
  bool printer = IsDevice(s, "PRN");
  std::string path = MapName(name);
  int flags = O_CLOEXEC | O_NOCTTY;
  bool creating = false;
  if (printer) {
    flags |= O_WRONLY | O_CREAT | O_APPEND;  // the printer file only grows
    creating = true;
  } else {
    switch (mode) {
      case OpenMode::kRead: flags |= O_RDONLY; break;
      case OpenMode::kReadWrite: flags |= O_RDWR; break;
      case OpenMode::kRewrite: flags |= O_RDWR | O_CREAT | O_TRUNC; creating = true; break;
      case OpenMode::kAppend: flags |= O_RDWR | O_CREAT | O_APPEND; creating = true; break;
    }
  }
  // Only a regular file is opened for use: a pipe would wait for its other
  // end, a device give bytes without end. Looked at before the open, and
  // opened without waiting, should the name change in between.
  struct stat st;
  if (!printer && stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    *io = kIoNotAFile;
    return nullptr;
  }
  flags |= O_NONBLOCK;
  int fd;
  do {
    fd = open(path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    *io = IoCodeOf(errno, path, creating, printer || mode != OpenMode::kRead);
    return nullptr;
  }
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || (!printer && !S_ISREG(st.st_mode))) {
    close(fd);
    *io = kIoNotAFile;
    return nullptr;
  }
  // The printer may be a device or a pipe: written to as it takes the bytes.
  const int fl = fcntl(fd, F_GETFL);
  if (fl >= 0) fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  if (flags & O_APPEND) lseek(fd, 0, SEEK_END);
  *io = kIoOk;
  return std::make_unique<DiskFile>(fd, !printer && mode == OpenMode::kRead);
}

bool DiskFileSystem::Exists(std::string_view name) {
  std::string s = Normalise(name);
  if (IsDevice(s, "CON") || IsDevice(s, "PRN")) return false;
  struct stat st;
  return stat(MapName(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileKind DiskFileSystem::Kind(std::string_view name) {
  std::string s = Normalise(name);
  if (IsDevice(s, "CON") || IsDevice(s, "PRN")) return FileKind::kNone;
  struct stat st;
  if (stat(MapName(name).c_str(), &st) != 0) return FileKind::kNone;
  return KindOfMode(st.st_mode);
}

FoundName DiskFileSystem::Find(std::string_view name) {
  FoundName f;
  const std::string s = Normalise(name);
  if (IsDevice(s, "CON") || IsDevice(s, "PRN")) {
    f.name = std::string(name);
    return f;
  }
  const size_t slash = s.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : MapName(s.substr(0, slash + 1));
  const std::string last = slash == std::string::npos ? s : s.substr(slash + 1);
  f.name = dir + last;
  struct stat st;
  if (last.empty() || last == "." || last == "..") return f;
  f.exact = lstat(f.name.c_str(), &st) == 0;
  std::vector<std::string> found = MatchingEntries(dir, last);
  f.matches = std::max(static_cast<int>(found.size()), f.exact ? 1 : 0);
  if (!f.exact && !found.empty()) f.name = dir + found.front();
  return f;
}

bool DiskFileSystem::Rename(std::string_view from, std::string_view to, int* io) {
  int dummy;
  if (!io) io = &dummy;
  const std::string f = Normalise(from), t = Normalise(to);
  if (IsDevice(f, "CON") || IsDevice(f, "PRN") || IsDevice(t, "CON") || IsDevice(t, "PRN")) {
    *io = kIoAccessDenied;
    return false;
  }
  const std::string source = MapName(from);
  struct stat st;
  if (stat(source.c_str(), &st) != 0) {
    *io = IoCodeOf(errno, source, false);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    *io = kIoAccessDenied;
    return false;
  }
  const std::string target = MapName(to);
  if (::rename(source.c_str(), target.c_str()) != 0) {
    // The source is there, so a missing entry is the target's folder.
    *io = errno == ENOENT ? kIoPathNotFound : IoCodeOfError(errno, true);
    return false;
  }
  *io = kIoOk;
  return true;
}

bool DiskFileSystem::Remove(std::string_view name, int* io) {
  int dummy;
  if (!io) io = &dummy;
  const std::string s = Normalise(name);
  if (IsDevice(s, "CON") || IsDevice(s, "PRN")) {
    *io = kIoAccessDenied;
    return false;
  }
  const std::string path = MapName(name);
  if (unlink(path.c_str()) != 0) {
    *io = errno == ENOENT ? IoCodeOf(errno, path, false) : IoCodeOfError(errno, true);
    return false;
  }
  *io = kIoOk;
  return true;
}

std::string ProgramDir() {
  std::vector<char> buf(256);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buf.size()) {
      std::string path(buf.data(), static_cast<size_t>(n));
      size_t slash = path.rfind('/');
      return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    }
    buf.resize(buf.size() * 2);
  }
}

std::string DiskFileSystem::CurrentDir() {
  std::vector<char> buf(256);
  while (!getcwd(buf.data(), buf.size())) {
    if (errno != ERANGE) return "./";
    buf.resize(buf.size() * 2);
  }
  std::string dir(buf.data());
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

// ---------------------------------------------------------------------------
// Memory

struct MemoryFileSystem::Entry {
  std::string data;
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
    return IoCodeOfError(err, writing);
  }
};

namespace {

class MemoryFile : public File {
 public:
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

  std::shared_ptr<MemoryFileSystem::Entry> e_;
  std::shared_ptr<MemoryFileSystem::Faults> faults_;
  std::string name_;
  bool closed_ = false;
  size_t pos_ = 0;
  bool writable_, append_;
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

// ---------------------------------------------------------------------------
// Lines

int LineReader::Peek() {
  if (pos_ < len_) return static_cast<uint8_t>(buf_[pos_]);
  if (eof_) return -1;
  long got = file_.Read(buf_, sizeof buf_);
  if (got <= 0) {
    if (got < 0) failed_ = true;
    eof_ = true;
    len_ = pos_ = 0;
    return -1;
  }
  len_ = got;
  pos_ = 0;
  return static_cast<uint8_t>(buf_[0]);
}

int LineReader::Get() {
  int c = Peek();
  if (c >= 0) ++pos_;
  return c;
}

bool LineReader::Eof() {
  int c = Peek();
  return c < 0 || c == 0x1A;
}

bool LineReader::ReadLine(std::string* line) {
  if (Eof()) return false;
  line->clear();
  for (;;) {
    // The bytes up to a line end or a Ctrl-Z in one piece.
    long k = pos_;
    while (k < len_ && buf_[k] != '\r' && buf_[k] != '\n' && buf_[k] != '\x1A') ++k;
    line->append(buf_ + pos_, static_cast<size_t>(k - pos_));
    pos_ = k;
    int c = Peek();
    if (c < 0 || c == 0x1A) break;
    Get();
    if (c == '\r') {
      if (Peek() == '\n') Get();
      break;
    }
    if (c == '\n') break;
    line->push_back(static_cast<char>(c));
  }
  return true;
}

}  // namespace zq
