#include "foundation/sound_player.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <cstdint>

namespace {

std::uint32_t readLittleEndian(const QByteArray& data, qsizetype at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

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

std::shared_ptr<TSoundOutput>& installedOutput()
{
    static std::shared_ptr<TSoundOutput> output;
    return output;
}

} // namespace

void fnSetSoundOutput(std::shared_ptr<TSoundOutput> output)
{
    installedOutput() = std::move(output);
}

TSoundOutput& fnSoundOutput()
{
    std::shared_ptr<TSoundOutput>& output = installedOutput();
    if (!output)
        output = std::make_shared<SystemOutput>();
    return *output;
}

std::string fnSoundKey(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))
        .toLower()
        .toLatin1()
        .toStdString();
}

bool fnIsPlayableWave(const QByteArray& data)
{
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE")
        return false;
    bool formatOk = false;
    qsizetype at = 12;
    while (at + 8 <= data.size()) {
        const QByteArray id = data.mid(at, 4);
        const qsizetype size = readLittleEndian(data, at + 4, 4);
        const qsizetype body = at + 8;
        if (size > data.size() - body)
            return false;
        if (id == "fmt ") {
            if (size < 16)
                return false;
            const std::uint32_t format = readLittleEndian(data, body, 2);
            const std::uint32_t channels = readLittleEndian(data, body + 2, 2);
            const std::uint32_t rate = readLittleEndian(data, body + 4, 4);
            const std::uint32_t bits = readLittleEndian(data, body + 14, 2);
            formatOk = (format == 1 || format == 3 || format == 0xFFFE) && channels >= 1 && channels <= 8
                && rate > 0 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
        } else if (id == "data") {
            return formatOk && size > 0;
        }
        at = body + size + (size % 2);
    }
    return false;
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
    // The end of a sound arrives as an event, so events are processed while waiting; input is left in
    // its queue, and short sleeps keep the wait from spinning.
    while (IsPlaying() && timer.elapsed() < limitMs) {
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
}
