/*
 * Plays the ad networks with sample ads made on this machine. A LocalAdNetwork creates banners and
 * full-screen ads, and both get their load logic from LocalAd, which asks SupplyAd for an answer
 * and passes it on as events. A banner keeps its node and is switched on and off, while a
 * full-screen ad is used up by one Show and must be loaded again.
 */
#include <algorithm>

#include "engine/motion/timer.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "sandbox/ads/providers.h"
#include "sandbox/ads/sample_ads.h"
#include "sandbox/settings.h"
#include "services/provider.h"

namespace sandbox {
namespace {

// Usual prices; SamplePrice varies them by half either way, so a banner pays between 200 and 600
// micros.
constexpr int kBannerMicros = 400;
constexpr int kInterstitialMicros = 4000;
constexpr int kVideoMicros = 9000;
constexpr float kLeastBannerWidth = 680;

// Kind is the interface to fill in and brings the events. As it is a template parameter, its
// members have to be reached through this->.
template <class Kind>
class LocalAd : public Kind {
 public:
  LocalAd(std::string source, std::string unit_id)
      : source_(std::move(source)), unit_id_(std::move(unit_id)) {}

  void Load() override {
    SupplyAd(*this, unit_id_, [this](const std::optional<AdError>& error) {
      if (error) return this->on_load_failed.Emit(*error);
      // The ad notes its new state before listeners hear of it, so a listener may call Show at
      // once. The other way round, a full-screen ad would still refuse.
      OnSupplied();
      this->on_loaded.Emit();
    });
  }

 protected:
  virtual void OnSupplied() = 0;
  SampleAd Sample() {
    return {source_, Guard(*this, [this] { this->on_clicked.Emit(); })};
  }

 private:
  std::string source_;
  std::string unit_id_;
};

class LocalBanner final : public LocalAd<BannerView> {
 public:
  LocalBanner(std::string source, std::string unit_id, Vec2 size)
      : LocalAd(std::move(source), std::move(unit_id)), size_(size) {}
  // The node hangs in the scene, not in this object, so it would stay on screen if it were not
  // destroyed here.
  ~LocalBanner() override {
    if (node_) node_->Destroy();
  }

  void Show() override { SetShown(true); }
  void Hide() override { SetShown(false); }
  // Canvas units to pixels: on a canvas 1600 high and a screen of 2400 pixels, each unit counts
  // 1.5.
  float HeightInPixels() const override {
    return kBannerHeight * Device::Inst().screen_size.y / Scene::Inst().CanvasSize().y;
  }
  // It stays on the bottom edge, where the screens leave room for it.
  void SetPosition(Vec2 position) override { off_centre_ = position.x + (size_.x - ScreenWidth()) / 2; }

 private:
  static float ScreenWidth() { return ToDensityIndependent(Device::Inst().screen_size).x; }

  void OnSupplied() override {
    is_loaded_ = true;
    SetShown(is_shown_);
  }

  // Remembers the wish, so a Show before the load takes effect when the ad is supplied. The node
  // is built, and the payment sent, the first time the banner is both wanted and loaded; later
  // calls just switch the node.
  void SetShown(bool shown) {
    is_shown_ = shown;
    if (node_) node_->SetActive(shown);
    if (node_ || !shown || !is_loaded_) return;
    const float scale = kCanvasWidth / ScreenWidth();
    // The requested width is turned into canvas units, then kept wide enough for the texts and
    // button and no wider than the canvas.
    node_ = AddSampleBanner(Sample(), std::clamp(size_.x * scale, kLeastBannerWidth, kCanvasWidth));
    node_->At(off_centre_ * scale, kBannerHeight / 2);
    on_paid.Emit(SamplePrice(kBannerMicros));
  }

  Vec2 size_;
  // How far the banner's centre is from the screen's, in density-independent units: a left edge at
  // 20 and a width of 320 on a screen of 400 give -20. It is read when the node is built, so the
  // position has to be set before that.
  float off_centre_ = 0;
  bool is_loaded_ = false;
  bool is_shown_ = false;
  Ref<Node> node_;
};

class LocalFullScreenAd final : public LocalAd<FullScreenAd> {
 public:
  LocalFullScreenAd(std::string source, std::string unit_id, bool is_video)
      : LocalAd(std::move(source), std::move(unit_id)), is_video_(is_video) {}

  bool CanShow() const override { return can_show_; }

  void Show() override {
    if (!std::exchange(can_show_, false) || Is("ad_show", "fail")) {
      // Reported through a timer, so the listener is not called from inside Show; unscaled, so it
      // also arrives while game time stands still.
      After(*this, 0, [this] { on_failed_to_show.Emit(); }).Unscaled();
      return;
    }
    SampleAd sample = Sample();
    sample.on_close = Guard(*this, [this](bool finished) {
      // The reward comes before the closing, so a listener that ends its work on closing already
      // knows of it.
      if (finished) on_rewarded.Emit();
      on_closed.Emit();
    });
    is_video_ ? ShowSampleVideo(sample) : ShowSampleInterstitial(sample);
    on_paid.Emit(SamplePrice(is_video_ ? kVideoMicros : kInterstitialMicros));
  }

 private:
  void OnSupplied() override { can_show_ = true; }

  bool is_video_;
  bool can_show_ = false;
};

template <class Network>
class LocalAdNetwork final : public Network {
 public:
  static void Install(const char* name) {
    Provider<Network>::Install(std::make_unique<LocalAdNetwork>(name));
  }
  explicit LocalAdNetwork(std::string name) : name_(std::move(name)) {}

  void Initialize(const Object& owner, Action on_done) override {
    // The outcome is dropped because on_done takes none: the caller goes on even after a failed
    // start.
    Answer(owner, "ad_start", [on_done](Outcome) { on_done(); });
  }
  std::unique_ptr<BannerView> CreateBanner(const std::string& unit_id, Vec2 size) override {
    return std::make_unique<LocalBanner>(name_, unit_id, size);
  }
  std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unit_id) override {
    return std::make_unique<LocalFullScreenAd>(name_, unit_id, /*is_video=*/false);
  }
  std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& unit_id) override {
    return std::make_unique<LocalFullScreenAd>(name_, unit_id, /*is_video=*/true);
  }

 private:
  std::string name_;
};

}  // namespace

// Each interface has its own provider. The names reach the player in the source line of a
// full-screen ad.
void InstallAdNetworks() {
  LocalAdNetwork<MainAdNetwork>::Install("the main network");
  LocalAdNetwork<YandexNetwork>::Install("network Y");
  LocalAdNetwork<MyTargetNetwork>::Install("network M");
}

}  // namespace sandbox
