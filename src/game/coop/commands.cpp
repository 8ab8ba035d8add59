/*
 * Defines how co-op commands look on the wire. For sending, the factory makes the payload class
 * for a command and its Package writes an envelope, then the caller's values; on arrival the same
 * class's Unpackage reads them back into members and answers false if anything is missing or out
 * of range. Bodies come as named fields or as one array under "datas" read by position, so there
 * the writer's order and the reader's indexes must change together. Values collects the caller's
 * arguments in the order each Package asks for them, so callers depend on that order as well.
 */
#include "game/coop/commands.h"

#include <cmath>

#include "engine/scene/rotation.h"
#include "game/coop/field_reader.h"
#include "net/room_model.h"
#include "net/typed_array.h"

using coop::ElementReader;
using coop::FieldReader;

namespace {

// The values of one command, taken in order; a missing value or one of another kind spoils the whole set, and
// the command then travels with its envelope only.
class Values {
public:
    // Keeps a reference, so the caller's list must outlive this reader; the Package methods use it
    // only within their own call.
    explicit Values(const CommandValues& values) : values(values) {}
    // Once a value has failed this stays false, so a Package can take all its values in a row and
    // ask once before writing any of them.
    bool ok() const { return good; }

    // Takes the next value and moves on even when its kind is wrong. An exact match is returned as
    // it is; for a numeric T, an int, float or double is converted, so Next<float>() on the int 3
    // gives 3.0 and Next<int>() on 2.5 gives 2. A bool must be handed as a bool, and strings and
    // lists have no conversion either.
    template <typename T>
    T Next() {
        if (at >= values.size()) {
            good = false;
            return T{};
        }
        const CommandValue& v = values[at++];
        if (const T* typed = std::get_if<T>(&v)) return *typed;
        // Numbers may be handed as any numeric kind, as a caller writes them.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (const int* i = std::get_if<int>(&v)) return static_cast<T>(*i);
            if (const float* f = std::get_if<float>(&v)) return static_cast<T>(*f);
            if (const double* d = std::get_if<double>(&v)) return static_cast<T>(*d);
        }
        good = false;
        return T{};
    }

private:
    const CommandValues& values;
    std::size_t at = 0;
    bool good = true;
};

// Takes three array slots, which the reader must count when it indexes whatever follows.
void AddVec(net::TypedArray& a, const glm::vec3& v) {
    a.AddFloat(v.x);
    a.AddFloat(v.y);
    a.AddFloat(v.z);
}

}  // namespace

// Only Deliver sets m_sender, so a payload made for sending answers -1.
int Orvek_CommandDatas::SenderId() const { return m_sender ? m_sender->Id() : -1; }

// Deliver reads "c" as a short before any payload exists, to know which class to make, so a
// command's number must fit in 16 bits and this key must stay the same for every command.
void Orvek_CommandDatas::PackageEnvelope(net::TypedObject& obj) const {
    obj.PutDouble("st", m_sendTimestamp);
    obj.PutShort("c", static_cast<std::int16_t>(m_command));
}

// For commands whose payload class does not override it: the values are ignored and the envelope
// is the whole message.
void Orvek_CommandDatas::Package(net::TypedObject& obj, const CommandValues&) const { PackageEnvelope(obj); }

// Reads the time through get_if, so a value of another kind gives false instead of an exception,
// as do a missing, NaN or infinite one. The command is not read again, since the factory has
// already set it.
bool Orvek_CommandDatas::Unpackage(const net::TypedObject& obj) {
    const net::TypedDataWrapper* st = obj.ContainsKey("st") ? &obj.GetData("st") : nullptr;
    const double* time = st ? std::get_if<double>(&st->Data()) : nullptr;
    if (!time || !std::isfinite(*time)) return false;
    m_sendTimestamp = *time;
    return true;
}

void Orvek_TransformDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    // The player's values lead with the pose, the monster's with its id.
    const bool enemy = m_command == Orvek_Command::ENEMY_TRANSFORM;
    // Next consumes in call order, so the id has to be taken at its own place in the caller's
    // list: first for a monster, after position and angles for a player. Both kinds then share one
    // array layout.
    int id = enemy ? v.Next<int>() : 0;
    glm::vec3 position = v.Next<glm::vec3>();
    glm::vec3 euler = v.Next<glm::vec3>();
    if (!enemy) id = v.Next<int>();
    double ping = v.Next<double>();
    // Leaving here sends no "datas", and the receiver's Unpackage then answers false, so a wrongly
    // built call ends as a dropped message rather than a pose of zeros.
    if (!v.ok()) return;
    auto datas = net::TypedArray::NewInstance();
    AddVec(*datas, position);
    AddVec(*datas, euler);
    datas->AddInt(id);
    datas->AddDouble(ping);
    obj.PutTypedArray("datas", datas);
}

bool Orvek_TransformDatas::Unpackage(const net::TypedObject& obj) {
    if (!Orvek_CommandDatas::Unpackage(obj)) return false;
    FieldReader f(obj);
    // The eight slots are position in 0 to 2, angles in 3 to 5, the id in 6 and the ping in 7.
    auto datas = f.Array("datas", 8);
    if (!datas) return false;
    ElementReader e(*datas);
    m_position = {e.Float(0), e.Float(1), e.Float(2)};
    m_euler = {e.Float(3), e.Float(4), e.Float(5)};
    m_uID = e.Int(6);
    m_averagePing = e.Double(7);
    // Members may already hold part of the message when this fails, so a payload whose Unpackage
    // answered false must be thrown away, as Deliver does. The rotation is not sent; it is worked
    // out from the angles once they are known to be good.
    if (!e.ok()) return false;
    m_rotation = engine::QuatFromEuler(m_euler);
    return true;
}

void Orvek_PutOnEquipDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    std::string path = v.Next<std::string>();
    if (v.ok()) obj.PutUtfString("Path", path);
}

// The field is read first and the envelope and reader are checked at the end, so m_path may be set
// even when the answer is false. The other payloads with named fields and no array follow the same
// pattern.
bool Orvek_PutOnEquipDatas::Unpackage(const net::TypedObject& obj) {
    FieldReader f(obj);
    m_path = f.Text("Path");
    return Orvek_CommandDatas::Unpackage(obj) && f.ok();
}

void Orvek_TakeOffEquipDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    std::string name = v.Next<std::string>();
    if (v.ok()) obj.PutUtfString("Name", name);
}

bool Orvek_TakeOffEquipDatas::Unpackage(const net::TypedObject& obj) {
    FieldReader f(obj);
    m_name = f.Text("Name");
    return Orvek_CommandDatas::Unpackage(obj) && f.ok();
}

// The caller's order is also the slot order: id in 0, clip in 1, fade length in 2, speed in 3 and
// character type in 4.
void Orvek_CrossFadeAnimationDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    int id = v.Next<int>();
    std::string clip = v.Next<std::string>();
    float fade = v.Next<float>();
    float speed = v.Next<float>();
    int type = v.Next<int>();
    if (!v.ok()) return;
    auto datas = net::TypedArray::NewInstance();
    datas->AddInt(id);
    datas->AddUtfString(clip);
    datas->AddFloat(fade);
    datas->AddFloat(speed);
    datas->AddInt(type);
    obj.PutTypedArray("datas", datas);
}

bool Orvek_CrossFadeAnimationDatas::Unpackage(const net::TypedObject& obj) {
    if (!Orvek_CommandDatas::Unpackage(obj)) return false;
    FieldReader f(obj);
    auto datas = f.Array("datas", 5);
    if (!datas) return false;
    ElementReader e(*datas);
    m_uID = e.Int(0);
    m_animName = e.Text(1);
    m_fadeLength = e.Float(2);
    m_speed = e.Float(3);
    int type = e.Int(4);
    // Authorised later decides by the character type whether the id must be the sender's, so a
    // number other than 0 or 1 is refused before the cast. A fade of 0 passes and a negative one
    // does not; the speed's sign is left open.
    if (!e.ok() || type < 0 || type > 1 || m_fadeLength < 0) return false;
    m_characterType = static_cast<CharacterType>(type);
    return true;
}

void Orvek_StopAnimationDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    int id = v.Next<int>();
    std::string clip = v.Next<std::string>();
    int type = v.Next<int>();
    if (!v.ok()) return;
    auto datas = net::TypedArray::NewInstance();
    datas->AddInt(id);
    datas->AddUtfString(clip);
    datas->AddInt(type);
    obj.PutTypedArray("datas", datas);
}

// The array is shorter than the cross fade's: the character type sits in slot 2 here, not 4, and
// has the same limits.
bool Orvek_StopAnimationDatas::Unpackage(const net::TypedObject& obj) {
    if (!Orvek_CommandDatas::Unpackage(obj)) return false;
    FieldReader f(obj);
    auto datas = f.Array("datas", 3);
    if (!datas) return false;
    ElementReader e(*datas);
    m_uID = e.Int(0);
    m_animName = e.Text(1);
    int type = e.Int(2);
    if (!e.ok() || type < 0 || type > 1) return false;
    m_characterType = static_cast<CharacterType>(type);
    return true;
}

// Named fields are found by key, so the order of the two Puts is free, but callers must still hand
// the id before the unit name.
void Orvek_InstantiateEnemyDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    int id = v.Next<int>();
    std::string unit = v.Next<std::string>();
    if (!v.ok()) return;
    obj.PutInt("EnemyID", id);
    obj.PutUtfString("UnitName", unit);
}

bool Orvek_InstantiateEnemyDatas::Unpackage(const net::TypedObject& obj) {
    FieldReader f(obj);
    m_enemyID = f.Int("EnemyID");
    m_unitName = f.Text("UnitName");
    return Orvek_CommandDatas::Unpackage(obj) && f.ok();
}

void Orvek_AssignEnemyDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    int user = v.Next<int>();
    auto ids = v.Next<std::vector<int>>();
    // Needs a real bool: handing 0 or 1 as an int spoils the set, and the ids and user would not
    // be sent either.
    bool reassign = v.Next<bool>();
    if (!v.ok()) return;
    obj.PutInt("UserID", user);
    obj.PutIntArray("EnemyIDs", ids);
    obj.PutBool("IsReassign", reassign);
}

bool Orvek_AssignEnemyDatas::Unpackage(const net::TypedObject& obj) {
    FieldReader f(obj);
    m_userID = f.Int("UserID");
    m_enemyIDs = f.Ints("EnemyIDs");
    m_isReassign = f.Bool("IsReassign");
    return Orvek_CommandDatas::Unpackage(obj) && f.ok();
}

void Orvek_TakeMedicineDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    int hp = v.Next<int>();
    if (v.ok()) obj.PutInt("AddHP", hp);
}

bool Orvek_TakeMedicineDatas::Unpackage(const net::TypedObject& obj) {
    FieldReader f(obj);
    m_addHP = f.Int("AddHP");
    return Orvek_CommandDatas::Unpackage(obj) && f.ok();
}

void Orvek_BindWeaponLightDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    // The paths come as one list value, not as separate values; an empty list is valid and is sent
    // as an empty array.
    auto paths = v.Next<std::vector<std::string>>();
    if (v.ok()) obj.PutUtfStringArray("LightPaths", paths);
}

bool Orvek_BindWeaponLightDatas::Unpackage(const net::TypedObject& obj) {
    FieldReader f(obj);
    m_lightPaths = f.Texts("LightPaths");
    return Orvek_CommandDatas::Unpackage(obj) && f.ok();
}

void Orvek_BindEquipEffectDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    auto serials = v.Next<std::vector<std::string>>();
    if (v.ok()) obj.PutUtfStringArray("Serials", serials);
}

bool Orvek_BindEquipEffectDatas::Unpackage(const net::TypedObject& obj) {
    FieldReader f(obj);
    m_serials = f.Texts("Serials");
    return Orvek_CommandDatas::Unpackage(obj) && f.ok();
}

// Fills 16 slots: hit count and power in 0 and 1, a flag in 2, the stone's index and level in 3
// and 4, ten floats in 5 to 14 and the kill flag in 15. The order of the braced list must match
// the pointer list in UnpackageAttackInfo; swapping two floats on one side would decode without an
// error.
std::shared_ptr<net::TypedArray> PackageAttackInfo(const AttackInfo& a) {
    auto out = net::TypedArray::NewInstance();
    out->AddFloat(a.hitCount);
    out->AddFloat(a.ap);
    out->AddBool(a.bIgnoreDp);
    out->AddInt(a.stoneIndex);
    out->AddInt(a.stoneLevel);
    for (float f : {a.numbTime, a.faintTime, a.pushBackDistance, a.pushBackDirNX, a.pushBackDirNY, a.pushBackDirNZ,
                    a.axeProCoef, a.bluntProCoef, a.swordProCoef, a.goldDropAdjust})
        out->AddFloat(f);
    out->AddBool(a.bKillImmediately);
    return out;
}

bool UnpackageAttackInfo(const net::TypedArray& array, AttackInfo& a) {
    // A longer array passes and its extra elements are ignored; a shorter one is refused before
    // anything is read.
    if (array.Size() < 16) return false;
    ElementReader e(array);
    // Decoding goes into a local copy, so on failure the caller's AttackInfo keeps its former
    // contents.
    AttackInfo r;
    r.hitCount = e.Float(0);
    r.ap = e.Float(1);
    r.bIgnoreDp = e.Bool(2);
    r.stoneIndex = e.Int(3);
    r.stoneLevel = e.Int(4);
    float* floats[] = {&r.numbTime,      &r.faintTime,  &r.pushBackDistance, &r.pushBackDirNX, &r.pushBackDirNY,
                       &r.pushBackDirNZ, &r.axeProCoef, &r.bluntProCoef,     &r.swordProCoef,  &r.goldDropAdjust};
    // The pointer at i takes slot 5 + i: numbTime from 5 and, at i = 9, goldDropAdjust from 14,
    // which leaves 15 for the last flag.
    for (int i = 0; i < 10; ++i) *floats[i] = e.Float(5 + i);
    r.bKillImmediately = e.Bool(15);
    // An element outside the four stones or a level outside the wheel would index past the element tables.
    if (!e.ok() || r.stoneIndex < -1 || r.stoneIndex > 3 || r.stoneLevel < 0 || r.stoneLevel > 12) return false;
    a = r;
    return true;
}

void Orvek_PlayerHurtDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    int enemy = v.Next<int>();
    int level = v.Next<int>();
    AttackInfo info = v.Next<AttackInfo>();
    if (!v.ok()) return;
    obj.PutInt("EnemyID", enemy);
    obj.PutInt("Level", level);
    obj.PutTypedArray("AttackInfo", PackageAttackInfo(info));
}

bool Orvek_PlayerHurtDatas::Unpackage(const net::TypedObject& obj) {
    FieldReader f(obj);
    m_enemyID = f.Int("EnemyID");
    m_level = f.Int("Level");
    auto info = f.Array("AttackInfo", 16);
    // The order of the tests matters: info is dereferenced only after f.ok() has confirmed the
    // field reads.
    return Orvek_CommandDatas::Unpackage(obj) && f.ok() && UnpackageAttackInfo(*info, m_attackInfo);
}

// The second value is the attacker's user id. Authorised compares it with the sender, so a player
// must pass its own id here or the others drop the command.
void Orvek_EnemyHurtDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    int enemy = v.Next<int>();
    int user = v.Next<int>();
    int level = v.Next<int>();
    AttackInfo info = v.Next<AttackInfo>();
    if (!v.ok()) return;
    obj.PutInt("UID", enemy);
    obj.PutInt("UserID", user);
    obj.PutInt("Level", level);
    obj.PutTypedArray("AttackInfo", PackageAttackInfo(info));
}

bool Orvek_EnemyHurtDatas::Unpackage(const net::TypedObject& obj) {
    FieldReader f(obj);
    m_uID = f.Int("UID");
    m_userID = f.Int("UserID");
    m_level = f.Int("Level");
    auto info = f.Array("AttackInfo", 16);
    return Orvek_CommandDatas::Unpackage(obj) && f.ok() && UnpackageAttackInfo(*info, m_attackInfo);
}

// The health travels as a one-element array beside a type number. The type is not checked on
// sending, but the reader takes only 0.
void Orvek_EnemyAttributeDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    int id = v.Next<int>();
    int type = v.Next<int>();
    float hp = v.Next<float>();
    if (!v.ok()) return;
    obj.PutInt("UID", id);
    obj.PutInt("Type", type);
    auto value = net::TypedArray::NewInstance();
    value->AddFloat(hp);
    obj.PutTypedArray("Value", value);
}

bool Orvek_EnemyAttributeDatas::Unpackage(const net::TypedObject& obj) {
    if (!Orvek_CommandDatas::Unpackage(obj)) return false;
    FieldReader f(obj);
    m_uID = f.Int("UID");
    int type = f.Int("Type");
    auto value = f.Array("Value", 1);
    // Type 0 is the only one understood, so a message with type 1 is dropped whole rather than
    // having its value read as health. The test also comes before the array is dereferenced below.
    if (!f.ok() || type != 0) return false;
    ElementReader e(*value);
    m_value.hp = e.Float(0);
    m_type = Type::HP;
    return e.ok();
}

void Orvek_QuestUpdateDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    int id = v.Next<int>();
    if (v.ok()) obj.PutInt("EnemyID", id);
}

bool Orvek_QuestUpdateDatas::Unpackage(const net::TypedObject& obj) {
    FieldReader f(obj);
    m_enemyID = f.Int("EnemyID");
    return Orvek_CommandDatas::Unpackage(obj) && f.ok();
}

// Unlike the quest update, which sends its single id as a named field, this one wraps it in a
// one-element array, so the two bodies are not interchangeable.
void Orvek_PlayerReviveOtherDatas::Package(net::TypedObject& obj, const CommandValues& values) const {
    PackageEnvelope(obj);
    Values v(values);
    int id = v.Next<int>();
    if (!v.ok()) return;
    auto datas = net::TypedArray::NewInstance();
    datas->AddInt(id);
    obj.PutTypedArray("datas", datas);
}

bool Orvek_PlayerReviveOtherDatas::Unpackage(const net::TypedObject& obj) {
    if (!Orvek_CommandDatas::Unpackage(obj)) return false;
    FieldReader f(obj);
    auto datas = f.Array("datas", 1);
    if (!datas) return false;
    ElementReader e(*datas);
    m_uID = e.Int(0);
    return e.ok();
}

// Used on both sides: Pack asks by the command to send, Deliver by the number that arrived. A
// number without a case gives nullptr, so nothing is sent, or the message is dropped. A new
// command needs a case here, and its class must fit any cast that Authorised makes for it.
std::shared_ptr<Orvek_CommandDatas> Orvek_CommandDatasFactory::CreateCommandDatas(int command) {
    std::shared_ptr<Orvek_CommandDatas> made;
    switch (static_cast<Orvek_Command>(command)) {
        case Orvek_Command::START_GAME:
            made = std::make_shared<Orvek_StartGameDatas>();
            break;
        case Orvek_Command::PLAYER_TRANSFORM:
            made = std::make_shared<Orvek_PlayerTransformDatas>();
            break;
        case Orvek_Command::ENEMY_TRANSFORM:
            made = std::make_shared<Orvek_EnemyTransformDatas>();
            break;
        case Orvek_Command::PUT_ON_EQUIP:
            made = std::make_shared<Orvek_PutOnEquipDatas>();
            break;
        case Orvek_Command::TAKE_OFF_EQUIP:
            made = std::make_shared<Orvek_TakeOffEquipDatas>();
            break;
        case Orvek_Command::CROSS_FADE_ANIMATION:
            made = std::make_shared<Orvek_CrossFadeAnimationDatas>();
            break;
        case Orvek_Command::STOP_ANIMATION:
            made = std::make_shared<Orvek_StopAnimationDatas>();
            break;
        case Orvek_Command::INSTANTIATE_PLAYER:
            made = std::make_shared<Orvek_InstantiatePlayerDatas>();
            break;
        case Orvek_Command::INSTANTIATE_ENEMY:
            made = std::make_shared<Orvek_InstantiateEnemyDatas>();
            break;
        case Orvek_Command::ASSIGN_ENEMY:
            made = std::make_shared<Orvek_AssignEnemyDatas>();
            break;
        case Orvek_Command::TAKE_MEDICINE:
            made = std::make_shared<Orvek_TakeMedicineDatas>();
            break;
        case Orvek_Command::BIND_WEAPON_LIGHT:
            made = std::make_shared<Orvek_BindWeaponLightDatas>();
            break;
        case Orvek_Command::BIND_EQUIP_EFFECT:
            made = std::make_shared<Orvek_BindEquipEffectDatas>();
            break;
        case Orvek_Command::PLAYER_HURT:
            made = std::make_shared<Orvek_PlayerHurtDatas>();
            break;
        case Orvek_Command::ENEMY_HURT:
            made = std::make_shared<Orvek_EnemyHurtDatas>();
            break;
        case Orvek_Command::ENEMY_ATTRIBUTE:
            made = std::make_shared<Orvek_EnemyAttributeDatas>();
            break;
        case Orvek_Command::KICK_PLAYER:
            made = std::make_shared<Orvek_KickPlayerDatas>();
            break;
        case Orvek_Command::QUEST_UPDATE:
            made = std::make_shared<Orvek_QuestUpdateDatas>();
            break;
        case Orvek_Command::PLAYER_REVIVE:
            made = std::make_shared<Orvek_PlayerReviveDatas>();
            break;
        case Orvek_Command::PLAYER_REVIVEOTHER:
            made = std::make_shared<Orvek_PlayerReviveOtherDatas>();
            break;
        default:
            return nullptr;
    }
    // Must be set before the payload is used: Package writes it as "c", the transform payload
    // picks its value order by it, and Authorised and CallHandlerFunc choose by it.
    made->m_command = static_cast<Orvek_Command>(command);
    return made;
}
