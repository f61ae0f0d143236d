#pragma once

#include "game/table/card_picture.h"

// A ghost of a card, which shows a move without being on the table.
class HintCardSprite : public CardPicture {
 public:
  static constexpr char kTemplate[] = "Prefabs/HintCardSprite";

  // The card is a copy, in no pile.
  void Init(CardData& pCardData) { Show(pCardData); }
};
