#pragma once

struct IAPConfigData;

// Grants a sale that no screen asked for, such as one that a crash cut short, by what its product holds, and
// shows it as a purchase of it is shown. False when its goods can no longer be given: the pack of an event
// that has ended, or an extension of a dig that is no longer in its last day.
bool GrantUnaskedSale(const IAPConfigData& product);
// A product granted so also when its screen asked for it, which then only hears whether it was: the piñata
// pack, of which the track may take less than the screen showed, or nothing.
bool IsGrantedByItsProduct(const IAPConfigData& product);
