/*
 * Decodes WAV and Ogg data into 16-bit samples and plays clips on sources, with the frames stepped
 * by hand. The decoding tests patch or cut small files in memory, and the playback tests start
 * from the source that Playing makes. Their numbers rest on 60 frames to the second.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "base/files.h"
#include "engine/audio/audio_source.h"
#include "engine/device/time.h"
#include "engine/scene/instantiate.h"
#include "support/base/paths.h"
#include "support/engine/engine_test.h"
#include "support/pack/content.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public test::EngineTest {
 protected:
  // A one-second clip, which starts at once.
  AudioSource& Playing() {
    // The volume of 7 is out of range on purpose: a test reads it back as 1.
    content.Asset("tone.wav", test::Wav(1));
    return *Instantiate(content.Template(R"({"components": [
        {"type": "AudioSource", "clip": "tone.wav", "volume": 7}]})"))
                .GetComponent<AudioSource>();
  }

  // A mono file of 8,000 Hz, with a chunk of odd size before the samples.
  static std::string Wav(char encoding, char bits, std::string_view data) {
    // The offsets are those of the plain 44-byte WAV header: the format code at 20, the bits per
    // sample at 34 and the data's length at 40. Only the low byte of the length is set, so data
    // must stay below 256 bytes.
    std::string wav = test::Wav(0);
    wav[20] = encoding;
    wav[34] = bits;
    wav[40] = static_cast<char>(data.size());
    // This has to come after the patches, since it moves the data chunk back by 10 bytes. The
    // chunk states a size of 1 and carries a padding byte, and the explicit length keeps the zeros
    // in the string.
    return wav.insert(36, std::string("LIST\1\0\0\0x\0", 10)).append(data);
  }

  test::Content content;
};

TEST_F(AudioTest, DecodesWavOfEveryDepth) {
  using namespace std::string_view_literals;
  // Every file holds the same two samples. 8-bit data is unsigned, so 0xc0 gives (192 - 128) * 256
  // = 16384; the 24-bit sample loses its lowest byte, and the float -2 is clamped to -32768.
  for (const std::string& wav :
       {Wav(1, 8, "\xc0\x00"sv), Wav(1, 16, "\0\x40\0\x80"sv), Wav(1, 24, "\1\0\x40\0\0\x80"sv),
        Wav(3, 32, "\0\0\0\x3f\0\0\0\xc0"sv)}) {  // 0.5 and -2
    EXPECT_THAT(AudioSamples::FromWav(wav).values, ElementsAre(16384, -32768));
  }

  const std::pair<std::string, const char*> faulty[] = {
      {"OggS", "not a WAV file"},      {test::Wav(1).substr(0, 1000), "cut short"},
      {test::Wav(1, 6), "6 channels"}, {test::Wav(1, 0), "0 channels"},
      {test::Wav(1, 1, 0), "0 Hz"},    {Wav(2, 4, "abcd"), "not supported"},
  };
  for (const auto& bad : faulty) {
    EXPECT_THAT([&] { AudioSamples::FromWav(bad.first); },
                ThrowsMessage<base::Error>(HasSubstr(bad.second)));
  }
}

TEST_F(AudioTest, DecodesOgg) {
  // Half a second of 440 Hz at half the full amplitude, in stereo.
  const std::string ogg = base::ReadFile(test::SourceDir() / "tests/engine/audio/tone.ogg");
  const auto& clip = content.Asset("tone.ogg", ogg).Load<AudioClip>("tone.ogg");
  EXPECT_EQ(clip.samples()->channels, 2);
  EXPECT_NEAR(clip.length(), 0.5, 0.001);
  // The encoding is lossy, so the peak only comes close to half of 32768.
  EXPECT_NEAR(std::ranges::max(clip.samples()->values), 16384, 2500);
  EXPECT_THROW(AudioSamples::FromOgg(ogg.substr(0, 200)), base::Error);
  EXPECT_THROW(AudioSamples::FromOgg(test::Wav(1)), base::Error);
}

TEST_F(AudioTest, RefusesOggWhoseHeadersLie) {
  // Comment headers whose lengths and counts lie, as a damaged or hostile bundle may hold them.
  for (const char* const name : {"ogg-decoder-overflow", "ogg-decoder-leak"}) {
    const std::string input =
        base::ReadFile(test::SourceDir() / "tests/fuzz/seeds/asset_media" / name);
    EXPECT_THROW(AudioSamples::FromOgg(input.substr(1)), base::Error) << name;
  }
}

TEST_F(AudioTest, PlaysByTheUnscaledClockAndItsPitch) {
  AudioSource& source = Playing();
  EXPECT_EQ(source.volume(), 1);
  // Game time now stands still, yet 30 frames must still move the clip on by half a second.
  Time::set_time_scale(0);
  RunFrames(30);
  EXPECT_NEAR(source.time(), 0.5, 0.001);

  source.Pause();
  RunFrames(100);
  EXPECT_FALSE(source.is_playing());
  // A paused source stays in this list; it leaves when it has ended.
  EXPECT_THAT(AudioSource::Sounding(), ElementsAre(&source));

  source.set_pitch(2);
  source.Play();
  // The remaining half second lasts 15 frames at pitch 2, so the source still plays after 14 and
  // has ended after 16. Resuming does not count as another start.
  RunFrames(14);
  EXPECT_TRUE(source.is_playing());
  EXPECT_EQ(source.start_count(), 1u);
  RunFrames(2);
  EXPECT_FALSE(source.is_playing());
  EXPECT_TRUE(AudioSource::Sounding().empty());
}

TEST_F(AudioTest, ALoopEndsWithItsObjectOrItsClip) {
  AudioSource& source = Playing();
  source.set_loop(true);
  RunSeconds(2.25f);
  EXPECT_NEAR(source.time(), 0.25, 0.02);

  source.game_object().SetActive(false);
  // Play has no effect while the object is inactive; making it active starts the source.
  source.Play();
  EXPECT_FALSE(source.is_playing());
  source.game_object().SetActive(true);
  EXPECT_TRUE(source.is_playing());

  // The first source, still looping, loses its clip, and a second one loses its object. Neither
  // may go on sounding.
  DestroyImmediate(source.clip());
  DestroyImmediate(Playing().game_object());
  RunFrames();
  EXPECT_TRUE(AudioSource::Sounding().empty());
}

}  // namespace
}  // namespace engine
