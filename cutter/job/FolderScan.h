#pragma once
// The recursive folder scan behind the "Add Folder" commands. Depth first: a folder's own
// matching files come before the files of its subfolders; within a folder, files and subfolders
// follow their names without regard to letter case (the order in which the usual Windows file
// system lists a folder; a raw folder read on Linux has no meaningful order).
//
// Only regular files are listed (a link to a regular file counts as one); links to folders are not
// followed, so a link loop cannot hold the scan. An entry whose type cannot be determined (a
// dangling link, a file removed during the scan) is passed over, and a folder that cannot be listed
// adds nothing while the rest of the tree is still scanned. Names starting with "." are included.

#include <filesystem>
#include <functional>
#include <string_view>

namespace cutter {

// Calls addFile with folder/name for every file of the tree that matches the pattern "*<end>" (the
// name ends with <end>, compared without regard to letter case: "*.rm" matches "Song.RM", not
// "song.rmvb"), in scan order. An exception from addFile is the caller's failure for that one
// file: the scan goes on with the next.
void FindFiles(const std::filesystem::path& folder, std::string_view pattern,
               const std::function<void(const std::filesystem::path&)>& addFile);

}  // namespace cutter
