#include "cutter/job/FolderScan.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "cutter/job/Steps.h"
#include "winport/text/PathText.h"

namespace cutter {
namespace {

struct FolderListing {
  std::vector<std::filesystem::path> files;    // matching regular files
  std::vector<std::filesystem::path> folders;  // real folders, not links to them
};

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool matchesPattern(std::string_view fileName, std::string_view pattern) {
  if (pattern.starts_with('*')) pattern.remove_prefix(1);
  if (fileName.size() < pattern.size()) return false;
  return std::equal(pattern.begin(), pattern.end(), fileName.end() - pattern.size(),
                    [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
}

enum class EntryKind { File, Folder, Other };

EntryKind kindOf(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  const std::filesystem::file_status own = entry.symlink_status(error);
  if (error) return EntryKind::Other;
  if (std::filesystem::is_directory(own)) return EntryKind::Folder;
  if (std::filesystem::is_regular_file(own)) return EntryKind::File;
  if (!std::filesystem::is_symlink(own)) return EntryKind::Other;
  // A link counts as the regular file it points to; a dangling link has no type.
  const std::filesystem::file_status target = entry.status(error);
  return !error && std::filesystem::is_regular_file(target) ? EntryKind::File : EntryKind::Other;
}

// A name as the usual Windows file system sorts it: every UTF-16 unit upper-cased on its own, so
// "_" and "[" come after the letters, not before them as with a lower-case fold.
std::u16string sortKey(const std::filesystem::path& path) {
  const QString name = winport::text::pathText(path.filename().native());
  std::u16string key;
  key.reserve(static_cast<std::size_t>(name.size()));
  for (const QChar unit : name) key.push_back(unit.toUpper().unicode());
  return key;
}

bool nameOrder(const std::filesystem::path& a, const std::filesystem::path& b) {
  const std::u16string keyA = sortKey(a);
  const std::u16string keyB = sortKey(b);
  return keyA != keyB ? keyA < keyB : a.filename().native() < b.filename().native();
}

// The folder's matching files and its subfolders, each in name order; nothing when the folder
// cannot be listed to its end.
FolderListing listFolder(const std::filesystem::path& folder, std::string_view pattern) {
  FolderListing listing;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::filesystem::directory_entry& entry = *entries;
    switch (kindOf(entry)) {
      case EntryKind::Folder:
        listing.folders.push_back(entry.path());
        break;
      case EntryKind::File:
        if (matchesPattern(entry.path().filename().native(), pattern))
          listing.files.push_back(entry.path());
        break;
      case EntryKind::Other:
        break;
    }
  }
  if (error) return {};
  std::sort(listing.files.begin(), listing.files.end(), nameOrder);
  std::sort(listing.folders.begin(), listing.folders.end(), nameOrder);
  return listing;
}

}  // namespace

void FindFiles(const std::filesystem::path& folder, std::string_view pattern,
               const std::function<void(const std::filesystem::path&)>& addFile) {
  // Folders still to scan, the next one last; a loop instead of recursion, so no depth of tree
  // can exhaust the stack.
  std::vector<std::filesystem::path> pending{folder};
  while (!pending.empty()) {
    const std::filesystem::path current = std::move(pending.back());
    pending.pop_back();
    FolderListing listing = listFolder(current, pattern);
    for (const std::filesystem::path& file : listing.files) {
      // The row of a file that fails is as complete as it got; the next file still gets its own.
      const StepInput named(winport::text::pathText(file.native()));
      runStep([&] { addFile(file); });
    }
    pending.insert(pending.end(), std::make_move_iterator(listing.folders.rbegin()),
                   std::make_move_iterator(listing.folders.rend()));
  }
}

}  // namespace cutter
