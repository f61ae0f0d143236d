#pragma once

// The account, conflict and delete-account screens.
void RegisterAccountTemplates();
