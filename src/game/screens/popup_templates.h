#pragma once

class Node;

// The popups over the table: game over, no moves, the menu, the pause and the rule pages.
void RegisterGamePopupTemplates();

void BuildGameOverLayer(Node& root);
