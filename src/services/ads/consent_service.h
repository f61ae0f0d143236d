/*
 * Describes the consent step to the ad code: a service that asks the player, and three adapter
 * interfaces that pass the answer on. The service's longer steps finish through OnDone, whose
 * error is empty when nothing went wrong, and take an owner for the callback.
 */
#pragma once

#include <optional>
#include <string>

#include "services/ads/ad_network.h"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class ConsentService {
 public:
  using OnDone = std::function<void(const std::optional<AdError>& error)>;

  virtual ~ConsentService() = default;

  virtual void Update(bool under_age_of_consent, const Object& owner, OnDone on_done) = 0;
  virtual ConsentStatus Status() const = 0;
  // Whether the player accepted; a refusal is Obtained too.
  virtual bool HasConsented() const = 0;
  virtual bool CanRequestAds() const = 0;
  virtual bool IsPrivacyOptionsRequired() const = 0;
  virtual bool IsFormAvailable() const = 0;
  virtual void LoadAndShowFormIfRequired(const Object& owner, OnDone on_dismissed) = 0;
  virtual void ShowPrivacyOptionsForm(const Object& owner, OnDone on_dismissed) = 0;
};

// The mediation adapters, which each take the player's answer in a form of their own.
class ConsentFlagAdapter {
 public:
  virtual ~ConsentFlagAdapter() = default;
  virtual void SetHasUserConsent(bool consented) = 0;
  // Runs opposite to SetHasUserConsent: true restricts here and permits there.
  virtual void SetDoNotSell(bool do_not_sell) = 0;
};

class ConsentStatusAdapter {
 public:
  virtual ~ConsentStatusAdapter() = default;
  virtual void SetGDPRStatus(bool consented, const std::string& message_version) = 0;
  virtual void SetCCPAStatus(bool status) = 0;
};

class ConsentMetadataAdapter {
 public:
  virtual ~ConsentMetadataAdapter() = default;
  // Takes one flag a call, so an adapter with several keys needs several calls.
  virtual void SetConsentMetaData(const std::string& key, bool value) = 0;
};
