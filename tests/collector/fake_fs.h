// A file system over the real one that can make writes fall short and reads fail.
#pragma once

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "collector/files.h"

namespace fk {

/// The real file system, with a budget of bytes the output may take and a
/// file whose reads fail.
class FaultyFileSystem : public FileSystem {
 public:
  /// Bytes the output file takes in all before each further write falls short; -1 = no limit.
  long write_budget = -1;
  /// Host path whose reads fail with EIO.
  std::string failing_read;
  /// Host paths opened for reading, in order.
  std::vector<std::string> opened;

  bool List(const std::string& dir, std::vector<std::string>* names, int* err) override {
    return real_.List(dir, names, err);
  }
  std::optional<FileInfo> Stat(const std::string& path) override { return real_.Stat(path); }
  std::unique_ptr<InFile> OpenRead(const std::string& path, int* err) override {
    opened.push_back(path);
    std::unique_ptr<InFile> in = real_.OpenRead(path, err);
    if (!in || path != failing_read) return in;
    return std::make_unique<FailingIn>(std::move(in));
  }
  std::unique_ptr<OutFile> OpenOutput(const std::string& path, OutputStart start,
                                      int* err) override {
    std::unique_ptr<OutFile> out = real_.OpenOutput(path, start, err);
    if (!out) return out;
    return std::make_unique<LimitedOut>(std::move(out), &write_budget);
  }

 private:
  class FailingIn : public InFile {
   public:
    explicit FailingIn(std::unique_ptr<InFile> in) : in_(std::move(in)) {}
    long Read(char*, size_t, int* err) override {
      *err = EIO;
      return -1;
    }
    FileInfo Info() override { return in_->Info(); }

   private:
    std::unique_ptr<InFile> in_;
  };
  class LimitedOut : public OutFile {
   public:
    LimitedOut(std::unique_ptr<OutFile> out, long* budget) : out_(std::move(out)), budget_(budget) {}
    size_t Write(const char* buf, size_t n, int* err) override {
      size_t allowed = n;
      if (*budget_ >= 0 && static_cast<long>(n) > *budget_) allowed = static_cast<size_t>(*budget_);
      size_t put = out_->Write(buf, allowed, err);
      if (*budget_ >= 0) *budget_ -= static_cast<long>(put);
      if (put < n) *err = ENOSPC;
      return put;
    }
    FileInfo Info() override { return out_->Info(); }
    bool Close(int* err) override { return out_->Close(err); }

   private:
    std::unique_ptr<OutFile> out_;
    long* budget_;
  };
  PosixFileSystem real_;
};

}  // namespace fk
