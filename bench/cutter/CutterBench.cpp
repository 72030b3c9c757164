// The cutter's job against the ffmpeg command a user would run instead, each run in a child
// process of its own, the two sides taking turns (A B A B ...), every run's output checked by
// ffmpeg before the next starts; prints a Markdown table of the minimum and median wall time of
// each side, their ratio (the median of each turn's ratio), the median processor time and each
// side's peak resident memory.
//
// 1. A batch: 50 files of 10 s each into MP3 128 kbit/s by one run of "Cut", against a loop that
//    starts ffmpeg once per file.
// 2. One long cut: 10 minutes from minute 25 of a 60-minute 44.1 kHz stereo WAV, and of a
//    60-minute MP3 made from it, into WAV 16-bit, MP3 128 kbit/s, OGG Vorbis 128 kbit/s and WMA
//    profile 41 (128 kbit/s, 44.1 kHz, stereo), against `ffmpeg -ss -t`. The WAV to WAV cut is
//    also set against two floors in the same turns: `sox trim`, and `dd` copying the cut's bytes
//    of the input's samples into a headerless file, in pieces of the size outputs are written in.
// 3. Add Files of 1,000 and of 5,000 files of 1 s (every other one MP3, the rest WAV) through the
//    job list's own Add Files, the open dialog answered by WINPORT_DIALOG_ANSWERS; timed inside
//    the child (wall and processor time of the click alone), without an anchor.
//
// bench_cutter [--work <folder>] [--repeat <n>] [--quick]
//   Inputs are made with ffmpeg in the work folder and kept for later runs. Each side runs n times
//   (5 by default). --quick measures the same works on a small scale (a 1-minute cut from a
//   6-minute input, 10 files, 200 and 1,000 files to add) once unless --repeat says otherwise.
//   A run that fails or whose output is wrong ends the bench with a message and exit status 1.
//   Build without sanitizers (Release) for figures that mean something.

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/cutter/ChildProcess.h"
#include "bench/cutter/OutputCheck.h"
#include "bench/cutter/ResultTable.h"
#include "winport/com/Unknown.h"
#include "winport/kernel/Library.h"
#include "winport/machine/WritePieces.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * 2;
// ffmpeg's decode of a lossy output may differ from the frames cut by the encoder's priming and
// final padding (a few codec frames); a wrong cut is off by far more.
constexpr std::int64_t kLossyFramesTolerance = 4096;

struct Plan {
  int repeat = 5;
  int sourceSeconds = 3600;
  int cutStartMs = 25 * 60 * 1000;
  int cutLengthMs = 10 * 60 * 1000;
  int batchFiles = 50;
  int batchFileSeconds = 10;
  std::vector<int> filesToAdd = {1000, 5000};
};

struct BenchFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct OutputFormat {
  const char* name;  // as bench_cutter_job takes it, and the file extension
  std::vector<std::string> ffmpegCodec;
};

const OutputFormat kOutputs[] = {
    {"wav", {"-c:a", "pcm_s16le"}},
    {"mp3", {"-c:a", "libmp3lame", "-b:a", "128k"}},
    {"ogg", {"-c:a", "libvorbis", "-b:a", "128k"}},
    {"wma", {"-c:a", "wmav2", "-b:a", "128k"}},
};

Command ffmpeg(const std::vector<std::string>& arguments) {
  Command command = {"ffmpeg", "-nostdin", "-v", "error", "-y"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

// Makes file with ffmpeg unless it is there; written under another name and renamed when whole,
// so an interrupted bench never leaves a short input for the next.
void make(const fs::path& file, const std::vector<std::string>& arguments) {
  if (fs::exists(file)) return;
  std::printf("making %s\n", file.c_str());
  std::fflush(stdout);
  const fs::path partial = file.parent_path() / ("partial-" + file.filename().string());
  Command command = ffmpeg(arguments);
  command.push_back(partial.string());
  if (!runChild(command).succeeded) throw BenchFailure("ffmpeg could not make " + file.string());
  fs::rename(partial, file);
}

void writeWhole(const fs::path& file, const std::string& text) {
  const fs::path partial = file.parent_path() / ("partial-" + file.filename().string());
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw BenchFailure("could not write " + partial.string());
  }
  fs::rename(partial, file);
}

// Registers the engine's libraries in a Windows folder of the bench's own, which the children
// find through $windir.
void registerEngine(const fs::path& windir) {
  fs::create_directories(windir);
  setenv("windir", windir.c_str(), 1);
  for (const char* path : {ENGINE_FILE_LIBRARY, ENGINE_REAL_LIBRARY}) {
    auto library = winport::kernel::Library::load(path);
    auto* entry =
        library ? reinterpret_cast<DllRegisterServerFunction*>(library->symbol("DllRegisterServer"))
                : nullptr;
    if (entry == nullptr || entry() != winport::com::kOk)
      throw BenchFailure(std::string("could not register ") + path);
  }
}

// An empty folder for one run's outputs, so a file left by an earlier run cannot pass its check.
fs::path emptied(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// One side of a comparison: runs once into its emptied output folder and says what is wrong with
// the result ("" when nothing).
struct Side {
  const char* name;
  std::function<ChildRun(const fs::path& outputs)> run;
  std::function<std::string(const fs::path& outputs)> check;
};

void measureOnce(const std::string& work, const Side& side, const fs::path& outputs, int turn,
                 Series& series) {
  const ChildRun run = side.run(emptied(outputs));
  std::string wrong = run.succeeded ? side.check(outputs) : "the run failed";
  if (!wrong.empty()) {
    throw BenchFailure(work + ", " + side.name + ", run " + std::to_string(turn + 1) + ": " +
                       wrong);
  }
  series.add(run.seconds, run.processorSeconds, run.peakMegabytes);
}

// The cutter and then each anchor in turn, `repeat` times; then a table row for each anchor.
void compare(const std::string& work, const Side& cutter, const std::vector<Side>& anchors,
             const fs::path& out, int repeat) {
  Series cutterSeries;
  std::vector<Series> anchorSeries(anchors.size());
  for (int turn = 0; turn < repeat; ++turn) {
    measureOnce(work, cutter, out / "cutter", turn, cutterSeries);
    for (std::size_t i = 0; i < anchors.size(); ++i)
      measureOnce(work, anchors[i], out / "anchor", turn, anchorSeries[i]);
  }
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    printComparison(work + " (anchor: " + anchors[i].name + ")", cutterSeries, anchorSeries[i]);
  }
}

ExpectedAudio expectedFrames(std::int64_t milliseconds, bool lossy) {
  return {kSampleRate, kChannels, milliseconds * kSampleRate / 1000,
          lossy ? kLossyFramesTolerance : 0};
}

void benchBatch(const Plan& plan, const fs::path& work, const fs::path& source) {
  std::vector<std::string> inputs;
  const int spacing = (plan.sourceSeconds - plan.batchFileSeconds) / plan.batchFiles;
  for (int i = 0; i < plan.batchFiles; ++i) {
    const fs::path file = work / "batch" / ("clip" + std::to_string(i) + ".wav");
    fs::create_directories(file.parent_path());
    make(file, {"-ss", std::to_string(spacing * i), "-t", std::to_string(plan.batchFileSeconds),
                "-i", source.string(), "-c:a", "pcm_s16le"});
    inputs.push_back(file.string());
  }
  auto check = [&](const fs::path& outputs) {
    const auto written = std::distance(fs::directory_iterator(outputs), fs::directory_iterator());
    if (written != plan.batchFiles) return std::to_string(written) + " files were written";
    for (const std::string& input : inputs) {
      const fs::path output = outputs / (fs::path(input).stem().string() + ".mp3");
      std::string wrong = checkAudio(output, expectedFrames(plan.batchFileSeconds * 1000, true));
      if (!wrong.empty()) return wrong;
    }
    return std::string();
  };
  const Side cutter{"cutter",
                    [&](const fs::path& outputs) {
                      Command command = {CUTTER_BENCH_JOB, "batch", outputs.string(),
                                         std::to_string(plan.batchFileSeconds * 1000)};
                      command.insert(command.end(), inputs.begin(), inputs.end());
                      return runChild(command);
                    },
                    check};
  const Side loop{"an ffmpeg per file",
                  [&](const fs::path& outputs) {
                    std::vector<Command> commands;
                    for (const std::string& input : inputs) {
                      commands.push_back(ffmpeg(
                          {"-i", input, "-ar", "44100", "-ac", "2", "-c:a", "libmp3lame", "-b:a",
                           "128k", (outputs / fs::path(input).stem()).string() + ".mp3"}));
                    }
                    return runChildren(commands);
                  },
                  check};
  compare(std::to_string(plan.batchFiles) + " files of " + std::to_string(plan.batchFileSeconds) +
              " s, WAV to MP3 128k, one run",
          cutter, {loop}, work / "out", plan.repeat);
}

// Where the samples of a RIFF WAVE file start: the offset of its "data" chunk's content.
std::int64_t wavDataOffset(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char riff[12];
  if (!in.read(riff, sizeof riff) || std::string(riff, 4) != "RIFF")
    throw BenchFailure(file.string() + " is no RIFF file");
  char chunk[8];
  while (in.read(chunk, sizeof chunk)) {
    const std::uint32_t size =
        static_cast<unsigned char>(chunk[4]) | static_cast<unsigned char>(chunk[5]) << 8 |
        static_cast<unsigned char>(chunk[6]) << 16 |
        static_cast<std::uint32_t>(static_cast<unsigned char>(chunk[7])) << 24;
    if (std::string(chunk, 4) == "data") return static_cast<std::int64_t>(in.tellg());
    in.seekg(size + size % 2, std::ios::cur);
  }
  throw BenchFailure(file.string() + " has no data chunk");
}

// The WAV to WAV cut by sox, which reads and writes the samples without converting them.
Side soxTrim(const Plan& plan, const fs::path& input, const std::string& outputName) {
  return {"sox trim (floor)",
          [&plan, input, outputName](const fs::path& outputs) {
            return runChild({"sox", input.string(), (outputs / outputName).string(), "trim",
                             std::to_string(plan.cutStartMs / 1000.0),
                             std::to_string(plan.cutLengthMs / 1000.0)});
          },
          [&plan, outputName](const fs::path& outputs) {
            return checkAudio(outputs / outputName, expectedFrames(plan.cutLengthMs, false));
          }};
}

// The cut's bytes of the input's samples copied as they are, the least any cut can do.
Side byteCopy(const Plan& plan, const fs::path& input) {
  const std::int64_t samplesAt = wavDataOffset(input);
  const auto bytesOf = [](std::int64_t milliseconds) {
    return milliseconds * kSampleRate / 1000 * kFrameBytes;
  };
  const std::string outputName = "cut.raw";
  return {"dd byte copy (floor)",
          [&plan, input, samplesAt, bytesOf, outputName](const fs::path& outputs) {
            return runChild({"dd", "if=" + input.string(), "of=" + (outputs / outputName).string(),
                             "bs=" + std::to_string(winport::machine::kWritePieceBytes),
                             "iflag=skip_bytes,count_bytes",
                             "skip=" + std::to_string(samplesAt + bytesOf(plan.cutStartMs)),
                             "count=" + std::to_string(bytesOf(plan.cutLengthMs)), "status=none"});
          },
          [&plan, outputName](const fs::path& outputs) {
            ExpectedAudio expected = expectedFrames(plan.cutLengthMs, false);
            expected.headerless = true;
            return checkAudio(outputs / outputName, expected);
          }};
}

void benchCut(const Plan& plan, const fs::path& work, const fs::path& input,
              const OutputFormat& format) {
  const std::string outputName = input.stem().string() + "." + format.name;
  auto check = [&](const fs::path& outputs) {
    return checkAudio(outputs / outputName,
                      expectedFrames(plan.cutLengthMs, std::string(format.name) != "wav"));
  };
  const Side cutter{"cutter",
                    [&](const fs::path& outputs) {
                      return runChild({CUTTER_BENCH_JOB, "cut", input.string(), outputs.string(),
                                       format.name, std::to_string(plan.cutStartMs),
                                       std::to_string(plan.cutStartMs + plan.cutLengthMs)});
                    },
                    check};
  const Side cut{"ffmpeg -ss -t",
                 [&](const fs::path& outputs) {
                   Command command = ffmpeg({"-ss", std::to_string(plan.cutStartMs / 1000.0), "-t",
                                             std::to_string(plan.cutLengthMs / 1000.0), "-i",
                                             input.string(), "-ar", "44100", "-ac", "2"});
                   command.insert(command.end(), format.ffmpegCodec.begin(),
                                  format.ffmpegCodec.end());
                   command.push_back((outputs / outputName).string());
                   return runChild(command);
                 },
                 check};
  std::vector<Side> anchors = {cut};
  if (input.extension() == ".wav" && std::string(format.name) == "wav")
    anchors.insert(anchors.end(), {soxTrim(plan, input, outputName), byteCopy(plan, input)});
  compare(std::to_string(plan.cutLengthMs / 60000) + " min cut from a " +
              std::to_string(plan.sourceSeconds / 60) + "-min " +
              input.extension().string().substr(1) + " to " + format.name,
          cutter, anchors, work / "out", plan.repeat);
}

// The files to add: every other one a copy of a 1-second MP3, the rest of a 1-second WAV.
std::vector<std::string> filesToAdd(const fs::path& work, const fs::path& source, int count) {
  const fs::path folder = work / "add";
  fs::create_directories(folder);
  const fs::path wav = folder / "one.wav";
  const fs::path mp3 = folder / "one.mp3";
  make(wav, {"-t", "1", "-i", source.string(), "-c:a", "pcm_s16le"});
  make(mp3, {"-i", wav.string(), "-c:a", "libmp3lame", "-b:a", "128k"});
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i) {
    const fs::path& original = i % 2 == 0 ? wav : mp3;
    const fs::path copy =
        folder / "files" / ("file" + std::to_string(i) + original.extension().string());
    fs::create_directories(copy.parent_path());
    if (!fs::exists(copy)) fs::copy_file(original, copy);
    files.push_back(copy.string());
  }
  return files;
}

void benchAddFiles(const Plan& plan, const fs::path& work, const fs::path& source) {
  Series first;
  for (std::size_t row = 0; row < plan.filesToAdd.size(); ++row) {
    const int count = plan.filesToAdd[row];
    std::string answer;
    for (const std::string& file : filesToAdd(work, source, count))
      answer += (answer.empty() ? "" : "\t") + file;
    const fs::path answers = work / ("add-" + std::to_string(count) + ".answers");
    writeWhole(answers, answer + "\n");
    Series series;
    for (int turn = 0; turn < plan.repeat; ++turn) {
      std::string times;
      const ChildRun run =
          runChild({CUTTER_BENCH_ADDFILES, answers.string(), std::to_string(count), "1000"},
                   [&](std::string_view piece) { times += piece; });
      if (!run.succeeded) {
        throw BenchFailure("Add Files of " + std::to_string(count) + ", run " +
                           std::to_string(turn + 1) + ": the rows are wrong");
      }
      std::istringstream fields(times);
      double seconds = 0;
      double processorSeconds = 0;
      if (!(fields >> seconds >> processorSeconds))
        throw BenchFailure("bench_cutter_addfiles printed no times");
      series.add(seconds, processorSeconds, run.peakMegabytes);
    }
    const double perFile = series.median() / count;
    if (row == 0) first = series;
    const double firstPerFile = first.median() / plan.filesToAdd[0];
    char note[96];
    std::snprintf(note, sizeof note, "%.2f ms a file, %.2fx the first row's time a file",
                  perFile * 1000, perFile / firstPerFile);
    printAlone("Add Files of " + std::to_string(count) + " (half MP3, half WAV)", series, note);
  }
}

Plan planFrom(int argc, char** argv, fs::path& work) {
  Plan plan;
  int repeat = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--quick") {
      plan = {1, 360, 60 * 1000, 60 * 1000, 10, 10, {200, 1000}};
    } else if (option == "--work" && i + 1 < argc) {
      work = argv[++i];
    } else if (option == "--repeat" && i + 1 < argc) {
      repeat = std::atoi(argv[++i]);
      if (repeat < 1) throw BenchFailure("--repeat needs a count of 1 or more");
    } else {
      throw BenchFailure("usage: bench_cutter [--work <folder>] [--repeat <n>] [--quick]");
    }
  }
  if (repeat > 0) plan.repeat = repeat;
  return plan;
}

void bench(int argc, char** argv) {
  fs::path work = fs::temp_directory_path() / "bench-cutter";
  const Plan plan = planFrom(argc, argv, work);
  fs::create_directories(work);
  registerEngine(work / "WINDOWS");
  const std::string length = std::to_string(plan.sourceSeconds);
  const fs::path wav = work / ("input-" + length + "s.wav");
  const fs::path mp3 = work / ("input-" + length + "s.mp3");
  make(wav, {"-filter_complex",
             "anoisesrc=c=pink:r=44100:a=0.3:d=" + length +
                 ":seed=1[l];anoisesrc=c=brown:r=44100:a=0.3:d=" + length +
                 ":seed=2[r];[l][r]join=inputs=2:channel_layout=stereo",
             "-c:a", "pcm_s16le"});
  make(mp3, {"-i", wav.string(), "-c:a", "libmp3lame", "-b:a", "128k"});

  std::printf("each side %d times in turn; every output checked by ffmpeg\n", plan.repeat);
  printTableHeader();
  benchBatch(plan, work, wav);
  for (const fs::path& input : {wav, mp3})
    for (const OutputFormat& format : kOutputs) benchCut(plan, work, input, format);
  benchAddFiles(plan, work, wav);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  try {
    bench::bench(argc, argv);
    return 0;
  } catch (const std::exception& failure) {
    std::fflush(stdout);
    std::fprintf(stderr, "bench_cutter: FAILED: %s\n", failure.what());
    return 1;
  }
}
