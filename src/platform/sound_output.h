#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

// Where the event sounds are heard. The players of the program make one voice per loaded sound through
// the current output. The window program installs the system's output (it plays with QSoundEffect,
// platform/window/); without it, in tools and headless runs, the output is silent; tests install one
// that records what would be heard.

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

// Installs the maker of the system's output, called when the output is first needed; an empty maker
// brings the silent output back.
using TSoundOutputMaker = std::function<std::shared_ptr<TSoundOutput>()>;
void fnSetSystemSoundOutput(TSoundOutputMaker maker);

// True when the data is a RIFF WAVE with a format chunk the output can play (PCM or float samples of
// 8 to 32 bits, 1 to 8 channels) and a data chunk that lies within the data.
bool fnIsPlayableWave(const QByteArray& data);
