#pragma once

#include "platform/resource_bundle.h"
#include "platform/sound_output.h"

#include <QByteArray>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

// The event sounds are WAVE resources of the sound module. Two players exist (see sounds.h): the
// single voice below, where every new sound cuts off the one playing, and the overlapping player of
// overlap_sound_player.h. Both play through the sound output of platform/sound_output.h.

// The name under which a sound is kept: lower-cased, so "Card_Up" and "card_up" are the same sound.
std::string fnSoundKey(std::string_view name);

// The single voice: one sound at a time, a new one cuts off the one playing, the way the system's
// simple sound call behaves. Every sound is loaded from the sound module once and kept. A resource
// that is missing or not playable plays nothing and shows nothing, as that call does.
class TAppSoundChannel {
public:
    TAppSoundChannel();
    ~TAppSoundChannel();
    TAppSoundChannel(const TAppSoundChannel&) = delete;
    TAppSoundChannel& operator=(const TAppSoundChannel&) = delete;

    // Plays the named WAVE resource of the module, once or repeating, cutting off the sound playing.
    // False when the resource is missing or not playable, or there is no audio device; the sound
    // playing is stopped all the same.
    bool Play(TModuleHandle module, const std::string& name, bool looped);
    void Stop();
    bool IsPlaying() const;
    // Pauses (fnWaitMs: the window painted, input dropped) until the sound has ended or `limitMs`
    // milliseconds have passed.
    void WaitUntilQuiet(int limitMs) const;

private:
    std::map<std::pair<TModuleHandle, std::string>, std::unique_ptr<TSoundVoice>> mVoices;
    std::set<std::pair<TModuleHandle, std::string>> mUnplayable;
    TSoundVoice* mCurrent = nullptr;
};
