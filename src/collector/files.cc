// POSIX implementation of the collector's file interface.
#include "collector/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fk {
namespace {

FileInfo FromStat(const struct stat& st) {
  FileInfo info;
  info.regular = S_ISREG(st.st_mode);
  info.type = static_cast<uint32_t>(st.st_mode & S_IFMT);
  info.device = static_cast<uint64_t>(st.st_dev);
  info.inode = static_cast<uint64_t>(st.st_ino);
  info.size = static_cast<int64_t>(st.st_size);
  return info;
}

FileInfo InfoOfFd(int fd) {
  struct stat st;
  // A failed fstat gives the default FileInfo, which is not regular and has device, inode and size
  // 0.
  if (::fstat(fd, &st) != 0) return FileInfo{};
  return FromStat(st);
}

/// A descriptor closed on destruction.
class PosixInFile : public InFile {
 public:
  explicit PosixInFile(int fd) : fd_(fd) {}
  ~PosixInFile() override { ::close(fd_); }
  long Read(char* buf, size_t n, int* err) override {
    // A read broken off by a signal is repeated; a count below n is handed back as it is.
    for (;;) {
      ssize_t got = ::read(fd_, buf, n);
      if (got >= 0) return static_cast<long>(got);
      if (errno == EINTR) continue;
      *err = errno;
      return -1;
    }
  }
  FileInfo Info() override { return InfoOfFd(fd_); }

 private:
  int fd_;
};

class PosixOutFile : public OutFile {
 public:
  explicit PosixOutFile(int fd) : fd_(fd) {}
  ~PosixOutFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  size_t Write(const char* buf, size_t n, int* err) override {
    size_t done = 0;
    // write may take fewer bytes than offered, so the loop goes on behind those taken: if 4 of 10
    // bytes go out first, the next call offers 6 from buf + 4. A call that takes none without an
    // error ends the loop as ENOSPC, since repeating it could go on forever.
    while (done < n) {
      ssize_t put = ::write(fd_, buf + done, n - done);
      if (put > 0) {
        done += static_cast<size_t>(put);
      } else if (put < 0 && errno == EINTR) {
        continue;
      } else {
        *err = put < 0 ? errno : ENOSPC;
        break;
      }
    }
    return done;
  }
  FileInfo Info() override { return InfoOfFd(fd_); }
  bool Close(int* err) override {
    int fd = fd_;
    // Cleared before the close, so that neither a second Close nor the destructor closes the
    // number again, which may by then belong to another file. This holds after a failed close too.
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0) {
      *err = errno;
      return false;
    }
    return true;
  }

 private:
  int fd_;
};

}  // namespace

std::string KindText(uint32_t type) {
  switch (type) {
    case S_IFDIR: return "ein Verzeichnis";
    case S_IFIFO: return "eine Pipe (FIFO)";
    case S_IFCHR: return "ein Zeichengeraet";
    case S_IFBLK: return "ein Blockgeraet";
    case S_IFSOCK: return "ein Socket";
    default: return "ein Eintrag unbekannter Art";
  }
}

bool PosixFileSystem::List(const std::string& dir, std::vector<std::string>* names, int* err) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) {
    *err = errno;
    return false;
  }
  for (;;) {
    // readdir returns null both at the end and on an error; errno, cleared before each call, tells
    // the two apart.
    errno = 0;
    struct dirent* e = ::readdir(d);
    if (e == nullptr) break;
    names->emplace_back(e->d_name);
  }
  // Saved first, since closedir may change errno.
  int code = errno;
  ::closedir(d);
  if (code != 0) {
    *err = code;
    return false;
  }
  return true;
}

std::optional<FileInfo> PosixFileSystem::Stat(const std::string& path) {
  struct stat st;
  // Any failure gives an empty result: a missing permission as well as a missing file or a
  // dangling link.
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FromStat(st);
}

std::unique_ptr<InFile> PosixFileSystem::OpenRead(const std::string& path, int* err) {
  // Opened without waiting: should a pipe have taken the file's place, the
  // open does not wait for its writer, and the look after it refuses it.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    *err = errno;
    return nullptr;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    *err = kNotAFile;
    return nullptr;
  }
  // Non-blocking mode is wanted for the open only; the flag is taken off again so that later reads
  // are ordinary ones.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return std::make_unique<PosixInFile>(fd);
}

std::unique_ptr<OutFile> PosixFileSystem::OpenOutput(const std::string& path, OutputStart start,
                                                     int* err) {
  // Only a regular file is written: looked at first, so that nothing is
  // emptied or waited for that is none.
  struct stat st;
  // A path that stat cannot look up goes on to open, which creates the file or supplies the error
  // code.
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    *err = kNotAFile;
    return nullptr;
  }
  int flags = O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  if (start == OutputStart::kEmpty) flags |= O_TRUNC;
  int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) {
    *err = errno;
    return nullptr;
  }
  // Looks again at what was really opened, as the path may have changed since the stat above.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    *err = kNotAFile;
    return nullptr;
  }
  const int fl = ::fcntl(fd, F_GETFL);
  if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
  return std::make_unique<PosixOutFile>(fd);
}

}  // namespace fk
