#include "platform/window/window_platform.h"

#include "platform/sound_output.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QObject>

#include <dlfcn.h>

#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The library that makes the system's output: it links Qt Multimedia, which brings the audio system
// and its codecs (a good part of the libraries a start would load) although a start plays no sound. It
// is loaded when the first sound is played, and stays loaded. Loading it takes longer than a frame, so
// it is loaded on a thread of its own while the table goes on being drawn; the output is made on the
// application's thread once the library is in, and the sounds played meanwhile start then.
class SoundLibrary {
public:
    static SoundLibrary& instance()
    {
        static SoundLibrary library;
        return library;
    }

    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    ~SoundLibrary() { join(); }

    enum class State { NotTried, Loading, Done };
    State Current() const { return mState; }

    // The output of the library once it is in; null before, and when it is missing or does not load
    // (the sounds are then silent).
    TSoundOutput* Output() const { return mOutput.get(); }

    // Starts loading the library, once; `done` runs on the application's thread once it is in (or will
    // not load).
    void Load(std::function<void()> done)
    {
        mWaiting.push_back(std::move(done));
        if (mState != State::NotTried)
            return;
        if (QCoreApplication::instance() == nullptr) {
            mState = State::Done;
            return;
        }
        mState = State::Loading;
        mFile = QCoreApplication::applicationDirPath() + QStringLiteral("/libkestrow_sound.so");
        // A program that ends while the library loads waits for the load first.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &mContext, [this] { join(); });
        const QByteArray file = QFile::encodeName(mFile);
        mThread = std::thread([this, file] {
            // Only the loading (mapping and linking the libraries) happens here; no code of the library
            // runs on this thread but its libraries' initialisers.
            dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
            QMetaObject::invokeMethod(&mContext, [this] { finish(); }, Qt::QueuedConnection);
        });
    }

private:
    SoundLibrary() = default;

    void finish();

    void join()
    {
        if (mThread.joinable())
            mThread.join();
    }

    State mState = State::NotTried;
    QString mFile;
    std::thread mThread;
    // Receives the end of the load on the application's thread.
    QObject mContext;
    std::vector<std::function<void()>> mWaiting;
    std::unique_ptr<TSoundOutput> mOutput;
};

// A voice that keeps its WAVE data until it is first played, and then plays through the library's voice.
// A voice played while the library loads plays once it is in, unless it was stopped (or went) meanwhile.
class DeferredVoice final : public TSoundVoice {
public:
    explicit DeferredVoice(QByteArray wave)
        : mWave(std::move(wave))
    {
    }

    void Play(bool looped) override
    {
        SoundLibrary& library = SoundLibrary::instance();
        if (library.Current() != SoundLibrary::State::Done) {
            mPending->Waiting = true;
            mPending->Looped = looped;
            library.Load([this, pending = std::weak_ptr<Pending>(mPending)] {
                if (const auto alive = pending.lock(); alive && std::exchange(alive->Waiting, false))
                    start(alive->Looped);
            });
            return;
        }
        start(looped);
    }

    void Stop() override
    {
        mPending->Waiting = false;
        if (mVoice)
            mVoice->Stop();
    }

    bool IsPlaying() const override { return mPending->Waiting || (mVoice && mVoice->IsPlaying()); }

private:
    // A play asked for while the library loads; the voice's own, so that a voice gone since is left out.
    struct Pending {
        bool Waiting = false;
        bool Looped = false;
    };

    void start(bool looped)
    {
        if (!mVoice && !mWave.isEmpty()) {
            if (TSoundOutput* output = SoundLibrary::instance().Output(); output && output->IsAvailable())
                mVoice = output->CreateVoice(mWave);
            mWave.clear();
        }
        if (mVoice)
            mVoice->Play(looped);
    }

    QByteArray mWave;
    std::unique_ptr<TSoundVoice> mVoice;
    std::shared_ptr<Pending> mPending = std::make_shared<Pending>();
};

void SoundLibrary::finish()
{
    join();
    mState = State::Done;
    // Loaded already, the library is only looked up here.
    QLibrary library(mFile);
    using TMaker = TSoundOutput* (*)();
    if (auto make = reinterpret_cast<TMaker>(library.resolve("kestrowMakeSoundOutput")))
        mOutput.reset(make());
    for (const std::function<void()>& done : std::exchange(mWaiting, {}))
        done();
}

class DeferredOutput final : public TSoundOutput {
public:
    // Until the library is in the audio system is not asked: the sounds are made ready, and a computer
    // without an audio device then plays them silently.
    bool IsAvailable() const override
    {
        const SoundLibrary& library = SoundLibrary::instance();
        if (library.Current() != SoundLibrary::State::Done)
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
