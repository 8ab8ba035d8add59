#pragma once
// The village's townsfolk and props as the hero meets them: the talking shopkeepers and the old sage, who answer
// with a random two-line speech bubble and turn toward the hero, the notice board of monsters met, and the storage
// chest that opens the storage screen when kicked. The village hero probes ahead every frame, calls BeActived on
// the villager it faces and BeKicked when its kick lands (hero/controller/village.h).
//
// A villager's component sits on the object that turns (its model, or a holder of it whose clips lie below); the
// collider the hero probes sits on that object or its parent, and the name of the collider's object is the name
// the hero acts on ("Shop_Armor_pfb", "StorageBox_pfb" ...).

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/hero/controller/village.h"

class Orvek_S_Font3D;
class Orvek_PlayerCom;

/// What every villager shares: the speech bubble and the slow turn toward where it should face.
class VillageNpc : public engine::Component, public Orvek_NPC {
public:
    engine::Handle<engine::Object> dialogBoxObj;  // the bubble, with its clip "Anim_dialogbox"
    engine::Handle<Orvek_S_Font3D> dialogLine1Com, dialogLine2Com;
    bool bDialogShowing = false;
    glm::vec3 NPCCurrentDirection{0, 0, 1};  // the facing it turns toward

    void Describe(engine::Schema& schema) override;
    std::string_view ObjectName() const override;
    /// Builds the bubble's two text lines.
    void preStart();

protected:
    /// Turns a fifth of the way toward NPCCurrentDirection each frame.
    void OnUpdate() override;
    bool BubblePlaying() const;
    /// Writes both lines and pops the bubble up again.
    void ShowBubble(const std::string& line1, const std::string& line2);
    void CrossFade(const std::string& clip);

private:
    glm::vec3 bubbleRest{0};  // where the bubble's holder was placed, before it is kept inside the screen
    bool bubbleRestKnown = false;
};

/// A shopkeeper or the sage: every frame the hero faces it, it talks and turns; a new bubble once the last is over.
class VillageTalker : public VillageNpc {
public:
    std::vector<std::string> dialogs;  // read in pairs: the two lines of one bubble
    void Describe(engine::Schema& schema) override;
    void BeActived(const glm::vec3& playerPosition) override;

protected:
    void OnStart() override;
};

class Orvek_NPC_ArmorShop : public VillageTalker {
public:
    Orvek_NPC_ArmorShop();
};
class Orvek_NPC_EnchantShop : public VillageTalker {
public:
    Orvek_NPC_EnchantShop();
};
class Orvek_NPC_ItemShop : public VillageTalker {
public:
    Orvek_NPC_ItemShop();
};
class Orvek_NPC_Quest : public VillageTalker {
public:
    Orvek_NPC_Quest();
};

/// The notice board: the compendium opens from it (the hero's attack button); it only keeps facing +z.
class Orvek_NPC_Billboard : public VillageNpc {};

/// The storage chest: a kick plays "Open", whose events sound the lid and open the storage screen.
class Orvek_NPC_StorageBox : public VillageNpc {
public:
    void Describe(engine::Schema& schema) override;
    void BeKicked() override;
    void OnAudioOpen();
    void OnOpen();

private:
    engine::Handle<engine::Object> hero;  // "Warrior", whose controller is stopped when the screen opens
    void OnStart() override;
};
