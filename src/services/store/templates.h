#pragma once

// The shop, the offer to remove the ads, and the screen that shows a bought pack.
void RegisterStoreTemplates();
