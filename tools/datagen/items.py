"""The item catalogue and the gift packs."""

import tables_fixed as fx
from skills import SKILL_KINDS, PET_SKILLS

# Equipment levels: one per god-equipment band (1, then 20 to 600 in steps of 20).
EQUIP_LEVELS = [1] + list(range(20, 601, 20))
# Levels of the god-equipment offer rows, in goods-id order (…01 is level 5, …02 is level 20, …).
GOD_LEVELS = [5] + list(range(20, 601, 20))

KIND_EQUIP, KIND_MATERIAL, KIND_GEM, KIND_MEDICINE, KIND_GIFT, KIND_PET = 1, 2, 3, 4, 5, 6
PET_BOOK = 41
INSCRIPTION = 51

SLOT_NAMES = {1: "主手", 2: "副手", 3: "项链", 4: "戒指", 5: "护手", 6: "头盔", 7: "战甲", 8: "腰带", 9: "护腿",
              10: "战靴"}
# Item names per slot and job (0 any job, 1 warrior, 2 mage, 3 assassin).
SLOT_ITEM = {
    1: ["剑", "战刀", "法杖", "双刺"],
    2: ["盾", "战盾", "法珠", "袖箭"],
    3: ["项链", "护符", "灵坠", "玉佩"],
    4: ["戒指", "扳指", "法戒", "指环"],
    5: ["护手", "拳套", "法镯", "腕刃"],
    6: ["头盔", "战盔", "道冠", "面具"],
    7: ["战甲", "铠甲", "法袍", "夜行衣"],
    8: ["腰带", "战带", "丝绦", "束带"],
    9: ["护腿", "腿甲", "法裙", "绑腿"],
    10: ["战靴", "铁靴", "云履", "疾行靴"],
}
# Base attributes per slot: key -> value per level step.
SLOT_ATTRS = {
    1: {"att": 12, "hit": 3, "crit": 1},
    2: {"def": 6, "hit": 2},
    3: {"hp_lim": 60, "mp_lim": 20},
    4: {"att": 6, "crit": 2},
    5: {"hit": 3, "dodge": 2},
    6: {"def": 5, "hp_lim": 30},
    7: {"def": 8, "def_p": 4, "def_m": 4},
    8: {"hp_lim": 50, "ten": 2},
    9: {"def": 6, "dodge": 1},
    10: {"dodge": 3, "ten": 2},
}
JOB_ATTR = {0: "thew", 1: "forza", 2: "wit", 3: "agile"}
JOB_NAMES = {0: "通用", 1: "战士", 2: "法师", 3: "刺客"}
QUALITY_NAMES = ["白色", "绿色", "蓝色", "紫色", "橙色", "红色"]
# One name per equipment level, from plain iron to primordial chaos.
TIER_NAMES = [
    "凡铁", "青铜", "精钢", "寒铁", "赤铜", "乌金", "青木", "赤焰", "玄冰", "紫电", "流云", "星辰", "皓月", "烈阳",
    "苍龙", "白虎", "朱雀", "玄武", "麒麟", "凤翎", "昆仑", "蓬莱", "瑶池", "九幽", "太虚", "混元", "乾坤",
    "无极", "太初", "鸿蒙", "盘古",
]
assert len(TIER_NAMES) == len(EQUIP_LEVELS)

GOD_NAMES = {
    1501: ("轩辕剑", 1, 1), 1503: ("鱼肠剑", 1, 3), 1505: ("盘古杖", 1, 2), 1502: ("东皇盾", 2, 0),
    1504: ("昊天链", 3, 0), 1506: ("崆峒戒", 4, 0), 1512: ("女娲靴", 10, 0), 1510: ("伏羲手", 5, 0),
    1513: ("神农戒", 4, 0), 1509: ("昆仑腿", 9, 0), 1507: ("炼妖甲", 7, 0), 1511: ("太极盔", 6, 0),
    1508: ("玲珑带", 8, 0), 1514: ("逐日靴", 10, 0),
}

RUNE_FAMILIES = {4001: (32, "攻击符石", "att"), 4002: (33, "防御符石", "def"), 4003: (34, "生命符石", "hp_lim"),
                 4004: (35, "暴击符石", "crit")}

GEM_NAMES = {1: "红宝石", 2: "蓝宝石", 3: "绿宝石", 4: "黄宝石", 5: "紫宝石", 6: "赤晶石", 7: "青晶石", 8: "翠晶石",
             9: "金晶石", 10: "幻晶石"}

PETS = ["石猴", "白龙", "灵狐", "青牛", "金翅大鹏", "九头狮", "白象", "玉兔", "黑熊", "金鼻白毛鼠", "九尾狐", "独角兕",
        "青鸾", "火凤", "麒麟", "白泽", "穷奇", "饕餮", "貔貅", "应龙"]

MEDICINES = [
    (20001, "小还丹", "服用后恢复少量生命", 0, 1), (20002, "大还丹", "服用后恢复大量生命", 1, 20),
    (20003, "九转还魂丹", "服用后恢复全部生命", 3, 60), (20004, "清心散", "服用后恢复少量法力", 0, 1),
    (20005, "凝神丹", "服用后恢复大量法力", 1, 20), (20006, "太上灵丹", "服用后恢复全部法力", 3, 60),
    (20007, "双倍经验丹", "一小时内挂机经验翻倍", 2, 1), (20008, "三倍经验丹", "一小时内挂机经验三倍", 3, 1),
    (20009, "聚宝符", "一小时内金币掉落提高五成", 2, 1), (20010, "天眼符", "一小时内装备掉落提高五成", 2, 1),
]

# Materials: (id, name, desc, subtype, colour, icon, useType, fabao_exp).
MATERIALS = [
    (10001, "挑战令", "挑战地图守关BOSS所需的令牌", 1, 2, 10001, 0, 0),
    (10002, "修为丹", "服用后获得大量修为，可在元神界面使用", 6, 3, 10002, 1, 0),
    (10003, "金刚丸", "服用后获得大量金币", 6, 2, 10003, 1, 0),
    (10004, "洗髓丹", "用于洗炼装备的附加属性", 7, 3, 10004, 0, 0),
    (10102, "铜钥匙", "用于开启铜宝箱", 2, 1, 10102, 0, 0),
    (10103, "银钥匙", "用于开启银宝箱", 2, 2, 10103, 0, 0),
    (10104, "金钥匙", "用于开启金宝箱", 2, 3, 10104, 0, 0),
    (10201, "铜宝箱", "挂机时偶然发现的宝箱，需要铜钥匙开启", 3, 1, 10201, 0, 0),
    (10202, "银宝箱", "挂机时偶然发现的宝箱，需要银钥匙开启", 3, 2, 10202, 0, 0),
    (10203, "金宝箱", "挂机时偶然发现的宝箱，需要金钥匙开启", 3, 3, 10203, 0, 0),
    (10301, "初级开孔锤", "开启装备第二个符石孔所需", 4, 2, 10301, 0, 0),
    (10302, "中级开孔锤", "开启装备第三个符石孔所需", 4, 3, 10302, 0, 0),
    (10303, "高级开孔锤", "开启装备第四个符石孔所需", 4, 4, 10303, 0, 0),
    (61001, "强化石", "强化装备所需的材料", 5, 2, 61001, 0, 5),
    (61002, "洗炼锁", "洗炼装备时锁定一条属性", 7, 3, 61002, 0, 0),
    (63001, "宝石精华", "镶嵌与提升宝石等级所需的精华", 8, 3, 63001, 0, 10),
    (64001, "法宝精华", "用于修炼法宝，也可在战魂升星时使用", 9, 4, 64001, 0, 50),
    (64002, "法宝碎片", "喂养法宝可获得少量经验", 9, 2, 64002, 0, 20),
    (64003, "法宝灵石", "喂养法宝可获得大量经验", 9, 3, 64003, 0, 100),
    (65001, "升星石", "战魂升星所需，可获得10点星级经验", 10, 2, 65001, 0, 0),
    (65002, "精炼升星石", "战魂升星所需，可获得50点星级经验", 10, 3, 65002, 0, 0),
    (65003, "完美升星石", "战魂升星所需，可获得200点星级经验", 10, 4, 65003, 0, 0),
    (65101, "战魂碎片", "提升战魂资质所需", 10, 3, 65101, 0, 0),
    (65201, "战魂丹", "培养战魂所需的丹药", 10, 2, 65201, 0, 0),
    (66001, "铭文碎片", "可在铭文兑换中换取技能铭文", 11, 3, 66001, 0, 0),
    (70001, "宝石之力", "提升宝石之力所需的材料", 8, 4, 70001, 0, 0),
    (70002, "宝石之魂", "提升宝石之魂所需的材料", 8, 5, 70002, 0, 0),
    (90001, "元神丹", "提升元神所需的材料", 12, 4, 90001, 0, 0),
    (91001, "天命丹", "提升天命所需的材料", 12, 5, 91001, 0, 0),
    (91101, "飞升令", "飞升时所需的信物", 12, 5, 91101, 0, 0),
    (391006, "九天玄晶", "天地灵气凝成的晶石，可在商城兑换珍稀道具", 13, 5, 391006, 0, 200),
    (391001, "熔炼精华", "熔炼装备时获得的精华", 13, 3, 391001, 0, 0),
]


def attrs_text(attrs):
    return ":".join(f"{k}={v}" for k, v in attrs.items() if v > 0)


def row(goods_id, name, desc, kind, subtype, color, lv, career, icon, use_type, fabao_exp, attrs=None, overlap=999,
        price=0, can_sell=1):
    return (goods_id, goods_id, name, desc, kind, subtype, color, lv, career, icon, use_type, fabao_exp, can_sell, overlap, price,
            1, price // 2, 0, attrs_text(attrs or {}))


def equipment_attrs(slot, career, lv, quality, scale_percent=100):
    steps = lv // 20 + 1
    factor = (100 + 15 * quality) * scale_percent
    attrs = {k: per * steps * factor // 10000 + per for k, per in SLOT_ATTRS[slot].items()}
    attrs[JOB_ATTR[career]] = (2 * steps + 1) * (10 + quality) // 10
    return attrs


def equipment_rows():
    rows = []
    for slot in range(1, 11):
        for career in range(0, 4):
            for step, lv in enumerate(EQUIP_LEVELS):
                for quality in range(6):
                    goods_id = 2000000 + slot * 10000 + career * 1000 + step * 10 + quality
                    name = TIER_NAMES[step] + SLOT_ITEM[slot][career]
                    desc = f"{lv}级{JOB_NAMES[career]}{SLOT_NAMES[slot]}，{QUALITY_NAMES[quality]}品质"
                    icon = 20000 + slot * 100 + career * 10 + step % 8
                    fabao = (step + 1) * (quality + 1) * 2 if quality >= 3 else 0
                    rows.append(row(goods_id, name, desc, KIND_EQUIP, slot, quality, lv, career, icon, 0, fabao,
                                    equipment_attrs(slot, career, lv, quality), overlap=1, price=lv * 10 + 10))
    return rows


def god_equipment_rows():
    rows = []
    for prefix, (name, slot, career) in GOD_NAMES.items():
        for step_index, lv in enumerate(GOD_LEVELS, start=1):
            goods_id = prefix * 100 + step_index
            desc = f"上古神器，{lv}级{JOB_NAMES[career]}{SLOT_NAMES[slot]}，可在熔炼打造界面锻造"
            rows.append(row(goods_id, name, desc, KIND_EQUIP, slot, 5, lv, career, 15000 + prefix % 100, 0, 0,
                            equipment_attrs(slot, career, lv, 5, 120), overlap=1, can_sell=0))
    return rows


def gem_rows():
    rows = []
    for part in range(1, 11):
        for level in range(1, 11):
            value = fx.GEM_VALUES[fx.GEM_PART_ROW[part]][level - 1]
            desc = f"{level}级{GEM_NAMES[part]}，镶嵌于{SLOT_NAMES[part]}"
            rows.append(row(30000 + part * 100 + level, f"{level}级{GEM_NAMES[part]}", desc, KIND_GEM, part,
                            min(5, (level - 1) // 2), level, 0, 30000 + part * 100 + level, 0, level * 5,
                            {fx.GEM_PART_KEY[part]: value}))
    return rows


def rune_rows():
    rows = []
    for family, (subtype, name, key) in RUNE_FAMILIES.items():
        for level in range(1, 16):
            desc = f"{level}级{name}，镶嵌于装备符石孔中"
            rows.append(row(family * 100 + level, f"{level}级{name}", desc, KIND_GEM, subtype, min(5, (level - 1) // 3),
                            level, 0, family * 100 + min(level, 15), 3, 0, {key: level * 10}))
    return rows


def material_rows():
    rows = []
    for goods_id, name, desc, subtype, color, icon, use_type, fabao in MATERIALS:
        rows.append(row(goods_id, name, desc, KIND_MATERIAL, subtype, color, 0, 0, icon, use_type, fabao))
    return rows


def medicine_rows():
    return [row(i, n, d, KIND_MEDICINE, 1, c, lv, 0, i, 1, 0) for i, n, d, c, lv in MEDICINES]


def inscription_rows():
    rows = []
    for job in range(1, 4):
        for level in range(1, 6):
            for kind in range(1, 11):
                skill_id = job * 10000 + (level - 1) * 1000 + 100 + kind
                name = "铭文·" + SKILL_KINDS[job][kind - 1][0]
                desc = f"使用后将{JOB_NAMES[job]}技能{SKILL_KINDS[job][kind - 1][0]}提升至{level}级"
                rows.append(row(500000 + skill_id, name, desc, KIND_MATERIAL, INSCRIPTION, level - 1, 0, job,
                                50000 + job * 100 + kind, 1, 0))
    return rows


def pet_rows():
    rows = []
    for i, name in enumerate(PETS, start=1):
        rows.append(row(60000 + i, name, f"战魂{name}，可随主人出战", KIND_PET, 1, min(5, i // 4), 0, 0, 60000 + i, 0,
                        0, overlap=1))
    for i, (name, _desc) in enumerate(PET_SKILLS, start=1):
        rows.append(row(66100 + i, f"技能书·{name}", f"战魂学习后可掌握技能{name}", KIND_PET, PET_BOOK, 3, 0, 0,
                        66100 + (i - 1) % 10 + 1, 0, 0))
    return rows


def gift_item_rows(gifts):
    rows = []
    for gift_id in sorted(gifts):
        name, desc, color = gift_look(gift_id)
        rows.append(row(gift_id, name, desc, KIND_GIFT, 1, color, 0, 0, 10100 + gift_id % 7, 1, 0))
    return rows


def gift_look(gift_id):
    if gift_id == 10101:
        return "宝石精华礼包", "打开后随机获得一定数量的宝石精华", 3
    if 300001 <= gift_id < 310000:
        return f"新手礼包（第{gift_id - 300000}天）", "连续登录可领取的新手奖励", 3
    if 310001 <= gift_id < 320000:
        return f"{(gift_id - 310000) * 10}级成长礼包", "角色达到相应等级可领取", 3
    if 320001 <= gift_id < 320100:
        return f"VIP{gift_id - 320000}每日礼包", f"VIP{gift_id - 320000}每日可领取的礼包", 4
    if 320101 <= gift_id < 320200:
        return f"第{gift_id - 320100}层塔礼", "通关镇妖塔相应层数可领取", 3
    named = {330003: ("开服庆典礼包", 4), 330016: ("首充礼包", 5), 330038: ("月卡礼包", 5), 330093: ("神器礼包", 5),
             330205: ("狂欢·轮回礼包", 5), 330206: ("狂欢·强化礼包", 5), 330207: ("狂欢·宝石礼包", 5),
             330208: ("狂欢·符石礼包", 5), 330209: ("狂欢·神器礼包", 5), 330210: ("狂欢·VIP礼包", 5)}
    if gift_id in named:
        name, color = named[gift_id]
        return name, "活动期间达成条件可领取的珍贵奖励", color
    return f"活动礼包{gift_id - 330000}", "参与活动可获得的奖励", 3


def gift_rows():
    gifts = {}
    for gift_id, entries in fx.GIFT_HEAD.items():
        gifts[gift_id] = [full_entry(e) for e in entries]
    for n in range(8, 61):  # level gifts continue the rule of the first ones
        entries = [(1000, 20000 + 100 * n * n), (1001, 20 + 10 * n)]
        if n % 2 == 1:
            entries.append((63001, 10 * n))
        gifts[310000 + n] = [full_entry(e) for e in entries]
    for vip in range(1, 16):  # daily VIP gifts
        gifts[320000 + vip] = [full_entry(e) for e in
                               [(1000, 10000 * vip), (63001, 5 * vip), (61001, 2 * vip), (65001, vip)]]
    for floor in range(1, 41):  # tower gifts
        gifts[320100 + floor] = [full_entry(e) for e in [(1002, 100 * floor), (63001, 3 * floor), (64001, floor)]]
    for i in range(1, 221):  # activity gifts
        gift_id = 330000 + i
        k = i % 6
        entries = [(1001, 50 + 10 * (i % 10)), (61001, 5 + i % 20)]
        if k == 0:
            entries.append((63001, 20 + i % 50))
        elif k == 1:
            entries += [(150100 + 2 + i % 29, 1, 1, 1, 1 + i % 5), (150500 + 2 + i % 29, 1, 2, 1, 1 + i % 5),
                        (150300 + 2 + i % 29, 1, 3, 1, 1 + i % 5)]
        elif k == 2:
            entries.append((65002, 1 + i % 5))
        elif k == 3:
            entries.append((400100 + 1 + i % 15, 1, 0, 0, 0, 4))
        elif k == 4:
            entries.append((64001, 10 + i % 30))
        else:
            entries.append((10301 + i % 3, 1))
        gifts[gift_id] = [full_entry(e) for e in entries]
    gifts[330038] = [full_entry(e) for e in [(1001, 300), (1000, 100000), (10001, 5), (63001, 50)]]
    return gifts


def full_entry(entry):
    """Gift entries are positional: goods, count, job, god flag, stars, colour, weight; trailing ones optional."""
    return tuple(entry)


def goods_rows():
    head = [row(i, n, d, k, s, c, 0, 0, icon, 1, 0) for i, n, d, k, s, c, icon in fx.GOODS_HEAD]
    gifts = gift_rows()
    rows = (head + material_rows() + medicine_rows() + gem_rows() + rune_rows() + inscription_rows() + pet_rows() +
            gift_item_rows(gifts) + god_equipment_rows() + equipment_rows())
    ids = [r[0] for r in rows]
    assert len(ids) == len(set(ids)), "duplicate goods ids"
    rows.sort(key=lambda r: r[0])
    return rows
