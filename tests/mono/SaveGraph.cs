// The save graph as the platform serializer sees it: same class names, same members in
// declaration order. Design assets appear only as type parameters and nesting hosts.
using System;
using System.Collections.Generic;
using System.Runtime.Serialization;

[Serializable]
public struct BigNumber
{
    public double value;
    public BigNumber(double v) { value = v; }
}

public class SavableScriptableObject
{
    public string guid;
}

[Serializable]
public struct SaveScriptable<T> : IEquatable<SaveScriptable<T>> where T : SavableScriptableObject
{
    private string g;
    public SaveScriptable(string guid) { g = guid; }
    public string Guid { get { return g; } }
    public bool Equals(SaveScriptable<T> other) { return string.Equals(g, other.g, StringComparison.Ordinal); }
    public override bool Equals(object obj) { return obj is SaveScriptable<T> && Equals((SaveScriptable<T>)obj); }
    public override int GetHashCode() { return g == null ? 0 : g.GetHashCode(); }
}

[Serializable]
public class SDictionary<TKey, TValue> : Dictionary<TKey, TValue>
{
    [Serializable]
    public class Pair
    {
        public TKey key;
        public TValue value;
        [NonSerialized] public string _errorCode;
    }

    protected List<Pair> _list = new List<Pair>();
    [NonSerialized] protected bool _error;

    public SDictionary() : base() { }
    public SDictionary(IEqualityComparer<TKey> comparer) : base(comparer) { }
    public SDictionary(int capacity) : base(capacity) { }
    protected SDictionary(SerializationInfo info, StreamingContext context) : base(info, context) { }
}

public class ResourceDataSO : SavableScriptableObject { }
public class PlayerStatDataSO : SavableScriptableObject { }

public class EnemyDataSO : SavableScriptableObject
{
    [Serializable]
    public class EnemySaveData
    {
        public int challengeLevel;
        public EnemySaveData(int challengeLevel) { this.challengeLevel = challengeLevel; }
    }
}

public class EquippableDataSO : SavableScriptableObject
{
    public enum EquippableCategory { fishingRod = 0, costume = 1, relic = 2 }

    [Serializable]
    public class EquippableSaveData
    {
        public int amount;
    }
}

public class RandomBoxSO : SavableScriptableObject
{
    [Serializable]
    public class SaveData
    {
        public int experience;
        public int level;
        public int freeTimer_seconds;
        public bool firstFreeBoxOpened;
    }
}

public class MissionDataSO : SavableScriptableObject
{
    [Serializable]
    public class MissionSaveData
    {
        public int currentValue;
        public int claimedValue;
    }
}

public class FreeGiftsDataSO : SavableScriptableObject
{
    [Serializable]
    public class FreeGiftSaveData
    {
        public int timer_seconds;
    }
}

[Serializable]
public class GameSettings
{
    public enum SettingsType { music = 0, sfx = 1, haptics = 2, notification = 3 }

    public SDictionary<SettingsType, bool> settingsState;

    public GameSettings()
    {
        settingsState = new SDictionary<SettingsType, bool>();
        settingsState.Add(SettingsType.music, true);
        settingsState.Add(SettingsType.sfx, true);
        settingsState.Add(SettingsType.haptics, true);
        settingsState.Add(SettingsType.notification, true);
    }
}

[Serializable]
public class DailyLoginGiftsSave
{
    public int lastClaimedDay;
    public int currentStreak;
    public bool claimed;
    public bool claimed_RV;
}

[Serializable]
public class PlayerData
{
    public GameSettings gameSettings;
    public int playerLevel;
    public int playerFeverModeCounter;
    public int playerBankModeCounter;
    public SDictionary<SaveScriptable<PlayerStatDataSO>, int> playerStatsLevel;
    public SDictionary<SaveScriptable<ResourceDataSO>, BigNumber> resources;
    public SDictionary<EquippableDataSO.EquippableCategory, SDictionary<SaveScriptable<EquippableDataSO>, EquippableDataSO.EquippableSaveData>> unlockedEquippables;
    public SDictionary<EquippableDataSO.EquippableCategory, SaveScriptable<EquippableDataSO>> equippedEquippables;
    public SDictionary<SaveScriptable<EnemyDataSO>, EnemyDataSO.EnemySaveData> unlockedObjects;
    public SaveScriptable<EnemyDataSO> selectedObject;
    public SDictionary<SaveScriptable<RandomBoxSO>, RandomBoxSO.SaveData> randomBoxes;
    public List<SaveScriptable<EquippableDataSO>> equippablesDropHistory;
    public SDictionary<SaveScriptable<MissionDataSO>, MissionDataSO.MissionSaveData> missions;
    public SDictionary<SaveScriptable<FreeGiftsDataSO>, FreeGiftsDataSO.FreeGiftSaveData> freeGifts;
    public string userTimeZone;
    public DailyLoginGiftsSave loginGiftsSave;
    public int currentTutorialPhase;

    public PlayerData()
    {
        equippablesDropHistory = new List<SaveScriptable<EquippableDataSO>>();
        loginGiftsSave = new DailyLoginGiftsSave();
    }
}
