#pragma once

// The quit, reset and rating dialogs, and the prompts to earn more.
void RegisterHomeDialogTemplates();
