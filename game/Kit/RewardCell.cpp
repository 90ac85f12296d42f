/*
 * Fills a reward's icon and amount, or replaces the amount with free text; either piece may be
 * absent.
 */
#include "game/Kit/RewardCell.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

void RewardCell::Setup(std::shared_ptr<engine::Sprite> sprite, BigNumber amount, const std::string& prefix) {
    if (icon) {
        icon->gameObject()->SetActive(true);
        if (sprite) {
            if (auto* layout = icon->GetComponent<engine::LayoutElement>()) {
                // The layout takes the sprite's own size, read before the pointer is moved away
                // below. A null sprite leaves the previous minimum size in place.
                layout->minHeight = sprite->rect.height;
                layout->minWidth = sprite->rect.width;
            }
        }
        icon->sprite = std::move(sprite);
    }
    // The prefix is dropped along with the number when the amount is 0.
    if (amountText) amountText->text = amount != 0 ? prefix + amount.ToString("F0") : "Free";
}

void RewardCell::SetCustomText(const std::string& customText, bool iconActive) {
    if (icon) icon->gameObject()->SetActive(iconActive);
    if (amountText) {
        amountText->gameObject()->SetActive(true);
        amountText->text = customText;
    }
}
