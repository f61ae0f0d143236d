#pragma once

#include <functional>
#include <string_view>

struct IAPConfigData;

// What an event sells is granted by the event: it registers the grant of its product here as it starts up,
// before the store delivers anything. The grant runs for every sale of that product, whether its screen
// asked for it or no screen did (the screen had gone, or a crash cut the sale short), and a screen that
// asked only hears whether it was granted. False, with nothing changed, when its goods can no longer be
// given: the sale is then refunded.
using ProductGrant = std::function<bool()>;
void RegisterProductGrant(std::string_view product_id, ProductGrant grant);

// A shop product always; another once its grant is registered. A sale that cannot be granted stays owed.
bool CanGrantSale(const IAPConfigData& product);
// Granted by its registered grant, also when its screen asked for it.
bool IsGrantedByItsProduct(const IAPConfigData& product);
// Grants a sale by what its product holds: the gold of a shop product and its ad removal on the reward
// screen, anything else by its registered grant. False when its goods can no longer be given.
bool GrantUnaskedSale(const IAPConfigData& product);
