#pragma once
// A new output file that has no name until commit() (a CommittedFile in the target's folder). Until
// then the target is untouched and a killed process leaves nothing behind; commit() flushes the
// file to the disk and puts it in place of the target. Destruction without commit drops the file.

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "winport/machine/CommittedFile.h"
#include "winport/machine/ForwardWrites.h"

namespace engine {

struct WriteFailure;

class TemporaryOutput {
 public:
  // Null (saying why in *failure) when the file cannot be created in the target's folder.
  static std::unique_ptr<TemporaryOutput> create(const std::filesystem::path& target,
                                                 WriteFailure* failure);
  ~TemporaryOutput();
  TemporaryOutput(const TemporaryOutput&) = delete;
  TemporaryOutput& operator=(const TemporaryOutput&) = delete;

  // A buffered stream on the file, for encoders that write through stdio. Its writes reach the
  // file in pieces (winport/machine/WritePieces.h) however much one fwrite hands over. It appends
  // through the file's own descriptor; where it goes back in the file (a header completed at the
  // end), it writes through a descriptor opened for that (winport/machine/ForwardWrites.h).
  std::FILE* file() const { return file_; }
  // A path by which this process can open the file itself, for a library that opens by name.
  std::string reopenPath() const { return committed_.reopenPath(); }

  // Writes out the stream's buffer, flushes the file and renames it to the target (replacing a
  // file of that name). False when the data could not be written out or placing it failed; the
  // file is then dropped.
  bool commit();
  // The errno with which the system refused a write of the stream (appending or going back), or
  // else the flush or the naming at commit(); 0 while it refused none.
  int systemError() const;

 private:
  explicit TemporaryOutput(winport::machine::CommittedFile committed);
  bool closeStream() noexcept;
  static ssize_t writeToFile(void* cookie, const char* data, std::size_t size);
  static int seekInFile(void* cookie, off64_t* offset, int whence);

  winport::machine::CommittedFile committed_;  // the stream writes through it: declared first
  winport::machine::ForwardWrites writes_;     // where the stream writes next, and through what
  std::unique_ptr<char[]> buffer_;
  std::FILE* file_;
  int rewriteError_ = 0;  // errno of a write or seek that went back in the file and failed
  int commitError_ = 0;
};

}  // namespace engine
