#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

// Named shader inputs. The backend understands the standard sprite shader's look:
// "_FillPhase" (0 own colours … 1 plain white) and colour shifting, on when the keyword
// "_ENABLESHIFTING_ON" is set or the float "_EnableShifting" is above 0.
class Material {
public:
    static constexpr const char* FillPhase = "_FillPhase";
    static constexpr const char* EnableShifting = "_EnableShifting";
    static constexpr const char* EnableShiftingKeyword = "_ENABLESHIFTING_ON";

    explicit Material(std::string name = "Sprites-Default") : name(std::move(name)) {}
    static std::shared_ptr<Material> Create(std::string name = "Sprites-Default") {
        return std::make_shared<Material>(std::move(name));
    }

    std::string name;

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const;  // 0 when unset
    void SetVector(const std::string& property, Vector4 value) { vectors_[property] = value; }
    Vector4 GetVector(const std::string& property) const;
    void SetColor(const std::string& property, Color c) { SetVector(property, {c.r, c.g, c.b, c.a}); }
    Color GetColor(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
        textures_[property] = std::move(texture);
    }
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
    const std::set<std::string>& keywords() const { return keywords_; }

    float fillPhase() const { return Mathf::Clamp01(GetFloat(FillPhase)); }
    bool shifting() const { return IsKeywordEnabled(EnableShiftingKeyword) || GetFloat(EnableShifting) > 0; }
    // The tint a picture is drawn with at `time` (seconds): its own, or while shifting, one
    // that runs round the hue circle. The fill phase is drawn as a white copy over it.
    Color Tint(Color color, float time) const;

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::set<std::string> keywords_;
};

}  // namespace engine
