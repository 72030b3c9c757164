/*
 * Tests the engine's tag library as the cutter's tag step uses it. Each test of the fixture copies
 * the tag library and its WMA library into the system folder of a temporary Windows folder, loads
 * the tag library from there and registers it, then creates tag objects by class id. The tests
 * write tags in WAV, MP3, OGG and WMA files and read them back through a fresh object and an
 * external probe. They also check that a write failing on a file size limit leaves the untagged
 * file as it was, and that a WMA file's stated size follows the tags. Further tests cover argument
 * and buffer rules, tracing under the trace setting, the need for the WMA library, unregistration,
 * and the WMA library's own entry points.
 */
#include <array>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/AudioEngine.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/AudioProbes.h"
#include "tests/support/EngineTraceSettings.h"
#include "tests/support/FileContents.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/com/ComPtr.h"
#include "winport/com/ObjectCreation.h"
#include "winport/kernel/Library.h"
#include "winport/machine/WindowsFolder.h"

namespace engine {
namespace {

using winport::com::ComPtr;
using winport::com::kOk;
using winport::kernel::Library;

// Reads a text field in two calls. The first call passes no buffer and learns the length; the
// second passes length + 1 bytes so the terminator fits; the string is then cut back to the
// length. For "Artist" the length is 6, the buffer is 7 bytes, and the result has 6 characters.
// Either call failing gives "<failed>", so a failure shows up as a mismatched text in the test's
// message.
std::string text(Status (IAudioInformation2::*get)(char*, std::int32_t, std::int32_t*),
                 IAudioInformation2& object) {
  std::int32_t length = -1;
  if ((object.*get)(nullptr, 0, &length) != kOk) return "<failed>";
  // The extra byte is required: the buffer test below shows that 5 bytes for a 5-character title
  // is refused.
  std::string value(static_cast<std::size_t>(length) + 1, '\0');
  if ((object.*get)(value.data(), length + 1, nullptr) != kOk) return "<failed>";
  value.resize(static_cast<std::size_t>(length));
  return value;
}

// The file size an ASF file's file-properties object states: 8 bytes, little-endian, 40 bytes
// into the object that starts with its identifier. -1 when there is no such object.
std::int64_t asfStatedFileSize(const std::string& bytes) {
  const std::string filePropertiesObject(
      "\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65", 16);
  const std::size_t start = bytes.find(filePropertiesObject);
  // The 16-byte identifier plus the 24 bytes up to the size field, plus the 8-byte size itself,
  // needs 48 bytes from the start. Only the first match in the bytes is used.
  if (start == std::string::npos || start + 48 > bytes.size()) return -1;
  std::uint64_t size = 0;
  // Builds the value from the highest byte down. For instance, bytes 10 27 00 00 00 00 00 00 give
  // 0x2710, which is 10000.
  for (int i = 7; i >= 0; --i) size = size << 8 | static_cast<unsigned char>(bytes[start + 40 + i]);
  return static_cast<std::int64_t>(size);
}

// Casts the named export of a loaded library to the given function type so it can be called
// directly.
template <class Function>
Function* entryPoint(const Library& library, const char* name) {
  return reinterpret_cast<Function*>(library.symbol(name));
}

// The engine's tag library and its WMA library installed side by side in the system folder of a
// fresh Windows folder, as the installer places them.
class AudioInformation : public ::testing::Test {
 protected:
  // The members, among them the temporary Windows folder, are constructed before SetUp, so
  // systemFolder() already names the fresh folder here. Loading the copy, rather than the build
  // output, registers the library as it would sit after installation.
  void SetUp() override {
    for (const char* name : {"engineinfo.dll", "enginewma.dll"}) {
      std::filesystem::copy_file(std::filesystem::path(ENGINE_LIBRARY_FOLDER) / name,
                                 winport::machine::systemFolder() / name);
    }
    library_ = Library::load(winport::machine::systemFolder() / "engineinfo.dll");
    ASSERT_TRUE(library_);
    ASSERT_EQ(entryPoint<DllRegisterServerFunction>(*library_, "DllRegisterServer")(), kOk);
  }

  // Uses a non-fatal check, so a failed creation returns an empty pointer; callers assert on it
  // before use.
  ComPtr<IAudioInformation2> create() {
    ComPtr<IAudioInformation2> object;
    EXPECT_EQ(winport::com::createInstance(kClsidAudioInformation2, kIidAudioInformation2, object),
              kOk);
    return object;
  }

  tests::support::TemporaryWindowsFolder windows_;
  tests::support::TemporaryFolder files_;
  // Declared last, so it is destroyed first: the library is released before the temporary folders
  // holding its copy are removed.
  std::optional<Library> library_;
};

TEST_F(AudioInformation, WritesTagsThatAFreshObjectTagLibAndFfprobeReadBack) {
  const std::pair<const char*, const char*> formats[] = {
      {"cut.wav", "-c:a pcm_s16le"},
      {"cut.mp3", "-c:a libmp3lame -b:a 128k"},
      {"cut.ogg", "-c:a libvorbis"},
      {"cut.wma", "-c:a wmav2 -b:a 128k"},
  };
  for (const auto& [name, arguments] : formats) {
    const std::string path = (files_ / name).string();
    tests::support::makeFixture(path, arguments);
    // A new writer object per format. Reading before writing also checks that a fresh fixture has
    // an empty title.
    ComPtr<IAudioInformation2> writer = create();
    ASSERT_TRUE(writer);
    ASSERT_EQ(writer->GetAudioInformation(path.c_str()), kOk) << name;
    EXPECT_EQ(text(&IAudioInformation2::get_infoTitle, *writer.get()), "") << name;
    // The title carries non-ASCII bytes, which must come back byte for byte from both readers.
    ASSERT_EQ(writer->put_infoTitle("Title \xD8\xB9"), kOk);
    ASSERT_EQ(writer->put_infoArtist("Artist"), kOk);
    ASSERT_EQ(writer->put_infoAlbum("Album"), kOk);
    ASSERT_EQ(writer->put_infoComments("Comments"), kOk);
    ASSERT_EQ(writer->SetAudioInformation(path.c_str()), kOk) << name;

    // A separate object reads back, so the tags must come from the file and not from the writer's
    // state.
    ComPtr<IAudioInformation2> reader = create();
    ASSERT_EQ(reader->GetAudioInformation(path.c_str()), kOk) << name;
    EXPECT_EQ(text(&IAudioInformation2::get_infoTitle, *reader.get()), "Title \xD8\xB9") << name;
    EXPECT_EQ(text(&IAudioInformation2::get_infoArtist, *reader.get()), "Artist") << name;
    EXPECT_EQ(text(&IAudioInformation2::get_infoAlbum, *reader.get()), "Album") << name;
    EXPECT_EQ(text(&IAudioInformation2::get_infoComments, *reader.get()), "Comments") << name;
    auto probed = tests::support::probeTags(path);
    EXPECT_EQ(probed["title"], "Title \xD8\xB9") << name;
    EXPECT_EQ(probed["comment"], "Comments") << name;
  }
}

// The disk fills during the tag step, before the copy to be tagged is complete or while the tags
// grow it: the step fails, names the system's reason in its trace line and its status, and the
// file under the output's name is the untagged file as it was, with nothing beside it. The same
// step without the limit tags the file.
TEST_F(AudioInformation, ADiskFillingDuringTheTagStepLeavesTheUntaggedFileWhole) {
  const std::pair<const char*, const char*> formats[] = {
      {"cut.wav", "-c:a pcm_s16le"},
      {"cut.mp3", "-c:a libmp3lame -b:a 128k"},
      {"cut.ogg", "-c:a libvorbis"},
      {"cut.wma", "-c:a wmav2 -b:a 128k"},
  };
  // Long enough that writing the tags makes the file larger than its untagged size.
  const std::string longComment(4500, 'c');
  // Any failure in creating the object or setting its fields becomes kFail; otherwise the result
  // is SetAudioInformation's own status.
  const auto tagStep = [&](const std::string& path) -> Status {
    ComPtr<IAudioInformation2> object = create();
    if (!object || object->put_infoTitle("Title") != kOk ||
        object->put_infoComments(longComment.c_str()) != kOk) {
      return winport::com::kFail;
    }
    return object->SetAudioInformation(path.c_str());
  };
  for (const auto& [name, arguments] : formats) {
    const std::string path = (files_ / name).string();
    tests::support::makeFixture(path, arguments);
    const std::string untagged = tests::support::fileBytes(path);
    const auto size = static_cast<std::int64_t>(untagged.size());
    // Two limits for each format. Half the file means even the copy cannot be completed; 1024
    // bytes over it lets the copy fit but not the grown tags. For a 10000-byte fixture the limits
    // are 5000 and 11024.
    for (const std::int64_t limit : {size / 2, size + 1024}) {
      const std::optional<std::string> said = tests::support::traceAndStatusOf(
          files_ / "stderr.txt", limit, [&] { return tagStep(path); });
      // GTEST_SKIP ends the whole test here, not just this format.
      if (!said) GTEST_SKIP() << "this machine lets no process limit the size of its files";
      // A write past the limit fails with EFBIG where a full disk gives ENOSPC.
      EXPECT_EQ(*said, "AudioInformation2.SetAudioInformation: cannot write the tags into " + path +
                           ": File too large\nstatus: File too large (0x800700DF)\n")
          << name << " limited to " << limit << " bytes";
      // Removed so that the folder listing below sees only the fixture file.
      std::filesystem::remove(files_ / "stderr.txt");
      const std::string left = tests::support::fileBytes(path);
      EXPECT_TRUE(left == untagged) << name << " limited to " << limit << " bytes: " << left.size()
                                    << " bytes left of " << size << " untagged";
      // The folder must hold exactly the fixture, so no partial tagged copy is left beside it.
      EXPECT_EQ(tests::support::namesIn(files_), std::set<std::string>{name}) << name;
    }
    // The same step without a limit must succeed. The file is then removed so the next format's
    // folder check sees only its own file.
    EXPECT_EQ(tagStep(path), kOk) << name;
    std::filesystem::remove(path);
  }
}

// TagLib grows the ASF header by the tag but leaves the file size in the file-properties object at
// the untagged length; the tag step states the tagged length there, also when a tag shrinks.
TEST_F(AudioInformation, ATaggedWmaStatesItsLengthInItsFileProperties) {
  const std::string path = (files_ / "cut.wma").string();
  tests::support::makeFixture(path, "-c:a wmav2 -b:a 128k");
  // A precondition: the untagged fixture already states its true size, so any mismatch later comes
  // from the tag step.
  ASSERT_EQ(asfStatedFileSize(tests::support::fileBytes(path)), std::filesystem::file_size(path));
  const std::size_t untaggedSize = std::filesystem::file_size(path);
  // The long comment grows the header first; the short one then shrinks it again. The file stays
  // larger than untagged, and the stated size must still match the real one.
  for (const std::string& comment : {std::string(3000, 'c'), std::string("short")}) {
    ComPtr<IAudioInformation2> object = create();
    ASSERT_TRUE(object);
    ASSERT_EQ(object->put_infoComments(comment.c_str()), kOk);
    ASSERT_EQ(object->SetAudioInformation(path.c_str()), kOk);
    EXPECT_GT(std::filesystem::file_size(path), untaggedSize);
    EXPECT_EQ(asfStatedFileSize(tests::support::fileBytes(path)), std::filesystem::file_size(path))
        << comment.size() << "-character comment";
  }
  // The second write replaced the first, so only the short comment remains.
  EXPECT_EQ(tests::support::probeTags(path)["comment"], "short");
}

TEST_F(AudioInformation, FailsOnWhatItCannotTagAndHandsTextsOutByTheBufferRules) {
  ComPtr<IAudioInformation2> object = create();
  ASSERT_TRUE(object);
  const std::string missing = (files_ / "missing.mp3").string();
  const std::string realMedia = (files_ / "clip.rm").string();
  tests::support::makeFixture(realMedia, "-c:a ac3");
  // Each of these must fail: a missing file, a RealMedia file in both directions, and null
  // arguments.
  EXPECT_NE(object->GetAudioInformation(missing.c_str()), kOk);
  EXPECT_NE(object->GetAudioInformation(realMedia.c_str()), kOk);
  EXPECT_NE(object->SetAudioInformation(realMedia.c_str()), kOk);
  EXPECT_NE(object->GetAudioInformation(nullptr), kOk);
  EXPECT_NE(object->put_infoTitle(nullptr), kOk);

  ASSERT_EQ(object->put_infoTitle("12345"), kOk);
  // A 5-byte buffer cannot hold "12345" and its terminator. The call is refused with
  // kInvalidArgument and leaves the buffer's "xxxx" untouched.
  char small[5] = "xxxx";
  std::int32_t length = 0;
  EXPECT_EQ(object->get_infoTitle(small, sizeof small, &length), winport::com::kInvalidArgument);
  EXPECT_EQ(std::string(small), "xxxx");
  char fits[6];
  // Six bytes fit. The reported length, 5, excludes the terminator.
  EXPECT_EQ(object->get_infoTitle(fits, sizeof fits, &length), kOk);
  EXPECT_EQ(std::string(fits), "12345");
  EXPECT_EQ(length, 5);
}

// The tag step's failures tell why on standard error, naming the file, only while
// BRENLOW_ENGINE_TRACE is set and not empty.
TEST_F(AudioInformation, FailingCallsAreTracedOnlyWhenAsked) {
  const std::string missing = (files_ / "missing.mp3").string();
  const std::string notAudio = (files_ / "text.wav").string();
  const std::string realMedia = (files_ / "clip.rm").string();
  std::ofstream(notAudio) << "not audio";
  // One expected line per failing call, in the order the block makes them.
  const std::string lines =
      "AudioInformation2.GetAudioInformation: cannot read the tags of " + missing +
      ": it is missing or not audio of its format\n"
      "AudioInformation2.SetAudioInformation: cannot write the tags into " +
      notAudio +
      ": it is missing, not audio of its format, or its tagged copy could not be written whole\n"
      "AudioInformation2.SetAudioInformation: " +
      realMedia +
      " is not an MP3, OGG, WAV or WMA file name\n"
      "AudioInformation2.put_infoTitle: a pointer argument is null\n";
  // Runs the block under each of three trace settings and collects what it wrote to standard
  // error. Only the first setting yields the lines; the other two must write nothing.
  const auto written =
      tests::support::standardErrorUnderEachTraceSetting(files_ / "stderr.txt", [&] {
        ComPtr<IAudioInformation2> object = create();
        // An ASSERT here returns only from the lambda.
        ASSERT_TRUE(object);
        EXPECT_NE(object->GetAudioInformation(missing.c_str()), kOk);
        EXPECT_NE(object->SetAudioInformation(notAudio.c_str()), kOk);
        EXPECT_NE(object->SetAudioInformation(realMedia.c_str()), kOk);
        EXPECT_NE(object->put_infoTitle(nullptr), kOk);
      });
  EXPECT_EQ(written, (std::array<std::string, 3>{lines, "", ""}));
}

TEST_F(AudioInformation, WmaTagsNeedTheWmaLibraryBesideTheTagLibrary) {
  // Removed after SetUp has already registered the tag library. WMA then fails both ways, while
  // MP3 still reads, so only WMA depends on the other library.
  std::filesystem::remove(winport::machine::systemFolder() / "enginewma.dll");
  const std::string wma = (files_ / "cut.wma").string();
  const std::string mp3 = (files_ / "cut.mp3").string();
  tests::support::makeFixture(wma, "-c:a wmav2 -b:a 128k");
  tests::support::makeFixture(mp3, "-c:a libmp3lame -b:a 128k");
  ComPtr<IAudioInformation2> object = create();
  ASSERT_TRUE(object);
  EXPECT_NE(object->GetAudioInformation(wma.c_str()), kOk);
  EXPECT_NE(object->SetAudioInformation(wma.c_str()), kOk);
  EXPECT_EQ(object->GetAudioInformation(mp3.c_str()), kOk);
}

TEST_F(AudioInformation, UnregisteringRemovesTheClass) {
  EXPECT_TRUE(create());
  // Unregisters through the library loaded in SetUp, after a creation has shown the class present.
  ASSERT_EQ(entryPoint<DllUnregisterServerFunction>(*library_, "DllUnregisterServer")(), kOk);
  ComPtr<IAudioInformation2> object;
  EXPECT_EQ(winport::com::createInstance(kClsidAudioInformation2, kIidAudioInformation2, object),
            winport::com::kClassNotRegistered);
}

TEST(WmaLibraryEntryPoints, RegisterWithoutClassesAndServeNone) {
  tests::support::TemporaryWindowsFolder windows;
  // Loaded straight from the build folder, with its own temporary Windows folder, since this test
  // has no fixture.
  auto library = Library::load(std::filesystem::path(ENGINE_LIBRARY_FOLDER) / "enginewma.dll");
  ASSERT_TRUE(library);
  EXPECT_EQ(entryPoint<DllRegisterServerFunction>(*library, "DllRegisterServer")(), kOk);
  EXPECT_EQ(entryPoint<DllUnregisterServerFunction>(*library, "DllUnregisterServer")(), kOk);
  EXPECT_EQ(entryPoint<DllCanUnloadNowFunction>(*library, "DllCanUnloadNow")(), kOk);
  // The WMA library registers and unregisters without error, but serves no factory for the tag
  // class.
  void* factory = nullptr;
  EXPECT_EQ(entryPoint<DllGetClassObjectFunction>(*library, "DllGetClassObject")(
                &kClsidAudioInformation2, &winport::com::kIidClassFactory, &factory),
            winport::com::kClassNotAvailable);
}

}  // namespace
}  // namespace engine
