/*
 * Keeps the job list's rows: adding files from the open dialog or from a folder scan, and deleting
 * one row or all. Each new row gets the file's name, path and size, a duration read by opening the
 * input through the engine, a start of 0 and an end at that duration. All cells are read and
 * written by JobColumn through columnIndex, so the column table and the JobColumn positions must
 * stay in step. After each add, the row icon is set again on every row.
 */
#include "cutter/JobList.h"

#include <array>
#include <limits>
#include <memory>

#include "cutter/BrowseForFolder.h"
#include "cutter/job/EngineObjects.h"
#include "cutter/job/FolderScan.h"
#include "cutter/job/JobInput.h"
#include "cutter/job/Steps.h"
#include "cutter/job/TextFormats.h"
#include "winport/text/PathText.h"
#include "winport/ui/FileDialogs.h"
#include "winport/ui/HostedControl.h"
#include "winport/ui/Pointer.h"
#include "winport/ui/StandardControls.h"

namespace cutter {
namespace {

// ImageList2's transparent colour.
constexpr QRgb kRowIconMaskColour = qRgb(0xC0, 0xC0, 0xC0);

// One entry per column, kJobColumnCount in all. A width of 0 hides a column that only carries data
// read back through text().
const std::array<winport::ui::ReportList::Column, kJobColumnCount>& listColumns() {
  // Widths in pixels at 96 dpi; the hidden columns only carry data.
  static const std::array<winport::ui::ReportList::Column, kJobColumnCount> columns{{
      {QStringLiteral("File Name"), 351},
      {QStringLiteral("Path"), 0},
      {QStringLiteral("File Size"), 73},
      {QString(), 0},
      {QString(), 0},
      {QString(), 0},
      {QStringLiteral("Start Time"), 96},
      {QStringLiteral("End Time"), 96},
  }};
  return columns;
}

// Converts to ARGB32 so each pixel is a QRgb, then compares only the colour bits, ignoring alpha.
// For example, 0xFFC0C0C0 becomes fully transparent, while 0xFFC0C0C1 is kept.
winport::ui::Picture withMaskColourTransparent(const winport::ui::Picture& picture) {
  QImage image = picture.image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & RGB_MASK) == (kRowIconMaskColour & RGB_MASK)) line[x] = qRgba(0, 0, 0, 0);
  }
  return winport::ui::Picture{image, picture.hotSpot};
}

// The hourglass for the length of a scope.
class HourglassPointer {
 public:
  // The destructor sets the default pointer, not whatever pointer was shown before. Copying is
  // deleted so one scope restores the pointer once.
  HourglassPointer() { winport::ui::setScreenMousePointer(winport::ui::pointercode::Hourglass); }
  ~HourglassPointer() { winport::ui::setScreenMousePointer(winport::ui::pointercode::Default); }
  HourglassPointer(const HourglassPointer&) = delete;
  HourglassPointer& operator=(const HourglassPointer&) = delete;
};

struct FolderMenuItem {
  const char* itemName;
  const char* pickerTitle;
  void (JobList::*scan)(const QString& folder);
};

// Maps each item name of the folder menu to its picker title and to the scan that adds that
// folder's files.
constexpr FolderMenuItem kFolderMenuItems[] = {
    {"mn", "Choose an input Real Audio folder...", &JobList::AddRealAudioFolder},
    {"fgj", "Choose an input WAV folder...", &JobList::AddWavFolder},
    {"fdf", "Choose an input MP3 folder...", &JobList::AddMp3Folder},
    {"sad", "Choose an input WMA folder...", &JobList::AddWmaFolder},
    {"fdg", "Choose an input OGG folder...", &JobList::AddOggFolder},
};

}  // namespace

JobList::JobList(winport::ui::ReportList& ListView1, EngineObjects& engine,
                 const winport::ui::Picture& rowIcon, QWidget* owner)
    : listView_(ListView1),
      engine_(engine),
      owner_(owner),
      rowIcon_(withMaskColourTransparent(rowIcon)) {
  listView_.setColumns({listColumns().begin(), listColumns().end()});
}

void JobList::Command1_Click() {
  // A cancelled dialog adds nothing, and then no row is selected or loaded.
  if (AddAudioFiles().isEmpty()) return;
  // Row 0 is the list's first row, not the first file just added. firstRowSelected lets the window
  // load it into the sliders.
  listView_.selectRow(0);
  emit firstRowSelected();
}

void JobList::StyleButton3_Click() {
  // With no row selected, nothing is removed.
  if (const int row = listView_.selectedRow(); row >= 0) listView_.removeRow(row);
}

void JobList::StyleButton4_Click() { listView_.clear(); }

bool JobList::runFolderMenuItem(const QString& itemName) {
  for (const FolderMenuItem& item : kFolderMenuItems) {
    if (itemName != QLatin1String(item.itemName)) continue;
    const QString folder = BrowseForFolder(QString::fromUtf8(item.pickerTitle), owner_);
    if (!folder.isEmpty()) (this->*item.scan)(folder);
    // Returns true for a known item even when the picker was cancelled (empty folder); false only
    // for an unknown name.
    return true;
  }
  return false;
}

QString JobList::AddAudioFiles() {
  const winport::ui::OpenFileRequest request{
      QStringLiteral("Add Audio Files"),
      QStringLiteral("Supported Audio Files|*.rm; *.ra; *.ram; *.rmvb; *.rmj; *.wav; *.mp3; "
                     "*.ogg; *.wma|Real Player Files|*.rm; *.ra; *.ram; *.rmvb; *.rmj|WAV|*.wav"
                     "|MP3|*.mp3|OGG|*.ogg|WMA|*.wma"),
      true, owner_};
  const QString selection = winport::ui::showOpenDialog(request);
  // An empty selection means the dialog was cancelled.
  if (selection.isEmpty()) return QString();
  for (const QString& file : SelectedFiles(selection)) AddFileToList(file);
  // The icon list is emptied before SetListIcons refills it, so every row, old and new, gets the
  // icon afresh.
  listView_.setSmallIcons({});
  SetListIcons();
  return selection;
}

void JobList::AddFileToList(const QString& path) {
  const int row = listView_.addRow({});
  setText(row, JobColumn::FileName, FileNameFromPath(path));
  setText(row, JobColumn::Path, path);
  std::int32_t unit = SizeChosenBySize;
  setText(row, JobColumn::FileSize, GetFileSize(path, unit));
  const std::optional<std::int32_t> duration = inputDuration(path);
  // When the duration can't be read, the duration and end cells stay empty, so loading the row
  // leaves the sliders' maxima and end as they were.
  if (duration) setText(row, JobColumn::DurationMs, QString::number(*duration));
  setText(row, JobColumn::StartMs, QStringLiteral("0"));
  if (duration) {
    setText(row, JobColumn::EndMs, QString::number(*duration));
    setText(row, JobColumn::EndTime, TimeText(*duration));
  }
  // Not a time text: a new row shows its start in this form until it is loaded into the sliders.
  setText(row, JobColumn::StartTime, QStringLiteral("00:00:000"));
}

std::optional<std::int32_t> JobList::inputDuration(const QString& path) {
  const StepInput named(path);
  const std::unique_ptr<JobInput> input = inputFor(engine_, path);
  std::optional<std::int64_t> duration;
  // Opening and reading the duration are one step, so a failed open skips the read. Closing is its
  // own step and is tried either way.
  runStep([&] {
    input->OpenFile(engineText(path));
    duration = input->DurationMs();
  });
  runStep([&] { input->CloseFile(); });
  // Durations outside 0 to 2^31 − 1 ms give no value. For example, 3,000,000,000 ms is dropped
  // rather than wrapped.
  if (!duration || *duration < 0 || *duration > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(*duration);
}

void JobList::SetListIcons() {
  listView_.setSmallIcons({rowIcon_});
  for (int row = 0; row < listView_.rowCount(); ++row) listView_.setRowSmallIcon(row, 1);
}

void JobList::AddRealAudioFolder(const QString& folder) { scanFolder(folder, {"*.rm", "*.ra"}); }
void JobList::AddWavFolder(const QString& folder) { scanFolder(folder, {"*.wav"}); }
void JobList::AddMp3Folder(const QString& folder) { scanFolder(folder, {"*.mp3"}); }
void JobList::AddWmaFolder(const QString& folder) { scanFolder(folder, {"*.wma"}); }
void JobList::AddOggFolder(const QString& folder) { scanFolder(folder, {"*.ogg"}); }

void JobList::scanFolder(const QString& folder, std::initializer_list<std::string_view> patterns) {
  {
    const HourglassPointer hourglass;
    // The hourglass covers only the scanning and is restored before the icons are redrawn.
    // Patterns are scanned one after another, so the rows come out grouped by pattern.
    for (std::string_view pattern : patterns) FindFiles(folder, pattern);
  }
  listView_.setSmallIcons({});
  SetListIcons();
  // Makes the list repaint with the new rows and icons.
  listView_.viewport()->update();
}

void JobList::FindFiles(const QString& folder, std::string_view pattern) {
  // The folder text is converted to a filesystem path for the scan, and each file found is
  // converted back to text before its row is added, duration lookup included.
  cutter::FindFiles(winport::text::filePath(folder), pattern,
                    [&](const std::filesystem::path& file) {
                      AddFileToList(winport::text::pathText(file.native()));
                    });
}

QString JobList::text(int row, JobColumn column) const {
  return listView_.text(row, columnIndex(column));
}

void JobList::setText(int row, JobColumn column, const QString& text) {
  listView_.setText(row, columnIndex(column), text);
}

}  // namespace cutter
