"""The role-name lists: surnames and given names for male and female roles."""

from tables_fixed import NAME_COMMON_FIRST, NAME_MAN_FIRST, NAME_WOMAN_FIRST

SURNAME_POOL = (
    "王李张刘陈杨黄吴周徐孙马朱胡林郭何高罗郑梁谢宋唐许邓冯韩曹曾彭萧蔡潘田董袁于蒋叶杜苏魏程吕丁沈任姚卢傅"
    "钟姜崔谭廖范汪陆金石戴贾韦夏邱侯熊孟秦白江阎薛尹段雷黎史龙陶贺顾毛郝龚邵万钱严赖覃洪武莫孔汤向常温康施"
    "文牛樊葛邢安齐易乔伍庞颜倪庄聂章鲁岳翟殷詹申欧耿关兰焦俞左柳甘祝包宁尚符舒阮柯纪梅童凌毕单季裴霍涂成苗"
    "谷盛曲翁冉骆蓝路游辛靳管柴蒙鲍华喻祁蒲房滕屈饶解牟艾尤阳时穆农司卓古吉缪简车项连芦麦褚娄窦戚岑景党宫费"
)
COMPOUND_SURNAMES = [
    "太叔", "欧阳", "司马", "上官", "诸葛", "东方", "皇甫", "尉迟", "公孙", "慕容", "长孙", "宇文", "司徒",
    "令狐", "夏侯", "轩辕", "端木", "独孤", "南宫", "西门", "百里", "呼延", "东郭", "钟离", "澹台", "公冶",
    "宗政", "濮阳", "淳于", "单于", "申屠", "闻人", "赫连", "司空", "拓跋", "左丘", "第五",
]

MAN_SINGLE_POOL = (
    "刚强勇毅俊峰浩杰涛斌鹏辉磊军龙虎彪豹鹰雄威武烈霸震雷霆啸傲狂战锋刃剑刀戟戈枪弓骁骏驰腾翔飞云风岳川海江"
    "河山石岩崖松柏桓楠林森炎焱煜烨昊旭晟昱晨曦阳曜坤宇宙玄墨苍穹天朔衡钧铮锐钊铭镇铠恒睿哲渊澜泓淳瀚潇洛澈"
    "凌凛冽寒霜轩宸御尧舜禹羿魁罡骞麟麒蛟鹤鲲擎戬琰玮璋琛珏"
)
MAN_FIRST_CHARS = "天云剑傲啸破凌惊逍无长万千孤北玄紫青赤金铁霸战狂沧问独苍星风雷寒龙虎鹰"
MAN_SECOND_CHARS = "行风雷霄空尘锋山河川岳海龙虎鹰羽翔遥涯歌影魂心意情恨然生明阳宇城天仇刀剑侠客"

WOMAN_SINGLE_POOL = (
    "婉娟婷媛娇娜婵姝妤嫦娥月霜雪冰玉瑶琼瑾璇琪琳珊瑜珍珠翠碧青兰梅菊莲荷芙蓉芷若萱薇蔷芸芳芬菲蕾蕊茜莺燕鹂"
    "凤鸾蝶霞虹露雨云烟岚黛眉丹红彤紫素纤绮绣锦罗裳秀慧惠淑静雅倩悦怡欣蓓馨香韵音琴瑟筝笛萍湘潇汐沁涵澜漪灵"
)
WOMAN_FIRST_CHARS = "飞如若紫青碧雪月星云灵梦幽素玉冰流落秋春晚清倾含念惜忆凝思语洛紫湘采"
WOMAN_SECOND_CHARS = "凤燕烟霜月萱儿鸾心瑶雪音兰荷蝶霞衣裳影尘眉柔琴歌舞香怜芝竹璃蓉薇"


class Lcg:
    """A small deterministic generator, so the lists never change between Python versions."""

    def __init__(self, seed):
        self.state = seed

    def below(self, n):
        self.state = (self.state * 1103515245 + 12345) % (1 << 31)
        return self.state % n


def unique(chars, exclude):
    seen = set(exclude)
    out = []
    for c in chars:
        if c not in seen:
            seen.add(c)
            out.append(c)
    return out


def pairs(first, second, exclude, count, rng):
    seen = set(exclude)
    out = []
    while len(out) < count:
        name = first[rng.below(len(first))] + second[rng.below(len(second))]
        if name[0] != name[1] and name not in seen:
            seen.add(name)
            out.append(name)
    return out


def shuffled(items, rng):
    items = list(items)
    for i in range(len(items) - 1, 0, -1):
        j = rng.below(i + 1)
        items[i], items[j] = items[j], items[i]
    return items


def build_list(first, singles, doubles, single_total, double_total, dup_singles, dup_doubles, rng):
    """First entries, then the rest shuffled; some entries stand twice."""
    fixed_singles = [n for n in first if len(n) == 1]
    fixed_doubles = [n for n in first if len(n) == 2]
    distinct_singles = single_total - dup_singles - len(fixed_singles)
    distinct_doubles = double_total - dup_doubles - len(fixed_doubles)
    rest = singles[:distinct_singles] + doubles[:distinct_doubles]
    rest += singles[:dup_singles] + doubles[:dup_doubles]
    assert len(singles) >= distinct_singles and len(doubles) >= distinct_doubles
    return first + shuffled(rest, rng)


def name_lists():
    rng = Lcg(20240611)
    common_single = unique(SURNAME_POOL, NAME_COMMON_FIRST)
    common_double = [n for n in COMPOUND_SURNAMES if n not in NAME_COMMON_FIRST]
    common = build_list(NAME_COMMON_FIRST, common_single, common_double, 201, 37, 8, 0, rng)

    man_single = unique(MAN_SINGLE_POOL, NAME_MAN_FIRST)
    man_double = pairs(MAN_FIRST_CHARS, MAN_SECOND_CHARS, NAME_MAN_FIRST, 200, rng)
    man = build_list(NAME_MAN_FIRST, man_single, man_double, 116, 191, 4, 4, rng)

    woman_single = unique(WOMAN_SINGLE_POOL, NAME_WOMAN_FIRST)
    woman_double = pairs(WOMAN_FIRST_CHARS, WOMAN_SECOND_CHARS, NAME_WOMAN_FIRST, 220, rng)
    woman = build_list(NAME_WOMAN_FIRST, woman_single, woman_double, 100, 207, 2, 2, rng)
    return common, man, woman
