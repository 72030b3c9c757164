/*
 * Runs shell commands through popen and returns their standard output. runOrThrow turns a non-zero
 * status into an exception, and quoted wraps a path in single quotes for the shell.
 */
#include "tests/support/Command.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace tests::support {

std::string run(const std::string& command, int* status) {
  // pclose runs from the unique_ptr's deleter when the inner block ends, even if append throws.
  // *status is set only then, before run returns, and -1 means the command did not exit normally.
  struct PipeCloser {
    int* status;
    void operator()(std::FILE* pipe) const {
      const int result = pclose(pipe);
      if (status != nullptr) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    }
  };
  std::string output;
  {
    std::unique_ptr<std::FILE, PipeCloser> pipe(popen(command.c_str(), "r"), PipeCloser{status});
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::array<char, 1 << 16> buffer;
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) {
      output.append(buffer.data(), got);
    }
  }
  return output;
}

void runOrThrow(const std::string& command) {
  int status = 0;
  run(command, &status);
  if (status != 0) throw std::runtime_error("failed: " + command);
}

std::string quoted(const std::filesystem::path& path) {
  std::string result = "'";
  // Inside single quotes only the quote itself is special, so each ' becomes '\'' (close, escaped
  // quote, reopen). For example, it's becomes 'it'\''s'.
  for (const char c : path.string()) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

}  // namespace tests::support
