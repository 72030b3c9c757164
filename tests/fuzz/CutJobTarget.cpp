// The cutter's job (runCutJob) fed with any bytes, through the real engine: its libraries are
// registered in this program's own Windows folder and their objects created by class id through
// the registry, as the cutter creates them. The input's first bytes choose the job, the rest is
// the input file:
//   0      the input's kind by its file name: .wav .mp3 .ogg .wma .rm .WAV
//   1      the output format (WAV, MP3, OGG, WMA)
//   2      the frequency from the window's list, or none (the text is no number)
//   3      the bit rate from the window's list, or none
//   4      the WMA profile, 0 (none chosen) to 48 (one past the last)
//   5      bit 0 stereo, bit 1 16 bits, bit 2 variable bit rate, bit 3 write the tags
//   6      a fault: none, a folder where the output's name goes, a limit on a file's size
//   7      the size limit in units of 512 bytes (never below the whole input's size)
//   8-11   where the cut starts, in milliseconds (signed, little-endian)
//   12-13  the cut's length in milliseconds (signed, at most kLongestCutMs either way)
//   then   the title, artist, album and comments, each a length byte and its UTF-8 bytes
//   then   the input file
// Missing bytes count as zeros. Besides the sanitizers, these rules are checked after each input:
//   - nothing is written outside the output folder: every path of this program's folders but
//     the output folder's is as it was before the job (this program's temporary folder is
//     inside them, so a stray temporary file shows too);
//   - the input file holds the same bytes as before;
//   - no file claims to be complete while the job has not completed it: none is under the
//     output's name while the job serves the event loop (all is written, nothing closed), none
//     after a job that ended without writing, none beside the output's name;
//   - a file under the output's name is whole (OutputCheck.h): the container's own length claims
//     hold and an independent decoder takes every packet, at the rate and channels chosen.

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>

#include <QString>

#include "cutter/job/CutJob.h"
#include "cutter/job/EngineObjects.h"
#include "cutter/job/JobHost.h"
#include "cutter/job/JobSettings.h"
#include "tests/cutter/job/RegisteredEngine.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/OutputCheck.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/text/PathText.h"

namespace {

namespace fs = std::filesystem;
using cutter::JobEnd;
using cutter::OutputFormat;

constexpr std::array<const char*, 6> kInputExtensions = {".wav", ".mp3", ".ogg",
                                                         ".wma", ".rm",  ".WAV"};
constexpr std::array<std::int32_t, 9> kFrequencies = {8000,  11025, 12000, 16000, 22050,
                                                      24000, 32000, 44100, 48000};
constexpr std::array<std::int32_t, 17> kBitRates = {320, 256, 224, 192, 160, 128, 112, 96, 80,
                                                    64,  56,  48,  40,  32,  24,  16,  8};
constexpr int kWmaProfileChoices = 49;
// A cut is at most a second long either way, so the output it makes, whatever the input's
// header claims of its rate, costs a bounded time to write and to check.
constexpr std::int32_t kLongestCutMs = 1000;
constexpr std::int64_t kSizeLimitUnit = 512;

enum class Fault { None, FolderAtOutputName, FileSizeLimit };
constexpr int kFaults = 3;

[[noreturn]] void broken(const std::string& rule, const fs::path& path) {
  std::fprintf(stderr, "cut job fuzz target: %s: %s\n", rule.c_str(), path.c_str());
  std::abort();
}

// The input's bytes in order; past the end every byte is 0.
class ByteStream {
 public:
  explicit ByteStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint8_t byte() { return next_ < bytes_.size() ? bytes_[next_++] : 0; }
  std::uint32_t littleEndian(int size) {
    std::uint32_t value = 0;
    for (int k = 0; k < size; ++k) value |= std::uint32_t{byte()} << (8 * k);
    return value;
  }
  QString text() {
    const std::size_t length = std::min<std::size_t>(byte(), bytes_.size() - next_);
    const auto* start = reinterpret_cast<const char*>(bytes_.data() + next_);
    next_ += length;
    return QString::fromUtf8(start, static_cast<qsizetype>(length));
  }
  std::span<const std::uint8_t> rest() const { return bytes_.subspan(next_); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

struct Job {
  const char* extension = "";
  cutter::PlainJobSettings settings;
  Fault fault = Fault::None;
  std::int64_t fileSizeLimit = 0;
  std::int32_t startMs = 0;
  std::int32_t endMs = 0;
  std::span<const std::uint8_t> file;
};

template <class Value, std::size_t N>
std::optional<Value> choiceOrNone(const std::array<Value, N>& choices, std::uint8_t byte) {
  const std::size_t index = byte % (N + 1);
  return index < N ? std::optional(choices[index]) : std::nullopt;
}

Job jobOf(std::span<const std::uint8_t> data) {
  ByteStream in(data);
  Job job;
  job.extension = kInputExtensions[in.byte() % kInputExtensions.size()];
  cutter::PlainJobSettings& settings = job.settings;
  settings.format = static_cast<OutputFormat>(in.byte() % 4);
  settings.frequencyHz = choiceOrNone(kFrequencies, in.byte());
  settings.bitRateKbps = choiceOrNone(kBitRates, in.byte());
  settings.wmaProfile = in.byte() % kWmaProfileChoices;
  const std::uint8_t flags = in.byte();
  settings.channels = (flags & 1) != 0 ? 2 : 1;
  settings.bitsPerSample = (flags & 2) != 0 ? 16 : 8;
  settings.vbr = (flags & 4) != 0;
  settings.writeTags = (flags & 8) != 0;
  job.fault = static_cast<Fault>(in.byte() % kFaults);
  // Never below the whole input, so libFuzzer can still write the input out when the job fails
  // under the limit.
  job.fileSizeLimit =
      std::max<std::int64_t>(in.byte() * kSizeLimitUnit, static_cast<std::int64_t>(data.size()));
  job.startMs = static_cast<std::int32_t>(in.littleEndian(4));
  const auto length = static_cast<std::int16_t>(in.littleEndian(2));
  const std::int64_t end =
      std::int64_t{job.startMs} + std::clamp<std::int32_t>(length, -kLongestCutMs, kLongestCutMs);
  job.endMs = static_cast<std::int32_t>(std::clamp<std::int64_t>(end, INT32_MIN, INT32_MAX));
  settings.title = in.text();
  settings.artist = in.text();
  settings.album = in.text();
  settings.comments = in.text();
  job.file = in.rest();
  return job;
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every path under the folders with its type, size and time of change; the output folder's
// contents are left out.
using Snapshot = std::map<fs::path, std::tuple<fs::file_type, std::uintmax_t, fs::file_time_type>>;

Snapshot snapshotOf(std::initializer_list<fs::path> folders, const fs::path& outputFolder) {
  Snapshot snapshot;
  for (const fs::path& folder : folders) {
    for (auto item = fs::recursive_directory_iterator(folder); item != fs::end(item); ++item) {
      const fs::path& path = item->path();
      const fs::file_status status = item->symlink_status();
      const bool file = status.type() == fs::file_type::regular;
      snapshot[path] = {status.type(), file ? item->file_size() : 0,
                        file ? item->last_write_time() : fs::file_time_type{}};
      if (path == outputFolder) item.disable_recursion_pending();
    }
  }
  return snapshot;
}

// The process-wide setting: the engine registered once in a Windows folder of this program's own,
// and a folder holding the input folder, the output folder and the temporary folder.
class Machine {
 public:
  Machine() {
    if (!cutter::test::registerEngine()) broken("the engine cannot be registered", windir());
    fs::create_directories(input_);
    fs::create_directories(output_);
    fs::create_directories(root_ / "tmp");
    ::setenv("TMPDIR", (root_ / "tmp").c_str(), 1);
  }

  static fs::path windir() { return std::getenv("windir"); }
  const fs::path& inputFolder() const { return input_; }
  const fs::path& outputFolder() const { return output_; }
  Snapshot snapshot() const { return snapshotOf({root_.path(), windir()}, output_); }

  // Empties the output folder for the next input.
  void clearOutput() const {
    for (const auto& item : fs::directory_iterator(output_)) fs::remove_all(item.path());
  }

 private:
  tests::support::TemporaryFolder root_;
  fs::path input_ = root_ / "in";
  fs::path output_ = root_ / "out";
};

// The window's side of the job: the settings, and the check made while the job serves the event
// loop, when all of the cut is written and the output not yet closed.
class FuzzJobHost final : public cutter::JobHost, public cutter::PlainJobSettings {
 public:
  FuzzJobHost(const cutter::PlainJobSettings& settings, fs::path outputName)
      : cutter::PlainJobSettings(settings), outputName_(std::move(outputName)) {}

  void showBusy(const QString&) override {}
  void showIdle() override {}
  void showStandardMessage(const QString&) override {}
  void serveEventLoop() override {
    if (fs::is_regular_file(fs::symlink_status(outputName_)))
      broken("an output is under its name before it is closed", outputName_);
  }

 private:
  fs::path outputName_;
};

// A limit on the size of every file the process writes while it lives, a write past it failing
// (EFBIG) instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::int64_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = std::min<rlim_t>(static_cast<rlim_t>(bytes), old_.rlim_max);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

tests::fuzz::ExpectedOutput expectedOutput(const cutter::JobSettings& settings) {
  const int rate = settings.FrequencyHz().value_or(0);
  switch (settings.Format()) {
    case OutputFormat::WAV:
      return {"wav", rate, settings.Channels()};
    case OutputFormat::MP3:
      return {"mp3", rate, settings.Channels()};
    case OutputFormat::OGG:
      return {"ogg", rate, settings.Channels()};
    case OutputFormat::WMA:
      return {"asf", 0, 0};  // the profile decides
  }
  return {"", 0, 0};
}

JobEnd runJob(const Job& job, cutter::JobHost& host, const cutter::JobSettings& settings,
              const fs::path& input) {
  cutter::EngineObjects engine;
  if (!cutter::test::startEngine(engine)) broken("the engine objects cannot be created", input);
  const QString path = winport::text::pathText(input.string());
  if (job.fault != Fault::FileSizeLimit)
    return cutter::runCutJob(engine, settings, host, path, job.startMs, job.endMs);
  const FileSizeLimit limit(job.fileSizeLimit);
  return cutter::runCutJob(engine, settings, host, path, job.startMs, job.endMs);
}

void checkOutputFolder(const Job& job, JobEnd end, const cutter::JobSettings& settings,
                       const fs::path& folder, const fs::path& outputName) {
  for (const auto& item : fs::directory_iterator(folder)) {
    if (item.path() != outputName) broken("a file beside the output", item.path());
  }
  if (job.fault == Fault::FolderAtOutputName) {
    if (!fs::is_directory(fs::symlink_status(outputName)) || !fs::is_empty(outputName))
      broken("the folder at the output's name was changed", outputName);
    return;
  }
  if (!fs::exists(fs::symlink_status(outputName))) return;
  if (end != JobEnd::Finished) broken("an output of a job that ended without writing", outputName);
  if (!fs::is_regular_file(fs::symlink_status(outputName)))
    broken("the output is no regular file", outputName);
  if (const std::string problem = tests::fuzz::outputProblem(outputName, expectedOutput(settings));
      !problem.empty()) {
    broken("an output under its name is not whole (" + problem + ")", outputName);
  }
}

const Machine& machine() {
  static const Machine instance;
  return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Machine& setting = machine();
  const Job job = jobOf({data, size});
  const fs::path input = setting.inputFolder() / (std::string("input") + job.extension);
  const std::string inputBytes(reinterpret_cast<const char*>(job.file.data()), job.file.size());
  std::ofstream(input, std::ios::binary | std::ios::trunc) << inputBytes;

  cutter::PlainJobSettings settings = job.settings;
  settings.outputFolder =
      winport::text::pathText(setting.outputFolder().string()) + QLatin1Char('/');
  const fs::path outputName = winport::text::filePath(cutter::outputPathFor(
      settings.outputFolder, winport::text::pathText(input.string()), settings.format));
  if (job.fault == Fault::FolderAtOutputName) fs::create_directory(outputName);
  FuzzJobHost host(settings, outputName);

  const Snapshot before = setting.snapshot();
  const JobEnd end = runJob(job, host, host, input);
  const Snapshot after = setting.snapshot();

  if (after != before) {
    for (const auto& [path, entry] : after) {
      const auto old = before.find(path);
      if (old == before.end() || old->second != entry)
        broken("written outside the output folder", path);
    }
    for (const auto& [path, entry] : before) {
      if (!after.contains(path)) broken("removed outside the output folder", path);
    }
  }
  if (bytesOf(input) != inputBytes) broken("the input was changed", input);
  checkOutputFolder(job, end, host, setting.outputFolder(), outputName);

  setting.clearOutput();
  fs::remove(input);
  return 0;
}
