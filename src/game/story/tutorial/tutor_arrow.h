#pragma once
// The 3D guide arrow that hovers beside the hero and points at where the tutorial wants the player to go. The story
// code switches it on and off and sets its destination; the arrow hides when the destination is close, and
// switches itself off when it loses either end.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Orvek_TutorArrow : public engine::Component {
public:
    enum class EliminateAxes { None = 0, Axes_X = 1, Axes_Y = 2, Axes_Z = 3 };

    engine::Handle<engine::Object> attachedTrans;  // the hero
    float distance = 1;                            // units from the hero toward the destination
    float hideDis = 1;                             // hidden within this many units of the destination
    EliminateAxes eliminateAxes = EliminateAxes::Axes_Y;
    glm::vec3 offset{0};
    engine::Handle<engine::Object> destTrans;

    void Describe(engine::Schema& schema) override;

    void SetDestTrans(engine::Object* trans) { destTrans = trans; }
    void Active(bool bActive);
    bool IsActive() const { return Object().ActiveSelf(); }
    void Show(bool bShow);
    bool IsShow() const { return bShowing; }
    void Eliminate(glm::vec3& v3Dir) const;

private:
    bool bShowing = false;
    void OnUpdate() override;
};
