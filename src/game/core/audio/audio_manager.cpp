/*
 * Turns a sound kind or a scene name into a template path, instantiates that template and lets its
 * AudioManager component choose the clip. Short effects go through SoundPlay, which schedules
 * their removal, while SoundPlayDontDestroy hands the running sound to its caller. Scene music is
 * a single object held in musicObj, and musicName remembers the last pick so that a scene change
 * within one family keeps the track. The two switches are read when a sound starts, and changing
 * them also updates the mute flag of the music or of the registered environment sources.
 * AudioController works apart from these tables and reuses one child object per event name.
 */
#include "game/core/audio/audio_manager.h"

#include "engine/assets/log.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/level_manager.h"

ENGINE_COMPONENT(AudioManager);
ENGINE_COMPONENT(AudioController);
ENGINE_COMPONENT(Orvek_S_AudioSoundController);

namespace {

// Free leaves the sound without a parent, Attached makes it a child at the owner's origin, and
// Placed puts it at the owner's world position without following it.
enum class Place { Free, Attached, Placed };

// A null event and an empty one both reach the callers as an empty path. A row fills one of the
// two event columns at most, so a kind belongs to one of the two play functions.
struct SoundRow {
    const char* play;  // SoundPlay's event, nullptr for an error
    Place place;
    const char* dontDestroy;  // SoundPlayDontDestroy's event, nullptr for an error
};

// Indexed by SoundKind. Kinds 3 and 4 pick their event by the item's name instead.
constexpr SoundRow kSounds[] = {
    {nullptr, Place::Free, nullptr},
    {"SoundEvent/menu_close", Place::Free, nullptr},
    {"SoundEvent/menu_click", Place::Free, nullptr},
    {"", Place::Free, nullptr},
    {"", Place::Free, nullptr},
    {"SoundEvent/menu_buy", Place::Free, nullptr},
    {"SoundEvent/menu_buy", Place::Free, nullptr},
    {"SoundEvent/menu_discard", Place::Free, nullptr},
    {nullptr, Place::Free, "SoundEvent/menu_score1"},
    {"SoundEvent/menu_score2", Place::Free, nullptr},
    {"SoundEvent/menu_open", Place::Free, nullptr},
    {"SoundEvent/menu_paper", Place::Free, nullptr},
    {"SoundEvent/menu_enchantstart", Place::Free, nullptr},
    {"SoundEvent/menu_enchantgood", Place::Free, nullptr},
    {"SoundEvent/menu_enchantbad", Place::Free, nullptr},
    {"SoundEvent/menu_pause", Place::Free, nullptr},
    {"SoundEvent/menu_pause01", Place::Free, nullptr},
    {"SoundEvent/item_open_chest", Place::Attached, nullptr},
    {"SoundEvent/item_slotstart", Place::Attached, nullptr},
    {nullptr, Place::Attached, "SoundEvent/item_slotloop"},
    {"SoundEvent/item_slotstop01", Place::Attached, nullptr},
    {"SoundEvent/item_slotstop02", Place::Attached, nullptr},
    {"", Place::Free, nullptr},  // the NPC-talk sound plays nothing
    {"SoundEvent/fx_levelup", Place::Attached, nullptr},
    {nullptr, Place::Attached, "SoundEvent/char_warrior_faint01"},
    {"SoundEvent/fx_rewardbox1", Place::Attached, nullptr},
    {"SoundEvent/fx_rewardbox2", Place::Attached, nullptr},
    {"SoundEvent/fx_relive", Place::Attached, nullptr},
    {"SoundEvent/item_get_drug", Place::Placed, nullptr},
    {"SoundEvent/item_get_weapon", Place::Placed, nullptr},
    {nullptr, Place::Attached, "SoundEvent/char_warrior_unlock"},
    {nullptr, Place::Attached, "SoundEvent/fx_blunt_hit_flesh"},
    {nullptr, Place::Attached, "SoundEvent/fx_sharp_hit_flesh"},
};

// Runs parallel to SoundKind and kSounds, so a new kind needs an entry at the same index in all
// three: index 17 is Effect_StorageOpen here and item_open_chest there.
constexpr const char* kKindNames[] = {"None",
                                      "Menu_Quit",
                                      "Menu_Click",
                                      "Menu_Item_PickUp",
                                      "Menu_Item_PutDown",
                                      "Menu_Item_Buy",
                                      "Menu_Item_Sell",
                                      "Menu_Item_Discard",
                                      "Menu_Score",
                                      "Menu_Star",
                                      "Menu_Open",
                                      "Menu_Paper",
                                      "Menu_Enchant_Start",
                                      "Menu_Enchant_Success",
                                      "Menu_Enchant_Fail",
                                      "Effect_ChainDown",
                                      "Effect_ChainUp",
                                      "Effect_StorageOpen",
                                      "Effect_SlotStart",
                                      "Effect_SlotRoll",
                                      "Effect_SlotStop1",
                                      "Effect_SlotStop2",
                                      "Effect_NPCTalkShow",
                                      "Effect_LevelUp",
                                      "Effect_Faint",
                                      "Effect_Reward1",
                                      "Effect_Reward2",
                                      "Effect_Relive",
                                      "Action_GetItem_Drug",
                                      "Action_GetItem_Equip",
                                      "Action_UnlockLast",
                                      "Action_Hit_Blunt",
                                      "Action_Hit_Sharp"};

// Yields null for a value outside the table, such as an integer cast to SoundKind, so callers test
// the result before reading it.
const SoundRow* Row(SoundKind kind) {
    const int i = static_cast<int>(kind);
    return i >= 0 && i < static_cast<int>(std::size(kSounds)) ? &kSounds[i] : nullptr;
}

// The three wooden prefixes must be tested before the general mainhand_warrior_ one, which would
// match them too. A name starting with mainhand_warrior_10 and the verb put give
// SoundEvent/item_put_woodweapon. A name that matches nothing, the empty one included, counts as
// armor.
std::string ItemSound(const std::string& name, const char* verb) {
    std::string kind = "armor";
    if (name.starts_with("bottle_blood_"))
        kind = "drug";
    else if (name.starts_with("mainhand_warrior_04") || name.starts_with("mainhand_warrior_10") ||
             name.starts_with("mainhand_warrior_11"))
        kind = "woodweapon";
    else if (name.starts_with("mainhand_warrior_"))
        kind = "weapon";
    return std::string("SoundEvent/item_") + verb + "_" + kind;
}

// Without an owner an Attached or Placed sound is made like a Free one, with no parent and the
// template's own position. Null means the template could not be instantiated.
engine::Object* MakeSound(const std::string& path, Place place, engine::Object* belongTrs) {
    engine::Object* sound = sceneops::Instantiate(path, place == Place::Attached ? belongTrs : nullptr);
    if (!sound) return nullptr;
    if (place == Place::Attached && belongTrs)
        sound->SetLocalPosition({0, 0, 0});
    else if (place == Place::Placed && belongTrs)
        sound->SetPosition(belongTrs->Position());
    return sound;
}

// The old object goes first, so two tracks never overlap. The handle is overwritten even when the
// new template fails, which leaves no music rather than a reference to the destroyed object.
void StartMusic(const std::string& name) {
    if (engine::Object* old = Orvek_S_AudioManager::musicObj.Get()) old->Destroy();
    engine::Object* music = sceneops::Instantiate("MusicEvent/" + name);
    Orvek_S_AudioManager::musicObj = music;
    if (!music) return;
    music->KeepAcrossScenes();
    // The template plays and loops on creation; the switch may have been turned off meanwhile.
    if (auto* source = music->GetComponent<engine::AudioSource>()) source->mute = !Orvek_S_AudioManager::musicOn;
}

}  // namespace

// An unknown kind becomes its number, so the error log still tells which value was passed.
std::string Orvek_S_AudioManager::KindName(SoundKind kind) {
    const int i = static_cast<int>(kind);
    return i >= 0 && i < static_cast<int>(std::size(kKindNames)) ? kKindNames[i] : std::to_string(i);
}

std::string Orvek_S_AudioManager::SoundPlayTemplate(SoundKind kind, const std::string& belongName) {
    if (kind == SoundKind::Menu_Item_PickUp) return ItemSound(belongName, "pickup");
    if (kind == SoundKind::Menu_Item_PutDown) return ItemSound(belongName, "put");
    const SoundRow* row = Row(kind);
    return row && row->play ? row->play : "";
}

std::string Orvek_S_AudioManager::DontDestroyTemplate(SoundKind kind) {
    const SoundRow* row = Row(kind);
    return row && row->dontDestroy ? row->dontDestroy : "";
}

// Without an underscore find returns npos and the whole name is the family: BossMap_02 gives
// BossMap, Menu gives Menu, and an empty name stays empty.
std::string Orvek_S_AudioManager::MusicFamily(const std::string& name) { return name.substr(0, name.find('_')); }

// Updates the registered environment sources at once. Effects already playing are left to finish,
// since SoundPlay reads the switch only when it starts one.
void Orvek_S_AudioManager::bSound(bool value) {
    soundOn = value;
    ResetEnvironmentSound();
}

// Mutes the track instead of destroying it, so switching back on makes the same object audible
// again. When there is no music object, switching on starts none; that is left to the next
// MusicPlay or MusicFadeIn.
void Orvek_S_AudioManager::bMusic(bool value) {
    musicOn = value;
    if (engine::Object* music = musicObj.Get())
        if (auto* source = music->GetComponent<engine::AudioSource>()) source->mute = !value;
}

// Replaces the previous list instead of adding to it. Handles are stored rather than pointers,
// because the objects may be destroyed before the switch is next changed.
void Orvek_S_AudioManager::SetEnvironmentSound(const std::vector<engine::Object*>& audioObjs) {
    envSoundList.clear();
    for (engine::Object* obj : audioObjs) {
        if (!obj) continue;
        if (auto* source = obj->GetComponent<engine::AudioSource>()) source->mute = !soundOn;
        envSoundList.emplace_back(obj);
    }
}

void Orvek_S_AudioManager::ResetEnvironmentSound() {
    for (auto& handle : envSoundList)
        if (engine::Object* obj = handle.Get())
            if (auto* source = obj->GetComponent<engine::AudioSource>()) source->mute = !soundOn;
}

// Fire and forget: the caller gets nothing back, and the object removes itself. With a time scale
// of 0.5 and a lastTime of 2 the delay passed to Destroy is 1.
void Orvek_S_AudioManager::SoundPlay(SoundKind kind, engine::Object* belongTrs, float lastTime) {
    if (!soundOn) return;
    if (kind == SoundKind::Effect_NPCTalkShow) return;
    // The owner's object name matters only for the pick-up and put-down kinds, where it decides
    // which material is heard.
    const std::string path = SoundPlayTemplate(kind, belongTrs ? belongTrs->Name() : "");
    const SoundRow* row = Row(kind);
    if (path.empty() || !row || static_cast<int>(kind) > static_cast<int>(SoundKind::Action_GetItem_Equip)) {
        engine::log::Error("{}", KindName(kind));
        return;
    }
    engine::Object* sound = MakeSound(path, row->place, belongTrs);
    if (!sound) {
        engine::log::Error("No audioObj Created!!");
        return;
    }
    if (auto* manager = sound->GetComponent<AudioManager>()) manager->RandomPlaySound();
    // Lives lastTime seconds of real time whatever the time scale.
    sound->Destroy(engine::Time::TimeScale() * lastTime);
}

// Sets no removal time, so the caller has to stop or destroy the sound through the returned
// component. The result is null when sound is off, when the kind has no event in this column or
// when the object has no AudioManager, so it must be checked.
AudioManager* Orvek_S_AudioManager::SoundPlayDontDestroy(SoundKind kind, engine::Object* belongTrs) {
    if (!soundOn) return nullptr;
    const std::string path = DontDestroyTemplate(kind);
    engine::Object* sound =
        path.empty() ? nullptr
                     : MakeSound(path, kind == SoundKind::Menu_Score ? Place::Free : Place::Attached, belongTrs);
    AudioManager* manager = sound ? sound->GetComponent<AudioManager>() : nullptr;
    if (!manager) {
        engine::log::Error("No audioObj Created!!");
        return nullptr;
    }
    manager->RandomPlaySound();
    return manager;
}

// Reads targetLevelName, so the level manager must have set it before. Dungeon names draw one of
// two tracks anew on each call, which means two calls for the same scene can give different names.
void Orvek_S_AudioManager::SetAudioNameWithLevelName() {
    const std::string& target = Orvek_S_LevelManager::targetLevelName;
    auto pick = [](const char* first, const char* second) { return engine::Random::Value() > 0.5f ? first : second; };
    if (target == "Orvek_Scene_Select")
        musicName = "Menu";
    else if (target == "Orvek_Tutor_Village" || target == "Orvek_Scene_Village" || target == "Orvek_UI_Map" ||
             target == "Orvek_UI_Network")
        musicName = "HomeMap";
    else if (target == "PaperMovie_Scene00")
        musicName = "PaperMovie";
    else if (target == "PaperMovie_Scene08")
        musicName = "PaperMovie_08";
    else if (target == "PaperMovie_Scene09")
        musicName = "PaperMovie_09";
    else if (target == "PaperMovie_Scene10")
        musicName = "PaperMovie_10";
    else if (target == "Orvek_Scene_Jungle01" || target == "Orvek_Scene_Jungle02" || target == "Orvek_Scene_Jungle03")
        musicName = pick("BossMap_01", "BossMap_02");
    else
        musicName = pick("Map_01", "Map_02");
}

void Orvek_S_AudioManager::MusicFadeIn() {
    if (!musicOn) return;
    // Taken before the next call overwrites musicName. If Map_01 is playing and Map_02 is drawn,
    // both belong to Map, so the object stays and only its FadeIn clip is played; going from
    // HomeMap to Map_01 starts a new one.
    const std::string before = MusicFamily(musicName);
    SetAudioNameWithLevelName();
    if (before == MusicFamily(musicName) && musicObj) {
        engine::log::Info("DONT NEED TO SWITCH MUSIC!!");
        sceneops::PlayClip(musicObj.Get(), "FadeIn");
        return;
    }
    StartMusic(musicName);
}

void Orvek_S_AudioManager::MusicFadeOut() {
    if (engine::Object* music = musicObj.Get()) sceneops::PlayClip(music, "FadeOut");
}

void Orvek_S_AudioManager::MusicFadeIn(const std::string& audioName) {
    if (!musicOn) return;
    StartMusic(audioName);
    if (engine::Object* music = musicObj.Get()) {
        // Offsets the time scale so the fades keep their real length: at a scale of 0.25 the clips
        // run at speed 4.
        const float speed = 1 / engine::Time::TimeScale();
        sceneops::SetClipSpeed(music, "FadeIn", speed);
        sceneops::SetClipSpeed(music, "FadeOut", speed);
    }
    // The named track is not stored in musicName, which still describes the scene music. Clearing
    // it after Lose gives an empty family that matches no scene, so the next MusicFadeIn starts
    // fresh music instead of keeping this track.
    if (audioName == "Lose") musicName.clear();
}

void Orvek_S_AudioManager::MusicPlay() {
    // Honours the music switch and replaces any music still playing, so two tracks never play at once.
    if (!musicOn) return;
    // Unlike MusicFadeIn there is no family comparison here, so the music restarts even when the
    // same track is drawn again.
    SetAudioNameWithLevelName();
    if (!musicName.empty()) StartMusic(musicName);
}

void AudioManager::Describe(engine::Schema& schema) {
    schema.Field("m_AudioClips", m_AudioClips);
    schema.Field("m_iMaxSameNum", m_iMaxSameNum);
    schema.Field("m_fDelayTime", m_fDelayTime);
}

void AudioManager::RandomPlaySound() {
    // This switch is a static of the component, separate from soundOn in Orvek_S_AudioManager,
    // whose setter does not write it.
    if (!s_bSoundOn || m_AudioClips.empty()) return;
    auto* source = Object().GetComponent<engine::AudioSource>();
    if (!source) return;
    const auto& clip =
        m_AudioClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_AudioClips.size())))];
    if (source->loop) {
        source->SetClip(clip);
        source->Play();
    } else {
        source->PlayOneShot(clip);
    }
}

void AudioManager::StopCurrent() {
    if (auto* source = Object().GetComponent<engine::AudioSource>()) source->Stop();
}

void AudioController::Describe(engine::Schema&) {}

// The first call for an event creates its object below a shared Audio child, and later calls
// replay that object instead of instantiating another.
void AudioController::PlayAudio(const std::string& objName) {
    engine::Object* holder = Object().Find("Audio");
    if (!holder) {
        holder = GetWorld().CreateObject("Audio", &Object());
        holder->SetLocalPosition({0, 0, 0});
    }
    // Without a slash find_last_of returns npos, and adding 1 wraps to 0, so the whole name is
    // kept; a/b gives b. Events under one object need distinct last parts, because that part is
    // the lookup key.
    const std::string shortName = objName.substr(objName.find_last_of('/') + 1);
    engine::log::Info("Prefab Name: {}", objName);
    engine::Object* sound = holder->Find(shortName);
    if (!sound) {
        sound = sceneops::Instantiate("SoundEvent/" + objName, holder);
        if (!sound) return;
        // The lookup above goes by this name, so without it each call would add another object.
        sound->SetName(shortName);
        sound->SetLocalPosition({0, 0, 0});
    }
    if (auto* manager = sound->GetComponent<AudioManager>()) manager->RandomPlaySound();
}

void Orvek_S_AudioSoundController::Describe(engine::Schema& schema) {
    schema.Field("musicClip", musicClip);
    schema.Field("homeMapClip", homeMapClip);
}

// The clip has to be set before Play for the source to start with it. An object without an audio
// source stays silent.
void Orvek_S_AudioSoundController::OnStart() {
    if (auto* source = Object().GetComponent<engine::AudioSource>()) {
        source->SetClip(musicClip);
        source->Play();
    }
}
