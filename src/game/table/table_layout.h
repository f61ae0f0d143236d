#pragma once

class CardLayer;
class Node;

// Fills `root`, whose top edge is that of the table, with the piles' places. Nothing covers the table
// for `free_height` below that edge.
CardLayer& BuildCardLayer(Node& root, float free_height);

void RegisterCardTemplates();
void RegisterCelebrationTemplates();
