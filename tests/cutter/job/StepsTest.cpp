// A skipped step is silent for the user and, when its logging category is on, says where it
// failed, which input file it was about and why.

#include <fstream>

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "cutter/job/CutJob.h"
#include "cutter/job/FolderScan.h"
#include "cutter/job/Steps.h"
#include "tests/cutter/job/LogCapture.h"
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
