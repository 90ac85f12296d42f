#!/usr/bin/env python3
# Injects one fault at a time into a copy of content/ and runs `beamcaller-design validate` on
# it; prints each fault as CAUGHT or MISSED and the count. A fault counts as caught when
# validate fails with at least one line.
#   scripts/design-faults.py [BUILD_DIR]   (default: build)
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, '..', 'content')
TOOL = os.path.join(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', 'build'), 'beamcaller-design')
R='MyResources/'
def j(path, fn):
    def f(d):
        p=os.path.join(d,path); o=json.load(open(p)); fn(o); json.dump(o,open(p,'w'),indent=1)
    return f
def setk(path,key,val):
    def fn(o): o[key]=val
    return j(path,fn)
def raw(path, old, new):
    def f(d):
        p=os.path.join(d,path); s=open(p).read(); assert old in s,(path,old); open(p,'w').write(s.replace(old,new,1))
    return f
def write(path, data):
    def f(d): open(os.path.join(d,path),'wb').write(data)
    return f
def rm(path):
    def f(d): os.remove(os.path.join(d,path))
    return f
def mkdir_over(path):
    def f(d): os.remove(os.path.join(d,path)); os.mkdir(os.path.join(d,path))
    return f
E=R+'EnemyDataSO/00_pebble.json'; G='GameDesign.json'
faults=[
 ('root: tutorialPhases empty', setk(G,'tutorialPhases',[])),
 ('root: dailyLoginGiftsSO null', setk(G,'dailyLoginGiftsSO',None)),
 ('root: bankModeObject null', setk(G,'bankModeObject',None)),
 ('root: playerExperience empty', setk(G,'playerExperience',[])),
 ('root: objects empty', setk(G,'objects',[])),
 ('root: resources start negative', j(G,lambda o:o['resources'][0].__setitem__('value',-5))),
 ('root: challengesData normal ladder empty', j(G,lambda o:[e.__setitem__('value',[]) for e in o['challengesData'] if e['key']=='normal'])),
 ('root: missions lacks playerLevel', j(G,lambda o:o.__setitem__('missions',[e for e in o['missions'] if e['key']!='playerLevel']))),
 ('root: equippables lacks relic', j(G,lambda o:o.__setitem__('equippables',[e for e in o['equippables'] if e['key']!='relic']))),
 ('root: randomBoxes entry null', j(G,lambda o:o['randomBoxes'].__setitem__(0,None))),
 ('root: freeGifts entry null', j(G,lambda o:o['freeGifts'].__setitem__(0,None))),
 ('root: file deleted', rm(G)),
 ('root: playerExperience 1e999', raw(G,'"playerExperience": [','"playerExperience": [1e999,')),
 ('root: unknown guid in objects', j(G,lambda o:o['objects'].__setitem__(0,'0000dead'))),
 ('enemy: baseRewards empty', j(E,lambda o:(o.__setitem__('baseRewards',[]),o.__setitem__('rewardsGrowFactor',[])))),
 ('enemy: baseDefense 0', setk(E,'baseDefense',0)),
 ('enemy: baseDefense 1e999', raw(E,'"baseDefense": 40','"baseDefense": 1e999')),
 ('enemy: enemyImage missing art', setk(E,'enemyImage','no_such_picture')),
 ('enemy: negative reward', j(E,lambda o:o['baseRewards'][0].__setitem__('value',-6))),
 ('enemy: growth 0', j(E,lambda o:o['rewardsGrowFactor'][0].__setitem__('value',0))),
 ('enemy: growth missing for reward', j(E,lambda o:o.__setitem__('rewardsGrowFactor',o['rewardsGrowFactor'][1:]))),
 ('enemy: enemyPrefab empty', setk(E,'enemyPrefab','')),
 ('enemy: malformed json', raw(E,'"isDynamic": false,','"isDynamic": false,,')),
 ('enemy: file deleted', rm(E)),
 ('enemy: wrong type', setk(E,'baseDefense','lots')),
 ('enemy: misspelt field', raw(E,'"baseDefense"','"baseDefence"')),
 ('stamina: negative base', setk(R+'StaminaStatSO/stamina.json','statValueBase',-10)),
 ('stamina: base 0', setk(R+'StaminaStatSO/stamina.json','statValueBase',0)),
 ('stat: costIncrementMultiplier 0', setk(R+'StaminaStatSO/stamina.json','costIncrementMultiplier',0)),
 ('stat: statUpgradeResource null', setk(R+'StaminaStatSO/stamina.json','statUpgradeResource',None)),
 ('stat: statIcon missing art', setk(R+'StaminaStatSO/stamina.json','statIcon','nope_icon')),
 ('stat: negative summon power base', j(os.path.relpath(glob.glob(os.path.join(SRC,R,'SummonPowerStatSO','*.json'))[0],SRC),lambda o:o.__setitem__('statValueBase',-1))),
 ('gift: cooldown 0', setk(R+'AttackBuffGiftDataSO/attackBuff.json','cooldown_seconds',0)),
 ('gift: gemResourceData null', setk(R+'RandomGemGiftDataSO/randomGems.json','gemResourceData',None)),
 ('gift: gem range reversed', setk(R+'RandomGemGiftDataSO/randomGems.json','gemsGiftAmount',{'x':16,'y':5})),
 ('gift: giftIcon missing art', setk(R+'RandomGemGiftDataSO/randomGems.json','giftIcon','nope_gift')),
 ('gift: multiplier 0', setk(R+'AttackBuffGiftDataSO/attackBuff.json','pullPowerMultiplier',0)),
 ('login: negative prize', j(R+'DailyLoginGiftsSO/dailyLoginGifts.json',lambda o:o['prizes'][0].__setitem__('amount',-300))),
 ('login: nine prizes', j(R+'DailyLoginGiftsSO/dailyLoginGifts.json',lambda o:o['prizes'].pop())),
 ('login: prize resource null', j(R+'DailyLoginGiftsSO/dailyLoginGifts.json',lambda o:o['prizes'][0].__setitem__('resourceDataSO',None))),
 ('box: randomBoxIcon missing art', setk(R+'EquippableRandomBoxSO/0_rodBox.json','randomBoxIcon','nope_box')),
 ('box: options empty', setk(R+'EquippableRandomBoxSO/0_rodBox.json','randomBoxes',[])),
 ('box: dropHistorySize 0', setk(R+'EquippableRandomBoxSO/0_rodBox.json','dropHistorySize',0)),
 ('box: negative cost', j(R+'EquippableRandomBoxSO/0_rodBox.json',lambda o:o['randomBoxes'][1].__setitem__('cost',-50))),
 ('grade: negative chance', setk(R+'GradeDataSO/common.json','chanceToUnlock',-1)),
 ('grade: wrong multiplier', setk(R+'GradeDataSO/common.json','multiplier',2.0)),
 ('mission: negative reward', setk(R+'PlayTimeMissionDataSO/playTimeMission.json','rewardAmount',-10)),
 ('mission: rewardCurrency null', setk(R+'PlayTimeMissionDataSO/playTimeMission.json','rewardCurrency',None)),
 ('resource: icon missing art', setk(R+'ResourceDataSO/experience.json','icon','nope_exp')),
 ('resource: multipleIcon empty', setk(R+'ResourceDataSO/experience.json','multipleIcon',[])),
 ('challenge: duration 0', setk(R+'NormalChallengeDataSO/normal_0.json','duration',0)),
 ('challenge: targetToReach 0', setk(R+'NormalChallengeDataSO/normal_0.json','targetToReach',0)),
 ('challenge: negative reward', j(R+'BossFightChallengeSO/boss_1.json',lambda o:o.__setitem__('rewards',[{'key':'53cdab94b33149dab14dfbae89589d42','value':-5}]))),
 ('boss: bossImage missing art', setk(R+'BossDataSO/emberGolem.json','bossImage','nope_boss')),
 ('art: empty picture', write('Art/object_pebble.png',b'')),
 ('art: garbage picture', write('Art/object_pebble.png',b'this is not a png at all, only some text')),
 ('art: unreadable picture (a folder)', mkdir_over('Art/object_pebble.png')),
 ('art: picture deleted', rm('Art/gold.png')),
]
rows=[]
for name,f in faults:
    scratch=tempfile.mkdtemp(prefix='design-faults-'); d=os.path.join(scratch,'content'); shutil.copytree(SRC,d)
    f(d)
    p=subprocess.run([TOOL,'validate','--content',d],capture_output=True,text=True)
    lines=[l for l in p.stdout.splitlines() if l.strip() and not l.startswith('warning: ')]
    ok = p.returncode==1 and lines
    shutil.rmtree(scratch,ignore_errors=True)
    rows.append((name,p.returncode,lines[:3]))
    print(('CAUGHT ' if ok else 'MISSED ')+f'{name}: rc={p.returncode} '+(' | '.join(lines[:2]) if lines else p.stderr.strip()[-200:]))
print(sum(1 for r in rows if r[1]==1 and r[2]),'of',len(rows),'caught')
