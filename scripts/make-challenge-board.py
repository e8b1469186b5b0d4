#!/usr/bin/env python3
"""Writes content/scenes/shared/challenge_board.json, the challenge board piece.

The board is one canvas: an opening panel with a card per world, the garden's and the tundra's
panels with two pages of challenges each, an information panel per board, the bonus challenge's
button and card, and a panel for each world that has no challenges yet. The texts of the
challenges live in the two tables below; change them here and run the script again.

The piece is included at the root of a scene. The including scene sets the controller's
`challengesButton` (its own button that opens the board) and may add bindings to the close
button (`ChallengeBoard/Card/Close#Button`).
"""

import json
from pathlib import Path

ROOT = "ChallengeBoard"
CONTROL = "ChallengeBoardControl"
CONTROLLER = CONTROL + "#ChallengesCanvasController"
CARD = ROOT + "/Card"

INK = "#2b3a2f"
CREAM = "#fff8e7"
ORANGE = "#ff8a3d"
BLUE = "#4aa3df"
GREEN = "#7cc86b"
SAND = "#eadcbd"
SOFT_INK = "#5d6b60"

PRIZES = {
    "LT": "a small prize",
    "MT": "a medium prize",
    "TT": "a big prize",
    "JP": "the jackpot!",
}

# Number: (text on the button, what the information panel says, prize tier).
GARDEN = {
    1: ("Run 20 without using a sauce",
        "Run 20 in one run without using a sauce. Your power buttons stay hidden until you make it.",
        "LT"),
    2: ("Use a sauce from 20 to 30",
        "Use a sauce while your distance is between 20 and 30, in one run.", "LT"),
    3: ("Run into an ad board",
        "Run into an ad board, or land on one, during a run.", "LT"),
    4: ("Run 25 without a coin",
        "Run 25 in one run without collecting a single coin.", "LT"),
    5: ("Run 100 in high tops",
        "Run 100 wearing high tops. Your distance adds up over as many runs as you like.", "LT"),
    6: ("Run 200 in boots",
        "Run 200 wearing boots. Your distance adds up over as many runs as you like.", "MT"),
    7: ("Run 500 in any shoes",
        "Run 500 in any shoes, over as many runs as you like. What you ran for the high tops "
        "and boots challenges counts too.", "TT"),
    8: ("Duck under 10 blue jays",
        "Duck under 10 blue jays, over as many runs as you like.", "MT"),
    9: ("Jump over 10 carrots",
        "Jump over 10 carrots, over as many runs as you like.", "MT"),
    10: ("Land on a carrot",
         "Land on a carrot, or run into one, during a run.", "LT"),
    11: ("Jump 3 beets, land on the 4th",
         "In one run, jump over 3 beets, then land on the next one.", "MT"),
    12: ("Jump 3 robins, land on the 4th",
         "In one run, jump over 3 robins, then land on the next one.", "MT"),
    13: ("Run 50 at night",
         "Run 50 in one run under the night sky. Choose the night sky in the settings first.",
         "MT"),
    14: ("Run 100 with hair",
         "Run 100 wearing a hairdo. Your distance adds up over as many runs as you like.", "MT"),
    15: ("Run 200 in glasses or goggles",
         "Run 200 wearing glasses or goggles, over as many runs as you like.", "TT"),
    16: ("Run 250 with a hat or hair",
         "Run 250 wearing any hat or hair, over as many runs as you like. What you ran for the "
         "hair challenge counts too.", "TT"),
    17: ("Jump 10 beets in pants",
         "Jump over 10 beets while wearing pants, over as many runs as you like.", "MT"),
    18: ("Jump 10 carrots in a top",
         "Jump over 10 carrots while wearing a shirt or jacket. Carrots you jumped for "
         "challenge 9 count too.", "TT"),
    19: ("Run 100 in a full outfit",
         "Run 100 wearing headwear, a top, pants and shoes all at once, over as many runs as "
         "you like.", "TT"),
    20: ("Run 250 in a full outfit",
         "Run 250 wearing headwear, a top, pants and shoes all at once. What you ran for "
         "challenge 19 counts too.", "JP"),
    21: ("Run 300 as the chef",
         "Run 300 dressed as the chef: hair, the chef's jacket and pants, and any shoes. "
         "Winning it also unlocks the bonus challenge.", "JP"),
}

TUNDRA = {
    1: ("Run 40 without using a sauce",
        "Run 40 in one run without using a sauce. Your power buttons stay hidden until you make it.",
        "LT"),
    2: ("Use a sauce from 40 to 50",
        "Use a sauce while your distance is between 40 and 50, in one run.", "LT"),
    3: ("Stop between 40 and 50",
        "Hit something, or pause, while your distance is between 40 and 50.", "LT"),
    4: ("Run 50 without a coin",
        "Run 50 in one run without collecting a single coin.", "MT"),
    5: ("Run 100 with the watch",
        "Run 100 wearing the watch. Your distance adds up over as many runs as you like.", "LT"),
    6: ("Run 150 in headphones",
        "Run 150 wearing the headphones, over as many runs as you like.", "MT"),
    7: ("Run 200 with the gold chain",
        "Run 200 wearing the gold chain, over as many runs as you like.", "MT"),
    8: ("Duck under 15 owls",
        "Duck under 15 owls, over as many runs as you like.", "MT"),
    9: ("Jump over 15 polar bears",
        "Jump over 15 polar bears, over as many runs as you like.", "MT"),
    10: ("Land on a polar bear",
         "Land on a snapping polar bear, or run into one, during a run.", "LT"),
    11: ("Jump 5 bears, land on an owl",
         "In one run, jump over 5 polar bears, then land on an owl.", "MT"),
    12: ("Jump 4 owls, land on the 5th",
         "In one run, jump over 4 low owls, then land on the next one.", "MT"),
    13: ("Collect five 10-coins",
         "Collect five of the big 10 coins in one run.", "MT"),
    14: ("Run 100 in jeans",
         "Run 100 wearing jeans. Your distance adds up over as many runs as you like.", "MT"),
    15: ("Run 150 in blue or pink goggles",
         "Run 150 wearing the blue or the pink goggles, over as many runs as you like.", "TT"),
    16: ("Run 250 in a cowboy or feather hat",
         "Run 250 wearing a cowboy hat or a feather hat, over as many runs as you like.", "TT"),
    17: ("Jump 15 bears in a top",
         "Jump over 15 polar bears while wearing a shirt or jacket. Bears you jumped for "
         "challenge 9 count too.", "MT"),
    18: ("Jump 15 birds in a top",
         "Jump over 15 birds while wearing a shirt or jacket, over as many runs as you like.",
         "TT"),
    19: ("Duck under 50 obstacles",
         "Duck under 50 obstacles of any kind, over as many runs as you like.", "TT"),
    20: ("Jump over 50 obstacles",
         "Jump over 50 obstacles of any kind, over as many runs as you like.", "JP"),
}

BONUS_ENTRY = ("Bonus: win challenge 21 to open it",
               "The bonus challenge opens once you have won challenge 21, running 300 as the chef. "
               "Its button then takes this place.")
BONUS_CARD = "Bonus challenge chosen! It is coming soon: keep running and watch this space."

# Card layout, in canvas units (1920 x 1080).
CARD_W, CARD_H = 1824, 984
COLS, ROWS = 3, 4
CELL_W, CELL_H = 564, 172
GAP_X, GAP_Y = 24, 16
GRID_TOP = 212  # from the card's top
HEADER_Y = -36  # the header row's top, from the card's top


def rect(anchor_min, anchor_max, pivot, pos, size):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
        "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def stretch(inset=0):
    return rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-2 * inset, -2 * inset))


def top_left(x, y, w, h):
    return rect((0, 1), (0, 1), (0, 1), (x, y), (w, h))


def top_right(x, y, w, h):
    return rect((1, 1), (1, 1), (1, 1), (x, y), (w, h))


def centre(x, y, w, h):
    return rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (x, y), (w, h))


def image(color, radius=0, outline=0, shadow=None, sprite=None, raycast=True, aspect=False):
    fields = {"color": color}
    if sprite:
        fields["sprite"] = sprite
    if radius:
        fields["cornerRadius"] = radius
    if outline:
        fields["outlineThickness"] = outline
    if shadow:
        fields["shadowOffset"] = [0, -shadow]
    if not raycast:
        fields["raycastTarget"] = False
    if aspect:
        fields["preserveAspect"] = True
    return {"type": "UiImage", "fields": fields}


def text(value, size=36, bold=False, align="MiddleCenter", color=INK):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color,
                                       "alignment": align, "bold": bold}}


def button(on_click, interactable=True, keys=None):
    fields = {"onClick": on_click}
    if not interactable:
        fields["interactable"] = False
    parts = [{"type": "Button", "fields": fields}]
    if keys:
        parts.append({"type": "TouchButtonControl",
                      "fields": {"buttonName": "MenuKey", "keys": keys}})
    return parts


def obj(name, components, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def icon(sprite, size, pos=(0, 4)):
    return obj("Icon", [centre(pos[0], pos[1], size, size),
                        image("#ffffff", sprite=sprite, raycast=False, aspect=True)])


def label(value, size=40, bold=True, inset=(0, 0), pos=(0, 0), align="MiddleCenter"):
    return obj("Label", [rect((0, 0), (1, 1), (0.5, 0.5), pos, (-inset[0], -inset[1])),
                         text(value, size, bold, align)])


def click():
    return "SoundManager#justclick.openit"


def close_click():
    return "SoundManager#justclick.closeit"


def square_button(name, sprite, color, pos_fn, on_click, keys=None, size=140):
    return obj(name, [pos_fn(size), image(color, 24, 4, 6)] + button(on_click, keys=keys),
               [icon(sprite, 96)])


def title(value, x=212, width=900):
    return obj("Title", [top_left(x, HEADER_Y - 14, width, 112),
                         text(value, 72, True, "MiddleLeft")])


def back_to_worlds(panel):
    return square_button("Back", "IconBack", CREAM, lambda s: top_left(48, HEADER_Y, s, s),
                         [close_click(), CONTROLLER + ".allpanelsoff",
                          CARD + "/Opening.setActive(true)"])


# --- the opening panel --------------------------------------------------------------------------

WORLD_CARDS = [
    # name, picture, caption, what it holds, operation, interactable at first
    ("Garden", "WorldGarden", "The Garden", "21 challenges", "chooseworld1", True),
    ("Tundra", "WorldTundra", "Locked", "20 challenges", "chooseworld2", False),
    ("VR", "WorldVR", "Locked", "None yet", "chooseworld3", False),
    ("World4", "WorldSoon", "Locked", "Still being built", "chooseworld4", False),
    ("World5", "WorldSoon", "Locked", "Still being built", "chooseworld5", False),
]
WORLD_W, WORLD_H, WORLD_GAP = 320, 480, 24


def opening():
    cards = []
    total = len(WORLD_CARDS) * WORLD_W + (len(WORLD_CARDS) - 1) * WORLD_GAP
    for i, (name, picture, caption, holds, op, on) in enumerate(WORLD_CARDS):
        x = -total / 2 + WORLD_W / 2 + i * (WORLD_W + WORLD_GAP)
        cards.append(obj(name, [centre(x, -110, WORLD_W, WORLD_H), image(CREAM, 24, 4, 8)]
                         + button([click(), CONTROLLER + "." + op], interactable=on), [
            obj("Picture", [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -16), (288, 220)),
                            image("#ffffff", sprite=picture, raycast=False, aspect=True)]),
            obj("Name", [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 96), (296, 130)),
                         text(caption, 40, True)]),
            obj("Holds", [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 28), (296, 60)),
                          text(holds, 32, False, color=SOFT_INK)]),
        ]))
    return obj("Opening", [stretch()], [
        obj("Title", [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, HEADER_Y - 14), (1100, 112)),
                      text("Challenges", 72, True)]),
        obj("Intro", [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -170), (1300, 100)),
                      text("Pick a world, then a challenge. Win it during a run for a prize; "
                           "your progress carries over from run to run.", 36)]),
        obj("Worlds", [stretch()], cards),
    ])


# --- a world's board ----------------------------------------------------------------------------

def board_path(world):
    return CONTROL + "#worldchallenges" + ("" if world == "Garden" else "[1]")


def cell_position(slot):
    col, row = slot % COLS, slot // COLS
    x = -(COLS * CELL_W + (COLS - 1) * GAP_X) / 2 + CELL_W / 2 + col * (CELL_W + GAP_X)
    y = CARD_H / 2 - GRID_TOP - CELL_H / 2 - row * (CELL_H + GAP_Y)
    return x, y


def challenge_cell(world, panel_path, page, slot, number, words, operation):
    x, y = cell_position(slot)
    cell_path = f"{panel_path}/{page}/C{number}"
    badge = obj("Badge", [rect((0, 0.5), (0, 0.5), (0, 0.5), (20, 0), (100, 100)),
                          image(ORANGE if number != 22 else GREEN, 50, 4, 4, raycast=False)], [
        label("B" if number == 22 else str(number), 44)])
    body = obj("Words", [rect((0, 0), (1, 1), (0.5, 0.5), (80, 0), (-184, -24)),
                         text(words, 36, True, "MiddleLeft")])
    challenge = obj("Button", [stretch(), image(CREAM, 24, 4, 6)]
                    + button([click(), board_path(world) + "." + operation]), [badge, body])
    children = [challenge]
    components = [centre(x, y, CELL_W, CELL_H)]
    if number != 22:
        reset = obj("Reset", [rect((0, 0.5), (0, 0.5), (0, 0.5), (12, 0), (140, 140)),
                              image(BLUE, 24, 4, 6),
                              {"type": "SetResetChalleng",
                               "fields": {"world": world, "challenge": number}}]
                    + button([close_click(), cell_path + "/Reset#SetResetChalleng.resetit"]),
                    [icon("IconRestart", 84, (0, 2)),
                     obj("Caption", [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 6), (136, 30)),
                                     text("Reset", 24, True)])])
        done = obj("Done", [rect((1, 1), (1, 1), (0.5, 0.5), (-14, -14), (76, 76)),
                            image(GREEN, 38, 4, 4, raycast=False)],
                   [icon("IconCheck", 52, (0, 2))])
        children += [done, reset]
        components.append({"type": "ChallengeDoneMark", "fields": {
            "world": world, "challenge": number,
            "marks": [cell_path + "/Done", cell_path + "/Reset"]}})
    return obj(f"C{number}", components, children)


def page_tabs(panel_path, world_short, page_index):
    tabs = []
    for i in range(2):
        current = i == page_index
        op = f"{CONTROLLER}.choose{world_short}P{i + 1}"
        tabs.append(obj(f"Tab{i + 1}", [top_left(848 + i * 236, HEADER_Y, 220, 140),
                                        image(ORANGE if current else BLUE, 24, 4, 6)]
                        + button([click(), op]), [label(f"Page {i + 1}", 40)]))
    return tabs


def world_panel(world, name, heading, world_short, table, bonus):
    panel_path = f"{CARD}/{name}"
    numbers = sorted(table)
    first = numbers[:11]
    second = numbers[11:] + ([22] if bonus else [])
    pages = []
    for page_index, page_numbers in ((1, second), (0, first)):
        page = f"{world_short}P{page_index + 1}"
        cells = [challenge_cell(world, panel_path, page, slot, n,
                                BONUS_ENTRY[0] if n == 22 else table[n][0],
                                "clickBONUS" if n == 22 else f"click{n}")
                 for slot, n in enumerate(page_numbers)]
        if bonus and page_index == 1:
            cells.append(bonus_button(panel_path + "/" + page, len(page_numbers) - 1))
        if len(page_numbers) < COLS * ROWS:
            x, y = cell_position(COLS * ROWS - 1)
            cells.append(obj("Tip", [centre(x, y, CELL_W - 40, CELL_H),
                                     text("Tap a challenge to see its goal and its prize.", 34,
                                          False, color=SOFT_INK)]))
        grid_top = CARD_H / 2 - GRID_TOP + 12
        grid_h = ROWS * CELL_H + (ROWS - 1) * GAP_Y + 24
        grid = obj("Grid", [centre(0, grid_top - grid_h / 2, COLS * CELL_W + 2 * GAP_X + 24,
                                   grid_h), image(SAND, 20)])
        pages.append(obj(page, [stretch()], page_tabs(panel_path, world_short, page_index)
                         + [grid] + cells))
    none_button = obj("NoChallenge", [top_right(-204, HEADER_Y, 300, 140),
                                      image(CREAM, 24, 4, 6)]
                      + button([close_click(), board_path(world) + ".choosenevermind"]),
                      [label("No challenge", 36, inset=(24, 0))])
    info = info_panel(world, panel_path, table, bonus)
    return obj(name, [stretch()],
               [back_to_worlds(name), title(heading, width=620), none_button] + pages + [info])


def info_panel(world, panel_path, table, bonus):
    labels = []
    entries = [(0, "No challenge", "Run as you like: no challenge is judged.", None)]
    entries += [(n, f"Challenge {n}", table[n][1], table[n][2]) for n in sorted(table)]
    if bonus:
        entries.append((22, "Bonus", BONUS_ENTRY[1], None))
    for n, heading, words, prize in entries:
        children = [obj("Heading", [rect((0.5, 1), (0.5, 1), (0.5, 0), (0, 20), (1000, 90)),
                                    text(heading, 60, True)])]
        if prize:
            children.append(obj("Prize", [rect((0.5, 0), (0.5, 0), (0.5, 1), (0, -12),
                                               (1000, 56)),
                                          text("Prize: " + PRIZES[prize], 40, True,
                                               color="#b0561a")]))
        labels.append(obj(f"About{n}", [centre(0, 60, 980, 210),
                                        text(words, 40, False, "MiddleCenter")], children))
    accept = obj("Accept", [rect((0.5, 0), (0.5, 0), (0.5, 0), (-230, 44), (400, 120)),
                            image(ORANGE, 24, 4, 6)]
                 + button([click(), board_path(world) + ".chooseyes"]), [label("Accept", 44)])
    decline = obj("Decline", [rect((0.5, 0), (0.5, 0), (0.5, 0), (230, 44), (400, 120)),
                              image(CREAM, 24, 4, 6)]
                  + button([close_click(), board_path(world) + ".choosenevermind"]),
                  [label("No thanks", 44)])
    card = obj("Card", [centre(0, -20, 1160, 680), image(CREAM, 28, 6, 10)],
               labels + [accept, decline])
    return obj("Info", [stretch(), image("#2b3a2f99", 28)], [card])


def bonus_button(page_path, slot):
    x, y = cell_position(slot)
    return obj("Bonus", [centre(x, y, CELL_W, CELL_H), image("#ffe9a8", 24, 4, 6)]
               + button([click(), CONTROL + "#BonusButton.BonusChallenge",
                         CARD + "/BonusCard.setActive(true)",
                         CARD + "/BonusCard/Card/Words.setActive(true)"]), [
        obj("Badge", [rect((0, 0.5), (0, 0.5), (0, 0.5), (20, 0), (100, 100)),
                      image("#ffffff", sprite="IconTrophy", raycast=False, aspect=True)]),
        obj("Words", [rect((0, 0), (1, 1), (0.5, 0.5), (80, 0), (-184, -24)),
                      text("Bonus challenge: coming soon!", 36, True, "MiddleLeft")]),
    ])


def bonus_card():
    return obj("BonusCard", [stretch(), image("#2b3a2f99", 28)], [
        obj("Card", [centre(0, 0, 1100, 560), image(CREAM, 28, 6, 10)], [
            obj("Trophy", [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -36), (140, 140)),
                           image("#ffffff", sprite="IconTrophy", raycast=False, aspect=True)]),
            obj("Words", [centre(0, 30, 960, 160), text(BONUS_CARD, 40, True)]),
            obj("Ok", [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 44), (400, 120)),
                       image(ORANGE, 24, 4, 6)]
                + button([close_click(), CARD + "/BonusCard.setActive(false)"]),
                [label("OK", 44)]),
        ]),
    ], active=False)


def empty_world(name, heading, picture, words):
    return obj(name, [stretch()], [
        back_to_worlds(name), title(heading),
        obj("Picture", [centre(0, 80, 520, 360),
                        image("#ffffff", sprite=picture, raycast=False, aspect=True)]),
        obj("Words", [centre(0, -220, 1200, 120), text(words, 40, True)]),
    ])


def piece():
    garden = world_panel("Garden", "GardenPanel", "The Garden", "W1", GARDEN, True)
    tundra = world_panel("Tundra", "TundraPanel", "Arctic Tundra", "W2", TUNDRA, False)
    # Under the panels, which draw nothing there, so that an information card covers it; Escape
    # still reaches it, so it closes whatever card is up first.
    close = square_button("Close", "IconClose", ORANGE,
                          lambda s: top_right(-48, HEADER_Y, s, s),
                          [close_click(), board_path("Garden") + ".closepanel",
                           board_path("Tundra") + ".closepanel",
                           CARD + "/BonusCard.setActive(false)",
                           CONTROLLER + ".goHome", CONTROLLER + ".buttonOn"],
                          keys=["Escape"])
    card = obj("Card", [centre(0, 0, CARD_W, CARD_H), image(CREAM, 28, 6, 10)], [
        close, opening(), garden, tundra,
        empty_world("VRPanel", "VR", "WorldVR",
                    "VR has no challenges yet. New ones are coming soon!"),
        empty_world("World4Panel", "World 4", "WorldSoon", "This world is still being built."),
        empty_world("World5Panel", "World 5", "WorldSoon", "This world is still being built."),
        bonus_card(),
    ])
    canvas = obj(ROOT, [{"type": "Canvas", "fields": {"sortingOrder": 20}}], [
        obj("Shade", [stretch(), image("#2b3a2f99")]), card])

    def board(world, name, table, bonus):
        panel = f"{CARD}/{name}"
        numbers = [0] + sorted(table) + ([22] if bonus else [])
        page_of = {n: ("W1" if world == "Garden" else "W2") + ("P1" if n <= 11 else "P2")
                   for n in numbers}
        cells = [f"{panel}/NoChallenge" if n == 0 else f"{panel}/{page_of[n]}/C{n}/Button"
                 for n in numbers]
        return {"type": "worldchallenges", "fields": {
            "world": world,
            "accept": f"{panel}/Info/Card/Accept",
            "decline": f"{panel}/Info/Card/Decline",
            "_cb": cells,
            "_ct": [f"{panel}/Info/Card/About{n}#Text" for n in numbers],
            "infoPanel": f"{panel}/Info",
        }}

    control = obj(CONTROL, [
        {"type": "ChallengesCanvasController", "fields": {
            "w1Button": f"{CARD}/Opening/Worlds/Garden",
            "w2Button": f"{CARD}/Opening/Worlds/Tundra",
            "w3Button": f"{CARD}/Opening/Worlds/VR",
            "w4Button": f"{CARD}/Opening/Worlds/World4",
            "w5Button": f"{CARD}/Opening/Worlds/World5",
            "challengesCanvas": ROOT,
            "world1Panel": f"{CARD}/GardenPanel",
            "world2Panel": f"{CARD}/TundraPanel",
            "world3Panel": f"{CARD}/VRPanel",
            "world4Panel": f"{CARD}/World4Panel",
            "world5Panel": f"{CARD}/World5Panel",
            "openingpanel": f"{CARD}/Opening",
            "W1P1": f"{CARD}/GardenPanel/W1P1",
            "W1P2": f"{CARD}/GardenPanel/W1P2",
            "W2P1": f"{CARD}/TundraPanel/W2P1",
            "W2P2": f"{CARD}/TundraPanel/W2P2",
            "b2Text": f"{CARD}/Opening/Worlds/Tundra/Name#Text",
            "b3Text": f"{CARD}/Opening/Worlds/VR/Name#Text",
        }},
        board("Garden", "GardenPanel", GARDEN, True),
        board("Tundra", "TundraPanel", TUNDRA, False),
        {"type": "BonusButton", "fields": {
            "_world": "Garden",
            "_BB": f"{CARD}/GardenPanel/W1P2/Bonus",
            "_bonusText": f"{CARD}/BonusCard/Card/Words#Text",
            "_panel": f"{CARD}/BonusCard",
        }},
    ])
    return {"objects": [control, canvas]}


def main():
    out = Path(__file__).resolve().parent.parent / "content/scenes/shared/challenge_board.json"
    out.write_text(json.dumps(piece(), indent=1, ensure_ascii=False) + "\n")
    print("wrote", out)


if __name__ == "__main__":
    main()
