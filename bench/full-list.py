#!/usr/bin/env python3
"""The demo list grown to every table's capacity: 70 satellites x 170
transponders, 3,500 TV and 1,500 radio services, ten favourite groups of 50.
   bench/full-list.py DEMO.json FULL.json   (then tovanel-cli import)"""
import copy, json, sys
d = json.load(open(sys.argv[1]))
sats = d["satellites"]
while len(sats) < 70:
    s = copy.deepcopy(sats[len(sats) % 6])
    s["name"] = "Sat %d" % len(sats)
    sats.append(s)
for i, s in enumerate(sats):
    tps = s["transponders"]
    base = copy.deepcopy(tps[0])
    del tps[170:]
    while len(tps) < 170:
        t = copy.deepcopy(base)
        t["frequency"] = 10700 + 10 * len(tps)
        tps.append(t)
    for t in tps:
        t["satelliteIndex"] = i
for key, cap in (("tvServices", 3500), ("radioServices", 1500)):
    lst = d[key]
    n0 = len(lst)
    while len(lst) < cap:
        s = copy.deepcopy(lst[len(lst) % n0])
        s["name"] = "%s %d" % (s["name"][:14], len(lst))
        lst.append(s)
for g, grp in enumerate(d["favoriteGroups"]):
    kind = 1 if g % 3 == 2 else 0
    grp["entries"] = [g * 50 + i for i in range(50)]
    grp["kinds"] = [kind] * 50
    grp["entryCount"] = 50
json.dump(d, open(sys.argv[2], "w"))
