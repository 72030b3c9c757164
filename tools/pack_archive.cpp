// pack-archive: appends an archive of the given files, and its trailer, to a copy of the installer.
//
//   pack-archive --executable <installer> --output <file>
//                [--title <text>] [--comment <text>] <file>...
//
// Each file becomes one entry named after its file name. Texts and names are given in UTF-8 and
// stored in Windows-1256; anything the installer would refuse is refused here. The output is
// written next to its final name and renamed into place, executable.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tools/ArchiveWriter.h"
#include "winport/machine/AnsiCodePage.h"
#include "winport/machine/DateNumber.h"

namespace {

namespace fs = std::filesystem;

// Title and comment default to empty and are still converted and written to the header.
struct Arguments {
  fs::path executable;
  fs::path output;
  std::string title;
  std::string comment;
  std::vector<fs::path> files;
};

// Anything not one of the four options counts as a file, so options and files may be mixed; a
// repeated option keeps its last value.
Arguments parseArguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // The lambda advances the shared i, so an option's value is not also read as a file; "--title"
    // as the last argument throws "--title needs a value".
    const auto value = [&]() -> std::string {
      if (++i >= argc) throw tools::PackError(std::string(argument) + " needs a value");
      return argv[i];
    };
    if (argument == "--executable") {
      arguments.executable = value();
    } else if (argument == "--output") {
      arguments.output = value();
    } else if (argument == "--title") {
      arguments.title = value();
    } else if (argument == "--comment") {
      arguments.comment = value();
    } else {
      arguments.files.emplace_back(argument);
    }
  }
  // The file list is not checked here; an empty list is refused by packArchive.
  if (arguments.executable.empty() || arguments.output.empty()) {
    throw tools::PackError(
        "usage: pack-archive --executable <installer> --output <file> [--title <text>] "
        "[--comment <text>] <file>...");
  }
  return arguments;
}

// bad() after the read tells a read error apart from the normal end of the file.
std::vector<std::byte> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw tools::PackError("cannot read " + path.string());
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw tools::PackError("cannot read " + path.string());
  const auto* first = reinterpret_cast<const std::byte*>(bytes.data());
  return {first, first + bytes.size()};
}

// An empty result means some character has no Windows-1256 form; the error quotes the UTF-8 text.
std::string toAnsi(const std::string& utf8, const std::string& what) {
  auto ansi = winport::machine::utf8ToAnsi(utf8);
  if (!ansi) throw tools::PackError(what + " \"" + utf8 + "\" has no Windows-1256 form");
  return *ansi;
}

void writeExecutable(const fs::path& output, const std::vector<std::byte>& image,
                     const std::vector<std::byte>& archive) {
  // Writing to "<output>.part" and renaming afterwards means a failed write throws before the
  // output name is replaced.
  const fs::path partial = output.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    out.write(reinterpret_cast<const char*>(archive.data()),
              static_cast<std::streamsize>(archive.size()));
    out.close();
    // Checked after close so that errors while flushing are caught too.
    if (!out) throw tools::PackError("cannot write " + partial.string());
  }
  // Read, write and execute for the owner; read and execute for group and others.
  fs::permissions(partial, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  fs::rename(partial, output);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Arguments arguments = parseArguments(argc, argv);
    std::vector<tools::PackedEntry> entries;
    for (const auto& file : arguments.files) {
      // Only the file name is kept, without its folder; entries follow the command-line order,
      // each dated by its last write time.
      entries.push_back({toAnsi(file.filename().string(), "the file name"), readFile(file),
                         winport::machine::dateNumberFromFileTime(fs::last_write_time(file))});
    }
    // The image's size is needed for the trailer value that packArchive writes.
    const auto image = readFile(arguments.executable);
    const auto archive =
        tools::packArchive(toAnsi(arguments.title, "the title"),
                           toAnsi(arguments.comment, "the comment"), entries, image.size());
    writeExecutable(arguments.output, image, archive);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pack-archive: %s\n", error.what());
    return 1;
  }
}
