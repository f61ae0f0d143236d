#pragma once

// The tip toast and the confirm dialog.
void RegisterFrameDialogTemplates();
