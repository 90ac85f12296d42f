// The platform side of the save file checks: reads and writes PlayerData with the platform's
// own binary serializer and prints records in the canonical text the C++ tests print too.
//
//   peer print <in.dat> <out.txt>        read a record, print it
//   peer late <out.dat> <out.txt>        build a late-game record, write it and print it
//   peer rewrite <in.dat> <out.dat>      read a record and write it again
//   peer bench <in.dat> <iterations>     time writing and reading the record of a file
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class Peer
{
    static int Main(string[] args)
    {
        try
        {
            switch (args[0])
            {
                case "print": Write(args[2], Print(Read(args[1]))); return 0;
                case "late":
                    {
                        PlayerData p = Late();
                        File.WriteAllBytes(args[1], Serialize(p));
                        Write(args[2], Print(p));
                        return 0;
                    }
                case "rewrite": File.WriteAllBytes(args[2], Serialize(Read(args[1]))); return 0;
                case "bench": return Bench(args[1], int.Parse(args[2], CultureInfo.InvariantCulture));
            }
            Console.Error.WriteLine("unknown command " + args[0]);
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.ToString());
            return 1;
        }
    }

    static void Write(string path, string text) { File.WriteAllText(path, text, new UTF8Encoding(false)); }

    static PlayerData Read(string path)
    {
        using (var s = File.OpenRead(path))
            return (PlayerData)new BinaryFormatter().Deserialize(s);
    }

    static byte[] Serialize(PlayerData p)
    {
        var ms = new MemoryStream();
        new BinaryFormatter().Serialize(ms, p);
        return ms.ToArray();
    }

    static int Bench(string path, int iterations)
    {
        byte[] bytes = File.ReadAllBytes(path);
        PlayerData p = (PlayerData)new BinaryFormatter().Deserialize(new MemoryStream(bytes));
        for (int i = 0; i < 3; ++i) { Serialize(p); new BinaryFormatter().Deserialize(new MemoryStream(bytes)); }
        var sw = Stopwatch.StartNew();
        for (int i = 0; i < iterations; ++i) Serialize(p);
        double write = sw.Elapsed.TotalMilliseconds * 1000.0 / iterations;
        sw.Restart();
        for (int i = 0; i < iterations; ++i) new BinaryFormatter().Deserialize(new MemoryStream(bytes));
        double read = sw.Elapsed.TotalMilliseconds * 1000.0 / iterations;
        Console.WriteLine(string.Format(CultureInfo.InvariantCulture, "write_us {0:F2}\nread_us {1:F2}\nbytes {2}", write, read, bytes.Length));
        return 0;
    }

    // ---- the late-game record --------------------------------------------------------

    // In the game a guid is the one string of its asset, so equal guids are one instance.
    static SaveScriptable<T> G<T>(string guid) where T : SavableScriptableObject { return new SaveScriptable<T>(string.Intern(guid)); }

    static PlayerData Late()
    {
        var p = new PlayerData();
        // Built by additions only: the map's Version counts changes, which the C++ side does not keep.
        p.gameSettings = new GameSettings();
        p.gameSettings.settingsState = new SDictionary<GameSettings.SettingsType, bool>();
        p.gameSettings.settingsState.Add(GameSettings.SettingsType.music, true);
        p.gameSettings.settingsState.Add(GameSettings.SettingsType.sfx, false);
        p.gameSettings.settingsState.Add(GameSettings.SettingsType.haptics, true);
        p.gameSettings.settingsState.Add(GameSettings.SettingsType.notification, false);
        p.playerLevel = 187;
        p.playerFeverModeCounter = -3;
        p.playerBankModeCounter = int.MaxValue;
        p.playerStatsLevel = new SDictionary<SaveScriptable<PlayerStatDataSO>, int>();
        for (int i = 0; i < 7; ++i) p.playerStatsLevel.Add(G<PlayerStatDataSO>("stat-" + i), i * 41 + (i == 6 ? int.MinValue : 0));
        p.resources = new SDictionary<SaveScriptable<ResourceDataSO>, BigNumber>();
        double[] amounts = { 1.5e300, -2.25, double.NaN, double.PositiveInfinity, double.NegativeInfinity, 0.0, -0.0, double.Epsilon, 123456789012345678.0 };
        for (int i = 0; i < amounts.Length; ++i) p.resources.Add(G<ResourceDataSO>("res-" + i), new BigNumber(amounts[i]));
        p.unlockedEquippables = new SDictionary<EquippableDataSO.EquippableCategory, SDictionary<SaveScriptable<EquippableDataSO>, EquippableDataSO.EquippableSaveData>>();
        p.equippedEquippables = new SDictionary<EquippableDataSO.EquippableCategory, SaveScriptable<EquippableDataSO>>();
        string[] prefix = { "rod", "costume", "relic" };
        for (int c = 0; c < 3; ++c)
        {
            var cat = (EquippableDataSO.EquippableCategory)c;
            var inner = new SDictionary<SaveScriptable<EquippableDataSO>, EquippableDataSO.EquippableSaveData>();
            for (int i = 0; i < 25 + c * 10; ++i) inner.Add(G<EquippableDataSO>(prefix[c] + "-" + i), new EquippableDataSO.EquippableSaveData { amount = (i * 7 + c) % 13 });
            p.unlockedEquippables.Add(cat, inner);
            p.equippedEquippables.Add(cat, G<EquippableDataSO>(prefix[c] + "-" + (c + 4)));
        }
        p.unlockedObjects = new SDictionary<SaveScriptable<EnemyDataSO>, EnemyDataSO.EnemySaveData>();
        for (int i = 0; i < 240; ++i) p.unlockedObjects.Add(G<EnemyDataSO>("obj-" + i.ToString("D3")), new EnemyDataSO.EnemySaveData(i % 9));
        p.selectedObject = G<EnemyDataSO>("obj-117");
        p.randomBoxes = new SDictionary<SaveScriptable<RandomBoxSO>, RandomBoxSO.SaveData>();
        for (int i = 0; i < 3; ++i) p.randomBoxes.Add(G<RandomBoxSO>("box-" + prefix[i]), new RandomBoxSO.SaveData { experience = i * 3, level = 40 + i, freeTimer_seconds = i * 150, firstFreeBoxOpened = i != 1 });
        for (int i = 0; i < 10; ++i) p.equippablesDropHistory.Add(G<EquippableDataSO>(prefix[i % 3] + "-" + (i * 5 % 17)));
        p.missions = new SDictionary<SaveScriptable<MissionDataSO>, MissionDataSO.MissionSaveData>();
        for (int i = 0; i < 36; ++i) p.missions.Add(G<MissionDataSO>("mission-" + i), new MissionDataSO.MissionSaveData { currentValue = i * 1000 + 7, claimedValue = i * 900 });
        p.freeGifts = new SDictionary<SaveScriptable<FreeGiftsDataSO>, FreeGiftsDataSO.FreeGiftSaveData>();
        p.freeGifts.Add(G<FreeGiftsDataSO>("gift-attack"), new FreeGiftsDataSO.FreeGiftSaveData { timer_seconds = 299 });
        p.freeGifts.Add(G<FreeGiftsDataSO>("gift-gold"), new FreeGiftsDataSO.FreeGiftSaveData { timer_seconds = 0 });
        p.userTimeZone = "America/São_Paulo ✓ 東京";
        p.loginGiftsSave = new DailyLoginGiftsSave { lastClaimedDay = 31, currentStreak = 9, claimed = true, claimed_RV = false };
        p.currentTutorialPhase = 12;
        return p;
    }

    // ---- canonical text --------------------------------------------------------------

    static string Str(string s)
    {
        if (s == null) return "null";
        var b = new StringBuilder("\"");
        foreach (char ch in s)
        {
            if (ch == '"' || ch == '\\') b.Append('\\').Append(ch);
            else if (ch < 0x20) b.Append("\\u").Append(((int)ch).ToString("x4"));
            else b.Append(ch);
        }
        return b.Append('"').ToString();
    }

    static string Num(double d) { return BitConverter.DoubleToInt64Bits(d).ToString("x16"); }
    static string Bool(bool b) { return b ? "true" : "false"; }
    static string Key<T>(SaveScriptable<T> k) where T : SavableScriptableObject { return Str(k.Guid); }

    static void Map<K, V>(StringBuilder o, string name, Dictionary<K, V> m, Func<K, string> key, Action<string, V> value)
    {
        if (m == null) { o.Append(name).Append("=null\n"); return; }
        o.Append(name).Append(".count=").Append(m.Count).Append('\n');
        foreach (var kv in m) value(name + "[" + key(kv.Key) + "]", kv.Value);
    }

    static string Print(PlayerData p)
    {
        var o = new StringBuilder();
        Action<string, string> line = (n, v) => o.Append(n).Append('=').Append(v).Append('\n');
        if (p.gameSettings == null) line("gameSettings", "null");
        else Map(o, "gameSettings.settingsState", p.gameSettings.settingsState, k => ((int)k).ToString(), (n, v) => line(n, Bool(v)));
        line("playerLevel", p.playerLevel.ToString(CultureInfo.InvariantCulture));
        line("playerFeverModeCounter", p.playerFeverModeCounter.ToString(CultureInfo.InvariantCulture));
        line("playerBankModeCounter", p.playerBankModeCounter.ToString(CultureInfo.InvariantCulture));
        Map(o, "playerStatsLevel", p.playerStatsLevel, Key, (n, v) => line(n, v.ToString(CultureInfo.InvariantCulture)));
        Map(o, "resources", p.resources, Key, (n, v) => line(n, Num(v.value)));
        Map(o, "unlockedEquippables", p.unlockedEquippables, k => ((int)k).ToString(),
            (n, inner) => Map(o, n, inner, Key, (n2, v) => line(n2 + ".amount", v == null ? "null" : v.amount.ToString(CultureInfo.InvariantCulture))));
        Map(o, "equippedEquippables", p.equippedEquippables, k => ((int)k).ToString(), (n, v) => line(n, Key(v)));
        Map(o, "unlockedObjects", p.unlockedObjects, Key, (n, v) => line(n + ".challengeLevel", v == null ? "null" : v.challengeLevel.ToString(CultureInfo.InvariantCulture)));
        line("selectedObject", Key(p.selectedObject));
        Map(o, "randomBoxes", p.randomBoxes, Key, (n, v) =>
        {
            line(n + ".experience", v.experience.ToString(CultureInfo.InvariantCulture));
            line(n + ".level", v.level.ToString(CultureInfo.InvariantCulture));
            line(n + ".freeTimer_seconds", v.freeTimer_seconds.ToString(CultureInfo.InvariantCulture));
            line(n + ".firstFreeBoxOpened", Bool(v.firstFreeBoxOpened));
        });
        if (p.equippablesDropHistory == null) line("equippablesDropHistory", "null");
        else
        {
            line("equippablesDropHistory.count", p.equippablesDropHistory.Count.ToString(CultureInfo.InvariantCulture));
            for (int i = 0; i < p.equippablesDropHistory.Count; ++i) line("equippablesDropHistory[" + i + "]", Key(p.equippablesDropHistory[i]));
        }
        Map(o, "missions", p.missions, Key, (n, v) =>
        {
            line(n + ".currentValue", v.currentValue.ToString(CultureInfo.InvariantCulture));
            line(n + ".claimedValue", v.claimedValue.ToString(CultureInfo.InvariantCulture));
        });
        Map(o, "freeGifts", p.freeGifts, Key, (n, v) => line(n + ".timer_seconds", v.timer_seconds.ToString(CultureInfo.InvariantCulture)));
        line("userTimeZone", Str(p.userTimeZone));
        if (p.loginGiftsSave == null) line("loginGiftsSave", "null");
        else
        {
            line("loginGiftsSave.lastClaimedDay", p.loginGiftsSave.lastClaimedDay.ToString(CultureInfo.InvariantCulture));
            line("loginGiftsSave.currentStreak", p.loginGiftsSave.currentStreak.ToString(CultureInfo.InvariantCulture));
            line("loginGiftsSave.claimed", Bool(p.loginGiftsSave.claimed));
            line("loginGiftsSave.claimed_RV", Bool(p.loginGiftsSave.claimed_RV));
        }
        line("currentTutorialPhase", p.currentTutorialPhase.ToString(CultureInfo.InvariantCulture));
        return o.ToString();
    }
}
