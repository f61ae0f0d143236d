/*
 * Connects a client to its Java ad in both directions. The constructor gives Java a listener
 * proxy; what Java calls on it is packed into a Callback, crosses to the main loop through a
 * channel and is matched by method name in OnCallback, which emits a signal. Requests go the other
 * way as calls by name, and Ask turns a getter's result into text.
 */
#include "services/ads/bridge/native_client.h"

#include "engine/platform/main_loop.h"
#include "services/provider.h"

namespace {

struct Callback {
  std::string method;
  JavaArguments arguments;
};

// Java may keep it, and call it, long after its client is gone.
class ListenerProxy : public JavaProxy {
 public:
  ListenerProxy(std::string interface_name, std::function<void(Callback)> hand_over)
      : JavaProxy(std::move(interface_name)), hand_over_(std::move(hand_over)) {}

  JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
    // The method name is only a view, so it is copied before it leaves this call.
    hand_over_({std::string(method), arguments});
    return {};
  }

 private:
  std::function<void(Callback)> hand_over_;
};

// A missing argument or one of another type gives an empty value. The type must match exactly: an
// int sent where an int64 is read gives 0.
template <class T>
T ArgumentOr(const JavaArguments& arguments, std::size_t index) {
  const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
  return value ? *value : T();
}

}  // namespace

JavaAdClient::JavaAdClient(const std::string& java_class, const char* listener_interface) {
  const auto listener = std::make_shared<ListenerProxy>(
      listener_interface, MainLoop::Inst().Channel<Callback>(*this, [this](const Callback& callback) {
        OnCallback(callback.method, callback.arguments);
      }));
  JavaBridge& java = Provider<JavaBridge>::Get();
  androidInterstitialAd =
      java.New("varnholt.pop.glimmerfen.customads." + java_class, {java.CurrentActivity(), listener});
}

std::string JavaAdClient::Ask(std::string_view getter, const JavaArguments& arguments) {
  // Wrapping the result in a list of one reuses the type check, so a result that is not text gives
  // an empty one.
  return ArgumentOr<std::string>({androidInterstitialAd->Call(getter, arguments)}, 0);
}

// Opening, clicks and leaving the application are ignored, as are a load's error and view.
void JavaAdClient::OnCallback(const std::string& method, const JavaArguments& arguments) {
  if (method == "onAdLoaded") return onAdLoaded();
  if (method == "onAdFailedToLoad") return onAdFailedToLoad();
  if (method == "onAdClosed") return onAdClosed();
  if (method == "onPaidEvent") return onPaidEvent(arguments);
}

void JavaAdClient::onPaidEvent(const JavaArguments& arguments) {
  OnPaidEvent.Emit({ArgumentOr<int>(arguments, 0), ArgumentOr<std::int64_t>(arguments, 1),
                    ArgumentOr<std::string>(arguments, 2)});
}
