#pragma once
// Counts what happened in this run (challenges, modes, boxes, claims, upgrades) for the
// headless state line; the save record holds only where play stands, not how it got there.
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Utility/LiveInstance.h"

class SessionCounters : public engine::Component, private LiveInstance<SessionCounters> {
public:
    static SessionCounters* Instance() { return LiveInstance<SessionCounters>::Live(); }

    long summons = 0;
    long challengesWon = 0;
    long challengesLost = 0;
    long feverModes = 0;
    long bankModes = 0;
    long boxesOpened = 0;  // boxes, not purchases: a pack of ten counts ten
    long missionsClaimed = 0;
    long statUpgrades = 0;
    long equippableChanges = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Adds the counters and the save record's picture (level, object, resources, equipment).
    static void Describe(nlohmann::json& state);

private:
    engine::Subscriptions subscriptions_;
    bool feverWasActive_ = false;
};
