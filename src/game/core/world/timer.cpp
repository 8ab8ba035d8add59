#include "game/core/world/timer.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/scene/time.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"

ENGINE_COMPONENT(Orvek_TimerInstance);

Orvek_Timer& Orvek_Timer::GetInstance() {
    static Orvek_Timer instance;
    return instance;
}

void Orvek_Timer::Add(float time, Callback func) {
    if (!func) return;
    alInfos.push_back(Info{engine::Time::TimeSinceStart(), time, std::move(func), nextId++});
}

void Orvek_Timer::Remove(const Callback& func) {
    std::erase_if(alInfos, [&](const Info& info) { return info.func.SameAs(func); });
}

void Orvek_Timer::Clear() { alInfos.clear(); }

void Orvek_Timer::Update() {
    // The list stays in order of addition, so after each run the walk goes on with the first entry added after
    // the one that ran, wherever callbacks have moved it.
    uint64_t after = 0;
    while (true) {
        auto it = std::upper_bound(alInfos.begin(), alInfos.end(), after,
                                   [](uint64_t id, const Info& info) { return id < info.id; });
        if (it == alInfos.end()) return;
        const uint64_t id = it->id;
        after = id;
        if (it->func.hasOwner && !it->func.owner) {
            alInfos.erase(it);
            continue;
        }
        const double now = engine::Time::TimeSinceStart();
        if (!(now - it->lastTime > it->time)) continue;
        std::function<bool()> run = it->func.func;
        const bool again = run && run();
        auto self = std::find_if(alInfos.begin(), alInfos.end(), [id](const Info& info) { return info.id == id; });
        if (self == alInfos.end()) continue;  // the callback removed its own entry
        if (again)
            self->lastTime = engine::Time::TimeSinceStart();
        else
            alInfos.erase(self);
    }
}

void Orvek_TimerInstance::OnCreate() {
    if (isTiming) {
        Object().Destroy();
        return;
    }
    isTiming = true;
    Object().KeepAcrossScenes();
}

void Orvek_TimerInstance::OnUpdate() {
    if (Object().IsDoomed()) return;
    Orvek_Timer::GetInstance().Update();
}

void Orvek_TimerInstance::OnApplicationQuit() {
    // Whatever screen is open, the sections leave together, so that they agree when the game starts again; so do
    // the monsters met in a mission left unfinished, whose gold and experience the profile keeps.
    if (Orvek_PlayerPref::tempInited) Orvek_GameData::SaveProfileTogether();
    if (Orvek_PlayerPref::bNeedToSaveKnownEnemy) Orvek_GameData::SavePlayerData("KnownEnemy");
}
