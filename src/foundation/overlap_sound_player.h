#pragma once

#include "foundation/sound_player.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The overlapping player: every sound it has played stays loaded, each plays on its own voice, so
// several sounds sound together. It is owned by the configuration (TApplication_Config.Sound) and
// used in place of the single voice when the settings ask for it ([Preference] Sound_Interface = 2)
// and an audio device exists.

// One loaded sound of the player.
class TAppSoundItem {
public:
    // The lower-cased resource name.
    std::string SoundName;

    bool Looped() const { return mLooped; }
    void SetLooped(bool value) { mLooped = value; }
    bool IsPlaying() const;

    // Loads the WAVE resource of that name from the module. A resource that is missing or not
    // playable gives false.
    bool LoadFromResource(const std::string& name, TModuleHandle module);
    // Plays the sound from its start, repeating while Looped; false when nothing is loaded.
    bool Play();
    void Stop();

private:
    std::unique_ptr<TSoundVoice> mVoice;
    bool mLooped = false;
};

// The loaded sounds. It is ready when the audio output exists.
class TAppSoundCollection {
public:
    TAppSoundCollection();
    bool IsReady() const { return mReady; }

    // The first item of that (lower-cased) name, or null.
    TAppSoundItem* Find(std::string_view soundName);
    TAppSoundItem& Add();
    void Remove(const TAppSoundItem& item);
    const std::vector<std::unique_ptr<TAppSoundItem>>& Items() const { return mItems; }

private:
    std::vector<std::unique_ptr<TAppSoundItem>> mItems;
    bool mReady = false;
};

class TAppDirectSound {
public:
    TAppDirectSound();
    ~TAppDirectSound();
    TAppDirectSound(const TAppDirectSound&) = delete;
    TAppDirectSound& operator=(const TAppDirectSound&) = delete;

    // True when this player plays the sounds.
    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool value) { mEnabled = value; }

    // The sound module ("QEL.RGF"), handed over by the start-up once it is loaded.
    TModuleHandle Module() const { return mModule; }
    void SetModule(TModuleHandle module) { mModule = module; }

    // When enabled, creates the collection; the player stays enabled only when it is ready.
    void Init();

    // Plays the sound (names compare without regard to case), loading it on first use. A sound that
    // cannot be loaded shows "DirectSound - Error loading sound" the first time it is asked for and
    // plays nothing; asking again tries again without a further message. True unless a loaded
    // sound failed to start.
    bool Play(std::string_view name, bool looped);
    // Stops every sound that plays or repeats and ends its repetition.
    void StopAll();

    // The loaded sounds; null before Init or when the player is not enabled.
    const TAppSoundCollection* Collection() const { return mCollection.get(); }

private:
    std::unique_ptr<TAppSoundCollection> mCollection;
    std::set<std::string> mReportedFailures;
    TModuleHandle mModule = 0;
    bool mEnabled = false;
};
