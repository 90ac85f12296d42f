/*
 * Applies gifts and payments straight to the referenced record, then calls MarkDirty so that the
 * owner's callback hears of the change. A null resource or equippable changes nothing and reports
 * nothing.
 */
#include "game/Data/RecordKeeper.h"

#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Utility/PlayerData.h"

void BareRecordKeeper::Give(ResourceDataSO* resource, BigNumber amount) {
    if (!resource) return;
    record_.resources[resource->GetSave()] += amount;
    MarkDirty();
}

void BareRecordKeeper::Spend(ResourceDataSO* resource, BigNumber amount) {
    if (!resource) return;
    record_.resources[resource->GetSave()] -= amount;
    MarkDirty();
}

void BareRecordKeeper::GiveEquippable(EquippableDataSO* equippable, int amount) {
    if (!equippable) return;
    record_.unlockedEquippables[equippable->equippableCategory][equippable->GetSave()].amount += amount;
    MarkDirty();
}
