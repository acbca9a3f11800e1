"""Draws the packaged SVG drawings of this folder: flat shapes in the palette of the theme.

Run it after a change (python3 draw.py) and commit the SVG files with it; the app reads only the SVGs.
"""
import os

OUT = os.path.dirname(os.path.abspath(__file__))
P = dict(primary='#07434C', deep='#042C33', action='#0A6673', accent='#00BDD3', tint='#DCF0F2',
         copper='#A64A17', copperLight='#F2AC74', copperTint='#FCEBDD', ink='#10262A', surface='#FFFFFF',
         m1='#2E7F89', m2='#4A9BA3', m3='#6FB3B9', m4='#9FCFD2', sky='#BFE3E6', skyTop='#9ED3D8',
         g1='#F0B383', g2='#E3925C', g3='#C96F3C', g4='#A64A17', yellow='#F5B82E', yellowDark='#D9951A',
         load='#7A4326', peach='#F7C9A0', peachSky='#FBE1CB', night='#0B3A42', line='#D3DFE0', muted='#475E63',
         steel='#6C858A', warn='#754A00', warnFill='#FFEFC2', okc='#17623A', okFill='#DDF2E3', err='#AB231B',
         errFill='#FDE5E2', skin='#C98A5E', skin2='#8E5A3A', hair='#2B1A12', vest='#F27A1A', reflect='#E9F2F2')

def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">\n{body}\n</svg>\n'

def rect(x, y, w, h, fill, rx=0, extra=''):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" {extra}/>'

def circle(cx, cy, r, fill, extra=''):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {extra}/>'

def poly(points, fill, extra=''):
    pts = ' '.join(f'{x},{y}' for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" {extra}/>'

def path(d, fill, extra=''):
    return f'<path d="{d}" fill="{fill}" {extra}/>'

def sky(w, h, top, bottom):
    return (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>' + rect(0, 0, w, h, 'url(#sky)'))

def ridge(peaks, base, fill, snow=None, w=1080):
    """A mountain range: peaks are (x, y); snow caps on the peaks higher than a line."""
    pts = [(0, base)] + peaks + [(w, base)]
    out = poly(pts, fill)
    if snow:
        for i, (x, y) in enumerate(peaks):
            if y > snow:
                continue
            left = peaks[i - 1] if i > 0 else (0, base)
            right = peaks[i + 1] if i + 1 < len(peaks) else (w, base)
            d = 34
            lx = x + (left[0] - x) * d / max(1, (left[1] - y))
            rx = x + (right[0] - x) * d / max(1, (right[1] - y))
            out += poly([(x, y), (rx, y + d), (x + (rx - x) * 0.35, y + d - 10), (x - (x - lx) * 0.3, y + d + 6), (lx, y + d)], P['surface'])
    return out

def strata(y, w, colors, step=34, wave=10):
    out = ''
    h = 2000
    for i, c in enumerate(colors):
        top = y + i * step
        d = f'M0 {top} '
        for k in range(0, w + 1, 180):
            d += f'Q{k + 90} {top - wave if (k // 180 + i) % 2 else top + wave} {k + 180} {top} '
        d += f'L{w} {h} L0 {h} Z'
        out += path(d, c)
    return out

def truck(x, y, s=1.0, flip=False):
    """A mine haul truck, 300 wide at scale 1, standing on y."""
    t = f'translate({x},{y}) scale({-s if flip else s},{s})'
    g = [
        path('M-10 -120 L200 -120 L235 -178 L20 -178 Z', P['load']),  # the load
        circle(60, -170, 26, P['load']), circle(120, -182, 30, P['load']), circle(180, -166, 22, P['load']),
        path('M-20 -125 L215 -125 L250 -160 L262 -160 L238 -100 L-8 -100 Z', P['yellow']),  # the bed
        rect(-8, -100, 246, 18, P['yellowDark']),
        rect(228, -150, 70, 68, P['yellow'], 6),  # the cab
        rect(242, -140, 40, 26, P['tint'], 4),
        rect(210, -82, 92, 16, P['yellowDark'], 4),
        rect(-20, -82, 230, 16, P['yellow'], 4),
    ]
    for wx in (40, 230):
        g += [circle(wx, -38, 46, P['ink']), circle(wx, -38, 24, P['yellow']), circle(wx, -38, 9, P['ink'])]
    return f'<g transform="{t}">' + ''.join(g) + '</g>'

def bus(x, y, s=1.0):
    g = [rect(0, -150, 420, 120, P['surface'], 24), rect(0, -78, 420, 22, P['accent']),
         rect(0, -42, 420, 14, P['action'], 6)]
    for k in range(5):
        g.append(rect(22 + k * 74, -134, 58, 44, P['primary'], 8))
    g += [rect(384, -134, 28, 70, P['primary'], 6)]
    for wx in (90, 330):
        g += [circle(wx, -28, 30, P['ink']), circle(wx, -28, 13, P['line'])]
    return f'<g transform="translate({x},{y}) scale({s})">' + ''.join(g) + '</g>'

def panel(x, y, s=1.0):
    """A solar panel on a post, tilted towards the viewer."""
    g = [rect(56, -60, 12, 60, P['steel']),
         poly([(0, -60), (130, -60), (150, -140), (30, -140)], P['primary']),
         ]
    for k in range(1, 4):
        fx = k / 4
        g.append(f'<line x1="{0 + 30 * 0 + 130 * fx}" y1="-60" x2="{30 + 120 * fx}" y2="-140" stroke="{P["m3"]}" stroke-width="3"/>')
    for k in range(1, 3):
        fy = k / 3
        g.append(f'<line x1="{30 * fy}" y1="{-60 - 80 * fy}" x2="{130 + 20 * fy}" y2="{-60 - 80 * fy}" stroke="{P["m3"]}" stroke-width="3"/>')
    g.append(poly([(0, -60), (130, -60), (133, -68), (3, -68)], P['deep']))
    return f'<g transform="translate({x},{y}) scale({s})">' + ''.join(g) + '</g>'

def building(x, y, w, h, body, roof, windows=True):
    g = [rect(x, y - h, w, h, body), poly([(x - 10, y - h), (x + w / 2, y - h - 40), (x + w + 10, y - h)], roof)]
    if windows:
        n = max(1, int(w // 70))
        for k in range(n):
            g.append(rect(x + 20 + k * (w - 40) / n, y - h + 24, (w - 40) / n - 18, 34, P['tint'], 4))
        g.append(rect(x + w / 2 - 18, y - 60, 36, 60, P['primary'], 4))
    return ''.join(g)

def landscape(w, h, top, bottom, sun, sunColor, ground_y, extra='', snow=True, far=None, near=None):
    body = sky(w, h, top, bottom)
    body += circle(*sun, sunColor)
    far = far or [(120, ground_y - 190), (260, ground_y - 110), (420, ground_y - 230), (560, ground_y - 120), (700, ground_y - 200), (860, ground_y - 100), (980, ground_y - 180)]
    near = near or [(80, ground_y - 60), (240, ground_y - 140), (380, ground_y - 50), (540, ground_y - 120), (700, ground_y - 40), (880, ground_y - 150), (1040, ground_y - 70)]
    body += ridge([(x * w / 1080, y) for x, y in far], ground_y + 10, P['m2'], snow=min(y for _, y in far) + 40 if snow else None, w=w)
    body += ridge([(x * w / 1080, y) for x, y in near], ground_y + 10, P['m1'], w=w)
    body += strata(ground_y, w, [P['g1'], P['g2'], P['g3'], P['g4']], step=int((h - ground_y) / 4) + 2)
    return svg(w, h, body + extra)

def write(name, text):
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(text)

W, H = 1080, 600
# The mine: the login header and the first news picture.
write('mina', landscape(W, H, P['skyTop'], P['sky'], (600, 200, 58), P['surface'], 380,
                        truck(640, 500, 0.95)))
# The same valley at dusk, for dark headers.
write('mina-noche', landscape(W, H, P['primary'], P['action'], (840, 300, 62), P['copperLight'], 450,
                              truck(430, 506, 0.55),
                              far=[(120, 310), (260, 350), (420, 290), (560, 360), (700, 300), (860, 370), (980, 320)],
                              near=[(80, 400), (240, 350), (380, 410), (540, 360), (700, 420), (880, 345), (1040, 400)]))
# The open pit, seen from its rim.
pit = ''.join(f'<ellipse cx="560" cy="{440 + k * 16}" rx="{640 - k * 105}" ry="{215 - k * 36}" fill="{c}"/>'
              for k, c in enumerate([P['g1'], P['g2'], '#D97E48', P['g3'], '#B45A2A', P['g4']]))
ramp = path('M120 330 Q300 300 560 320 L600 340 Q330 330 140 350 Z', P['peach'])
write('rajo', svg(W, H, sky(W, H, P['peachSky'], P['peach']) + circle(620, 150, 50, '#EBA13F')
      + ridge([(120, 200), (300, 140), (460, 210), (640, 130), (820, 200), (980, 150)], 260, P['m3'], w=W)
      + ridge([(60, 240), (260, 200), (520, 250), (760, 190), (1040, 240)], 270, P['m2'], w=W)
      + rect(0, 250, W, 350, P['g1']) + pit + ramp + truck(170, 330, 0.42)))
# Solar panels on the plain.
panels = ''.join(panel(60 + k * 200, 500 + (k % 2) * 0, 1.15) for k in range(5))
write('solar', landscape(W, H, P['skyTop'], P['tint'], (460, 170, 52), '#FBEFC8', 380, panels, snow=True))
# The camp: rows of lodges below the hills.
camp = (building(110, 520, 300, 150, P['surface'], P['copper']) + building(470, 520, 240, 120, P['tint'], P['primary'])
        + building(760, 520, 260, 170, P['surface'], P['action']) + rect(0, 520, W, 80, P['g2']))
write('campamento', landscape(W, H, P['skyTop'], P['sky'], (880, 130, 56), P['surface'], 380, camp))
# The staff bus on the mine road.
write('bus', landscape(W, H, P['skyTop'], P['sky'], (200, 140, 56), P['surface'], 400,
                       rect(0, 500, W, 70, '#5E6E71') + ''.join(rect(40 + k * 200, 530, 100, 10, P['surface']) for k in range(6))
                       + bus(300, 540, 1.1)))
# Night: the moon over the valley.
night = landscape(W, H, P['deep'], P['primary'], (820, 150, 60), '#F5F0DC', 410, truck(260, 540, 0.8), snow=True)
night = night.replace('</svg>', ''.join(circle(x, y, 4, P['surface']) for x, y in [(120, 80), (300, 140), (460, 60), (620, 110), (980, 70), (560, 200)]) + circle(845, 135, 14, '#E4DDC2') + '</svg>')
write('noche', night)

# Spot drawings: an object on a soft disc, 480 square.
S = 480
def spot(name, body, disc=P['tint']):
    write(name, svg(S, S, circle(240, 240, 230, disc) + body))

helmet = (path('M90 300 Q90 130 240 120 Q390 130 390 300 Z', P['yellow']) + rect(60, 290, 360, 40, P['yellowDark'], 20)
          + rect(222, 110, 36, 190, P['yellowDark'], 14) + rect(170, 230, 140, 26, P['surface'], 6, 'opacity="0.5"'))
spot('casco', helmet)
glove = ('<g transform="rotate(-12 240 260)">' + rect(150, 300, 170, 110, P['copper'], 20)
         + path('M150 310 L150 170 Q150 150 172 150 Q194 150 194 170 L194 250 L194 120 Q194 98 216 98 Q238 98 238 120 L238 250 '
                'L238 110 Q238 88 260 88 Q282 88 282 110 L282 250 L282 140 Q282 118 304 118 Q326 118 326 140 L326 320 Z', P['yellow'])
         + path('M150 300 Q110 240 96 210 Q88 186 110 180 Q128 176 140 196 L170 250 Z', P['yellow'])
         + rect(150, 330, 176, 18, P['yellowDark']) + '</g>')
spot('guantes', glove)
vest = (path('M150 110 L205 110 Q240 170 275 110 L330 110 L380 170 L360 400 L120 400 L100 170 Z', P['vest'])
        + rect(112, 270, 256, 30, P['reflect']) + rect(116, 330, 248, 30, P['reflect'])
        + rect(180, 110, 24, 290, P['reflect']) + rect(276, 110, 24, 290, P['reflect']) + rect(238, 190, 6, 210, '#C95E0C'))
spot('chaleco', vest, P['copperTint'])
boot = (path('M120 120 L250 120 L250 290 Q250 300 270 306 L370 330 Q400 340 400 370 L400 390 L110 390 L110 130 Z', P['copper'])
        + rect(100, 380, 310, 34, P['ink'], 12) + rect(120, 150, 130, 22, P['yellow']) + rect(120, 200, 130, 22, P['yellow'])
        + path('M270 306 L370 330 Q400 340 400 370 L330 370 Q300 370 290 340 Z', P['g4']))
spot('botas', boot, P['copperTint'])
cal = (rect(100, 120, 280, 270, P['surface'], 28) + path('M100 148 Q100 120 128 120 L352 120 Q380 120 380 148 L380 190 L100 190 Z', P['copper'])
       + rect(150, 90, 24, 60, P['primary'], 12) + rect(306, 90, 24, 60, P['primary'], 12)
       + ''.join(rect(134 + c * 56, 214 + r * 52, 36, 32, P['tint'] if (r, c) != (1, 2) else P['primary'], 8) for r in range(3) for c in range(4)))
spot('calendario', cal)
chat = (path('M80 130 Q80 100 110 100 L300 100 Q330 100 330 130 L330 240 Q330 270 300 270 L170 270 L120 320 L124 270 L110 270 Q80 270 80 240 Z', P['primary'])
        + path('M180 210 Q180 184 206 184 L380 184 Q406 184 406 210 L406 320 Q406 346 380 346 L372 346 L376 396 L326 346 L206 346 Q180 346 180 320 Z', P['surface'])
        + ''.join(circle(240 + k * 52, 266, 14, P['action']) for k in range(3)))
spot('chat', chat)
medal = (poly([(170, 80), (230, 80), (270, 220), (210, 220)], P['action']) + poly([(310, 80), (250, 80), (210, 220), (270, 220)], P['primary'])
         + circle(240, 300, 110, P['yellowDark']) + circle(240, 300, 86, P['yellow'])
         + poly([(240, 240), (256, 282), (300, 284), (266, 310), (278, 354), (240, 330), (202, 354), (214, 310), (180, 284), (224, 282)], P['surface']))
spot('medalla', medal)
trophy = (path('M150 100 L330 100 L320 230 Q310 300 240 310 Q170 300 160 230 Z', P['yellow'])
          + path('M150 130 Q80 130 90 190 Q100 240 166 250', 'none', f'stroke="{P["yellowDark"]}" stroke-width="22"')
          + path('M330 130 Q400 130 390 190 Q380 240 314 250', 'none', f'stroke="{P["yellowDark"]}" stroke-width="22"')
          + rect(220, 300, 40, 60, P['yellowDark']) + rect(160, 350, 160, 50, P['primary'], 10) + rect(190, 364, 100, 20, P['yellow'], 4)
          + rect(190, 130, 24, 110, P['surface'], 12, 'opacity="0.55"'))
spot('trofeo', trophy)
heart = path('M240 390 Q80 280 80 180 Q80 110 150 105 Q210 100 240 160 Q270 100 330 105 Q400 110 400 180 Q400 280 240 390 Z', P['copper']) \
    + path('M140 160 Q150 135 180 135', 'none', f'stroke="{P["copperLight"]}" stroke-width="18" stroke-linecap="round"')
spot('corazon', heart, P['copperTint'])
def person(x, y, s, shirt, hat=None):
    g = [path(f'M{-70} 150 Q-70 60 0 60 Q70 60 70 150 Z', shirt), circle(0, 10, 46, P['skin']), path('M-46 4 Q-40 -44 0 -44 Q40 -44 46 4 Q30 -16 0 -16 Q-30 -16 -46 4 Z', P['hair'])]
    if hat:
        g += [path('M-52 -4 Q-50 -60 0 -62 Q50 -60 52 -4 Z', hat), rect(-62, -10, 124, 14, P['yellowDark'], 7)]
    return f'<g transform="translate({x},{y}) scale({s})">' + ''.join(g) + '</g>'
spot('grupo', person(140, 220, 1.0, P['action'], P['yellow']) + person(340, 220, 1.0, P['copper']) + person(240, 250, 1.2, P['primary'], P['yellow']))
pin = (path('M240 420 Q120 270 120 200 Q120 80 240 80 Q360 80 360 200 Q360 270 240 420 Z', P['copper']) + circle(240, 200, 54, P['surface'])
       + '<ellipse cx="240" cy="420" rx="90" ry="18" fill="#B9D9DC"/>')
spot('ubicacion', pin)
docs = (rect(150, 90, 220, 290, P['line'], 18) + rect(110, 120, 220, 290, P['surface'], 18)
        + ''.join(rect(146, 180 + k * 44, 150 - (k % 2) * 50, 16, P['tint'] if k else P['primary'], 8) for k in range(5))
        + circle(300, 370, 48, P['copper']) + path('M278 370 L294 386 L324 352', 'none', f'stroke="{P["surface"]}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"'))
spot('documentos', docs)
tray = (path('M90 250 L150 130 L330 130 L390 250 L390 360 Q390 380 370 380 L110 380 Q90 380 90 360 Z', P['copper'])
        + path('M90 250 L190 250 Q200 300 240 300 Q280 300 290 250 L390 250 L390 360 Q390 380 370 380 L110 380 Q90 380 90 360 Z', P['g3'])
        + path('M150 130 L330 130 L372 230', 'none', f'stroke="{P["copperLight"]}" stroke-width="10"'))
spot('bandeja', tray, P['copperTint'])
mailbox = (rect(225, 260, 30, 170, P['primary']) + path('M110 180 Q110 110 180 110 L330 110 Q390 110 390 180 L390 270 L110 270 Z', P['copper'])
           + path('M110 180 Q110 110 180 110 Q250 110 250 180 L250 270 L110 270 Z', P['g3']) + rect(330, 120, 16, 90, P['primary']) + rect(330, 120, 60, 34, P['yellow'], 4))
spot('buzon', mailbox, P['copperTint'])
warn = (path('M240 90 L410 380 Q418 400 396 400 L84 400 Q62 400 70 380 Z', P['yellow'], f'stroke="{P["yellowDark"]}" stroke-width="14" stroke-linejoin="round"')
        + rect(224, 190, 32, 120, P['ink'], 14) + circle(240, 348, 20, P['ink']))
spot('alerta', warn, P['warnFill'])
check = circle(240, 240, 150, P['okc']) + path('M170 245 L220 295 L320 190', 'none', f'stroke="{P["surface"]}" stroke-width="34" stroke-linecap="round" stroke-linejoin="round"')
spot('listo', check, P['okFill'])
arc = lambda r: f'M{240 - r * 0.87} {330 - r * 0.5} A{r} {r} 0 0 1 {240 + r * 0.87} {330 - r * 0.5}'
wifi = (''.join(path(arc(r), 'none', f'stroke="{P["steel"]}" stroke-width="30" stroke-linecap="round"') for r in (80, 150, 220))
        + circle(240, 336, 24, P['steel']) + path('M120 110 L370 390', 'none', f'stroke="{P["err"]}" stroke-width="30" stroke-linecap="round"'))
spot('sin-conexion', wifi)
server = (''.join(rect(130, 100 + k * 100, 220, 80, P['primary'], 16) + circle(170, 140 + k * 100, 12, P['accent'] if k < 2 else P['err'])
                  + rect(210, 132 + k * 100, 110, 16, P['action'], 8) for k in range(3))
          + circle(340, 360, 62, P['err']) + path('M312 332 L368 388 M368 332 L312 388', 'none', f'stroke="{P["surface"]}" stroke-width="18" stroke-linecap="round"'))
spot('servidor', server, P['errFill'])
lock = (path('M170 220 L170 160 Q170 90 240 90 Q310 90 310 160 L310 220', 'none', f'stroke="{P["steel"]}" stroke-width="34"')
        + rect(120, 210, 240, 190, P['primary'], 30) + circle(240, 290, 26, P['accent']) + rect(230, 296, 20, 54, P['accent'], 8))
spot('candado', lock)
update = (path('M130 240 A110 110 0 0 1 330 176', 'none', f'stroke="{P["action"]}" stroke-width="34" stroke-linecap="round"')
          + poly([(300, 120), (372, 176), (290, 206)], P['action'])
          + path('M350 240 A110 110 0 0 1 150 304', 'none', f'stroke="{P["copper"]}" stroke-width="34" stroke-linecap="round"')
          + poly([(180, 360), (108, 304), (190, 274)], P['copper']))
spot('actualizar', update)
# A small mine truck on its own, for lists and loading screens.
spot('camion', truck(90, 340, 0.95))
