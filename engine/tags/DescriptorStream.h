#pragma once
// TagLib's view of a file open as a descriptor, which remembers every write that failed. TagLib's
// own file stream drops write errors, so a tag saved on a full disk would look saved; through this
// stream the caller can tell. No descriptor ever goes back in the file: FAT served through FUSE
// loses a descriptor's place when it goes back within a cluster, so a read then gives other bytes
// than the file holds, the writing descriptor's own included, and a write lands elsewhere; a flush
// does not change that. So each read goes through a descriptor opened for it alone, and the writes
// follow winport/machine/ForwardWrites: what is appended goes through the file's own descriptor
// (a descriptor opened anew fails to write at the end of a file that ends in its first cluster),
// a write before that through a descriptor opened for it.

#include <string>

#include <taglib/tiostream.h>

#include "winport/machine/FileHelpers.h"
#include "winport/machine/ForwardWrites.h"

namespace engine {

class DescriptorStream final : public TagLib::IOStream {
 public:
  // `fd` stays owned by the caller and open while the stream is used: the file's length and
  // truncation, and the appends at its offset, which is the file's end (a CommittedFile copied to
  // replace a file); opening `reopenPath` opens the same file again (CommittedFile::reopenPath);
  // `name` only names it.
  DescriptorStream(int fd, std::string reopenPath, std::string name);

  // Whether any write, move or truncation since construction failed, or the file could not be
  // opened again for a read or a write.
  bool failed() const { return error_ != 0; }
  // The errno of the first that failed (ENOSPC on a full disk, say), 0 while none did.
  int error() const { return error_; }

  TagLib::FileName name() const override { return name_.c_str(); }
  TagLib::ByteVector readBlock(unsigned long size) override;
  void writeBlock(const TagLib::ByteVector& data) override;
  void insert(const TagLib::ByteVector& data, unsigned long start = 0,
              unsigned long replace = 0) override;
  void removeBlock(unsigned long start = 0, unsigned long size = 0) override;
  bool readOnly() const override { return false; }
  bool isOpen() const override { return fd_ >= 0; }
  void seek(long offset, Position from = Beginning) override;
  long tell() const override { return position_; }
  long length() override;
  void truncate(long size) override;

 private:
  // Moves `size` bytes at `from` to `to` (the ranges may overlap).
  void move(long from, long size, long to);
  void writeAt(long offset, const char* data, long size);
  // The file opened again for one read; invalid when it cannot be, which marks the stream failed.
  winport::machine::UniqueFd openForReading();
  void fail(int error);

  int fd_;
  std::string reopenPath_;
  winport::machine::ForwardWrites writes_;
  std::string name_;
  long position_ = 0;
  int error_ = 0;
};

}  // namespace engine
