/*
 * Declares a row that sells the product given to it and calls back once it is granted.
 */
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

class Button;
class Text;
struct IAPConfigData;

// One row of the shop.
class ShoppingItem : public Component {
 public:
  void InitData(const IAPConfigData& product, Action on_bought);

  Ref<Text> m_pGoldNumText, m_pBuyBtnPriceText;
  Ref<Button> m_pBuyBtn;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnClickBuyBtn();
  void OnPaySuccess();
  void OnPayFailed();

  // Not owned: the product must outlive the row. Null until InitData.
  const IAPConfigData* pIAPConfigData = nullptr;
  Action successCallback;
};
