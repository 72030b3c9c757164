// Writes split into pieces put every byte where one write would have put it, at the descriptor's
// offset, for sizes on either side of a piece boundary.

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "tests/support/FileContents.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/machine/FileHelpers.h"
#include "winport/machine/WritePieces.h"

namespace winport::machine {
namespace {

// Bytes that differ from piece to piece, so a piece written twice or out of place shows.
std::string patterned(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  return bytes;
}

TEST(WritePieces, EveryByteLandsWhereOneWriteWouldPutIt) {
  const tests::support::TemporaryFolder folder;
  const std::size_t sizes[] = {0,
                               1,
                               kWritePieceBytes - 1,
                               kWritePieceBytes,
                               kWritePieceBytes + 1,
                               3 * kWritePieceBytes + 17};
  for (const std::size_t size : sizes) {
    const std::string bytes = patterned(size);
    const auto file = folder / ("pieces-" + std::to_string(size));
    const UniqueFd fd(::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    ASSERT_TRUE(fd);
    // After a head at the descriptor's offset: a piece written twice, skipped or out of place
    // changes the file.
    const std::string head = "head";
    ASSERT_TRUE(writeInPieces(fd.get(), std::as_bytes(std::span(head))));
    ASSERT_TRUE(writeInPieces(fd.get(), std::as_bytes(std::span(bytes)))) << size;
    const std::string expected = head + bytes;
    EXPECT_EQ(tests::support::fileBytes(file), expected) << size;
    EXPECT_EQ(::lseek(fd.get(), 0, SEEK_CUR), static_cast<off_t>(expected.size())) << size;
  }
}

}  // namespace
}  // namespace winport::machine
