#pragma once

// The piece, the merge burst, the finger and the tutorial's bubble.
void RegisterMergePartTemplates();
