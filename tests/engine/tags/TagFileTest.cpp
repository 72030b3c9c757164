/*
 * Checks that writeTags stores and replaces four text fields in WAV, MP3, Ogg and WMA fixtures
 * made by ffmpeg. Both readTags and ffprobe must read the fields back, and the audio must decode
 * to the same frame count afterwards. Missing and non-audio files must be refused and left
 * unchanged. The tag format must be chosen from the extension in any letter case.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/tags/TagFile.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/AudioProbes.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using tests::support::TemporaryFolder;

struct TaggedFormat {
  const char* name;
  const char* ffmpegArguments;
  TagFormat format;
};

// Each fixture's extension matches the tag format listed with it, the same pairing that
// tagFormatForPath must make in the last test.
constexpr TaggedFormat kFormats[] = {
    {"tone.wav", "-c:a pcm_s16le", TagFormat::RiffInfo},
    {"tone.mp3", "-c:a libmp3lame -b:a 128k", TagFormat::Id3v2},
    {"tone.ogg", "-c:a libvorbis", TagFormat::VorbisComment},
    {"tone.wma", "-c:a wmav2 -b:a 128k", TagFormat::Asf},
};

// The fields are title, artist, album and comments, in the order the probe checks use below. The
// escaped bytes in the title make sure that text beyond ASCII survives in each format.
const TagFields kTexts{"Title \xC3\x9C \xD8\xB9\xD9\x86\xD9\x88\xD8\xA7\xD9\x86", "Artist",
                       "Album 2", "A comment, with punctuation."};

TEST(TagFile, WritesTheFourTextsThatTagLibAndFfprobeReadBackInEveryFormat) {
  TemporaryFolder folder;
  for (const TaggedFormat& c : kFormats) {
    const auto file = folder / c.name;
    tests::support::makeFixture(file, c.ffmpegArguments);
    // This frame count is taken before tagging and compared after the write, to show that the tag
    // left the audio intact.
    const std::int64_t framesBefore = tests::support::decodedFrames(file, 2);
    // A fresh fixture reads back as all fields empty, not as a failure.
    EXPECT_EQ(readTags(file, c.format), TagFields{}) << c.name;

    ASSERT_TRUE(writeTags(file, c.format, kTexts)) << c.name;
    EXPECT_EQ(readTags(file, c.format), kTexts) << c.name;
    auto probed = tests::support::probeTags(file);
    EXPECT_EQ(probed["title"], kTexts.title) << c.name;
    EXPECT_EQ(probed["artist"], kTexts.artist) << c.name;
    EXPECT_EQ(probed["album"], kTexts.album) << c.name;
    EXPECT_EQ(probed["comment"], kTexts.comments) << c.name;
    EXPECT_EQ(tests::support::decodedFrames(file, 2), framesBefore) << c.name << ": audio damaged";

    // A second write replaces the texts; an empty text removes its field.
    const TagFields second{"Other", "", "Album 3", ""};
    ASSERT_TRUE(writeTags(file, c.format, second)) << c.name;
    EXPECT_EQ(readTags(file, c.format), second) << c.name;
    probed = tests::support::probeTags(file);
    EXPECT_EQ(probed["title"], "Other") << c.name;
    // count is used because operator[] would insert an empty entry; ffprobe must report no key at
    // all for a removed field.
    EXPECT_EQ(probed.count("artist"), 0u) << c.name;
  }
}

TEST(TagFile, RefusesMissingFilesAndWrongContent) {
  TemporaryFolder folder;
  const auto text = folder / "notes.mp3";
  std::ofstream(text) << "not audio at all";
  for (const TaggedFormat& c : kFormats) {
    EXPECT_FALSE(readTags(folder / "missing", c.format)) << c.name;
    EXPECT_FALSE(writeTags(folder / "missing", c.format, kTexts)) << c.name;
    EXPECT_FALSE(readTags(text, c.format)) << c.name;
    EXPECT_FALSE(writeTags(text, c.format, kTexts)) << c.name;
  }
  // The refused writes must leave the non-audio file exactly as it was.
  std::ifstream stream(text);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "not audio at all");
}

TEST(TagFile, ChoosesTheTagByExtensionInAnyLetterCase) {
  EXPECT_EQ(tagFormatForPath("/a/b.MP3"), TagFormat::Id3v2);
  EXPECT_EQ(tagFormatForPath("b.Ogg"), TagFormat::VorbisComment);
  EXPECT_EQ(tagFormatForPath("b.wav"), TagFormat::RiffInfo);
  EXPECT_EQ(tagFormatForPath("b.WMA"), TagFormat::Asf);
  EXPECT_FALSE(tagFormatForPath("b.rm"));
  // A bare name with no dot has no extension, even if it spells one.
  EXPECT_FALSE(tagFormatForPath("mp3"));
}

}  // namespace
}  // namespace engine
