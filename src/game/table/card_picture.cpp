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
  if (const Sprite sprite = LoadSprite(fmt::format("{}/{}", atlas, name))) image.SetSprite(sprite);
  image.SetNativeSize();
}

}  // namespace

void CardPicture::Show(CardData& card) {
  m_pCardData = card.shared_from_this();
  SetTurn(card.m_bIsShowFace ? -1 : 1);
  SetBuried(false);
  CardFaceChange();
  CardBgChange();
}

void CardPicture::CardFaceChange() {
  if (!m_pCardData) return;
  const ThemeCardFgConfig face = ThemeCfg::GetThemeCardFgCfgOfId(ThemeLayerManager::Inst().GetThemeCardFg());
  const std::string atlas = face.GetCardSuitSpriteAtlas();
  const int suit = m_pCardData->m_eCardSuitType;
  const int rank = m_pCardData->m_eCardNumType;
  const char* colour = m_pCardData->IsRed() ? "Red" : "Black";

  SetPicture(*m_pCardFaceImage, atlas, face.GetResPath());
  SetPicture(*m_pFaceBColor, atlas, fmt::format("{}_1", suit));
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
  m_pCardFace->SetOpacity(buried ? 0 : 1);
  m_pCardBg->SetOpacity(buried ? 0 : 1);
}

void CardPicture::SetTurn(float turn) {
  m_fCurEulerAngles = turn;
  const Vec2 scale{std::abs(turn), 1};
  m_pCardFace->SetActive(ShowsFace()).SetScale(scale);
  m_pCardBg->SetActive(!ShowsFace()).SetScale(scale);
}
