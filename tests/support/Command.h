#pragma once
// Gives a test the independent tools of the machine (ffmpeg, ffprobe, sox, ...): a shell command
// run to its end with its standard output, and paths quoted for the shell.

#include <filesystem>
#include <string>

namespace tests::support {

// Runs a shell command; its standard output, and its exit status in *status when given.
std::string run(const std::string& command, int* status = nullptr);
// Runs a shell command and throws std::runtime_error naming it when it does not exit with 0.
void runOrThrow(const std::string& command);
// The path quoted for the shell.
std::string quoted(const std::filesystem::path& path);

}  // namespace tests::support
