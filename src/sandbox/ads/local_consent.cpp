/*
 * Plays the consent service and the consent adapters of the ad networks on this machine. An Update
 * has to succeed first: it settles from the settings whether consent is required, and the status
 * and the right to request ads follow from that. The form stores the player's answer in the
 * preferences, where Status and HasConsented read it back. The adapters write what they are told
 * to the log.
 */
#include "engine/motion/timer.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "frame/kit/kit.h"
#include "sandbox/ads/providers.h"
#include "sandbox/settings.h"
#include "sandbox/sheet.h"
#include "services/ads/consent_service.h"
#include "services/provider.h"

namespace sandbox {
namespace {

// The presence of the key says that the player has answered; its value is 1 for accepted and 0 for
// declined.
constexpr const char* kAnswerKey = "SampleConsent";

AdError NoAnswer() { return {2, "The consent service did not answer"}; }

class LocalConsent final : public ConsentService {
  void Update(bool, const Object& owner, OnDone on_done) override {
    Answer(owner, "consent_update", [this, on_done](Outcome outcome) {
      // A failed update leaves is_required_ alone, so the result of an earlier one still counts.
      if (outcome != Outcome::kOk) return on_done(NoAnswer());
      is_required_ = Is("consent", "required");
      on_done({});
    });
  }

  ConsentStatus Status() const override {
    if (!is_required_) return ConsentStatus::Unknown;
    if (!*is_required_) return ConsentStatus::NotRequired;
    // Obtained means answered, not accepted: a player who declined has this status too, and
    // HasConsented tells the two apart.
    return Preferences::Inst().HasKey(kAnswerKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
  }
  bool HasConsented() const override { return Preferences::Inst().GetInt(kAnswerKey) != 0; }
  // The first test is needed because the status before an update is Unknown, which also differs
  // from Required.
  bool CanRequestAds() const override { return is_required_ && Status() != ConsentStatus::Required; }
  // Until an update has succeeded, this counts as not required.
  bool IsPrivacyOptionsRequired() const override { return is_required_.value_or(false); }
  bool IsFormAvailable() const override { return IsPrivacyOptionsRequired(); }

  void LoadAndShowFormIfRequired(const Object& owner, OnDone on_dismissed) override {
    if (Status() == ConsentStatus::Required) return ShowPrivacyOptionsForm(owner, on_dismissed);
    // With nothing to ask, the caller still gets its answer, and gets it after this call has
    // returned, as with a form.
    After(owner, 0, [on_dismissed] { on_dismissed({}); });
  }

  void ShowPrivacyOptionsForm(const Object& owner, OnDone on_dismissed) override {
    // Guarded by the owner because the form stays open for as long as the player likes, and
    // whoever asked may be gone by then.
    Answer(owner, "consent_form", [on_dismissed = OnDone(Guard(owner, on_dismissed))](Outcome outcome) {
      if (outcome != Outcome::kOk) return on_dismissed(NoAnswer());
      ShowForm([on_dismissed] { on_dismissed({}); });
    });
  }

  static void ShowForm(const Action& on_closed) {
    Sheet& sheet = Sheet::Make("ConsentSheet");
    kit::Dialog form(sheet, {.title = "Your privacy", .height = 680, .accent = kit::kBlue});
    form.Picture("Shield", "SpriteAtlas/SampleAds/shield", kit::Top(0, -170, 200));
    form.Label("Question", "May ads be chosen to suit you?", kit::kBody.Sized(34),
               kit::Top(0, -320, 560, 60));
    form.Label(
        "Message",
        "This is a sample form: nothing leaves this machine. You can change your answer in the settings.",
        kit::kNote.Sized(28), kit::Top(0, -430, 540, 150));
    // Stores the answer before reporting the close, so a callback that asks for the status sees
    // the new one.
    const auto answer = [on_closed](bool accepted) {
      Preferences::Inst().SetInt(kAnswerKey, accepted);
      on_closed();
    };
    sheet.ChooseBy(form.Button("Decline", "Decline", kit::kBlue), std::bind_front(answer, false));
    sheet.ChooseBy(form.Button("Accept", "Accept", kit::kGreen), std::bind_front(answer, true));
    // This way out carries no answer: nothing is stored, and a consent that was required stays
    // required.
    sheet.Present(on_closed);
  }

  std::optional<bool> is_required_;  // unknown until an update succeeds
};

// The adapters have no network to tell, so they tell the log.
class FlagAdapter final : public ConsentFlagAdapter {
  void SetHasUserConsent(bool consented) override { Log::Info("Ad adapter: user consent {}", consented); }
  void SetDoNotSell(bool do_not_sell) override { Log::Info("Ad adapter: do not sell {}", do_not_sell); }
};

class StatusAdapter final : public ConsentStatusAdapter {
  void SetGDPRStatus(bool consented, const std::string& version) override {
    Log::Info("Ad adapter: GDPR {} {}", version, consented);
  }
  void SetCCPAStatus(bool status) override { Log::Info("Ad adapter: CCPA {}", status); }
};

class MetadataAdapter final : public ConsentMetadataAdapter {
  void SetConsentMetaData(const std::string& key, bool value) override {
    Log::Info("Ad adapter: {} {}", key, value);
  }
};

}  // namespace

// The service and the three kinds of adapter are looked up by interface, so the order of these
// lines does not matter.
void InstallConsent() {
  Provider<ConsentService>::Install(std::make_unique<LocalConsent>());
  Provider<ConsentFlagAdapter>::Install(std::make_unique<FlagAdapter>());
  Provider<ConsentStatusAdapter>::Install(std::make_unique<StatusAdapter>());
  Provider<ConsentMetadataAdapter>::Install(std::make_unique<MetadataAdapter>());
}

}  // namespace sandbox
