// The job list over a real list view and the real engine: rows from the open dialog and from
// folder scans, their columns, icons and order, and Delete / Delete All.

#include <fstream>

#include <QGuiApplication>
#include <QHeaderView>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "cutter/BrowseForFolder.h"
#include "cutter/CutterForms.h"
#include "cutter/JobList.h"
#include "cutter/job/EngineObjects.h"
#include "cutter/job/TextFormats.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/RegisteredServer.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/text/PathText.h"
#include "winport/ui/FileDialogs.h"
#include "winport/ui/StandardControls.h"

namespace cutter {
namespace {

namespace fs = std::filesystem;
using winport::ui::ScopedDialogAnswers;

// What a row shows and keeps, column by column.
struct Row {
  QString fileName, path, fileSize, durationMs, startMs, endMs, startTime, endTime;
  friend bool operator==(const Row&, const Row&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.fileName.toStdString() << " | " << row.path.toStdString() << " | "
               << row.fileSize.toStdString() << " | " << row.durationMs.toStdString() << " | "
               << row.startMs.toStdString() << " | " << row.endMs.toStdString() << " | "
               << row.startTime.toStdString() << " | " << row.endTime.toStdString();
  }
};

QString text(const fs::path& path) { return winport::text::pathText(path.native()); }

class JobListTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tests::support::useTemporaryWindowsFolder();
    ASSERT_EQ(tests::support::registerServer(ENGINEFILE_PATH), winport::com::kOk);
    ASSERT_EQ(tests::support::registerServer(ENGINEREAL_PATH), winport::com::kOk);
  }

  void SetUp() override {
    engine_.createReaderAndWriter();
    listView_.resize(621, 117);  // its place on the main window
  }

  Row row(int index) const {
    auto column = [&](JobColumn c) { return jobs_.text(index, c); };
    return {column(JobColumn::FileName),   column(JobColumn::Path),    column(JobColumn::FileSize),
            column(JobColumn::DurationMs), column(JobColumn::StartMs), column(JobColumn::EndMs),
            column(JobColumn::StartTime),  column(JobColumn::EndTime)};
  }
  std::vector<QString> fileNames() const {
    std::vector<QString> names;
    for (int i = 0; i < jobs_.rowCount(); ++i) names.push_back(jobs_.text(i, JobColumn::FileName));
    return names;
  }
  // The row of a file the engine measured as `milliseconds` long.
  static Row measuredRow(const fs::path& file, std::int32_t milliseconds) {
    std::int32_t unit = SizeChosenBySize;
    const QString ms = QString::number(milliseconds);
    return {
        text(file.filename()), text(file), GetFileSize(text(file), unit), ms,
        QStringLiteral("0"),   ms,         QStringLiteral("00:00:000"),   TimeText(milliseconds)};
  }
  // The row of a file the engine could not read: no duration, no end.
  static Row unreadRow(const fs::path& file, const char* sizeText) {
    return {text(file.filename()), text(file), QString::fromUtf8(sizeText), {},
            QStringLiteral("0"),   {},         QStringLiteral("00:00:000"), {}};
  }
  // Every row shows the row icon, its grey background see-through.
  bool everyRowHasTheIcon() const {
    for (int i = 0; i < listView_.rowCount(); ++i) {
      const QImage icon = listView_.topLevelItem(i)->icon(0).pixmap(16).toImage();
      if (icon.isNull() || qAlpha(icon.pixel(0, 0)) != 0) return false;
    }
    return true;
  }
  void makeJunk(const fs::path& file) { std::ofstream(file) << "not audio"; }

  tests::support::TemporaryFolder folder_;
  EngineObjects engine_;
  winport::ui::ReportList listView_;
  JobList jobs_{listView_, engine_, rowIcon(), nullptr};
};

TEST_F(JobListTest, AddFilesListsEveryChosenFileAndSelectsTheFirstRow) {
  tests::support::makeSweepWav(folder_ / "tone.wav", 8000, 1, 1.5);
  fs::copy_file(folder_ / "tone.wav", folder_ / "LOUD.WAV");  // read by the audio-file reader too
  tests::support::encodeWithFfmpeg(folder_ / "tone.wav", folder_ / "music.rm",
                                   "-ar 48000 -c:a ac3 -b:a 96k");
  makeJunk(folder_ / "junk.wav");
  QSignalSpy firstRowSelected(&jobs_, &JobList::firstRowSelected);

  {
    const ScopedDialogAnswers answers({{text(folder_ / "tone.wav"), text(folder_ / "LOUD.WAV"),
                                        text(folder_ / "junk.wav"), text(folder_ / "tone.wav")}});
    jobs_.Command1_Click();
  }
  ASSERT_EQ(jobs_.rowCount(), 4);
  EXPECT_EQ(row(0), measuredRow(folder_ / "tone.wav", 1500));
  EXPECT_EQ(row(1), measuredRow(folder_ / "LOUD.WAV", 1500));
  EXPECT_EQ(row(2), unreadRow(folder_ / "junk.wav", "9 Bytes"));
  EXPECT_EQ(row(3), row(0));  // the same file twice is two jobs
  EXPECT_EQ(listView_.selectedRow(), 0);
  EXPECT_EQ(firstRowSelected.count(), 1);

  // Later files come last; the list's first row is the one selected again.
  listView_.selectRow(2);
  {
    const ScopedDialogAnswers answers({{text(folder_ / "music.rm")}});
    jobs_.Command1_Click();
  }
  ASSERT_EQ(jobs_.rowCount(), 5);
  EXPECT_EQ(row(4).fileName, QStringLiteral("music.rm"));
  EXPECT_FALSE(row(4).durationMs.isEmpty());  // measured by the RealMedia reader
  EXPECT_EQ(row(4).endTime, TimeText(row(4).durationMs.toInt()));
  EXPECT_EQ(listView_.selectedRow(), 0);
  EXPECT_EQ(firstRowSelected.count(), 2);
  EXPECT_TRUE(everyRowHasTheIcon());

  // Cancelling adds nothing and loads nothing.
  {
    const ScopedDialogAnswers answers({QStringList()});
    jobs_.Command1_Click();
  }
  EXPECT_EQ(jobs_.rowCount(), 5);
  EXPECT_EQ(firstRowSelected.count(), 2);

  // Four columns shown, the other four only carry data.
  std::vector<QString> shown;
  for (int c = 0; c < kJobColumnCount; ++c)
    if (!listView_.isColumnHidden(c)) shown.push_back(listView_.headerItem()->text(c));
  EXPECT_EQ(shown,
            (std::vector<QString>{QStringLiteral("File Name"), QStringLiteral("File Size"),
                                  QStringLiteral("Start Time"), QStringLiteral("End Time")}));
  listView_.grab().save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/joblist_rows.png"));
}

TEST_F(JobListTest, FolderMenuItemsScanTheirTypesThroughTheWholeTree) {
  const fs::path tree = folder_ / "tree";
  fs::create_directories(tree / "sub");
  tests::support::makeSweepWav(folder_ / "tone.wav", 8000, 1, 1.0);
  tests::support::encodeWithFfmpeg(folder_ / "tone.wav", tree / "b.RM",
                                   "-ar 48000 -c:a ac3 -b:a 96k");
  tests::support::encodeWithFfmpeg(folder_ / "tone.wav", tree / "sub" / "c.ra", "-c:a real_144");
  fs::copy_file(tree / "b.RM", tree / "sub" / "d.rm");
  makeJunk(tree / "a.rm");  // the engine refuses it; the scan goes on
  fs::copy_file(folder_ / "tone.wav", tree / "caf\xe9.wav");  // a name that is not UTF-8

  // The pointer as each row is added.
  QList<Qt::CursorShape> pointerWhileAdding;
  const QMetaObject::Connection rowAdded =
      QObject::connect(listView_.model(), &QAbstractItemModel::rowsInserted, [&] {
        const QCursor* pointer = QGuiApplication::overrideCursor();
        pointerWhileAdding << (pointer != nullptr ? pointer->shape() : Qt::ArrowCursor);
      });
  {
    const ScopedDialogAnswers answers({{text(tree)}, {text(tree / "sub")}, {}});
    EXPECT_TRUE(jobs_.runFolderMenuItem(QStringLiteral("mn")));
    EXPECT_TRUE(jobs_.runFolderMenuItem(QStringLiteral("fgj")));  // no WAV below sub
    EXPECT_TRUE(jobs_.runFolderMenuItem(QStringLiteral("fdg")));  // picker cancelled
  }
  // Every "*.rm" file of the tree before any "*.ra" file; a folder's own files first.
  EXPECT_EQ(fileNames(), (std::vector<QString>{QStringLiteral("a.rm"), QStringLiteral("b.RM"),
                                               QStringLiteral("d.rm"), QStringLiteral("c.ra")}));
  EXPECT_EQ(row(0), unreadRow(tree / "a.rm", "9 Bytes"));
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(row(i).durationMs.isEmpty()) << i;
  QObject::disconnect(rowAdded);
  EXPECT_EQ(pointerWhileAdding, QList<Qt::CursorShape>(4, Qt::WaitCursor));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the hourglass is gone
  EXPECT_EQ(listView_.selectedRow(), -1);                 // a scan loads no row
  EXPECT_TRUE(everyRowHasTheIcon());

  // The engine opens a file by its name's own bytes.
  const ScopedDialogAnswers answers({{text(tree)}});
  EXPECT_TRUE(jobs_.runFolderMenuItem(QStringLiteral("fgj")));
  ASSERT_EQ(jobs_.rowCount(), 5);
  EXPECT_EQ(row(4), measuredRow(tree / "caf\xe9.wav", 1000));

  EXPECT_FALSE(jobs_.runFolderMenuItem(QStringLiteral("Label1")));
}

TEST_F(JobListTest, DeleteRemovesTheSelectedRowAndDeleteAllEveryRow) {
  for (const char* name : {"a.wav", "b.wav", "c.wav"}) jobs_.AddFileToList(text(folder_ / name));
  jobs_.StyleButton3_Click();  // nothing selected: nothing happens
  EXPECT_EQ(jobs_.rowCount(), 3);
  listView_.selectRow(1);
  jobs_.StyleButton3_Click();
  EXPECT_EQ(fileNames(), (std::vector<QString>{QStringLiteral("a.wav"), QStringLiteral("c.wav")}));
  jobs_.StyleButton4_Click();
  EXPECT_EQ(jobs_.rowCount(), 0);
}

TEST_F(JobListTest, WithoutTheEngineRowsHaveNoDuration) {
  tests::support::makeSweepWav(folder_ / "tone.wav", 8000, 1, 1.0);
  EngineObjects unregistered;  // its reader was never created
  JobList jobs(listView_, unregistered, rowIcon(), nullptr);
  jobs.AddFileToList(text(folder_ / "tone.wav"));
  jobs.AddFileToList(text(folder_ / "missing.wav"));
  EXPECT_EQ(row(0), unreadRow(folder_ / "tone.wav", "15.668 KB"));
  EXPECT_EQ(row(1), unreadRow(folder_ / "missing.wav", "-1"));
}

TEST(BrowseForFolder, GivesTheFolderWithoutATrailingSeparatorOrEmptyWhenCancelled) {
  const ScopedDialogAnswers answers(
      {{QStringLiteral("/music/rock/")}, {QStringLiteral("/music")}, {QStringLiteral("/")}, {}});
  for (const char* expected : {"/music/rock", "/music", "/", ""})
    EXPECT_EQ(BrowseForFolder(QStringLiteral("Choose"), nullptr), QString::fromUtf8(expected));
}

}  // namespace
}  // namespace cutter
