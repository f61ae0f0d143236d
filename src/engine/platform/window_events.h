#pragma once

class Presenter;
union SDL_Event;

// Turns an event of the desktop into the touch, key or notice that a phone would give.
void HandleWindowEvent(const SDL_Event& event, Presenter& presenter);
