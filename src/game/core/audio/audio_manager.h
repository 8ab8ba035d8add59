#pragma once
// All sound plays through sound-event objects: templates under "SoundEvent/" (effects) and "MusicEvent/" (music)
// that carry an audio source and AudioManager, which plays one of its clips at random. Orvek_S_AudioManager maps a
// SoundKind to its event, keeps one music object alive across scene changes, picks each scene's music from its
// name, and holds the sound and music switches, which last for the running process only.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

enum class SoundKind {
    None = 0,
    Menu_Quit,
    Menu_Click,
    Menu_Item_PickUp,
    Menu_Item_PutDown,
    Menu_Item_Buy,
    Menu_Item_Sell,
    Menu_Item_Discard,
    Menu_Score,
    Menu_Star,
    Menu_Open,
    Menu_Paper,
    Menu_Enchant_Start,
    Menu_Enchant_Success,
    Menu_Enchant_Fail,
    Effect_ChainDown,
    Effect_ChainUp,
    Effect_StorageOpen,
    Effect_SlotStart,
    Effect_SlotRoll,
    Effect_SlotStop1,
    Effect_SlotStop2,
    Effect_NPCTalkShow,
    Effect_LevelUp,
    Effect_Faint,
    Effect_Reward1,
    Effect_Reward2,
    Effect_Relive,
    Action_GetItem_Drug,
    Action_GetItem_Equip,
    Action_UnlockLast,
    Action_Hit_Blunt,
    Action_Hit_Sharp,
};

/// The component on every sound-event template.
class AudioManager : public engine::Component {
public:
    /// How often and how closely one sound event may repeat; the events keep none so far.
    struct AudioProperty {
        int m_iCounts = 0;
        float m_fLength = 0;
        int m_iMaxSameNum = 0;
        float m_fDelayTimes = 0;
        std::map<int, float> m_mapStartTime;
    };

    static inline bool s_bSoundOn = true;
    static inline bool s_bMusicOn = true;
    static inline std::map<std::string, AudioProperty> s_AudioPropertyCenter;
    static inline int m_iCurrentFrameCount = -1;

    std::vector<std::shared_ptr<engine::AudioClip>> m_AudioClips;
    int m_iMaxSameNum = 0;   // template value; nothing reads it
    float m_fDelayTime = 0;  // template value; nothing reads it

    void Describe(engine::Schema& schema) override;
    /// Plays one of the clips at random: as the source's clip when it loops, else once over what it plays.
    void RandomPlaySound();
    void StopCurrent();
};

/// Plays sound events below its own object, one source per event name.
class AudioController : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void PlayAudio(const std::string& objName);
};

/// Plays its music clip on its object's audio source when it starts.
class Orvek_S_AudioSoundController : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> musicClip;
    std::shared_ptr<engine::AudioClip> homeMapClip;  // set on the component; unused
    void Describe(engine::Schema& schema) override;

private:
    void OnStart() override;
};

struct Orvek_S_AudioManager {
    static inline bool soundOn = true;
    static inline bool musicOn = true;
    static inline engine::Handle<engine::Object> musicObj;
    static inline std::string musicName;  // the current scene music under MusicEvent/
    static inline std::vector<engine::Handle<engine::Object>> envSoundList;

    static bool bSound() { return soundOn; }
    static void bSound(bool value);
    static bool bMusic() { return musicOn; }
    static void bMusic(bool value);
    static void SetEnvironmentSound(const std::vector<engine::Object*>& audioObjs);
    static void ResetEnvironmentSound();

    static void SoundPlay(SoundKind kind, engine::Object* belongTrs = nullptr, float lastTime = 1);
    static AudioManager* SoundPlayDontDestroy(SoundKind kind, engine::Object* belongTrs);

    static void MusicPlay();
    static void MusicFadeOut();
    static void MusicFadeIn();
    static void MusicFadeIn(const std::string& audioName);
    static void SetAudioNameWithLevelName();

    /// The event template of a kind for SoundPlay (or for SoundPlayDontDestroy), empty when it has none.
    static std::string SoundPlayTemplate(SoundKind kind, const std::string& belongName);
    static std::string DontDestroyTemplate(SoundKind kind);
    static std::string KindName(SoundKind kind);
    /// The part of a music name before its first "_".
    static std::string MusicFamily(const std::string& name);
};
