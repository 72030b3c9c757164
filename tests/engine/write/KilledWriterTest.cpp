// A conversion killed at any point: the output's name holds the file that was there before (or no
// file) or the complete output, and the folder holds nothing else, not even a hidden piece.

#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "engine/write/AudioWriter.h"
#include "engine/write/WmaLibrary.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileContents.h"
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

TEST(KilledConversion, LeavesThePreviousOrTheCompleteOutputAndNothingElse) {
  std::string error;
  const std::shared_ptr<const WmaLibrary> wma = WmaLibrary::load(ENGINEWMA_FOLDER, &error);
  ASSERT_NE(wma, nullptr) << error;
  const std::pair<const char*, OutputFormat> outputs[] = {
      {"long.mp3", coded(OutputKind::Mp3Cbr, 128)},
      {"long.wav", coded(OutputKind::Pcm, 0)},
      {"long.ogg", coded(OutputKind::Ogg, 128)},
      {"long.wma", wmaOutputFormat(*wma, 41)},
  };
  const KillPoint killPoints[] = {
      {1, false}, {kSeconds / 2, true}, {kSeconds + 1, false}, {kSeconds + 1, true}};
  for (const auto& [name, format] : outputs) {
    const tests::support::TemporaryFolder reference;
    convert(reference / name, format, wma, [] {});
    const std::string complete = tests::support::fileBytes(reference / name);
    ASSERT_FALSE(complete.empty()) << name;

    const tests::support::TemporaryFolder folder;
    const fs::path target = folder / name;
    for (const KillPoint& point : killPoints) {
      fs::remove(target);
      if (point.previousOutput) std::ofstream(target, std::ios::binary) << kPreviousOutput;
      const bool killed = tests::support::killAfterSteps(
          point.steps,
          [&](const std::function<void()>& step) { convert(target, format, wma, step); });
      EXPECT_TRUE(killed) << name << " ended before step " << point.steps;

      const std::string what = std::string(name) + " killed at step " + std::to_string(point.steps);
      const std::set<std::string> names = tests::support::namesIn(folder);
      if (names.empty()) {
        EXPECT_FALSE(point.previousOutput) << what << ": the previous output is gone";
        continue;
      }
      EXPECT_EQ(names, std::set<std::string>{name}) << what;
      if (!fs::exists(target)) continue;
      const std::string left = tests::support::fileBytes(target);
      EXPECT_TRUE(left == complete || (point.previousOutput && left == kPreviousOutput))
          << what << ": " << left.size() << " bytes under the output's name";
    }
  }
}

}  // namespace
}  // namespace engine
