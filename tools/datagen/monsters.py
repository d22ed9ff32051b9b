"""The monster table: the first monsters, the map monsters with their guardian bosses, and the bosses."""

import tables_fixed as fx


def mon_rows():
    rows = {}
    for i in range(10001, 10036):
        rows[i] = (i, 0, i, 0)
    for i in range(10036, 10045):
        rows[i] = (i, 0, i - 35, 0)
    for i in range(10045, 10301):  # wandering monsters share the first 35 images
        rows[i] = (i, 0, 10001 + (i - 10045) % 35, 0)
    for m in range(100, 178):  # five monsters and one guardian boss per hang-up map
        base = 11000 + (m - 100) * 10
        for k in range(5):
            rows[base + k] = (base + k, 0, 10001 + (m * 5 + k) % 35, 0)
        rows[base + 9] = (base + 9, 1, 10001 + (m * 7) % 35, 0)
    for difficulty in range(3):  # purgatory bosses
        for floor, (_, icons) in enumerate(fx.HELL_BOSSES, start=1):
            i = 12000 + difficulty * 13 + floor
            rows[i] = (i, 1, icons[difficulty], 0)
    for i in range(1, 41):  # demon-tower monsters
        rows[12100 + i] = (12100 + i, 1 if i % 5 == 0 else 0, 10001 + (i * 3) % 35, 0)
    for i in range(1, 11):  # world bosses
        rows[13000 + i] = (13000 + i, 1, 10001 + (i * 11) % 35, 0)
    return [rows[k] for k in sorted(rows)]
