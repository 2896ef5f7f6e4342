#include "platform/window/window_platform.h"

#include "platform/sound_output.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>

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

class SystemOutput final : public TSoundOutput {
public:
    bool IsAvailable() const override
    {
        return QCoreApplication::instance() != nullptr && !QMediaDevices::audioOutputs().isEmpty();
    }

    std::unique_ptr<TSoundVoice> CreateVoice(const QByteArray& wave) override
    {
        if (!fnIsPlayableWave(wave) || !mFolder.isValid())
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

void fnInstallSoundEffectOutput()
{
    fnSetSystemSoundOutput([] { return std::make_shared<SystemOutput>(); });
}
