#pragma once
// The tutorial's part of the scene: its manager and the overlay templates the phases name
// in `tutorialUI` ("TutorialUI_Base", "TutorialUI_Energy", "TutorialUI_Stamina").
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TutorialBuilder {
public:
    static constexpr const char* baseOverlay = "TutorialUI_Base";
    static constexpr const char* energyOverlay = "TutorialUI_Energy";
    static constexpr const char* staminaOverlay = "TutorialUI_Stamina";

    // Registers the templates with the scene's PrefabRegistry and adds the TutorialManager
    // (on `managers` when given, else on an object of its own); with `follow`, also the
    // TutorialAutoPlayer that taps what each phase asks for.
    static void Build(engine::GameObject* managers = nullptr, bool follow = false);
    static void RegisterTemplates();

    static engine::GameObject* BuildBase(engine::Transform* parent);
    static engine::GameObject* BuildEnergy(engine::Transform* parent);
    static engine::GameObject* BuildStamina(engine::Transform* parent);
};
