#pragma once
// Plays headless runs like a patient player. On the field it holds the primary pointer while
// the wizard summons, lifts it when the object is done (a new summon needs a new press) and
// rests before stamina runs out. About once a second of game time it looks at the menus and
// does what a player would: buy the cheapest affordable upgrade, start a challenge when its
// button is offered (tapping the button and the goal popup's start), start bank mode, claim
// missions, the login gift and free gifts, open affordable boxes, wear the best equippables
// and combine copies, and pick the newest object. Menu work goes through the popups' own
// cells and buttons so every event a tap raises is raised. The tutorial's own steps, and a
// challenge's result popup, are answered by the TutorialAutoPlayer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class BankModeButton;
class ChallengeButton;
class ChallengeUI;
class DailyLoginGiftsPopup;
class EquippablesPopup;
class FreeGiftsPopup;
class GenericPopup;
class MissionsPopup;
class ObjectsPopup;
class RandomBoxPopup;

class AutoPlayer : public engine::Component {
public:
    // Somewhere on the play field of a portrait screen.
    engine::Vector2 pointerPosition{540, 960};
    bool pointerHeld = false;
    // Off: only holds on the field, as before the menus were played.
    bool playMenus = true;
    // Lift below this share of stamina and press again from the second; exhaustion would
    // cost the same wait and a warning besides.
    float restBelow = 0.04f;
    float resumeFrom = 0.6f;
    // Game seconds between looks at the menus.
    float menuInterval = 1.0f;
    // Frames a tap waits for the screen to answer.
    static constexpr int settleFrames = 6;

    void Start() override;
    void Update() override;

private:
    enum class TapStep { none, release, press, lift };

    void Hold();
    bool Busy() const;
    void Tap(engine::GameObject* target);
    bool StepTap();
    void PlayMenus();

    bool UpgradeStats();
    bool PrepareChallenge();
    bool StartBankMode();
    bool ClaimMissions();
    bool ClaimLoginGift();
    bool TakeFreeGifts();
    bool OpenBoxes();
    bool Equip();
    bool SelectNewestObject();

    template <class F>
    void WithPopupOpen(GenericPopup* popup, F&& work);

    ChallengeButton* challengeButton_ = nullptr;
    ChallengeUI* challengeUi_ = nullptr;
    BankModeButton* bankButton_ = nullptr;
    MissionsPopup* missions_ = nullptr;
    FreeGiftsPopup* freeGifts_ = nullptr;
    DailyLoginGiftsPopup* loginGifts_ = nullptr;
    RandomBoxPopup* randomBoxes_ = nullptr;
    EquippablesPopup* equippables_ = nullptr;
    ObjectsPopup* objects_ = nullptr;

    engine::Vector2 tapPosition_;
    TapStep tapStep_ = TapStep::none;
    int settle_ = 0;
    bool resting_ = false;
    float menuTimer_ = 0;
};
