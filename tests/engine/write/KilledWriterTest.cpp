// A conversion killed at any point: the output's name holds the file that was there before (or no
// file) or the complete output. The folder holds nothing else, but for the complete output under
// a hidden name when the kill fell between naming it and renaming it over the previous one, or,
// where the file system has no unnamed files, the killed conversion's hidden piece; the next
// conversion to the same name removes either.

#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "engine/write/AudioWriter.h"
#include "engine/write/WmaLibrary.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileContents.h"
#include "tests/support/FuseFolder.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr int kSeconds = 6;  // written a second at a time
const std::string kPreviousOutput = "the output of an earlier run";

OutputFormat coded(OutputKind kind, int kbps) {
  OutputFormat format;
  format.kind = kind;
  format.sampleRate = kRate;
  format.channels = 2;
  format.kbps = kbps;
  return format;
}

// Writes kSeconds of a tone to `target` a second at a time, stepping after each second and once
// more when it starts to close the output.
void convert(const fs::path& target, const OutputFormat& format,
             const std::shared_ptr<const WmaLibrary>& wma, const std::function<void()>& step) {
  static const std::vector<std::int16_t> second = tests::support::sine(kRate, 2, kRate);
  auto writer = createWriter(target, format, {kRate, 2}, wma);
  for (int i = 0; writer && i < kSeconds; ++i) {
    writer->write(second.data(), kRate);
    step();
  }
  step();
  if (writer) writer->close();
}

struct KillPoint {
  int steps;  // kSeconds + 1: while the output is closed and put in place
  bool previousOutput;
};

class KilledConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    wma_ = WmaLibrary::load(ENGINEWMA_FOLDER, &error);
    ASSERT_NE(wma_, nullptr) << error;
    outputs_ = {
        {"long.mp3", coded(OutputKind::Mp3Cbr, 128)},
        {"long.wav", coded(OutputKind::Pcm, 0)},
        {"long.ogg", coded(OutputKind::Ogg, 128)},
        {"long.wma", wmaOutputFormat(*wma_, 41)},
    };
  }

  std::shared_ptr<const WmaLibrary> wma_;
  std::vector<std::pair<std::string, OutputFormat>> outputs_;
};

TEST_F(KilledConversion, LeavesThePreviousOrTheCompleteOutputAndNothingTheNextConversionKeeps) {
  const KillPoint killPoints[] = {
      {1, false}, {kSeconds / 2, true}, {kSeconds + 1, false}, {kSeconds + 1, true}};
  for (const auto& [name, format] : outputs_) {
    const tests::support::TemporaryFolder reference;
    convert(reference / name, format, wma_, [] {});
    const std::string complete = tests::support::fileBytes(reference / name);
    ASSERT_FALSE(complete.empty()) << name;

    const tests::support::TemporaryFolder folder;
    const fs::path target = folder / name;
    for (const KillPoint& point : killPoints) {
      fs::remove(target);
      if (point.previousOutput) std::ofstream(target, std::ios::binary) << kPreviousOutput;
      const bool killed = tests::support::killAfterSteps(
          point.steps,
          [&](const std::function<void()>& step) { convert(target, format, wma_, step); });
      EXPECT_TRUE(killed) << name << " ended before step " << point.steps;

      const std::string what = name + " killed at step " + std::to_string(point.steps);
      for (const std::string& other : tests::support::namesIn(folder)) {
        if (other == name) continue;
        // Killed in the moment between naming the complete output and renaming it over the
        // previous one, the writer leaves it under its hidden name.
        EXPECT_TRUE(point.steps == kSeconds + 1 && point.previousOutput &&
                    tests::support::pieceFor(other) == name &&
                    tests::support::fileBytes(folder / other) == complete)
            << what << ": " << other;
      }
      if (!fs::exists(target)) {
        EXPECT_FALSE(point.previousOutput) << what << ": the previous output is gone";
        continue;
      }
      const std::string left = tests::support::fileBytes(target);
      EXPECT_TRUE(left == complete || (point.previousOutput && left == kPreviousOutput))
          << what << ": " << left.size() << " bytes under the output's name";
    }
    // Whatever the kills left, the next output of the same name leaves that output alone.
    convert(target, format, wma_, [] {});
    EXPECT_EQ(tests::support::namesIn(folder), std::set<std::string>{name});
  }
}

TEST_F(KilledConversion, LeavesAHiddenPieceThatTheNextConversionRemovesWhereNoFileIsUnnamed) {
  const tests::support::TemporaryFolder folder;
  const tests::support::FuseFolder served(folder, folder, {});
  if (!served.unavailable().empty()) GTEST_SKIP() << served.unavailable();
  if (tests::support::hasUnnamedFiles(folder)) {
    GTEST_SKIP() << "this FUSE file system has unnamed files, so no piece has a name";
  }
  for (const auto& [name, format] : outputs_) {
    const fs::path target = folder / name;
    ASSERT_TRUE(tests::support::killAfterSteps(
        kSeconds / 2,
        [&](const std::function<void()>& step) { convert(target, format, wma_, step); }))
        << name;
    const std::set<std::string> left = tests::support::namesIn(folder);
    ASSERT_EQ(left.size(), 1u) << name << ": the killed conversion's piece";
    EXPECT_EQ(tests::support::pieceFor(*left.begin()), name) << *left.begin();

    convert(target, format, wma_, [] {});
    EXPECT_EQ(tests::support::namesIn(folder), std::set<std::string>{name});
    fs::remove(target);
  }
}

}  // namespace
}  // namespace engine
