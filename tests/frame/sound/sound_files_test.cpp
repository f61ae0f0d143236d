/*
 * Measures the sound files themselves, without playing them. SamplesOf turns a WAV file into
 * numbers from -1 to 1, and the tests derive peak, pitch and loudness from these. A replaced or
 * added sound has to stay within the limits here, and a new file also changes the expected count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "engine/assets/asset_folder.h"
#include "engine/platform/files.h"
#include "frame/sound/sound_path.h"

namespace {

constexpr int kSampleRate = 44100;

// The left channel, from -1 to 1.
std::vector<double> SamplesOf(const std::filesystem::path& sound) {
  // The samples start after a 44-byte header. A frame is two 16-bit channels, so steps of 4 bytes
  // visit the left one only.
  constexpr size_t kHeaderBytes = 44, kFrameBytes = 4;
  // Only the stem of the path is used, so both a file found in the folder and a sound constant
  // lead to the same WAV file.
  const std::string bytes = files::Read(AssetFile("sound/" + sound.stem().string() + ".wav")).value();
  std::vector<double> samples;
  for (size_t at = kHeaderBytes; at < bytes.size(); at += kFrameBytes) {
    int16_t sample = 0;
    std::memcpy(&sample, &bytes[at], sizeof sample);
    samples.push_back(sample / 32768.0);
  }
  return samples;
}

// The note, in semitones above C5, that sounds loudest.
int LoudestNote(const std::vector<double>& samples) {
  std::pair<double, int> loudest;
  for (int semitones = -12; semitones <= 24; ++semitones) {
    // The angle the tone advances per sample, about 0.0746 radians for C5 itself (semitone 0).
    const double turn = 2 * std::numbers::pi * 523.25 * std::exp2(semitones / 12.0) / kSampleRate;
    double x = 0, y = 0;
    // Correlates the first tenth of a second, 4410 samples, with a cosine and a sine. Taking the
    // length of both sums makes the result independent of where in its wave the note begins.
    for (int i = 0; i < kSampleRate / 10; ++i) {
      x += samples.at(i) * std::cos(turn * i);
      y += samples.at(i) * std::sin(turn * i);
    }
    // Pairs compare by loudness first, so the semitone comes along with the loudest tone.
    loudest = std::max(loudest, {std::hypot(x, y), semitones});
  }
  return loudest.second;
}

TEST(SoundFilesTest, EverySoundIsAudibleLeavesHeadroomAndDoesNotClick) {
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(AssetFile("sound"))) {
    SCOPED_TRACE(file.path());
    const std::vector<double> samples = SamplesOf(file);
    double peak = 0;
    for (double sample : samples) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.1);
    EXPECT_LE(peak, 0.5);
    // Where the music repeats, or an effect leaves silence and returns to it.
    EXPECT_NEAR(samples.front(), samples.back(), 0.002);
    ++count;
  }
  EXPECT_EQ(count, 27 + sound::kSuitScoreSteps);
}

TEST(SoundFilesTest, TheCollectNotesClimbAMajorScale) {
  std::vector<int> notes;
  for (int step = 1; step <= sound::kSuitScoreSteps; ++step) {
    notes.push_back(LoudestNote(SamplesOf(sound::SuitScore(step))));
  }
  // The steps of a major scale are 2, 2, 1, 2, 2, 2, 1; 12 is the octave, and 14 and 16 start the
  // next one.
  EXPECT_EQ(notes, (std::vector{0, 2, 4, 5, 7, 9, 11, 12, 14, 16}));
}

TEST(SoundFilesTest, TheMusicIsLongAndNeverFallsSilentEvenWhereItRepeats) {
  constexpr size_t kWindow = kSampleRate / 10;
  const std::vector<double> samples = SamplesOf(sound::kBackground);
  EXPECT_GE(samples.size(), 40u * kSampleRate);
  for (size_t start = 0; start < samples.size(); start += kWindow) {
    double power = 0;
    // The index wraps, so a last window that is cut short is filled up from the beginning, just as
    // the music sounds when it repeats.
    for (size_t i = start; i < start + kWindow; ++i) power += std::pow(samples[i % samples.size()], 2);
    ASSERT_GT(std::sqrt(power / kWindow), 0.002) << "at second " << start / kSampleRate;
  }
}

}  // namespace
