#pragma once
// The name a CommittedFile has while it is written where the file system has no unnamed files (and
// for a moment while it replaces a file): the target's name hidden behind a dot, with the writer's
// process id and a count, ".<name>.<pid>-<count>". A writer killed before its commit leaves its
// piece under that name; the pid in it tells a piece still being written from one left behind.

#include <string>

namespace winport::machine {

// A hidden name for `name` that no other writer uses: this process's id and a count of its own.
std::string hiddenNameFor(const std::string& name);

// Removes from the folder open as `folder` the regular files under hidden names for `name` whose
// writers no longer run on this machine. Entries of any other name or kind, and the pieces of
// running writers, are left alone; whatever cannot be removed stays.
void removeLeftHiddenNames(int folder, const std::string& name);

}  // namespace winport::machine
