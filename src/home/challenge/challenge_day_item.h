#pragma once

#include "engine/scene/component.h"
#include "home/challenge/challenge_data.h"

class Button;
class ClipPlayer;
class Text;

// One day of the calendar.
class ChallengeDayItem : public Component {
 public:
  void SetData(const ChallengeDayInfo& dayInfo, bool isCurSelect);

  Ref<Node> m_pNormalBg;
  Ref<Node> m_pFutureBg;
  Ref<Text> m_pDayInMonth;
  Ref<Node> m_pSelectedTag;
  Ref<Button> m_pItemBtn;
  Ref<ClipPlayer> m_pMedalSpine;

 private:
  void Awake() override;
  void SetMedalData();
  void OnClickSelf();

  ChallengeDayInfo pDayInfo;
};

// Shows the day's medal at rest; while a new one waits for its award, still the one before.
void ShowMedal(ClipPlayer& medal, const ChallengeDayInfo& day);
// Plays the award of the medal for one, two or three wins, which then stays.
void AwardMedal(ClipPlayer& medal, int wins);
