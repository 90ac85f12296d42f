/*
 * Hands rewarded requests to one replaceable backend, one at a time, and records how each ended in
 * a bounded log. showingId marks the request in progress: ShowRewarded sets it before the backend
 * runs, and the answer, a backend change or a reset clears it. Frame ticks and resets arrive
 * through scene hooks, which the first ShowRewarded or SetBackend call installs. An answer carries
 * the id and generation of its request, so one from before a reset has no effect.
 */
#include "engine/services/ZTMediation.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/ScriptedRewardedBackend.h"

namespace engine {

namespace {
struct State {
    std::shared_ptr<RewardedBackend> backend;
    std::deque<ZTMediation::AdRequest> requests;
    int nextId = 1;
    int showingId = 0;  // 0: none
    // Bumped on reset so that an answer to a request from before it is ignored.
    int generation = 0;
    std::function<void()> debuggerHandler;
    bool debuggerRequested = false;
    bool hooked = false;
};
State& state() {
    static State s;
    return s;
}

// Null once the request has left the log. Refused requests take slots too, so the 50th one made
// during an advertisement pushes out the entry of the advertisement itself.
ZTMediation::AdRequest* Find(int id) {
    for (auto& r : state().requests)
        if (r.id == id) return &r;
    return nullptr;
}

// The reference holds only until the entry is dropped or the log cleared, so the later answer
// looks its request up by id instead.
ZTMediation::AdRequest& Record(const std::string& placement) {
    State& s = state();
    if (s.requests.size() >= ZTMediation::kKeptRequests) s.requests.pop_front();
    ZTMediation::AdRequest r;
    r.id = s.nextId++;
    r.placement = placement;
    r.requestedAt = Time::realtimeSinceStartupAsDouble();
    s.requests.push_back(r);
    return s.requests.back();
}

void EnsureHooked() {
    State& s = state();
    // A second tweens hook would advance the backend twice per frame.
    if (s.hooked) return;
    s.hooked = true;
    Scene::AddHook(FramePhase::tweens, [] { ZTMediation::Tick(Time::unscaledDeltaTime()); });
    Scene::AddHook(FramePhase::reset, [] {
        State& st = state();
        // RewardedBackend's own Abandon does nothing, so a backend may still answer later; the
        // raised generation makes that answer return early. nextId is not reset, so ids stay
        // distinct across resets.
        if (st.showingId != 0 && st.backend) st.backend->Abandon();
        st.showingId = 0;
        ++st.generation;
        st.requests.clear();
        st.debuggerRequested = false;
    });
}
}  // namespace

RewardedBackend& ZTMediation::backend() {
    State& s = state();
    if (!s.backend) s.backend = std::make_shared<ScriptedRewardedBackend>();
    return *s.backend;
}

void ZTMediation::SetBackend(std::shared_ptr<RewardedBackend> backend) {
    State& s = state();
    // The old backend has to be told before it is replaced, while s.backend still points to it.
    if (s.showingId != 0 && s.backend) {
        s.backend->Abandon();
        if (AdRequest* r = Find(s.showingId)) r->status = RequestStatus::abandoned;
        s.showingId = 0;
    }
    // A null pointer stays null until backend() is next called, which then creates the scripted
    // default.
    s.backend = std::move(backend);
    EnsureHooked();
}

bool ZTMediation::isShowing() {
    return state().showingId != 0;
}

void ZTMediation::ShowRewarded(std::function<void(bool)> rewardedCallback, const std::string& placementName) {
    EnsureHooked();
    State& s = state();
    AdRequest& request = Record(placementName);
    if (s.showingId != 0) {
        request.status = RequestStatus::refused;
        request.answeredAt = request.requestedAt;
        Log::Warning("ZTMediation: an advertisement is already showing; request for \"" + placementName +
                     "\" refused");
        if (rewardedCallback) rewardedCallback(false);
        return;
    }
    const int id = request.id;
    const int generation = s.generation;
    // Must come before Show, because a backend may answer inside it, as the scripted one does with
    // afterFrames 0. Set afterwards, the id would stay non-zero with nothing running, and later
    // requests would be refused.
    s.showingId = id;
    // Shared because std::function can be copied, and all copies must see the same flag.
    auto answered = std::make_shared<bool>(false);
    backend().Show(placementName, [id, generation, answered, cb = std::move(rewardedCallback)](bool watched) {
        State& st = state();
        if (*answered || generation != st.generation) return;
        *answered = true;
        // Cleared before the callback runs, so that the callback can request the next
        // advertisement without being refused.
        if (st.showingId == id) st.showingId = 0;
        if (AdRequest* r = Find(id)) {
            r->status = watched ? RequestStatus::watched : RequestStatus::notWatched;
            r->answeredAt = Time::realtimeSinceStartupAsDouble();
        }
        if (cb) cb(watched);
    });
}

void ZTMediation::Tick(float unscaledDeltaTime) {
    if (state().showingId != 0) backend().Tick(unscaledDeltaTime);
}

const std::deque<ZTMediation::AdRequest>& ZTMediation::RecentRequests() {
    return state().requests;
}

const char* ZTMediation::StatusName(RequestStatus status) {
    switch (status) {
        case RequestStatus::showing:
            return "showing";
        case RequestStatus::watched:
            return "watched";
        case RequestStatus::notWatched:
            return "closed early";
        case RequestStatus::refused:
            return "refused";
        case RequestStatus::abandoned:
            return "abandoned";
    }
    return "?";
}

void ZTMediation::ShowMediationDebugger() {
    State& s = state();
    // Set with or without a handler, and kept until ClearDebuggerRequest or a reset.
    s.debuggerRequested = true;
    if (s.debuggerHandler)
        s.debuggerHandler();
    else
        Log::Info("ZTMediation: debugger requested");
}

void ZTMediation::SetDebuggerHandler(std::function<void()> handler) {
    state().debuggerHandler = std::move(handler);
}
bool ZTMediation::debuggerRequested() {
    return state().debuggerRequested;
}
void ZTMediation::ClearDebuggerRequest() {
    state().debuggerRequested = false;
}

}  // namespace engine
