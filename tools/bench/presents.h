#pragma once

// Every SDL_RenderPresent of this program passes through here, so that a benchmark sees what reaches the
// screen; so does every SDL_RenderFlush, with which the game shows the parts of a frame that changed.
long PresentCount();
// From now on the first present that shows anything writes "frame NANOSECONDS" to `fd`, in the steady clock
// of the machine.
void ReportFirstPresentTo(int fd);
