/*
 * Lets a member enter the co-op dungeon once per scene visit: Run checks the room and the started
 * flag, resets the mission's gain counters and then follows the map link. Reset must lower the
 * flag before another game can start. The remaining functions send this member's two levels to the
 * room, read those of others, and make sure a timer driver exists.
 */
#include "game/coop/hall/start.h"

#include "engine/assets/resources.h"
#include "game/coop/fight/spawner.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/quest_parse.h"
#include "game/core/world/timer.h"
#include "net/requests.h"
#include "net/room_model.h"

namespace coop {
namespace {
bool started = false;  // a game has been started since the scene of the panels came
}  // namespace

bool CoopStart::Started() { return started; }

bool CoopStart::Run(const std::string& key) {
    auto room = Orvek_RoomManager::Instance().CurrentRoom();
    if (!room || started) return false;
    started = true;
    // While this flag is up, MonsterDeal::OnUserExitRoom ignores leaving members, so it has to be
    // down before the dungeon is played.
    Orvek_Sys::bClear = false;
    if (Orvek_S_QuestParse::currentQuest)
        Orvek_DataCollection::Instance().MissionStarted(Orvek_S_QuestParse::currentQuest->name);
    Orvek_PlayerPref::currentQuestGainTime = static_cast<float>(engine::Time::TimeSinceStart());
    Orvek_PlayerPref::currentQuestGainKills = 0;
    Orvek_PlayerPref::currentQuestGainGold = 0;
    Orvek_PlayerPref::currentQuestGainBottle = 0;
    Orvek_S_QuestParse::GoToMapFrom(key, true);
    return true;
}

void CoopStart::HandWaves(const std::shared_ptr<engine::TextAsset>& config) {
    if (!config) return;
    Orvek_EnemyWaveController_Network::Initialize(config.get());
}

// The flag is no part of a scene and outlives it; without this call every later Run returns false.
void CoopStart::Reset() { started = false; }

void SendMemberLevels() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    // An ID of -1 means this member has no identity yet, so nothing is sent.
    if (!object || Orvek_UserManager::Instance().GetMySelfID() == -1) return;
    net::TypedObject level, gear;
    level.PutInt("userLevel", Orvek_PlayerPref::lv);
    gear.PutInt("userGearLevel", Orvek_PlayerPref::GetGearLevel());
    net::SetUserVariableRequest levelRequest(net::RNetUserVarType::UserLevel, level);
    object->Send(levelRequest);
    net::SetUserVariableRequest gearRequest(net::RNetUserVarType::UserGearLevel, gear);
    object->Send(gearRequest);
}

// A missing variable, a missing field and a value that GetInt refuses all give -1, so callers
// cannot tell them apart.
int MemberVariable(const net::RNetUser& user, int key, const char* field) {
    auto value = user.GetVariable(key);
    if (!value || !value->ContainsKey(field)) return -1;
    try {
        return value->GetInt(field);
    } catch (...) {
        return -1;  // a peer's variable of another type
    }
}

void EnsureTimer() {
    if (Orvek_TimerInstance::isTiming) return;
    engine::World::Current().CreateObject("TimerInstance")->AddComponent<Orvek_TimerInstance>();
}

}  // namespace coop
