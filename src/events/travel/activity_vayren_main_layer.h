#pragma once

#include <map>

#include "engine/assets/asset_handle.h"
#include "frame/layers/vh_layer.h"

class Atlas;
class ScrollView;
class Text;
class VayrenLevelItem;

// The map of the travel series. Only the stations near the view exist; the others wait in the pool.
class ActivityVayrenMainLayer : public VHLayer {
 public:
  Ref<Button> m_pClose;
  Ref<Button> m_pSetBtn;
  Ref<Text> m_pCDTimeTex;

  Ref<Button> m_pStartLevelBtn;
  Ref<Text> m_pStartLevelTex;
  Ref<Node> m_pStartBtnDrawType1;
  Ref<Node> m_pStartBtnDrawType3;

  Ref<ScrollView> m_pLevelScrollView;
  Ref<Node> m_pScrollContent;  // its first child is the ground, the rest are stations
  Ref<Image> m_pContentBg1;

  std::map<int, Ref<VayrenLevelItem>> pAllVayrenLevelItems;  // by level index

 private:
  void OnInit() override;
  void RegisterEvents() override;
  void UnRegisterEvents() override;
  void PlayShowAnimation() override;
  void OnShow() override;
  void PlayHideAnimation() override;
  void OnHideLayer() override;

  void RefreshStartButton();
  void LoadScenery();
  void RefreshPlayUnlockAnim();
  void PlayUnlockAnim();
  void OnClickCloseBtn();
  void OnActivityClosed();

  void InitLevels();
  void DelayScrollNor();
  void OnScrollView();
  void RefreshAllScrollItem();
  void AddStation(int index);
  Node* OnItemProvider(int index);
  VayrenLevelItem* StationAt(int index) const;

  std::vector<Vec2> pAllVayrenLevelPos;
  bool bIsInit = false;  // the screen has arrived
  AssetHandle<Atlas> pVayrenCommonHandle;
  AssetHandle<Atlas> destination_pictures_;
};
