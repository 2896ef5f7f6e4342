/*
 * Tests the sound routines with an output that writes down what it is told to play or stop. The
 * test waves carry their own names as samples, so a voice can tell from the data alone which sound
 * it is. Each configuration holds a single-voice player and an overlapping one, and the switch of
 * the latter decides which of them plays. The module is built once for the suite, while module,
 * output, settings and players are set up anew for each test.
 */
#include "foundation/sounds.h"

#include "foundation/app_config.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "platform/message_box.h"
#include "platform/resource_bundle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/test_bundles.h"

#include <cstdint>

namespace {

// A mono 8-bit PCM WAVE whose samples spell `tag`, so the recording output can tell sounds apart.
QByteArray waveOf(const QByteArray& tag)
{
    // Writes the lowest byte first, as WAVE files need it: 8000 is 0x1F40 and becomes 40 1F 00 00.
    auto le = [](std::uint32_t value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
        return out;
    };
    // PCM, one channel, 8000 samples and 8000 bytes a second, one byte a frame, 8 bits a sample;
    // 16 bytes in all, the size given for the chunk below.
    QByteArray format = le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) + le(1, 2) + le(8, 2);
    QByteArray body = "WAVE" + QByteArray("fmt ") + le(16, 4) + format + "data"
        + le(static_cast<std::uint32_t>(tag.size()), 4) + tag;
    // Chunks are padded to an even length. The 7 bytes of card_up get one zero byte, which counts
    // in the RIFF size but not in the size of the data chunk.
    if (tag.size() % 2 != 0)
        body.append('\0');
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

QByteArray tagOf(const QByteArray& wave)
{
    // The samples start 8 bytes on, after the chunk's name and size. Only the lowest size byte is
    // read, so a tag can have at most 255 characters.
    const qsizetype data = wave.indexOf("data");
    return wave.mid(data + 8, static_cast<unsigned char>(wave[data + 4]));
}

// What the recording output hears: "play card_up", "loop shuffle", "stop shuffle".
struct Recording {
    std::vector<std::string> Events;
    bool Available = true;
};

class RecordingVoice final : public TSoundVoice {
public:
    RecordingVoice(Recording& recording, std::string tag)
        : mRecording(recording)
        , mTag(std::move(tag))
    {
    }
    // A sound played once has ended by the time anybody asks; a repeating one plays until stopped.
    void Play(bool looped) override
    {
        mLooping = looped;
        mRecording.Events.push_back((looped ? "loop " : "play ") + mTag);
    }
    void Stop() override
    {
        // Stopping a sound that was played once leaves no event, so a stop in the log means that a
        // loop was running.
        if (mLooping)
            mRecording.Events.push_back("stop " + mTag);
        mLooping = false;
    }
    bool IsPlaying() const override { return mLooping; }

private:
    Recording& mRecording;
    std::string mTag;
    bool mLooping = false;
};

class RecordingOutput final : public TSoundOutput {
public:
    explicit RecordingOutput(Recording& recording)
        : mRecording(recording)
    {
    }
    bool IsAvailable() const override { return mRecording.Available; }
    std::unique_ptr<TSoundVoice> CreateVoice(const QByteArray& wave) override
    {
        // No voice is made for data that cannot be played, and the tag is read only after this
        // check.
        if (!fnIsPlayableWave(wave))
            return nullptr;
        return std::make_unique<RecordingVoice>(mRecording, tagOf(wave).toStdString());
    }

private:
    // Held by reference here and in the voices, so the recording must outlive them; TearDown lets
    // go of players and output while the fixture still exists.
    Recording& mRecording;
};

// Builds the sound module of the tests with the resource compiler: three sounds and one broken one.
class SoundsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sFolder = new QTemporaryDir;
        const QDir root(sFolder->path());
        // The broken wave has the RIFF and WAVE marks but no format or data chunk, so it is found
        // in the module and refused only when loaded.
        ASSERT_TRUE(fnMakeTestBundle(root.path(), root.filePath(QStringLiteral("QEL.RGF")),
            {
                {QStringLiteral("WAVE/card_up.wav"), waveOf("card_up")},
                {QStringLiteral("WAVE/Shuffle.wav"), waveOf("shuffle")},
                {QStringLiteral("WAVE/New.wav"), waveOf("new")},
                {QStringLiteral("WAVE/broken.wav"), QByteArray("RIFF\x10\0\0\0WAVEjunkjunk", 20)},
            }));
    }

    static void TearDownTestSuite()
    {
        delete sFolder;
        sFolder = nullptr;
    }

    void SetUp() override
    {
        mModule = fnOpenResourceBundle(QDir(sFolder->path()).filePath(QStringLiteral("QEL.RGF")));
        ASSERT_NE(mModule, 0);
        fnSetSoundModule(mModule);
        fnSetSoundOutput(std::make_shared<RecordingOutput>(mRecording));
        fnResetSettings();
        fnSetSetting(TSettingsStore::SoundsEnabled, "Y");
        usePlayer(false);
    }

    void TearDown() override
    {
        // The players go first, before the output and the bundle they work with are given up.
        gApplicationConfig.reset();
        fnSetSoundOutput(nullptr);
        fnSetSoundModule(0);
        fnCloseResourceBundle(mModule);
        fnResetSettings();
    }

    // A configuration with both players, the overlapping one enabled when asked for.
    void usePlayer(bool overlapping)
    {
        gApplicationConfig = std::make_unique<TApplication_Config>();
        gApplicationConfig->SoundChannel = std::make_unique<TAppSoundChannel>();
        gApplicationConfig->Sound = std::make_unique<TAppDirectSound>();
        gApplicationConfig->Sound->SetModule(mModule);
        // This is only a request: without an audio device the player reads as disabled after Init.
        gApplicationConfig->Sound->SetEnabled(overlapping);
        gApplicationConfig->Sound->Init();
    }

    std::vector<std::string> heard()
    {
        // Hands over the events and empties the log, so each expectation covers just what happened
        // since the last call.
        auto events = std::move(mRecording.Events);
        mRecording.Events.clear();
        return events;
    }

    static QTemporaryDir* sFolder;
    TModuleHandle mModule = 0;
    Recording mRecording;
    TScopedMessageRecorder mMessages;
};

QTemporaryDir* SoundsTest::sFolder = nullptr;

using Events = std::vector<std::string>;

TEST_F(SoundsTest, SwitchesGateEveryRoutineOfBothPlayers)
{
    for (bool overlapping : {false, true}) {
        SCOPED_TRACE(overlapping ? "overlapping" : "single voice");
        usePlayer(overlapping);
        fnPlaySoundLoop("Shuffle", true);
        fnPlaySound("card_up", false);
        fnPlaySoundNoStop("New", false);
        // A false switch makes the call do nothing at all; it does not end the loop already
        // running.
        fnPlaySoundLoop("Shuffle", false);
        EXPECT_EQ(heard(), Events {"loop shuffle"});

        // With the master switch off nothing plays and nothing stops, fnStopSounds included.
        fnSetSetting(TSettingsStore::SoundsEnabled, "N");
        fnPlaySound("card_up", true);
        fnPlaySoundLoop("Shuffle", true);
        fnStopSounds();
        EXPECT_TRUE(heard().empty());
        fnSetSetting(TSettingsStore::SoundsEnabled, "Y");
        // The loop started before the switch went off is still running, so its stop is heard only
        // now.
        fnStopSounds();
        EXPECT_EQ(heard(), Events {"stop shuffle"});
    }
}

TEST_F(SoundsTest, TheSingleVoiceCutsOffTheSoundPlayingAndSkipsNoStopSoundsWhileBusy)
{
    // The loop keeps the voice busy, so the first New is skipped. CARD_UP cuts the loop off and,
    // played once, counts as ended at once, which lets the second New through.
    fnPlaySoundLoop("Shuffle", true);
    fnPlaySoundNoStop("New", true);
    fnPlaySound("CARD_UP", true);
    fnPlaySoundNoStop("New", true);
    EXPECT_EQ(heard(), (Events {"loop shuffle", "stop shuffle", "play card_up", "play new"}));

    fnPlaySoundLoop("Shuffle", true);
    fnStopSounds();
    fnPlaySoundNoStop("New", true);
    EXPECT_EQ(heard(), (Events {"loop shuffle", "stop shuffle", "play new"}));
    EXPECT_FALSE(gApplicationConfig->SoundChannel->IsPlaying());
}

TEST_F(SoundsTest, TheOverlappingPlayerKeepsOneItemPerNameAndStopsEverything)
{
    usePlayer(true);
    fnPlaySoundLoop("Shuffle", true);
    fnPlaySound("Card_Up", true);
    fnPlaySound("card_up", true);
    fnPlaySoundNoStop("New", true);
    EXPECT_EQ(heard(), (Events {"loop shuffle", "play card_up", "play card_up", "play new"}));

    const TAppSoundCollection* collection = gApplicationConfig->Sound->Collection();
    ASSERT_NE(collection, nullptr);
    // Four calls but three items, since Card_Up and card_up share one. Its name is kept in lower
    // case although the mixed spelling came first.
    ASSERT_EQ(collection->Items().size(), 3u);
    EXPECT_EQ(collection->Items()[1]->SoundName, "card_up");
    EXPECT_TRUE(collection->Items()[0]->Looped());

    // Stopping keeps the items in the collection and clears their looped state.
    fnStopSounds();
    EXPECT_EQ(heard(), Events {"stop shuffle"});
    EXPECT_FALSE(collection->Items()[0]->Looped());
}

TEST_F(SoundsTest, ASoundThatCannotBeLoadedIsReportedOnceAndPlaysNothing)
{
    usePlayer(true);
    for (int move = 0; move < 3; ++move) {
        fnPlaySound("missing", true);
        fnPlaySound("broken", true);
    }
    // Six calls give two messages, one for each name.
    EXPECT_EQ(mMessages.Texts(),
        (std::vector<std::string> {
            "DirectSound - Error loading sound", "DirectSound - Error loading sound"}));
    EXPECT_TRUE(gApplicationConfig->Sound->Collection()->Items().empty());

    // The single voice plays nothing for them and says nothing, as the system's simple call does.
    usePlayer(false);
    mMessages.Clear();
    fnPlaySound("missing", true);
    fnPlaySound("broken", true);
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(mMessages.Texts().empty());
}

TEST_F(SoundsTest, WithoutAnAudioDeviceEverythingStaysSilent)
{
    mRecording.Available = false;
    // The players are built again after the device is gone, and the overlapping one now reads as
    // disabled although it was asked for.
    usePlayer(true);
    EXPECT_FALSE(gApplicationConfig->Sound->Enabled()) << "the single voice takes over";
    fnPlaySoundLoop("Shuffle", true);
    fnPlaySoundNoStop("New", true);
    fnStopSounds();
    EXPECT_TRUE(heard().empty());

    // The system's own output, whatever the machine offers, must not fail either.
    fnSetSoundOutput(nullptr);
    usePlayer(true);
    fnPlaySound("card_up", true);
    fnPlaySoundLoop("Shuffle", true);
    fnStopSounds();
    // Playing must also be harmless when there is no configuration at all.
    gApplicationConfig.reset();
    fnPlaySound("card_up", true);
    EXPECT_TRUE(mMessages.Texts().empty());
}

TEST(SoundWaveCheck, AcceptsOnlyWavesTheOutputCanPlay)
{
    const QByteArray good = waveOf("abcd");
    // Each bad wave differs from the good one in a single point. Byte 8 starts the form type, byte
    // 20 the format tag and byte 34 the bits per sample.
    QByteArray wrongKind = good;
    wrongKind.replace(8, 4, "AVI ");
    QByteArray twelveBits = good;
    twelveBits[34] = 12;
    QByteArray compressed = good;
    compressed[20] = 2;
    // The data chunk still claims 4 bytes, but only 2 are left.
    const QByteArray truncated = good.left(good.size() - 2);
    const QByteArray silent = waveOf("");

    struct Case {
        const char* what;
        QByteArray data;
        bool playable;
    };
    for (const Case& c : {Case {"pcm", good, true}, Case {"not a wave", wrongKind, false},
             Case {"12-bit samples", twelveBits, false}, Case {"compressed", compressed, false},
             Case {"data cut short", truncated, false}, Case {"no samples", silent, false},
             Case {"empty", QByteArray(), false}})
        EXPECT_EQ(fnIsPlayableWave(c.data), c.playable) << c.what;
}

} // namespace
