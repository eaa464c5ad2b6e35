// Backdrops indoors, where the ringed sky becomes a window.

import { CRIMSON, GOLD, LAMPLIGHT, LEAD, lighten, mix } from '../../../toolkit/colour.js';
import { glassSubject } from '../../../toolkit/glass.js';
import { lantern } from '../../../toolkit/lantern.js';
import { glow, motes } from '../../../toolkit/light.js';
import { linear, radial } from '../../../toolkit/paint.js';
import { roseWindow } from '../../../toolkit/scenery.js';
import { polygon, ringPiece } from '../../../toolkit/shapes.js';
import { circle, clip, group, line, outline, path, rect, times } from '../../../toolkit/svg.js';
import { candle, flame } from '../../boards/props.js';
import { arch, block, IRON, lancet, oval, PLANK, STONE, TIMBER } from '../models/brush.js';
import { anvil } from '../models/houses.js';
import { banner, GHOSTLIGHT, pillar, sentinel } from '../models/monuments.js';
import { barrels, crates } from '../models/props.js';
import { bothSides, mist, paper } from './layers.js';
import { backdrop, BOTTOM, EDGE, stand } from './stage.js';

const FLOOR = 560;

/** Paving in perspective, from `y` down, with a pool of `light`. */
export function flagstones({ random, tone, dark }, y, light) {
  const level = (row) => y + (BOTTOM - y) * (row / 9) ** 1.7;
  const corner = (column, row) => [column * (level(row) - y + 150) * 0.5, level(row)];
  const slab = (row, index) => {
    const column = index - 16 + (row % 2) / 2;
    const corners = [
      corner(column, row),
      corner(column + 1, row),
      corner(column + 1, row + 1),
      corner(column, row + 1),
    ];
    return path(polygon(corners), tone(0.5 + row * 0.04 + random.spread(0.06)));
  };
  return [
    group(
      { ...outline(dark, 2), strokeOpacity: 0.6 },
      times(9, (row) => times(32, (index) => slab(row, index))),
    ),
    glow(0, y + 80, 760, light, 0.55, 150),
  ];
}

/** A round window of leaded glass, in rings of the given colours from the centre outwards. */
function roundWindow(stage, y, radius, colours) {
  const { random, light } = stage;
  const edge = (ring) => (radius * (ring + 1.4)) / (colours.length + 1.4);
  const ring = (colour, index) =>
    times(24, (pane) => {
      const from = (pane + (index % 2) / 2) * 15;
      const d = ringPiece(0, y, edge(index), edge(index + 1), from, from + 15);
      return path(d, mix(colour, random.pick([light, LEAD]), random.between(0, 0.35)));
    });
  return [
    clip(
      block(0, FLOOR, 2 * EDGE, BOTTOM),
      roseWindow(random, { x: 0, y, radius, colour: light, panes: 36, rings: 5, strength: 0.35 }),
    ),
    stage.brush().face(oval(0, y, radius + 16, radius + 16), STONE),
    circle(0, y, radius, radial([lighten(light, 0.7), colours[0]])),
    group(outline(LEAD, 3), colours.map(ring)),
    glow(0, y, radius * 2.2, light, 0.4),
  ];
}

/** A wall of great stones and the floor before it. */
function room(stage, light) {
  const { dark } = stage;
  const shade = radial(
    [
      [dark, 0],
      [dark, 0.45],
      [dark, 0.85],
    ],
    0.5,
    0.6,
    0.6,
  );
  return [
    stand(0, FLOOR, 4, stage.brush(0.5, 0.72).face(block(0, 1, 540, 150), STONE, 'masonry')),
    rect(-EDGE, -14, 2 * EDGE, FLOOR + 14, shade),
    flagstones(stage, FLOOR, light),
  ];
}

/** Two arches, one behind the other, through which the room is seen. */
function vault(stage) {
  const { tone, dark, middle, low } = stage;
  const rib = (x, spring, foot, scale, nearness) => {
    const curve = `M${x} ${spring}Q${x} ${spring - 300} ${x - 520} ${spring - 400}`;
    return [
      paper(
        `${curve}H${EDGE}V${spring}Q${x + 200} ${spring - 260} ${x + scale * 22} ${spring}Z`,
        nearness < 1 ? tone(nearness) : dark,
        mix(middle, low, 0.5),
      ),
      line(curve, tone(nearness - 0.25), 12),
      stand(
        x + scale * 11,
        foot,
        scale,
        pillar(stage.brush(nearness, 0.74), { height: (foot - spring) / scale, broken: false }),
      ),
    ];
  };
  return bothSides(() => [rib(570, 300, 650, 3.6, 0.8), rib(820, 260, 860, 6, 1)]);
}

const hangingLantern = (brush, x, y, scale = 3.4) => [
  brush.stroke(`M${x} -14V${y}`, IRON, 3),
  brush.lantern(x, y, scale),
];

const dust = ({ random }, colour) => motes(random, 70, [-900, 100, 1800, 680], colour);

const dais = (brush) =>
  times(4, (step) =>
    stand(0, 560 + step * 20, 2, brush.face(block(0, 0, 150 + step * 44, 10), STONE, 'masonry')),
  );

function tombHeart(stage) {
  const brush = stage.brush(0.7, 0.55);
  const chain = 'M60 250Q300 330 590 170M50 380Q300 480 600 380';
  return [
    room(stage, GHOSTLIGHT),
    roundWindow(stage, 280, 215, ['#ccffd8', '#3fa584', '#1a6288', '#523c94']),
    bothSides(() => [
      brush.patch(lancet(400, FLOOR, 170, 400), LEAD, 0.8),
      stand(400, 590, 2.9, sentinel(brush)),
      brush.patch(lancet(750, FLOOR, 130, 300), LEAD, 0.8),
      stand(750, 580, 2.1, sentinel(brush)),
      line(chain, LEAD, 5),
      line(chain, stage.tone(0.6), 11, { strokeDasharray: '9 19' }),
    ]),
    dais(brush),
    stand(
      0,
      540,
      2,
      brush.face('M-52 0v-24h-6l6-12H52l6 12h-6V0Z', STONE),
      brush.opening('M-40-13l10-6l10 6l10-6l10 6l10-6l10 6l10-6l10 6v2H-40Z', GHOSTLIGHT),
    ),
    glow(0, 330, 260, LEAD, 0.9),
    lantern(0, 305, 290),
    bothSides(() =>
      times(6, (index) =>
        candle([190 + index * 34, 630 + stage.random.spread(22)], stage.random.between(14, 44)),
      ),
    ),
    mist(stage, 640, 0.25),
    vault(stage),
    dust(stage, GHOSTLIGHT),
  ];
}

function hall(stage) {
  const brush = stage.brush(0.66, 0.35);
  const trophy = (x, subject, glass) => [
    brush.face(lancet(x, FLOOR, 150, 330), STONE),
    path(lancet(x, FLOOR, 126, 312), linear([stage.tone(0.8), stage.tone(0.3)])),
    glow(x, 400, 130, LAMPLIGHT, 0.6),
    stand(x, 580, 2.6, pillar(brush, { height: 46, broken: false })),
    glassSubject(subject, { x, y: 400, size: 125, glass }),
  ];
  return [
    room(stage, LAMPLIGHT),
    roundWindow(stage, 230, 165, ['#ffdf9a', '#f08a3d', '#c02c48', '#3f5cd4']),
    lantern(0, 228, 92),
    trophy(-470, 'dragon-head', ['blood']),
    trophy(-280, 'spartan-helmet', ['steel']),
    trophy(280, 'trophy-cup', ['gold']),
    trophy(470, 'crowned-skull', ['bone', 'gold']),
    dais(brush),
    path(
      `M-60 540H60L90 622L250 ${BOTTOM}H-250L-90 622Z`,
      linear(['#c02c48', '#4a1030']),
      outline(GOLD, 4),
    ),
    brush.face(lancet(0, 540, 96, 160), GOLD),
    brush.face(lancet(0, 510, 68, 112), CRIMSON, 'tiles'),
    brush.face(`${block(-52, 542, 18, 62)}${block(52, 542, 18, 62)}${block(0, 520, 90, 16)}`, GOLD),
    bothSides(() => [stand(375, 90, 4, banner(brush, '#27459a')), hangingLantern(brush, 240, 110)]),
    vault(stage),
    dust(stage, '#ffc860'),
  ];
}

/** A shelf of flasks and books, centred on the origin. */
function shelf(brush) {
  const { random } = brush;
  const thing = (index) => {
    const x = index * 15 - 45;
    const colour = random.pick(['#dc2c3c', '#2cb8a8', '#ac5cea', '#f5b93a', '#3f5cd4']);
    if (random.chance(0.5)) {
      return [-3, 3].map((side) =>
        brush.face(
          block(x + side, 0, 5.5, random.between(14, 21)),
          mix(colour, TIMBER, random.between(0, 0.6)),
        ),
      );
    }
    return [
      glow(x, -6, 17, colour, 0.6),
      brush.opening(`M${x - 2} -18v7a6 6 0 1 0 4 0v-7Z`, colour),
    ];
  };
  return [times(7, thing), brush.face('M-56 0H56v4h-8l-4 7v-7H-44v7l-4-7h-8Z', PLANK)];
}

function workshop(stage) {
  const brush = stage.brush(0.66, 0.36);
  const hearth = [
    brush.face('M-46 0V-62L-24-96V-200H24V-96L46-62V0Z', STONE, 'masonry'),
    brush.face(block(0, -58, 100, 7), TIMBER),
    brush.opening(arch(0, -8, 56, 46), '#c8301e'),
    [-13, 13, 0].map((x) => flame({ x, y: -8, scale: x ? 0.5 : 0.78 })),
    glow(0, -20, 130, '#ff8a2a', 0.45),
  ];
  const bench = [
    brush.beam('M-62 0v-30M62 0v-30M-62-10H62', TIMBER, 6),
    brush.face(block(0, -28, 150, 8), PLANK, 'boards'),
    glow(0, -56, 60, '#7ff4ff', 0.6),
    [-1, 1, 0].map((side) =>
      group(
        { transform: `translate(${side * 17} -40) rotate(${side * 14})` },
        brush.face(block(0, 0, 22, 32), GOLD),
        brush.opening(arch(0, -11, 16, 18), ['#dc2c3c', '#34a0e6', '#62b844'][side + 1]),
        brush.stroke('M-7-7H7M-7-4H4', TIMBER, 0.8),
      ),
    ),
    stand(52, -36, 1, anvil(brush)),
    brush.lantern(-54, -62, 1.5),
  ];
  return [
    room(stage, LAMPLIGHT),
    roundWindow(stage, 240, 150, ['#d4f3ff', '#4f8fc4', '#2c55b8']),
    stand(-400, 590, 3.1, hearth),
    [260, 360, 460].map((y) => stand(390, y, 2.7, shelf(brush))),
    bothSides(() => [330, 440].map((y) => stand(760, y, 2.4, shelf(brush)))),
    stand(0, 630, 3.2, bench),
    stand(-330, 690, 4.6, anvil(brush)),
    stand(400, 630, 2.6, barrels(brush)),
    bothSides(() => [stand(740, 660, 2.8, crates(brush)), hangingLantern(brush, 210, 130)]),
    vault(stage),
    dust(stage, '#ffc860'),
  ];
}

export const pictures = [
  backdrop('scenes/tomb-heart', { sky: 'bog' }, tombHeart),
  backdrop('scenes/hall', { sky: 'dusk' }, hall),
  backdrop('scenes/workshop', { sky: 'ember' }, workshop),
];
