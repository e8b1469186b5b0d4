#!/usr/bin/env python3
"""Writes the wardrobe's drawings, sprite entries and templates from the shapes below.

Each drawing is a list of parts (an outlined, shaded silhouette with clipped details) in the
game's style: a 10-wide outline stroke under the fill, and one soft shade on the lower left.
Colour variants are recolour maps of one drawing. Run from the repository root:

    scripts/make-wardrobe-content.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "content/art/wardrobe")
TEMPLATES = os.path.join(ROOT, "content/templates/wardrobe")
OUTLINE = "#2b3a2f"
BASE = "#e53935"  # the colour every recolourable drawing is drawn in
COLOURS = {"BLK": "#2b2b2b", "BLU": "#1e88e5", "ORG": "#fb8c00", "PNK": "#f06292",
           "PRP": "#8e24aa", "RED": "#e53935", "YLW": "#fdd835"}
PREVIEW_SCALE = 280  # canvas units per world unit in the wardrobe preview


# --- drawing -------------------------------------------------------------------------------

class Part:
    def __init__(self, shapes, fill, details="", stroke=10, shade=True, opacity=None):
        self.shapes, self.fill, self.details = shapes, fill, details
        self.stroke, self.shade, self.opacity = stroke, shade, opacity


def svg(title, w, h, parts, origin=(0, 0)):
    defs, body = [], []
    for i, p in enumerate(parts):
        pid = f"p{i}"
        defs.append(f'  <g id="{pid}">{"".join(p.shapes)}</g>')
        defs.append(f'  <clipPath id="{pid}-clip">{"".join(p.shapes)}</clipPath>')
        if p.shade:
            defs.append(f'  <mask id="{pid}-shade" maskUnits="userSpaceOnUse" x="{-origin[0]}" '
                        f'y="{-origin[1]}" width="{w}" height="{h}">'
                        f'<use xlink:href="#{pid}" fill="#ffffff"/>'
                        f'<use xlink:href="#{pid}" x="4" y="-4" fill="#000000"/></mask>')
        op = f' fill-opacity="{p.opacity}"' if p.opacity is not None else ""
        g = [f'<g>',
             f'  <use xlink:href="#{pid}" fill="{OUTLINE}" stroke="{OUTLINE}" '
             f'stroke-width="{p.stroke}" stroke-linejoin="round"/>',
             f'  <use xlink:href="#{pid}" fill="{p.fill}"{op}/>']
        if p.details:
            g.append(f'  <g clip-path="url(#{pid}-clip)">{p.details}</g>')
        if p.shade:
            g.append(f'  <rect x="{-origin[0]}" y="{-origin[1]}" width="{w}" height="{h}" '
                     f'fill="{OUTLINE}" fill-opacity="0.16" mask="url(#{pid}-shade)"/>')
        g.append('</g>')
        body.append("\n".join(g))
    inner = "\n".join(body)
    if origin != (0, 0):
        inner = f'<g transform="translate({origin[0]},{origin[1]})">\n{inner}\n</g>'
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'version="1.1" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<title>{title}</title>\n<defs>\n' + "\n".join(defs) + '\n</defs>\n' + inner + '\n</svg>\n')


def path(d):
    return f'<path d="{d}"/>'


def line(d, colour, width, opacity=None):
    op = f' stroke-opacity="{opacity}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"{op}/>')


def dot(x, y, r, colour):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}"/>'


# Headwear and head items: drawn around the head centre (0, 0); the head is an ellipse 86 x 72,
# the eye at (18, -9), the smile from (17, 13) to (38, 9). Canvas 120 x 120, head centre at
# (60, 76), so 40 units of room above the head.
HEAD = dict(w=120, h=120, origin=(60, 76), pivot=(0.5, 44 / 120))


def long_hair(colour):
    locks = Part([path("M-38,8 C-52,-22 -30,-46 2,-45 C28,-44 46,-30 44,-12 C34,-22 20,-26 6,-24 "
                       "C-6,-18 -16,-12 -22,-4 C-22,18 -24,34 -32,46 C-44,40 -46,24 -38,8 Z")],
                 colour, line("M-10,-40 C-20,-30 -26,-16 -28,10", OUTLINE, 2.5, 0.35) +
                 line("M14,-41 C2,-34 -8,-24 -14,-12", OUTLINE, 2.5, 0.35))
    bow = Part([path("M-14,-44 L-26,-54 L-26,-36 Z"), path("M-14,-44 L-2,-54 L-2,-36 Z"),
                '<circle cx="-14" cy="-44" r="5"/>'], "#f06292", stroke=6)
    return [locks, bow]


def short_hair(colour):
    return [Part([path("M-40,-2 C-46,-26 -26,-44 0,-44 C24,-44 40,-34 42,-20 L34,-24 L30,-16 "
                       "L22,-25 L16,-16 L8,-26 C-4,-20 -18,-22 -26,-14 C-30,-10 -32,-4 -34,2 Z")],
                 colour, line("M-20,-38 C-26,-30 -30,-20 -32,-8", OUTLINE, 2.5, 0.35))]


def pompadour():
    return [Part([path("M-36,-6 C-42,-30 -22,-40 0,-40 C14,-58 48,-62 52,-44 C54,-32 42,-28 32,-30 "
                       "C20,-32 10,-30 0,-28 C-14,-26 -26,-20 -30,-4 Z")],
                 "#3b2a20", line("M4,-42 C16,-52 32,-54 44,-48", "#fff8e7", 3, 0.45) +
                 line("M-6,-34 C6,-44 24,-46 38,-40", "#fff8e7", 2.5, 0.3))]


def emo_hair(colour):
    return [Part([path("M-42,4 C-50,-24 -28,-46 2,-46 C30,-46 48,-32 46,-12 C40,-20 34,-20 28,-20 "
                       "C22,-14 12,-12 0,-16 C-10,-12 -22,-8 -28,0 C-30,8 -32,14 -36,18 Z")],
                 colour, line("M-6,-42 C4,-34 14,-26 26,-22", OUTLINE, 2.5, 0.35) +
                 line("M-24,-36 C-26,-24 -30,-12 -34,4", OUTLINE, 2.5, 0.35))]


def cowboy_hat():
    crown = Part([path("M-32,-38 C-34,-58 -22,-72 -6,-70 C0,-64 4,-64 8,-70 C26,-72 36,-58 34,-38 Z")],
                 "#a0693c", '<rect x="-40" y="-48" width="80" height="10" fill="#6d4c2f"/>')
    brim = Part([path("M-58,-38 C-50,-46 -28,-40 0,-40 C28,-40 50,-46 58,-38 C52,-28 28,-30 0,-30 "
                      "C-28,-30 -52,-28 -58,-38 Z")], "#a0693c")
    return [crown, brim]


def feather_hat(colour):
    feather = Part([path("M-14,-54 C-30,-70 -52,-72 -58,-60 C-46,-62 -32,-58 -20,-46 Z")], "#fdd835",
                   line("M-16,-50 C-30,-62 -44,-64 -54,-62", OUTLINE, 2, 0.4), stroke=7)
    cap = Part([path("M-32,-36 C-32,-56 -18,-64 0,-64 C18,-64 32,-56 32,-36 Z")], colour,
               '<rect x="-40" y="-46" width="80" height="9" fill="#2b2b2b"/>')
    brim = Part([path("M-46,-36 C-40,-42 40,-42 46,-36 C40,-30 -40,-30 -46,-36 Z")], colour)
    return [feather, cap, brim]


def beanie(colour):
    pom = Part(['<circle cx="6" cy="-64" r="8.5"/>'], "#fff8e7",
               line("M1,-68 L11,-60 M1,-60 L11,-68", OUTLINE, 1.8, 0.3), stroke=8)
    cap = Part([path("M-40,-16 C-46,-48 -22,-66 4,-66 C30,-66 48,-48 46,-26 Z")], colour,
               "".join(line(f"M{x},-70 C{x + 4},-50 {x + 6},-36 {x + 6},-20", OUTLINE, 2, 0.25)
                       for x in (-26, -12, 2, 16, 30)))
    band = Part([path("M-44,-14 C-34,-32 32,-40 48,-28 L50,-18 C34,-28 -30,-22 -42,-4 Z")], colour,
                "".join(line(f"M{x},-40 L{x - 2},-4", OUTLINE, 2.5, 0.3)
                        for x in range(-38, 52, 7)))
    return [cap, pom, band]


def fez():
    body = Part([path("M-18,-36 L-14,-66 L18,-66 L24,-36 C10,-32 -6,-32 -18,-36 Z")], "#c62828",
                '<rect x="-30" y="-44" width="60" height="5" fill="#2b2b2b" fill-opacity="0.3"/>')
    tassel = Part([path("M2,-66 C12,-64 22,-58 26,-46 L30,-34 L24,-34 L22,-46 C18,-56 10,-60 2,-62 Z")],
                  "#2b2b2b", stroke=5, shade=False)
    return [body, tassel]


def glasses():
    frame = Part(['<circle cx="18" cy="-9" r="13"/>', path("M5,-12 L-34,-16 L-34,-12 L5,-7 Z")],
                 "#2b2b2b", stroke=4, shade=False)
    lens = Part(['<circle cx="18" cy="-9" r="9.5"/>'], "#cfe9ff", line("M12,-14 L20,-6", "#ffffff", 2.5),
                stroke=0, shade=False, opacity=0.55)
    return [frame, lens]


def goggles(colour):
    strap = Part([path("M-40,-18 C-20,-24 0,-24 10,-20 L10,-8 C0,-12 -20,-12 -42,-6 Z")], colour,
                 stroke=6, shade=False)
    rim = Part([path("M4,-22 C8,-28 34,-28 38,-22 L40,2 C34,8 8,8 4,2 Z")], colour)
    lens = Part([path("M9,-18 C12,-22 31,-22 34,-18 L35,-1 C31,3 12,3 9,-1 Z")], "#9fd8f0",
                line("M14,-14 L22,-4", "#ffffff", 3), stroke=0, shade=False, opacity=0.85)
    return [strap, rim, lens]


def headphones():
    band = Part([path("M-16,-10 C-26,-52 12,-64 30,-38 L24,-34 C10,-54 -16,-46 -10,-10 Z")],
                "#2b2b2b", stroke=6, shade=False)
    cup = Part(['<rect x="-22" y="-20" width="20" height="28" rx="8"/>'], "#1e88e5",
               '<rect x="-9" y="-20" width="7" height="28" fill="#2b2b2b" fill-opacity="0.45"/>')
    return [band, cup]


def gold_grill():
    return [Part([path("M16,11 Q27,21 38,7 L37,12 Q27,25 17,15 Z")], "#ffc83d",
                 line("M22,14 L22,19 M27,15 L27,21 M32,13 L32,18", "#b07d12", 1.5), stroke=4,
                 shade=False)]


# The body piece of tops and pants: drawn around the body point, where the body is a circle of
# radius 36 at (-2, -2), and the head's outline (ellipse 48 x 41 at (19, -60)) must stay clear.
BODY = dict(w=90, h=90, origin=(45, 45), pivot=(0.5, 0.5))
HEAD_CLEAR = '<ellipse cx="19" cy="-60" rx="48" ry="41" fill="#000000"/>'
HEM = 15     # the top's lower edge (y), over the pants' waist
WAIST = 6   # the pants' upper edge


def torso_part(colour, details, upper=True, stroke=10):
    # The body circle above the hem (a top) or below the waist (pants).
    if upper:
        shape = path(f"M26.2,{HEM} A37,37 0 1,0 -30.2,{HEM} Q-2,{HEM + 5} 26.2,{HEM} Z")
    else:
        shape = path(f"M-36.2,{WAIST} A37,37 0 0,0 32.2,{WAIST} Q-2,{WAIST - 3} -36.2,{WAIST} Z")
    return Part([shape], colour, details, stroke=stroke)


def top_drawing(colour, details, collar=""):
    parts = [torso_part(colour, details)]
    if collar:
        parts.append(Part([collar], "#fff8e7" if colour != "#fafafa" else "#eeeeee", stroke=6))
    return parts


def plaid():
    stripes = "".join(f'<rect x="{x}" y="-60" width="6" height="100" fill="#7a2a22" fill-opacity="0.55"/>'
                      for x in (-30, -14, 2, 18))
    stripes += "".join(f'<rect x="-50" y="{y}" width="100" height="6" fill="#7a2a22" fill-opacity="0.45"/>'
                       for y in (-26, -10, 6))
    stripes += line("M22,-26 L22,24", "#2b2b2b", 2, 0.5)
    stripes += dot(26, -12, 2, "#fff8e7") + dot(26, 2, 2, "#fff8e7") + dot(26, 16, 2, "#fff8e7")
    return stripes


def track_jacket():
    return ('<path d="M18,-40 L34,-40 L34,30 L24,30 Z" fill="#fff8e7"/>' +
            line("M18,-36 L24,30", "#2b2b2b", 2.5) +
            line("M-36,-10 C-26,-4 -14,0 0,2", "#ffffff", 4, 0.85) +
            '<rect x="-50" y="16" width="100" height="10" fill="#2b2b2b" fill-opacity="0.22"/>')


def varsity():
    return ('<rect x="-50" y="14" width="100" height="10" fill="#fff8e7"/>' +
            '<rect x="-50" y="17" width="100" height="3" fill="#2e7d32"/>' +
            line("M22,-30 L24,24", "#fff8e7", 3) +
            dot(28, -14, 2.2, "#fff8e7") + dot(28, 0, 2.2, "#fff8e7") +
            '<path d="M-22,-12 L-14,-20 L-6,-12 L-10,-12 L-10,-2 L-18,-2 L-18,-12 Z" fill="#fff8e7"/>')


def chef():
    buttons = "".join(dot(x, y, 2.4, "#2b3a2f") for x in (8, 22) for y in (-18, -6, 6))
    return (buttons + line("M-6,-40 C4,-20 6,0 4,24", "#d6d6d6", 2.5) +
            '<rect x="-50" y="16" width="100" height="10" fill="#d6d6d6" fill-opacity="0.6"/>')


def bomber():
    ribs = "".join(line(f"M{x},14 L{x},26", "#5d3a26", 2) for x in range(-36, 40, 6))
    return ('<rect x="-50" y="14" width="100" height="12" fill="#5d3a26"/>' + ribs +
            line("M22,-34 L24,14", "#5d3a26", 2.5) + dot(27, -6, 1.8, "#ffc83d") +
            '<rect x="-26" y="-6" width="14" height="10" rx="2" fill="#5d3a26" fill-opacity="0.6"/>')


def fur_collar():
    return path("M-6,-38 C0,-30 12,-24 26,-24 C36,-24 42,-30 44,-36 L38,-30 C30,-36 20,-34 12,-36 "
                "C4,-38 0,-42 -6,-38 Z")


TOPS = {  # item: (body colour, details, collar, sleeve colour, sleeve details)
    "workshirt": ("#d84b3a", plaid(), "", "#d84b3a",
                  '<rect x="-1" y="-8" width="4" height="20" fill="#7a2a22" fill-opacity="0.55"/>'
                  '<rect x="-8" y="3" width="20" height="4" fill="#7a2a22" fill-opacity="0.45"/>'),
    "GJacket": ("#2e7d32", varsity(), "", "#fff8e7", ""),
    "CJacket": ("#fafafa", chef(), "", "#fafafa", ""),
    "BJacket": ("#8d5a3b", bomber(), fur_collar(), "#8d5a3b", ""),
    "Jacket": (BASE, track_jacket(), "", BASE, ""),
}


def torso_svg(title, parts):
    text = svg(title, BODY["w"], BODY["h"], parts, BODY["origin"])
    # Every torso part is cut to the body circle and kept clear of the head.
    mask = (f'  <mask id="neck" maskUnits="userSpaceOnUse" x="-45" y="-45" width="90" height="90">'
            f'<rect x="-45" y="-45" width="90" height="90" fill="#ffffff"/>{HEAD_CLEAR}</mask>\n')
    text = text.replace("<defs>\n", "<defs>\n" + mask, 1)
    return text.replace('<g transform="translate(45,45)">',
                        '<g transform="translate(45,45)">\n<g mask="url(#neck)">', 1).replace(
        "\n</g>\n</svg>", "\n</g>\n</g>\n</svg>")


def pants_drawing(colour, details, legs_detail=""):
    return [torso_part(colour, details, upper=False)]


def denim():
    return (line("M-40,18 L40,18", "#8d6e63", 3) + line("M-2,14 L-2,40", "#ffc83d", 1.5, 0.8) +
            line("M14,20 C18,28 22,30 30,30", "#ffc83d", 1.5, 0.8) +
            '<rect x="-50" y="10" width="100" height="7" fill="#2b2b2b" fill-opacity="0.25"/>')


def houndstooth():
    checks = "".join(f'<rect x="{x}" y="{y}" width="5" height="5" fill="#2b2b2b"/>'
                     for x in range(-40, 40, 10) for y in range(10 + (x // 10) % 2 * 5, 42, 10))
    return checks + '<rect x="-50" y="10" width="100" height="6" fill="#fafafa"/>'


def plain_pants():
    return ('<rect x="-50" y="10" width="100" height="7" fill="#2b2b2b" fill-opacity="0.3"/>' +
            line("M8,18 L8,40", "#2b2b2b", 2, 0.35) + dot(-20, 14, 1.8, "#fff8e7"))


PANTS = {  # item: (colour, details, leg details)
    "DPants": ("#3f6fb5", denim(), line("M4,-8 L4,10", "#ffc83d", 1.5, 0.8)),
    "CPants": ("#fafafa", houndstooth(),
               "".join(f'<rect x="{x}" y="{y}" width="4" height="4" fill="#2b2b2b"/>'
                       for x in range(-10, 12, 8) for y in range(-10, 12, 8))),
    "Pants": (BASE, plain_pants(), line("M3,-8 L3,10", "#2b2b2b", 2, 0.3)),
    "Shorts": ("#5b86c4", denim(), line("M-10,4 L10,4", "#fff8e7", 2, 0.8)),
}

# Limb pieces share the limb's own drawing box, so their pivot is the joint.
LEG = dict(w=44, h=40, origin=(16, 13), pivot=(16 / 44, 27 / 40))   # hip at (0, 0)
ARM = dict(w=40, h=34, origin=(12, 11), pivot=(12 / 40, 23 / 34))   # shoulder at (0, 0)


def pants_leg(colour, details, short=False):
    bottom = 6 if short else 12
    return [Part([path(f"M-11,-6 C-11,-12 11,-12 11,-6 L12,{bottom} C4,{bottom + 3} -4,{bottom + 3} "
                       f"-12,{bottom} Z")], colour,
                 details +
                 f'<rect x="-14" y="{bottom - 4}" width="28" height="5" fill="#2b2b2b" fill-opacity="0.2"/>')]


def sleeve(colour, details, stripe=False):
    extra = line("M-2,2 L6,9", "#ffffff", 3, 0.85) if stripe else ""
    return [Part([f'<ellipse cx="2.5" cy="2.5" rx="8.5" ry="7.5" transform="rotate(35 2.5 2.5)"/>'],
                 colour, details + extra +
                 '<path d="M3,11 L12,2" stroke="#2b2b2b" stroke-opacity="0.25" stroke-width="3"/>')]


def watch():
    band = Part(['<rect x="5" y="2" width="5" height="12" rx="1.5" transform="rotate(-55 7.5 8)"/>'],
                "#6d4c2f", stroke=3, shade=False)
    face = Part(['<circle cx="7.5" cy="8" r="3.6"/>'], "#ffc83d",
                dot(7.5, 8, 2.2, "#fff8e7") + line("M7.5,8 L7.5,6.4 M7.5,8 L8.7,8", OUTLINE, 0.7),
                stroke=3, shade=False)
    return [band, face]


CHAIN = dict(w=50, h=40, origin=(25, 12), pivot=(0.5, 28 / 40))


def gold_chain():
    beads = "".join(f'<circle cx="{x}" cy="{y}" r="2.6"/>' for x, y in
                    ((-16, -4), (-13, 1), (-9, 5), (-4, 8), (2, 9), (8, 7), (12, 3), (15, -2)))
    chain = Part([beads], "#ffc83d", stroke=3, shade=False)
    medal = Part(['<circle cx="1" cy="16" r="6"/>'], "#ffc83d",
                 line("M-2,14 L4,18", "#fff6c2", 2) + '<circle cx="1" cy="16" r="3.5" fill="none" '
                 'stroke="#b07d12" stroke-width="1.2"/>', stroke=4)
    return [chain, medal]


def boot(colour):
    upper = Part([path("M-10,4 L8,4 L8,10 C16,10 22,12 22,16 L22,20 L-12,20 L-12,6 Z")], colour,
                 line("M-10,8 L8,8", "#2b2b2b", 2, 0.3) + line("M-2,5 L-2,11", "#ffc83d", 1.5, 0.7))
    sole = Part(['<rect x="-13" y="17" width="37" height="6" rx="2"/>'], "#4e342e", stroke=4, shade=False)
    return [upper, sole]


def high_top(colour):
    upper = Part([path("M-10,2 L8,2 L10,8 C18,8 24,11 24,15 L24,19 L-12,19 L-12,4 Z")], colour,
                 '<circle cx="-3" cy="11" r="3" fill="#ffffff"/>' +
                 line("M11,9 L8,13 M15,10 L12,14", "#ffffff", 1.8) +
                 '<rect x="-12" y="2" width="21" height="3.5" fill="#ffffff" fill-opacity="0.85"/>')
    sole = Part(['<rect x="-13" y="16" width="39" height="7" rx="3"/>'], "#fff8e7",
                line("M-12,19 L25,19", "#d6d6d6", 1.5), stroke=4, shade=False)
    return [upper, sole]


# --- the catalogue -------------------------------------------------------------------------

HAIR_COLOURS = {"Blonde": "#f2c94c", "Brown": "#8d5524", "Red": "#d9531e"}
HATS = ["FBlonde", "FBrown", "FRed", "MBlonde", "MBrown", "MRed", "pomp", "EmoBlue", "EmoRed",
        "cowboy", "PRed", "PPrp", "BLKBeanie", "ORGBeanie", "PNKBeanie", "PRPBeanie", "REDBeanie",
        "YLWBeanie", "fez", "BLUBeanie"]
SHIRTS = ["workshirt", "GJacket", "CJacket", "BJacket", "BLKJacket", "BLUJacket", "ORGJacket",
          "PNKJacket", "PRPJacket", "REDJacket", "YLWJacket"]
PANTS_ITEMS = ["DPants", "CPants", "BLKPants", "BLUPants", "ORGPants", "PNKPants", "PRPPants",
               "REDPants", "YLWPants", "Shorts"]
EYEWEAR = ["glasses", "BLKGoggles", "BLUGoggles", "ORGGoggles", "PNKGoggles", "PRPGoggles",
           "REDGoggles", "YLWGoggles"]
SHOES = ["boots", "BLKBoots", "BLKHT", "BLUHT", "ORGHT", "PNKHT", "PRPHT", "REDHT", "YLWHT"]

# Draw orders in the play scene: body 6, near leg 7, near arm 10 (see the art README).
ORDER = {"hat": 12, "eyewear": 11, "headphones": 13, "headbling": 14, "top": 8, "sleeve": 11,
         "pants": 7, "leg": 4, "shoe": 5, "chain": 9, "watch": 12}


def colour_of(prefix):
    return COLOURS[prefix]


def main():
    os.makedirs(ART, exist_ok=True)
    sprites = {}

    def drawing(file, title, box, parts, torso=False):
        text = torso_svg(title, parts) if torso else svg(title, box["w"], box["h"], parts, box["origin"])
        with open(os.path.join(ART, file), "w") as f:
            f.write(text)

    def sprite(name, file, box, recolor=None, size=None, pivot=None):
        entry = {"file": "wardrobe/" + file,
                 "size": size or [box["w"] / 100, box["h"] / 100],
                 "pivot": pivot or [round(box["pivot"][0], 4), round(box["pivot"][1], 4)]}
        if recolor:
            entry["recolor"] = recolor
        sprites[name] = entry

    def variant(prefix):
        return None if COLOURS[prefix] == BASE else {BASE: COLOURS[prefix]}

    # Headwear.
    for style, maker in (("F", long_hair), ("M", short_hair)):
        drawing(f"hair_{style.lower()}.svg", "Hair", HEAD, maker(BASE))
        for shade, colour in HAIR_COLOURS.items():
            sprite(style + shade, f"hair_{style.lower()}.svg", HEAD, {BASE: colour})
    drawing("pomp.svg", "Pompadour", HEAD, pompadour())
    sprite("pomp", "pomp.svg", HEAD)
    drawing("emo.svg", "Swept fringe", HEAD, emo_hair(BASE))
    sprite("EmoBlue", "emo.svg", HEAD, {BASE: "#1e88e5"})
    sprite("EmoRed", "emo.svg", HEAD)
    drawing("cowboy.svg", "Cowboy hat", HEAD, cowboy_hat())
    sprite("cowboy", "cowboy.svg", HEAD)
    drawing("feather_hat.svg", "Feather hat", HEAD, feather_hat(BASE))
    sprite("PRed", "feather_hat.svg", HEAD)
    sprite("PPrp", "feather_hat.svg", HEAD, {BASE: COLOURS["PRP"]})
    drawing("beanie.svg", "Beanie", HEAD, beanie(BASE))
    for prefix in COLOURS:
        sprite(prefix + "Beanie", "beanie.svg", HEAD, variant(prefix))
    drawing("fez.svg", "Fez", HEAD, fez())
    sprite("fez", "fez.svg", HEAD)

    # Eyewear and the other head items.
    drawing("glasses.svg", "Glasses", HEAD, glasses())
    sprite("glasses", "glasses.svg", HEAD)
    drawing("goggles.svg", "Goggles", HEAD, goggles(BASE))
    for prefix in COLOURS:
        sprite(prefix + "Goggles", "goggles.svg", HEAD, variant(prefix))
    drawing("headphones.svg", "Headphones", HEAD, headphones())
    sprite("hp", "headphones.svg", HEAD)
    drawing("gold_grill.svg", "Gold grill", HEAD, gold_grill())
    sprite("grill", "gold_grill.svg", HEAD)

    # Tops and their sleeves.
    for shape, (colour, details, collar, sleeve_colour, sleeve_details) in TOPS.items():
        parts = top_drawing(colour, details)
        if collar:
            parts.append(Part([collar], "#fff8e7", stroke=6))
        drawing(f"top_{shape.lower()}.svg", shape, BODY, parts, torso=True)
        drawing(f"sleeve_{shape.lower()}.svg", shape + " sleeve", ARM,
                sleeve(sleeve_colour, sleeve_details, stripe=shape == "Jacket"))
    for item in SHIRTS:
        shape = item if item in TOPS else "Jacket"
        recolor = variant(item[:3]) if shape == "Jacket" else None
        sprite(item, f"top_{shape.lower()}.svg", BODY, recolor)
        sprite(item + "Sleeve", f"sleeve_{shape.lower()}.svg", ARM, recolor)

    # Pants and their leg pieces.
    for shape, (colour, details, leg_details) in PANTS.items():
        drawing(f"pants_{shape.lower()}.svg", shape, BODY, pants_drawing(colour, details), torso=True)
        drawing(f"leg_{shape.lower()}.svg", shape + " leg", LEG,
                pants_leg(colour, leg_details, short=shape == "Shorts"))
    for item in PANTS_ITEMS:
        shape = item if item in PANTS else "Pants"
        recolor = variant(item[:3]) if shape == "Pants" else None
        sprite(item, f"pants_{shape.lower()}.svg", BODY, recolor)
        sprite(item + "Leg", f"leg_{shape.lower()}.svg", LEG, recolor)

    # The arm, neck and feet.
    drawing("watch.svg", "Watch", ARM, watch())
    sprite("watch", "watch.svg", ARM)
    drawing("gold_chain.svg", "Gold chain", CHAIN, gold_chain())
    sprite("bling", "gold_chain.svg", CHAIN)
    drawing("boot.svg", "Boot", LEG, boot("#8d5a3b"))
    sprite("boots", "boot.svg", LEG)
    sprite("BLKBoots", "boot.svg", LEG, {"#8d5a3b": COLOURS["BLK"]})
    drawing("high_top.svg", "High top", LEG, high_top(BASE))
    for prefix in COLOURS:
        sprite(prefix + "HT", "high_top.svg", LEG, variant(prefix))

    write_sprites(sprites)
    write_templates(sprites)


# --- sprite catalogue and templates ----------------------------------------------------------

def write_sprites(sprites):
    catalogue = os.path.join(ROOT, "content/art/sprites.json")
    with open(catalogue) as f:
        data = json.load(f)
    data["sprites"] = {k: v for k, v in data["sprites"].items() if not k.startswith("Wear")}
    for name, entry in sprites.items():
        data["sprites"]["Wear" + name] = entry
    with open(catalogue, "w") as f:
        lines = [f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in data["sprites"].items()]
        f.write('{\n  "sprites": {\n' + ",\n".join(lines) + "\n  }\n}\n")


def world_template(name, sprite, order, tag=None):
    node = {"name": name}
    if tag:
        node["tag"] = tag
    node["components"] = [{"type": "SpriteRenderer",
                           "fields": {"sprite": "Wear" + sprite, "sortingOrder": order}}]
    return node


def ui_template(name, sprite, sprites):
    entry = sprites[sprite]
    size = [round(entry["size"][0] * PREVIEW_SCALE, 1), round(entry["size"][1] * PREVIEW_SCALE, 1)]
    return {"name": name, "components": [
        {"type": "RectTransform", "fields": {"pivot": entry["pivot"], "sizeDelta": size}},
        {"type": "UiImage", "fields": {"sprite": "Wear" + sprite, "raycastTarget": False}}]}


def write_templates(sprites):
    for sub in ("worn", "preview"):
        os.makedirs(os.path.join(TEMPLATES, sub), exist_ok=True)

    def save(sub, node):
        with open(os.path.join(TEMPLATES, sub, node["name"] + ".json"), "w") as f:
            json.dump(node, f, indent=2)
            f.write("\n")

    for item in HATS:
        save("worn", world_template("Worn" + item, item, ORDER["hat"]))
        save("preview", ui_template("Preview" + item, item, sprites))
    for item in SHIRTS:
        save("worn", world_template("Worn" + item, item, ORDER["top"], "Jacket"))
        save("worn", world_template("Worn" + item + "Sleeve", item + "Sleeve", ORDER["sleeve"]))
        save("preview", ui_template("Preview" + item, item, sprites))
        save("preview", ui_template("Preview" + item + "Sleeve", item + "Sleeve", sprites))
    for item in PANTS_ITEMS:
        save("worn", world_template("Worn" + item, item, ORDER["pants"], "Pants"))
        # Pants 10 keeps its own order on both legs: drawn over the near leg.
        order = 8 if item == "Shorts" else ORDER["leg"]
        save("worn", world_template("Worn" + item + "Leg", item + "Leg", order))
    for item in EYEWEAR:
        save("worn", world_template("Worn" + item, item, ORDER["eyewear"]))
    save("worn", world_template("Wornhp", "hp", ORDER["headphones"], "HeadPhones"))
    save("worn", world_template("Wornwatch", "watch", ORDER["watch"]))
    save("worn", world_template("Wornbling", "bling", ORDER["chain"], "Bling"))
    save("worn", world_template("Worngrill", "grill", ORDER["headbling"], "Bling"))
    for item in SHOES:
        save("worn", world_template("Worn" + item, item, ORDER["shoe"]))



# --- the wardrobe menus ----------------------------------------------------------------------

# The piece sits in the store's wardrobe panel (under Canvas/Wardrobe/Dressing) and fills it:
# the preview on the left, the tabs and the bought items' slots on the right. Sizes are in the
# canvas's 1920 x 1080 reference units; touch targets are at least 140.
HOME = "Canvas/Wardrobe/Dressing"
PREVIEW_WIDTH = 520
GAP = 24
SLOT = 140
CELL = 150
COLUMNS = 8
ROWS = 3
TAB_HEIGHT = 120
SLOTS_PER_CATEGORY = 20  # the store sells 20 items of each category

# The store's categories, each with the item numbers its buy buttons write (entry 0 unused):
# (category, [(item, wardrobe key, value)] in item-number order)
HAT_ITEMS = [(n, "Hats", v) for v, n in enumerate(HATS, 1)]
CLOTHES_ORDER = ["workshirt", "GJacket", "CJacket", "BJacket", "CPants", "DPants", "BLKPants",
                 "BLUPants", "ORGPants", "BLKJacket", "BLUJacket", "ORGJacket", "PNKJacket",
                 "PRPJacket", "REDJacket", "PNKPants", "PRPPants", "REDPants", "YLWJacket",
                 "YLWPants"]
ACCS_ORDER = EYEWEAR + ["BLKBoots", "boots", "BLKHT", "BLUHT", "ORGHT", "PNKHT", "PRPHT", "REDHT",
                        "YLWHT", "hp", "watch", "bling"]


def wardrobe_value(item):
    if item in HATS:
        return "Hats", HATS.index(item) + 1
    if item in SHIRTS:
        return "Shirts", SHIRTS.index(item) + 1
    if item in PANTS_ITEMS:
        return "Pants", PANTS_ITEMS.index(item) + 1
    if item in EYEWEAR:
        return "Accs", EYEWEAR.index(item) + 1
    if item in SHOES:
        return "Shoes", SHOES.index(item) + 1
    return {"hp": ("HP", 1), "watch": ("Watch", 1), "bling": ("Bling", 1)}[item]


CLOTHES_ITEMS = [(n, *wardrobe_value(n)) for n in CLOTHES_ORDER]
ACCS_ITEMS = [(n, *wardrobe_value(n)) for n in ACCS_ORDER]
# The tundra challenges know the headphones, watch and chain only by these "Accs" values.
ACCS_STAND_IN = {"hp": 9, "watch": 10, "bling": 11}
# How an item's icon sits in its box: (zoom, x and y shift as parts of the zoomed icon). The
# drawings keep the body's attachment boxes, so the small items are drawn bigger and the hats,
# which sit high in the head's box, are moved down, until each fills its button.
ICON_FIT = {"cowboy": (1.1, 0, -0.28), "PRed": (1.1, 0.04, -0.28), "PPrp": (1.1, 0.04, -0.28),
            "fez": (1.5, 0, -0.27), "pomp": (1.15, -0.05, -0.14), "glasses": (1.5, 0, 0),
            "hp": (1.3, 0, -0.1), "watch": (2.1, 0, 0), "bling": (1.4, 0, 0)}
ICON_FIT.update({n: (1.15, 0, -0.18) for n in HATS if "Beanie" in n})
ICON_FIT.update({n: (1.4, 0, 0.04) for n in EYEWEAR if n != "glasses"})
ICON_FIT.update({n: (1.1, -0.03, 0.16) for n in SHOES})
ICON_FIT.update({n: (1.15, 0, -0.13) for n in SHIRTS})
ICON_FIT.update({n: (1.25, 0, 0.25) for n in PANTS_ITEMS})


def icon_rect(item, box):
    """The icon's size and shift for a box of `box` units."""
    zoom, dx, dy = ICON_FIT.get(item, (1.0, 0, 0))
    size = round(box * zoom)
    return size, round(dx * size), round(dy * size)


def rect(x, y, w, h, anchor=(0, 0), pivot=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": list(pivot), "anchoredPosition": [x, y],
                                                "sizeDelta": [w, h]}}


def stretch(inset=0):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                "pivot": [0.5, 0.5], "anchoredPosition": [0, 0],
                                                "sizeDelta": [-2 * inset, -2 * inset]}}


def text(value, size, align="MiddleCenter", bold=True):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align,
                                       "color": "#2b3a2f", "bold": bold}}


def panel_image(colour, radius=24, outline=4, shadow=-8):
    fields = {"color": colour, "cornerRadius": radius, "outlineThickness": outline}
    if shadow:
        fields["shadowOffset"] = [0, shadow]
    return {"type": "UiImage", "fields": fields}


def icon(item, inset):
    size, dx, dy = icon_rect(item, SLOT - 2 * inset)
    return {"name": "Icon", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                             "pivot": [0.5, 0.5], "anchoredPosition": [dx, dy],
                                             "sizeDelta": [size, size]}},
        {"type": "UiImage", "fields": {"sprite": "Wear" + item, "preserveAspect": True,
                                       "raycastTarget": False}}]}


def item_button(item, key, value):
    # The bought item's button: the store puts it into an inventory slot, which it fills.
    name = "Wear" + item
    comps = [stretch(4), panel_image("#ffffff", 20, 4, -5),
             {"type": "DoSomething", "fields": {"name": key, "number": value}}]
    clicks = [f"{name}#DoSomething.makeItHappen", f"{name}#DoSomething._getsome"]
    if item in ACCS_STAND_IN:
        comps.append({"type": "DoSomething", "fields": {"name": "Accs", "number": ACCS_STAND_IN[item]}})
        clicks.insert(1, f"{name}#DoSomething[1].makeItHappen")
    comps.insert(2, {"type": "Button", "fields": {"onClick": clicks}})
    comps.append({"type": "mynameiswhat", "fields": {"mynameis": item}})
    return {"name": name, "components": comps, "children": [icon(item, 14)]}


def cell(index):
    col, row = index % COLUMNS, index // COLUMNS
    return col * CELL, -row * CELL


def off_button(path, name, component, operation, label, extra=()):
    # Takes the tab's items off: two cells wide, at the end of the last row.
    x, y = cell(COLUMNS * ROWS - 2)
    return {"name": name, "components": [
        rect(x, y, CELL + SLOT, SLOT, anchor=(0, 1), pivot=(0, 1)),
        panel_image("#ff8a3d", 20, 4, -5), component,
        {"type": "Button", "fields": {"onClick": [f"{path}/{name}#{component['type']}.{operation}",
                                                  *extra]}}],
        "children": [{"name": "Icon", "components": [
            rect(20, 0, 64, 64, anchor=(0, 0.5), pivot=(0, 0.5)),
            {"type": "UiImage", "fields": {"sprite": "IconClose", "raycastTarget": False}}]},
            {"name": "Label", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                     "pivot": [0.5, 0.5], "anchoredPosition": [40, 0],
                                                     "sizeDelta": [-96, 0]}},
                text(label, 36)]}]}


def tab_panel(name, category, items, off):
    path = f"{HOME}/Tabs/{name}"
    inventory = f"{path}/Slots#Inventory"
    slot_paths = [f"{path}/Slots/Slot{i}" for i in range(SLOTS_PER_CATEGORY)]
    slots = {"name": "Slots", "components": [
        rect(0, 0, (COLUMNS - 1) * CELL + SLOT, (ROWS - 1) * CELL + SLOT, anchor=(0.5, 0.5),
             pivot=(0.5, 0.5)),
        {"type": "Inventory", "fields": {"slots": slot_paths,
                                         "isFull": [False] * SLOTS_PER_CATEGORY}},
        {"type": "LoadPanel", "fields": {"inventory": inventory, "type": category,
                                         "buttonsToPlace": [None] + ["@Wear" + n for n, _, _ in items]}},
        {"type": "clearslotprefs", "fields": {"inventory": inventory, "type": category}}],
        "children": [{"name": f"Slot{i}", "components": [
            rect(*cell(i), SLOT, SLOT, anchor=(0, 1), pivot=(0, 1)),
            panel_image("#f3e3c3", 20, 0, 0),
            {"type": "SlotsForShop", "fields": {"inventory": inventory, "i": i}}]}
            for i in range(SLOTS_PER_CATEGORY)]}
    return {"name": name, "components": [stretch(), panel_image("#fff1d6", 24, 4, 0)],
            "children": [slots, off_button(path, *off)]}


def preview_dino():
    s = PREVIEW_SCALE
    bx, by = PREVIEW_WIDTH / 2 - 20, 110

    def at(name, sprite, dx, dy, w, h, pivot, children=None):
        node = {"name": name, "components": [
            rect(bx + dx * s, by + dy * s, round(w * s, 1), round(h * s, 1), pivot=pivot),
            {"type": "UiImage", "fields": {"sprite": sprite, "raycastTarget": False}}]}
        if children:
            node["children"] = children
        return node

    def point(name, dx, dy):
        return {"name": name, "components": [rect(round(bx + dx * s, 1), round(by + dy * s, 1), 0, 0,
                                                  pivot=(0.5, 0.5))]}
    return [
        at("Shadow", "DinoShadow", 0, 0, 1.2, 0.26, (0.5, 0.5)),
        at("BackLeg", "DinoLegBack", -0.17, 0.25, 0.36, 0.36, (0.389, 0.694)),
        at("BackArm", "DinoArmBack", 0.23, 0.68, 0.32, 0.28, (0.297, 0.679)),
        at("Body", "DinoBodyHappy", 0, 0, 1.3, 1.6, (0.5, 0)),
        at("FrontLeg", "DinoLegFront", 0.07, 0.25, 0.36, 0.36, (0.389, 0.694)),
        point("BodyPoint", -0.03, 0.54),
        point("HeadPoint", 0.16, 1.14),
        at("FrontArm", "DinoArmFront", 0.20, 0.61, 0.32, 0.28, (0.297, 0.679)),
        point("ArmPoint", 0.20, 0.61),
    ]


def write_menus():
    buttons = os.path.join(TEMPLATES, "buttons")
    os.makedirs(buttons, exist_ok=True)
    for old in os.listdir(buttons):
        os.remove(os.path.join(buttons, old))
    for item, key, value in HAT_ITEMS + CLOTHES_ITEMS + ACCS_ITEMS:
        with open(os.path.join(buttons, f"Wear{item}.json"), "w") as f:
            json.dump(item_button(item, key, value), f, indent=1)
            f.write("\n")
    preview = f"{HOME}/Preview"
    hats_off = ("NoHat", {"type": "HatMenuController"}, "hatsOff", "No hat")
    clothes_off = ("Undress", {"type": "DoItForTheClothes", "fields": {
        "name1": "Shirts", "name2": "Pants", "number": 0}}, "makeItHappen", "Undress")
    extras_off = ("NoExtras", {"type": "DoItforACCSA", "fields": {
        "name1": "Accs", "name2": "Shoes", "name3": "Watch", "name4": "Bling", "name5": "HP",
        "number": 0}}, "makeItHappen", "No extras")
    # The store sells the beanies with the hats, so the controller's beanie tab holds the extras.
    tabs = [("HatsPanel", "Hats", "Hats", HAT_ITEMS, hats_off, "hatsActiveTab"),
            ("ClothesPanel", "Clothes", "Clothes", CLOTHES_ITEMS, clothes_off, "clothesActiveTab"),
            ("ExtrasPanel", "Extras", "Accs", ACCS_ITEMS, extras_off, "beanieActiveTab")]
    tab_width = 280
    tab_buttons = []
    for i, (panel, title, _, _, _, op) in enumerate(tabs):
        tab_buttons.append({"name": title + "Tab", "components": [
            rect(i * (tab_width + 16), 0, tab_width, TAB_HEIGHT, anchor=(0, 1), pivot=(0, 1)),
            panel_image("#4aa3df" if i % 2 else "#ff8a3d", 24, 4, -6),
            {"type": "Button", "fields": {"onClick": [
                f"{HOME}/Tabs#DressingRoomPanelsController.{op}",
                "SoundManager#SoundArray.softButtonClick"]}}],
            "children": [{"name": "Label", "components": [stretch(), text(title, 44)]}]})
    all_off = {"name": "AllOff", "components": [
        rect(0, 0, tab_width, TAB_HEIGHT, anchor=(1, 1), pivot=(1, 1)),
        panel_image("#fff8e7", 24, 4, -6),
        {"type": "TestAccessory", "fields": {"_accsNumber": 0}},
        {"type": "HatMenuController"},
        {"type": "Button", "fields": {"onClick": [
            f"{HOME}/TabRow/AllOff#TestAccessory.setclothes", f"{HOME}/TabRow/AllOff#TestAccessory.setPants",
            f"{HOME}/TabRow/AllOff#TestAccessory.setAccs", f"{HOME}/TabRow/AllOff#TestAccessory.setShoes",
            f"{HOME}/TabRow/AllOff#TestAccessory.setWatch", f"{HOME}/TabRow/AllOff#TestAccessory.setBling",
            f"{HOME}/TabRow/AllOff#TestAccessory.setHP", f"{HOME}/TabRow/AllOff#HatMenuController.hatsOff",
            f"{preview}#UIHats.getReady", f"{preview}#UIJackets.getReady"]}}],
        "children": [{"name": "Label", "components": [stretch(), text("All off", 40)]}]}
    right = PREVIEW_WIDTH + GAP
    piece = {"objects": [
        {"name": "Preview", "tag": "UiManager", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1],
                                                 "pivot": [0, 0.5], "anchoredPosition": [0, 0],
                                                 "sizeDelta": [PREVIEW_WIDTH, 0]}},
            panel_image("#cfe9ff", 24, 4, 0),
            {"type": "UIHats", "fields": {"hats": [None] + ["@Preview" + n for n in HATS],
                                          "spawnPoint1": f"{preview}/HeadPoint"}},
            {"type": "UIJackets", "fields": {
                "Jackets": [None] + ["@Preview" + n for n in SHIRTS],
                "Arms": [None] + ["@Preview" + n + "Sleeve" for n in SHIRTS],
                "spawnPoint": f"{preview}/BodyPoint", "armSpawnPoint": f"{preview}/ArmPoint"}}],
         "children": preview_dino()},
        {"name": "TabRow", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                 "pivot": [1, 1], "anchoredPosition": [0, 0],
                                                 "sizeDelta": [-right, TAB_HEIGHT]}}],
         "children": tab_buttons + [all_off]},
        {"name": "Tabs", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                 "pivot": [1, 0], "anchoredPosition": [0, 0],
                                                 "sizeDelta": [-right, -(TAB_HEIGHT + 20)]}},
            {"type": "DressingRoomPanelsController", "fields": {
                "hatsPanel": f"{HOME}/Tabs/HatsPanel", "clothesPanel": f"{HOME}/Tabs/ClothesPanel",
                "beaniePanel": f"{HOME}/Tabs/ExtrasPanel"}}],
         # The hats tab is the one in front when the wardrobe opens.
         "children": [tab_panel(p, c, items, off) for p, _, c, items, off, _ in reversed(tabs)]}]}
    write_json(os.path.join(ROOT, "content/scenes/shared/wardrobe.json"), piece)


def write_json(file, data):
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")



if __name__ == "__main__":
    main()
    write_menus()
