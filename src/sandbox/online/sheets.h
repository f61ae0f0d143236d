#pragma once

#include <string>

#include "engine/core/signal.h"

struct IAPConfigData;

namespace sandbox {

class Sheet;

// "StoreSheet", with the buttons "Buy" and "Cancel". After Buy it stays, busy, until `on_buy` closes it.
void ShowStoreSheet(const IAPConfigData& product, std::function<void(Sheet&)> on_buy, Action on_cancel);

// "AccountSheet", with a button for each sample account, "Robin" and "Sam", and "Cancel".
void ShowAccountSheet(const std::string& provider, std::function<void(const std::string& account)> on_chosen,
                      Action on_cancel);

}  // namespace sandbox
