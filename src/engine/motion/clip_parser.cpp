/*
 * Builds a clip from text in a single pass, one statement a line. The first word picks the
 * statement, whose reader then takes the words and options it knows from the ClipLine; ExpectEnd
 * closes the line. Order matters: a sprite name uses the atlas named before it, a part's parent
 * must already exist, and motion lines go to the animation read last. The first failure ends the
 * parse and carries its line number.
 */
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/motion/clip.h"
#include "engine/motion/clip_line.h"

namespace {

using enum Clip::Channel;
using enum Clip::Shape;

// What a motion word animates and how. Words may share a channel and differ in shape, as `rotate`,
// `sway` and `spin` do; a word with no shape of its own takes keys.
struct Verb {
  std::string_view name;
  Clip::Channel channel;
  Clip::Shape shape = Keys;
};
constexpr Verb kVerbs[] = {
    {"x", X},
    {"y", Y},
    {"move", Move},
    {"rotate", Rotate},
    {"scale", Scale},
    {"scalex", ScaleX},
    {"scaley", ScaleY},
    {"opacity", Opacity},
    {"color", Tint},
    {"sprite", Picture},
    {"drift", X, Wave},
    {"bob", Y, Wave},
    {"sway", Rotate, Wave},
    {"pulse", Scale, Wave},
    {"flapx", ScaleX, Dip},
    {"flapy", ScaleY, Dip},
    {"blink", Opacity, Dip},
    {"spin", Rotate, Ramp},
};

void ReadParticles(ClipLine& line, Clip::Particles& particles) {
  line.Read("area", particles.area);
  line.Read("radius", particles.radius);
  line.Read("life", particles.life);
  line.Read("speed", particles.speed);
  line.Read("angle", particles.angle);
  line.Read("size", particles.size);
  line.Read("turn", particles.turn);
  line.Read("spin", particles.spin);
  line.Read("tumble", particles.tumble);
  line.Read("gravity", particles.gravity);
  line.Read("drag", particles.drag);
  line.Read("sway", particles.sway);
  line.Read("period", particles.sway_period);
  line.Read("align", particles.align);
  line.Read("grow", particles.grow);
  line.Read("fade", particles.fade);
  line.Read("colors", particles.colors);
  // Checked after the reads, so that the values finally in force are judged, defaults included.
  if (particles.life.min <= 0 || particles.life.max < particles.life.min) ClipLine::Fail("bad", "life");
  if (particles.sway_period <= 0) ClipLine::Fail("bad", "period");
}

class Parser {
 public:
  void ReadLine(ClipLine line) {
    if (line.HasWord()) ReadStatement(line.Word(), line);
    line.ExpectEnd();
  }
  // Moves the clip out, so it must be the last call.
  Clip Finish() { return std::move(clip_); }

 private:
  void ReadStatement(std::string_view word, ClipLine& line) {
    if (word == "atlas") {
      atlas_ = line.Word();
    } else if (word == "size") {
      clip_.size = ClipLine::As<Vec2>(line.Word());
    } else if (word == "part" || word == "emitter") {
      ReadPart(line, word == "emitter");
    } else if (word == "skin") {
      // Naming a skin again reopens it, so its parts can be spread over several lines. The options
      // are part names, which is why they are taken all at once.
      Clip::Skin& skin = clip_.skins[std::string(line.Word())];
      for (const auto& [part, sprite] : line.AllOptions()) skin[PartNamed(part)] = SpriteNamed(sprite);
    } else if (word == "anim") {
      ReadAnimation(line);
    } else {
      // Any other first word is read as a list of part names. Statement words win, so a line that
      // starts with `size` alone cannot animate a part of that name.
      ReadMotion(word, line);
    }
  }

  void ReadPart(ClipLine& line, bool is_emitter) {
    Clip::Part part{.name = std::string(line.Word()), .is_emitter = is_emitter};
    if (std::ranges::count(clip_.parts, part.name, &Clip::Part::name)) ClipLine::Fail("a second", part.name);
    if (line.HasWord()) {
      for (auto name : ClipLine::Split(line.Word(), ",")) part.sprites.push_back(SpriteNamed(name));
    }
    line.Read("at", part.rest.position);
    line.Read("rotate", part.rest.rotation);
    line.Read("scale", part.rest.scale);
    line.Read("color", part.rest.color);
    // Read after `color`, so that an explicit opacity has the last word on alpha.
    line.Read("opacity", part.rest.color.a);
    line.Read("pivot", part.pivot);
    line.Read("blend", part.blend);
    line.Read("behind", part.behind);
    line.Read("around", part.copies);
    // The same option goes to the particles of an emitter, but sets the drawn size of an ordinary
    // part.
    is_emitter ? ReadParticles(line, part.particles) : line.Read("size", part.size);
    if (is_emitter && part.sprites.empty()) ClipLine::Fail("no sprite for", part.name);
    // Looked up before the new part is added, so a part cannot be its own parent and the tree has
    // no cycles. The index stored next is the place the part is about to take.
    const int parent = PartNamed(line.Option("in").value_or("root"));
    clip_.parts[parent].children.push_back(static_cast<int>(clip_.parts.size()));
    clip_.parts.push_back(std::move(part));
  }

  void ReadAnimation(ClipLine& line) {
    // Braced initializers run from left to right, so the name is taken before the duration.
    Clip::Animation animation{.name = std::string(line.Word()), .duration = ClipLine::As<float>(line.Word())};
    if (clip_.FindAnimation(animation.name)) ClipLine::Fail("a second", animation.name);
    // Playing and painting both divide by the duration.
    if (animation.duration <= 0) ClipLine::Fail("no duration for", animation.name);
    line.Read("mix", animation.mix);
    if (const auto model = line.Option("like")) CopyMotion(*model, animation);
    // Added last, so `like` cannot name the animation being read.
    clip_.animations.push_back(std::move(animation));
  }

  // Stretches the copy to the new duration.
  void CopyMotion(std::string_view model_name, Clip::Animation& copy) const {
    const Clip::Animation* model = clip_.FindAnimation(model_name);
    if (!model) ClipLine::Fail("unknown animation", model_name);
    const float stretch = copy.duration / model->duration;
    // The assignment yields the copy's own list, so the loop leaves the model alone. From 2 s to 3
    // s the stretch is 1.5, and a key at 1 moves to 1.5. Cycles and phase count turns over the
    // whole duration and need no change.
    for (Clip::Curve& curve : copy.curves = model->curves) {
      curve.stagger *= stretch;
      for (Clip::Key& key : curve.keys) key.time *= stretch;
    }
    for (Clip::Emission& emission : copy.emissions = model->emissions) {
      emission.from *= stretch;
      emission.until *= stretch;
    }
  }

  void ReadMotion(std::string_view parts, ClipLine& line) {
    if (clip_.animations.empty()) ClipLine::Fail("unknown statement", parts);
    Clip::Animation& animation = clip_.animations.back();
    const std::string_view verb = line.Word();
    if (verb == "emit" || verb == "burst") {
      Clip::Emission emission = ReadEmission(verb, line, animation.duration);
      for (auto name : ClipLine::Split(parts, ",")) {
        // One emission is reused for the listed parts; each push stores a copy with its own part
        // index.
        emission.part = PartNamed(name);
        if (!clip_.parts[emission.part].is_emitter) ClipLine::Fail("not an emitter:", name);
        animation.emissions.push_back(emission);
      }
      return;
    }
    Clip::Curve curve = ReadCurve(verb, line);
    float lag = 0;
    line.Read("lag", lag);
    for (auto name : ClipLine::Split(parts, ",")) {
      curve.part = PartNamed(name);
      // Stored before the shift, so the first part has no lag and each later one trails the part
      // before it. With a lag of 0.1, a key at 0.5 falls at 0.5, 0.6 and 0.7 for three parts. A
      // shape is delayed through its phase instead: a lag of 0.5 in a 2 s animation with 2 cycles
      // takes off half a turn.
      animation.curves.push_back(curve);
      curve.phase -= lag * curve.cycles / animation.duration;
      for (Clip::Key& key : curve.keys) key.time += lag;
    }
  }

  static Clip::Emission ReadEmission(std::string_view verb, ClipLine& line, float duration) {
    Clip::Emission emission{.until = duration};
    // A burst takes a count and a single moment, `at`; a steady emission takes a rate and a span,
    // which lasts to the animation's end unless `until` is given.
    if (verb == "burst") {
      emission.burst = ClipLine::As<int>(line.Word());
      line.Read("at", emission.from);
      return emission;
    }
    emission.rate = ClipLine::As<float>(line.Word());
    if (emission.rate <= 0) ClipLine::Fail("no rate for", verb);
    line.Read("from", emission.from);
    line.Read("until", emission.until);
    line.Read("prewarm", emission.prewarm);
    return emission;
  }

  Clip::Curve ReadCurve(std::string_view name, ClipLine& line) const {
    const Verb* verb = std::ranges::find(kVerbs, name, &Verb::name);
    if (verb == std::end(kVerbs)) ClipLine::Fail("unknown motion", name);
    Clip::Curve curve{.channel = verb->channel, .shape = verb->shape};
    line.Read("stagger", curve.stagger);
    // A shape needs one amount where keys need a list, so the rest of the line is read
    // differently.
    if (curve.shape != Keys) {
      curve.amount = ClipLine::As<float>(line.Word());
      line.Read("cycles", curve.cycles);
      line.Read("phase", curve.phase);
      return curve;
    }
    Clip::Key defaults;
    // The line's ease is the default for its keys; a key's third field overrides it.
    line.Read("ease", defaults.ease);
    // Runs at least once, so a keyed curve is never empty, which the painter relies on when it
    // looks for the key in force.
    do {
      curve.keys.push_back(ReadKey(line.Word(), curve.channel, defaults));
    } while (line.HasWord());
    // The painter's binary search needs this order. Equal times pass and make a jump: `1:0 1:5`
    // leaps from 0 to 5 at 1 s.
    if (!std::ranges::is_sorted(curve.keys, {}, &Clip::Key::time)) ClipLine::Fail("unordered keys of", name);
    return curve;
  }

  // TIME:VALUE[:EASE], or a bare VALUE that holds from the start.
  Clip::Key ReadKey(std::string_view text, Clip::Channel channel, Clip::Key key) const {
    const auto fields = ClipLine::Split(text, ":");
    if (fields.size() > 3) ClipLine::Fail("not a key:", text);
    if (fields.size() > 1) key.time = ClipLine::As<float>(fields[0]);
    if (fields.size() > 2) key.ease = ClipLine::As<Ease>(fields[2]);
    // In `0.5:10:OutQuad` the value is the second field, in a bare `10` the first.
    const std::string_view value = fields[fields.size() > 1 ? 1 : 0];
    if (channel == Picture) {
      key.sprite = SpriteNamed(value);
    } else if (channel == Tint) {
      key.value = ClipLine::As<Color>(value);
    } else {
      const auto point = ClipLine::As<Vec2>(value);
      // Numbers travel in the color's r and g; channels with a single value read r.
      key.value = {point.x, point.y};
    }
    return key;
  }

  // Gives an index and not a pointer, so that it stays valid while the list of parts grows.
  int PartNamed(std::string_view name) const {
    const auto found = std::ranges::find(clip_.parts, name, &Clip::Part::name);
    if (found == clip_.parts.end()) ClipLine::Fail("unknown part", name);
    return static_cast<int>(found - clip_.parts.begin());
  }

  Sprite SpriteNamed(std::string_view name) const {
    // An empty sprite, which draws nothing. As a key it hides the part for a while.
    if (name == "-") return nullptr;
    // With atlas `hero`, `arm` loads `hero/arm`; a name that has a slash is used as it is.
    return name.find('/') == name.npos ? LoadSprite(fmt::format("{}/{}", atlas_, name)) : LoadSprite(name);
  }

  Clip clip_;
  // A view into the text, which must therefore outlive the parser.
  std::string_view atlas_;
};

}  // namespace

// Lines are numbered from 1. Only std::runtime_error gets the number added; other exceptions pass
// through unchanged.
Clip ParseClip(std::string_view text) {
  Parser parser;
  int number = 0;
  for (std::string_view line : ClipLine::Split(text, "\n")) {
    ++number;
    try {
      parser.ReadLine(ClipLine(line));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  return parser.Finish();
}
