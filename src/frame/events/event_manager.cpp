/*
 * Keeps a list of listeners for each event number, in order of registration, and calls them
 * synchronously. Payloads pass through as untyped pointers that the header's templates cast back.
 * Owners are held as lifelines instead of pointers, so a listener whose owner has died is skipped,
 * and is cleared out when someone next registers for that event.
 */
#include "frame/events/event_manager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/platform/log.h"

namespace {

struct Listener {
  Lifeline owner;
  EventManager::CallBack call;
};
using Listeners = std::vector<Listener>;

// Only registering makes the bus, so that destructors may unregister and dispatch while the game shuts down.
struct Bus : Singleton<Bus> {
  std::map<int, Listeners> eventDic;
};

Listeners* ListenersOf(int id) {
  Bus* bus = Bus::IfAlive();
  if (!bus) return nullptr;
  const auto entry = bus->eventDic.find(id);
  return entry == bus->eventDic.end() || entry->second.empty() ? nullptr : &entry->second;
}

auto OwnedBy(const Object& owner) {
  return [&owner](const Listener& each) { return each.owner == owner.Life(); };
}

bool IsAlive(const Listener& listener) { return listener.owner.IsAlive(); }

}  // namespace

void EventManager::Add(int id, const Object& owner, CallBack call) {
  Listeners& listeners = Bus::Inst().eventDic[id];
  std::erase_if(listeners, std::not_fn(IsAlive));
  listeners.push_back({owner.Life(), std::move(call)});
}

bool EventManager::Remove(int id, const Object& owner) {
  Listeners* listeners = ListenersOf(id);
  if (!listeners) return !Bus::IfAlive();  // nothing to report once the bus has shut down
  const auto first = std::ranges::find_if(*listeners, OwnedBy(owner));
  if (first != listeners->end()) listeners->erase(first);
  // True even when this owner had no registration, as long as the list was not empty.
  return true;
}

void EventManager::UnRegisterAll(const Object& owner) {
  if (Bus* bus = Bus::IfAlive()) {
    for (auto& [id, listeners] : bus->eventDic) std::erase_if(listeners, OwnedBy(owner));
  }
}

void EventManager::Call(int id, const void* payload) {
  const Listeners* listeners = ListenersOf(id);
  if (!listeners) return;
  // Works on a copy, since a callback may register or unregister and so change the list being
  // walked.
  for (const Listener& each : Listeners(*listeners)) {
    // Tested just before each call because an earlier callback may have destroyed the owner.
    if (IsAlive(each)) each.call(payload);
  }
}

int EventManager::ListenerCount() {
  int count = 0;
  for (const auto& [id, listeners] : Bus::Inst().eventDic)
    count += static_cast<int>(std::ranges::count_if(listeners, IsAlive));
  return count;
}

void EventManager::ReportUnregistered(const char* event_name) { Log::Error("该事件未注册：{}", event_name); }
