// The system's sound output on QSoundEffect, built as a library of its own (libkestrow_sound.so beside
// the program) so that the program loads Qt Multimedia and the audio system only when it first plays a
// sound (platform/window/sound_effect_output.cpp loads it).

#include "platform/sound_output.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>
#include <QtGlobal>

#include <memory>

namespace {

// A voice of the system's output. QSoundEffect reads its sound from a URL, so each voice's WAVE
// data is written once to a file of the output's temporary folder.
class SystemVoice final : public TSoundVoice {
public:
    explicit SystemVoice(const QString& file) { mEffect.setSource(QUrl::fromLocalFile(file)); }

    void Play(bool looped) override
    {
        mEffect.stop();
        mEffect.setLoopCount(looped ? QSoundEffect::Infinite : 1);
        mEffect.play();
    }

    void Stop() override { mEffect.stop(); }
    bool IsPlaying() const override { return mEffect.isPlaying(); }

private:
    QSoundEffect mEffect;
};

// The caller has checked that the data is a playable WAVE.
class SystemOutput final : public TSoundOutput {
public:
    bool IsAvailable() const override
    {
        return QCoreApplication::instance() != nullptr && !QMediaDevices::audioOutputs().isEmpty();
    }

    std::unique_ptr<TSoundVoice> CreateVoice(const QByteArray& wave) override
    {
        if (!mFolder.isValid())
            return nullptr;
        const QString file = mFolder.filePath(QStringLiteral("sound%1.wav").arg(++mFileCount));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(wave) != wave.size())
            return nullptr;
        out.close();
        return std::make_unique<SystemVoice>(file);
    }

private:
    QTemporaryDir mFolder;
    int mFileCount = 0;
};

} // namespace

// The output, owned by the caller.
extern "C" Q_DECL_EXPORT TSoundOutput* kestrowMakeSoundOutput()
{
    return new SystemOutput();
}
