#pragma once
// Gives an object's recomposition its fragments: draws the object's picture, cuts it with the
// fragment builder and places one fragment object per cell under the fragments holder.
#include "engine/core/Math.h"
#include "game/CreatureBuilder/FragmentBuilder.h"
#include "game/Utility/SDictionary.h"

namespace engine {
class Transform;
}

class EnemyDataSO;
class ObjectPicture;

class CreatureBuilder {
public:
    // The cutting settings used for every object.
    static FragmentBuilder DefaultSettings();
    // Painted pictures are scaled to this width in world units, as wide as a generated one.
    static constexpr float kObjectWidth = 2.0f;

    // The object's painted picture (its `enemyImage`) when one can be loaded, else its
    // generated silhouette.
    static ObjectPicture PictureOf(const EnemyDataSO& object);

    // Fills `recompose.fragments` (left alone when it already has some) and adds the outline
    // picture when the outline holder has none. Returns how many fragments were made. Taken
    // by its two parts so that the builder does not depend on the recomposition it serves.
    template <class Recompose>
    static int AddFragments(Recompose& recompose, const EnemyDataSO& object,
                            const FragmentBuilder& settings = DefaultSettings()) {
        return AddFragments(recompose.transform(), recompose.fragments, object, settings);
    }
    static int AddFragments(engine::Transform& own,
                            SDictionary<engine::Transform*, engine::Vector2>& fragments,
                            const EnemyDataSO& object, const FragmentBuilder& settings);
};
