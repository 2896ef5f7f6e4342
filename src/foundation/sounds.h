#pragma once

#include "foundation/overlap_sound_player.h"
#include "foundation/sound_player.h"

#include <string>

// The play routines of the event sounds. `name` is the WAVE resource of the sound module; `enabled` is
// the event's own switch, which the caller reads from the settings store ("card_up" passes
// TSettingsStore.SoundsCardUp = "Y", and so on). Every routine does nothing unless the master switch
// TSettingsStore.SoundsEnabled reads "Y".
//
// The player is the configuration's overlapping player (TApplication_Config.Sound) when that is
// enabled, else its single voice (TApplication_Config.SoundChannel), which plays from the module in
// gIntValues (fnGetSoundModule). Without a configuration, or without an audio device, nothing sounds.

// Starts the sound and returns; the single voice cuts off the sound it was playing.
void fnPlaySound(const std::string& name, bool enabled);

// Plays the sound without interrupting another. The single voice skips it while any sound plays;
// otherwise it plays it and waits for its end, at most kNoStopWaitLimitMs, keeping the window painted
// and taking no input meanwhile, so the sound is heard before what follows (the deal of a new game)
// without freezing the window. The overlapping player simply starts it beside the others.
void fnPlaySoundNoStop(const std::string& name, bool enabled);
inline constexpr int kNoStopWaitLimitMs = 2000;

// Starts the sound repeating until fnStopSounds.
void fnPlaySoundLoop(const std::string& name, bool enabled);

// Stops the sounds: the overlapping player stops all of its sounds; the single voice plays the
// resource "_tmp_stop_" when the module has one and otherwise falls silent. Either way a repeating
// sound ends.
void fnStopSounds();

// How fnPlayWaveResource plays: repeating, and not at all while another sound plays.
enum TWaveFlags : unsigned { kWaveOnce = 0, kWaveLoop = 1, kWaveNoStop = 2 };

// The single voice plays the named resource of the sound module, replacing the sound playing; when
// the module has no such resource the sound playing stops.
void fnPlayWaveResource(const std::string& name, unsigned flags);

// Reads [Preference] Sounds_Enabled (default "Y") of the settings file into
// TSettingsStore.SoundsEnabled.
void fnLoadSoundsEnabled();
