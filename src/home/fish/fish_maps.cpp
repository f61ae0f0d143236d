/*
 * Describes the animated sea backgrounds as tables and turns them into templates. RegisterAquarium
 * stores a builder that lays the water clip, then the drifters on the sea bed, then the swimmers
 * and their speech bubble. Swimmers are FishSprite objects shared with a FishSpeakManager, while
 * drifters are ThemeGameBgFish objects that know only their picture and speed. Other themes get a
 * single looping clip through RegisterExtras.
 */
#include "home/fish/fish_maps.h"

#include <span>

#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "frame/kit/kit.h"
#include "frame/text/ui_localization.h"
#include "home/fish/fish_speak_manager.h"
#include "home/fish/fish_sprite.h"
#include "home/fish/game_bg_top_layer.h"
#include "home/fish/theme_game_bg_fish.h"

namespace {

// One table row for AddSwimmer. The kind names both the node and the clip, so "clownfish" loads
// "Fish/clownfish"; the size becomes the fish's largest scale.
struct Swimmer {
  const char* kind;
  float size;
  float delay;
  EFishType type = EFishType::Normal;
};

struct Drifter {
  const char* kind;
  float speed;
};

// Given to the pufferfish and the lanternfish; the other rows keep Normal.
constexpr EFishType kPuffs = EFishType::AnimationLack;

// The row order is also the order of the nodes and of the manager's m_pAllFish. A kind may appear
// twice, as the clownfish does, and its nodes then share a name, so hold on to references and do
// not search by name.
constexpr Swimmer kReefFish[] = {{"butterflyfish", 0.8f, 0}, {"angelfish", 0.85f, 5},
                                 {"blue_tang", 0.9f, 8},     {"clownfish", 0.7f, 11},
                                 {"parrotfish", 0.95f, 14},  {"pufferfish", 0.8f, 2, kPuffs},
                                 {"clownfish", 0.9f, 0}};
constexpr Drifter kReefDrifters[] = {{"shoal", 58}, {"seahorse", 18}, {"turtle", 32}};

constexpr Swimmer kWreckFish[] = {
    {"parrotfish", 1, 0},    {"butterflyfish", 0.75f, 9},     {"veiltail", 0.7f, 13},
    {"blue_tang", 0.85f, 6}, {"pufferfish", 0.9f, 3, kPuffs}, {"veiltail", 0.95f, 0}};
constexpr Drifter kWreckDrifters[] = {{"shoal", 48}, {"shoal", 64}, {"turtle", 30}};

constexpr Swimmer kTempleFish[] = {
    {"angelfish", 0.7f, 12},          {"butterflyfish", 0.8f, 6},        {"veiltail", 0.9f, 3},
    {"lanternfish", 0.7f, 9, kPuffs}, {"lanternfish", 0.95f, 0, kPuffs}, {"angelfish", 0.95f, 0}};
constexpr Drifter kTempleDrifters[] = {{"jellyfish", 14}, {"shoal", 52}, {"seahorse", 20}, {"jellyfish", 22}};

// The picture is a child, so that it turns and flips while the animal's own node stays upright.
ClipPlayer& AddAnimal(Node& parent, const std::string& kind) {
  Node& animal = parent.AddChild(kind);
  ClipPlayer& picture = AddClip(animal, "Picture", "Fish/" + kind);
  // The animal's node has no picture of its own, so it takes over the size of its child's.
  animal.SetSize(picture.GetNode().SetBlocksInput().Size());
  return picture;
}

void AddDrifter(Node& sea_bed, const Drifter& drifter) {
  ClipPlayer& picture = AddAnimal(sea_bed, drifter.kind);
  // The component goes on the animal, the parent of the picture that AddAnimal returns. The
  // picture is handed over separately, so it can be flipped without turning the node that moves.
  auto& fish = picture.GetNode().Parent()->Anchored(anchor::kBottom).Add<ThemeGameBgFish>();
  fish.pSkeletonGraphic = picture;
  fish.m_nConfigSpeed = drifter.speed;
}

FishSprite& AddSwimmer(Node& water, const Swimmer& swimmer) {
  // Only so much of it must be on screen for it to speak: even the slowest is then in time for the first
  // line.
  constexpr Vec2 kMiddle{72, 72};
  ClipPlayer& picture = AddAnimal(water, swimmer.kind);
  // Replaces the size that AddAnimal took from the picture with the small middle area; the picture
  // itself keeps its size. The fish starts a full canvas width from the group's origin.
  auto& fish = picture.GetNode().Parent()->SetSize(kMiddle).At(kCanvasWidth, 0).Add<FishSprite>();
  fish.m_pFishAnimation = picture;
  fish.m_eFishType = swimmer.type;
  fish.m_fMaxScale = swimmer.size;
  fish.m_fDelayTime = swimmer.delay;
  fish.m_fMinColour = 0.86f;  // any dimmer looks muddy against the sunlit water
  return fish;
}

FishSpeakManager& AddSpeech(kit::Panel map) {
  const kit::Panel speech = map.Group("Speech");
  auto& manager = speech->Add<FishSpeakManager>();
  const kit::Panel root = speech.Group("m_pSpeakRoot");
  const kit::Panel bubble = root.Frame("m_pBg", "bubble", {0, 0, 316, 123});
  const kit::Panel pointer = root.Group("m_pArrowImage", {0, 0});
  pointer.Picture("Tail", "bubble_tail");
  Text& words = bubble.Label("m_pSpeakTex", {}, kit::kBody.Sized(26), kit::Fill({16, 8, 16, 16}));
  // Only the root is hidden, so showing that one node brings up the bubble, its tail and the words
  // together.
  manager.m_pSpeakRoot = root->Hidden();
  manager.m_pBg = bubble;
  manager.m_pArrowImage = pointer;
  // The label may already carry this component, and a second one on the same node would compete
  // for the text.
  manager.m_pSpeakTex = words.GetNode().GetOrAdd<UILocalization>();
  return manager;
}

void RegisterMap(const std::string& name, TemplateBuilder build) {
  RegisterTemplate("Prefabs/Components/Theme/FishMap/" + name, std::move(build));
}

// The builder runs later and captures only the spans, not the rows. The arrays must therefore
// outlive the registration, as the constants above do; a local array would leave the spans
// dangling.
void RegisterAquarium(const std::string& name, std::span<const Swimmer> swimmers,
                      std::span<const Drifter> drifters) {
  RegisterMap(name, [swimmers, drifters](Node& root) {
    const kit::Panel map(root.Stretch());
    map.Clip("Water", "Fish/water", {}, "idle");
    // The scenery is centred on a canvas of any height, so its sea bed is not at the canvas's foot.
    const kit::Panel sea_bed = map.Group("Drifters", {0, 40, kCanvasWidth, kMinCanvasHeight});
    for (const Drifter& drifter : drifters) AddDrifter(sea_bed.GetNode(), drifter);
    // Raised, so that few fish pass behind the home screen's buttons.
    const kit::Panel water = map.Group("Swimmers", {0, 110});
    std::vector<Ref<FishSprite>> fish;
    for (const Swimmer& swimmer : swimmers) fish.push_back(AddSwimmer(water.GetNode(), swimmer));
    // The bubble is added to the same group as the fish, so both share the raised origin, and it
    // comes after them among the children. The list is complete by now, since the manager gets it
    // only once.
    AddSpeech(water).m_pAllFish = fish;
  });
}

// The builder keeps the pointer and not a copy of the text, so pass a literal or something that
// lives as long.
void RegisterExtras(const std::string& name, const char* clip) {
  RegisterMap(name, [clip](Node& root) { root.Add<ClipPlayer>(clip).LoopOnShow("idle"); });
}

}  // namespace

void RegisterFishTemplates() {
  RegisterAquarium("FishMap2", kReefFish, kReefDrifters);
  RegisterAquarium("FishMap1", kWreckFish, kWreckDrifters);
  RegisterAquarium("FishMap3", kTempleFish, kTempleDrifters);
  RegisterExtras("Theme17", "Theme/Extras/balloons");
  RegisterExtras("Halloween", "Theme/Extras/halloween");
  RegisterExtras("Christmas", "Theme/Extras/christmas");
  // Unlike the extras, this clip is not set to loop.
  RegisterTemplate(GameBgTopLayer::kSplashTemplate, [](Node& root) { root.Add<ClipPlayer>("Fish/splash"); });
}

// The ids are listed by hand, so a theme that gains an aquarium is not recognised until it is
// added here.
bool HasFish(EThemeGameBG id) {
  using enum EThemeGameBG;
  return id == ThemeGameBG_1004 || id == ThemeGameBG_1 || id == ThemeGameBg_1012;
}
