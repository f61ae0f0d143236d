#include "app/templates.h"

#include "frame/dialogs/templates.h"
#include "home/dialogs/templates.h"

// A line a feature.
void RegisterTemplates() {
  RegisterFrameDialogTemplates();
  RegisterHomeDialogTemplates();
}
