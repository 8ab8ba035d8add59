#pragma once
// Replication of what one member runs to the copies on the others: the pose of an avatar or a monster, and a
// monster's clips and hit points. A component learns when it starts whether it sends (the local avatar, a monster
// owned here) or follows, and a monster's components follow each re-deal through ResetDatas. Each removes its
// handlers and timer callbacks when it goes.

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/coop/commands.h"
#include "game/coop/transform_buffer.h"

class EnemyController;

/// The pose replication that avatars and monsters share.
class TransformSync : public engine::Component {
public:
    InterpolationMode m_interpolationMode = InterpolationMode::EXTRAPOLATION;
    float m_fSyncInterval = 0.1f;             // seconds between sends
    float m_extrapolationForwardTime = 1.0f;  // seconds the newest movement is carried forward at most
    double m_interpolationBackTime = 0.1;     // ms in the past a copy is shown; recomputed every frame

    int m_uID = -1;
    bool sending = false;
    TransformBuffer buffer;

    bool OnReceive(Orvek_CommandDatas& payload);
    /// One send of the current pose; answers true so that the timer repeats it.
    bool OnSend();

protected:
    virtual Orvek_Command SyncCommand() const = 0;
    /// Sets m_uID and whether this client sends.
    virtual void Identify() = 0;
    virtual CommandValues Values() const = 0;
    void StartRole();
    void StopRole();
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    bool started = false;
};

class Orvek_PlayerTransformSync : public TransformSync {
public:
    void Describe(engine::Schema& schema) override;

private:
    Orvek_Command SyncCommand() const override { return Orvek_Command::PLAYER_TRANSFORM; }
    void Identify() override;
    CommandValues Values() const override;
};

class Orvek_EnemyTransformSync : public TransformSync {
public:
    Orvek_EnemyTransformSync() { m_fSyncInterval = 0.5f; }
    /// Follows an ownership change: a monster that became owned here starts sending, one that stopped follows.
    void ResetDatas();

private:
    Orvek_Command SyncCommand() const override { return Orvek_Command::ENEMY_TRANSFORM; }
    void Identify() override;
    CommandValues Values() const override;
};

/// A monster's clips and hit points as its owner plays and sets them. A clip the copy does not have is ignored.
class Orvek_EnemySync : public engine::Component {
public:
    int m_uID = -1;
    bool m_isManagedBySelf = false;

    bool OnCrossFadeAnimation(Orvek_CommandDatas& payload);
    bool OnStopAnimation(Orvek_CommandDatas& payload);
    bool OnAttribute(Orvek_CommandDatas& payload);
    void ResetDatas();

private:
    void OnStart() override;
    void OnDestroy() override;
    EnemyController* Controller() const;
    bool started = false;
};
