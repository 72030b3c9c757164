/*
 * Opens the folder of the target below the destination without following links, and creates the
 * CommittedFile inside it. Afterwards the object only counts the bytes that were written and hands
 * commit() to that file.
 */
#include "installer/StagedFile.h"

#include <fcntl.h>

namespace installer {

namespace {

using winport::machine::UniqueFd;

UniqueFd openFolder(const std::filesystem::path& destination, const std::filesystem::path& folder) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  // An entry without folder parts is created directly in the destination, which is opened by its
  // path as given.
  if (folder.empty()) return UniqueFd(::open(destination.c_str(), kFlags));
  return winport::machine::openNoFollow(destination, folder, kFlags);
}

}  // namespace

std::optional<StagedFile> StagedFile::create(const std::filesystem::path& destination,
                                             const std::filesystem::path& relative) {
  auto file = winport::machine::CommittedFile::create(
      openFolder(destination, relative.parent_path()), relative.filename().string(), 0644);
  if (!file) return std::nullopt;
  return StagedFile(std::move(*file));
}

void StagedFile::write(std::span<const std::byte> bytes) {
  // Only bytes from writes that succeeded are counted, so size() can be less than the total handed
  // in.
  if (file_.write(bytes)) size_ += static_cast<std::int64_t>(bytes.size());
}

bool StagedFile::commit() { return file_.commit(); }

}  // namespace installer
