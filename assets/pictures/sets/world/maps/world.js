// The map of Vaskerron, inked on vellum. It is drawn about its centre, and y runs down.

import { LEAD, mix } from '../../../toolkit/colour.js';
import { blur, mottle } from '../../../toolkit/filters.js';
import { glassSubject } from '../../../toolkit/glass.js';
import { glow, grain } from '../../../toolkit/light.js';
import { linear, radial } from '../../../toolkit/paint.js';
import { between, contains, distance, flatten } from '../../../toolkit/polygons.js';
import { polar, polygon, polyline } from '../../../toolkit/shapes.js';
import { clip, group, line, outline, path, place, rect, times } from '../../../toolkit/svg.js';
import { worldLayout } from './layout.js';
import * as symbols from './symbols.js';

const { INK } = symbols;
const LAYOUT = worldLayout();
const [WIDTH, HEIGHT] = LAYOUT.size;
const POSITIONS = Object.fromEntries(LAYOUT.places.map(({ map, position }) => [map, position]));

const MAINLAND =
  'M-380-480L-450-380L-520-310L-470-220L-520-150L-478-70L-490-10L-410 40L-450 120L-390 200L-280 225L-210 280L-120 290L-40 340L60 330L150 390L300 380L420 480H800V-480Z';
const ISLANDS =
  'M-650-290l40-20l8 52l-36 16ZM-630 60l50-14l16 52l-48 28ZM-370 310l56 12l12 44l-56 2l-34-26Z';
const RIVERS =
  'M130-340Q80-290 100-250T70-190M20-110Q-30-60-10 0T-50 110T-110 200T-150 300M400-160Q320-110 260-130T140-140M-170 20Q-250 40-300 70T-440 90';

/** Colour washes over the land: x, y, radius and colour. */
const WASHES = [
  [-230, -110, 330, '#6a9a40'],
  [-310, 130, 190, '#3f8a70'],
  [60, 110, 230, '#9ab05a'],
  [440, 260, 380, '#e8902a'],
  [180, -340, 340, '#8a8aa8'],
  [560, -290, 260, '#e4f0ff'],
  [530, -20, 210, '#7a5a98'],
];

const LANDMARKS = {
  crossroads: ['direction-signs', 'wood', 'amber'],
  inn: ['wood-cabin', 'amber', 'wood', 'gold'],
  council: ['elven-castle', 'royal', 'arcane', 'frost'],
  porthaven: ['lighthouse', 'ivory', 'gold', 'water'],
  neem: ['hut', 'sand', 'wood', 'leaf'],
  helm: ['medieval-gate', 'stone', 'fire', 'iron'],
  landing: ['caravel', 'blood', 'wood', 'ivory'],
  talak: ['pagoda', 'blood', 'frost', 'gold'],
  wayfarers: ['old-wagon', 'sea', 'gold', 'blood'],
  karim: ['indian-palace', 'gold', 'sea', 'ivory'],
  tomb: ['egyptian-temple', 'shadow', 'stone', 'ghost'],
};

const ROADS = [
  ['porthaven', 'crossroads', 'inn', 'council', 'helm', 'talak', 'tomb', 'karim', 'wayfarers'],
  ['council', 'crossroads', 'neem', 'landing', 'wayfarers', 'crossroads'],
  ['wayfarers', 'tomb'],
];

/** What grows where: the symbol, how many are tried, the oval they fall in, and their spacing. */
const REGIONS = [
  [symbols.snowyMountain, 90, [590, -290, 150, 110], 42],
  [symbols.mountain, 150, [170, -330, 340, 70], 42],
  [symbols.mountain, 40, [680, -40, 50, 190], 42],
  [symbols.mountain, 30, [230, -200, 70, 40], 42],
  [symbols.tree, 1800, [-240, -90, 220, 170], 14],
  [symbols.pine, 420, [-290, -330, 170, 80], 15],
  [symbols.pine, 260, [330, -100, 120, 70], 15],
  [symbols.tree, 200, [-110, 140, 80, 80], 15],
  [symbols.tree, 90, [210, 30, 70, 60], 15],
  [symbols.marsh, 160, [-320, 140, 130, 80], 24],
  [symbols.barrow, 60, [520, 0, 130, 90], 26],
  [symbols.palmTree, 18, [430, 260, 260, 130], 40],
  [symbols.dune, 200, [470, 270, 280, 150], 42],
  [symbols.knoll, 70, [120, 130, 260, 200], 56],
  [symbols.tuft, 500, [100, 60, 620, 380], 30],
];

/** A ring of corners, with every edge broken `depth` times over. */
function fractal(random, corners, depth, roughness = 0.2) {
  if (depth === 0) return corners;
  const broken = corners.flatMap((from, index) => {
    const to = corners[(index + 1) % corners.length];
    const [[x, y], push] = [between(from, to, 0.5), random.spread(roughness)];
    const onBorder = Math.abs(x) > WIDTH / 2 || Math.abs(y) > HEIGHT / 2;
    return onBorder ? [from] : [from, [x + (to[1] - from[1]) * push, y - (to[0] - from[0]) * push]];
  });
  return fractal(random, broken, depth - 1, roughness);
}

function sea(shore) {
  const ripple = ([width, strength]) => [
    line(shore, '#2f6468', width + 2, { strokeOpacity: strength }),
    line(shore, mix('#78b0a8', '#cfe0bc', strength), width),
  ];
  const rhumbs = times(16, (index) => `M-590 290L${polar(-590, 290, 1100, index * 22.5)}`);
  return [
    rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, linear(['#5a9ea4', '#8fbcaa'], 1, 0)),
    [
      [84, 0.2],
      [56, 0.3],
      [34, 0.45],
      [16, 0.7],
    ].map(ripple),
    line(rhumbs.join(''), '#2f5458', 0.8, { strokeOpacity: 0.3 }),
  ];
}

function land(shore, rivers) {
  const washes = WASHES.map(([x, y, radius, colour]) => glow(x, y, radius, colour, 0.8));
  const beach = [30, 18, 8].map((width) => line(shore, '#a8743a', width, { strokeOpacity: 0.14 }));
  const streams = rivers.map(polyline).join('');
  return [
    path(shore, '#e8d2a0'),
    clip(shore, washes, beach),
    line(shore, INK, 2.4),
    clip(shore, line(streams, INK, 9), line(streams, '#8fc0b4', 6)),
  ];
}

function roadShape() {
  const stretch = (from, to) => {
    const [x, y] = between(from, to, 0.5);
    return `M${from}Q${x - (to[1] - from[1]) * 0.18} ${y + (to[0] - from[0]) * 0.12} ${to}`;
  };
  const route = (stops) =>
    stops.slice(1).map((stop, index) => stretch(POSITIONS[stops[index]], POSITIONS[stop]));
  return ROADS.flatMap(route).join('');
}

/** The symbols of all regions, from the back, on whatever ground `isOpen(point, spacing)`. */
function countryside(random, isOpen) {
  const placed = [];
  for (const [symbol, tries, [x, y, across, down], spacing] of REGIONS) {
    for (let attempt = 0; attempt < tries; attempt++) {
      const [right, below] = polar(0, 0, Math.sqrt(random.next()), random.between(0, 360));
      const point = [x + right * across, y + below * down];
      const isAlone = () => placed.every((other) => distance(other.point, point) > spacing);
      if (isOpen(point, spacing) && isAlone()) placed.push({ point, symbol });
    }
  }
  return placed
    .sort((a, b) => a.point[1] - b.point[1])
    .map(({ point: [x, y], symbol }) => place({ x, y }, symbol(random)));
}

/** Landmarks need room, and so do the names that the game writes below them. */
const isNearPlace = ([x, y], margin) =>
  Object.values(POSITIONS).some(
    ([placeX, placeY]) =>
      Math.abs(x - placeX) < 44 + margin && y > placeY - 62 && y < placeY + 30 + margin * 1.4,
  );

function landmark({ map, position: [x, y] }) {
  const [subject, ...glass] = LANDMARKS[map];
  return [
    glow(x, y - 34, 80, '#fff6d8', 0.6),
    glow(x, y - 2, 62, INK, 0.7, 14),
    glassSubject(subject, { x, y: y - 38, size: 84, glass, glow: [], lead: 28 }),
  ];
}

function seaLife(random, mainland) {
  const waves = times(150, () => [random.between(-720, 300), random.spread(420)])
    .filter(([x, y]) => !contains(mainland, [x + 50, y - 30]) && !contains(mainland, [x, y]))
    .map(([x, y]) => place({ x, y }, symbols.wave()));
  const coils = 'M-262 400a15 20 0 0 1 30 0M-304 400a15 15 0 0 1 30 0';
  return {
    waves,
    sights: [
      place({ x: -590, y: 290 }, symbols.compassRose()),
      glassSubject('drakkar', { x: -620, y: -90, size: 66, glass: ['amber', 'ivory'], glow: [] }),
      place({ x: 40 }, line(coils, LEAD, 13), line(coils, '#2cb8a8', 9)),
      glassSubject('sea-serpent', { x: -150, y: 368, size: 74, glass: ['sea', 'sea'] }),
      line(`M-280 403${'q8 7 16 0'.repeat(11)}`, '#e8f0d8', 5),
    ],
  };
}

/** The `chart` on a worn, folded sheet with a ruled border and burnt edges. */
function sheet(random, chart) {
  const box = (inset) => `M${inset} ${inset}H${WIDTH - inset}V${HEIGHT - inset}H${inset}Z`;
  const edge = polygon(
    flatten(box(9), 12)[0].map(([x, y]) => [x + random.spread(1.8), y + random.spread(1.8)]),
  );
  const crease = (x) =>
    rect(
      x - 26,
      0,
      26,
      HEIGHT,
      linear(
        [
          [INK, 0],
          [INK, 0.12],
        ],
        1,
        0,
      ),
    );
  return [
    path(box(-10), '#1a1230'),
    clip(
      edge,
      group({ filter: mottle(0.012, 0.15, 3) }, place({ x: WIDTH / 2, y: HEIGHT / 2 }, chart)),
      [1, 2, 3].map((fold) => crease((fold * WIDTH) / 4)),
      line(edge, '#6a3410', 70, { strokeOpacity: 0.55, filter: blur(22, 3) }),
      line(edge, '#2a1206', 7, { strokeOpacity: 0.6 }),
    ),
    line(box(28) + box(38), INK, 1.5),
    path(box(33), 'none', { ...outline(INK, 5), strokeDasharray: 40, strokeOpacity: 0.7 }),
  ];
}

function drawWorld(random) {
  const coasts = flatten(MAINLAND + ISLANDS, 2 * WIDTH).map((ring) =>
    fractal(random, ring.slice(1), 4),
  );
  const [mainland] = coasts;
  const [tarnX, tarnY] = POSITIONS.council;
  const ringAbout = (across, down) =>
    fractal(
      random,
      times(10, (index) => polar(0, 0, 1, index * 36)).map(([x, y]) => [
        tarnX + x * across,
        tarnY - 8 + y * down,
      ]),
      3,
      0.14,
    );
  const [tarn, islet] = [ringAbout(112, 64), ringAbout(54, 20)];
  const rivers = flatten(RIVERS, 9).map((river) =>
    river.map(([x, y]) => [x + random.spread(2.2), y + random.spread(2.2)]),
  );
  const roads = roadShape();
  const lanes = [...flatten(roads, 12), ...rivers].flat();
  const isOpen = ([x, y], spacing) =>
    [
      [x, y],
      [x - 22, y + 14],
      [x, y - spacing],
    ].every((point) => contains(mainland, point) && !contains(tarn, point)) &&
    !isNearPlace([x, y], spacing * 0.6) &&
    lanes.every((point) => distance(point, [x, y - spacing * 0.5]) > Math.min(26, spacing));
  const shore = coasts.map(polygon).join('');
  const { waves, sights } = seaLife(random, mainland);
  const chart = [
    sea(shore),
    waves,
    land(shore, rivers),
    path(polygon(tarn), radial(['#4f94a4', '#a8d0bc']), outline(INK, 2)),
    path(polygon(islet), '#c8c890', outline(INK, 1.6)),
    line(roads, '#f8ecc8', 9, { strokeOpacity: 0.6 }),
    line(roads, '#7a4a26', 3.4, { strokeDasharray: '1 8' }),
    countryside(random, isOpen),
  ];
  return [
    sheet(random, chart),
    place({ x: WIDTH / 2, y: HEIGHT / 2 }, sights, LAYOUT.places.map(landmark)),
    grain(WIDTH, HEIGHT, 0.7),
  ];
}

export const pictures = [
  {
    name: LAYOUT.picture,
    size: LAYOUT.size,
    density: 1.44,
    opaque: true,
    data: LAYOUT,
    draw: drawWorld,
  },
];
