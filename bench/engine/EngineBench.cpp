// Cuts 10 minutes out of a 60-minute 44.1 kHz stereo input into WAV 16-bit, MP3 128 kbit/s CBR,
// OGG Vorbis 128 kbit/s and WMA profile 41 (128 kbit/s, 44.1 kHz, stereo), once through the
// engine (bench_engine_job, the cutter's sequence of calls) and once through ffmpeg with the same
// cut and settings, each in a process of its own; prints wall time and peak resident memory of
// both and their ratios.
//
// bench_engine [--input <file>] [--work <folder>] [--repeat <n>]
//   Without --input a 60-minute WAV of two different noise channels is made with ffmpeg.
//   Each run is repeated n times (3 by default); the shortest wall time and the largest peak
//   memory count, so a busy machine disturbs the figures less.
//   Build the tree without sanitizers (Release) for figures that mean something.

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

extern char** environ;

namespace {

constexpr int kStartMs = 25 * 60 * 1000;
constexpr int kLengthMs = 10 * 60 * 1000;
constexpr double kCutBlockMegabytes = kLengthMs / 1000.0 * 44100 * 2 * 2 / (1024 * 1024);

struct Run {
  bool ok = false;
  double seconds = 0;
  double peakMegabytes = 0;
};

// Runs the program in a child process and measures it.
Run measure(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return {};
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, elapsed.count(),
          static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// The best of `times` runs: shortest wall time, largest peak memory; failed if any run failed.
Run measureRepeated(const std::vector<std::string>& arguments, int times) {
  Run best;
  for (int i = 0; i < times; ++i) {
    const Run run = measure(arguments);
    if (!run.ok) return run;
    best.seconds = i == 0 ? run.seconds : std::min(best.seconds, run.seconds);
    best.peakMegabytes = std::max(best.peakMegabytes, run.peakMegabytes);
    best.ok = true;
  }
  return best;
}

struct Output {
  const char* format;
  const char* extension;
  std::vector<std::string> ffmpegCodec;
};

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path input;
  std::filesystem::path work = std::filesystem::temp_directory_path() / "bench-engine";
  int repeat = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--input") input = argv[i + 1];
    if (option == "--work") work = argv[i + 1];
    if (option == "--repeat") repeat = std::max(1, std::atoi(argv[i + 1]));
  }
  std::filesystem::create_directories(work);
  if (input.empty()) {
    input = work / "input-60min.wav";
    if (!std::filesystem::exists(input)) {
      std::printf("making a 60-minute input: %s\n", input.c_str());
      const Run made = measure({"ffmpeg", "-nostdin", "-v", "error", "-y", "-filter_complex",
                                "anoisesrc=c=pink:r=44100:a=0.3:d=3600:seed=1[l];"
                                "anoisesrc=c=brown:r=44100:a=0.3:d=3600:seed=2[r];"
                                "[l][r]join=inputs=2:channel_layout=stereo",
                                "-c:a", "pcm_s16le", input.string()});
      if (!made.ok) {
        std::fprintf(stderr, "ffmpeg could not make the input\n");
        return 1;
      }
    }
  }

  const Output outputs[] = {
      {"wav", ".wav", {"-c:a", "pcm_s16le"}},
      {"mp3", ".mp3", {"-c:a", "libmp3lame", "-b:a", "128k"}},
      {"ogg", ".ogg", {"-c:a", "libvorbis", "-b:a", "128k"}},
      {"wma", ".wma", {"-c:a", "wmav2", "-b:a", "128k"}},
  };
  std::printf(
      "input %s, cut %d s from %d s, best of %d; cut block %.1f MB, memory budget %.1f MB\n",
      input.c_str(), kLengthMs / 1000, kStartMs / 1000, repeat, kCutBlockMegabytes,
      kCutBlockMegabytes + 64);
  std::printf("%-4s %10s %10s %7s %12s %12s %7s\n", "", "engine s", "ffmpeg s", "ratio",
              "engine MB", "ffmpeg MB", "ratio");
  bool allOk = true;
  for (const Output& output : outputs) {
    const std::string engineOut = (work / (std::string("engine") + output.extension)).string();
    const std::string ffmpegOut = (work / (std::string("ffmpeg") + output.extension)).string();
    const Run engine =
        measureRepeated({ENGINE_JOB, ENGINE_FILE_LIBRARY, input.string(), engineOut, output.format,
                         std::to_string(kStartMs), std::to_string(kLengthMs)},
                        repeat);
    std::vector<std::string> ffmpeg = {"ffmpeg",
                                       "-nostdin",
                                       "-v",
                                       "error",
                                       "-y",
                                       "-ss",
                                       std::to_string(kStartMs / 1000),
                                       "-t",
                                       std::to_string(kLengthMs / 1000),
                                       "-i",
                                       input.string(),
                                       "-ar",
                                       "44100",
                                       "-ac",
                                       "2"};
    ffmpeg.insert(ffmpeg.end(), output.ffmpegCodec.begin(), output.ffmpegCodec.end());
    ffmpeg.push_back(ffmpegOut);
    const Run reference = measureRepeated(ffmpeg, repeat);
    allOk = allOk && engine.ok && reference.ok;
    std::printf("%-4s %10.2f %10.2f %7.2f %12.1f %12.1f %7.2f%s\n", output.format, engine.seconds,
                reference.seconds, engine.seconds / reference.seconds, engine.peakMegabytes,
                reference.peakMegabytes, engine.peakMegabytes / reference.peakMegabytes,
                engine.ok && reference.ok ? "" : "  (a run failed)");
  }
  return allOk ? 0 : 1;
}
