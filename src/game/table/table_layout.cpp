/*
 * Builds the table and its cards in code. BuildCardLayer picks a spacing for the free height, then
 * creates the slots, row groups and marker nodes and stores them in the layer's fields.
 * RegisterCardTemplates registers the builders of table cards and hint cards, which share
 * BuildCardPicture and so have the same parts; it has to run before either template is
 * instantiated.
 */
#include "game/table/table_layout.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "frame/kit/kit.h"
#include "game/table/card_layer.h"
#include "game/table/card_sprite.h"
#include "game/table/hint_card_sprite.h"

namespace {

constexpr float kPitch = 108;       // from one pile to the next
constexpr float kDealHeight = 330;  // above the canvas's foot

struct Spacing {
  float top_row;  // from the table's top edge to the row's centre
  float columns;  // the same for the first card of a column
  float face_up;
  float face_down;
};
// From roomy to tight. A card's rank and suit need a step of 42.
constexpr Spacing kSpacings[] = {{108, 300, 47, 20}, {90, 262, 45, 14}, {83, 244, 42, 10}};

// The roomiest that leaves the longest column in full view.
Spacing SpacingFor(float height) {
  constexpr int kMostFaceDown = CardLayer::kSlots - 1;
  // The search stops short of the last entry, so the tightest spacing is returned when no other
  // fits, whether or not it fits itself. With 7 slots and 13 cards in a suit, the first needs 300
  // + 6 * 20 + 12 * 47 + 78 = 1062 and the second 964, so a height of 1000 gets the second.
  return *std::find_if(std::begin(kSpacings), std::end(kSpacings) - 1, [height](const Spacing& each) {
    const float last_card = each.columns + kMostFaceDown * each.face_down + (kCardsInSuit - 1) * each.face_up;
    return last_card + kCardSize.y / 2 <= height;
  });
}

kit::Place SlotAt(int slot, float depth) { return kit::Top((slot - CardLayer::kSlots / 2) * kPitch, -depth); }

Node& AddRowGroup(kit::Panel table, const std::string& name) {
  Node& group = table.Group(name).GetNode();
  for (int row = 0; row < CardLayer::kRows; ++row) group.AddChild("Row");
  return group;
}

void AddPiles(CardLayer& layer, const Spacing& spacing) {
  const kit::Panel table = kit::Panel(layer).Group("Slots");
  // All the slots hang from this group, so the celebration can clear them with one fade.
  layer.slots = table;
  for (int slot = 0; slot < CardLayer::kSlots; ++slot) {
    layer.m_pPosSuitStack[slot] =
        table.Group(fmt::format("m_pPosSuitStack_{}", slot), SlotAt(slot, spacing.top_row));
    layer.m_pPosTableStack[slot] =
        table.Frame(fmt::format("m_pPosTableStack_{}", slot), "SpriteAtlas/GameLayer/slot_king",
                    SlotAt(slot, spacing.columns));
  }
  // The card layer moves the rest of the top row to the player's hand.
  for (int i = 0; Ref<Node> & frame : layer.m_pSuitStack) {
    frame =
        table.Frame(fmt::format("m_pSuitStack_{}", i++), "SpriteAtlas/GameLayer/slot_ace", kit::Top(0, 0));
  }
  for (int i = 0; Ref<Node> & place : layer.m_pDiscard) {
    place = table.Group(fmt::format("m_pDiscard_{}", i++), kit::Top(0, 0));
  }
  layer.m_pBtn_DeckStack =
      table.Frame("m_pBtn_DeckStack", "SpriteAtlas/GameLayer/slot_redeal", kit::Top(0, 0))->Add<Button>();
}

void BuildCardPicture(CardPicture& card) {
  const kit::Panel root = card.GetNode().SetSize(kCardSize);
  card.m_pCardBgImage = root.Picture("m_pCardBg", "");
  card.m_pCardBg = card.m_pCardBgImage->GetNode();
  card.m_pCardFaceImage = root.Picture("m_pCardFace", "");
  const kit::Panel face(*card.m_pCardFaceImage);
  card.m_pCardFace = face;
  // These three are children of the face, so they shake and narrow with it.
  card.m_pFaceBigColor = face.Picture("m_pFaceBigColor", "", {0, -22});
  card.m_pFaceBColor = face.Picture("m_pFaceBColor", "", {0, 42});
  card.m_pFaceNum = face.Picture("m_pFaceNum", "", {-22, 54});
}

void BuildCardSprite(Node& root) {
  auto& card = root.Add<CardSprite>();
  BuildCardPicture(card);
  // Off at once and gently down, in 24 frames whatever the distance.
  card.m_fParamete1 = card.m_fParamete7 = 9;
  // The divisor is 9 - 0.2 * frame: frame 0 covers a ninth of the way left, frame 10 a seventh,
  // frame 20 a fifth.
  card.m_fParamete2 = card.m_fParamete8 = 0.2f;
  card.m_fParamete3 = card.m_fParamete5 = 7;
  card.m_fParamete4 = card.m_fParamete6 = 0.1f;
  // A flight that starts 500 from its target moves at least 5.5 a frame, so its end does not
  // creep.
  card.m_fMaxMovePer = 0.011f;
  card.m_fUpdateEulerAngles = 0.14f;
  card.m_fUpdateEulerAngles_Dec = 0.2f;
}

}  // namespace

CardLayer& BuildCardLayer(Node& root, float free_height) {
  auto& layer = root.Add<CardLayer>();
  const Spacing spacing = SpacingFor(free_height);
  AddPiles(layer, spacing);

  const kit::Panel table(root);
  // Level with the top edge of a column's first card: with columns at 300 and half a card being
  // 78, y is -222.
  layer.m_eSuitDemarcationPos =
      table.Group("m_eSuitDemarcationPos", kit::Top(0, kCardSize.y / 2 - spacing.columns));
  // Spacings are in canvas units, but cards are placed by world positions.
  layer.m_fFaceCardY = spacing.face_up / kCanvasUnitsPerWorldUnit;
  layer.m_fFaceBgCardY = spacing.face_down / kCanvasUnitsPerWorldUnit;
  layer.m_pCardDealPos = table.Group("m_pCardDealPos", kit::Bottom(0, kDealHeight));

  layer.m_pCardSpriteNode = table.Group("m_pCardSpriteNode");
  layer.m_pDeckNode = AddRowGroup(table, "m_pDeckNode");
  layer.m_pDisNode = AddRowGroup(table, "m_pDisNode");
  layer.m_pSiblingNode = AddRowGroup(table, "m_pSiblingNode");
  return layer;
}

void RegisterCardTemplates() {
  RegisterTemplate(CardSprite::kTemplate, BuildCardSprite);
  RegisterTemplate(HintCardSprite::kTemplate,
                   [](Node& root) { BuildCardPicture(root.Add<HintCardSprite>()); });
}
