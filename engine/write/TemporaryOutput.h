#pragma once
// A new file beside its target under a unique temporary name, moved to the target name only by
// commit(). Until then the target is untouched; destruction without commit removes the file.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class TemporaryOutput {
 public:
  // Null (with a reason in *error) when the file cannot be created in the target's folder.
  static std::unique_ptr<TemporaryOutput> create(const std::filesystem::path& target,
                                                 std::string* error);
  ~TemporaryOutput();
  TemporaryOutput(const TemporaryOutput&) = delete;
  TemporaryOutput& operator=(const TemporaryOutput&) = delete;

  std::FILE* file() const { return file_; }
  const std::filesystem::path& temporaryPath() const { return temporaryPath_; }

  // Closes the file and renames it to the target (replacing a file of that name). False when the
  // data could not be written out or the rename failed; the temporary file is then removed.
  bool commit();

 private:
  TemporaryOutput(std::FILE* file, std::filesystem::path temporaryPath,
                  std::filesystem::path target);
  void discard() noexcept;

  std::FILE* file_;
  std::filesystem::path temporaryPath_;
  std::filesystem::path target_;
  std::unique_ptr<char[]> buffer_;
};

}  // namespace engine
