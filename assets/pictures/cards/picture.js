// Draws the picture that a recipe describes. docs/pictures.md lists the fields.

import { drawPortrait, EYE_LEVEL } from '../portraits/portrait.js';
import { darken, lighten, mix } from '../toolkit/colour.js';
import { trim } from '../toolkit/gilt.js';
import { glassSubject, panesOf } from '../toolkit/glass.js';
import { colourOf } from '../toolkit/glazes.js';
import { ICON_SIZE } from '../toolkit/icons.js';
import { glow, grain, motes, vignette } from '../toolkit/light.js';
import { linear, radial } from '../toolkit/paint.js';
import { bounds, distance } from '../toolkit/polygons.js';
import { Random } from '../toolkit/random.js';
import { roseWindow, stars } from '../toolkit/scenery.js';
import { circleShape, polar } from '../toolkit/shapes.js';
import { circle, place, rect } from '../toolkit/svg.js';
import { ACCENTS, glassHalo } from './accents.js';
import { guessGlaze } from './materials.js';
import { BEYOND } from './settings/beyond.js';
import { BUILDINGS } from './settings/buildings.js';
import { HALLS } from './settings/halls.js';
import { WATERS } from './settings/waters.js';
import { WILDS } from './settings/wilds.js';
import { BOTTOM, contrast, LEFT, MIDDLE, RIGHT, SIDE, stageFor } from './stage.js';

/** A setting draws `behind` the subject and `before` it, under one of its `skies`. */
export const SETTINGS = { ...WILDS, ...WATERS, ...BUILDINGS, ...HALLS, ...BEYOND };
export const EMBLEM_CORNERS = {
  'top-left': [84, 92],
  'top-right': [216, 92],
  'bottom-left': [80, 212],
  'bottom-right': [220, 212],
};

/** A subject fits both a square and a circle, so that windows of any shape show all of it. */
const SUBJECT_ROOM = { side: 204, radius: 126 };
const EMBLEM_ROOM = { side: 54, radius: 29 };
const HEAD_ROOM = { side: 186, radius: 112 };

const HALO = { x: MIDDLE, y: EYE_LEVEL - 10, radius: 86 };

const listOf = (value) => [value ?? []].flat();

function glassOf({ subject, glass }) {
  return glass ? listOf(glass) : [guessGlaze(subject) ?? 'gold'];
}

/** One of the setting's own skies, leaving out those that the subject would sink into. */
function chooseSky(random, recipe) {
  const colour = colourOf(
    recipe.portrait?.cloth ?? (recipe.subject ? glassOf(recipe)[0] : 'royal'),
  );
  const { skies } = SETTINGS[recipe.setting];
  const best = Math.max(...skies.map((sky) => contrast(colour, sky)));
  return random.pick(skies.filter((sky) => contrast(colour, sky) >= Math.min(100, best * 0.7)));
}

/** The subject of a recipe, as large as `room` allows and centred on (x, y). */
function fitted(figure, [x, y], room, halo) {
  const { subject, panes, glow: lit, flip, rotate = 0, scale = 1 } = figure;
  const turned = ([px, py]) => {
    const [dx, dy] = [(px - ICON_SIZE / 2) * (flip ? -1 : 1), py - ICON_SIZE / 2];
    return polar(0, 0, Math.hypot(dx, dy), (Math.atan2(dy, dx) * 180) / Math.PI + rotate);
  };
  const points = panesOf(subject).flatMap((pane) => pane.ring.map(turned));
  const { centre, width, height } = bounds(points);
  const reach = Math.max(...points.map((point) => distance(point, centre)));
  const zoom = scale * Math.min(room.side / Math.max(width, height), room.radius / reach);
  const placement = {
    x: x - centre[0] * zoom,
    y: y - centre[1] * zoom,
    size: ICON_SIZE * zoom,
    flip,
    rotate,
  };
  const glazing = {
    glass: glassOf(figure),
    panes,
    glow: lit === undefined ? undefined : listOf(lit),
  };
  return glassSubject(subject, { ...placement, ...glazing, halo });
}

const disc = ({ low, light }, { x, y, radius }) =>
  circle(x, y, radius, linear([lighten(light, 0.6), mix(light, low, 0.35)]));

function drawSky(stage, sun, sunless) {
  const { random, top, middle, low, light } = stage;
  const { x, y, radius } = sun;
  return [
    rect(LEFT, LEFT, RIGHT - LEFT, BOTTOM - LEFT, linear([top, [middle, 1, 0.36], [low, 1, 0.7]])),
    stars(random, 44, [0, 0, SIDE, 150], light),
    roseWindow(random, { ...sun, colour: light, panes: random.pick([16, 20, 24]), strength: 0.8 }),
    glow(x, y, radius * 2.5, light, sunless ? 0.9 : 0.7),
    !sunless && disc(stage, sun),
  ];
}

/** A second, small subject on a medallion. */
function drawEmblem(stage, emblem) {
  const figure = typeof emblem === 'string' ? { subject: emblem } : emblem;
  const [x, y] = EMBLEM_CORNERS[figure.at ?? 'bottom-right'];
  return [
    glow(x, y, 62, stage.light, 0.7),
    circle(x, y, 35, radial([stage.middle, darken(stage.top, 0.3)])),
    trim(circleShape(x, y, 35), 3),
    fitted(figure, [x, y], EMBLEM_ROOM),
  ];
}

function drawFigure(stage, recipe) {
  const [x, y] = recipe.shift ?? [0, 0];
  if (!recipe.portrait)
    return fitted(recipe, [MIDDLE + x, MIDDLE + 2 + y], SUBJECT_ROOM, stage.light);
  const head = recipe.subject && fitted(recipe, [MIDDLE + x, EYE_LEVEL - 8 + y], HEAD_ROOM);
  return [
    disc(stage, HALO),
    glassHalo(stage, HALO.y, HALO.radius),
    drawPortrait(recipe.portrait, head),
  ];
}

/** The picture, `side` units square. `name` seeds all that the recipe leaves open. */
export function drawRecipe(name, recipe, side) {
  const random = new Random(`${name}/${recipe.seed ?? ''}`);
  const setting = SETTINGS[recipe.setting];
  const stage = stageFor(recipe.sky ?? chooseSky(random, recipe), random);
  const accents = listOf(recipe.accent).map((accent) => ACCENTS[accent]);
  const sun = recipe.portrait
    ? HALO
    : {
        x: MIDDLE + random.spread(18),
        y: random.between(118, 140),
        radius: random.between(56, 70),
      };
  const turn = random.chance(0.5) ? { x: SIDE, flip: true } : {};
  return place(
    { scale: side / SIDE },
    drawSky(stage, sun, setting.sunless),
    place(turn, setting.behind(stage)),
    accents.map((accent) => accent.behind?.(stage)),
    drawFigure(stage, recipe),
    !recipe.portrait && place(turn, setting.before(stage)),
    accents.map((accent) => accent.before?.(stage)),
    !recipe.portrait && motes(random, 12, [10, 50, 280, 210], stage.light, 0.9),
    vignette(SIDE, SIDE, stage.dark, 0.55),
    recipe.emblem && drawEmblem(stage, recipe.emblem),
    grain(SIDE, SIDE, SIDE / 448),
  );
}
