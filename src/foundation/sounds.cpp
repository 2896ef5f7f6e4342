/*
 * Sends event sounds to one of two players, chosen afresh on every call: the overlapping player
 * when it is enabled, else the single voice. The play and stop routines first check the master
 * switch in the settings store, while fnPlayWaveResource checks no switch itself. The store starts
 * out blank and a blank field reads as off, so nothing sounds through them until "Y" is stored
 * there.
 */
#include "foundation/sounds.h"

#include "foundation/app_config.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"

namespace {

bool soundsOn()
{
    return fnGetSetting(TSettingsStore::SoundsEnabled) == "Y";
}

// The overlapping player when it plays the sounds, else null.
TAppDirectSound* overlappingPlayer()
{
    if (!gApplicationConfig || !gApplicationConfig->Sound || !gApplicationConfig->Sound->Enabled())
        return nullptr;
    return gApplicationConfig->Sound.get();
}

TAppSoundChannel* singleVoice()
{
    return gApplicationConfig ? gApplicationConfig->SoundChannel.get() : nullptr;
}

} // namespace

void fnPlaySound(const std::string& name, bool enabled)
{
    if (!enabled || !soundsOn())
        return;
    if (TAppDirectSound* player = overlappingPlayer())
        player->Play(name, false);
    else
        fnPlayWaveResource(name, kWaveOnce);
}

void fnPlaySoundNoStop(const std::string& name, bool enabled)
{
    if (!enabled || !soundsOn())
        return;
    if (TAppDirectSound* player = overlappingPlayer()) {
        player->Play(name, false);
        return;
    }
    TAppSoundChannel* channel = singleVoice();
    // This test must come before Play, which begins by stopping the current sound.
    if (channel == nullptr || channel->IsPlaying())
        return;
    if (channel->Play(fnGetSoundModule(), name, false))
        channel->WaitUntilQuiet(kNoStopWaitLimitMs);
}

void fnPlaySoundLoop(const std::string& name, bool enabled)
{
    if (!enabled || !soundsOn())
        return;
    if (TAppDirectSound* player = overlappingPlayer())
        player->Play(name, true);
    else
        fnPlayWaveResource(name, kWaveLoop);
}

void fnStopSounds()
{
    if (!soundsOn())
        return;
    if (TAppDirectSound* player = overlappingPlayer())
        player->StopAll();
    else
        fnPlayWaveResource("_tmp_stop_", kWaveOnce);
}

void fnPlayWaveResource(const std::string& name, unsigned flags)
{
    TAppSoundChannel* channel = singleVoice();
    if (channel == nullptr)
        return;
    // The flags are bits and combine: 3 (kWaveLoop | kWaveNoStop) returns here while a sound plays
    // and otherwise starts a repeating one.
    if ((flags & kWaveNoStop) != 0 && channel->IsPlaying())
        return;
    // Playing a resource the module lacks stops the sound playing, which is how "_tmp_stop_" ends a
    // repeating sound when the module has no such resource.
    channel->Play(fnGetSoundModule(), name, (flags & kWaveLoop) != 0);
}

void fnLoadSoundsEnabled()
{
    // The field holds one character, so "Yes" is stored as "Y" and counts as on, while "y" counts
    // as off.
    fnSetSetting(
        TSettingsStore::SoundsEnabled, fnSettingsFile().ReadString("Preference", "Sounds_Enabled", "Y"));
}
