#!/usr/bin/env python3
"""Writes examples/demo.json, the bundled demo channel list.

The list is invented: a normal-model receiver with six satellites at real
orbital positions, plausible Ku-band transponders, a few hundred TV and radio
services with made-up names, and four favourite groups. The build only uses
the committed JSON; run this again after changing it:

    python3 examples/make-demo.py > examples/demo.json
"""

import json
import random
import sys

rng = random.Random(20261213)

MODEL_CODE = 1100  # last digit 0: a normal model

# (name, DiSEqC port, number of transponders)
SATELLITES = [
    ("Sat 42.0E", 1, 34),
    ("Sat 31.0E", 2, 18),
    ("Sat 39.0E", 3, 16),
    ("Sat 13.0E", 4, 40),
    ("Sat 19.2E", 5, 36),
    ("Sat 7.0E", 6, 14),
]

TV_WORDS = {
    "news": ["Haber", "Gündem", "Ekonomi", "Dünya Haber", "Haber Türk", "Son Dakika", "Meclis"],
    "sport": ["Spor", "Spor Plus", "Futbol", "Basket", "Arena Spor", "Motor Spor", "Golf"],
    "kids": ["Çocuk", "Minik", "Çizgi", "Masal", "Oyun", "Bebek"],
    "music": ["Müzik", "Pop", "Türkü", "Klasik", "Rock", "Şarkı", "Hit"],
    "film": ["Sinema", "Film", "Dizi", "Aksiyon", "Komedi", "Belgesel", "Tarih", "Doğa"],
    "general": ["Anadolu", "Ege", "Marmara", "Karadeniz", "Akdeniz", "İstanbul", "Ankara",
                "İzmir", "Bursa", "Konya", "Trabzon", "Kent", "Yıldız", "Güneş", "Ay", "Deniz",
                "Ufuk", "Işık", "Mavi", "Yeşil", "Altın", "Gök", "Şimşek", "Kartal"],
    "life": ["Yemek", "Ev", "Moda", "Sağlık", "Seyahat", "Bilim", "Teknoloji", "Alışveriş"],
}
TV_SUFFIXES = ["", " TV", " HD", " 1", " 2", " Plus", " Max", " Türk", " Int", " 24"]
RADIO_WORDS = ["Radyo", "FM", "Türkü FM", "Klasik FM", "Pop FM", "Haber Radyo", "Spor Radyo",
               "Arabesk", "Caz", "Nostalji", "Şehir FM", "Dost FM", "Gece", "Sabah", "Kuşak"]


def lnb(port, used=True):
    return {
        "lnbPower": used, "switch12V": False, "diseqc": port if used else 0,
        "dualLo": used, "tone22k": False, "loLow": 9750 if used else 0,
        "loHigh": 10600 if used else 0, "ext6Flag": False, "ext6Value": 0,
        "ext7": 0, "ext8": 127, "ext9": 127, "ext10": 0, "tunerLink": 0,
    }


def transponders(sat_index, count):
    tps = []
    seen = set()
    while len(tps) < count:
        freq = rng.randrange(10714, 12735, 2)
        pol = rng.randrange(2)
        if (freq // 20, pol) in seen:
            continue
        seen.add((freq // 20, pol))
        sr = rng.choice([27500, 27500, 30000, 22000, 27500, 28800, 8333, 4444, 30000])
        tps.append({"satelliteIndex": sat_index, "polarity": pol, "tpMode": 0,
                    "frequency": freq, "symbolRate": sr, "tpExtra": 0})
    tps.sort(key=lambda t: (t["frequency"], t["polarity"]))
    return tps


def unique_names(make, count):
    names = []
    seen = set()
    while len(names) < count:
        name = make()
        if name in seen or len(name) > 23:
            continue
        seen.add(name)
        names.append(name)
    return names


def tv_name():
    genre = rng.choice(list(TV_WORDS))
    return rng.choice(TV_WORDS[genre]) + rng.choice(TV_SUFFIXES), genre


def service(sat, tp, sid, pid_base, name, tv):
    s = {
        "satelliteIndex": sat, "tpIndex": tp,
        "skip": rng.random() < 0.05, "locked": rng.random() < 0.03,
        "scrambled": rng.random() < (0.2 if tv else 0.05), "deleted": False,
        "serviceId": sid, "pmtPid": pid_base, "pcrPid": pid_base + 1,
    }
    if tv:
        s["videoPid"] = pid_base + 1
    s["audioPid"] = pid_base + 2
    s["audioExtra"] = 0
    s["name"] = name
    s["pvrBits"] = 0
    s["nvod"] = {"nvodMode": 0, "nvodValue": 0}
    return s


def services(sats, names, tv):
    """Spreads services over the transponders, a few per multiplex."""
    out = []
    slots = [(s, t) for s, sat in enumerate(sats) for t in range(len(sat["transponders"]))]
    rng.shuffle(slots)
    per_slot = {}
    for i, name in enumerate(names):
        sat, tp = slots[i % len(slots)]
        k = per_slot.get((sat, tp), 0)
        per_slot[(sat, tp)] = k + 1
        sid = (sat + 1) * 1000 + tp * 10 + k + (500 if not tv else 0)
        pid_base = 0x100 + 0x40 * k + (0x800 if not tv else 0)
        out.append(service(sat, tp, sid, pid_base, name, tv))
    out.sort(key=lambda s: (s["satelliteIndex"], s["tpIndex"], s["serviceId"]))
    return out


def group(name, entries):
    g = {"name": name, "entryCount": len(entries),
         "entries": [i for _, i in entries], "kinds": [k for k, _ in entries]}
    return g


def main():
    sats = []
    for index, (name, port, count) in enumerate(SATELLITES):
        sats.append({"name": name, "satelliteNumber": index, "tailByte": 0,
                     "tailWords": [0] * 6, "lnb": [lnb(port), lnb(0, used=False)],
                     "transponders": transponders(index, count)})

    tv_genres = {}

    def make_tv():
        name, genre = tv_name()
        tv_genres.setdefault(name, genre)
        return name

    tv_names = unique_names(make_tv, 320)
    radio_names = unique_names(lambda: rng.choice(RADIO_WORDS) + rng.choice(["", " 1", " 2", " 90", " Türk"]) +
                               rng.choice(["", " " + rng.choice(["Ege", "Anadolu", "Kent", "Akdeniz", "Marmara"])]),
                               120)
    tv = services(sats, tv_names, True)
    radio = services(sats, radio_names, False)

    def picks(kind, genre, n):
        pool = [i for i, s in enumerate(tv) if tv_genres.get(s["name"]) == genre]
        return [(kind, i) for i in sorted(rng.sample(pool, min(n, len(pool))))]

    groups = [
        group("Haber", picks(0, "news", 14)),
        group("Spor", picks(0, "sport", 12)),
        group("Çocuk", picks(0, "kids", 8)),
        group("Müzik", picks(0, "music", 10) + [(1, i) for i in sorted(rng.sample(range(len(radio)), 10))]),
    ]
    while len(groups) < 10:
        groups.append({"name": "", "entryCount": 0, "entries": [], "kinds": []})

    db = {
        "modelCode": MODEL_CODE,
        "satellites": sats,
        "tvServices": tv,
        "radioServices": radio,
        "favoriteGroups": groups,
        "systemSettings": {"currentTvIndex": 0, "altTvIndex": 65535, "currentRadioIndex": 0,
                           "altRadioIndex": 65535, "favoriteGroupCount": 4, "currentFavoriteGroup": 0},
        "extraSettings": {"tvServiceNumber": 1},
        "positioner": {},
    }
    sys.stdout.write(dump(db) + "\n")


def scalar(v):
    return json.dumps(v, ensure_ascii=False)


def dump(v, indent=0):
    """The layout tovanel-cli export writes: arrays of plain values and short
    objects of plain values on one line, everything else one member a line."""
    if not isinstance(v, (dict, list)):
        return scalar(v)
    if not v:
        return "[]" if isinstance(v, list) else "{}"
    items = list(v.items()) if isinstance(v, dict) else [(None, x) for x in v]
    if all(not isinstance(x, (dict, list)) for _, x in items):
        parts = [(scalar(k) + ": " if k is not None else "") + scalar(x) for k, x in items]
        line = ("[" if isinstance(v, list) else "{") + ", ".join(parts) + ("]" if isinstance(v, list) else "}")
        if isinstance(v, list) or len(line) <= 110:
            return line
    inner = " " * (indent + 2)
    parts = [inner + (scalar(k) + ": " if k is not None else "") + dump(x, indent + 2) for k, x in items]
    return ("[" if isinstance(v, list) else "{") + "\n" + ",\n".join(parts) + "\n" + " " * indent + \
        ("]" if isinstance(v, list) else "}")


if __name__ == "__main__":
    main()
