// The help file as the build places it beside the cutter, read back by an independent CHM reader.

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/Command.h"
#include "tests/support/TemporaryFolder.h"

namespace cutter::test {
namespace {

using tests::support::quoted;

const char* const kPages[] = {"index.html",  "adding.html",  "range.html",
                              "format.html", "cutting.html", "messages.html"};

std::string fileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The reader lists every page, the table of contents names each of them, and the messages page
// explains every message the program shows.
TEST(HelpFile, IsACompiledHelpFileWithItsPagesAndContents) {
  const std::filesystem::path helpFile = CUTTER_HELP_FILE;
  int status = -1;
  const std::string listing = tests::support::run("enum_chmLib " + quoted(helpFile), &status);
  ASSERT_EQ(status, 0) << listing;
  EXPECT_NE(listing.find("/contents.hhc"), std::string::npos) << listing;
  for (const char* page : kPages)
    EXPECT_NE(listing.find(std::string("/") + page), std::string::npos) << page;

  const tests::support::TemporaryFolder folder;
  tests::support::runOrThrow("extract_chmLib " + quoted(helpFile) + " " + quoted(folder.path()) +
                             " >/dev/null");
  const std::string contents = fileText(folder / "contents.hhc");
  for (const char* page : kPages)
    EXPECT_NE(contents.find(std::string("value=\"") + page + "\""), std::string::npos) << page;

  const std::string messages = fileText(folder / "messages.html");
  for (const char* message :
       {"Please add files first", "Input audio file does not exists", "Please Select Output folder",
        "Uncompatible MP3 parameters", "Uncompatible OGG parameters", "Conversion is completed",
        "End time must be larger than start time"})
    EXPECT_NE(messages.find(message), std::string::npos) << message;
}

}  // namespace
}  // namespace cutter::test
