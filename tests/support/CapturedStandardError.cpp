/*
 * Points descriptor 2 at a file for as long as the object is active. The constructor keeps a
 * duplicate of the old descriptor in saved_. restore() puts it back once, and text() restores
 * before reading the file, so the file is read after redirection has ended.
 */
#include "tests/support/CapturedStandardError.h"

#include <fcntl.h>
#include <unistd.h>

#include "tests/support/FileContents.h"

namespace tests::support {

CapturedStandardError::CapturedStandardError(std::filesystem::path file)
    : file_(std::move(file)), saved_(::dup(STDERR_FILENO)) {
  const int capture = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(capture, STDERR_FILENO);
  ::close(capture);
}

CapturedStandardError::~CapturedStandardError() { restore(); }

std::string CapturedStandardError::text() {
  restore();
  return fileBytes(file_);
}

void CapturedStandardError::restore() {
  if (saved_ < 0) return;
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
  // -1 marks the redirection as ended, so the destructor after text() does nothing.
  saved_ = -1;
}

}  // namespace tests::support
