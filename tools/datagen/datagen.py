#!/usr/bin/env python3
"""Writes every data table of the client under res/config/ as tab-separated files.

Usage: datagen.py OUT_DIR          writes the tables
       datagen.py --check OUT_DIR  exits 1 when a file there differs from what would be written

The output is deterministic: running it twice writes the same bytes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import tables_fixed as fx  # noqa: E402
from names import name_lists  # noqa: E402
from items import goods_rows, gift_rows, GOD_LEVELS  # noqa: E402
from skills import skill_rows  # noqa: E402
from monsters import mon_rows  # noqa: E402


def tsv(header, rows):
    lines = ["\t".join(header)]
    for row in rows:
        cells = ["" if c is None else str(c) for c in row]
        for c in cells:
            assert "\t" not in c and "\n" not in c, c
        lines.append("\t".join(cells))
    return "\n".join(lines) + "\n"


def buff_file():
    rows = []
    for name, state, ids, desc in fx.BUFFS:
        for i in ids:
            rows.append((i, name, state, desc))
    rows.sort()
    return tsv(["id", "name", "state", "desc"], rows)


def scene_file():
    rows = []
    for m in range(100, 178):
        k = (m - 100) // 2
        name = fx.SCENE_TITLES[k] + ("(上)" if m % 2 == 0 else "(下)")
        if m <= 103:
            down, up = [(1, 5), (2, 6), (3, 7), (7, 10)][m - 100]
        elif m <= 109:
            down = 5 * (m - 104) + 11
            up = down + 4
        elif m <= 165:
            down = 10 * (m - 110) + 41
            up = down + 9
        else:
            down, up = 600, 600
        if m <= 123:
            icon = m
        elif m <= 147:
            icon = m - 24
        elif m <= 165:
            icon = m - 48
        else:
            icon = m - 60
        rows.append((m, name, down, up, icon, 1))
    return tsv(["id", "name", "lv_down", "lv_up", "icon", "type"], rows)


def hell_file():
    rows = []
    for difficulty in range(1, 4):
        for floor, (boss, icons) in enumerate(fx.HELL_BOSSES, start=1):
            index = (difficulty - 1) * 13 + floor
            rows.append((index, boss, fx.HELL_DESCS[difficulty - 1][floor - 1], icons[difficulty - 1], difficulty))
    return tsv(["index", "boss_name", "desc", "icon", "type"], rows)


def god_equip_prop_file():
    bands = [(1, 19)] + [(lo, lo + 19) for lo in range(20, 480, 20)] + [(480, 600)]
    assert len(bands) == 25
    rows = []
    for level, exp in enumerate(fx.GOD_EQUIP_EXP, start=1):
        for lo, hi in bands:
            rows.append((level, lo, hi, exp))
    return tsv(["god_lv", "lv_low", "lv_high", "exp"], rows)


def gemstone_data_file():
    rows = []
    for part in range(1, 11):
        for level, value in enumerate(fx.GEM_VALUES[fx.GEM_PART_ROW[part]], start=1):
            rows.append((part, level, fx.GEM_PART_KEY[part], value))
    return tsv(["part", "level", "key", "value"], rows)


def gemstone_up_file():
    rows = []
    for level, needs in enumerate(fx.GEM_UP, start=1):
        for part in range(1, 11):
            rows.append((level, part, needs[(part - 1) % 5]))
    return tsv(["level", "part", "need"], rows)


def god_offer_value(step_index, base):
    """Values of the offers grow by an eighth of the first row's value at each step after the second."""
    return base + (base * max(0, step_index - 2)) // 8


def god_goods_file():
    rows = []
    for step_index, level in enumerate(GOD_LEVELS, start=1):
        offers = []
        for prefix, key, _, _ in fx.GOD_KINDS:
            value = god_offer_value(step_index, fx.GOD_BASE_VALUE)
            offers.append(f"{prefix * 100 + step_index},1,{key}={value}")
        for prefix, key, extra, extra_value in fx.GOD_KINDS:
            value = god_offer_value(step_index, fx.GOD_BASE_VALUE)
            if key == "mp_lim" and step_index >= 2:
                key = "mp"
            offers.append(
                f"{prefix * 100 + step_index},2,{key}={value}:{extra}={god_offer_value(step_index, extra_value)}")
        rows.append((level, ";".join(offers)))
    return tsv(["lv", "offers"], rows)


def god_goods_cost_file():
    rows = []
    for level in range(20, 601, 20):
        (s1, p1), (s2, p2) = fx.GOD_COST
        rows.append((level, s1, p1, s2, p2))
    return tsv(["lv", "smelt_1", "prestige_1", "smelt_2", "prestige_2"], rows)


def sheng_file():
    return tsv(["lv", "addition"], [(i, a) for i, a in enumerate(fx.SHENG, start=1)])


def guild_build_file():
    rows = [(i,) + tier for i, tier in enumerate(fx.GUILD_BUILD, start=1)]
    return tsv(["tier", "buildCoin", "buildGold", "guildMoney", "guildExp", "guildBuild", "need_vip"], rows)


def vip_file():
    return tsv(["level", "exp"], list(enumerate(fx.VIP)))


def vip_max_file():
    return tsv(["max"], [(fx.VIP_MAX,)])


def vip_intro_file():
    rows = []
    for level, lines in enumerate(fx.VIP_INTRO):
        rows.append((level, ";".join(f"{n}={'' if v is None else v}" for n, v in lines)))
    return tsv(["level", "lines"], rows)


def gift_file():
    rows = []
    for gift_id, entries in sorted(gift_rows().items()):
        rows.append((gift_id, ";".join(",".join(str(x) for x in e) for e in entries)))
    return tsv(["id", "goods"], rows)


GOODS_HEADER = ["id", "goods_type", "goods_name", "desc", "type", "subtype", "color", "lv", "career", "icon_id", "useType",
                "fabao_exp", "can_sell", "max_overlap", "price", "price_type", "sell_price", "sex", "attrs"]


def goods_file():
    return tsv(GOODS_HEADER, goods_rows())


def skill_file():
    return tsv(["id", "name", "desc", "icon", "lv", "mp", "consume", "target", "baseid", "judge_hit", "target_num"],
               skill_rows())


def mon_file():
    return tsv(["id", "boss", "icon", "kind"], mon_rows())


def name_files():
    common, man, woman = name_lists()
    return {
        "name_common.tsv": tsv(["name"], [(n,) for n in common]),
        "name_man.tsv": tsv(["name"], [(n,) for n in man]),
        "name_woman.tsv": tsv(["name"], [(n,) for n in woman]),
    }


def all_files():
    files = {
        "goods.tsv": goods_file(),
        "goods_gods.tsv": god_equip_prop_file(),
        "buff.tsv": buff_file(),
        "mon.tsv": mon_file(),
        "scene.tsv": scene_file(),
        "hell.tsv": hell_file(),
        "skill.tsv": skill_file(),
        "gemstone_data.tsv": gemstone_data_file(),
        "gemstone_up.tsv": gemstone_up_file(),
        "god_goods.tsv": god_goods_file(),
        "god_goods_cost.tsv": god_goods_cost_file(),
        "sheng.tsv": sheng_file(),
        "gift.tsv": gift_file(),
        "guild_build.tsv": guild_build_file(),
        "vip.tsv": vip_file(),
        "vip_max.tsv": vip_max_file(),
        "vip_intro.tsv": vip_intro_file(),
    }
    files.update(name_files())
    return files


def main(argv):
    check = "--check" in argv
    args = [a for a in argv[1:] if a != "--check"]
    if len(args) != 1:
        print(__doc__)
        return 2
    out_dir = args[0]
    stale = []
    for name, text in sorted(all_files().items()):
        path = os.path.join(out_dir, name)
        data = text.encode("utf-8")
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            os.makedirs(out_dir, exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        print("data tables out of date (run tools/datagen/datagen.py res/config): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
