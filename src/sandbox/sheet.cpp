/*
 * Creates sheets and closes them. Buttons, the back key and calling code all go through Choose,
 * which lets just one of them win.
 */
#include "sandbox/sheet.h"

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/layers/scene_roots.h"

namespace sandbox {

Sheet& Sheet::Make(const std::string& name) {
  return TopRoot().AddChild(name).SetDrawOrder(kSheetOrder).Add<Sheet>();
}

void Sheet::Present(Action on_back) {
  Input::Inst().ClaimBack(*this, [this, on_back = std::move(on_back)] { Choose(on_back); });
  PlayShowAnimation();
}

void Sheet::Choose(const Action& choice) {
  // Sets the flag and reads its old value in one step, so a choice that calls Choose again stops
  // here.
  if (std::exchange(m_bIsDismiss, true)) return;
  GetNode().Destroy();
  if (choice) choice();
}

void Sheet::ChooseBy(Button& button, Action choice) {
  OnClick(button, [this, choice = std::move(choice)] { Choose(choice); });
}

}  // namespace sandbox
