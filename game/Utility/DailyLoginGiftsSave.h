#pragma once
// Progress through the ten-day cycle of login prizes, kept in the save record.

class DailyLoginGiftsSave {
public:
    int lastClaimedDay = 0;  // day of the month of the last claim; 0 in a new cycle
    int currentStreak = 0;   // index of the prize claimable now or next
    bool claimed = false;
    bool claimed_RV = false;

    bool operator==(const DailyLoginGiftsSave&) const = default;
};
