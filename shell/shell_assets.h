#pragma once

#include "platform/resources/resources.h"

// Registers the shell's asset records: "Audios01" (the click sound; the click itself is made here
// when the app's sounds did not bring "btn-click") and the house advertisements' creatives.
// Call it after the sounds are registered, before the first scene loads.
void RegisterShellAssets(platform::Resources& resources);
