// The command payloads as a peer sees them: what one member packs the others read back field by field, and a
// body that a peer could have spoilt is refused whole.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "game/coop/commands.h"
#include "net/typed_array.h"

namespace {

// Packs the values, turns them into bytes and back, and unpacks them in a fresh payload. The
// payload is returned even when Unpackage refuses the body, so a caller that expects a refusal
// passes read and looks at that alone. The other callers cast the result to the class that belongs
// to the command.
std::shared_ptr<Orvek_CommandDatas> RoundTrip(Orvek_Command command, const CommandValues& values,
                                              bool* read = nullptr) {
    auto sent = Orvek_CommandDatasFactory::CreateCommandDatas(static_cast<int>(command));
    sent->m_sendTimestamp = 1234.5;
    net::TypedObject obj;
    sent->Package(obj, values);
    // Through the wire form, as the peer receives it.
    auto wire = net::TypedObject::NewFromBinaryData(obj.ToBinary());
    // The class is chosen by the id that arrived under "c", not by the command argument, as a
    // receiver has nothing else to go by.
    auto got = Orvek_CommandDatasFactory::CreateCommandDatas(wire->GetShort("c"));
    bool ok = got->Unpackage(*wire);
    if (read) *read = ok;
    return got;
}

TEST(CoopCommands, EachCommandArrivesWithTheValuesItWasSentWith) {
    // The order of the values is part of each command: here position, angles, id and ping.
    auto pose = RoundTrip(Orvek_Command::PLAYER_TRANSFORM, {glm::vec3(1, 2, 3), glm::vec3(0, 90, 0), 42, 35.0});
    auto& t = static_cast<Orvek_TransformDatas&>(*pose);
    EXPECT_EQ(t.m_position, glm::vec3(1, 2, 3));
    EXPECT_EQ(t.m_uID, 42);
    EXPECT_DOUBLE_EQ(t.m_averagePing, 35.0);
    EXPECT_DOUBLE_EQ(t.m_sendTimestamp, 1234.5);
    EXPECT_NEAR(t.m_euler.y, 90, 1e-4);

    // For enemies the id comes first, before position and angles, though the same class reads both
    // poses.
    auto enemyPose = RoundTrip(Orvek_Command::ENEMY_TRANSFORM, {-7, glm::vec3(4, 5, 6), glm::vec3(0), 0.0});
    EXPECT_EQ(static_cast<Orvek_TransformDatas&>(*enemyPose).m_uID, -7);
    EXPECT_EQ(static_cast<Orvek_TransformDatas&>(*enemyPose).m_position, glm::vec3(4, 5, 6));

    auto fade = RoundTrip(Orvek_Command::CROSS_FADE_ANIMATION, {5, std::string("Attack01"), 0.2f, 1.5f, 1});
    auto& f = static_cast<Orvek_CrossFadeAnimationDatas&>(*fade);
    EXPECT_EQ(f.m_uID, 5);
    EXPECT_EQ(f.m_animName, "Attack01");
    EXPECT_FLOAT_EQ(f.m_speed, 1.5f);
    EXPECT_EQ(f.m_characterType, CharacterType::ENEMY);

    auto deal = RoundTrip(Orvek_Command::ASSIGN_ENEMY, {3, std::vector<int>{1, 4, 7}, true});
    auto& d = static_cast<Orvek_AssignEnemyDatas&>(*deal);
    EXPECT_EQ(d.m_userID, 3);
    EXPECT_EQ(d.m_enemyIDs, (std::vector<int>{1, 4, 7}));
    EXPECT_TRUE(d.m_isReassign);

    AttackInfo hit;
    hit.ap = 30;
    hit.stoneIndex = 2;
    hit.stoneLevel = 5;
    hit.pushBackDirN({0, 0, 1});
    hit.bKillImmediately = true;
    auto hurt = RoundTrip(Orvek_Command::ENEMY_HURT, {-2147483647, 9, 4, hit});
    auto& h = static_cast<Orvek_EnemyHurtDatas&>(*hurt);
    EXPECT_EQ(h.m_uID, -2147483647);
    EXPECT_EQ(h.m_userID, 9);
    EXPECT_FLOAT_EQ(h.m_attackInfo.ap, 30);
    EXPECT_EQ(h.m_attackInfo.stoneIndex, 2);
    EXPECT_FLOAT_EQ(h.m_attackInfo.pushBackDirNZ, 1);
    // Not set above, so the 1 is what a new AttackInfo starts with, carried over the wire like the
    // rest.
    EXPECT_FLOAT_EQ(h.m_attackInfo.goldDropAdjust, 1);
    EXPECT_TRUE(h.m_attackInfo.bKillImmediately);

    // The 0 names the attribute, and with it the value lands in hp; 250.5 has an exact float form.
    auto hp = RoundTrip(Orvek_Command::ENEMY_ATTRIBUTE, {11, 0, 250.5f});
    EXPECT_FLOAT_EQ(static_cast<Orvek_EnemyAttributeDatas&>(*hp).m_value.hp, 250.5f);
    auto revive = RoundTrip(Orvek_Command::PLAYER_REVIVEOTHER, {12});
    EXPECT_EQ(static_cast<Orvek_PlayerReviveOtherDatas&>(*revive).m_uID, 12);
    auto lights = RoundTrip(Orvek_Command::BIND_WEAPON_LIGHT, {std::vector<std::string>{"a", "b"}});
    EXPECT_EQ(static_cast<Orvek_BindWeaponLightDatas&>(*lights).m_lightPaths, (std::vector<std::string>{"a", "b"}));
}

TEST(CoopCommands, CommandsWithoutBodyCarryOnlyTheEnvelope) {
    for (auto c : {Orvek_Command::START_GAME, Orvek_Command::INSTANTIATE_PLAYER, Orvek_Command::KICK_PLAYER,
                   Orvek_Command::PLAYER_REVIVE}) {
        net::TypedObject obj;
        Orvek_CommandDatasFactory::CreateCommandDatas(static_cast<int>(c))->Package(obj, {});
        // The whole key list is compared, in order, so a body field added to one of these commands
        // would show up here.
        EXPECT_EQ(obj.GetKeys(), (std::vector<std::string>{"st", "c"}));
    }
}

// Bad values raise no error on the sending side: Package returns, and the mistake is seen only
// when the receiver's Unpackage gives false. A value must have the expected type as well as be
// there, so the int 7 is not turned into a clip name.
TEST(CoopCommands, IncompleteValuesSendTheEnvelopeAndTheReceiverDropsIt) {
    struct Case {
        const char* what;
        Orvek_Command command;
        CommandValues values;
    };
    const Case cases[] = {
        {"four values of five", Orvek_Command::CROSS_FADE_ANIMATION, {5, std::string("Run"), 0.1f, 1.0f}},
        {"a clip that is no text", Orvek_Command::CROSS_FADE_ANIMATION, {5, 7, 0.1f, 1.0f, 0}},
        {"no pose", Orvek_Command::PLAYER_TRANSFORM, {}},
        {"no attack record", Orvek_Command::PLAYER_HURT, {1, 2}},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of what is expected, so only a refusal that was really reported
        // passes.
        bool read = true;
        RoundTrip(c.command, c.values, &read);
        EXPECT_FALSE(read) << c.what;
    }
}

// Each case writes its body straight into the object instead of calling the payload's Package,
// since a peer need not have used it. The bodies are kept right but for the one thing the case
// names, so that a refusal points to the check it is meant for.
TEST(CoopCommands, APeersSpoiltBodyIsRefusedWhole) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto datas = [](std::function<void(net::TypedArray&)> fill) {
        auto a = net::TypedArray::NewInstance();
        fill(*a);
        return a;
    };
    // The layout of a pose: six floats for position and angles, the id as an int, the ping as a
    // double. Only the first float and the id vary, so pose(nan, 1) is right but for its x.
    auto pose = [&](float x, int id) {
        return datas([=](net::TypedArray& a) {
            for (float v : {x, 0.f, 0.f, 0.f, 0.f, 0.f}) a.AddFloat(v);
            a.AddInt(id);
            a.AddDouble(0);
        });
    };
    auto attack = [](int stone, int level, bool shortArray) {
        AttackInfo info;
        info.stoneIndex = stone;
        info.stoneLevel = level;
        auto a = PackageAttackInfo(info);
        // Index 15 is the last of sixteen elements, so fifteen remain.
        if (shortArray) a->RemoveElementAt(15);
        return a;
    };
    struct Case {
        const char* what;
        Orvek_Command command;
        std::function<void(net::TypedObject&)> body;
    };
    // The bodies that capture by reference use the builders above and run only in the loop below,
    // so the builders must live as long as the table is used.
    const Case cases[] = {
        {"a position that is not a number", Orvek_Command::PLAYER_TRANSFORM,
         [&](net::TypedObject& o) { o.PutTypedArray("datas", pose(nan, 1)); }},
        {"an infinite position", Orvek_Command::ENEMY_TRANSFORM,
         [&](net::TypedObject& o) { o.PutTypedArray("datas", pose(inf, 1)); }},
        {"a pose array too short", Orvek_Command::PLAYER_TRANSFORM,
         [&](net::TypedObject& o) { o.PutTypedArray("datas", datas([](net::TypedArray& a) { a.AddFloat(1); })); }},
        {"an id that is a text", Orvek_Command::INSTANTIATE_ENEMY,
         [](net::TypedObject& o) {
             o.PutUtfString("EnemyID", "7");
             o.PutUtfString("UnitName", "Monster_1");
         }},
        {"a missing unit name", Orvek_Command::INSTANTIATE_ENEMY, [](net::TypedObject& o) { o.PutInt("EnemyID", 7); }},
        {"enemy ids as a text", Orvek_Command::ASSIGN_ENEMY,
         [](net::TypedObject& o) {
             o.PutInt("UserID", 1);
             o.PutUtfString("EnemyIDs", "1,2");
             o.PutBool("IsReassign", false);
         }},
        {"a character type out of range", Orvek_Command::STOP_ANIMATION,
         [&](net::TypedObject& o) {
             o.PutTypedArray("datas", datas([](net::TypedArray& a) {
                                 a.AddInt(1);
                                 a.AddUtfString("");
                                 // ENEMY is 1 in the round trip above; 2 names no character.
                                 a.AddInt(2);
                             }));
         }},
        {"a hit point value that is not a number", Orvek_Command::ENEMY_ATTRIBUTE,
         [&](net::TypedObject& o) {
             o.PutInt("UID", 1);
             o.PutInt("Type", 0);
             o.PutTypedArray("Value", datas([=](net::TypedArray& a) { a.AddFloat(nan); }));
         }},
        {"an unknown attribute", Orvek_Command::ENEMY_ATTRIBUTE,
         [&](net::TypedObject& o) {
             o.PutInt("UID", 1);
             // Type 0 is the hit points; 3 names no attribute, while the value itself is well
             // formed.
             o.PutInt("Type", 3);
             o.PutTypedArray("Value", datas([](net::TypedArray& a) { a.AddFloat(1); }));
         }},
        {"an element stone out of range", Orvek_Command::ENEMY_HURT,
         [&](net::TypedObject& o) {
             o.PutInt("UID", 1);
             o.PutInt("UserID", 2);
             o.PutInt("Level", 1);
             o.PutTypedArray("AttackInfo", attack(9, 1, false));
         }},
        {"a stone level past the wheel", Orvek_Command::PLAYER_HURT,
         [&](net::TypedObject& o) {
             o.PutInt("EnemyID", 1);
             o.PutInt("Level", 1);
             o.PutTypedArray("AttackInfo", attack(0, 13, false));
         }},
        {"an attack record of fifteen", Orvek_Command::PLAYER_HURT,
         [&](net::TypedObject& o) {
             o.PutInt("EnemyID", 1);
             o.PutInt("Level", 1);
             o.PutTypedArray("AttackInfo", attack(0, 1, true));
         }},
        {"light paths as one text", Orvek_Command::BIND_WEAPON_LIGHT,
         [](net::TypedObject& o) { o.PutUtfString("LightPaths", "x"); }},
    };
    for (const Case& c : cases) {
        net::TypedObject obj;
        // A good envelope comes first, so a false from Unpackage can only be due to the body.
        obj.PutDouble("st", 10);
        obj.PutShort("c", static_cast<std::int16_t>(c.command));
        c.body(obj);
        auto payload = Orvek_CommandDatasFactory::CreateCommandDatas(static_cast<int>(c.command));
        EXPECT_FALSE(payload->Unpackage(obj)) << c.what;
    }
    // A send time that is not finite spoils even a command with no body.
    net::TypedObject obj;
    obj.PutDouble("st", std::nan(""));
    EXPECT_FALSE(Orvek_CommandDatasFactory::CreateCommandDatas(0)->Unpackage(obj));
}

// The ids run from 0 to 19 without a gap, and the factory gives null just outside them. A new
// command needs its class in the factory and both uses of 20 here raised.
TEST(CoopCommands, OnlyTheTwentyCommandsHavePayloads) {
    for (int c = 0; c < 20; ++c) {
        auto payload = Orvek_CommandDatasFactory::CreateCommandDatas(c);
        // ASSERT rather than EXPECT, because a null payload would be dereferenced on the next
        // line.
        ASSERT_TRUE(payload) << c;
        EXPECT_EQ(static_cast<int>(payload->Command()), c);
    }
    EXPECT_FALSE(Orvek_CommandDatasFactory::CreateCommandDatas(20));
    EXPECT_FALSE(Orvek_CommandDatasFactory::CreateCommandDatas(-1));
}

}  // namespace
