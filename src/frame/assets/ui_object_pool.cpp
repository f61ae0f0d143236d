/*
 * Hands out nodes made from templates and takes them back for reuse, with separate stocks for each
 * screen and path. A request is met from the idle items first and by a new instance otherwise. The
 * ObjectPoolItem mark put on at creation tells ReturnItemToPool which stock an item belongs to.
 */
#include "frame/assets/ui_object_pool.h"

#include "engine/assets/template.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "frame/layers/scene_roots.h"

Node* UIObjectPool::GetObjectItemFormPool(ELayerName eLayerName, const std::string& path, Node& parent) {
  Node* item = TakeIdleItem(eLayerName, path, parent);
  if (!item) item = MakeItem(eLayerName, path, parent);
  // Parking keeps an item's local values, so a reused one may still carry the scale it was left
  // with.
  if (item) item->SetScale(1).SetActive(true);
  return item;
}

Node* UIObjectPool::TakeIdleItem(ELayerName layer, const std::string& path, Node& parent) {
  auto& idle = pObjectPools[layer][path];
  // Parked items can be destroyed from elsewhere, so dead ones are dropped before one is picked.
  std::erase_if(idle, [](const Ref<Node>& item) { return !item || item->IsDestroyed(); });
  if (idle.empty()) return nullptr;
  Node& item = *idle.front();
  idle.erase(idle.begin());
  item.SetParent(parent, Node::Keep::LocalValues);
  return &item;
}

Node* UIObjectPool::MakeItem(ELayerName layer, const std::string& path, Node& parent) {
  AssetHandle<Template>& load = pAllObjHandleDicByLayerName[layer][path];
  if (!load.IsValid()) load = LoadAsset<Template>(path);
  if (!load.Succeeded()) {
    Log::Error("-----------    缺少预制体，path = {}", path);
    return nullptr;
  }
  Node& item = load.Result()->Instantiate(parent);
  item.GetOrAdd<ObjectPoolItem>().SetPath(layer, path);
  return &item;
}

void UIObjectPool::ReturnItemToPool(Node& item) {
  const auto* mark = item.Get<ObjectPoolItem>();
  if (!mark) return;
  const ELayerName layer = mark->GetELayerName();
  // TakeIdleItem creates the screen's entry on the first request, even when it finds nothing idle.
  if (layer == ELayerName::None || !pObjectPools.contains(layer)) return item.Destroy();
  // An item that was parked twice would be handed to two users.
  if (mark->GetPath().empty() || item.Parent() == &PoolRoot()) return;
  item.SetActive(false).SetParent(PoolRoot(), Node::Keep::LocalValues);
  pObjectPools[layer][mark->GetPath()].emplace_back(item);
}

void UIObjectPool::CleanPoolByLayerName(ELayerName eLayerName) {
  if (const auto pool = pObjectPools.find(eLayerName); pool != pObjectPools.end()) {
    // The stock is moved out before the walk, so nothing that happens during Destroy can alter the
    // map being walked.
    for (const auto& [path, idle] : std::exchange(pool->second, {})) {
      for (const Ref<Node>& item : idle) {
        if (item) item->Destroy();
      }
    }
  }
  pAllObjHandleDicByLayerName.erase(eLayerName);
}
