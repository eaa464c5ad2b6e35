// The Gauntlet's map in each season: a far horizon above calm country, where the points are laid.

import { darken, lighten, mix } from '../../toolkit/colour.js';
import { glow, motes } from '../../toolkit/light.js';
import { linear } from '../../toolkit/paint.js';
import { landShape } from '../../toolkit/scenery.js';
import { path, place, rect, times } from '../../toolkit/svg.js';
import { leafShape } from '../boards/plants.js';
import { Brush, oval } from './models/brush.js';
import { gabledHouse } from './models/houses.js';
import { bush, fir, oak } from './models/nature.js';
import { bothSides, land, mist, mountains, paper, sky } from './scenes/layers.js';
import { backdrop, BOTTOM, EDGE, HORIZON, stand } from './scenes/stage.js';

const SKYLINE = 190;
const HILLS = 8;

/** `shade` is the colour of the hollows, and `adrift` that of petals, pollen, leaves or snow. */
const SEASONS = [
  {
    sky: 'rose',
    turf: '#62b074',
    shade: '#1c4a60',
    leaves: ['#ff8cc0', '#ffb0d8'],
    adrift: '#ffd0e0',
  },
  {
    sky: 'dawn',
    turf: '#8cb040',
    shade: '#12484c',
    leaves: ['#2f8a54', '#5aa444'],
    adrift: '#ffe870',
  },
  {
    sky: 'dusk',
    turf: '#c87c34',
    shade: '#48204c',
    leaves: ['#e0702a', '#c8382c', '#e8a83a'],
    adrift: '#f8b04a',
  },
  {
    sky: 'ice',
    turf: '#b0d0f0',
    shade: '#283c88',
    leaves: ['#dceaff'],
    adrift: '#ffffff',
    snowy: true,
  },
];

const tree = (brush, { leaves, snowy }) =>
  snowy || brush.random.chance(0.25) ? fir(brush, { snowy }) : oak(brush, { leaves });

const veiledBrush = ({ random, low }, colour, veil) =>
  new Brush(random, { tint: (own) => mix(own, colour, veil), rimLight: mix(low, colour, veil) });

function horizon(stage) {
  const deepening = linear([stage.middle, [stage.middle, 0]]);
  const wash = rect(-EDGE, HORIZON - SKYLINE - 14, 2 * EDGE, 200, deepening);
  const scene = [
    sky(stage, { y: 490, radius: 48, clouds: 0, wash }),
    mountains(stage, { tall: 170, snow: 0.6 }),
    land(stage, { y: HORIZON, nearness: 0.42, rise: 6, wood: 'firs', trees: 30 }),
  ];
  return place({ y: SKYLINE - HORIZON }, scene);
}

/** One rolling hill with its copses and a cottage; `nearness` runs from 0 at the horizon to 1. */
function hill(stage, season, nearness) {
  const { random } = stage;
  const phase = nearness * 17 + random.spread(0.6);
  const level = (x) =>
    SKYLINE +
    22 +
    nearness ** 1.15 * 620 +
    (10 + nearness * 34) *
      (Math.sin(x / (150 + nearness * 130) + phase) + 0.3 * Math.sin(x / 97 - phase));
  const crest = times(90, (_, share) => (2 * share - 1) * EDGE).map((x) => [x, level(x)]);
  const colour = mix(season.turf, season.shade, 0.12 + nearness * 0.5);
  const hollow = mix(colour, season.shade, 0.6);
  const brush = veiledBrush(stage, hollow, 0.48);
  const size = 0.55 + nearness * 0.5;
  const onSlope = (x, depth) => [x, level(x) + 6 + depth];
  const copse = () => {
    const middle = random.spread(EDGE);
    return times(7, (_, share) =>
      stand(
        ...onSlope(middle + random.spread(60), share * 22),
        size * random.between(0.75, 1.1),
        tree(brush, season),
      ),
    );
  };
  const specks = times(170, () =>
    oval(...onSlope(random.spread(EDGE), random.between(0, 70)), size * 2.4, size * 1.3),
  );
  return [
    paper(
      landShape(crest, BOTTOM),
      linear([colour, [hollow, 1, 0.2 + nearness ** 3 * 0.7]]),
      lighten(colour, 0.35),
    ),
    path(specks.join(''), season.adrift, { fillOpacity: 0.3 }),
    stand(...onSlope(random.spread(900), 8), size * 0.6, gabledHouse(brush)),
    times(3, copse),
  ];
}

function hedgerow(stage, season) {
  const { random } = stage;
  const brush = veiledBrush(stage, darken(season.shade, 0.5), 0.5);
  return bothSides(() => [
    times(7, (_, share) =>
      stand(1035 + random.spread(22), 330 + share * 580, 1.7 + share, tree(brush, season)),
    ),
    times(22, (_, share) =>
      stand(
        20 + share * 1020,
        925 + random.spread(10),
        random.between(1.5, 2.3) + share ** 2 * 2,
        bush(brush, season),
      ),
    ),
  ]);
}

function country(stage, season) {
  const { random } = stage;
  const flake = () =>
    leafShape(
      random.spread(EDGE),
      random.between(0, BOTTOM),
      random.between(4, 10),
      random.between(0, 360),
      44,
    );
  return [
    horizon(stage),
    times(HILLS, (_, nearness) => hill(stage, season, nearness)),
    mist(stage, SKYLINE + 20, 0.3),
    glow(0, SKYLINE + 60, 800, stage.light, 0.25, 260),
    hedgerow(stage, season),
    path(times(150, flake).join(''), season.adrift, { fillOpacity: 0.5 }),
    motes(random, 30, [-EDGE, 700, 2 * EDGE, 190], season.adrift),
  ];
}

export const pictures = SEASONS.map((season, index) =>
  backdrop(`gauntlet/season-${index}`, season, (stage) => country(stage, season)),
);
