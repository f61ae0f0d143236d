#pragma once

#include <string>

#include "frame/layers/vh_layer.h"

class ClipPlayer;
class Text;
struct OneAndOneGiftCfg;

// The gift offer of the current window: a paid pack, which unlocks a free one.
class OneAndOneLayer : public VHLayer {
 public:
  static std::string GetFreeSpriteName();
  // Books a pack's gold and currency, and shows them flying into their counters.
  static void Deliver(int gold, int currency);

  Ref<Button> m_pBtn_Close, m_pBtn_Pay, m_pBtn_Free;
  Ref<Text> m_pText_Product, m_pText_Time, m_pText_DidPay;
  Ref<Text> m_pText_GoldNum1, m_pText_ActivityNum1, m_pText_GoldNum2, m_pText_ActivityNum2;
  Ref<Node> m_pHui;  // covers the paid pack once it is bought
  Ref<Node> m_pLoading;
  Ref<Image> m_pImage_Free;
  Ref<ClipPlayer> m_pAnimation_unlock;

 private:
  void OnShow() override;
  void ShowBought(bool bought);
  void UpdateActivityTime();
  void Pay();
  void PaySuccess();
  void PayFailed();
  void FreeItemAction();
  bool IsCurrentWindow() const;

  const OneAndOneGiftCfg* gift_ = nullptr;  // the row on show, whatever the record moves on to
  int window_end_ = 0;
  bool is_bought_ = false;
  bool is_in_overtime_ = false;  // the purchase left no time to claim the free pack
};
