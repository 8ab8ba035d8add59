#pragma once
// The co-op command protocol: twenty commands, each one typed object with the envelope "st" (the sender's network
// time in ms) and "c" (the command number), then the command's own keys. A payload object packs itself from the
// sender's positional values and reads itself back on arrival.
//
// What arrives is a peer's word, so reading is strict: a key that is missing or of another kind, a number that is
// not finite, or a sub-array that is too short makes Unpackage answer false, and the transport drops the message.
// Whether the named avatar, monster or clip exists is the receiving component's check.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/core/drops/attack_info.h"
#include "net/typed_object.h"

namespace net {
class RNetUser;
}

enum class Orvek_Command : int {
    START_GAME = 0,
    PLAYER_TRANSFORM = 1,
    ENEMY_TRANSFORM = 2,
    PUT_ON_EQUIP = 3,
    TAKE_OFF_EQUIP = 4,
    CROSS_FADE_ANIMATION = 5,
    STOP_ANIMATION = 6,
    INSTANTIATE_PLAYER = 7,
    INSTANTIATE_ENEMY = 8,
    ASSIGN_ENEMY = 9,
    TAKE_MEDICINE = 10,
    BIND_WEAPON_LIGHT = 11,
    BIND_EQUIP_EFFECT = 12,
    PLAYER_HURT = 13,
    ENEMY_HURT = 14,
    ENEMY_ATTRIBUTE = 15,
    KICK_PLAYER = 16,
    QUEST_UPDATE = 17,
    PLAYER_REVIVE = 18,
    PLAYER_REVIVEOTHER = 19,
    MAX_COUNT = 20,
};

/// One positional value handed to Send; each command fixes the order and kinds of its values.
using CommandValue = std::variant<int, float, double, bool, std::string, glm::vec3, std::vector<int>,
                                  std::vector<std::string>, AttackInfo>;
using CommandValues = std::vector<CommandValue>;

/// Whether an id in an animation command names a member or a monster.
enum class CharacterType : int { PLAYER = 0, ENEMY = 1 };

/// Base of every command payload. The transport fills the sender and the send time on arrival.
class Orvek_CommandDatas {
public:
    virtual ~Orvek_CommandDatas() = default;

    double m_sendTimestamp = 0;  // the sender's network time in ms at packing
    std::shared_ptr<net::RNetUser> m_sender;
    Orvek_Command m_command = Orvek_Command::MAX_COUNT;

    Orvek_Command Command() const { return m_command; }
    /// Writes the envelope, then the command's keys when the values are complete and of the right kinds.
    virtual void Package(net::TypedObject& obj, const CommandValues& values) const;
    /// False when the body is malformed; the payload is then dropped.
    virtual bool Unpackage(const net::TypedObject& obj);
    /// The sender's user id, -1 without one.
    int SenderId() const;

protected:
    void PackageEnvelope(net::TypedObject& obj) const;
};

struct Orvek_StartGameDatas : Orvek_CommandDatas {};
struct Orvek_InstantiatePlayerDatas : Orvek_CommandDatas {};
struct Orvek_KickPlayerDatas : Orvek_CommandDatas {};
struct Orvek_PlayerReviveDatas : Orvek_CommandDatas {};

/// A member's avatar pose (PLAYER_TRANSFORM) or a monster's (ENEMY_TRANSFORM); m_uID is the user or enemy id.
struct Orvek_TransformDatas : Orvek_CommandDatas {
    glm::vec3 m_position{0};
    glm::quat m_rotation{1, 0, 0, 0};
    glm::vec3 m_euler{0};
    int m_uID = -1;
    double m_averagePing = 0;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};
struct Orvek_PlayerTransformDatas : Orvek_TransformDatas {};
struct Orvek_EnemyTransformDatas : Orvek_TransformDatas {};

struct Orvek_PutOnEquipDatas : Orvek_CommandDatas {
    std::string m_path;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

struct Orvek_TakeOffEquipDatas : Orvek_CommandDatas {
    std::string m_name;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

struct Orvek_CrossFadeAnimationDatas : Orvek_CommandDatas {
    int m_uID = -1;
    std::string m_animName;
    float m_fadeLength = 0;
    float m_speed = 1;
    CharacterType m_characterType = CharacterType::PLAYER;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

struct Orvek_StopAnimationDatas : Orvek_CommandDatas {
    int m_uID = -1;
    std::string m_animName;  // empty: every clip of the character
    CharacterType m_characterType = CharacterType::PLAYER;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

struct Orvek_InstantiateEnemyDatas : Orvek_CommandDatas {
    int m_enemyID = -1;
    std::string m_unitName;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

struct Orvek_AssignEnemyDatas : Orvek_CommandDatas {
    int m_userID = -1;
    std::vector<int> m_enemyIDs;
    bool m_isReassign = false;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

struct Orvek_TakeMedicineDatas : Orvek_CommandDatas {
    int m_addHP = 0;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

struct Orvek_BindWeaponLightDatas : Orvek_CommandDatas {
    std::vector<std::string> m_lightPaths;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

struct Orvek_BindEquipEffectDatas : Orvek_CommandDatas {
    std::vector<std::string> m_serials;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

/// A monster's hit on a member's avatar, sent to that member alone.
struct Orvek_PlayerHurtDatas : Orvek_CommandDatas {
    int m_enemyID = -1;
    int m_level = 0;
    AttackInfo m_attackInfo;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

/// A member's hit on a monster: m_uID the monster, m_userID the attacker.
struct Orvek_EnemyHurtDatas : Orvek_CommandDatas {
    int m_uID = -1;
    int m_userID = -1;
    int m_level = 0;
    AttackInfo m_attackInfo;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

struct Orvek_EnemyAttributeDatas : Orvek_CommandDatas {
    enum class Type : int { HP = 0 };
    struct Value {
        float hp = 0;
    };
    int m_uID = -1;
    Type m_type = Type::HP;
    Value m_value;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

struct Orvek_QuestUpdateDatas : Orvek_CommandDatas {
    int m_enemyID = -1;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

struct Orvek_PlayerReviveOtherDatas : Orvek_CommandDatas {
    int m_uID = -1;
    void Package(net::TypedObject& obj, const CommandValues& values) const override;
    bool Unpackage(const net::TypedObject& obj) override;
};

/// The attack record as a 16-element array, and back; false for a short or mistyped array.
std::shared_ptr<net::TypedArray> PackageAttackInfo(const AttackInfo& info);
bool UnpackageAttackInfo(const net::TypedArray& array, AttackInfo& info);

struct Orvek_CommandDatasFactory {
    /// A new payload of the command's class, or null for a number outside 0 to 19.
    static std::shared_ptr<Orvek_CommandDatas> CreateCommandDatas(int command);
};
