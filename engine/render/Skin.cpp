/*
 * Keeps a slot-to-attachment table that can absorb other skins by copy, so later changes to an
 * added skin do not reach this one. AddSkin records only the added skin's own name, not the names
 * that skin had absorbed.
 */
#include "engine/render/Skin.h"

#include <algorithm>

namespace engine {

void Skin::SetAttachment(const std::string& slot, std::string attachment) {
    attachments_[slot] = std::move(attachment);
}

const std::string& Skin::GetAttachment(const std::string& slot) const {
    static const std::string none;
    auto it = attachments_.find(slot);
    return it == attachments_.end() ? none : it->second;
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [slot, attachment] : other.attachments_) attachments_[slot] = attachment;
    added_.push_back(other.name_);
}

bool Skin::Contains(const std::string& skinName) const {
    return std::find(added_.begin(), added_.end(), skinName) != added_.end();
}

}  // namespace engine
