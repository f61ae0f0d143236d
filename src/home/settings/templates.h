#pragma once

class Node;

// The settings, language and statistics screens, and the developer panel.
void RegisterSettingsTemplates();

void BuildSetLayer(Node& root);
