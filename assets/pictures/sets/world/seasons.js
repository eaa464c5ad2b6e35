// The Gauntlet's map in each season: a far horizon above calm country, where the points are laid.

import { darken, lighten, mix } from '../../toolkit/colour.js';
import { glow } from '../../toolkit/light.js';
import { linear } from '../../toolkit/paint.js';
import { landShape, ridge } from '../../toolkit/scenery.js';
import { path, place, times } from '../../toolkit/svg.js';
import { leafShape } from '../boards/plants.js';
import { Brush } from './models/brush.js';
import { bush, fir, oak, rocks } from './models/nature.js';
import { bothSides, mountains, paper, sky } from './scenes/layers.js';
import { backdrop, BOTTOM, EDGE, HORIZON, stand } from './scenes/stage.js';

const SKYLINE = 175;

const SEASONS = [
  { sky: 'rose', turf: '#4a9468', leaves: ['#f888b0', '#f8b8d0', '#62b844'], adrift: '#ffd0e0' },
  { sky: 'dawn', turf: '#5c8c34', leaves: ['#2f8a54', '#5aa444', '#23785a'], adrift: '#ffe870' },
  { sky: 'dusk', turf: '#94542c', leaves: ['#e0702a', '#c8382c', '#e8a83a'], adrift: '#f8a03a' },
  { sky: 'ice', turf: '#7498cc', leaves: ['#dceaff'], adrift: '#ffffff', snowy: true },
];

function country(stage, { turf, leaves, adrift, snowy }) {
  const { random, low, dark } = stage;
  const veiled = (colour, veil) =>
    new Brush(random, { tint: (own) => mix(own, colour, veil), rimLight: mix(low, colour, veil) });
  const evergreen = (brush) => fir(brush, { snowy });
  const tree = (brush) =>
    snowy || random.chance(0.25) ? evergreen(brush) : oak(brush, { leaves });
  const field = (index, share) => {
    const y = SKYLINE + share ** 1.25 * 600;
    const colour = mix(mix(turf, low, 0.3 * (1 - share) ** 3), dark, 0.1 + share * 0.36);
    const crest = ridge(random, {
      left: -EDGE,
      right: EDGE,
      y,
      rise: 6 + share * 60,
      roughness: 0.42,
    });
    const copse = ([x, level]) =>
      stand(
        x,
        level + 4,
        random.between(0.5, 0.75) + share * 0.4,
        tree(veiled(colour, index ? 0.74 : 0.3)),
      );
    const isWooded = ([x]) =>
      index === 0 || (Math.sin(x / 130 + index * 2.2) > 0.55 && random.chance(0.8));
    return [
      paper(
        landShape(crest, BOTTOM),
        linear([colour, [darken(colour, 0.3), 1, 0.4]]),
        lighten(colour, 0.2),
      ),
      crest.filter(isWooded).map(copse),
    ];
  };
  const near = veiled(dark, 0.4);
  const flake = () =>
    leafShape(
      random.spread(EDGE),
      random.between(0, BOTTOM),
      random.between(4, 10),
      random.between(0, 360),
      44,
    );
  return [
    place(
      { y: SKYLINE - HORIZON },
      sky(stage, { y: 490, radius: 52, clouds: 0 }),
      mountains(stage, { tall: 165, snow: 0.6 }),
    ),
    times(7, field),
    glow(0, SKYLINE + 40, 900, stage.light, 0.25, 200),
    bothSides(() => [
      times(6, (_, share) =>
        stand(1030 + random.spread(16), 300 + share * 580, 1.7 + share, tree(near)),
      ),
      times(18, (_, share) =>
        stand(
          30 + share * 1000,
          918 + random.spread(8),
          random.between(1.5, 2.1) + share,
          random.chance(0.2) ? rocks(near) : bush(near, { leaves }),
        ),
      ),
    ]),
    path(times(150, flake).join(''), adrift, { fillOpacity: 0.5 }),
  ];
}

export const pictures = SEASONS.map((season, index) =>
  backdrop(`gauntlet/season-${index}`, season, (stage) => country(stage, season)),
);
