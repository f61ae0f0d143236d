#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class CardData;
class Image;

inline constexpr Vec2 kCardSize{104, 156};

// The looks of a card: its face and its back in the chosen themes, and how far it is turned between them.
class CardPicture : public Component {
 public:
  CardData* Card() const { return m_pCardData.get(); }
  bool ShowsFace() const { return m_fCurEulerAngles < 0; }

  // These two show a side at once, and the four after them only switch the sides' nodes.
  void InitShowCardFace() { SetTurn(-1); }
  void InitShowCardBg() { SetTurn(1); }
  void ShowCardFace() const;
  void ShowCardBg() const;
  void HiddeCardFace() const { ShowCardBg(); }
  void HiddeCardBg() const { ShowCardFace(); }
  // A buried card is not drawn.
  void SetBuried(bool buried);

  Ref<Node> m_pCardBg;
  Ref<Node> m_pCardFace;
  Ref<Image> m_pCardBgImage;
  Ref<Image> m_pCardFaceImage;
  Ref<Image> m_pFaceNum;
  Ref<Image> m_pFaceBColor;
  Ref<Image> m_pFaceBigColor;

 protected:
  // Shows the side of the card that lies up.
  void Show(CardData& card);
  void CardFaceChange();
  void CardBgChange();
  // Narrows the sides and leaves the node alone, so that a turning card is as easy to hit as any other.
  void SetTurn(float turn);

  std::shared_ptr<CardData> m_pCardData;
  float m_fCurEulerAngles = 1;  // from 1, the back, to -1, the face
};
