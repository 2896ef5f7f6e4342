/*
 * Plays named sounds so that different ones can sound at once, each from its own loaded item and
 * voice. Init builds the collection and has to follow SetEnabled(true); until then Play does
 * nothing and still reports success. Play looks a sound up by its fnSoundKey form, loads it on
 * first use and keeps the item for later requests. StopAll leaves the items loaded.
 */
#include "foundation/overlap_sound_player.h"

#include "foundation/files.h"

#include <algorithm>

bool TAppSoundItem::IsPlaying() const
{
    return mVoice && mVoice->IsPlaying();
}

bool TAppSoundItem::LoadFromResource(const std::string& name, TModuleHandle module)
{
    QByteArray wave;
    if (!fnReadBundleResource(module, "WAVE", name, wave))
        return false;
    mVoice = fnSoundOutput().CreateVoice(wave);
    return mVoice != nullptr;
}

bool TAppSoundItem::Play()
{
    if (!mVoice)
        return false;
    mVoice->Play(mLooped);
    return true;
}

void TAppSoundItem::Stop()
{
    if (mVoice)
        mVoice->Stop();
}

TAppSoundCollection::TAppSoundCollection()
    : mReady(fnSoundOutput().IsAvailable())
{
}

TAppSoundItem* TAppSoundCollection::Find(std::string_view soundName)
{
    const auto found = std::find_if(
        mItems.begin(), mItems.end(), [&](const auto& item) { return item->SoundName == soundName; });
    return found == mItems.end() ? nullptr : found->get();
}

TAppSoundItem& TAppSoundCollection::Add()
{
    // Each item has its own heap object, so references to it stay valid while the vector grows.
    return *mItems.emplace_back(std::make_unique<TAppSoundItem>());
}

void TAppSoundCollection::Remove(const TAppSoundItem& item)
{
    std::erase_if(mItems, [&](const auto& owned) { return owned.get() == &item; });
}

TAppDirectSound::TAppDirectSound() = default;

TAppDirectSound::~TAppDirectSound() = default;

void TAppDirectSound::Init()
{
    if (!mEnabled)
        return;
    mCollection = std::make_unique<TAppSoundCollection>();
    mEnabled = mCollection->IsReady();
    if (!mEnabled)
        mCollection.reset();
}

bool TAppDirectSound::Play(std::string_view name, bool looped)
{
    if (!mEnabled || !mCollection)
        return true;
    const std::string soundName = fnSoundKey(name);
    TAppSoundItem* item = mCollection->Find(soundName);
    if (item == nullptr) {
        TAppSoundItem& added = mCollection->Add();
        added.SoundName = soundName;
        if (!added.LoadFromResource(std::string(name), mModule)) {
            // The item was added before loading, so a failed one has to go again; otherwise Find
            // would return it next time and the load would not be retried. From here on `added`
            // refers to a destroyed item.
            mCollection->Remove(added);
            // Telling it once is enough: the same sound is asked for on every move.
            if (mReportedFailures.insert(soundName).second)
                fnShowInfoMessage("DirectSound - Error loading sound");
            return true;
        }
        item = &added;
    }
    // Set on every request, so a sound that looped before does not repeat when asked for without
    // looping.
    item->SetLooped(looped);
    return item->Play();
}

void TAppDirectSound::StopAll()
{
    if (!mEnabled || !mCollection)
        return;
    for (const auto& item : mCollection->Items()) {
        if (item->IsPlaying() || item->Looped()) {
            item->Stop();
            item->SetLooped(false);
        }
    }
}
