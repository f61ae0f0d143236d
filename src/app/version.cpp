/*
 * Gives the one version text that the log, --version and Application share.
 */
#include "app/version.h"

const char* GameVersion() { return SOLITAIRE_VERSION; }
