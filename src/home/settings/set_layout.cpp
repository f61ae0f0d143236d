/*
 * Builds the node tree of the settings screen and fills in the references that SetLayer works
 * with. BuildSetLayer makes the page and its scrolling list, then adds the rows, the account
 * block, the version line and some empty room at the end. AddSwitch and AddAction both start from
 * AddRow and differ in what they put at the right edge. The code here sets no behaviour beyond the
 * tap limit; kinds and handlers come later, from SetLayer::OnInit.
 */
#include "frame/kit/busy.h"
#include "frame/kit/kit.h"
#include "home/settings/set_item.h"
#include "home/settings/set_layer.h"
#include "home/settings/templates.h"

namespace {

constexpr float kRowWidth = 700;
constexpr float kRowHeight = 92;
constexpr float kBannerRoom = 110;
constexpr float kTapTravel = 24;  // any more is a scroll of the list, and must not flip a switch

std::string Icon(const std::string& name) { return "SpriteAtlas/Settings/" + name; }

SetItem& AddRow(kit::Panel list, const std::string& name, const std::string& icon, float label_width) {
  const kit::Panel row = list.Frame(name, "row", {0, 0, kRowWidth, kRowHeight});
  row.Picture("Icon", Icon(icon), kit::Left(54, 2));
  auto& item = row->Add<SetItem>();
  // Replaces the default of 200 in SetItem, which is more than two rows high and would take a
  // short scroll for a tap.
  item.m_fMaxMove = kTapTravel;
  // The x is the middle of the label, so half the width is added to keep its left edge at 106: a
  // width of 440 gives 326 and spans 106 to 546.
  item.m_pText_Des = row.Label("m_pText_Des", {}, kit::kBody.Sized(32).Left(),
                               kit::Left(106 + label_width / 2, 3, label_width, 76));
  return item;
}

SetItem& AddSwitch(kit::Panel list, const std::string& name, const std::string& icon) {
  SetItem& item = AddRow(list, name, icon, 440);
  // Both pictures lie in the same spot, and the item holds a reference to each. AddAction leaves
  // the two references null, which marks a row without a switch.
  item.m_pOn = kit::Panel(item).Picture("m_pOn", "switch_on", kit::Right(-82, 2)).GetNode();
  item.m_pOff = kit::Panel(item).Picture("m_pOff", "switch_off", kit::Right(-82, 2)).GetNode();
  return item;
}

SetItem& AddAction(kit::Panel list, const std::string& name, const std::string& icon,
                   float label_width = 510) {
  SetItem& item = AddRow(list, name, icon, label_width);
  kit::Panel(item).Picture("Chevron", "chevron", kit::Right(-44, 2, 26));
  return item;
}

void AddGap(kit::Panel list, float height = 14) { list.Group("Gap", {0, 0, kRowWidth, height}); }

// The order here is the order on the screen and is free to differ from SetLayer::Rows(), where
// support comes after the terms. What matters is that each reference Rows() lists gets assigned,
// since OnInit calls Init on it untested.
void AddRows(SetLayer& layer, kit::Panel list) {
  AddGap(list, 6);
  layer.m_pSaveDataItem = AddAction(list, "m_pSaveDataItem", "cloud");
  AddGap(list);
  layer.m_pSoundItem = AddSwitch(list, "m_pSoundItem", "music");
  layer.m_pEffectItem = AddSwitch(list, "m_pEffectItem", "sound");
  AddGap(list);
  layer.m_p3CardItem = AddSwitch(list, "m_p3CardItem", "three_cards");
  layer.m_pLeftItem = AddSwitch(list, "m_pLeftItem", "left_hand");
  layer.m_pQuickCollectionItem = AddSwitch(list, "m_pQuickCollectionItem", "bolt");
  layer.m_pAutoHintItem = AddSwitch(list, "m_pAutoHintItem", "bulb");
  layer.m_pIQItem = AddSwitch(list, "m_pIQItem", "scholar");
  AddGap(list);
  // The narrow label ends at 396, which leaves 410 to 630 for the language's name and the space
  // from 643 for the chevron.
  layer.m_pLanguageItem = AddAction(list, "m_pLanguageItem", "globe", 290);
  layer.pText_Language = kit::Panel(*layer.m_pLanguageItem)
                             .Label("pText_Language", txt::kLanguageName, kit::kNote.Sized(28).Right(),
                                    kit::Right(-180, 3, 220));
  layer.m_pHowToPlaytem = AddAction(list, "m_pHowToPlaytem", "book");
  layer.m_pSupportItem = AddAction(list, "m_pSupportItem", "letter");
  layer.m_pRestoreBuyItem = AddAction(list, "m_pRestoreBuyItem", "bag");
  AddGap(list);
  layer.m_pPrivacyItem = AddAction(list, "m_pPrivacyItem", "shield");
  layer.m_pPrivacySettingsItem = AddAction(list, "m_pPrivacySettingsItem", "sliders");
  layer.m_pTtermsItem = AddAction(list, "m_pTtermsItem", "paper");
  AddGap(list);
  layer.m_pQuitGameItem = AddAction(list, "m_pQuitGameItem", "power");
}

void AddAccount(SetLayer& layer, kit::Panel list) {
  // The plate takes 20 to 104 from the top and the button 122 to 206, which is where the height of
  // 206 comes from.
  const kit::Panel account = list.Group("m_pUIDItem", {0, 0, kRowWidth, 206});
  layer.m_pUIDItem = account;
  const kit::Panel plate = account.Frame("Plate", "plate", kit::Top(0, -62, kRowWidth, 84));
  layer.m_pUIDText =
      plate.Label("m_pUIDText", {}, kit::kLight.Sized(26).Left().OneLine(), kit::Fill({28, 0, 100, 0}));
  layer.m_pCopyBtn = plate.IconButton("m_pCopyBtn", Icon("copy"), kit::Right(-48, 0));
  layer.m_pDeleteAccountBtn =
      account.Button("m_pDeleteAccountBtn", txt::kDeleteAccount, kit::kRed, kit::Bottom(0, 42, 400, 84));
}

}  // namespace

void BuildSetLayer(Node& root) {
  // The layer starts with empty references; they must all be filled before its OnInit runs.
  auto& layer = root.Add<SetLayer>();
  const kit::Page page(layer, txt::kSettings);
  layer.m_pTitle = page.Title();
  layer.m_pClose = page.BackButton("m_pClose");
  layer.m_pScrollRect = page.List("m_pScrollRect", kit::Fill(), 4);
  const kit::Panel list = layer.m_pScrollRect->Content();
  AddRows(layer, list);
  AddAccount(layer, list);
  layer.m_pVer =
      list.Label("m_pVer", {}, kit::kLight.Sized(26).Colored(Color::Hex(0xbfe8cd)), {0, 0, kRowWidth, 70});
  AddGap(list, kBannerRoom);

  // Belongs to the page and not to the list, so it does not scroll away with the rows.
  layer.m_pRestoreLoading = kit::Busy(page, "m_pRestoreLoading");
}
