#pragma once

#include <functional>
#include <tuple>
#include <type_traits>

#include "engine/core/object.h"
#include "frame/events/vh_event_type.h"

// The event bus. A listener is known by its owner, and is never called once the owner is gone.
//
//   EventManager::Register(VHEventType::LayerDismiss, *this, &HomeLayer::LayerDismissDelegate);
//   EventManager::Register(VHEventType::OnIAPLoading, *this, [this](bool show) { ... });
//   EventManager::Dispatch(VHEventType::OnIAPLoading, true);
class EventManager {
 public:
  // `handler` is a member function of `owner`, or anything else that takes the event's payload.
  template <class... Payload, class Owner, class Handler>
  static void Register(Event<Payload...> event, Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      Register(event, owner, [&owner, handler](Payload... payload) { (owner.*handler)(payload...); });
    } else {
      Add(event.id, owner, [handler = std::move(handler)](const void* payload) {
        std::apply(handler, *static_cast<const std::tuple<Payload...>*>(payload));
      });
    }
  }

  // Takes back the owner's earliest registration for the event.
  template <class... Payload>
  static void UnRegister(Event<Payload...> event, const Object& owner) {
    if (!Remove(event.id, owner) && sizeof...(Payload) > 0) ReportUnregistered(event.name);
  }
  static void UnRegisterAll(const Object& owner);

  // Calls, in order, those who were listening when it began.
  template <class... Payload>
  static void Dispatch(Event<Payload...> event, std::type_identity_t<Payload>... payload) {
    const std::tuple<Payload...> values(payload...);
    Call(event.id, &values);
  }

  static int ListenerCount();

  using CallBack = std::function<void(const void* payload)>;

 private:
  static void Add(int id, const Object& owner, CallBack call);
  static bool Remove(int id, const Object& owner);  // false when nobody at all was listening
  static void Call(int id, const void* payload);
  static void ReportUnregistered(const char* event_name);
};
