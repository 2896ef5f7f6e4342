#pragma once

#include "platform/resource_bundle.h"

#include <QByteArray>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

// The event sounds are WAVE resources of the sound module. Two players exist (see sounds.h): the
// single voice below, where every new sound cuts off the one playing, and the overlapping player of
// overlap_sound_player.h. Both play through a sound output; the output of the system plays with
// QSoundEffect, and tests install one that records what would be heard.

// One loaded sound that can be played, repeated and stopped.
class TSoundVoice {
public:
    virtual ~TSoundVoice() = default;
    // Plays the sound from its start, once or repeating until stopped; a voice that is playing starts
    // over.
    virtual void Play(bool looped) = 0;
    virtual void Stop() = 0;
    // True from Play until the sound has ended or was stopped.
    virtual bool IsPlaying() const = 0;
};

// Makes voices.
class TSoundOutput {
public:
    virtual ~TSoundOutput() = default;
    // False when the computer has no audio device: the players then stay silent.
    virtual bool IsAvailable() const = 0;
    // A voice for the WAVE data; null when the data is not a playable WAVE.
    virtual std::unique_ptr<TSoundVoice> CreateVoice(const QByteArray& wave) = 0;
};

// The output the players use. Installing null brings the system's output back.
void fnSetSoundOutput(std::shared_ptr<TSoundOutput> output);
TSoundOutput& fnSoundOutput();

// True when the data is a RIFF WAVE with a format chunk the output can play (PCM or float samples of
// 8 to 32 bits, 1 to 8 channels) and a data chunk that lies within the data.
bool fnIsPlayableWave(const QByteArray& data);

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
    // Waits, keeping the window painted but taking no input, until the sound has ended or `limitMs`
    // milliseconds have passed.
    void WaitUntilQuiet(int limitMs) const;

private:
    std::map<std::pair<TModuleHandle, std::string>, std::unique_ptr<TSoundVoice>> mVoices;
    std::set<std::pair<TModuleHandle, std::string>> mUnplayable;
    TSoundVoice* mCurrent = nullptr;
};
