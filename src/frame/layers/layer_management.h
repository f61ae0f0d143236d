#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "frame/layers/layer_name.h"

class Node;
class Template;
class TextTipsLayer;
class VHLayer;

// What became of a request for a screen: the screen, in the frame in which it has come up, or null when the
// request was refused.
using ShowAnswer = std::function<void(VHLayer* shown)>;

// Opens and closes screens, and keeps the stack of those that are open.
class LayerManagement : public Singleton<LayerManagement> {
 public:
  LayerManagement();
  static LayerManagement& Instance() { return Inst(); }

  // Every screen comes up by this one road, one load at a time and in the order asked. A request waits while
  // another screen loads, or while a namesake is still closing. It is refused when that screen is open, or
  // already asked for; when its template fails; and when a screen switch comes first. One whose owner has
  // gone is dropped unanswered.
  void ShowLayer(ELayerName name) { ShowLayer(name, *this, nullptr); }
  void ShowLayer(ELayerName name, const Object& owner, ShowAnswer answer);
  // Asked for and not yet come up.
  bool IsAsked(ELayerName name) const;
  // A screen is loading, or a request waits.
  bool IsOpening() const { return bIsLoadingLayer || !waiting_.empty(); }
  void DismissLayer(ELayerName name);
  // Closes every screen at once, and refuses the requests that have not come up.
  void RemoveAllCommonLayer();

  // True when the screen is NOT open. A name stays open until the end of its closing.
  bool IsAddLayer(ELayerName name) const { return !m_pLayerTagDic.contains(name); }
  void AddLayer(ELayerName name) { m_pLayerTagDic.insert(name); }
  // Forgets the name and tells everyone; leaves the screen's node alone.
  void RemovesLayer(ELayerName name);
  int GetLayerCount() const { return static_cast<int>(m_pAllLayerStack.size()); }
  bool HasFullWindow(ELayerName except) const;

  // Hides the screens that a full-window screen covers.
  void ShowLayerComplete();
  // Takes a closing screen off the stack, and shows those that it covered.
  void PreRemoveLayer(ELayerName name);

  void ShowTips(const std::string& text);
  // The confirm dialog, outside the stack. A key of 0 keeps the dialog's own title or button text.
  void ShowMessageWithOKAndCancel(int contentKey, int titleKey, int confirmBtnKey, int cancelBtnKey,
                                  const Object& owner, Action confirmCall, Action cancelCall = nullptr);
  // The same dialog with only its OK button, over every screen: something the player should know, with
  // nothing to choose.
  void ShowWarning(int contentKey);

  // The path of a template's variant in the current language; empty for a blank path.
  static std::string GetLanguageOfGameObject(const std::string& path);

  Ref<Node> m_pGameTopLayerTrans;
  Ref<Node> m_pGameCommonUILayerTrans;
  bool bIsLoadingLayer = false;

 private:
  struct Request {
    ELayerName name = ELayerName::None;
    Lifeline owner;
    ShowAnswer answer;
  };

  void OpenNext();
  void Load(Request request);
  void Arrive(const AssetHandle<Template>& load);
  VHLayer* BringUp(ELayerName name, const Template& layout);
  bool IsShowing(ELayerName name) const;
  bool IsClosing(ELayerName name) const;

  Ref<TextTipsLayer> m_pTextTipsLayer;
  AssetHandle<Template> tipHandle;
  AssetHandle<Template> arriving_;  // the load in flight, and its request
  Request arriving_request_;
  std::deque<Request> waiting_;
  std::map<ELayerName, AssetHandle<Template>> pAllOperationHandles;
  std::vector<Ref<VHLayer>> m_pAllLayerStack;  // bottom first
  std::set<ELayerName> m_pLayerTagDic;
};
