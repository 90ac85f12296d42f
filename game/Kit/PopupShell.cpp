/*
 * Assembles popup parts in code from UIFactory pieces. A popup starts with MakeShell, gets its
 * component and contents while the root is inactive, and is woken by Finish as the last step.
 * ScrollList and the card helpers fill the body in between; they hand back pointers to the pieces
 * whose contents the caller still has to set.
 */
#include "game/Kit/PopupShell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/Kit/RewardCell.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"

namespace popupshell {

// Widths follow the window: at 1040 the title bar is 1000 wide and the title text 840, which keeps
// long titles clear of the close button's corner.
Shell MakeShell(Transform* parent, const std::string& name, const std::string& title, Vector2 size) {
    Shell s;
    RectTransform* root = UIFactory::Fill(name, parent);
    s.root = root->gameObject();
    s.root->SetActive(false);
    UIFactory::AddImage(root, Color{0, 0, 0, 0.55f});
    s.window = UIFactory::Box("Window", &root->transform(), {0.5f, 0.5f}, size, {0, -60});
    UIFactory::AddImage(s.window, kWindow, UISprites::RoundedBox());
    UIFactory::Picture("TitleBar", &s.window->transform(), {0.5f, 1}, {size.x - 40, 110}, {0, -75}, kCard,
                       UISprites::RoundedBox());
    UIFactory::Label("Title", &s.window->transform(), {0.5f, 1}, {size.x - 200, 110}, {0, -75}, title, 60,
                     kGold);
    // Created without a click handler, because the popup that will be closed does not exist yet;
    // OnClose attaches one later.
    s.close = UIFactory::Button("CloseButton", &s.window->transform(), {1, 1}, {96, 96}, {-70, -75},
                                Color::FromBytes(220, 70, 70), "X", 52, nullptr);
    // The top margin of 160 keeps the body below the title bar, while the other three sides get
    // 30.
    s.body = &UIFactory::Fill("Body", &s.window->transform(), 30, 30, 30, 160)->transform();
    return s;
}

void OnClose(const Shell& shell, std::function<void()> handler) {
    shell.close->onClick.Subscribe(std::move(handler));
}

// Call this after the components and their fields are in place, since activation is what wakes
// them.
GameObject* Finish(const Shell& shell) {
    shell.root->SetActive(true);
    return shell.root;
}

// The view clips and scrolls, while the content box inside it holds the rows. In a 1040 window the
// body is 980 wide after its margins, so the 960 list fits with 20 to spare.
RectTransform* ScrollList(Transform* parent, float spacing, bool grid) {
    RectTransform* view = UIFactory::Fill("Scroll", parent);
    UIFactory::AddImage(view, Color{0, 0, 0, 0.2f}, UISprites::RoundedBox());
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = UIFactory::Box("Content", &view->transform(), {0.5f, 1}, {kListWidth, 100});
    // With the pivot on the top edge, added rows extend the box downward and the first row stays
    // in place.
    content->pivot = {0.5f, 1};
    if (grid) {
        // No cell size is set here, so a caller that needs a particular one sets it on the
        // returned box's layout.
        auto* layout = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
        layout->spacing = {spacing, spacing};
        layout->childAlignment = TextAnchor::upperCenter;
        layout->padding = {0, 0, 20, 20};
    } else {
        auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        layout->spacing = spacing;
        layout->childAlignment = TextAnchor::upperCenter;
        layout->padding = {0, 0, 20, 20};
    }
    // Replaces the starting height of 100 with what the rows need; the width stays at kListWidth.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::preferredSize;
    scroll->content = content;
    return content;
}

// Comes back inactive so that MakeCard can add the cell component, and its caller can fill the
// fields, before anything wakes.
GameObject* CardRoot(const std::string& name, Transform* parent, Vector2 size, Color color) {
    RectTransform* box = UIFactory::Box(name, parent, {0.5f, 1}, size);
    GameObject* go = box->gameObject();
    go->SetActive(false);
    UIFactory::AddImage(box, color, UISprites::RoundedBox());
    return go;
}

// The pair holds the title first and the subtitle second. Both start empty, to be filled in for
// the item the card shows.
std::pair<Text*, Text*> CardTitles(Transform* card, TextBox title, TextBox subtitle) {
    return {UIFactory::Label("Title", card, {0, 1}, title.size, title.position, "", title.fontSize,
                             Color::white(), TextAnchor::middleLeft),
            UIFactory::Label("Subtitle", card, {0, 0}, subtitle.size, subtitle.position, "",
                             subtitle.fontSize, kGold, TextAnchor::middleLeft)};
}

RewardCell* MakeRewardCell(Transform* parent, Vector2 anchor, Vector2 position, int fontSize) {
    RectTransform* box = UIFactory::Box("RewardCell", parent, anchor, {240, 70}, position);
    engine::Image* icon =
        UIFactory::Picture("Icon", &box->transform(), {0, 0.5f}, {64, 64}, {36, 0}, Color::white());
    // RewardCell::Setup writes the sprite's size into this element; without it the icon would
    // ignore that size.
    icon->gameObject()->AddComponent<engine::LayoutElement>();
    Text* amount = UIFactory::Label("Amount", &box->transform(), {0, 0.5f}, {170, 70}, {160, 0}, "0",
                                    fontSize, Color::white(), TextAnchor::middleLeft);
    auto* cell = box->gameObject()->AddComponent<RewardCell>();
    cell->icon = icon;
    cell->amountText = amount;
    return cell;
}
}  // namespace popupshell
