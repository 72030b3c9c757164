#pragma once
// Standard error (descriptor 2) going to a file, for a test that checks what a call writes there.

#include <filesystem>
#include <string>

namespace tests::support {

// Standard error goes to `file` from construction until text() or destruction.
class CapturedStandardError {
 public:
  explicit CapturedStandardError(std::filesystem::path file);
  CapturedStandardError(const CapturedStandardError&) = delete;
  CapturedStandardError& operator=(const CapturedStandardError&) = delete;
  ~CapturedStandardError();

  // What was written meanwhile; standard error is put back first.
  std::string text();

 private:
  void restore();

  std::filesystem::path file_;
  int saved_;
};

}  // namespace tests::support
