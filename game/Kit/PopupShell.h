#pragma once
// The shell the menus' popups share: a dimmed root with a titled window, scroll lists, card
// roots, reward cells and the popups' colours.
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
enum class TextAnchor;
}  // namespace engine

class RewardCell;

namespace popupshell {
// The engine's names every popup builder uses; `using namespace popupshell` brings them in.
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Text;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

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
    engine::Button* close = nullptr;
};

// A dimmed full-screen root with a titled window, a close button and a body area. The root
// starts inactive so every component below is set up before it wakes.
Shell MakeShell(engine::Transform* parent, const std::string& name, const std::string& title,
                engine::Vector2 size);
void OnClose(const Shell& shell, std::function<void()> handler);

// The popup component on the shell's root: its window slides in, its close button closes it.
template <class Popup>
Popup* AddPopup(const Shell& shell) {
    auto* popup = shell.root->AddComponent<Popup>();
    OnClose(shell, [popup] { popup->ClosePopupButton(); });
    popup->popup = shell.window;
    return popup;
}
// Wakes the finished popup (which closes itself) and returns its root.
engine::GameObject* Finish(const Shell& shell);
// A vertical scroll view over `parent`; returns the content box that grows with its rows.
engine::RectTransform* ScrollList(engine::Transform* parent, float spacing, bool grid = false);
engine::GameObject* CardRoot(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                             engine::Color color = kCard);

// A card template's root (CardRoot) with its cell component.
template <class Cell>
Cell* MakeCard(const std::string& name, engine::Transform* parent, engine::Vector2 size) {
    return CardRoot(name, parent, size)->AddComponent<Cell>();
}

// A card's left-aligned title (white, from its top edge) and subtitle (gold, from its bottom).
struct TextBox {
    engine::Vector2 size;
    engine::Vector2 position;
    int fontSize;
};
std::pair<engine::Text*, engine::Text*> CardTitles(engine::Transform* card, TextBox title, TextBox subtitle);
// Icon and amount side by side.
RewardCell* MakeRewardCell(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position,
                           int fontSize = 40);
}  // namespace popupshell
