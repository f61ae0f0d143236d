/*
 * Builds the node tree of the merge board's screen and registers the builder as a template.
 * BuildMergeActivityLayer adds the layer component to the root, then has a helper build each part
 * and store its nodes in the layer's fields, which the layer's methods use once the screen is up.
 * Siblings are added from back to front, so the order of the calls is also the order of drawing.
 * Height beyond the smallest canvas is measured once and shared between the inset of the play area
 * and the heroine.
 */
#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "events/merge/board/merge_activity_layer.h"
#include "events/merge/board/part_layouts.h"
#include "events/merge/merge_art.h"
#include "events/merge/templates.h"
#include "frame/kit/kit.h"
#include "frame/player/user_data.h"
#include "frame/text/game_text.h"
#include "home/counters/home_btn_item.h"
#include "home/counters/layouts.h"
#include "services/ads/rewarded_video_button.h"

namespace {

using merge_art::Common;

constexpr float kCellPitch = 114;
// Has to stay a whole number of pitches: GetLineAndColOfPos finds a cell by dividing the board's
// width by kSide.
constexpr float kBoardSide = kCellPitch * MergeCfg::kSide;
// Leaves a border of 24 on either side of the cells.
constexpr float kFrameWidth = kBoardSide + 48;

// Heights from the foot of the play area, which stands on the banner's room.
constexpr float kCreateY = 166;
constexpr float kBoardY = 544;
constexpr float kStripY = 920;
// The top edge of the strip of levels, which is 140 high about kStripY: 920 + 70.
constexpr float kPlayAreaHeight = 990;

// The first piece's picture stands in for the dashes of the text. Some languages have no such text.
void AddDescription(kit::Panel play, kit::Place place) {
  constexpr std::string_view kDashes = "---";
  const std::string words = GameText::Get(txt::kMergeToMaxLevel);
  const std::size_t dashes = words.find(kDashes);
  // Without the dashes there is no place for the picture, so the whole speech bubble is left out.
  if (dashes == std::string::npos) return;
  const kit::Style style = kit::kBody.Sized(23);
  const kit::Panel speech = play.Frame("m_pText_Dec", "bubble", place);
  speech.Picture("Tail", "bubble_tail", kit::Left(-1, 6)).GetNode().SetRotation(-90);
  // The text is cut at the dashes. In "Merge to --- now" they start at 9, so this label gets the
  // first 9 characters and the one after the picture starts at 12.
  speech.Label("Before", words.substr(0, dashes), style.Sized(26).Right(), kit::Top(-72, -44, 180));
  // Centred when the text begins with the dashes, otherwise moved right to make way for the words
  // before it.
  speech.Picture("Piece", merge_art::Piece(MergeCfg::kMain, 1), kit::Top(dashes == 0 ? 0 : 50, -42, 68));
  speech.Label("After", words.substr(dashes + kDashes.size()), style, kit::Fill({14, 72, 14, 16}));
}

// She stands behind the strip, and grows with the room that a tall screen leaves her.
void AddHeroine(MergeActivityLayer& layer, kit::Panel play, float spare) {
  // The spare height here is what the caller has left for her. At 400 she is 1.5 times as large,
  // 342 instead of 228, and her waist rises from 984 to 1152.
  const float growth = 1 + spare / 800;
  const float waist = kPlayAreaHeight - 6 + spare * 0.42f;
  layer.m_pAnimation_Top = play.Clip("m_pAnimation_Top", "Merge/heroine",
                                     kit::Bottom(-196 + spare / 8, waist, 228 * growth), "idle");
  AddDescription(play, kit::Bottom(128 + spare / 8, waist + 88 + spare * 0.34f, 364, 156));
}

void AddLevelStrip(MergeActivityLayer& layer, kit::Panel play) {
  constexpr float kPitch = MergeActivityLayer::kLevelPitch;
  constexpr float kLength = kPitch * MergeCfg::kTopMainLevel + 23;
  const kit::Panel strip =
      play.Frame("m_pTopNode", Common("frame"), kit::Bottom(0, kStripY, kFrameWidth, 140));
  layer.m_pTopNode = strip;
  const kit::Panel window = strip.Group("m_Scroll", {0, 2, 578, 116});
  const kit::Panel content = window.Group("m_pTopContent", kit::Left(0, 0, kLength, 116));
  // With its pivot at the left end the content starts flush with the window, and SetProgressValue
  // scrolls it by setting a negative x.
  layer.m_pTopContent = content->SetPivot(anchor::kLeft);
  layer.m_Scroll = window->Add<ScrollView>(ScrollView::Options{.axis = ScrollView::Axis::Horizontal});
  layer.m_Scroll->SetContent(content.GetNode());

  // One pitch shorter than the row of levels, so it runs from the middle of the first icon to the
  // middle of the last. That fits BarValueOf, which gives 0 for level 1 and 1 for the top level.
  layer.m_pProgress =
      content.ProgressBar("m_pProgress", {0, 0, kPitch * (MergeCfg::kTopMainLevel - 1), 26}, kit::kAmber);
  for (int level = 1; level <= MergeCfg::kTopMainLevel; ++level) {
    // Places the levels about the middle of the content. The division is a whole one, which suits
    // an odd number: of 7 levels, level 4 stands at 0 and level 1 three pitches to its left.
    const float x = kPitch * (level - (MergeCfg::kTopMainLevel + 1) / 2);
    content.Picture("Socket", Common("socket"), {x, 0, 88});
    Image& icon = content.Picture("Level" + std::to_string(level), merge_art::Piece(MergeCfg::kMain, level),
                                  {x, 0, 126});
    icon.SetColor(Color::Hex(0x38205c).WithAlpha(0.5f));  // a shadow of what is to come
    // The same scale that the icon's animation ends on when its level is reached, so lit and unlit
    // icons are equal in size.
    icon.GetNode().SetScale(MergeActivityLayer::kLevelIconScale);
    // Pushed in order of level, so level n is found at index n - 1, as LightLevelsUpTo and
    // GetNewItemPos expect.
    layer.m_pTopIconArray.push_back(icon);
  }
}

void AddBoard(MergeActivityLayer& layer, kit::Panel play) {
  play.Frame("Frame", Common("frame"), kit::Bottom(0, kBoardY - 2, kFrameWidth, kFrameWidth + 4));
  const kit::Panel board = play.Group("mChessboard", kit::Bottom(0, kBoardY, kBoardSide, kBoardSide));
  layer.mChessboard = board;
  // The numbering must agree with GetLineAndColOfPos: from 1 at the top left, along each row and
  // then down.
  for (int cell = 1; cell <= MergeCfg::kCellCount; ++cell) {
    // The added half gives the middle of the cell. Cell kSide + 1, the first of the second row,
    // has x 57 and y 171, and y is negated below because it is measured down from the top.
    const float x = kCellPitch * ((cell - 1) % MergeCfg::kSide + 0.5f);
    const float y = kCellPitch * ((cell - 1) / MergeCfg::kSide + 0.5f);
    layer.m_pMergeBoxItemDic[cell] =
        board.Frame("MergeBoxItem" + std::to_string(cell), Common(cell % 2 ? "cell_light" : "cell_dark"),
                    kit::TopLeft(x, -y));
  }
}

void AddCreateButton(MergeActivityLayer& layer, kit::Panel play) {
  layer.mBtnCreateItem =
      play.Button("mBtnCreateItem", txt::kMergeUse, kit::kGreen, kit::Bottom(0, kCreateY, 340, 112));
  // Wrapped as a panel so that the picture, badge and burst become the button's children and scale
  // with it.
  const kit::Panel button(*layer.mBtnCreateItem);
  kit::LabelOf(button).GetNode().Stretch({130, 4, 36, 16});
  // Both an end and a start: the currency of a video flies to this picture, and new pieces fly out
  // from it.
  layer.m_pCreateItemPos =
      button.Picture("m_pCreateItemPos", merge_art::Currency(), kit::Left(72, 10, 132)).GetNode();
  layer.m_pText_Num = button.Badge("m_pText_Num", kit::TopRight(-16, -14));
  // The badge's box and not just its text, so that UpdatePlayTextNum can hide all of it when the
  // currency is at zero.
  layer.m_pNewTextNode = kit::BoxOf(*layer.m_pText_Num).SetScale(1.25f);
  layer.m_pFlyAnimation_Boom = button.Clip("m_pFlyAnimation_Boom", "Home/landing", kit::Left(72, 10, 260));
}

// Its origin is the bubble's cell, over which it stands.
MergeActivityLayer::BubblePanel AddBubblePanel(kit::Panel parent, const std::string& name, float height) {
  // A group at a single point, so ShowBubbleAdNode can set it on a cell, and scaling its y makes
  // the card grow up out of the bubble.
  const kit::Panel origin = parent.Group(name, {0, 0});
  origin.Picture("Tail", "bubble_tail", {0, 63.5f});
  // Half the height is added so that the card's foot stays at 62 whatever its size: the middle is
  // at 150 for a height of 176 and at 194 for 264.
  const kit::Panel card = origin.Frame("Card", "bubble", {0, 62 + height / 2, 290, height});
  // Keeps taps on the card from reaching the pieces that lie under it.
  card->SetBlocksInput();
  // The tail was made first and is child 0. Moved to the end, it is drawn over the card's edge.
  origin->Child(0).SetAsLastSibling();
  card.Label("Title", txt::kPopBubble, kit::kBody.Sized(28), kit::Top(0, -38, 254, 46));
  Button& gold = card.Button("m_pBtnBubble_Gold", "0", {kit::kGreen, "coin"}, kit::Bottom(0, 64, 240, 80));
  // The price is the button's own label, so ShowBubbleAdNode's number takes the place of the "0".
  return {origin, gold, kit::LabelOf(gold)};
}

// They show beside the create button, while something flies to them.
void AddCounters(MergeActivityLayer& layer, kit::Panel play) {
  layer.m_pBtn_Gold = AddCounter(play, "m_pBtn_Gold", "coin", kit::BottomLeft(112, kCreateY, 180, 56));
  layer.m_pBtn_Magic = AddCounter(play, "m_pBtn_Magic", "wand", kit::BottomRight(-96, kCreateY, 164, 56));
  // Hidden by scale and left active. ShowRewardAction sets the scale to 1 and ShowCounterFor
  // shrinks it back to 0.
  layer.m_pBtn_Gold->GetNode().SetScale(0);
  layer.m_pBtn_Magic->GetNode().SetScale(0);
}

void BuildMergeActivityLayer(Node& root) {
  auto& layer = root.Add<MergeActivityLayer>();
  const kit::Overlay screen(layer, 0);
  // How much taller the canvas is than the smallest one the layout is made for.
  const float spare = Scene::Inst().CanvasSize().y - kMinCanvasHeight;
  screen.Picture("m_pTopBg", merge_art::kScenery + std::string("ballroom"), kit::Top(0, -925));

  const kit::Panel panel = screen.Group("m_Layer");
  layer.m_Layer = panel;
  const kit::Panel heading = panel.Group("Heading");
  heading.Ribbon("m_pText_Title", txt::kMergeTitle, kit::kPurple, kit::Top(0, -66, 500));
  // A fifth of the spare height goes to this inset and the other four fifths to the heroine: of
  // 200, 40 here and 160 there. The two shares should add up to 1.
  const kit::Place play_area = kit::Fill({0, 0, 0, spare * 0.2f});
  const kit::Panel play = panel.Group("Play", play_area);
  AddHeroine(layer, play, spare * 0.8f);
  AddLevelStrip(layer, play);
  AddBoard(layer, play);
  AddCreateButton(layer, play);
  // After the play area, so that pieces lie over the cells, and before the counters and panels,
  // which lie over the pieces.
  layer.mMergeNode = panel.Group("mMergeNode");

  // Takes the same place as the play area, so that kCreateY puts the counters level with the
  // create button though they are drawn above the pieces.
  AddCounters(layer, panel.Group("Counters", play_area));

  layer.m_pOnlyBubbleNode = AddBubblePanel(panel, "m_pOnlyBubbleNode", 176);
  // Taller than the other by 88, to make room for the video button above the gold one.
  layer.m_pBubbleNode = AddBubblePanel(panel, "m_pBubbleNode", 264);
  // Found by name, so "Card" must stay the name that AddBubblePanel gives it.
  layer.m_pBtnBubble_Ad = AddVideoButton(*layer.m_pBubbleNode.node->Find("Card"), "m_pBtnBubble_Ad",
                                         txt::kFree, kit::Bottom(0, 152, 240, 80));
  // Out of sight until ShowFlyAction activates it, and hidden again at the end of each flight.
  layer.m_pFlyIcon = panel.Picture("m_pFlyIcon", merge_art::Currency()).GetNode().Hidden();

  const kit::Panel top = screen.Group("Top");
  layer.mBtnClose = top.IconButton("mBtnClose", "close", kit::TopRight(-54, -56));
  // The back key goes through the close button, so both ways out lead to the same action.
  layer.AnswerBackKeyWith(*layer.mBtnClose);
  layer.m_pTopAdapterTrans = {heading, top};
}

}  // namespace

void RegisterMergeBoardTemplates() {
  // The path is the key under which the builder is looked up, so it has to match the one used to
  // open the screen.
  RegisterTemplate("Prefabs/Layer/MergeActivityLayer", BuildMergeActivityLayer);
  RegisterMergePartTemplates();
}
