// The cutter's job against ffmpeg doing the same work, each in a process of its own; prints wall
// time and peak resident memory of both and their ratios (nothing is asserted).
//
// 1. One long cut: 10 minutes from minute 25 of a 60-minute 44.1 kHz stereo WAV, and of a
//    60-minute MP3 made from it, into WAV 16-bit, MP3 128 kbit/s, OGG Vorbis 128 kbit/s and WMA
//    profile 41 (128 kbit/s, 44.1 kHz, stereo). The WAV output shows what the one block costs.
// 2. A batch: 50 files of 10 s each into MP3 128 kbit/s by one run of "Cut", against a loop that
//    starts ffmpeg once per file.
//
// bench_cutter [--work <folder>] [--repeat <n>]
//   Inputs are made with ffmpeg in the work folder (kept for later runs). Each measurement is
//   repeated n times (3 by default); the shortest wall time and the largest peak memory count.
//   Build without sanitizers (Release) for figures that mean something.

#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "winport/com/Unknown.h"
#include "winport/kernel/Library.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Command = std::vector<std::string>;

constexpr int kStartMs = 25 * 60 * 1000;
constexpr int kLengthMs = 10 * 60 * 1000;
constexpr double kCutBlockMegabytes = kLengthMs / 1000.0 * 44100 * 2 * 2 / (1024 * 1024);
constexpr int kBatchFiles = 50;

struct Run {
  bool ok = false;
  double seconds = 0;
  double peakMegabytes = 0;
};

// Runs each command in turn in a child process; wall time of all, the largest peak memory.
Run measure(const std::vector<Command>& commands) {
  Run run{true, 0, 0};
  const auto start = std::chrono::steady_clock::now();
  for (const Command& arguments : commands) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return {};
    run.ok = run.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMegabytes = std::max(run.peakMegabytes, static_cast<double>(usage.ru_maxrss) / 1024.0);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  run.seconds = elapsed.count();
  return run;
}

// The best of `times` runs: shortest wall time, largest peak memory; failed if any run failed.
Run measureRepeated(const std::vector<Command>& commands, int times) {
  Run best;
  for (int i = 0; i < times; ++i) {
    const Run run = measure(commands);
    if (!run.ok) return run;
    best.seconds = i == 0 ? run.seconds : std::min(best.seconds, run.seconds);
    best.peakMegabytes = std::max(best.peakMegabytes, run.peakMegabytes);
    best.ok = true;
  }
  return best;
}

Command ffmpeg(const std::vector<std::string>& arguments) {
  Command command = {"ffmpeg", "-nostdin", "-v", "error", "-y"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

bool make(const fs::path& file, const std::vector<std::string>& arguments) {
  if (fs::exists(file)) return true;
  std::printf("making %s\n", file.c_str());
  std::fflush(stdout);
  Command command = ffmpeg(arguments);
  command.push_back(file.string());
  return measure({command}).ok;
}

// Registers the engine's libraries in a Windows folder of the bench's own, which the children
// find through $windir.
bool registerEngine(const fs::path& windir) {
  fs::create_directories(windir);
  setenv("windir", windir.c_str(), 1);
  for (const char* path : {ENGINE_FILE_LIBRARY, ENGINE_REAL_LIBRARY}) {
    auto library = winport::kernel::Library::load(path);
    auto* entry =
        library ? reinterpret_cast<DllRegisterServerFunction*>(library->symbol("DllRegisterServer"))
                : nullptr;
    if (entry == nullptr || entry() != winport::com::kOk) return false;
  }
  return true;
}

void printRow(const std::string& name, const Run& ours, const Run& reference) {
  std::printf("%-12s %9.2f %9.2f %6.2f %10.1f %10.1f %6.2f%s\n", name.c_str(), ours.seconds,
              reference.seconds, ours.seconds / reference.seconds, ours.peakMegabytes,
              reference.peakMegabytes, ours.peakMegabytes / reference.peakMegabytes,
              ours.ok && reference.ok ? "" : "  (a run failed)");
}

struct Output {
  const char* format;
  const char* extension;
  std::vector<std::string> ffmpegCodec;
};

}  // namespace

int main(int argc, char** argv) {
  fs::path work = fs::temp_directory_path() / "bench-cutter";
  int repeat = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--work") work = argv[i + 1];
    if (option == "--repeat") repeat = std::max(1, std::atoi(argv[i + 1]));
  }
  fs::create_directories(work / "out");
  if (!registerEngine(work / "WINDOWS")) {
    std::fprintf(stderr, "the engine could not be registered\n");
    return 1;
  }
  const fs::path wav = work / "input-60min.wav";
  const fs::path mp3 = work / "input-60min.mp3";
  if (!make(wav, {"-filter_complex",
                  "anoisesrc=c=pink:r=44100:a=0.3:d=3600:seed=1[l];"
                  "anoisesrc=c=brown:r=44100:a=0.3:d=3600:seed=2[r];"
                  "[l][r]join=inputs=2:channel_layout=stereo",
                  "-c:a", "pcm_s16le"}) ||
      !make(mp3, {"-i", wav.string(), "-c:a", "libmp3lame", "-b:a", "128k"})) {
    std::fprintf(stderr, "ffmpeg could not make the inputs\n");
    return 1;
  }

  const Output outputs[] = {
      {"wav", ".wav", {"-c:a", "pcm_s16le"}},
      {"mp3", ".mp3", {"-c:a", "libmp3lame", "-b:a", "128k"}},
      {"ogg", ".ogg", {"-c:a", "libvorbis", "-b:a", "128k"}},
      {"wma", ".wma", {"-c:a", "wmav2", "-b:a", "128k"}},
  };
  std::printf("cut %d s from %d s, best of %d; cut block %.1f MB, memory budget %.1f MB\n",
              kLengthMs / 1000, kStartMs / 1000, repeat, kCutBlockMegabytes,
              kCutBlockMegabytes + 64);
  std::printf("%-12s %9s %9s %6s %10s %10s %6s\n", "", "cutter s", "ffmpeg s", "ratio", "cutter MB",
              "ffmpeg MB", "ratio");
  for (const fs::path& input : {wav, mp3}) {
    for (const Output& output : outputs) {
      const fs::path ours = work / "out" / "ours";
      fs::create_directories(ours);
      const Run cutter =
          measureRepeated({{CUTTER_BENCH_JOB, "cut", input.string(), ours.string(), output.format,
                            std::to_string(kStartMs), std::to_string(kStartMs + kLengthMs)}},
                          repeat);
      Command reference =
          ffmpeg({"-ss", std::to_string(kStartMs / 1000), "-t", std::to_string(kLengthMs / 1000),
                  "-i", input.string(), "-ar", "44100", "-ac", "2"});
      reference.insert(reference.end(), output.ffmpegCodec.begin(), output.ffmpegCodec.end());
      reference.push_back((work / "out" / (std::string("ffmpeg") + output.extension)).string());
      printRow(input.extension().string().substr(1) + " -> " + output.format, cutter,
               measureRepeated({reference}, repeat));
    }
  }

  std::vector<std::string> batch;
  for (int i = 0; i < kBatchFiles; ++i) {
    const fs::path file = work / "batch" / ("clip" + std::to_string(i) + ".wav");
    fs::create_directories(file.parent_path());
    if (!make(file, {"-ss", std::to_string(60 * i), "-t", "10", "-i", wav.string(), "-c:a",
                     "pcm_s16le"})) {
      return 1;
    }
    batch.push_back(file.string());
  }
  const fs::path ours = work / "out" / "batch-ours";
  const fs::path theirs = work / "out" / "batch-ffmpeg";
  fs::create_directories(ours);
  fs::create_directories(theirs);
  Command run = {CUTTER_BENCH_JOB, "batch", ours.string()};
  run.insert(run.end(), batch.begin(), batch.end());
  std::vector<Command> loop;
  for (const std::string& file : batch) {
    loop.push_back(ffmpeg({"-i", file, "-ar", "44100", "-ac", "2", "-c:a", "libmp3lame", "-b:a",
                           "128k", (theirs / fs::path(file).stem()).string() + ".mp3"}));
  }
  std::printf("%d files of 10 s into MP3 128 kbit/s: one run against an ffmpeg per file\n",
              kBatchFiles);
  printRow("batch", measureRepeated({run}, repeat), measureRepeated(loop, repeat));
  return 0;
}
