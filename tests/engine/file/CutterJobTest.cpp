// Whole jobs as the cutter runs them, through the three engine libraries it creates objects of:
// the reader's own getters feed the writer, the cut is one block, and the tag step then works on
// the output the writer just finished, in every output format.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/AudioProbes.h"
#include "tests/support/RegisteredServer.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/com/ComPtr.h"
#include "winport/com/ObjectCreation.h"

namespace engine {
namespace {

using tests::support::TemporaryFolder;
using winport::com::ComPtr;
using winport::com::kOk;

template <class Interface>
ComPtr<Interface> create(const winport::com::Guid& classId, const winport::com::Guid& interfaceId) {
  ComPtr<Interface> object;
  EXPECT_EQ(winport::com::createInstance(classId, interfaceId, object), kOk);
  return object;
}

// The reader side of a job, the same for both reader kinds.
struct Reader {
  std::function<Status(std::int32_t*)> frequency;
  std::function<Status(std::int32_t*)> channels;
  std::function<Status(std::int64_t)> seek;
  std::function<Status(std::int64_t, SampleBlock*)> read;
  std::function<Status()> close;
};

// Frames of a span as the cutter counts them: ms / 1000 x rate, rounded half to even.
std::int64_t framesOf(std::int32_t milliseconds, std::int32_t rate) {
  return static_cast<std::int64_t>(std::nearbyint(milliseconds / 1000.0 * rate));
}

struct Output {
  const char* extension;
  std::function<Status(IAudioFile2&, IAudioFile2LameEnc&)> setFormat;
  // Frames the decoded output may hold beyond the cut: WMA pads its last codec frame.
  std::int64_t extraFrames;
};

class CutterJob : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tests::support::useTemporaryWindowsFolder();
    ASSERT_EQ(tests::support::registerServer(ENGINEFILE_PATH), kOk);
    ASSERT_EQ(tests::support::registerServer(ENGINEREAL_PATH), kOk);
    ASSERT_EQ(tests::support::registerServer(ENGINEINFO_PATH), kOk);
  }

  // One job: open, output format, array format, seek, create, array format again, read the cut,
  // write it, close the reader, then the writer, then tag the output.
  void runJob(Reader& reader, IAudioFile2& writer, const Output& output,
              const std::filesystem::path& target, std::int32_t startMs, std::int32_t endMs) {
    ASSERT_EQ(output.setFormat(writer, *lame_.get()), kOk);
    std::int32_t hertz = 0, channels = 0;
    ASSERT_EQ(reader.frequency(&hertz), kOk);
    ASSERT_EQ(reader.channels(&channels), kOk);
    ASSERT_EQ(writer.SetFormatArray(hertz, channels), kOk);
    ASSERT_EQ(reader.seek(framesOf(startMs, hertz)), kOk);
    ASSERT_EQ(writer.CreateFile(target.c_str(), DEFAULT), kOk);
    ASSERT_EQ(writer.SetFormatArray(hertz, channels), kOk);
    const std::int64_t frames = framesOf(endMs - startMs, hertz);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * channels));
    SampleBlock block{.samples = samples.data(), .capacityFrames = frames};
    ASSERT_EQ(reader.read(frames, &block), kOk);
    ASSERT_EQ(block.frames, frames);
    ASSERT_EQ(writer.WriteFile(&block), kOk);
    EXPECT_EQ(reader.close(), kOk);
    ASSERT_EQ(writer.CloseFile(), kOk);

    auto tags = create<IAudioInformation2>(kClsidAudioInformation2, kIidAudioInformation2);
    ASSERT_EQ(tags->GetAudioInformation(target.c_str()), kOk);
    ASSERT_EQ(tags->put_infoTitle("Cut title"), kOk);
    ASSERT_EQ(tags->put_infoArtist("Cut artist"), kOk);
    ASSERT_EQ(tags->put_infoAlbum("Cut album"), kOk);
    ASSERT_EQ(tags->put_infoComments("Cut comments"), kOk);
    ASSERT_EQ(tags->SetAudioInformation(target.c_str()), kOk);

    // The tagged output still decodes to the cut, converted to its own rate.
    const auto info = tests::support::probeStream(target);
    const std::int64_t expected = (frames * info.sampleRate + hertz / 2) / hertz;
    const std::int64_t decoded = tests::support::decodedFrames(target, info.channels);
    EXPECT_GE(decoded, expected);
    EXPECT_LE(decoded, expected + output.extraFrames);
    auto probed = tests::support::probeTags(target);
    EXPECT_EQ(probed["title"], "Cut title");
    EXPECT_EQ(probed["artist"], "Cut artist");
    EXPECT_EQ(probed["album"], "Cut album");
  }

  static const std::vector<Output>& outputs() {
    static const std::vector<Output> all = {
        {".wav", [](IAudioFile2& w, IAudioFile2LameEnc&) { return w.SetFormatPCM(22050, 1, 8); },
         0},
        {".mp3", [](IAudioFile2& w, IAudioFile2LameEnc&) { return w.SetFormatMP3(44100, 128, 2); },
         0},
        {".mp3",
         [](IAudioFile2& w, IAudioFile2LameEnc& lame) {
           lame.put_VbrCodingMethod(VBR_DEFAULT);
           lame.put_Frequency(32000);
           lame.put_Channels(1);
           lame.put_Bitrate(96);
           lame.put_VbrBitrate(96);
           return w.SetFormatMP3Ex(&lame);
         },
         0},
        {".ogg",
         [](IAudioFile2& w, IAudioFile2LameEnc&) {
           return w.SetFormatOggVorbis(48000, 2, 128, 0, 0, -1);
         },
         0},
        {".wma", [](IAudioFile2& w, IAudioFile2LameEnc&) { return w.SetFormatWMA(41); }, 2047},
    };
    return all;
  }

  ComPtr<IAudioFile2LameEnc> lame_ =
      create<IAudioFile2LameEnc>(kClsidAudioFile2LameEnc, kIidAudioFile2LameEnc);
  TemporaryFolder folder_;
};

TEST_F(CutterJob, AudioFileInputIntoEveryOutputFormat) {
  const auto input = folder_ / "song.mp3";
  tests::support::makeSweepWav(folder_ / "source.wav", 22050, 2, 3);
  tests::support::encodeWithFfmpeg(folder_ / "source.wav", input, "-c:a libmp3lame -b:a 64k");
  auto fileR = create<IAudioFile2>(kClsidAudioFile2, kIidAudioFile2);
  auto fileW1 = create<IAudioFile2>(kClsidAudioFile2, kIidAudioFile2);
  ASSERT_EQ(fileR->put_WmaFormatEnabled(-1), kOk);
  ASSERT_EQ(fileW1->put_WmaFormatEnabled(-1), kOk);
  Reader reader{[&](std::int32_t* hz) { return fileR->get_Frequency(hz); },
                [&](std::int32_t* n) { return fileR->get_nChannels(n); },
                [&](std::int64_t frame) { return fileR->SeekFile(frame, BEGIN_POS); },
                [&](std::int64_t n, SampleBlock* b) { return fileR->ReadFile(n, b); },
                [&] { return fileR->CloseFile(); }};
  int job = 0;
  for (const Output& output : outputs()) {
    const auto target = folder_ / ("out" + std::to_string(++job) + output.extension);
    SCOPED_TRACE(target.filename().string());
    ASSERT_EQ(fileR->OpenFile(input.c_str(), DEFAULT, READ), kOk);
    runJob(reader, *fileW1.get(), output, target, 350, 2650);
  }
}

TEST_F(CutterJob, RealMediaInputIntoEveryOutputFormat) {
  const auto input = folder_ / "song.rm";
  tests::support::makeSweepWav(folder_ / "source.wav", 48000, 2, 3);
  tests::support::encodeWithFfmpeg(folder_ / "source.wav", input, "-c:a ac3 -b:a 192k");
  auto raFileIn = create<IRMFile>(kClsidRMFile, kIidRMFile);
  auto fileW1 = create<IAudioFile2>(kClsidAudioFile2, kIidAudioFile2);
  ASSERT_EQ(fileW1->put_WmaFormatEnabled(-1), kOk);
  Reader reader{[&](std::int32_t* hz) { return raFileIn->get_audioFrequency(hz); },
                [&](std::int32_t* n) { return raFileIn->get_audioChannels(n); },
                [&](std::int64_t frame) { return raFileIn->SeekToSample(frame); },
                [&](std::int64_t n, SampleBlock* b) { return raFileIn->ReadAudio(n, b); },
                [&] { return raFileIn->CloseFile(); }};
  int job = 0;
  for (const Output& output : outputs()) {
    const auto target = folder_ / ("out" + std::to_string(++job) + output.extension);
    SCOPED_TRACE(target.filename().string());
    ASSERT_EQ(raFileIn->OpenFile(input.c_str()), kOk);
    runJob(reader, *fileW1.get(), output, target, 1000, 2500);
  }
}

}  // namespace
}  // namespace engine
