#pragma once

#include <string>

#include "engine/core/signal.h"

struct IAPConfigData;

namespace sandbox {

class Sheet;

// "StoreSheet", with the buttons "Buy" and "Cancel". After Buy it stays, busy, until `on_buy` closes it.
void ShowStoreSheet(const IAPConfigData& product, const std::function<void(Sheet&)>& on_buy,
                    const Action& on_cancel);

// "AccountSheet", with a button for each sample account, "Robin" and "Sam", and "Cancel".
void ShowAccountSheet(const std::string& provider,
                      const std::function<void(const std::string& account)>& on_chosen,
                      const Action& on_cancel);

}  // namespace sandbox
