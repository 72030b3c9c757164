// A skipped step is silent for the user and, when its logging category is on, says where it
// failed, which input file it was about and why.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "cutter/job/CutJob.h"
#include "cutter/job/FolderScan.h"
#include "cutter/job/Steps.h"
#include "tests/cutter/job/LogCapture.h"
#include "tests/cutter/job/RegisteredEngine.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace cutter {
namespace {

using test::LogCapture;

class NoHost final : public JobHost {
 public:
  void showBusy(const QString&) override {}
  void showIdle() override {}
  void showStandardMessage(const QString&) override {}
  void serveEventLoop() override {}
};

TEST(Steps, AFailingStepIsLoggedWithItsPlaceAndReasonOnlyWhenAskedFor) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "category on" : "category off");
    const LogCapture log(on);
    const unsigned line = __LINE__ + 1;
    EXPECT_FALSE(runStep([] { throw StepFailed("the reason"); }));
    EXPECT_TRUE(runStep([] {}));
    if (!on) {
      EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();
      continue;
    }
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("brenlow.cutter.steps: step at %1:%2 "
                                                         "failed: the reason")
                                              .arg(QString::fromUtf8(__FILE__))
                                              .arg(line)});
  }
}

// The innermost named input is the one a skipped step names; once its scope ends, the step names
// the input around it again, or none.
TEST(Steps, ASkippedStepNamesTheInnermostInputOfItsThread) {
  const LogCapture log(true);
  const auto fail = [] { runStep([] { throw StepFailed("why"); }); };
  {
    const StepInput outer(QStringLiteral("/music/outer.wav"));
    {
      const StepInput inner(QStringLiteral("/music/in \"quotes\".mp3"));
      fail();
    }
    fail();
  }
  fail();
  ASSERT_EQ(log.messages().size(), 3) << log.messages().join('\n').toStdString();
  EXPECT_TRUE(log.messages()[0].endsWith(R"( failed for "/music/in "quotes".mp3": why)"));
  EXPECT_TRUE(log.messages()[1].endsWith(R"( failed for "/music/outer.wav": why)"));
  EXPECT_TRUE(log.messages()[2].endsWith(" failed: why"));
}

TEST(Steps, AJobWithoutTheEngineLogsEachStepItSkips) {
  const LogCapture log(true);
  EngineObjects noEngine;
  PlainJobSettings settings;
  settings.outputFolder = QStringLiteral("/nonexistent/");
  NoHost host;
  EXPECT_EQ(runCutJob(noEngine, settings, host, QStringLiteral("/nonexistent/a.wav"), 0, 1000),
            JobEnd::Skipped);
  // Opening the input, setting the format and closing the input were skipped, each naming the
  // row's file.
  EXPECT_EQ(
      log.messages()
          .filter(R"( failed for "/nonexistent/a.wav": the engine object could not be created)")
          .size(),
      3)
      << log.messages().join('\n').toStdString();
  EXPECT_EQ(log.messages().size(), 3) << log.messages().join('\n').toStdString();
}

// A job whose output the system refuses, on a full disk or under a name longer than a name may be,
// logs the system's reason at each step that failed. The disk fills as a limit on the size of the
// files the job's process makes: a write past it fails with EFBIG where a full disk gives ENOSPC.
TEST(Steps, AnOutputTheSystemRefusesIsLoggedWithTheSystemsReason) {
  ASSERT_TRUE(test::registerEngine());
  const tests::support::TemporaryFolder folder;
  const std::filesystem::path wav = folder / "in.wav";
  tests::support::makeSweepWav(wav, 22050, 1, 1);
  // The output is named as the input with ".wav" for ".rm": a byte longer than a name may be.
  const std::filesystem::path longNamed = folder / (std::string(252, 'n') + ".rm");
  tests::support::encodeWithFfmpeg(wav, longNamed, "-c:a ac3 -b:a 192k");
  std::filesystem::create_directory(folder / "out");
  const struct {
    std::filesystem::path input;
    std::int64_t fileSizeLimit;
    const char* failure;
  } cases[] = {
      {wav, 4096, "engine call failed: File too large (0x800700DF)"},
      {longNamed, std::numeric_limits<std::int64_t>::max(),
       "engine call failed: File name too long (0x800700CE)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failure);
    const std::optional<int> exitStatus =
        tests::support::exitStatusUnderFileSizeLimit(c.fileSizeLimit, [&] {
          const LogCapture log(true);
          EngineObjects engine;
          if (!test::startEngine(engine)) return 2;
          PlainJobSettings settings;
          settings.outputFolder = QString::fromStdString((folder / "out").string()) + '/';
          NoHost host;
          runCutJob(engine, settings, host, QString::fromStdString(c.input.string()), 0, 1000);
          if (!log.messages().filter(c.failure).isEmpty()) return 0;
          // What was logged instead shows in the test's output.
          std::fprintf(stderr, "%s\n", qPrintable(log.messages().join('\n')));
          return 1;
        });
    if (!exitStatus) GTEST_SKIP() << "this machine lets no process limit the size of its files";
    EXPECT_EQ(*exitStatus, 0);
  }
}

TEST(Steps, AFileTheFolderScanCouldNotAddIsNamedInItsLine) {
  const tests::support::TemporaryFolder folder;
  for (const char* name : {"a.wav", "b.wav"}) std::ofstream(folder / name).put('x');
  const LogCapture log(true);
  FindFiles(folder, "*.wav", [](const std::filesystem::path& file) {
    if (file.filename() == "b.wav") throw StepFailed("unreadable");
  });
  const QString b = QString::fromStdString((folder / "b.wav").string());
  ASSERT_EQ(log.messages().size(), 1) << log.messages().join('\n').toStdString();
  EXPECT_TRUE(log.messages()[0].endsWith(" failed for \"" + b + "\": unreadable"))
      << log.messages()[0].toStdString();
}

}  // namespace
}  // namespace cutter
