#pragma once
// The shell the menus' popups share: a dimmed root with a titled window, scroll lists, card
// roots, reward cells and the popups' colours.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class RewardCell;

namespace popupshell {
inline constexpr engine::Color kWindow = engine::Color::FromBytes(46, 38, 82);
inline constexpr engine::Color kCard = engine::Color::FromBytes(72, 62, 120);
inline constexpr engine::Color kGreen = engine::Color::FromBytes(70, 190, 90);
inline constexpr engine::Color kBlue = engine::Color::FromBytes(60, 130, 230);
inline constexpr engine::Color kOrange = engine::Color::FromBytes(240, 150, 40);
inline constexpr engine::Color kGrey = engine::Color::FromBytes(110, 110, 120);
inline constexpr engine::Color kGold = engine::Color::FromBytes(255, 215, 90);
constexpr float kWindowWidth = 1040;
constexpr float kListWidth = 960;

struct Shell {
    engine::GameObject* root = nullptr;
    engine::RectTransform* window = nullptr;
    engine::Transform* body = nullptr;
};

// A dimmed full-screen root with a titled window, a close button and a body area. The root
// starts inactive so every component below is set up before it wakes.
Shell MakeShell(engine::Transform* parent, const std::string& name, const std::string& title,
                engine::Vector2 size, std::function<void()> onClose);
// A vertical scroll view over `parent`; returns the content box that grows with its rows.
engine::RectTransform* ScrollList(engine::Transform* parent, float spacing, bool grid = false);
engine::GameObject* CardRoot(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                             engine::Color color = kCard);
// Icon and amount side by side.
RewardCell* MakeRewardCell(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position,
                           int fontSize = 40);
}  // namespace popupshell
