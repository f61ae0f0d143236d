/*
 * Paints a card's face and back with the pictures of the chosen themes and shows one of the two
 * sides. Show binds the card and paints both sides, and the two change methods can repaint them
 * later for the same card. Burying works through opacity and turning through width and the active
 * side, so neither undoes the other.
 */
#include "game/table/card_picture.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/rules/card_data.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_layer_manager.h"

namespace {

void SetPicture(Image& image, std::string_view atlas, std::string_view name) {
  // If the picture cannot be loaded, the image keeps the one it had.
  if (const Sprite sprite = LoadSprite(fmt::format("{}/{}", atlas, name))) image.SetSprite(sprite);
  image.SetNativeSize();
}

}  // namespace

void CardPicture::Show(CardData& card) {
  // Shares ownership of the card, which must therefore already be held by a shared_ptr, or this
  // throws.
  m_pCardData = card.shared_from_this();
  card.m_bIsShowFace ? InitShowCardFace() : InitShowCardBg();
  SetBuried(false);
  CardFaceChange();
  CardBgChange();
}

void CardPicture::CardFaceChange() {
  // Nothing is bound before the first Show, so there is no suit or rank to paint.
  if (!m_pCardData) return;
  const ThemeCardFgConfig face = ThemeCfg::GetThemeCardFgCfgOfId(ThemeLayerManager::Inst().GetThemeCardFg());
  const std::string atlas = face.GetCardSuitSpriteAtlas();
  const int suit = m_pCardData->m_eCardSuitType;
  const int rank = m_pCardData->m_eCardNumType;
  const char* colour = m_pCardData->IsRed() ? "Red" : "Black";

  SetPicture(*m_pCardFaceImage, atlas, face.GetResPath());
  SetPicture(*m_pFaceBColor, atlas, fmt::format("{}_1", suit));
  // A red card of rank 7 gives "NumRed7".
  SetPicture(*m_pFaceNum, atlas, fmt::format("Num{}{}", colour, rank));
  SetPicture(*m_pFaceBigColor, atlas,
             face.eType == EThemeCardFG::ThemeCardFG_2
                 ? fmt::format("Num{}Big{}", colour, rank)
                 : std::to_string(rank < DataConstant::kCardNumTypes_Jack ? suit : rank));
}

void CardPicture::CardBgChange() {
  const int back = static_cast<int>(ThemeLayerManager::Inst().GetThemeCardBg());
  SetPicture(*m_pCardBgImage, ThemeCardBgConfig::kAtlas, fmt::format("cardback_{}", back));
}

void CardPicture::SetBuried(bool buried) {
  // The active flags stay as they are, so the side that was showing comes back when the card is
  // uncovered.
  m_pCardFace->SetOpacity(buried ? 0 : 1);
  m_pCardBg->SetOpacity(buried ? 0 : 1);
}

void CardPicture::ShowCardFace() const {
  m_pCardFace->SetActive(true);
  m_pCardBg->SetActive(false);
}

void CardPicture::ShowCardBg() const {
  m_pCardFace->SetActive(false);
  m_pCardBg->SetActive(true);
}

void CardPicture::SetTurn(float turn) {
  m_fCurEulerAngles = turn;
  // The turn is used as a width, not as an angle: 1 and -1 are full width, 0.5 is half and 0 is
  // edge-on. Both sides get the same width, so swapping them makes no jump.
  const Vec2 scale{std::abs(turn), 1};
  m_pCardFace->SetScale(scale);
  m_pCardBg->SetScale(scale);
  ShowsFace() ? ShowCardFace() : ShowCardBg();
}
