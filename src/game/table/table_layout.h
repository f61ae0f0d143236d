#pragma once

class CardLayer;
class Node;

// Fills `root`, whose top edge is that of the table, with the piles' places.
CardLayer& BuildCardLayer(Node& root);

void RegisterCardTemplates();
void RegisterCelebrationTemplates();
