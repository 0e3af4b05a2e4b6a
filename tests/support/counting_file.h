// A file wrapper that counts reads and seeks, for the tests that check that
// a case costs one read at its offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/files.h"

namespace zq::test {

/// Counts the reads, bytes asked for and seeks of the file it wraps.
class CountingFile : public File {
 public:
  /// Wraps the file f.
  explicit CountingFile(std::unique_ptr<File> f) : f_(std::move(f)) {}
  long Read(void* buf, size_t n) override {
    ++reads;
    bytes += n;
    return f_->Read(buf, n);
  }
  long ReadAt(void* buf, size_t n, int64_t pos) override {
    ++reads;
    bytes += n;
    return f_->ReadAt(buf, n, pos);
  }
  bool Write(const void* buf, size_t n) override { return f_->Write(buf, n); }
  bool Seek(int64_t pos) override {
    ++seeks;
    return f_->Seek(pos);
  }
  int64_t Size() override { return f_->Size(); }
  bool Flush() override { return f_->Flush(); }
  bool Lock() override { return f_->Lock(); }
  int reads = 0;     ///< reads so far
  int seeks = 0;     ///< seeks so far
  size_t bytes = 0;  ///< bytes asked for by the reads

 private:
  std::unique_ptr<File> f_;
};

}  // namespace zq::test
