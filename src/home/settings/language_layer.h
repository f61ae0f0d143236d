#pragma once

#include <vector>

#include "frame/data_constant.h"
#include "frame/layers/vh_layer.h"

class Text;

// A row of the language screen: a language, named in itself.
class LanguageItem : public Component {
 public:
  void Init(DataConstant::VHCountryNum language);
  void ItemAction();
  void ShowSelet();
  void HiddenSelet();

  Ref<Text> m_pText_Language;
  Ref<Node> m_pSelet;
  DataConstant::VHCountryNum m_eVHCountryNum = DataConstant::kVHCountryNum_En;
  Signal<LanguageItem&> m_pItemActionDelegate;
};

class LanguageLayer : public VHLayer {
 public:
  static constexpr int kRows = 11;  // English to Traditional Chinese

  Ref<Button> m_pClose;
  std::vector<Ref<LanguageItem>> m_pAllItems;
  Ref<Text> m_pText_Language;  // the title, bound to its key

 private:
  void OnInit() override;
  void InitItem();
  void ItemAction(LanguageItem& row);

  Ref<LanguageItem> SelectItem;
};
