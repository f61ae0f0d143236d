#include "sound/music.h"

#include "sound/mastering.h"

// A slow song in C major over a harp, soft strings and a bass: two verses for piano and a bridge for celesta.
namespace {

constexpr double kEighth = 60.0 / 78 / 2;  // 78 beats a minute
constexpr double kBar = 8 * kEighth;
constexpr double kDecibels = -26;  // at its loudest, so that it lies under the effects

struct Chord {
  const char* bass;
  const char* notes;  // four, from low to high
};
constexpr Chord kC{"C3", "G3 C4 E4 G4"};
constexpr Chord kCMajor7{"C3", "G3 B3 E4 G4"};
constexpr Chord kDMinor7{"D3", "A3 C4 F4 A4"};
constexpr Chord kEMinor7{"E2", "G3 B3 D4 G4"};
constexpr Chord kFMajor7{"F2", "A3 C4 E4 A4"};
constexpr Chord kG{"G2", "G3 B3 D4 G4"};
constexpr Chord kGSuspended{"G2", "G3 C4 D4 G4"};
constexpr Chord kAMinor7{"A2", "G3 C4 E4 A4"};

struct Bar {
  Chord chord;
  const char* tune;  // a word an eighth: a note, "-" to hold it, or "." to rest
};
using Section = std::array<Bar, 8>;

constexpr Section kFirstVerse = {{
    {kCMajor7, "E5 - - G5 D5 - E5 -"},
    {kAMinor7, "C5 - - - - - . B4"},
    {kFMajor7, "A4 - - C5 E5 - G5 -"},
    {kG, "D5 - - - - - . ."},
    {kEMinor7, "B4 - - D5 G5 - E5 -"},
    {kAMinor7, "E5 - - D5 C5 - - -"},
    {kDMinor7, "A4 - C5 - F5 - E5 -"},
    {kGSuspended, "D5 - - - - - . ."},
}};
constexpr Section kSecondVerse = {{
    kFirstVerse[0],
    {kAMinor7, "C5 - - - . C5 D5 E5"},
    {kFMajor7, "A5 - - G5 E5 - C5 -"},
    {kG, "D5 - - - E5 - G5 -"},
    {kAMinor7, "A5 - - G5 E5 - - -"},
    {kFMajor7, "G5 - E5 - C5 - A4 -"},
    {kGSuspended, "C5 - - D5 D5 - - -"},
    {kC, "C5 - - - - - . ."},
}};
constexpr Section kBridge = {{
    {kFMajor7, "A5 - - - C6 - A5 -"},
    {kG, "B5 - - A5 G5 - - -"},
    {kEMinor7, "G5 - - B5 G5 - D5 -"},
    {kAMinor7, "E5 - - - - - . ."},
    {kDMinor7, "F5 - - A5 C6 - A5 -"},
    {kEMinor7, "G5 - - - E5 - D5 -"},
    {kFMajor7, "C5 - E5 - A5 - G5 -"},
    kFirstVerse[7],
}};

// How a section is played.
struct Arrangement {
  const Section& bars;
  Samples (*lead)(double frequency, double length);
  std::string_view picking;  // for each eighth, which note of the chord the harp takes, or "." for none
};
constexpr Arrangement kSong[] = {
    {kFirstVerse, Piano, ".012.21."},
    {kSecondVerse, Piano, ".0123212"},
    {kBridge, [](double frequency, double) { return Celesta(frequency); }, "02132.1."},
};

class Band {
 public:
  void PlayBar(const Bar& bar, const Arrangement& arrangement) {
    const std::vector<std::string> chord = Words(bar.chord.notes);
    PlayBed(Pitch(bar.chord.bass), chord);
    PlayHarp(chord, arrangement.picking);
    PlayTune(Words(bar.tune), arrangement);
    time += kBar;
  }

  Track track;
  double time = 0;

 private:
  void PlayBed(double bass, const std::vector<std::string>& chord) {
    Strike(0, Bass(bass, 5 * kEighth), 0.42, 0);
    Strike(5, Bass(bass, 3 * kEighth), 0.22, 0);
    for (int i = 0; i < 3; ++i) track.Add(time, Strings(Pitch(chord[i]), kBar), 0.06, 0.7 * (i - 1));
  }

  void PlayHarp(const std::vector<std::string>& chord, std::string_view picking) {
    for (size_t i = 0; i < picking.size(); ++i) {
      if (picking[i] == '.') continue;
      const int string = picking[i] - '0';
      Strike(i, Harp(Pitch(chord[string])), i % 2 ? 0.22 : 0.28, 0.2 * string - 0.5);
    }
  }

  void PlayTune(const std::vector<std::string>& tune, const Arrangement& arrangement) {
    for (size_t i = 0; i < tune.size(); ++i) {
      if (tune[i] == "-" || tune[i] == ".") continue;
      size_t eighths = 1;
      while (i + eighths < tune.size() && tune[i + eighths] == "-") ++eighths;
      Strike(i, arrangement.lead(Pitch(tune[i]), eighths * kEighth), i % 2 ? 0.33 : 0.42, 0.15);
    }
  }

  // With the unevenness of a human hand.
  void Strike(size_t eighth, const Samples& note, double gain, double pan) {
    const double lateness = dice_.Between(0, 0.014);
    track.Add(time + eighth * kEighth + lateness, note, gain * dice_.Between(0.85, 1), pan);
  }

  Dice dice_{3};
};

}  // namespace

Track MakeMusic() {
  Band band;
  for (const Arrangement& arrangement : kSong) {
    for (const Bar& bar : arrangement.bars) band.PlayBar(bar, arrangement);
  }
  AddReverb(band.track, {.wet = 0.2, .tail = 2.6});
  FoldIntoLoop(band.track, band.time);
  SetLoudness(band.track, kDecibels);
  return std::move(band.track);
}
