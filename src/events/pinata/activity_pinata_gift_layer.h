#pragma once

#include "events/pinata/pinata_screen.h"

class Text;

// The party pack: sticks for money, once an event.
class ActivityPinataGiftLayer : public PinataScreen {
 public:
  Ref<Button> m_pCloseBtn;
  Ref<Button> m_pBuyBtn;
  Ref<Text> m_pStickCount;

 private:
  void RegisterEvents() override;
  void OnShow() override;

  void OnClickBuyBtn();
  void OnPaySuccess();
  void OnPayFailed();
  void OnClickCloseBtn();
  void ReturnHomeLayer();
};
