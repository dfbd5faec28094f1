#pragma once

// Registers the shell's asset records: "Audios01" (the click sound) and the house advertisements'
// creatives. Call it after the sounds are registered, before the first scene loads.
void RegisterShellAssets();
