#pragma once
// Whether a path names a file this process has open, through any of its file descriptors (so
// inputs opened by any library of the process count). Used to keep an output from overwriting an
// input that is being read.

#include <filesystem>

namespace engine {

// True when `path` exists and is the same file (device and inode, links followed) as a file
// open in this process.
bool isOpenInThisProcess(const std::filesystem::path& path);

}  // namespace engine
