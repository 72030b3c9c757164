#include <cerrno>
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>

#include "winport/com/SystemStatus.h"

namespace winport::com {
namespace {

// Each common file error travels as the status of its Windows number, comes back as itself and
// reads as the system's text with the number; memory and argument errors are the statuses of
// those names.
TEST(SystemStatus, ASystemErrorTravelsAsItsWindowsNumberAndReadsAsTheSystemsText) {
  struct Case {
    int error;
    std::uint32_t status;
    const char* text;
  };
  const Case cases[] = {
      {ENOSPC, 0x80070070, "No space left on device (0x80070070)"},
      {EDQUOT, 0x8007050F, "Disk quota exceeded (0x8007050F)"},
      {EACCES, 0x80070005, "Permission denied (0x80070005)"},
      {ENOENT, 0x80070002, "No such file or directory (0x80070002)"},
      {ENAMETOOLONG, 0x800700CE, "File name too long (0x800700CE)"},
      {EROFS, 0x80070013, "Read-only file system (0x80070013)"},
      {EFBIG, 0x800700DF, "File too large (0x800700DF)"},
      {EIO, 0x8007045D, "Input/output error (0x8007045D)"},
      {EEXIST, 0x80070050, "File exists (0x80070050)"},
      {EMFILE, 0x80070004, "Too many open files (0x80070004)"},
      {ENOMEM, 0x8007000E, "out of memory (0x8007000E)"},
      {EINVAL, 0x80070057, "an argument is out of range (0x80070057)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Status status = statusFromErrno(c.error);
    EXPECT_EQ(static_cast<std::uint32_t>(status), c.status);
    EXPECT_FALSE(succeeded(status));
    EXPECT_EQ(errnoFromStatus(status), c.error);
    EXPECT_EQ(statusText(status), c.text);
  }
  EXPECT_EQ(statusFromErrno(ENOMEM), kOutOfMemory);
  EXPECT_EQ(statusFromErrno(EINVAL), kInvalidArgument);
  // Windows does not tell the two apart.
  EXPECT_EQ(statusFromErrno(EPERM), statusFromErrno(EACCES));
}

TEST(SystemStatus, OtherErrorsAndStatusesSayWhatTheyCan) {
  for (const int error : {0, ENOTDIR, EISDIR, ELOOP}) {
    EXPECT_EQ(statusFromErrno(error), kFail) << error;
  }
  EXPECT_EQ(statusText(kFail), "unspecified failure (0x80004005)");
  EXPECT_EQ(statusText(kPointer), "a pointer argument is null (0x80004003)");
  EXPECT_EQ(statusText(kClassNotRegistered), "the class is not registered (0x80040154)");
  EXPECT_EQ(errnoFromStatus(kFail), std::nullopt);
  // Numbers nobody here gives a meaning: a Windows error without an errno, and any other status.
  for (const auto& [number, text] :
       {std::pair{0x80070020u, "0x80070020"}, std::pair{0x8000FFFFu, "0x8000FFFF"}}) {
    const auto status = static_cast<Status>(number);
    EXPECT_EQ(errnoFromStatus(status), std::nullopt) << text;
    EXPECT_EQ(statusMeaning(status), "") << text;
    EXPECT_EQ(statusText(status), text);
  }
}

}  // namespace
}  // namespace winport::com
