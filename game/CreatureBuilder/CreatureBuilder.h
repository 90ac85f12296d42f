#pragma once
// Gives an object's recomposition its fragments: draws the object's picture, cuts it with the
// fragment builder and places one fragment object per cell under the fragments holder.
#include "game/CreatureBuilder/FragmentBuilder.h"

class CreatureRecompose;
class EnemyDataSO;

class CreatureBuilder {
public:
    // The cutting settings used for every object.
    static FragmentBuilder DefaultSettings();

    // Fills `recompose.fragments` (left alone when it already has some) and adds the outline
    // picture when the outline holder has none. Returns how many fragments were made.
    static int AddFragments(CreatureRecompose& recompose, const EnemyDataSO& object,
                            const FragmentBuilder& settings = DefaultSettings());
};
