// The run behind "Cut" through a host over plain data, the real engine and the program's own
// message-box object: its messages in order as the message-box seam records them, which rows get
// a job, and what the window may do while a job serves the event loop.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cutter/job/JobDriver.h"
#include "tests/cutter/job/PlainRunHost.h"
#include "tests/cutter/job/RegisteredEngine.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/SeamLog.h"
#include "tests/support/TemporaryFolder.h"
#include "vendor/msgbox/MessageBoxObject.h"
#include "winport/text/PathText.h"

namespace cutter {
namespace {

using std::filesystem::path;
using test::PlainRunHost;
using Lines = std::vector<std::string>;

// The seam records each message as caption, tab, text, tab, number; the completion message has an
// empty caption and the number 0.
const std::string kCompleted = " \tConversion is completed\t0";

QString text(const path& file) { return winport::text::pathText(file.string()); }

// Sorted entry names of a folder. The error_code overload turns a missing folder into an empty
// list instead of an exception, so a run that never created "out" compares equal to an empty
// vector.
std::vector<std::string> namesIn(const path& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The suite makes three 1 s mono 22050 Hz sweeps shared by every test; each test gets its own
// engine, host, output folder and driver.
class JobDriverTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(test::registerEngine());
    inputs_ = new tests::support::TemporaryFolder;
    for (const char* name : {"a.wav", "b.wav", "c.wav"})
      tests::support::makeSweepWav(*inputs_ / name, 22050, 1, 1);
  }
  static void TearDownTestSuite() { delete inputs_; }

  void SetUp() override {
    ASSERT_TRUE(test::startEngine(engine_));
    // "out/" is not created here; when outputs appear there, the run made the folder.
    host_.outputFolder = text(folder_.path()) + "/out/";
  }

  // A row as the window holds it: the input path, then start and end as texts, 0..500 ms unless
  // given.
  static RunRow row(const path& input, const char* startMs = "0", const char* endMs = "500") {
    return {text(input), QString::fromUtf8(startMs), QString::fromUtf8(endMs)};
  }
  static path input(const char* name) { return *inputs_ / name; }
  path out() const { return folder_ / "out"; }

  static inline tests::support::TemporaryFolder* inputs_ = nullptr;
  // Members are built in declaration order, so the message log and the message-box class exist
  // before the driver, and driver_ comes last so it gets an engine and host that are already
  // constructed.
  tests::support::SeamLog messages_{"WINPORT_MSGBOX_LOG"};
  winport::com::LocalClassRegistration messageBoxClass_ = msgbox::registerMessageBoxObject();
  tests::support::TemporaryFolder folder_;
  EngineObjects engine_;
  PlainRunHost host_;
  JobDriver driver_{engine_, host_, host_};
};

TEST_F(JobDriverTest, TheRunsMessagesInOrder) {
  struct Scenario {
    const char* what;
    std::function<void(PlainRunHost&)> setUp;
    Lines messages;
    std::vector<std::string> outputs;
    // Each job sets a busy text and then an empty one, so a run with n jobs leaves 2n status
    // texts, n of them empty.
    int jobs;  // jobs started, each with its busy text
  };
  // Only the first row's input is checked up front: a missing first input stops the run with no
  // job even though a.wav follows. The MP3 and OGG cases run one job that reports the incompatible
  // parameters, then the run ends with no output.
  const Scenario scenarios[] = {
      {"no rows", [](PlainRunHost&) {}, {" \tPlease add files first\t16"}, {}, 0},
      {"missing first input",
       [](PlainRunHost& h) {
         h.rows = {row(input("missing.wav")), row(input("a.wav"))};
       },
       {" \tInput audio file does not exists\t16"},
       {},
       0},
      {"no output folder",
       [](PlainRunHost& h) {
         h.rows = {row(input("a.wav"))};
         h.outputFolder.clear();
       },
       {" \tPlease Select Output folder\t16"},
       {},
       0},
      {"MP3 320 at 24000 Hz",
       [](PlainRunHost& h) {
         h.rows = {row(input("a.wav")), row(input("b.wav")), row(input("c.wav"))};
         h.format = OutputFormat::MP3;
         h.frequencyHz = 24000;
         h.bitRateKbps = 320;
       },
       {"Brenlow Snipwell\tUncompatible MP3 parameters\t0", kCompleted},
       {},
       1},
      {"OGG stereo 32 at 32000 Hz",
       [](PlainRunHost& h) {
         h.rows = {row(input("a.wav")), row(input("b.wav"))};
         h.format = OutputFormat::OGG;
         h.frequencyHz = 32000;
         h.channels = 2;
         h.bitRateKbps = 32;
       },
       {"Brenlow Snipwell\tUncompatible OGG parameters\t0", kCompleted},
       {},
       1},
      {"completed",
       [](PlainRunHost& h) {
         h.rows = {row(input("a.wav")), row(input("b.wav"))};
       },
       {kCompleted},
       {"a.wav", "b.wav"},
       2},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.what);
    // Each scenario gets a fresh log, host and driver so its messages and status texts start
    // empty; out/ is removed at the end for the next one.
    tests::support::SeamLog messages("WINPORT_MSGBOX_LOG");
    PlainRunHost host;
    host.outputFolder = host_.outputFolder;
    s.setUp(host);
    JobDriver driver(engine_, host, host);
    driver.Command3_Click();
    EXPECT_EQ(messages.lines(), s.messages);
    EXPECT_EQ(namesIn(out()), s.outputs);
    EXPECT_EQ(std::count(host.statusTexts.begin(), host.statusTexts.end(), QString()), s.jobs);
    EXPECT_EQ(host.statusTexts.size(), 2u * s.jobs);
    EXPECT_FALSE(host.busy);
    std::filesystem::remove_all(out());
  }
}

TEST_F(JobDriverTest, WithoutReaderAndWriterAWavRunWritesNothingAndAnMp3RunStopsAtOnce) {
  // Default-constructed engine objects: the WAV run still completes, and the MP3 run stops after
  // its first job, giving three jobs and six status texts in all.
  EngineObjects noReaderOrWriter;
  JobDriver driver(noReaderOrWriter, host_, host_);
  host_.rows = {row(input("a.wav")), row(input("b.wav"))};
  driver.Command3_Click();
  host_.format = OutputFormat::MP3;
  driver.Command3_Click();
  EXPECT_EQ(messages_.lines(),
            (Lines{kCompleted, "Brenlow Snipwell\tUncompatible MP3 parameters\t0", kCompleted}));
  EXPECT_EQ(namesIn(out()), std::vector<std::string>{});
  EXPECT_EQ(host_.statusTexts.size(), 2u * 3u);
}

TEST_F(JobDriverTest, RowsThatCannotBeCutAreSkippedAndTheRunGoesOn) {
  // Skipped rows: a missing file, a start of "1,5", and an empty end. The run carries on, writes
  // only a and c, and leaves the last row's bounds in CutStartMs and CutEndMs.
  host_.rows = {row(input("a.wav")), row(input("missing.wav")), row(input("b.wav"), "1,5"),
                row(input("b.wav"), "0", ""), row(input("c.wav"), "250", "750")};
  driver_.Command3_Click();
  EXPECT_EQ(messages_.lines(), Lines{kCompleted});
  EXPECT_EQ(namesIn(out()), (std::vector<std::string>{"a.wav", "c.wav"}));
  EXPECT_EQ(driver_.CutStartMs, 250);
  EXPECT_EQ(driver_.CutEndMs, 750);
}

TEST_F(JobDriverTest, TheFirstInputMustBeAnExistingRegularFileTakenLiterally) {
  const path folder = folder_.path();
  std::filesystem::copy_file(input("a.wav"), folder / ".hidden.wav");
  std::filesystem::copy_file(input("a.wav"), folder / "a1.wav");
  std::filesystem::create_symlink(input("a.wav"), folder / "link.wav");
  std::filesystem::create_symlink(folder / "gone.wav", folder / "broken.wav");
  std::filesystem::create_directory(folder / "dir.wav");
  const std::string missing = " \tInput audio file does not exists\t16";
  const struct {
    const char* name;
    const std::string& message;
  } cases[] = {{".hidden.wav", kCompleted}, {"link.wav", kCompleted}, {"broken.wav", missing},
               {"dir.wav", missing},        {"a?.wav", missing},      {"a*.wav", missing}};
  for (const auto& c : cases) {
    host_.rows = {row(folder / c.name)};
    driver_.Command3_Click();
    EXPECT_EQ(messages_.lines().back(), c.message) << c.name;
  }
}

TEST_F(JobDriverTest, WhileAJobServesTheEventLoopCutDoesNothingAndChangesCountFromThen) {
  host_.rows = {row(input("a.wav")), row(input("b.wav")), row(input("c.wav"))};
  int services = 0;
  // Only the first service acts. A Click then must not start a second run (there is still only one
  // completion message). The WMA format applies to b, the next row, and removing c before its turn
  // means c gets no job, so two services happen in all.
  host_.onServe = [&] {
    if (++services > 1) return;
    EXPECT_TRUE(driver_.running());
    driver_.Command3_Click();  // a second run would start at row 1 again
    host_.format = OutputFormat::WMA;
    host_.rows.pop_back();  // the last row is deleted before its turn
  };
  driver_.Command3_Click();
  EXPECT_FALSE(driver_.running());
  EXPECT_EQ(services, 2);
  EXPECT_EQ(messages_.lines(), Lines{kCompleted});
  EXPECT_EQ(namesIn(out()), (std::vector<std::string>{"a.wav", "b.wma"}));
}

TEST_F(JobDriverTest, EndingTheProgramDuringARunLeavesNoUnfinishedOutput) {
  host_.rows = {row(input("a.wav")), row(input("b.wav"))};
  // Abandoning during the first job's service leaves no file, shows no message, and leaves only
  // that job's busy text and its empty text.
  host_.onServe = [&] { driver_.abandon(); };
  driver_.Command3_Click();
  EXPECT_EQ(namesIn(out()), std::vector<std::string>{});
  EXPECT_EQ(messages_.lines(), Lines{});
  EXPECT_EQ(host_.statusTexts, (std::vector<QString>{"Cut/Convert a.wav Please wait...", ""}));
}

TEST_F(JobDriverTest, ARunReachesItsLastRowHoweverManyThereAre) {
  constexpr int kRows = 32768;  // one past what a 16-bit position could address
  // Every middle row is missing and is skipped; only the first and last rows give outputs, so the
  // run must walk all 32768 rows.
  host_.rows.assign(kRows, row(folder_ / "missing.wav"));
  host_.rows.front() = row(input("a.wav"));
  host_.rows.back() = row(input("c.wav"));
  driver_.Command3_Click();
  EXPECT_EQ(namesIn(out()), (std::vector<std::string>{"a.wav", "c.wav"}));
  EXPECT_EQ(messages_.lines(), Lines{kCompleted});
}

}  // namespace
}  // namespace cutter
