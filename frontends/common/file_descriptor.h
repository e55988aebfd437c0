// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A POSIX file descriptor that closes itself; closing also drops a lock held through it.
#include <unistd.h>

namespace quillox {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace quillox
