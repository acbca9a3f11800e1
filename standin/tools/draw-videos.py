#!/usr/bin/env python3
"""Draws the frames of the stand-in's demo videos: flat scenes in the app's palette, with something moving.

    python3 draw-videos.py SCENE | ffmpeg -f rawvideo -pix_fmt rgb24 -s 1280x720 -r 24 -i - \
        -vf scale=640:360:flags=area -c:v libvpx-vp9 -b:v 0 -crf 38 -row-mt 1 -an SCENE.webm

SCENE is rajo, noche, solar or pausa. Each is six seconds at 24 frames a second; the frames are written to standard
output as raw RGB, drawn at twice the size of the video so that scaling down smooths their edges.
"""
import math
import sys

W, H = 1280, 720
FPS, SECONDS = 24, 6


def rgb(hex_colour):
    return bytes.fromhex(hex_colour.lstrip("#"))


class Canvas:
    def __init__(self):
        self.rows = [bytearray(W * 3) for _ in range(H)]

    def span(self, y, x0, x1, colour):
        if 0 <= y < H:
            a, b = max(0, int(round(x0))), min(W, int(round(x1)))
            if b > a:
                self.rows[y][a * 3:b * 3] = colour * (b - a)

    def rect(self, x, y, w, h, colour):
        c = rgb(colour)
        for row in range(max(0, int(y)), min(H, int(y + h))):
            self.span(row, x, x + w, c)

    def fill(self, colour):
        self.rect(0, 0, W, H, colour)

    def circle(self, cx, cy, r, colour):
        c = rgb(colour)
        for row in range(max(0, int(cy - r)), min(H, int(cy + r) + 1)):
            d = r * r - (row + 0.5 - cy) ** 2
            if d > 0:
                half = math.sqrt(d)
                self.span(row, cx - half, cx + half, c)

    def polygon(self, points, colour):
        c = rgb(colour)
        ys = [p[1] for p in points]
        for row in range(max(0, int(min(ys))), min(H, int(max(ys)) + 1)):
            y = row + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                self.span(row, a, b, c)

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)

    def bytes(self):
        return b"".join(self.rows)


def sky(canvas, top, bottom, height):
    """A sky in bands that go from one colour to the other."""
    a, b = rgb(top), rgb(bottom)
    bands = 12
    for i in range(bands):
        mix = i / (bands - 1)
        colour = bytes(int(a[k] + (b[k] - a[k]) * mix) for k in range(3)).hex()
        canvas.rect(0, height * i / bands, W, height / bands + 1, colour)


def mountains(canvas, base, peaks, colour, snow=None):
    points = [(0, base)] + peaks + [(W, base)]
    canvas.polygon(points, colour)
    if snow:
        for x, y in peaks:
            if y < base - 150:
                canvas.polygon([(x - 34, y + 40), (x, y), (x + 34, y + 40), (x + 12, y + 30), (x, y + 44)], snow)


def truck(canvas, x, y, t, lights=False):
    """A haul truck whose front is at the right; (x, y) is where its rear wheel meets the ground."""
    canvas.rect(x - 40, y - 190, 300, 100, "#F5B731")            # the dump body
    canvas.polygon([(x - 60, y - 190), (x + 260, y - 190), (x + 250, y - 220), (x - 50, y - 230)], "#7A3B12")
    canvas.rect(x + 200, y - 260, 110, 170, "#F5B731")            # the cab
    canvas.rect(x + 225, y - 240, 65, 50, "#DCF0F2")              # its window
    canvas.rect(x - 50, y - 100, 380, 30, "#E09A1F")              # the frame
    if lights:
        canvas.polygon([(x + 330, y - 95), (x + 760, y - 160), (x + 760, y + 10), (x + 330, y - 75)], "#2F5A5E")
        canvas.rect(x + 320, y - 100, 18, 26, "#FFF2C2")
    for wheel in (x + 10, x + 250):
        canvas.circle(wheel, y - 55, 60, "#10262A")
        canvas.circle(wheel, y - 55, 30, "#F5B731")
        turn = -t * 4.0                                          # the wheels roll as the truck goes
        for k in range(3):
            angle = turn + k * math.pi / 3
            canvas.line(wheel - 28 * math.cos(angle), y - 55 - 28 * math.sin(angle),
                        wheel + 28 * math.cos(angle), y - 55 + 28 * math.sin(angle), 8, "#10262A")


def rajo(canvas, t):
    sky(canvas, "#9ED3D8", "#DCF0F2", 420)
    canvas.circle(980, 150 - t * 8, 62, "#FFFFFF")
    mountains(canvas, 430, [(140, 250), (330, 330), (520, 200), (760, 320), (980, 230), (1180, 300)], "#4A9BA3",
              "#FFFFFF")
    mountains(canvas, 440, [(60, 360), (300, 300), (620, 370), (900, 310), (1200, 360)], "#2F7F88")
    for i, colour in enumerate(("#F0B383", "#E3925C", "#C96F3C", "#A64A17")):
        canvas.rect(0, 430 + i * 72, W, 80, colour)
    x = -250 + t * 280
    for k in range(6):                                           # dust behind the truck
        age = (t * 3 + k / 6) % 1
        canvas.circle(x - 90 - age * 160, 575 - age * 60, 18 + age * 30, "#F2D3B3")
    truck(canvas, x, 640, t)


def noche(canvas, t):
    canvas.fill("#042C33")
    for k, (sx, sy) in enumerate([(90, 70), (260, 150), (420, 60), (600, 130), (760, 50), (880, 170), (1040, 90),
                                  (1200, 140), (180, 240), (700, 230)]):
        if math.sin(t * 3 + k * 1.7) > -0.3:                    # the stars twinkle
            canvas.circle(sx, sy, 5, "#FFFFFF")
    canvas.circle(1040, 190, 58, "#FCEBDD")
    canvas.circle(1064, 172, 54, "#042C33")
    mountains(canvas, 450, [(120, 300), (380, 360), (640, 270), (900, 350), (1180, 290)], "#07434C")
    canvas.rect(0, 450, W, 270, "#10262A")
    canvas.rect(0, 560, W, 12, "#475E63")
    canvas.rect(160, 260, 14, 200, "#475E63")                    # a lighting tower, blinking
    canvas.rect(130, 250, 74, 26, "#FFF2C2" if int(t * 2) % 2 == 0 else "#6C858A")
    truck(canvas, -180 + t * 240, 700, t, lights=True)


def solar(canvas, t):
    sky(canvas, "#F2AC74", "#FCEBDD", 470)
    angle = math.pi * (0.9 - t / SECONDS * 0.5)                  # the sun climbs across the sky
    canvas.circle(640 + 520 * math.cos(angle), 520 - 380 * math.sin(angle), 56, "#FFD08A")
    for k in range(3):                                          # clouds drift
        cx = (k * 470 + t * 40) % (W + 300) - 150
        for dx, r in ((0, 40), (50, 52), (110, 38)):
            canvas.circle(cx + dx, 120 + k * 60, r, "#FFFFFF")
    mountains(canvas, 470, [(100, 380), (360, 320), (640, 400), (900, 330), (1180, 390)], "#E3925C")
    canvas.rect(0, 470, W, 250, "#F0B383")
    sweep = (t / SECONDS) * (W + 400) - 200                      # the light runs across the panels
    for row in range(2):
        y = 520 + row * 100
        for col in range(6):
            x = 60 + col * 200 + row * 40
            canvas.rect(x + 70, y + 60, 12, 40, "#475E63")
            canvas.polygon([(x, y + 60), (x + 150, y + 60), (x + 170, y), (x + 20, y)],
                           "#5FB7C2" if abs(x + 80 - sweep) < 70 else "#07434C")
            canvas.line(x + 10, y + 30, x + 160, y + 30, 3, "#0A6673")


def pausa(canvas, t):
    sky(canvas, "#DCF0F2", "#FCEBDD", 720)
    canvas.circle(300, 430 - t * 20, 90, "#F2AC74")              # the sun comes up behind the hills
    mountains(canvas, 560, [(0, 430), (260, 360), (560, 450), (880, 340), (1280, 420)], "#4A9BA3")
    canvas.rect(0, 560, W, 160, "#2F7F88")
    breath = 0.5 - 0.5 * math.cos(t / 3 * math.pi)                # in for three seconds, out for three
    canvas.circle(860, 330, 130 + 90 * breath, "#FFFFFF")
    canvas.circle(860, 330, 110 + 90 * breath, "#07434C")
    canvas.circle(860, 330, 40 + 70 * breath, "#00BDD3")


SCENES = {"rajo": rajo, "noche": noche, "solar": solar, "pausa": pausa}

if __name__ == "__main__":
    scene = SCENES[sys.argv[1]]
    out = sys.stdout.buffer
    for frame in range(FPS * SECONDS):
        canvas = Canvas()
        scene(canvas, frame / FPS)
        out.write(canvas.bytes())
