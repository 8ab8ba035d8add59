// A monster on one of the game's own maps, chasing the hero toward a gate.

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/model.h"
#include "game/monsters/families/goblin.h"
#include "monster_fixture.h"
#include "support/baked_colliders.h"

namespace {

/// The colliders of a baked outdoor map, its walkable ground, walls, sills and exits, and nothing else of it.
class GateMap : public MonsterWorld {
protected:
    struct Gate {
        glm::vec3 exit{0};     // the middle of the exit's box, at the feet
        glm::vec3 outward{0};  // flat, from the map out through the gate
        glm::vec3 edge{0};     // where the map's own ground ends, on the line from its middle out to the exit
    };
    std::vector<Gate> gates;

    void SetUp() override {
        MonsterWorld::SetUp();
        engine::Resources::SetRoot(MONSTERS_TEST_ASSETS);
        engine::RegisterRenderKinds();
        std::ifstream file(std::string(MONSTERS_TEST_ASSETS) + "/scenes/Orvek_Scene_Jungle02.json");
        ASSERT_TRUE(file) << "the baked map";
        const nlohmann::json scene = nlohmann::json::parse(file);
        std::vector<std::pair<glm::vec3, glm::vec3>> sills;  // middle, outward
        Collect(scene["objects"], sills);
        for (Gate& g : gates)
            for (auto& [middle, outward] : sills)
                if (glm::dot(outward, g.outward) > 0.99f)
                    g.edge = middle - outward * 0.2f;  // a sill stands astride its edge, a little outside it
        ASSERT_EQ(gates.size(), 2u);
    }

    void Collect(const nlohmann::json& objects, std::vector<std::pair<glm::vec3, glm::vec3>>& sills) {
        for (const auto& o : objects) {
            if (o.contains("children")) Collect(o["children"], sills);
            const std::string layer = o.value("layer", "");
            if (layer != "Ground" && layer != "Wall" && layer != "Port") continue;
            const auto& p = o["position"];
            const glm::vec3 at(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
            engine::Object* obj = test_support::AddBakedCollider(world, o);
            if (layer == "Ground") continue;
            // a box lies along its edge, so its depth runs out through the gate, away from the map's middle
            glm::vec3 out = obj->Forward();
            out.y = 0;
            out = glm::normalize(out);
            if (glm::dot(out, at) < 0) out = -out;
            if (layer == "Port") gates.push_back({at, out});
            if (obj->Name().rfind("Sill_", 0) == 0) sills.emplace_back(at, out);
        }
    }
};

}  // namespace

// The ground runs on under each exit, beyond the map's edge, and a side gate stands 2.5 m out. A monster that chased
// the hero there stood in the way out, where he reached it only by stepping into the gate.
TEST_F(GateMap, AMonsterChasingTheHeroIntoAWayOutStopsAtTheGatesMouth) {
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.outward.x);
        ASSERT_GT(glm::dot(gate.exit - gate.edge, gate.outward), 2) << "a side gate, out beyond its edge";
        // the hero in the way out, short of the exit
        heroObj->SetPosition(gate.exit - gate.outward * 1.2f);
        auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>(gate.edge - gate.outward * 7.0f, gate.outward.x > 0 ? 1 : 2);
        g->AiAlertRadius = 30;
        g->Posibility_BuckJump = 0;
        g->Posibility_SteelShield = 0;
        float farthest = -1e9f;
        for (int step = 0; step < 12 * 60; ++step) {
            world.Step();
            farthest = std::max(farthest, glm::dot(g->Position() - gate.edge, gate.outward));
        }
        EXPECT_GT(farthest, -1.5f) << "it came to the mouth";
        EXPECT_LT(farthest, 0) << "and stayed on the map's own ground";
        g->Object().Destroy();
        world.Step();
    }
}
