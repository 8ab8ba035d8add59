#pragma once
// The older animated help pages: small scenes that show an animated hand doing one gesture in two stages, one
// page each for equipping and discarding, enchanting, and buying and selling. A right and a left arrow switch the
// stage, counting only while their own clip plays, and the cancel button, shown in the second stage, closes the
// page. The pages' clips run at normal pace over a game slowed to a near stop, and show, hide and move the
// page's pieces through the event receiver Orvek_Tutor_AnimEvents.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Collider;
}

/// What the three pages share: their camera's ray through a fresh press, tested against one collider at a time.
class HelpPage : public engine::Component {
protected:
    /// Whether the press that came down this frame, if any, lands on the collider.
    bool PressHits(engine::Collider* collider) const;
    bool PressedThisFrame() const;
    engine::Object* Camera() const;
    virtual engine::Object* CameraObject() const = 0;
    static bool ClipPlaying(engine::Object* obj, const char* clip);
    static void PlayClip(engine::Object* obj, const std::string& clip);
    static void SetClipSpeeds(engine::Object* obj, std::initializer_list<const char*> clips);
    static engine::Collider* ColliderOf(engine::Object* obj);
    static void Activate(engine::Object* obj, bool active);
    /// The alpha of the object's own material colour.
    static void SetAlpha(engine::Object* obj, float alpha);
};

class Orvek_Tutor_Equip : public HelpPage {
public:
    enum GameStage { Stage_Equip = 0, Stage_Discard = 1 };
    engine::Handle<engine::Object> cameraObj, wordEquipObj, wordDiscardObj, leftArrowObj, rightArrowObj, cancelObj,
        handObj, warriorIconObj, chaObj;
    std::string strEquipHandAnimName, strDiscardHandAnimName;
    GameStage stage = Stage_Equip;

    void Describe(engine::Schema& schema) override;
    void SwitchStage(GameStage to);

private:
    engine::Collider *rightArrowCollider = nullptr, *leftArrowCollider = nullptr, *cancelCollider = nullptr;
    glm::vec3 v3WarriorIconInitPos{0};
    engine::Object* CameraObject() const override { return cameraObj.Get(); }
    void OnStart() override;
    void OnUpdate() override;
};

class Orvek_Tutor_Enchant : public HelpPage {
public:
    engine::Handle<engine::Object> cameraObj, handObj, frameObj, swordObj, cancelObj, poisonObj, skeletonObj;
    std::vector<engine::Handle<engine::Object>> fontObj;   // 0 the first stage's words, 1 the second's
    std::vector<engine::Handle<engine::Object>> arrowObj;  // 0 right, 1 left
    int stage = 0;

    void Describe(engine::Schema& schema) override;
    void SwitchStage(int to);

private:
    engine::Collider *rightArrowCollider = nullptr, *leftArrowCollider = nullptr, *cancelCollider = nullptr;
    glm::vec3 v3SkeletonObjInitPos{0};
    engine::Object* CameraObject() const override { return cameraObj.Get(); }
    engine::Object* At(const std::vector<engine::Handle<engine::Object>>& list, size_t i) const;
    void OnStart() override;
    void OnUpdate() override;
};

class Orvek_Tutor_Shop : public HelpPage {
public:
    enum GameStage { Stage_Buy = 0, Stage_Sell = 1 };
    engine::Handle<engine::Object> m_objCamera, m_objHand, m_objCancel, m_objBuyWord, m_objSellWord, m_objLeftArrow,
        m_objRightArrow, m_objArmorIcon, m_objWarriorIcon, m_objBuyConfirmationBox, m_objSellConfirmationBox;
    std::string m_strHandAnimBuy, m_strHandAnimSell;
    GameStage stage = Stage_Sell;

    void Describe(engine::Schema& schema) override;
    void SwitchStage(GameStage to);

private:
    engine::Collider *m_colliderCancel = nullptr, *m_colliderLeftArrow = nullptr, *m_colliderRightArrow = nullptr;
    engine::Object* CameraObject() const override { return m_objCamera.Get(); }
    static void ShowWord(engine::Object* obj, bool show);
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

/// The pages' clips call these by name to show, hide and move the pieces; show and hide set the material's
/// alpha, never the object's activity.
class Orvek_Tutor_AnimEvents : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> arrObjs;
    engine::Handle<engine::Object> poisonObj, skeletonObj, warriorObj, warriorIconObj, armorIconObj;
    glm::vec3 v3WarriorIconPos{0};    // where the warrior icon and the dragged armour icon go
    glm::vec3 v3ArmorIconInitPos{0};  // the armour icon's start

    void Describe(engine::Schema& schema) override;
    void ShowObjByIndex(int nIndex);
    void HideObjByIndex(int nIndex);
    void ShowPoisionParticle();
    void ShowSkeletonIcon(int nShow);
    void ShowWarrior(int nShow);
    void ShowWarriorIcon(int nShow);
    void UpdateWarriorIcon();
    void UpdateArmorIcon();
    void ResetArmorIcon();
    static void ShowGameObj(engine::Object* rGameObj, bool bShow);
};
