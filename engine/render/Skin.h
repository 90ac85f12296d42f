#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// Which attachment each slot shows. A skin can be built from others: adding a skin copies
// its attachments over (later additions win on shared slots).
class Skin {
public:
    Skin() = default;
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    void SetAttachment(const std::string& slot, std::string attachment);
    // Empty when the slot has none.
    const std::string& GetAttachment(const std::string& slot) const;
    const std::map<std::string, std::string>& attachments() const { return attachments_; }

    void AddSkin(const Skin& other);
    // Names of the skins added, in order (for whoever wants to know what a combined skin holds).
    const std::vector<std::string>& addedSkins() const { return added_; }
    bool Contains(const std::string& skinName) const;

private:
    std::string name_;
    std::map<std::string, std::string> attachments_;
    std::vector<std::string> added_;
};

}  // namespace engine
