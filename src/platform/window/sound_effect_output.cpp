#include "platform/window/window_platform.h"

#include "platform/sound_output.h"

#include <QCoreApplication>
#include <QLibrary>

#include <memory>
#include <utility>

namespace {

// The library that makes the system's output: it links Qt Multimedia, which brings the audio system
// and its codecs (a good part of the libraries a start would load) although a start plays no sound. It
// is loaded when the first sound is played, and stays loaded.
class SoundLibrary {
public:
    static SoundLibrary& instance()
    {
        static SoundLibrary library;
        return library;
    }

    // The output of the library; null when it is missing or does not load (the sounds are then silent).
    TSoundOutput* Output()
    {
        if (!mTried) {
            mTried = true;
            load();
        }
        return mOutput.get();
    }

    bool Tried() const { return mTried; }

private:
    void load()
    {
        if (QCoreApplication::instance() == nullptr)
            return;
        QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libkestrow_sound.so"));
        using TMaker = TSoundOutput* (*)();
        if (auto make = reinterpret_cast<TMaker>(library.resolve("kestrowMakeSoundOutput")))
            mOutput.reset(make());
    }

    bool mTried = false;
    std::unique_ptr<TSoundOutput> mOutput;
};

// A voice that keeps its WAVE data until it is first played, and then plays through the library's voice.
class DeferredVoice final : public TSoundVoice {
public:
    explicit DeferredVoice(QByteArray wave)
        : mWave(std::move(wave))
    {
    }

    void Play(bool looped) override
    {
        if (!mVoice && !mWave.isEmpty()) {
            if (TSoundOutput* output = SoundLibrary::instance().Output(); output && output->IsAvailable())
                mVoice = output->CreateVoice(mWave);
            mWave.clear();
        }
        if (mVoice)
            mVoice->Play(looped);
    }

    void Stop() override
    {
        if (mVoice)
            mVoice->Stop();
    }

    bool IsPlaying() const override { return mVoice && mVoice->IsPlaying(); }

private:
    QByteArray mWave;
    std::unique_ptr<TSoundVoice> mVoice;
};

class DeferredOutput final : public TSoundOutput {
public:
    // Until a sound has been played the audio system is not asked: the sounds are made ready, and a
    // computer without an audio device then plays them silently.
    bool IsAvailable() const override
    {
        SoundLibrary& library = SoundLibrary::instance();
        if (!library.Tried())
            return QCoreApplication::instance() != nullptr;
        return library.Output() != nullptr && library.Output()->IsAvailable();
    }

    std::unique_ptr<TSoundVoice> CreateVoice(const QByteArray& wave) override
    {
        if (!fnIsPlayableWave(wave))
            return nullptr;
        return std::make_unique<DeferredVoice>(wave);
    }
};

} // namespace

void fnInstallSoundEffectOutput()
{
    fnSetSystemSoundOutput([] { return std::make_shared<DeferredOutput>(); });
}
