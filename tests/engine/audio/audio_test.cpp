/*
 * Checks that sounds last as long as they should, with and without an audio device. Without one,
 * the time handed to Step moves them on; with one, the device does.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

namespace {

class AudioTest : public testing::Test {
 protected:
  // Runs before source_ is destroyed, so a source has to outlive the Audio singleton without
  // trouble.
  ~AudioTest() override { DestroySingletons(); }

  static SoundClipPtr Clip(const char* path, float seconds) {
    return std::make_shared<SoundClip>(path, "", seconds);
  }

  AudioSource source_;
};

TEST_F(AudioTest, WithoutADeviceSoundsStillTakeTheirTime) {
  AudioSource music;
  music.SetClip(Clip("music", 1));
  music.SetLoop(true);
  music.Play();
  source_.PlayOneShot(Clip("long", 2));
  source_.PlayOneShot(Clip("short", 0.5f));
  // Ignored, and not listed by Played.
  source_.PlayOneShot(nullptr);

  // After 1.5 seconds the short sound is over and the long one has 0.5 left. The paused minute
  // does not count, and the second after it ends the long one.
  Audio::Inst().Step(1.5f);
  Audio::Inst().SetPaused(true);
  Audio::Inst().Step(60);
  EXPECT_TRUE(source_.IsPlaying());
  Audio::Inst().SetPaused(false);
  Audio::Inst().Step(1);
  EXPECT_FALSE(source_.IsPlaying());
  source_.Stop();
  EXPECT_TRUE(music.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_THAT(Audio::Inst().Played(), testing::ElementsAre("music", "long", "short"));
}

TEST_F(AudioTest, ADevicePlaysAClipToItsEndAndThenLetsItGo) {
  // Must be set before the device is opened; SDL's dummy driver needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(Audio::Inst().OpenDevice());
  source_.PlayOneShot(LoadAsset<SoundClip>("Sound/button").Result());
  ASSERT_TRUE(source_.IsPlaying());
  EXPECT_EQ(LiveAssetCount(), 1);

  // No game time passes, so only the device can end the sound.
  for (int tries = 0; tries < 1000 && source_.IsPlaying(); ++tries) {
    // At most 1000 waits of 10 milliseconds, about 10 seconds, before the test gives up.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Audio::Inst().Step(0);
  }
  EXPECT_EQ(LiveAssetCount(), 0);
}

}  // namespace
