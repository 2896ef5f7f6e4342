#include "foundation/sound_player.h"

#include "foundation/stopwatch.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

// How often a wait for the end of a sound looks whether it has ended.
constexpr qint64 kQuietCheckMs = 5;

} // namespace

std::string fnSoundKey(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))
        .toLower()
        .toLatin1()
        .toStdString();
}

TAppSoundChannel::TAppSoundChannel() = default;

TAppSoundChannel::~TAppSoundChannel() = default;

bool TAppSoundChannel::Play(TModuleHandle module, const std::string& name, bool looped)
{
    Stop();
    TSoundOutput& output = fnSoundOutput();
    if (!output.IsAvailable())
        return false;
    const auto key = std::make_pair(module, fnSoundKey(name));
    auto found = mVoices.find(key);
    if (found == mVoices.end()) {
        // A resource that does not play is not looked up again on every move.
        if (mUnplayable.count(key) != 0)
            return false;
        QByteArray wave;
        std::unique_ptr<TSoundVoice> voice;
        if (fnReadBundleResource(module, "WAVE", name, wave))
            voice = output.CreateVoice(wave);
        if (!voice) {
            mUnplayable.insert(key);
            return false;
        }
        found = mVoices.emplace(key, std::move(voice)).first;
    }
    mCurrent = found->second.get();
    mCurrent->Play(looped);
    return true;
}

void TAppSoundChannel::Stop()
{
    if (mCurrent != nullptr)
        mCurrent->Stop();
    mCurrent = nullptr;
}

bool TAppSoundChannel::IsPlaying() const
{
    return mCurrent != nullptr && mCurrent->IsPlaying();
}

void TAppSoundChannel::WaitUntilQuiet(int limitMs) const
{
    QElapsedTimer timer;
    timer.start();
    // The end of a sound arrives as an event, so the wait is a series of short pauses: the window is
    // painted and the sound's events are delivered, while the player's input is dropped.
    while (IsPlaying() && timer.elapsed() < limitMs)
        fnWaitMs(static_cast<int>(std::min<qint64>(kQuietCheckMs, limitMs - timer.elapsed())));
}
