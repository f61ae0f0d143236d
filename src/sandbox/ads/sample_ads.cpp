/*
 * Decides whether a request gets a sample ad, and draws the ads. SupplyAd turns a simulated
 * outcome into success or an error; the banner, interstitial and video functions then build their
 * nodes from the next product in turn. Campaigns holds the state they share, the turn of the
 * products and the dice for prices. What the player does goes back through the on_click and
 * on_close of the SampleAd.
 */
#include "sandbox/ads/sample_ads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "engine/motion/tweens.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "frame/kit/kit.h"
#include "frame/layers/scene_roots.h"
#include "sandbox/settings.h"
#include "sandbox/sheet.h"

namespace sandbox {
namespace {

constexpr int kNetworkError = 2;
constexpr int kNoFill = 3;
constexpr const char* kMark = "Sample ad";
constexpr const char* kClicked = "Only a sample";

struct Product {
  std::string art;
  const char* name;
  const char* slogan;
  kit::Accent accent;

  // For example, "tea" and "poster" give "SpriteAtlas/SampleAds/tea_poster".
  std::string Sprite(const char* piece) const { return "SpriteAtlas/SampleAds/" + art + "_" + piece; }
};

// Has its own dice, so that ads never change what a seed gives the game.
struct Campaigns : Singleton<Campaigns> {
  // Goes round the three products, whatever the format: a banner with tea is followed by a video
  // with balloons, then by cake and tea again.
  const Product& Next() { return products[shown++ % std::size(products)]; }

  const Product products[3] = {
      {"tea", "Morning Leaf Tea", "A calm cup between two hands", kit::kTeal},
      {"balloon", "Skylark Balloon Rides", "See the valley wake up", kit::kBlue},
      {"cake", "Cherry Lane Bakery", "Baked fresh every morning", kit::kPurple},
  };
  std::size_t shown = 0;
  // The fixed seed makes the prices of a run repeatable.
  RandomGenerator dice{1};
};

// A click leads nowhere, and the button says so.
void AddCallToAction(const kit::Panel& panel, kit::Place place, const Product& product,
                     const Action& on_click) {
  Button& button = panel.Button("LearnMore", "Learn more", product.accent, place);
  // Copies on_click, because the ad it came from may be gone when the player taps.
  button.on_click.Add(button, [&button, on_click] {
    kit::LabelOf(button).SetText(kClicked);
    on_click();
  });
}

// The card of a full-screen ad. Gives the product's picture.
Node& AddCard(const kit::Dialog& card, const SampleAd& ad, const Product& product) {
  const kit::Panel poster = card.Frame("Poster", product.Sprite("poster"), kit::Top(0, -270, 560, 400));
  Node& picture = poster.Picture("Product", product.Sprite("product"), {0, -8, 330}).GetNode();
  poster.Twinkle("Twinkle", {0, 0, 400});
  card.Label("Name", product.name, kit::kHeading.Sized(44), kit::Top(0, -518, 560, 60));
  card.Label("Slogan", product.slogan, kit::kBody.Sized(30), kit::Top(0, -570, 560, 44));
  AddCallToAction(card, kit::Top(0, -662, 360, 96), product, ad.on_click);
  card.Label("Source", "A made-up product, served by " + ad.source, kit::kNote.Sized(21),
             kit::Bottom(0, 34, 580, 32));
  return picture;
}

void LetClose(Sheet& sheet, const kit::Dialog& card, const SampleAd& ad) {
  // False means not watched to the end, so leaving this way earns no reward. The close button,
  // leaving the sheet and the "cancel" setting all run this same action.
  const Action leave = std::bind_front(ad.on_close, false);
  sheet.ChooseBy(card.CloseButton("Close"), leave);
  sheet.Present(leave);
  // The timer puts the choice off until the sheet has been presented and the caller has finished
  // its own steps.
  if (Is("ad_show", "cancel")) After(sheet, 0, [&sheet, leave] { sheet.Choose(leave); }).Unscaled();
}

}  // namespace

void SupplyAd(const Object& owner, const std::string& unit_id,
              std::function<void(std::optional<AdError>)> on_answer) {
  Answer(owner, "ads", [unit_id, on_answer = std::move(on_answer)](Outcome outcome) {
    if (outcome == Outcome::kOffline) return on_answer(AdError{kNetworkError, "The network is unreachable"});
    // Compares whole names from a list parted by spaces: with "a b" the units a and b stay empty
    // while c and ab are served.
    const bool is_empty = std::ranges::count(Split(ValueOf("ad_units_empty"), ' '), unit_id) > 0;
    // Offline was answered above, so any other failure looks the same as a unit without ads.
    if (outcome != Outcome::kOk || is_empty) return on_answer(AdError{kNoFill, "No ad to show"});
    on_answer(std::nullopt);
  });
}

AdValue SamplePrice(int usual_micros) {
  // Half to one and a half times the usual price: 9000 gives a range from 4500 to 13500.
  return {.micros = Campaigns::Inst().dice.Range(usual_micros / 2, usual_micros * 3 / 2),
          .currency_code = "USD"};
}

Node& AddSampleBanner(const SampleAd& ad, float width) {
  const Product& product = Campaigns::Inst().Next();
  const kit::Panel banner = kit::Panel(TopRoot()).Frame(
      "AdBanner", product.Sprite("strip"), kit::Bottom(0, kBannerHeight / 2, width, kBannerHeight));
  // Blocks input so that a tap on the banner does not reach the game beneath it.
  banner->SetDrawOrder(kBannerOrder).SetBlocksInput();
  banner.Picture("Product", product.Sprite("product"), kit::Left(52, 0, 78));
  banner.Label("Name", product.name, kit::kLight.Sized(27).Left().OneLine(), kit::Fill({104, 8, 200, 40}));
  banner.Label("Mark", std::string(kMark) + ": " + product.slogan,
               kit::kLight.Sized(20).Colored(kit::kGold).Left().OneLine(), kit::Fill({104, 44, 200, 10}));
  AddCallToAction(banner, kit::Right(-100, -2, 184, 72), product, ad.on_click);
  return banner.GetNode();
}

void ShowSampleInterstitial(const SampleAd& ad) {
  const Product& product = Campaigns::Inst().Next();
  Sheet& sheet = Sheet::Make("InterstitialSheet");
  const kit::Dialog card(sheet, {.title = kMark, .height = 780, .accent = product.accent});
  AddCard(card, ad, product);
  // An interstitial has no other ending than this one, so its on_close gets false.
  LetClose(sheet, card, ad);
}

void ShowSampleVideo(const SampleAd& ad) {
  const Product& product = Campaigns::Inst().Next();
  Sheet& sheet = Sheet::Make("VideoSheet");
  const kit::Dialog card(sheet, {.title = "Sample video ad", .height = 890, .accent = product.accent});
  Node& picture = AddCard(card, ad, product);
  kit::Bob(picture, 14);
  // The product grows slowly from 0.7 to 1.05 of its size for as long as the video lasts.
  ScaleTo(picture.SetScale(0.7f), 1.05f, kVideoSeconds);

  Slider& progress = card.ProgressBar("Progress", kit::Bottom(0, 138, 540), kit::kAmber);
  Text& countdown = card.Label("Countdown", {}, kit::kBody.Sized(28), kit::Bottom(0, 84, 560, 44));
  progress.SetRange(0, kVideoSeconds);
  // The timer belongs to the sheet, as do the bar and the countdown it refers to, so they go
  // together. The finish action holds its own copy of on_close, since ad may not outlive this
  // function. Unscaled, the video also runs while game time stands still.
  Every(sheet, 0, kStepSeconds, [&, finish = std::bind_front(ad.on_close, true)] {
    progress.SetValue(progress.Value() + kStepSeconds);
    // Rounded up, so 2.3 seconds left read as 3, and 0 is reached when the bar is full, not during
    // the last second.
    const int seconds_left = static_cast<int>(std::ceil(kVideoSeconds - progress.Value()));
    // The one path that passes true to on_close, which is what earns the reward.
    if (seconds_left == 0) return sheet.Choose(finish);
    countdown.SetText("Reward in " + std::to_string(seconds_left) + " s");
  }).Unscaled();
  LetClose(sheet, card, ad);
}

}  // namespace sandbox
