#pragma once

// From now on SIGINT, SIGTERM and SIGHUP only raise a flag and interrupt a blocked read, so that the game can
// save.
void CatchQuitSignals();
bool QuitSignalArrived();
