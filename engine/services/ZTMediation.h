#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/RewardedBackend.h"

namespace engine {

// Stand-in for the publisher's ad mediation. Each rewarded request goes to the current
// backend; the caller's callback runs exactly once, on the main thread, with true only when
// the advertisement was watched to the end. Requests are kept for the debug screen.
class ZTMediation {
public:
    enum class RequestStatus { showing, watched, notWatched, refused, abandoned };
    struct AdRequest {
        int id = 0;
        std::string placement;
        double requestedAt = 0;  // real time since start, seconds
        double answeredAt = -1;
        RequestStatus status = RequestStatus::showing;
    };
    static constexpr std::size_t kKeptRequests = 50;

    // Refused (false at once) while another advertisement is still showing.
    static void ShowRewarded(std::function<void(bool)> rewardedCallback, const std::string& placementName);
    static bool isShowing();

    // Null restores the default: a script that answers "watched" at once.
    static void SetBackend(std::shared_ptr<RewardedBackend> backend);
    static RewardedBackend& backend();

    // Driven once per frame by the scene; tests may call it directly.
    static void Tick(float unscaledDeltaTime);

    // Oldest first.
    static const std::deque<AdRequest>& RecentRequests();
    static const char* StatusName(RequestStatus status);

    // Opens the mediation debugging screen; the window sets what that shows.
    static void ShowMediationDebugger();
    static void SetDebuggerHandler(std::function<void()> handler);
    static bool debuggerRequested();
    static void ClearDebuggerRequest();
};

}  // namespace engine
