/*
 * Paints a clip as a tree of parts, from part 0 down through the children. A part's rest pose goes
 * through the tracks in order, and the result is joined to the parent's transform and color to
 * give the place that its sprite, particles and children are drawn from. Curves are evaluated
 * afresh at each draw from the playback times, and nothing is stored between draws.
 */
#include "engine/motion/clip_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/particle_painter.h"
#include "engine/platform/random.h"

namespace {

using enum Clip::Channel;

// The last key at or before `time`, or the first key when `time` precedes them all. Needs sorted
// keys and at least one of them. With keys at 0, 1 and 2, time 1 gives the key at 1; of keys with
// equal times the last wins.
const Clip::Key& KeyInForce(const std::vector<Clip::Key>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
  return next == keys.begin() ? *next : next[-1];
}

Color KeyedValue(const std::vector<Clip::Key>& keys, float time) {
  const Clip::Key& key = KeyInForce(keys, time);
  // The last key holds its value for good, which also keeps the step to the next key inside the
  // vector. The second test is true just before the first key.
  if (&key == &keys.back() || time < key.time) return key.value;
  const Clip::Key& next = (&key)[1];
  // The ease belongs to the key being approached. The divisor is above zero, because KeyInForce
  // skips to the last of equal times. From 10 at 0 s to 20 at 2 s, a linear ease gives 12.5 at 0.5
  // s.
  return Lerp(key.value, next.value, Eased(next.ease, (time - key.time) / (next.time - key.time)));
}

// A wave swings around 1 for Scale, which multiplies, and around 0 otherwise. A dip starts at 1
// and reaches `amount` in mid-cycle: with amount 0.2 and one cycle it is 1 at the start, 0.6 at a
// quarter and 0.2 at the half. What is left is a ramp in degrees.
Color ShapedValue(const Clip::Curve& curve, float fraction) {
  const float turns = fraction * curve.cycles + curve.phase;
  float value = 360 * curve.amount * turns;
  if (curve.shape == Clip::Shape::Wave) {
    value = (curve.channel == Scale ? 1.f : 0.f) + curve.amount * std::sin(2 * kPi * turns);
  } else if (curve.shape == Clip::Shape::Dip) {
    value = Lerp(curve.amount, 1, (1 + std::cos(2 * kPi * turns)) / 2);
  }
  // Filled twice so that Scale changes both axes alike.
  return {value, value};
}

// Position and rotation add up and scale multiplies, so several curves can drive one channel of a
// part.
void ApplyCurve(const Clip::Curve& curve, float time, float duration, Clip::Pose& pose) {
  const bool keyed = curve.shape == Clip::Shape::Keys;
  const Color value = keyed ? KeyedValue(curve.keys, time) : ShapedValue(curve, time / duration);
  switch (curve.channel) {
    case X: pose.position.x += value.r; break;
    case Y: pose.position.y += value.r; break;
    case Move: pose.position += {value.r, value.g}; break;
    case Rotate: pose.rotation += value.r; break;
    case Scale: pose.scale = pose.scale * Vec2(value.r, value.g); break;
    case ScaleX: pose.scale.x *= value.r; break;
    case ScaleY: pose.scale.y *= value.r; break;
    // Keys set the opacity outright, while a shape such as a dip scales the opacity the pose
    // already has.
    case Opacity: pose.color.a = std::clamp(keyed ? value.r : pose.color.a * value.r, 0.f, 1.f); break;
    // Keeps the alpha, so color and opacity can be animated apart.
    case Tint: pose.color = value.WithAlpha(pose.color.a); break;
    // Sprites switch at their key and are not blended. The pose points into the animation's keys,
    // so the clip must outlive it.
    case Picture: pose.sprite = &KeyInForce(curve.keys, time).sprite; break;
  }
}

Clip::Pose Posed(Clip::Pose pose, const ClipPlayback& playback, int part, int copy) {
  if (!playback.animation) return pose;
  const double duration = playback.animation->duration;
  for (const Clip::Curve& curve : playback.animation->curves) {
    if (curve.part != part) continue;
    double time = playback.time - static_cast<double>(curve.stagger) * copy;
    // Flooring also wraps times below zero: copy 2 with a stagger of 0.1 starts a 1 s loop at 0.8.
    // Without a loop, that copy waits in the first pose instead.
    time = playback.loop ? time - std::floor(time / duration) * duration : std::clamp(time, 0.0, duration);
    ApplyCurve(curve, static_cast<float>(time), playback.animation->duration, pose);
  }
  return pose;
}

// Both animations start from the same base, so what earlier tracks did is kept throughout the
// blend.
Clip::Pose Posed(const Clip::Pose& base, const ClipTrack& track, int part, int copy) {
  const ClipPlayback& current = track.current;
  const Clip::Pose to = Posed(base, current, part, copy);
  // A mix of 0 returns here, which keeps the division below from dividing by zero.
  if (!current.animation || !track.previous.animation || current.time >= current.animation->mix) return to;
  const Clip::Pose from = Posed(base, track.previous, part, copy);
  const float t = static_cast<float>(current.time) / current.animation->mix;
  // Turns the short way round: from 350 to 10 degrees the difference of -340 becomes 20.
  const float turn = std::remainder(to.rotation - from.rotation, 360.f);
  return {Lerp(from.position, to.position, t), from.rotation + turn * t, Lerp(from.scale, to.scale, t),
          Lerp(from.color, to.color, t), to.sprite};
}

// Where a part is drawn. Copies of a part hand their number down, so that their children stagger too.
struct Place {
  Transform to_canvas;
  Color color;
  int copy = 0;
};

void DrawSprite(const ClipPainter& painter, int index, const Sprite* sprite, const Place& place) {
  const Clip::Part& part = painter.clip.parts[index];
  // A sprite set by a curve comes first, then the skin's, then the part's own. A keyed empty
  // sprite is still a choice, so it hides the part and does not fall back on the skin.
  if (!sprite && painter.skin && painter.skin->contains(index)) sprite = &painter.skin->at(index);
  // Copies take turns: with two sprites, copies 0, 1 and 2 show the first, the second and the
  // first.
  if (!sprite && !part.sprites.empty()) sprite = &part.sprites[place.copy % part.sprites.size()];
  if (!sprite || !*sprite) return;
  const Vec2 size = part.size == Vec2() ? sprite->Size() : part.size;
  const Vec2 corner = -size * part.pivot;
  painter.list.AddQuad({sprite->GetTexture(), part.blend, painter.greyed}, place.to_canvas,
                       {corner, corner + size}, kWholePicture, place.color);
}

void DrawEmitter(const ClipPainter& painter, int index, const Place& place) {
  const ParticlePainter particles{painter.list, painter.clip.parts[index], place.to_canvas, place.color,
                                  painter.greyed};
  for (const ClipTrack& track : painter.tracks) {
    for (const ClipPlayback* playback : {&track.previous, &track.current}) {
      if (!playback->animation) continue;
      RandomGenerator seeds(playback->seed + static_cast<std::uint64_t>(place.copy));
      for (const Clip::Emission& emission : playback->animation->emissions) {
        // Drawn before the part is compared, so that an emission's seed depends on its position in
        // the animation and not on which emitter is being painted.
        const std::uint64_t seed = seeds.NextBits();
        if (emission.part == index) particles.Draw(emission, *playback, seed);
      }
    }
  }
}

void DrawPart(const ClipPainter& painter, int index, const Place& parent);

void DrawChildren(const ClipPainter& painter, const Clip::Part& part, bool behind, const Place& place) {
  for (const int index : part.children) {
    const Clip::Part& child = painter.clip.parts[index];
    if (child.behind != behind) continue;
    for (int copy = 0; copy < child.copies; ++copy) {
      const float degrees = -360.f * static_cast<float>(copy) / static_cast<float>(child.copies);
      // Four copies stand at 0, -90, -180 and -270 degrees around the parent's origin. Numbers
      // stay distinct through nested copies: under parent copy 1, a child with 3 copies gets 3, 4
      // and 5.
      DrawPart(painter, index,
               {place.to_canvas * Transform::From({}, degrees, {1, 1}), place.color,
                place.copy * child.copies + copy});
    }
  }
}

void DrawPart(const ClipPainter& painter, int index, const Place& parent) {
  const Clip::Part& part = painter.clip.parts[index];
  Clip::Pose pose = part.rest;
  for (const ClipTrack& track : painter.tracks) pose = Posed(pose, track, index, parent.copy);
  const Place place{parent.to_canvas * Transform::From(pose.position, pose.rotation, pose.scale),
                    parent.color * pose.color, parent.copy};
  // Skips the children as well, since they would inherit this alpha.
  if (place.color.a <= 0) return;
  DrawChildren(painter, part, /*behind=*/true, place);
  part.is_emitter ? DrawEmitter(painter, index, place) : DrawSprite(painter, index, pose.sprite, place);
  DrawChildren(painter, part, /*behind=*/false, place);
}

}  // namespace

void ClipPainter::Draw(const Transform& to_canvas, Color color) const {
  DrawPart(*this, 0, {to_canvas, color});
}
