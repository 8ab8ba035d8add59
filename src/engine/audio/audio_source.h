#pragma once
// Plays clips from an object. Play starts the source's own clip (looping when asked), replacing what the source
// played before; PlayOneShot lays a clip over whatever plays. Destroying or disabling the source stops all of its
// sound. Volume and mute apply at once, also to sounds already playing, and may be driven by clips.

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;  // 0..1
    bool mute = false;
    bool playOnAwake = true;

    ~AudioSource() override;
    void Describe(Schema& schema) override;

    void Play();
    /// Plays a clip once over what the source already plays, at volume times volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    void Stop();
    /// Whether the source's own clip (not a one-shot) is playing; a looping clip plays until stopped.
    bool IsPlaying() const;
    /// Whether anything from this source, one-shots included, is still sounding.
    bool IsSounding() const;
    /// Changes the clip; a source that was playing goes on with the new clip from its start.
    void SetClip(std::shared_ptr<AudioClip> newClip);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void ApplyVolume();

    struct Voice {
        int channel;
        uint64_t ticket;
        float scale;
    };
    Voice main{-1, 0, 1};
    std::vector<Voice> oneShots;
    bool started = false;
    float appliedVolume = -1;
};

}  // namespace engine
