#include "sound/effects.h"

#include <cmath>

#include "frame/sound/sound_path.h"
#include "sound/foley.h"
#include "sound/mastering.h"

// Everything with a pitch is in C major, like the music, so that any two sounds agree.
namespace {

// The more often a sound plays, the quieter and drier it is.
struct Finish {
  double decibels;
  Room room;
};
constexpr Finish kTouch{-28, {.wet = 0.05, .tail = 0.25}};
constexpr Finish kRattle{-31, {.wet = 0.04, .tail = 0.2}};  // many a second, which adds up
constexpr Finish kImpact{-22, {.wet = 0.12, .tail = 0.5}};
constexpr Finish kCoin{-27, {.wet = 0.1, .tail = 0.6}};
constexpr Finish kNote{-23, {.wet = 0.14, .tail = 0.9}};
constexpr Finish kJingle{-20, {.wet = 0.2, .tail = 1.4}};

// Tiny bells scattered high over a sound, fading as they go.
void AddSparkle(Track& track, double start, double length, double gain, Dice& dice) {
  const std::vector<std::string> notes = Words("G6 A6 C7 D7 E7 G7");
  for (double time = 0; time < length; time += dice.Between(0.04, 0.09)) {
    const Samples bell = Chime(Pitch(notes[static_cast<size_t>(dice.Between(0, notes.size() - 0.01))]));
    track.Add(start + time, bell, gain * (1 - 0.8 * time / length), dice.Between(-0.7, 0.7));
  }
}

void AddCoinShower(Track& track, double start, double length, double gain, Dice& dice) {
  for (double time = 0; time < length; time += dice.Between(0.025, 0.07)) {
    const Samples clink = CoinClink(dice.Between(1900, 2900), dice);
    const double strength = dice.Between(0.5, 1) * (1 - 0.6 * time / length);
    track.Add(start + time, clink, gain * strength, dice.Between(-0.6, 0.6));
  }
}

void AddHorns(Track& track, double time, std::string_view chord, double length, double gain) {
  for (const std::string& note : Words(chord)) track.Add(time, Horn(Pitch(note), length), gain);
}

void Button(Track& track, Dice& dice) { track.Add(0, WoodKnock(Pitch("G5"), dice)).Add(0, Bubble(330), 0.4); }

void TipsShow(Track& track, Dice&) { track.Add(0, Bubble(400), 0.6).Play(0.03, Marimba, "G5 C6", 0.08); }

void CardOpen(Track& track, Dice& dice) {
  track.Add(0, CardSwish(0.07, dice), 0.55);
  track.Add(0.05, CardTap(dice));
}

// In step with the deal: 28 cards snake across the columns, and after a breath 24 go to the stock.
void CardDeal(Track& track, Dice& dice) {
  constexpr double kTwoCards = 0.06;
  for (int i = 0; i < 26; ++i) {
    const bool to_stock = i >= 14;
    const double time = i * kTwoCards + (to_stock ? 0.1 : 0) + dice.Between(0, 0.008);
    const double gain = dice.Between(0.7, 1) * (to_stock ? 0.6 : 1);
    const double pan = to_stock ? 0 : 0.5 * std::sin(i * 1.1);
    track.Add(time, CardSwish(0.06, dice), gain * 0.5, pan);
    track.Add(time + 0.04, CardTap(dice), gain, pan);
  }
}

void CardTip(Track& track, Dice&) { track.Play(0, Celesta, "E6 A6", 0.1); }

// Two low knocks, like a shake of the head.
void Shake(Track& track, Dice& dice) {
  track.Add(0, WoodKnock(Pitch("E4"), dice), 1, -0.2);
  track.Add(0.1, WoodKnock(Pitch("C4"), dice), 0.9, 0.2);
}

void MagicStickShow(Track& track, Dice& dice) {
  track.Play(0, Harp, "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6", 0.045);
  track.Add(0, Whoosh(900, 6000, 0.55, dice), 0.5);
  AddSparkle(track, 0.3, 0.35, 0.35, dice);
}

void MagicStickDown(Track& track, Dice& dice) {
  track.Add(0, Thump(260), 0.7)
      .Play(0, Celesta, "C6 G6", 0.01)
      .Play(0.06, Chime, "G7 E7 D7 C7 A6 G6", 0.05, 0.4);
  track.Add(0, Noise({.from = 6000, .to = 2500, .length = 0.35, .attack = 0.01}, dice), 0.35);
}

void TouchFish(Track& track, Dice&) {
  track.Add(0, Bubble(340)).Add(0.07, Bubble(520), 0.7, 0.3).Add(0.15, Bubble(720), 0.4, -0.3);
}

// Up through F and G to a ringing C.
void GameSuccess(Track& track, Dice& dice) {
  constexpr double kStep = 0.115;
  constexpr double kArrival = 12 * kStep;
  track.Play(0, Marimba, "G4 C5 E5 G5 A4 C5 F5 A5 B4 D5 G5 B5", kStep);
  track.Play(0, Harp, "C3 F3 G3 C3", 4 * kStep, 0.6);
  AddHorns(track, 0, "E4 G4", 3.5 * kStep, 0.14);
  AddHorns(track, 4 * kStep, "F4 A4", 3.5 * kStep, 0.16);
  AddHorns(track, 8 * kStep, "G4 B4", 3.5 * kStep, 0.18);
  AddHorns(track, kArrival, "E4 G4 C5", 1.3, 0.22);
  track.Play(kArrival, Celesta, "C6 E6 G6 C7", 0.04, 0.55);
  AddSparkle(track, kArrival + 0.15, 1.2, 0.25, dice);
}

// Ta-da!
void GameSuccessWow(Track& track, Dice& dice) {
  AddHorns(track, 0, "G4 B4 D5", 0.14, 0.35);
  AddHorns(track, 0.17, "C4 G4 C5 E5", 0.9, 0.35);
  track.Add(0.17, Thump(150), 0.7).Play(0.17, Celesta, "C6 E6 G6", 0.05, 0.5);
  AddSparkle(track, 0.3, 0.7, 0.3, dice);
}

void CompleteLevel(Track& track, Dice&) {
  track.Play(0, Marimba, "E5 G5 C6", 0.08).Play(0.24, Celesta, "E6", 0, 0.8);
}

void Gold(Track& track, Dice& dice) {
  track.Add(0, CoinClink(Pitch("G6"), dice), 0.6);
  track.Add(0.045, CoinClink(Pitch("C7"), dice));
}

void MoreGold(Track& track, Dice& dice) {
  AddCoinShower(track, 0, 0.9, 0.8, dice);
  track.Play(0, Celesta, "G5 C6 E6 G6", 0.09, 0.6);
}

void BonusCoinUp(Track& track, Dice& dice) {
  track.Add(0, Whoosh(700, 3500, 0.35, dice), 0.7).Play(0, Chime, "C6 E6 G6 C7", 0.06, 0.6);
  AddCoinShower(track, 0.02, 0.35, 0.6, dice);
}

void Bonus(Track& track, Dice& dice) {
  track.Play(0, Marimba, "C5 E5 G5", 0.07).Play(0.21, Celesta, "C6 E6 G6", 0.03, 0.6);
  AddSparkle(track, 0.28, 0.5, 0.25, dice);
}

// A herald's call, whose last note falls when the crown has grown to its full size.
void ChallengeCrown(Track& track, Dice& dice) {
  for (double time : {0.0, 0.13, 0.26}) AddHorns(track, time, "E4 G4", 0.11, 0.4);
  AddHorns(track, 0.39, "G4 C5", 0.19, 0.4);
  AddHorns(track, 0.6, "C4 G4 C5 E5", 0.85, 0.3);
  track.Play(0.6, Celesta, "G6 C7", 0.06, 0.5);
  AddSparkle(track, 0.7, 0.6, 0.25, dice);
}

// The pick rings, the stone splits, and the pieces tumble.
void IceBreaking(Track& track, Dice& dice) {
  track.Add(0, Chime(1650), 0.15).Add(0, Thump(190), 0.6);
  track.Add(0, Noise({.from = 2400, .to = 600, .length = 0.16, .focus = 0.6}, dice), 1.4);
  for (double time = 0.03; time < 0.42; time += dice.Between(0.012, 0.045)) {
    const Samples pebble = Pebble(dice);
    track.Add(time, pebble, 1.3 - 2.5 * time, dice.Between(-0.6, 0.6));
  }
}

void TreasureDigGet(Track& track, Dice& dice) {
  track.Add(0, WoodKnock(Pitch("C5"), dice), 0.7).Play(0, Marimba, "G5").Play(0.06, Chime, "G6", 0, 0.6);
}

void TreasureDigGetItem(Track& track, Dice& dice) {
  track.Play(0, Harp, "F4 A4 C5 E5 G5", 0.04, 0.7).Play(0.2, Celesta, "A5 C6 G6", 0.09, 0.7);
  AddSparkle(track, 0.35, 0.45, 0.22, dice);
}

// It drops in on its rope, and the sweets rattle inside.
void PinataShow(Track& track, Dice& dice) {
  track.Add(0, Whoosh(2500, 600, 0.22, dice), 0.8).Add(0.16, Glide(200, 440, 0.25), 0.7);
  for (double time : {0.2, 0.34, 0.48}) track.Add(time, PaperRustle(0.1, dice), 1.1 - time);
  track.Play(0.2, Marimba, "G4 C5 E5", 0.14, 0.6);
}

void PinataBreak(Track& track, Dice& dice) {
  track.Add(0, WoodKnock(290, dice)).Add(0, Thump(170));
  track.Add(0.005, Noise({.from = 1900, .to = 800, .length = 0.14, .focus = 0.6}, dice), 1.5);
  for (double pan : {-0.6, 0.6}) track.Add(0.03, PaperRustle(0.6, dice), 0.6, pan);
  track.Play(0.12, Chime, "C6 G6 E6 C7 G6 E7", 0.06, 0.3);
}

// Curtain up on a new event: a breath of air, a harp run and a bell on top.
void ActivityShow(Track& track, Dice& dice) {
  track.Add(0, Whoosh(600, 2400, 0.3, dice), 0.35).Play(0.08, Harp, "C5 E5 G5 C6", 0.05, 0.8);
  track.Play(0.3, Celesta, "G6", 0, 0.5);
  AddSparkle(track, 0.32, 0.3, 0.18, dice);
}

// The level's last picture is in: a short call of the horns over a run that climbs to the top C.
void TreasureDigLevelDone(Track& track, Dice& dice) {
  track.Play(0, Marimba, "C5 E5 G5 C6", 0.07);
  AddHorns(track, 0, "E4 G4", 0.2, 0.25);
  AddHorns(track, 0.28, "C4 G4 C5 E5", 0.8, 0.3);
  track.Add(0.28, Thump(160), 0.4).Play(0.28, Celesta, "E6 G6 C7", 0.04, 0.5);
  AddSparkle(track, 0.36, 0.55, 0.22, dice);
}

// A peg of the wheel flicks the pointer: a small, dry tap that plays once a peg, so it slows as the wheel
// does.
void TurntableTick(Track& track, Dice& dice) {
  track.Add(0, WoodKnock(Pitch("G6"), dice)).Add(0.004, WoodKnock(Pitch("C6"), dice), 0.35);
}

// The wheel has stopped on the prize.
void TurntablePrize(Track& track, Dice& dice) {
  track.Play(0, Harp, "G4 C5 E5 G5 C6", 0.035, 0.7).Add(0.16, Chime(Pitch("E6")), 0.7);
  track.Play(0.16, Celesta, "C6 G6", 0.05, 0.6);
  AddSparkle(track, 0.24, 0.4, 0.22, dice);
}

struct Recipe {
  const char* path;
  void (*perform)(Track&, Dice&);
  Finish finish;
};
constexpr Recipe kRecipes[] = {
    {sound::kButton, Button, kTouch},
    {sound::kTipsShow, TipsShow, kNote},
    {sound::kCardOpen, CardOpen, kTouch},
    {sound::kCardDeal, CardDeal, kTouch},
    {sound::kCardTip, CardTip, kNote},
    {sound::kShake, Shake, kImpact},
    {sound::kMagicStickShow, MagicStickShow, kNote},
    {sound::kMagicStickDown, MagicStickDown, kNote},
    {sound::kTouchFish, TouchFish, kNote},
    {sound::kGameSuccess, GameSuccess, kJingle},
    {sound::kGameSuccessWow, GameSuccessWow, kJingle},
    {sound::kCompleteLevel, CompleteLevel, kNote},
    {sound::kGold, Gold, kCoin},
    {sound::kMoreGold, MoreGold, kNote},
    {sound::kBonusCoinUp, BonusCoinUp, kNote},
    {sound::kBonus, Bonus, kJingle},
    {sound::kChallengeCrown, ChallengeCrown, kJingle},
    {sound::kActivityShow, ActivityShow, kNote},
    {sound::kIceBreaking, IceBreaking, kImpact},
    {sound::kTreasureDigGet, TreasureDigGet, kNote},
    {sound::kTreasureDigGetItem, TreasureDigGetItem, kJingle},
    {sound::kPinataShow, PinataShow, kNote},
    {sound::kPinataBreak, PinataBreak, kImpact},
    {sound::kTreasureDigLevelDone, TreasureDigLevelDone, kJingle},
    {sound::kTurntableTick, TurntableTick, kRattle},
    {sound::kTurntablePrize, TurntablePrize, kJingle},
};

constexpr const char* kCollectNotes[sound::kSuitScoreSteps] = {"C5", "D5", "E5", "F5", "G5",
                                                               "A5", "B5", "C6", "D6", "E6"};

void Master(Track& track, const Finish& finish) {
  AddReverb(track, finish.room);
  SetLoudness(track, finish.decibels);
  TrimSilence(track);
}

}  // namespace

std::map<std::string, Track> MakeEffects() {
  std::map<std::string, Track> effects;
  for (const Recipe& recipe : kRecipes) {
    Dice dice(7);
    recipe.perform(effects[recipe.path], dice);
    Master(effects[recipe.path], recipe.finish);
  }
  for (int step = 1; step <= sound::kSuitScoreSteps; ++step) {
    const double pitch = Pitch(kCollectNotes[step - 1]);
    Master(effects[sound::SuitScore(step)].Add(0, Marimba(pitch)).Add(0, Chime(pitch * 2), 0.22), kNote);
  }
  return effects;
}
