// A skipped step is silent for the user and, when its logging category is on, says where and why
// it failed.

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "cutter/job/CutJob.h"
#include "cutter/job/Steps.h"

namespace cutter {
namespace {

// Collects what the program logs while it lives, with the steps' category on or off.
class LogCapture {
 public:
  explicit LogCapture(bool stepsOn) {
    QLoggingCategory::setFilterRules(stepsOn ? QStringLiteral("brenlow.cutter.steps=true")
                                             : QString());
    messages_ = new QStringList;
    previous_ = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& context, const QString& message) {
          messages_->append(QString::fromUtf8(context.category) + QStringLiteral(": ") + message);
        });
  }
  ~LogCapture() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules(QString());
    delete messages_;
  }
  const QStringList& messages() const { return *messages_; }

 private:
  static inline QStringList* messages_ = nullptr;
  QtMessageHandler previous_ = nullptr;
};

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
    EXPECT_FALSE(runStep([] { throw StepFailed("the reason"); }));
    EXPECT_TRUE(runStep([] {}));
    if (!on) {
      EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();
      continue;
    }
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages()[0].startsWith("brenlow.cutter.steps: step at "));
    EXPECT_TRUE(log.messages()[0].contains("StepsTest.cpp:"));
    EXPECT_TRUE(log.messages()[0].endsWith(" failed: the reason"));
  }
}

TEST(Steps, AJobWithoutTheEngineLogsEachStepItSkips) {
  const LogCapture log(true);
  EngineObjects noEngine;
  PlainJobSettings settings;
  settings.outputFolder = QStringLiteral("/nonexistent/");
  NoHost host;
  EXPECT_EQ(runCutJob(noEngine, settings, host, QStringLiteral("/nonexistent/a.wav"), 0, 1000),
            JobEnd::Skipped);
  // Opening the input, setting the format and closing the input were skipped.
  EXPECT_EQ(log.messages().filter("the engine object could not be created").size(), 3)
      << log.messages().join('\n').toStdString();
}

}  // namespace
}  // namespace cutter
