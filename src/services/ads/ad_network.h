#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/signal.h"

struct AdError {
  int code = 0;  // of a load: 0 internal, 1 invalid request, 2 network, 3 no fill
  std::string message;
};

struct AdValue {
  int precision = 0;
  std::int64_t micros = 0;
  std::string currency_code;
};

// An ad object of a network. Its notices come on the main loop; destroying it releases it and ends them.
class Ad : public Object {
 public:
  virtual void Load() = 0;
  virtual void Show() = 0;

  Signal<> on_loaded;
  Signal<const AdError&> on_load_failed;
  Signal<> on_clicked;
  Signal<const AdValue&> on_paid;
};

// Lies at the bottom centre of the screen, and is hidden until shown.
class BannerView : public Ad {
 public:
  virtual void Hide() = 0;
  virtual float HeightInPixels() const = 0;
  // Moves its top left corner, in density-independent units from the screen's.
  virtual void SetPosition(Vec2 position) = 0;
};

// Is shown once. The show ends in `on_closed` or in `on_failed_to_show`.
class FullScreenAd : public Ad {
 public:
  virtual bool CanShow() const = 0;

  Signal<> on_failed_to_show;
  Signal<> on_rewarded;
  Signal<> on_closed;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(const Object& owner, Action on_done) = 0;
  // `size` is in density-independent units; the network chooses a height of 0.
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unit_id, Vec2 size) = 0;
  virtual std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unit_id) = 0;
  virtual std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& unit_id) = 0;
};

// Each has a Provider of its own.
class MainAdNetwork : public AdNetwork {};
class YandexNetwork : public AdNetwork {};
class MyTargetNetwork : public AdNetwork {};

// From screen pixels.
Vec2 ToDensityIndependent(Vec2 pixels);
