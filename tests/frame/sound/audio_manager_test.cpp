/*
 * Checks when the audio manager lets a sound through and how long it keeps the clip in memory. The
 * tests call the manager and compare the list of played paths that Audio keeps, or watch clips
 * through weak pointers. Clips load over steps of the app, so some checks need a Step or a Wait
 * first. Most tests call init beforehand, because background music and effects stay silent until
 * then.
 */
#include "frame/sound/audio_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "frame/player/user_data.h"
#include "support/app_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioManagerTest : public AppTest {
 protected:
  static const std::vector<std::string>& Played() { return Audio::Inst().Played(); }

  AudioManager& manager = AudioManager::Instance();
  UserData& player = UserData::Inst();
};

TEST_F(AudioManagerTest, NothingPlaysBeforeInitOrAgainstTheSettings) {
  // Forgets earlier sounds first, so the result holds just what this pair of settings let through.
  const auto play_both = [&](bool music, bool effects) {
    Audio::Inst().ForgetPlayed();
    player.SetIsBackgroundMusic(music);
    player.SetIsEffect(effects);
    manager.PlayBGM(sound::kBackground);
    manager.PlaySound(sound::kButton);
    return Played();
  };
  EXPECT_THAT(play_both(true, true), IsEmpty());
  manager.init();
  EXPECT_THAT(play_both(true, false), ElementsAre(sound::kBackground));
  EXPECT_THAT(play_both(false, true), ElementsAre(sound::kButton));

  // Waits past the end of the clip, so music that is still playing must have started over.
  Wait(manager.GetAudio(sound::kBackground)->Seconds() + 1);
  EXPECT_TRUE(manager.m_pBgAudioSource.IsPlaying());
  manager.StopBGM();
  EXPECT_FALSE(manager.m_pBgAudioSource.IsPlaying());
}

TEST_F(AudioManagerTest, RareClipsGoOnceAllEffectsAreSilentAndFrequentOnesStay) {
  manager.init();
  for (const char* path : {sound::kButton, sound::kGold, sound::kGameSuccess}) manager.PlaySound(path);
  // Weak pointers do not keep a clip alive, so they tell whether the manager has let go of it.
  const std::weak_ptr button = manager.GetAudio(sound::kButton);
  const std::weak_ptr gold = manager.GetAudio(sound::kGold);
  // Gold must still be held after 2 seconds and be gone after 6 in all, while the button clip
  // outlasts both.
  Wait(2);
  EXPECT_FALSE(gold.expired());
  Wait(4);
  EXPECT_TRUE(gold.expired());
  EXPECT_FALSE(button.expired());

  // The clip was released above, so it has to be loaded again to play.
  manager.PlaySound(sound::kGold);
  EXPECT_TRUE(manager.audioSource.IsPlaying());
}

TEST_F(AudioManagerTest, AMissingSoundPlaysNothing) {
  AllowMissingAssets();
  manager.init();
  manager.PlaySound("Sound/absent");
  Step();
  EXPECT_THAT(Played(), IsEmpty());
}

TEST_F(AudioManagerTest, TheRepeatingSoundStartsAgainOnlyAfterAStop) {
  manager.init();
  manager.PlayDealAction(sound::kCardDeal);
  // Ignored, since the deal sound has not been stopped; after StopBeeFly the next request counts
  // again.
  manager.PlayDealAction(sound::kShake);
  manager.StopBeeFly();
  manager.PlayDealAction(sound::kGold);
  EXPECT_THAT(Played(), ElementsAre(sound::kCardDeal, sound::kGold));
}

TEST_F(AudioManagerTest, SelfPlayWaitsOnlyForTheFirstLoad) {
  AudioSource source;
  manager.SelfPlaySound(source, sound::kGold);
  // The first call has to load the clip and is heard only after a step. The second finds it loaded
  // and plays at once, with no step in between.
  EXPECT_THAT(Played(), IsEmpty());
  Step();
  manager.SelfPlaySound(source, sound::kGold);
  EXPECT_THAT(Played(), ElementsAre(sound::kGold, sound::kGold));
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItself) {
  const Ref<AudioManager> second = Canvas().AddChild("Second").Add<AudioManager>();
  Step();
  // A Ref turns false once its component is destroyed.
  EXPECT_FALSE(second);
  EXPECT_EQ(&AudioManager::Instance(), &manager);
}

}  // namespace
