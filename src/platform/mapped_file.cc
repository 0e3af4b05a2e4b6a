// An open POSIX file, read through a mapping when opened for reading.
#include "platform/mapped_file.h"

#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstring>

namespace zq {

namespace {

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

/// An open POSIX file.
class DiskFile : public File {
 public:
  /// Takes over the descriptor fd.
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
        return Failed(errno, IoAccess::kRead), -1;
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
        return Failed(errno, IoAccess::kWrite);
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
      if (errno != EINTR) return Failed(errno, IoAccess::kWrite);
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
    return Failed(errno, read_only_ ? IoAccess::kRead : IoAccess::kWrite);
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
      if (errno != EINTR) return Failed(errno, IoAccess::kRead), -1;
    }
  }


  /// Records the cause of a failed operation; false.
  bool Failed(int err, IoAccess access) {
    error_ = IoCodeOfError(err, access);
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

  int fd_;                     ///< the descriptor, -1 once closed
  bool read_only_;             ///< opened for reading: read through the mapping
  bool map_tried_ = false;     ///< Map has run
  const char* map_ = nullptr;  ///< the mapping, null without one
  size_t map_size_ = 0;        ///< bytes mapped: the size at the first read
  int64_t pos_ = 0;  ///< where Read goes on in a file opened for reading
};

}  // namespace

std::unique_ptr<File> DiskFileOn(int fd, bool read_only) {
  return std::make_unique<DiskFile>(fd, read_only);
}

}  // namespace zq
