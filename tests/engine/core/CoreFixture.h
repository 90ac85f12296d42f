/*
 * Shared base for the core tests: a fixture that resets the scene around each test, and components
 * that write their lifecycle calls to one common trace. Tests compare that trace with the order
 * they expect.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> t;
    return t;
}

// Every test starts from an empty scene and fresh static state.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes first because it can destroy leftover probes, whose last calls would
        // otherwise land in the new test's trace.
        engine::Scene::Reset();
        trace.clear();
    }
    void TearDown() override { engine::Scene::Reset(); }

    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine::Scene::Frame(dt);
    }

    std::vector<std::string>& trace = Trace();
};

// Records every lifecycle call as "<id>.<Call>" and runs optional actions.
class Probe : public engine::Component {
public:
    explicit Probe(std::string id) : id_(std::move(id)) {}

    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", nullptr); }
    void Start() override { Record("Start", nullptr); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", nullptr); }
    void OnDisable() override { Record("OnDisable", nullptr); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

    std::function<void(Probe*)> onAwake, onUpdate, onDestroy;

private:
    // The call is noted before its action runs, so whatever the action sets off appears after it
    // in the trace.
    void Record(const char* what, const std::function<void(Probe*)>& then) {
        Trace().push_back(id_ + "." + what);
        if (then) then(this);
    }
    std::string id_;
};

// Each N makes a component type of its own with that executionOrder.
template <int N>
class OrderedProbe : public Probe {
public:
    static constexpr int executionOrder = N;
    using Probe::Probe;
};
