#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/pointer.h"
#include "events/merge/merge_data.h"
#include "frame/assets/asset_behaviour.h"

class ClipPlayer;
class MergeActivityLayer;
class Text;

// The view of one piece. It reports touches to its board, which decides what comes of them.
// Positions are world units.
class MergeItem : public AssetBehaviour, public PressHandler {
 public:
  // Binds a new or a reused view to the record's piece in that cell, and puts it there.
  void Init(MergeActivityLayer& board, int boxIndex);
  void MergePosUpdateData(int boxIndex) { mMergeItemData.mBoxIndex = boxIndex; }

  const MergeItemData& GetMergeItemData() const { return mMergeItemData; }
  int GetLv() const { return mMergeItemData.mLv; }
  int GetMergeId() const { return mMergeItemData.mMergeId; }
  int GetBoxIndex() const { return mMergeItemData.mBoxIndex; }
  int GetNeedGold() const { return MergeCfg::BubbleOfLevel(GetLv()).needGold; }
  bool CanAd() const { return MergeCfg::BubbleOfLevel(GetLv()).canAd; }
  Vec2 Position() const;

  // Marks.
  void ShowSelectAnimation();
  void HiddenSelectAnimation();
  void ShowOutLine();
  void HideOutLine();
  void ShowCanMergeLight(bool isShow);

  // Frees the piece inside this bubble.
  void ShowPopBubble();

  // Motions. Each of the first five ends the one before, and leaves the view at rest in its cell.
  void ShowMove(float time);
  float ShowFlyAction(Vec2 start);             // from the create button; gives the seconds it takes
  float ShowFlyToTargetPosAction(Vec2 start);  // out of a merge; likewise
  void ShowMergeResult();
  void ShowMergeAway(Vec2 target, float end_scale);  // over in kMergeAwaySeconds, and then not at rest
  void ShowTip(Vec2 dir);
  void StopTipping();
  void Shake();

  static constexpr float kMergeAwaySeconds = 0.1f;
  static constexpr float kMergeSeconds = 0.3f;

  Ref<Node> m_pPicture;  // the icon with its outline and bubble
  Ref<Image> m_pImageIcon, m_pOutline;
  Ref<Node> m_pMaxIcon;
  Ref<ClipPlayer> m_pAnimation_Select, m_pAnimation_MergeLight, m_pAnimation_Bubble;
  Ref<ClipPlayer> m_pAnimation_GroundLight, m_pFlyParticle, m_pAnimation_FlyEnd;
  Ref<ClipPlayer> m_pAnimation_Max;  // a side piece at its top level, which pays when collected
  Ref<Text> m_pTextBubbleTime;

  bool isChange = false;  // takes part in a merge, and ignores touches and time

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Update() override;

  void UpdateUi();
  void Become(int mergeId, int level);
  void CountBubbleDown();
  void ShowBubbleTime();
  void BubbleTimeEnd();
  void FollowPointer();
  void KeepMergeLight();

  Vec2 RestPosition() const;
  Tween NewMotion();
  Tween StartFlight(Vec2 start, float scale, float seconds_in_air);
  void Squash();

  Ref<MergeActivityLayer> board_;
  MergeItemData mMergeItemData;  // a copy of the record's
  Vec2 m_eTouchPod;              // where the press began, in canvas units
  bool m_bIsOnPointerDown = false;
  bool mCanMove = false;  // the press has become a drag
  bool m_bIsShowSelectAnimation = false;
  bool isShowCanMergeLight = false;
  float m_fMergeLastTime = 0;  // since the held piece was last over this one
  float mfBubbleTime = 0;      // towards the bubble's next second
  Tween m_pSeq, m_pIconSeq;
};
