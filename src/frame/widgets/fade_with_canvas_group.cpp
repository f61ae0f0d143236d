/*
 * Copies the group's opacity to the node's Graphic on every update, as alpha and, if asked, as a
 * grey level.
 */
#include "frame/widgets/fade_with_canvas_group.h"

#include "engine/scene/graphic.h"
#include "engine/scene/node.h"

void FadeWithCanvasGroup::OnEnable() {
  if (!canvasGroup) canvasGroup = GetNode().Parent();
  if (auto* spine = GetNode().Get<Graphic>()) spine->SetAlpha(1);
}

void FadeWithCanvasGroup::Update() {
  auto* spine = GetNode().Get<Graphic>();
  if (!spine || !canvasGroup) return;
  // At 0.5 a clip outside the group gets alpha 0.5; one inside keeps 1, or it would show at 0.25.
  const float a = canvasGroup->Opacity();
  const Color color = ignoreColor ? Color{a, a, a} : spine->GetColor();
  // A group above the clip fades it already.
  spine->SetColor(color.WithAlpha(GetNode().IsWithin(*canvasGroup) ? 1 : a));
}
