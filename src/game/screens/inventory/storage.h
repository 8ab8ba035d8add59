#pragma once
// The storage chest: items move between the backpack and the 40 slots of the chest, whose board scrolls. Moves
// change the profile at once; closing saves the chest, the backpack and the money.

#include "game/screens/inventory/item_screen.h"

class Orvek_UI_V_Storage : public Orvek_UI_V_ItemScreen {
public:
    engine::Handle<engine::Object> storageNodeTrs;
    ObjectList storageFramesTrs;
    float zMin = -3.7f, zMax = 0;  // scroll limits of the board's local z
    float zLast = 0;

    void Describe(engine::Schema& schema) override;

protected:
    void OnCreate() override;
    void StartAfter() override;
    void OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
    void OnMove(glm::vec3 origin) override;
    void OnRelease(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
};
