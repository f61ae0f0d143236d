#include "app/templates.h"

// A line a feature.
void RegisterTemplates() {}
