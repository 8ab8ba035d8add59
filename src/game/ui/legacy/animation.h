#pragma once
// Control animations: four independent channels (translate, scale, rotate, alpha) that run linearly from a start
// value by a fixed change over a fixed time, with restore, loop and reverse. The screen builder starts them by
// name, advances them each frame and applies their values to the controls they name.

#include <glm/glm.hpp>
#include <string>
#include <vector>

class UIControl;

class UIAnimations {
public:
    enum class state { none = 0, doing = 1, wait_end = 2, end = 3 };

    struct ControlData {
        std::string control_name;
        glm::vec2 pos{0};
        float angle = 0;
        float alpha = 0;
        float scale = 1;
    };

    template <class V>
    struct Channel {
        state st = state::none;
        float duringtime = 0;
        V current{};
        bool exchange = false;
        bool have = false;
        V start{};
        float time = 0;
        V change{};
        bool restore = false, loop = false, reverse = false;
    };

    std::string animation_name;
    std::vector<ControlData> control_data;
    Channel<glm::vec2> translate;
    Channel<float> scale;
    Channel<float> rotate;
    Channel<float> alpha;

    void Reset();
    void Start();
    void Stop();
    bool IsRuning() const { return !IsFinish(); }
    bool IsFinish() const;
    bool IsTranslating() const { return translate.st != state::none; }
    bool IsScaling() const { return scale.st != state::none; }
    bool IsRotating() const { return rotate.st != state::none; }
    bool IsAlphaing() const { return alpha.st != state::none; }
    void Update(float deltaTime);
    glm::vec2 GetTranslate() { return Read(translate); }
    float GetScale() { return Read(scale); }
    float GetRotate() { return Read(rotate); }
    float GetAlpha() { return Read(alpha); }

    /// Takes the bases of one control from its current look.
    static void Capture(ControlData& data, UIControl& control);
    /// One frame of a running animation: advance, read the channels and apply them to each control, which
    /// `find` looks up by name (null for a name that names nothing). True when it finished this frame.
    template <class Find>
    bool Step(float deltaTime, Find&& find) {
        Update(deltaTime);
        Values v;
        v.translate = IsTranslating(), v.scale = IsScaling(), v.rotate = IsRotating(), v.alpha = IsAlphaing();
        if (v.translate) v.T = GetTranslate();
        if (v.scale) v.S = GetScale();
        if (v.rotate) v.R = GetRotate();
        if (v.alpha) v.A = GetAlpha();
        for (const ControlData& data : control_data)
            if (UIControl* c = find(data.control_name)) Apply(data, *c, v);
        return IsFinish();
    }

private:
    struct Values {
        bool translate = false, scale = false, rotate = false, alpha = false;
        glm::vec2 T{0};
        float S = 0, R = 0, A = 0;
    };
    static void Apply(const ControlData& data, UIControl& control, const Values& v);
    template <class V>
    static void Advance(Channel<V>& c, float dt);
    template <class V>
    static V Read(Channel<V>& c);
};
