/*
 * Brings screens up one at a time from a queue: ShowLayer files a request, OpenNext picks it, Load
 * starts its template, and Arrive builds the screen, answers the asker and calls OpenNext again. A
 * closing VHLayer calls PreRemoveLayer at the start and RemovesLayer at the end, which releases
 * the template and wakes the queue. A name therefore stays in m_pLayerTagDic after its screen has
 * left m_pAllLayerStack. The dialogs and tips are instantiated directly and skip both queue and
 * stack.
 */
#include "frame/layers/layer_management.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "frame/dialogs/common_warning_layer.h"
#include "frame/dialogs/text_tips_layer.h"
#include "frame/events/event_manager.h"
#include "frame/layers/scene_roots.h"
#include "frame/layers/vh_layer.h"
#include "frame/player/user_data.h"
#include "frame/text/text_key.h"

namespace {

using namespace DataConstant;

constexpr std::pair<VHCountryNum, const char*> kLanguageSuffixes[] = {
    {kVHCountryNum_En, "En"}, {kVHCountryNum_Ja, "Ja"}, {kVHCountryNum_De, "De"},   {kVHCountryNum_Ru, "Ru"},
    {kVHCountryNum_Pl, "Pl"}, {kVHCountryNum_Pt, "Pt"}, {kVHCountryNum_Fr, "Fr"},   {kVHCountryNum_Sp, "Sp"},
    {kVHCountryNum_It, "It"}, {kVHCountryNum_Ko, "Ko"}, {kVHCountryNum_Zht, "Zht"},
};

// A stack entry can be null, so it is tested before its name is read.
auto Named(ELayerName name) {
  return [name](const Ref<VHLayer>& layer) { return layer && layer->m_eLayerName == name; };
}

}  // namespace

LayerManagement::LayerManagement()
    : m_pGameTopLayerTrans(TopRoot()), m_pGameCommonUILayerTrans(CommonUIRoot()) {}

void LayerManagement::ShowLayer(ELayerName name, const Object& owner, ShowAnswer answer) {
  // IsShowing passes over a closing namesake, so such a request is queued and not refused. A
  // refusal is answered before ShowLayer returns.
  if (IsShowing(name) || IsAsked(name)) {
    if (answer) answer(nullptr);
    return;
  }
  waiting_.push_back({name, owner.Life(), std::move(answer)});
  OpenNext();
}

bool LayerManagement::IsAsked(ELayerName name) const {
  // A waiting request whose owner has gone does not count, or it would block a new request for the
  // same screen.
  return (bIsLoadingLayer && arriving_request_.name == name) ||
         std::ranges::any_of(waiting_, [name](const Request& request) {
           return request.name == name && request.owner.IsAlive();
         });
}

// The first in line waits for a namesake that is still closing, and those behind it wait too.
void LayerManagement::OpenNext() {
  while (!bIsLoadingLayer && !waiting_.empty()) {
    const ELayerName name = waiting_.front().name;
    // Both tests are needed. RemovesLayer erases the name and calls OpenNext while the closing
    // node is still among the children, so IsClosing alone would keep the queue waiting with
    // nothing left to wake it.
    if (!IsAddLayer(name) && IsClosing(name)) return;
    Request next = std::move(waiting_.front());
    waiting_.pop_front();
    if (next.owner.IsAlive()) Load(std::move(next));
  }
}

void LayerManagement::Load(Request request) {
  bIsLoadingLayer = true;
  arriving_request_ = std::move(request);
  // The load is filed only on arrival: a namesake that ends its closing meanwhile must not release it.
  arriving_ = LoadAssetAsync<Template>(TemplatePathOf(arriving_request_.name), *this,
                                       [this](const AssetHandle<Template>& load) { Arrive(load); });
}

void LayerManagement::Arrive(const AssetHandle<Template>& load) {
  // The load state is cleared and the request moved to a local first, because InitLayer or the
  // answer may ask for another screen, which can start a load and fill these members again.
  bIsLoadingLayer = false;
  arriving_ = {};
  const Request request = std::exchange(arriving_request_, {});
  VHLayer* layer = nullptr;
  if (load.Succeeded()) {
    // Filed before BringUp, so that a screen that closes at once in OnShow finds its handle to
    // release.
    pAllOperationHandles[request.name] = load;
    layer = BringUp(request.name, *load.Result());
  }
  // A screen whose owner went during the load still comes up; only the answer is skipped.
  if (request.answer && request.owner.IsAlive()) request.answer(layer);
  OpenNext();
}

VHLayer* LayerManagement::BringUp(ELayerName name, const Template& layout) {
  Node& node = layout.Instantiate(*m_pGameCommonUILayerTrans).Stretch();
  auto* layer = node.Get<VHLayer>();
  if (!layer) {
    node.Destroy();
    return nullptr;
  }
  // Registered before InitLayer: were a screen to close at once in OnShow, RemovesLayer would
  // otherwise run first and the name would stay registered for good.
  AddLayer(name);
  layer->InitLayer(name);
  // One that closed itself while coming up would never leave the stack.
  if (!layer->m_bIsDismiss) m_pAllLayerStack.emplace_back(layer);
  return layer;
}

// Open, and not closing.
bool LayerManagement::IsShowing(ELayerName name) const {
  return std::ranges::any_of(m_pAllLayerStack, [name](const Ref<VHLayer>& layer) {
    return layer && layer->m_eLayerName == name && !layer->m_bIsDismiss;
  });
}

bool LayerManagement::IsClosing(ELayerName name) const {
  // Searches the children of the root and not the stack, because PreRemoveLayer has already taken
  // a closing screen off the stack.
  return std::ranges::any_of(m_pGameCommonUILayerTrans->Children(), [name](const Node* child) {
    const auto* layer = child->Get<VHLayer>();
    return layer && layer->m_eLayerName == name && layer->m_bIsDismiss;
  });
}

void LayerManagement::DismissLayer(ELayerName name) {
  const auto found = std::ranges::find_if(m_pAllLayerStack, Named(name));
  // LayerDismiss erases this entry through PreRemoveLayer, so the iterator must not be used
  // afterwards.
  if (found != m_pAllLayerStack.end()) (*found)->LayerDismiss();
}

void LayerManagement::RemoveAllCommonLayer() {
  // A popup that is still on its way would take the place of the screen that is asked for next.
  std::deque<Request> refused = std::exchange(waiting_, {});
  // The request in flight was asked before the waiting ones, so it goes to the front and the
  // refusals keep the order of asking.
  if (bIsLoadingLayer) refused.push_front(std::exchange(arriving_request_, {}));
  arriving_.Release();
  bIsLoadingLayer = false;
  // Cleared before the screens close, so that RemovesLayer finds no name to erase and sends no
  // LayerDismiss event for them.
  m_pLayerTagDic.clear();
  for (Node* child : m_pGameCommonUILayerTrans->Children()) {
    if (auto* layer = child->Get<VHLayer>()) layer->LayerDismissImm();
  }
  m_pAllLayerStack.clear();
  // The answers come last, when queue and stack are empty, so one of them may ask for a new screen
  // straight away.
  for (const Request& request : refused) {
    if (request.answer && request.owner.IsAlive()) request.answer(nullptr);
  }
}

void LayerManagement::RemovesLayer(ELayerName name) {
  // The dialogs never pass through AddLayer, so erase returns 0 when one closes and no event goes
  // out.
  if (m_pLayerTagDic.erase(name)) EventManager::Dispatch(VHEventType::LayerDismiss, name);
  if (auto load = pAllOperationHandles.extract(name)) load.mapped().Release();
  OpenNext();
}

// Only screens that stay count: two full-window screens closing in one frame must still give the background
// back.
bool LayerManagement::HasFullWindow(ELayerName except) const {
  return std::ranges::any_of(m_pAllLayerStack, [except](const Ref<VHLayer>& layer) {
    return layer && layer->m_eLayerName != except && layer->IsFullWindow() && !layer->m_bIsDismiss;
  });
}

// Walks from the top down. With HomeLayer, SetLayer and PauseLayer from the bottom up, PauseLayer
// and the full-window SetLayer stay visible, and HomeLayer gets opacity 0.
void LayerManagement::ShowLayerComplete() {
  bool covered = false;
  for (auto each = m_pAllLayerStack.rbegin(); each != m_pAllLayerStack.rend(); ++each) {
    if (!*each) continue;
    if (covered) (*each)->SetAlphaDisable();
    covered = covered || (*each)->IsFullWindow();
  }
}

void LayerManagement::PreRemoveLayer(ELayerName name) {
  const auto closing = std::find_if(m_pAllLayerStack.rbegin(), m_pAllLayerStack.rend(), Named(name));
  // The base of a reverse iterator lies one place above its element, hence the step: for the entry
  // at index 2, closing.base() is at 3 and next(closing).base() at 2.
  if (closing != m_pAllLayerStack.rend()) m_pAllLayerStack.erase(std::next(closing).base());
  for (auto each = m_pAllLayerStack.rbegin(); each != m_pAllLayerStack.rend(); ++each) {
    if (!*each) continue;
    (*each)->SetAlphaEnable();
    // The full-window screen itself is shown, and what lies below it stays hidden.
    if ((*each)->IsFullWindow()) break;
  }
}

void LayerManagement::ShowTips(const std::string& text) {
  if (!m_pTextTipsLayer) {
    if (!tipHandle.IsValid()) tipHandle = LoadAsset<Template>(TemplatePathOf(ELayerName::TextTipsLayer));
    if (!tipHandle.Succeeded()) return;
    m_pTextTipsLayer = tipHandle.Result()->Instantiate(*m_pGameTopLayerTrans).Get<TextTipsLayer>();
  }
  if (m_pTextTipsLayer) m_pTextTipsLayer->init(text, m_pGameTopLayerTrans->WorldPosition());
}

void LayerManagement::ShowMessageWithOKAndCancel(int contentKey, int titleKey, int confirmBtnKey,
                                                 int cancelBtnKey, const Object& owner, Action confirmCall,
                                                 Action cancelCall) {
  const auto layout = LoadAsset<Template>(TemplatePathOf(ELayerName::CommonWarningLayer)).Result();
  if (!layout) return;
  // An empty call is passed on empty, since a wrapped one would look like a real call to the
  // dialog.
  const auto owned = [&owner](Action call) { return call ? Action(Guard(owner, std::move(call))) : call; };
  auto& dialog = *layout->Instantiate(*m_pGameCommonUILayerTrans).Get<CommonWarningLayer>();
  // The data goes in before InitLayer, which runs OnInit and OnShow.
  dialog.SetData(contentKey, titleKey, confirmBtnKey, cancelBtnKey, owned(std::move(confirmCall)),
                 owned(std::move(cancelCall)));
  dialog.InitLayer(ELayerName::CommonWarningLayer);
}

void LayerManagement::ShowWarning(int contentKey) {
  const auto layout = LoadAsset<Template>(TemplatePathOf(ELayerName::CommonWarningLayer)).Result();
  if (!layout) return;
  // Over the screens, also those still on their way.
  auto& dialog = *layout->Instantiate(*m_pGameTopLayerTrans).Get<CommonWarningLayer>();
  dialog.SetData(contentKey, 0, txt::kOk, 0, nullptr, nullptr);
  dialog.KeepOnlyConfirm();
  dialog.InitLayer(ELayerName::CommonWarningLayer);
}

std::string LayerManagement::GetLanguageOfGameObject(const std::string& path) {
  if (path.find_first_not_of(" \t\r\n") == std::string::npos) return {};
  // With German set, "Prefabs/Foo" becomes "Prefabs/Foo_De.prefab". A language without a row in
  // the table gets the path back unchanged, with no ending added.
  for (const auto& [language, suffix] : kLanguageSuffixes) {
    if (language == UserData::Inst().GetVHCountryNum()) return path + "_" + suffix + ".prefab";
  }
  return path;
}
