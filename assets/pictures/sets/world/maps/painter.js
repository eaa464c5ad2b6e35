// Paints a local map from its layout and from the setting that its place describes.

import { LAMPLIGHT, LEAD, mix } from '../../../toolkit/colour.js';
import { glow, grain, motes, vignette } from '../../../toolkit/light.js';
import { radial } from '../../../toolkit/paint.js';
import { bounds, contains, distance, flatten } from '../../../toolkit/polygons.js';
import { polygon } from '../../../toolkit/shapes.js';
import { path, place, times } from '../../../toolkit/svg.js';
import { Brush, oval } from '../models/brush.js';
import { hut, smithy, stall, tent, tollhouse, wagon } from '../models/houses.js';
import { pillar } from '../models/monuments.js';
import { oak, reeds, rocks } from '../models/nature.js';
import * as props from '../models/props.js';
import { localLayout } from './layout.js';
import { EVERYWHERE, grownShape, lilies, water } from './terrain.js';

const grove = (brush) =>
  [
    [0, -22],
    [-34, -8],
    [34, -8],
    [2, 0],
  ].map(([x, y]) => place({ x, y, scale: 0.9 }, oak(brush)));

const pool = (brush) =>
  [-48, -30, 42].map((x) => place({ x, y: -22 - Math.abs(x) / 3 }, reeds(brush)));

/** Each look of an obstacle: its model, and the width at which that is drawn. */
const LOOKS = {
  barrels: [props.barrels, 56],
  bell: [props.bell, 76],
  campfire: [props.campfire, 70],
  crates: [props.crates, 60],
  crystal: [props.crystal, 36],
  fountain: [props.fountain, 96],
  furnace: [props.furnace, 84],
  graves: [props.graves, 84],
  grove: [grove, 130],
  hut: [hut, 76],
  noticeboard: [props.noticeboard, 46],
  pillar: [pillar, 34],
  pool: [pool, 150],
  rocks: [rocks, 62],
  signpost: [props.signpost, 34],
  smithy: [smithy, 76],
  stall: [stall, 72],
  tent: [tent, 76],
  tollhouse: [tollhouse, 84],
  wagon: [wagon, 98],
  well: [props.well, 56],
};

function obstacleThing({ look, outline }) {
  if (!LOOKS[look]) throw new Error(`no obstacle looks like "${look}"`);
  const [model, natural] = LOOKS[look];
  const { centre, bottom, width } = bounds(outline);
  return {
    x: centre[0],
    y: bottom - 1,
    scale: width / natural,
    model,
    half: look === 'pool' ? 0 : natural / 2,
  };
}

function pond(random, { outline }) {
  const { centre, width, height } = bounds(outline);
  const d = oval(...centre, width / 2 - 2, height / 2 - 2);
  return [water(random, d, '#1f6a70', '#6a7a44'), lilies(random, d, 12)];
}

/** The points of a loose grid, `spacing` apart, over the whole picture and a little beyond. */
function looseGrid(random, spacing) {
  const step = spacing * 0.62;
  return times(Math.ceil(700 / step), (row) =>
    times(Math.ceil(1460 / spacing), (column) => [
      (column + (row % 2) / 2 + random.spread(0.3)) * spacing - 730,
      (row + random.spread(0.3)) * step - 310,
    ]),
  ).flat();
}

/** Wild growth wherever it hides neither the walkable ground, a road nor a building. */
function wilderness(random, { walkable }, { wilds, roads = '', buildings }) {
  const waysides = roads ? flatten(roads, 16).flat() : [];
  const hidesBuilding = ([x, y], height) =>
    buildings.some(
      (house) =>
        Math.abs(x - house.x) < house.half * house.scale + 22 &&
        y > house.y - house.half * 0.5 &&
        y - height < house.y,
    );
  return wilds.flatMap(({ models, spacing, height = 60, half = 22, where = () => true }) => {
    const isFree = ([x, y]) => {
      const extent = [
        [x, y + 6],
        [x - half, y - height * 0.4],
        [x + half, y - height * 0.4],
        [x, y - height * 0.9],
      ];
      return (
        where([x, y]) &&
        !extent.some((point) => contains(walkable, point)) &&
        !waysides.some((point) => distance(point, [x, y - height * 0.3]) < 22 + half * 0.7) &&
        !hidesBuilding([x, y], height)
      );
    };
    return looseGrid(random, spacing)
      .filter(isFree)
      .map(([x, y]) => ({
        x,
        y,
        half,
        scale: random.between(0.85, 1.15),
        model: random.pick(models),
      }));
  });
}

/** Things are drawn from the back, and sink into the dusk away from the middle. */
function standing(random, things, { dusk, lamplight }) {
  const shadows = things.map(({ x, y, half, scale }) =>
    oval(x + 4, y - 2, half * scale + 3, Math.min(13, half * 0.4)),
  );
  const draw = ({ x, y, scale, model }) => {
    const depth = Math.max(0.06, Math.min(0.55, (Math.hypot(x, y) - 280) / 820));
    const brush = new Brush(random, { tint: (colour) => mix(colour, dusk, depth), lamplight });
    return place({ x, y, scale }, model(brush));
  };
  return [
    path(shadows.join(''), LEAD, { fillOpacity: 0.34 }),
    [...things].sort((a, b) => a.y - b.y).map(draw),
  ];
}

/** A building or prop outside the walkable ground, `half` wide to either side. */
export const built = (model, x, y, half, scale = 1) => ({ model, x, y, half, scale });

/**
 * The picture of the local map `name`. `describe(random, { walkable, floor, clearing })` is given
 * the walkable polygon, its path data and a looser shape around it, and returns its setting:
 * the `ground`; the `buildings` and `wilds` around it, which keep off the `roads`; the points at
 * which `lamps` stand; and the colours of the `dusk`, the `lamplight` and the `sparks` in the air.
 */
export function localMap(name, describe) {
  const layout = localLayout(name);
  const [width, height] = layout.size;
  const draw = (random) => {
    const { walkable, obstacles, services } = layout;
    const clearing = grownShape(random, walkable);
    const setting = {
      dusk: '#1a1848',
      lamplight: LAMPLIGHT,
      sparks: '#ffc860',
      ...describe(random, { walkable, clearing, floor: polygon(walkable) }),
    };
    const lamps = setting.lamps.map(([x, y]) => built(props.lampPost, x, y, 8));
    const buildings = [...setting.buildings, ...lamps];
    const things = [
      ...obstacles.map(obstacleThing),
      ...buildings,
      ...wilderness(random, layout, { ...setting, buildings }),
    ];
    const lightPool = ([x, y]) => glow(x + 6, y - 4, 105, setting.lamplight, 0.55, 66);
    const scene = [
      setting.ground,
      obstacles.filter(({ look }) => look === 'pool').map((obstacle) => pond(random, obstacle)),
      path(
        EVERYWHERE,
        radial([
          [setting.dusk, 0],
          [setting.dusk, 0.16],
          [setting.dusk, 0.42],
        ]),
      ),
      [...setting.lamps, ...services].map(lightPool),
      standing(random, things, setting),
      motes(random, 80, [-700, -300, 1400, 600], setting.sparks, 0.7),
    ];
    return [
      place({ x: width / 2, y: height / 2 }, scene),
      vignette(width, height, setting.dusk, 0.7),
      grain(width, height, 2 / 3),
    ];
  };
  return {
    name: layout.picture,
    size: layout.size,
    density: 1.5,
    opaque: true,
    data: layout,
    draw,
  };
}
