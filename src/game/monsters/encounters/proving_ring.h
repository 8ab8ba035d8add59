#pragma once
// The proving ring, a scene where every creature meets the hero with no mission around it. Opened straight
// (no quest running), it stands its own bill, a quest name and an arrangement of the wave file, before the
// spawner starts, so the spawner fills the ring through the atlas as it fills any dungeon. Reached through a
// mission, it leaves that mission's bill alone.

#include <string>

#include "engine/scene/component.h"

class Orvek_ProvingRing : public engine::Component {
public:
    static constexpr const char *kQuest = "Arena", *kArrangement = "Everyone";
    std::string quest = kQuest;              // the wave file's quest element
    std::string arrangement = kArrangement;  // the arrangement under it

    void Describe(engine::Schema& schema) override;

private:
    void OnCreate() override;
};
