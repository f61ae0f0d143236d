/*
 * Draws an emitter without keeping any particles: Draw works out which births could still show at
 * the playback time, and DrawParticle rebuilds each one from dice seeded by its number. The same
 * seed and time therefore give the same picture. The dice are rolled in a fixed order, so adding,
 * removing or moving a roll changes every property rolled after it.
 */
#include "engine/motion/particle_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/random.h"

namespace {

// Prewarming gives negative numbers; the cast to unsigned wraps them, so they still get seeds of
// their own.
RandomGenerator DiceOf(std::uint64_t seed, std::int64_t particle) {
  return RandomGenerator(seed + static_cast<std::uint64_t>(particle)).Fresh();
}

// The values lie evenly over a life.
float OverLife(const std::vector<float>& values, float fraction) {
  // Needs at least one value. With three values, a fraction of 0.75 gives place 1.5, halfway
  // between the second and the third.
  const float place = fraction * static_cast<float>(values.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}

void DrawParticle(const ParticlePainter& painter, RandomGenerator dice, float age) {
  const Clip::Particles& kind = painter.emitter.particles;
  const auto roll = [&dice](Clip::Range range) { return Lerp(range.min, range.max, dice.Value()); };
  const float life = roll(kind.life);
  // Draw can only reckon with the longest life, so the particle's own is checked here. This also
  // keeps age / life below 1 and a life of zero out of the division.
  if (age < 0 || age >= life) return;

  const Vec2 spot{roll({-0.5f, 0.5f}), roll({-0.5f, 0.5f})};
  const Vec2 heading = Direction(roll(kind.angle));
  const Vec2 velocity = heading * roll(kind.speed);
  // The distance covered at a speed that fades by exp(-drag * t), as seconds at full speed: drag 2
  // and age 1 give about 0.43. Zero drag would divide by zero.
  const float coasted = kind.drag > 0 ? (1 - std::exp(-kind.drag * age)) / kind.drag : age;
  Vec2 position = kind.area * spot + heading * roll(kind.radius) + velocity * coasted;
  position += kind.gravity * (age * age / 2);
  const float sway_phase = roll({0, 2 * kPi});
  // Taking off the sine of the phase makes the sway start at zero, so a particle is born on its
  // spot.
  position.x += kind.sway * (std::sin(sway_phase + 2 * kPi * age / kind.sway_period) - std::sin(sway_phase));

  float degrees = roll(kind.turn);
  degrees += roll(kind.spin) * age;
  if (kind.align) degrees += AngleOf(velocity * std::exp(-kind.drag * age) + kind.gravity * age);
  const float size = roll(kind.size) * OverLife(kind.grow, age / life);
  const Vec2 scale{size, size * std::cos(2 * kPi * roll(kind.tumble) * age)};

  const Color color = dice.Pick(kind.colors).WithAlpha(OverLife(kind.fade, age / life));
  const Sprite& sprite = dice.Pick(painter.emitter.sprites);
  if (!sprite) return;
  const Vec2 corner = -sprite.Size() * painter.emitter.pivot;
  painter.list.AddQuad({sprite.GetTexture(), painter.emitter.blend, painter.greyed},
                       painter.to_canvas * Transform::From(position, degrees, scale),
                       {corner, corner + sprite.Size()}, kWholePicture, painter.color * color);
}

}  // namespace

void ParticlePainter::Draw(const Clip::Emission& emission, const ClipPlayback& playback,
                           std::uint64_t seed) const {
  const double duration = playback.animation->duration;
  const double now = playback.time;
  const double still_alive = now - emitter.particles.life.max;  // births since then may still show
  const double oldest = emission.prewarm ? still_alive : std::max(still_alive, 0.0);
  const double newest = std::min({now, playback.cut_at, playback.loop ? now : duration});

  // Births are numbered from the animation's start: a burst each loop, or a particle each interval.
  const bool is_burst = emission.burst > 0;
  const double interval = is_burst ? duration : 1.0 / emission.rate;
  const int count = is_burst ? emission.burst : 1;
  // Rounding down may start one birth too early, which DrawParticle drops by its age. At rate 4,
  // time 2 and a longest life of 0.5, numbers 6 to 8 are tried.
  for (auto number = static_cast<std::int64_t>(std::floor(oldest / interval));; ++number) {
    const double birth = static_cast<double>(number) * interval + (is_burst ? emission.from : 0);
    if (birth > newest || (is_burst && number > 0 && !playback.loop)) return;
    // Floor, not truncation, brings births before zero into the loop too: -0.5 in a duration of 2
    // becomes 1.5.
    const double in_loop = birth - std::floor(birth / duration) * duration;
    if (!is_burst && (in_loop < emission.from || in_loop > emission.until)) continue;
    for (int i = 0; i < count; ++i) {
      DrawParticle(*this, DiceOf(seed, number * count + i), static_cast<float>(now - birth));
    }
  }
}
