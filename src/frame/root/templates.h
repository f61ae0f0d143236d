#pragma once

// The start-up screen.
void RegisterRootTemplates();

// Puts the root of the game into the scene; the game starts with the next step.
void BuildSceneRoot();
