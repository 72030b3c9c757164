#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AudioEngine.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/AudioProbes.h"
#include "tests/support/EngineTraceSettings.h"
#include "tests/support/FileContents.h"
#include "tests/support/RegisteredServer.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/com/ComPtr.h"
#include "winport/com/ObjectCreation.h"

namespace engine {
namespace {

using tests::support::TemporaryFolder;
using winport::com::ComPtr;
using winport::com::kOk;

class AudioFile2Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tests::support::useTemporaryWindowsFolder();
    ASSERT_EQ(tests::support::registerServer(ENGINEFILE_PATH), kOk);
  }

  static ComPtr<IAudioFile2> newAudioFile() {
    ComPtr<IAudioFile2> file;
    EXPECT_EQ(winport::com::createInstance(kClsidAudioFile2, kIidAudioFile2, file), kOk);
    if (file) {
      EXPECT_EQ(file->put_WmaFormatEnabled(-1), kOk);
    }
    return file;
  }

  static ComPtr<IAudioFile2LameEnc> newLameEnc() {
    ComPtr<IAudioFile2LameEnc> lame;
    EXPECT_EQ(winport::com::createInstance(kClsidAudioFile2LameEnc, kIidAudioFile2LameEnc, lame),
              kOk);
    return lame;
  }

  static std::string formatString(IAudioFile2& file) {
    char text[128] = {};
    std::int32_t length = 0;
    return file.get_FormatString(text, sizeof text, &length) == kOk ? std::string(text, length)
                                                                    : "(failed)";
  }

  TemporaryFolder folder_;
};

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(AudioFile2Test, RegisteredClassesAreCreatedByClassIdAndGoneAfterUnregistering) {
  EXPECT_TRUE(newAudioFile());
  EXPECT_TRUE(newLameEnc());
  ASSERT_EQ(tests::support::unregisterServer(ENGINEFILE_PATH), kOk);
  ComPtr<IAudioFile2> file;
  EXPECT_NE(winport::com::createInstance(kClsidAudioFile2, kIidAudioFile2, file), kOk);
  ASSERT_EQ(tests::support::registerServer(ENGINEFILE_PATH), kOk);
}

// The cutter's cut of 350 ms to 1000 ms out of a 22050 Hz input lands on frame 7717 and takes
// 14332 frames; the block equals sox's cut of the same frames.
TEST_F(AudioFile2Test, ReadsTheCutTheCutterAsksFor) {
  const auto wav = folder_ / "in.wav";
  tests::support::makeSweepWav(wav, 22050, 2, 3);
  auto reader = newAudioFile();
  ASSERT_EQ(reader->OpenFile(wav.c_str(), DEFAULT, READ), kOk);
  std::int32_t hertz = 0, channels = 0, arrayHertz = 0;
  std::int64_t milliseconds = 0;
  EXPECT_EQ(reader->get_Frequency(&hertz), kOk);
  EXPECT_EQ(reader->get_nChannels(&channels), kOk);
  EXPECT_EQ(reader->get_ArrayFrequency(&arrayHertz), kOk);
  EXPECT_EQ(reader->get_Duration(&milliseconds), kOk);
  EXPECT_EQ(hertz, 22050);
  EXPECT_EQ(channels, STEREO);
  EXPECT_EQ(arrayHertz, 22050);
  EXPECT_EQ(milliseconds, 3000);

  ASSERT_EQ(reader->SeekFile(7717, BEGIN_POS), kOk);
  std::vector<std::int16_t> samples(14332 * 2);
  SampleBlock block{.samples = samples.data(), .capacityFrames = 14332};
  ASSERT_EQ(reader->ReadFile(14332, &block), kOk);
  EXPECT_EQ(block.frames, 14332);
  EXPECT_EQ(block.rate, 22050);
  EXPECT_EQ(block.channels, 2);
  EXPECT_EQ(samples, tests::support::trimWithSox(wav, 7717, 14332));

  SampleBlock empty{.samples = samples.data(), .capacityFrames = 14332};
  EXPECT_EQ(reader->ReadFile(0, &empty), kOk);
  EXPECT_EQ(empty.frames, 0);
  EXPECT_NE(reader->SeekFile(0, 1), kOk);
  EXPECT_EQ(reader->CloseFile(), kOk);
  EXPECT_NE(reader->ReadFile(10, &block), kOk);
  EXPECT_NE(reader->OpenFile((folder_ / "missing.wav").c_str(), DEFAULT, READ), kOk);
  EXPECT_NE(reader->get_Duration(&milliseconds), kOk);
}

struct RoundTrip {
  const char* name;
  const char* extension;
  std::function<Status(IAudioFile2&)> setFormat;
  const char* formatString;
  // Frames the decoded output may hold beyond the frames written: none, except for WMA, whose
  // last codec frame (2048 frames at 44.1 kHz) is padded.
  std::int64_t extraFrames;
};

// A job as the cutter runs it, for every output format: the decoded output holds the frames cut.
TEST_F(AudioFile2Test, JobWritesTheCutInEachFormat) {
  const auto wav = folder_ / "in.wav";
  tests::support::makeSweepWav(wav, 44100, 2, 4);
  auto lame = newLameEnc();
  lame->put_VbrCodingMethod(VBR_DEFAULT);
  lame->put_Frequency(48000);
  lame->put_Channels(MONO);
  lame->put_Bitrate(192);
  lame->put_VbrBitrate(192);
  const RoundTrip trips[] = {
      {"wav", ".wav", [](IAudioFile2& f) { return f.SetFormatPCM(22050, MONO, 16); },
       "PCM 16 bit, 22 kHz, mono", 0},
      {"mp3", ".mp3", [](IAudioFile2& f) { return f.SetFormatMP3(44100, 128, STEREO); },
       "MP3 128 kbps, 44 kHz, stereo", 0},
      {"mp3 vbr", ".mp3", [&](IAudioFile2& f) { return f.SetFormatMP3Ex(lame.get()); },
       "MP3 VBR up to 192 kbps, 48 kHz, mono", 0},
      {"ogg", ".ogg",
       [](IAudioFile2& f) { return f.SetFormatOggVorbis(44100, STEREO, 128, 0, 0, -1); },
       "OGG Vorbis 128 kbps, 44 kHz, stereo", 0},
      {"wma", ".wma", [](IAudioFile2& f) { return f.SetFormatWMA(41); },
       "WMA 128 kbps, 44 kHz, stereo", 2047},
  };
  for (const RoundTrip& trip : trips) {
    SCOPED_TRACE(trip.name);
    auto reader = newAudioFile();
    auto writer = newAudioFile();
    const auto output = folder_ / (std::string("out-") + trip.name + trip.extension);
    ASSERT_EQ(reader->OpenFile(wav.c_str(), DEFAULT, READ), kOk);
    ASSERT_EQ(trip.setFormat(*writer.get()), kOk);
    EXPECT_EQ(formatString(*writer.get()), trip.formatString);
    ASSERT_EQ(writer->SetFormatArray(44100, STEREO), kOk);
    ASSERT_EQ(reader->SeekFile(15435, BEGIN_POS), kOk);
    ASSERT_EQ(writer->CreateFile(output.c_str(), DEFAULT), kOk);
    ASSERT_EQ(writer->SetFormatArray(44100, STEREO), kOk);
    std::vector<std::int16_t> samples(100000 * 2);
    SampleBlock block{.samples = samples.data(), .capacityFrames = 100000};
    ASSERT_EQ(reader->ReadFile(100000, &block), kOk);
    ASSERT_EQ(block.frames, 100000);
    ASSERT_EQ(writer->WriteFile(&block), kOk);
    EXPECT_EQ(reader->CloseFile(), kOk);
    EXPECT_EQ(writer->CloseFile(), kOk);

    const auto info = tests::support::probeStream(output);
    // 100000 frames at 44100 Hz, at the output's rate, rounded to the nearest frame.
    const std::int64_t expected = (100000LL * info.sampleRate + 22050) / 44100;
    const std::int64_t decoded = tests::support::decodedFrames(output, info.channels);
    EXPECT_GE(decoded, expected);
    EXPECT_LE(decoded, expected + trip.extraFrames);
  }
}

// A format that is refused leaves none chosen: CreateFile then fails and writes nothing, where it
// would otherwise write the previous format under the new name.
TEST_F(AudioFile2Test, RefusedFormatLeavesNoneChosen) {
  auto lame = newLameEnc();
  lame->put_VbrCodingMethod(1);
  const std::pair<const char*, std::function<Status(IAudioFile2&)>> refusals[] = {
      {"pcm 12 bit", [](IAudioFile2& f) { return f.SetFormatPCM(44100, STEREO, 12); }},
      {"pcm 3 channels", [](IAudioFile2& f) { return f.SetFormatPCM(44100, 3, 16); }},
      {"mp3 130 kbit/s", [](IAudioFile2& f) { return f.SetFormatMP3(44100, 130, STEREO); }},
      {"mp3 320 kbit/s at 22050 Hz",
       [](IAudioFile2& f) { return f.SetFormatMP3(22050, 320, MONO); }},
      {"mp3 unknown VBR method", [&](IAudioFile2& f) { return f.SetFormatMP3Ex(lame.get()); }},
      {"mp3 no settings", [](IAudioFile2& f) { return f.SetFormatMP3Ex(nullptr); }},
      {"ogg with a maximum",
       [](IAudioFile2& f) { return f.SetFormatOggVorbis(44100, 2, 128, 0, 192, -1); }},
      {"ogg 8 kbit/s stereo",
       [](IAudioFile2& f) { return f.SetFormatOggVorbis(44100, 2, 8, 0, 0, -1); }},
      {"wma profile 0", [](IAudioFile2& f) { return f.SetFormatWMA(0); }},
      {"wma profile 48", [](IAudioFile2& f) { return f.SetFormatWMA(48); }},
      {"wma not enabled",
       [](IAudioFile2& f) {
         f.put_WmaFormatEnabled(0);
         return f.SetFormatWMA(41);
       }},
  };
  for (const auto& [name, refuse] : refusals) {
    SCOPED_TRACE(name);
    auto writer = newAudioFile();
    ASSERT_EQ(writer->SetFormatPCM(44100, STEREO, 16), kOk);
    ASSERT_EQ(writer->SetFormatArray(44100, STEREO), kOk);
    EXPECT_NE(refuse(*writer.get()), kOk);
    EXPECT_EQ(formatString(*writer.get()), "(failed)");
    const auto output = folder_ / "refused.wav";
    EXPECT_NE(writer->CreateFile(output.c_str(), DEFAULT), kOk);
    EXPECT_EQ(writer->CloseFile(), kOk);
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

TEST_F(AudioFile2Test, AvailabilityAnswersMinusOneOnlyForWhatEncodes) {
  auto file = newAudioFile();
  std::int32_t available = 7;
  EXPECT_EQ(file->IsFormatMpegAvailable(44100, 128, STEREO, &available), kOk);
  EXPECT_EQ(available, kAvailable);
  EXPECT_EQ(file->IsFormatMpegAvailable(44100, 144, STEREO, &available), kOk);
  EXPECT_EQ(available, kNotAvailable);
  EXPECT_EQ(file->IsFormatOggVorbisAvailable(44100, STEREO, 128, 0, 0, &available), kOk);
  EXPECT_EQ(available, kAvailable);
  EXPECT_EQ(file->IsFormatOggVorbisAvailable(44100, STEREO, 128, 64, 0, &available), kOk);
  EXPECT_EQ(available, kNotAvailable);
}

TEST_F(AudioFile2Test, FormatStringFollowsTheTextConvention) {
  auto file = newAudioFile();
  ASSERT_EQ(file->SetFormatWMA(41), kOk);
  std::int32_t length = 0;
  EXPECT_EQ(file->get_FormatString(nullptr, 0, &length), kOk);
  EXPECT_EQ(length, 28);  // "WMA 128 kbps, 44 kHz, stereo"
  char small[28];
  EXPECT_NE(file->get_FormatString(small, sizeof small, &length), kOk);
}

// Opening an input and creating an output of the same file, by any name, is refused and leaves
// the input as it was.
TEST_F(AudioFile2Test, OutputNeverOverwritesAnOpenInput) {
  const auto wav = folder_ / "in.wav";
  tests::support::makeSweepWav(wav, 44100, 2, 1);
  const std::string before = fileBytes(wav);
  ASSERT_EQ(link(wav.c_str(), (folder_ / "hard.wav").c_str()), 0);
  std::filesystem::create_symlink(wav, folder_ / "soft.wav");
  auto reader = newAudioFile();
  ASSERT_EQ(reader->OpenFile(wav.c_str(), DEFAULT, READ), kOk);
  auto writer = newAudioFile();
  ASSERT_EQ(writer->SetFormatPCM(44100, STEREO, 16), kOk);
  ASSERT_EQ(writer->SetFormatArray(44100, STEREO), kOk);
  for (const char* name : {"in.wav", "hard.wav", "soft.wav"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(writer->CreateFile((folder_ / name).c_str(), DEFAULT), kOk);
    EXPECT_EQ(writer->CloseFile(), kOk);
  }
  EXPECT_EQ(fileBytes(wav), before);
  // Once the input is closed the same path may be written.
  ASSERT_EQ(reader->CloseFile(), kOk);
  EXPECT_EQ(writer->CreateFile(wav.c_str(), DEFAULT), kOk);
  EXPECT_EQ(writer->CloseFile(), kOk);
}

// An output given up before CloseFile (a new CreateFile, or the object released) leaves nothing
// under its name.
TEST_F(AudioFile2Test, UnfinishedOutputIsNotLeftBehind) {
  std::vector<std::int16_t> samples(2000, 1000);
  SampleBlock block{.samples = samples.data(), .frames = 1000, .rate = 44100, .channels = 2};
  auto writer = newAudioFile();
  ASSERT_EQ(writer->SetFormatMP3(44100, 128, STEREO), kOk);
  ASSERT_EQ(writer->SetFormatArray(44100, STEREO), kOk);
  ASSERT_EQ(writer->CreateFile((folder_ / "first.mp3").c_str(), DEFAULT), kOk);
  ASSERT_EQ(writer->WriteFile(&block), kOk);
  ASSERT_EQ(writer->CreateFile((folder_ / "second.mp3").c_str(), DEFAULT), kOk);
  ASSERT_EQ(writer->WriteFile(&block), kOk);
  SampleBlock mismatched = block;
  mismatched.channels = 1;
  EXPECT_NE(writer->WriteFile(&mismatched), kOk);
  writer.reset();
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

// A failing call tells why on standard error, one line with the reason the engine composed, only
// while BRENLOW_ENGINE_TRACE is set and not empty.
TEST_F(AudioFile2Test, FailingCallsAreTracedOnlyWhenAsked) {
  const auto missing = folder_ / "missing.wav";
  const auto noFolder = folder_ / "no such folder" / "out.wav";
  const std::string lines =
      "AudioFile2.OpenFile: not a regular file\n"
      "AudioFile2.CreateFile: cannot create a file for " +
      noFolder.string() + ": No such file or directory\n";
  const auto written =
      tests::support::standardErrorUnderEachTraceSetting(folder_ / "stderr.txt", [&] {
        auto file = newAudioFile();
        ASSERT_EQ(file->SetFormatPCM(44100, STEREO, 16), kOk);
        ASSERT_EQ(file->SetFormatArray(44100, STEREO), kOk);
        EXPECT_NE(file->OpenFile(missing.c_str(), DEFAULT, READ), kOk);
        EXPECT_NE(file->CreateFile(noFolder.c_str(), DEFAULT), kOk);
      });
  EXPECT_EQ(written, (std::array<std::string, 3>{lines, "", ""}));
}

// A write the system refuses names the system's reason, in the trace line of each call that fails
// and in the status the first one returns: a folder or a file name longer than a name may be, and
// a disk that fills at a write or at the close's flush, for an output the engine writes and for
// one the WMA library writes. The disk fills as a limit on the size of the files the writer makes:
// a write past it fails with EFBIG ("File too large") where a full disk gives ENOSPC.
TEST_F(AudioFile2Test, AWriteTheSystemRefusesNamesTheSystemsReason) {
  const std::string longName(256, 'n');
  const auto pcm = [](IAudioFile2& f) { return f.SetFormatPCM(44100, STEREO, 16); };
  const auto wma = [](IAudioFile2& f) { return f.SetFormatWMA(41); };
  const std::string tooLarge = "File too large";
  const std::string writeFailed = "AudioFile2.WriteFile: the output cannot be written: ";
  const std::string closeFailed = "AudioFile2.CloseFile: the output cannot be finished: ";
  struct Case {
    const char* name;
    std::filesystem::path output;
    std::function<Status(IAudioFile2&)> setFormat;
    std::int64_t frames;  // written in one block
    std::optional<std::int64_t> fileSizeLimit;
    std::string said;  // the trace's lines and the status's text
  };
  const Case cases[] = {
      {"a folder name too long", folder_ / longName / "out.wav", pcm, 1000, std::nullopt,
       "AudioFile2.CreateFile: cannot create a file for " +
           (folder_ / longName / "out.wav").string() +
           ": File name too long\nstatus: File name too long (0x800700CE)\n"},
      // The file has no name until the close names it.
      {"a file name too long", folder_ / (longName.substr(4) + ".wav"), pcm, 1000, std::nullopt,
       closeFailed + "File name too long\nstatus: File name too long (0x800700CE)\n"},
      {"a full disk at a write", folder_ / "out.wav", pcm, 44100, 4096,
       writeFailed + tooLarge + "\n" + closeFailed + tooLarge +
           "\nstatus: File too large (0x800700DF)\n"},
      // 4000 bytes stay in the stream's buffer until the close flushes it.
      {"a full disk at the close's flush", folder_ / "out.wav", pcm, 1000, 1000,
       closeFailed + tooLarge + "\nstatus: File too large (0x800700DF)\n"},
      // The WMA library's muxer hands its output on in pieces too: a second's worth fills one.
      {"a full disk as the WMA library writes", folder_ / "out.wma", wma, 88200, 16384,
       writeFailed + tooLarge + "\n" + closeFailed + tooLarge +
           "\nstatus: File too large (0x800700DF)\n"},
      {"a full disk at the WMA library's last piece", folder_ / "out.wma", wma, 4410, 1024,
       closeFailed + tooLarge + "\nstatus: File too large (0x800700DF)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(c.frames) * 2);
    const SampleBlock block{
        .samples = samples.data(), .frames = c.frames, .rate = 44100, .channels = 2};
    const std::optional<std::string> said =
        tests::support::traceAndStatusOf(folder_ / "stderr.txt", c.fileSizeLimit, [&] {
          auto file = newAudioFile();
          if (c.setFormat(*file.get()) != kOk || file->SetFormatArray(44100, STEREO) != kOk) {
            return winport::com::kFail;
          }
          Status first = file->CreateFile(c.output.c_str(), DEFAULT);
          if (first != kOk) return first;
          first = file->WriteFile(&block);
          const Status closed = file->CloseFile();
          return first != kOk ? first : closed;
        });
    if (!said) GTEST_SKIP() << "this machine lets no process limit the size of its files";
    EXPECT_EQ(*said, c.said);
    EXPECT_EQ(tests::support::namesIn(folder_), std::set<std::string>{"stderr.txt"});
  }
}

}  // namespace
}  // namespace engine
