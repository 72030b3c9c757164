// One cut-and-convert job through enginefile.dll, step by step as the cutter runs it: open the
// input, choose the output format, seek to the start, create the output, read the whole cut as one
// block, write it, close both. Runs in a process of its own so its peak memory is its own.
//
// bench_engine_job <enginefile.dll> <input> <output> <wav|mp3|ogg|wma> <start ms> <length ms>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/AudioEngine.h"
#include "winport/com/ComPtr.h"
#include "winport/kernel/Library.h"

namespace {

using engine::IAudioFile2;
using winport::com::ComPtr;
using winport::com::kOk;
using winport::com::Status;

std::int64_t millisecondsToFrames(std::int64_t milliseconds, std::int32_t rate) {
  return static_cast<std::int64_t>(
      std::nearbyint(static_cast<double>(milliseconds) / 1000.0 * rate));
}

bool check(Status status, const char* step) {
  if (status != kOk)
    std::fprintf(stderr, "%s failed: 0x%08X\n", step, static_cast<unsigned>(status));
  return status == kOk;
}

Status chooseFormat(IAudioFile2& writer, const std::string& format) {
  if (format == "wav") return writer.SetFormatPCM(44100, engine::STEREO, 16);
  if (format == "mp3") return writer.SetFormatMP3(44100, 128, engine::STEREO);
  if (format == "ogg") return writer.SetFormatOggVorbis(44100, engine::STEREO, 128, 0, 0, -1);
  if (format == "wma") return writer.SetFormatWMA(41);
  return winport::com::kInvalidArgument;
}

bool runJob(const DllGetClassObjectFunction& getClassObject, char** arguments) {
  const std::string input = arguments[2];
  const std::string output = arguments[3];
  const std::string format = arguments[4];
  const std::int64_t startMs = std::atoll(arguments[5]);
  const std::int64_t lengthMs = std::atoll(arguments[6]);

  ComPtr<winport::com::ClassFactory> factory;
  if (!check(getClassObject(&engine::kClsidAudioFile2, &winport::com::kIidClassFactory,
                            factory.putVoid()),
             "DllGetClassObject")) {
    return false;
  }
  ComPtr<IAudioFile2> reader;
  ComPtr<IAudioFile2> writer;
  if (!check(factory->CreateInstance(engine::kIidAudioFile2, reader.putVoid()), "reader") ||
      !check(factory->CreateInstance(engine::kIidAudioFile2, writer.putVoid()), "writer")) {
    return false;
  }
  reader->put_WmaFormatEnabled(-1);
  writer->put_WmaFormatEnabled(-1);
  std::int32_t rate = 0;
  std::int32_t channels = 0;
  if (!check(reader->OpenFile(input.c_str(), engine::DEFAULT, engine::READ), "OpenFile") ||
      !check(chooseFormat(*writer, format), "SetFormat") ||
      !check(reader->get_Frequency(&rate), "Frequency") ||
      !check(reader->get_nChannels(&channels), "nChannels") ||
      !check(writer->SetFormatArray(rate, channels), "SetFormatArray") ||
      !check(reader->SeekFile(millisecondsToFrames(startMs, rate), engine::BEGIN_POS),
             "SeekFile") ||
      !check(writer->CreateFile(output.c_str(), engine::DEFAULT), "CreateFile")) {
    return false;
  }
  const std::int64_t frames = millisecondsToFrames(lengthMs, rate);
  // Left uninitialised, as the reader overwrites it: clearing 100 MB first would cost as much as
  // writing the WAV output.
  const auto samples =
      std::make_unique_for_overwrite<std::int16_t[]>(static_cast<std::size_t>(frames * channels));
  engine::SampleBlock block;
  block.samples = samples.get();
  block.capacityFrames = frames;
  return check(reader->ReadFile(frames, &block), "ReadFile") &&
         check(writer->WriteFile(&block), "WriteFile") && check(reader->CloseFile(), "CloseFile") &&
         check(writer->CloseFile(), "CloseFile");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr,
                 "usage: %s <enginefile.dll> <input> <output> <wav|mp3|ogg|wma> "
                 "<start ms> <length ms>\n",
                 argv[0]);
    return 2;
  }
  auto library = winport::kernel::Library::load(argv[1]);
  if (!library) {
    std::fprintf(stderr, "%s\n", winport::kernel::lastLoadError().c_str());
    return 1;
  }
  auto* getClassObject =
      reinterpret_cast<DllGetClassObjectFunction*>(library->symbol("DllGetClassObject"));
  // As object creation by class id does: the server stays loaded while its objects may live.
  library->keepLoaded();
  return getClassObject != nullptr && runJob(*getClassObject, argv) ? 0 : 1;
}
