/*
 * Keeps the merge event's two home buttons current and builds their contents. Both icons run a
 * one-second timer while enabled, which rewrites the time left and hides the button once its event
 * or offer is no longer on. The event icon also listens for currency changes, and holds a won
 * hand's currency back from its count until PlayCompleteAnim has flown it in. The two Add
 * functions attach the components and fill in the references these methods use.
 */
#include "events/merge/screens/home_icons.h"

#include "events/merge/merge_art.h"
#include "events/merge/merge_data.h"
#include "frame/events/event_manager.h"
#include "frame/kit/kit.h"
#include "frame/text/vh_core.h"
#include "home/screen/home_icon.h"

namespace {

constexpr char kNoTimeLeft[] = "00:00:00";

}  // namespace

void ActivityCinderellaIcon::OnEnable() {
  EventManager::Register(VHEventType::OnActivityCinderellaPropChange, *this,
                         &ActivityCinderellaIcon::RefreshRedDot);
  // With no first delay the time is right from the start, not a second later.
  countdown_ = Every(*this, /*first_delay=*/0, 1, [this] { RefreshCDTime(); });
  RefreshRedDot();
}

void ActivityCinderellaIcon::OnDisable() {
  countdown_.Cancel();
  EventManager::UnRegisterAll(*this);
}

void ActivityCinderellaIcon::RefreshCDTime() {
  const std::string left = MergeData::Instance().GetCDTimeStr();
  m_pActivityTime->SetText(left.empty() ? kNoTimeLeft : left);
  if (!MergeData::IsActivityOpen()) SetActive(false);
}

// A won hand's currency is left out until it has flown in.
void ActivityCinderellaIcon::RefreshRedDot() {
  const MergeData& record = MergeData::Instance();
  // With 12 owned and 5 of them just won, the badge reads 7 until the flight ends.
  const int shown =
      record.m_nActivityMonetaryNum - (record.IsShowGetPropAni() ? MergeData::CurrencyOfThisHand() : 0);
  m_pRedDot->SetActive(record.m_nIsOpen && shown > 0);
  m_pResPointNum->SetText(kit::CountText(shown));
}

void ActivityCinderellaIcon::PlayCompleteAnim() {
  // An active node means a flight is already under way, and that one is left to finish.
  if (m_pGetProp->IsActive()) return;
  m_pGetPropNum->SetText("+" + std::to_string(MergeData::CurrencyOfThisHand()));
  m_pGetProp->At(-170, -290);  // clear of the logo
  kit::PlayGain(*this, *m_pGetProp, *m_pGetEffect, [this] {
    // Has to come before the refresh, or the won amount would still be subtracted.
    MergeData::Instance().ResetsShowGetProp();
    RefreshRedDot();
  });
}

void ActivityCinderellaGiftIcon::OnEnable() {
  countdown_ = Every(*this, /*first_delay=*/0, 1, [this] { RefreshCDTime(); });
}

// Only watches the window; the home screen moves the offer on when it refreshes.
void ActivityCinderellaGiftIcon::RefreshCDTime() {
  const MergeData& record = MergeData::Instance();
  // Reads the field itself, since GetOneAndOneTime would move the offer on. With an end of 1000, a
  // clock at 990 gives 9, and at 999 gives 0, which hides the button.
  const int left = record.m_nOneAndOneTime - MergeData::GetTodayTotalSeconds() - 1;
  const bool is_on = left > 0 && record.OneAndOneGiftIsOpen();
  m_pActivityTime->SetText(is_on ? VHCore::FormatWholeHours(TimeSpan::FromSeconds(left)) : kNoTimeLeft);
  if (!is_on) SetActive(false);
}

ActivityCinderellaIcon& AddCinderellaIcon(Button& button) {
  const kit::Panel panel(button);
  auto& icon = panel->Add<ActivityCinderellaIcon>();
  home_icon::Medallion(panel, kit::kPurple)
      .Picture("Icon", merge_art::Piece(MergeCfg::kMain, 10), {0, 10, 128});
  icon.m_pActivityTime = home_icon::Caption(panel, "m_pActivityTime");
  icon.m_pResPointNum = panel.Badge("m_pResPointNum", home_icon::kBadgePlace);
  icon.m_pRedDot = kit::BoxOf(*icon.m_pResPointNum);
  icon.m_pGetPropNum = panel.Reward("m_pGetPropNum", merge_art::Currency(), {}, {0, 0, 190});
  // Starts hidden, as PlayCompleteAnim does nothing while this node is active.
  icon.m_pGetProp = kit::BoxOf(*icon.m_pGetPropNum).Hidden();
  icon.m_pGetEffect = panel.Burst("m_pGetEffect", {0, 0, 240}).GetNode();
  return icon;
}

void AddCinderellaGiftIcon(Button& button) {
  const kit::Panel panel(button);
  home_icon::Medallion(panel, kit::kTeal).Picture("Icon", merge_art::Common("gift"), {0, 12, 128});
  panel->Add<ActivityCinderellaGiftIcon>().m_pActivityTime = home_icon::Caption(panel, "m_pActivityTime");
}
