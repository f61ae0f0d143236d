/*
 * Builds the node trees of the piece, the tutorial layer, the burst and the finger, and registers
 * a builder for each under its template name. The two larger builders add a component to the root,
 * create its child nodes and store them in the component's fields, which its code then uses
 * without looking them up. RegisterMergePartTemplates has to run before one of these templates is
 * used.
 */
#include "events/merge/board/part_layouts.h"

#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "events/merge/board/guide_layer.h"
#include "events/merge/board/merge_item.h"
#include "events/merge/merge_art.h"
#include "events/merge/templates.h"
#include "frame/kit/kit.h"

namespace {

void BuildMergeItem(Node& root) {
  constexpr char kLights[] = "Merge/lights";
  auto& item = root.Sized(114, 114).Add<MergeItem>();
  const kit::Panel piece(root);
  // Later children are drawn over earlier ones, so these lights lie behind the picture, while
  // m_pAnimation_FlyEnd, created last, lies in front.
  item.m_pAnimation_GroundLight = piece.Clip("m_pAnimation_GroundLight", kLights);
  item.m_pAnimation_MergeLight = piece.Clip("m_pAnimation_MergeLight", kLights, {}, "finger_fx_loop");
  item.m_pFlyParticle = piece.Clip("m_pFlyParticle", kLights);
  item.m_pAnimation_Max = piece.Clip("m_pAnimation_Max", "Merge/top", {}, "max_loop");
  const kit::Panel picture = piece.Group("m_pPicture", {0, 0, 112, 112});
  item.m_pPicture = picture;
  // Created before the icon and 9 units larger, so 4.5 units of it show on each side.
  item.m_pOutline = picture.Picture("m_pOutline", "", {0, 2, 121, 121});
  item.m_pImageIcon = picture.Picture("m_pImageIcon", "", {0, 2, 112, 112});
  item.m_pAnimation_Bubble = piece.Clip("m_pAnimation_Bubble", "Merge/bubble");
  item.m_pTextBubbleTime = piece.Label("m_pTextBubbleTime", {}, kit::kOutlined.Sized(22), {0, -40, 100, 34});
  item.m_pMaxIcon = piece.Picture("m_pMaxIcon", "crown", {-34, 36, 42}).GetNode().SetRotation(18);
  item.m_pAnimation_Select = piece.Clip("m_pAnimation_Select", "Merge/select");
  item.m_pAnimation_FlyEnd = piece.Clip("m_pAnimation_FlyEnd", kLights);
}

// A lit opening, with shades that reach from its four sides past the edges of the screen.
Node& AddSpotlight(kit::Panel screen) {
  constexpr float kFar = 2000;
  const kit::Panel opening = screen.Group("m_pSpotlight", {0, 0, 100, 100});
  opening.Picture("Rim", merge_art::Common("spotlight"), kit::Fill());
  // The anchors stretch a shade along one side of the opening, and the pivot on its near edge
  // makes it grow outwards. The reach is added to the anchored size: over an opening of 100, the
  // top shade is 2100 wide and 2000 high.
  const auto add_shade = [&](Vec2 from, Vec2 to, Vec2 pivot, Vec2 reach) {
    Node& shade = opening->AddChild("Shade").SetAnchors(from, to).SetPivot(pivot).SetSizeDelta(reach);
    shade.SetBlocksInput().Add<SolidColor>(kBlack);
  };
  using namespace anchor;
  add_shade(kTopLeft, kTopRight, kBottom, {kFar, kFar});
  add_shade(kBottomLeft, kBottomRight, kTop, {kFar, kFar});
  // With no reach in height, the side shades are just as tall as the opening and do not overlap
  // the top and bottom ones, which would darken the corners twice.
  add_shade(kBottomLeft, kTopLeft, kRight, {kFar, 0});
  add_shade(kBottomRight, kTopRight, kLeft, {kFar, 0});
  // Set on the parent, so the rim and the black shades fade together.
  return opening->SetOpacity(0.6f);
}

void BuildGuideLayer(Node& root) {
  auto& layer = root.SetSize(Scene::Inst().CanvasSize()).Add<GuideLayer>();
  const kit::Panel screen(root);
  layer.m_pSpotlight = AddSpotlight(screen);
  // Created after the spotlight and before the story, so it lies between them.
  layer.m_pBtn_Close = screen.TapArea("m_pBtn_Close");
  const kit::Panel story = screen.Group("m_pGuideStoryItemNode", {0, 0, 700, 200});
  layer.m_pGuideStoryItemNode = story;
  const kit::Panel paper = story.Frame("m_pTextBg", "bubble", {0, 0, 580, 140});
  layer.m_pTextBg = paper;
  layer.m_pText_GuideLabel = paper.Label("m_pText_GuideLabel", txt::kMergeChecklist, kit::kBody.Sized(27),
                                         kit::Fill({26, 14, 26, 22}));
  const auto add_arrow = [&](const char* name, float y, float turn) {
    const kit::Panel arrow = story.Group(name, {0, y});
    // One picture serves both arrows, turned by 180 degrees for the upper one. The bobbing runs on
    // the inner picture, so the layer can move or hide the returned group without disturbing it.
    kit::Bob(arrow.Picture("Arrow", "arrow", {0, -4, 64}).GetNode().SetRotation(turn), 8);
    return arrow;
  };
  layer.m_nArrowUp = add_arrow("m_nArrowUp", 108, 180);
  layer.m_nArrowDown = add_arrow("m_nArrowDown", -104, 0);
  layer.m_pText_Top =
      story.Label("m_pText_Top", txt::kTapToContinue, kit::kOutlined.Colored(kit::kGold), {0, -130});
}

}  // namespace

void RegisterMergePartTemplates() {
  RegisterTemplate(kMergeItemTemplate, BuildMergeItem);
  RegisterTemplate(kMergeGuideTemplate, BuildGuideLayer);
  RegisterTemplate(kMergeLightTemplate, [](Node& root) { root.Add<ClipPlayer>("Merge/burst"); });
  RegisterTemplate(kMergeFingerTemplate, [](Node& root) { root.Add<ClipPlayer>("Merge/finger"); });
}
