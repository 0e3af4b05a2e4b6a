// DOS-style file names on POSIX files.
#include "platform/disk_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/dos_names.h"
#include "platform/mapped_file.h"

namespace zq {

namespace {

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

/// Whether an open may create the file.
enum class Opening { kExisting, kCreating };

/// DOS I/O code of a failed open.
int IoCodeOf(int err, const std::string& path, Opening opening, IoAccess access = IoAccess::kRead) {
  const bool creating = opening == Opening::kCreating;
  switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EROFS:
    case EIO:
    case EACCES:
    case EPERM:
      // A full medium, a failing device, a file or folder that may not be
      // written: said as such, not as a file in use.
      return IoCodeOfError(err, creating ? IoAccess::kWrite : access);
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

}  // namespace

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
  Opening opening = Opening::kExisting;
  if (printer) {
    flags |= O_WRONLY | O_CREAT | O_APPEND;  // the printer file only grows
    opening = Opening::kCreating;
  } else {
    switch (mode) {
      case OpenMode::kRead: flags |= O_RDONLY; break;
      case OpenMode::kReadWrite: flags |= O_RDWR; break;
      case OpenMode::kRewrite:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        opening = Opening::kCreating;
        break;
      case OpenMode::kAppend:
        flags |= O_RDWR | O_CREAT | O_APPEND;
        opening = Opening::kCreating;
        break;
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
    *io = IoCodeOf(errno, path, opening,
                   printer || mode != OpenMode::kRead ? IoAccess::kWrite : IoAccess::kRead);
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
  return DiskFileOn(fd, !printer && mode == OpenMode::kRead);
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
  if (f.exact) {
    // The name as given wins: the folder need not be read.
    f.matches = 1;
    return f;
  }
  std::vector<std::string> found = MatchingEntries(dir, last);
  f.matches = static_cast<int>(found.size());
  if (!found.empty()) f.name = dir + found.front();
  return f;
}

int DiskFileSystem::CaseMatches(std::string_view name) {
  const std::string s = Normalise(name);
  if (IsDevice(s, "CON") || IsDevice(s, "PRN")) return Kind(name) != FileKind::kNone ? 1 : 0;
  const size_t slash = s.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : MapName(s.substr(0, slash + 1));
  const std::string last = slash == std::string::npos ? s : s.substr(slash + 1);
  if (last.empty() || last == "." || last == "..") return 0;
  struct stat st;
  const bool exact = lstat((dir + last).c_str(), &st) == 0;
  return std::max(static_cast<int>(MatchingEntries(dir, last).size()), exact ? 1 : 0);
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
    *io = IoCodeOf(errno, source, Opening::kExisting);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    *io = kIoAccessDenied;
    return false;
  }
  const std::string target = MapName(to);
  if (::rename(source.c_str(), target.c_str()) != 0) {
    // The source is there, so a missing entry is the target's folder.
    *io = errno == ENOENT ? kIoPathNotFound : IoCodeOfError(errno, IoAccess::kWrite);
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
    *io = errno == ENOENT ? IoCodeOf(errno, path, Opening::kExisting)
                          : IoCodeOfError(errno, IoAccess::kWrite);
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

}  // namespace zq
