#pragma once
// How a design asset changes a record: the record itself, and spending and giving on it. The
// resources manager keeps the live record (it saves, announces and shows every change); a
// BareRecordKeeper keeps a record of its own, as the simulator does.
#include <functional>
#include <utility>

#include "game/Utility/BigNumber/BigNumber.h"

class EquippableDataSO;
class PlayerData;
class ResourceDataSO;

class RecordKeeper {
public:
    virtual ~RecordKeeper() = default;

    // Null while there is no record.
    virtual PlayerData* Record() = 0;
    // The record changed in place and is to be kept.
    virtual void MarkDirty() = 0;
    virtual void Give(ResourceDataSO* resource, BigNumber amount) = 0;
    // The balance is not floored: callers check affordability first.
    virtual void Spend(ResourceDataSO* resource, BigNumber amount) = 0;
    virtual void GiveEquippable(EquippableDataSO* equippable, int amount) = 0;
};

// Changes `record` directly and reports each change to `markDirty`, when given.
class BareRecordKeeper : public RecordKeeper {
public:
    explicit BareRecordKeeper(PlayerData& record, std::function<void()> markDirty = {})
        : record_(record), markDirty_(std::move(markDirty)) {}

    PlayerData* Record() override { return &record_; }
    void MarkDirty() override {
        if (markDirty_) markDirty_();
    }
    void Give(ResourceDataSO* resource, BigNumber amount) override;
    void Spend(ResourceDataSO* resource, BigNumber amount) override;
    void GiveEquippable(EquippableDataSO* equippable, int amount) override;

private:
    PlayerData& record_;
    std::function<void()> markDirty_;
};
