import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ACCENTS } from '../pictures/cards/accents.js';
import { drawRecipe, SETTINGS } from '../pictures/cards/picture.js';
import { PORTRAIT_CHOICES } from '../pictures/portraits/portrait.js';
import { cutPane } from '../pictures/toolkit/cutting.js';
import { enclosedGaps } from '../pictures/toolkit/gaps.js';
import { splitIntoPanes } from '../pictures/toolkit/panes.js';
import { flatten } from '../pictures/toolkit/polygons.js';

test('a silhouette splits into panes, holes and inlays, largest first', () => {
  const inlay = 'M80 80h40v40h-40z';
  const hole = 'M50 50v100h100v-100z';
  const panes = splitIntoPanes(`${inlay}M0 0h200v200h-200z${hole}M300 0h60v60h-60zM400 0h1v1z`);
  assert.deepEqual(
    panes.map((pane) => [Math.round(pane.area), pane.isHole, panes.indexOf(pane.parent)]),
    [
      [40000, false, -1],
      [10000, true, 0],
      [3600, false, -1],
      [1600, false, 1],
    ],
  );
});

test('a pane is cut at its neck, and no glass is lost', () => {
  const [dumbbell] = flatten('M0 0H100V40H110V20H170V80H110V60H100V100H0Z');
  const { pieces } = cutPane(dumbbell);
  assert.equal(Math.round(pieces.reduce((sum, piece) => sum + piece.area, 0)), 13800);
  assert.deepEqual(
    pieces.map((piece) => [piece.box.left >= 95, Boolean(piece.limb)]),
    [
      [true, true],
      [false, false],
    ],
  );
});

test('a gap is enclosed only when the leads shut it', () => {
  const horseshoe = (opening) =>
    flatten(
      `M100 100H300V300H${200 + opening / 2}V260H260V140H140V260H${200 - opening / 2}V300H100Z`,
    );
  assert.equal(enclosedGaps(horseshoe(16), 14).length, 1);
  assert.equal(enclosedGaps(horseshoe(60), 14).length, 0);
});

test('every word of the vocabulary draws, and draws the same each time', () => {
  const recipes = [
    ...Object.keys(SETTINGS).map((setting) => ({ subject: 'fox', setting })),
    { subject: 'fox', setting: 'sea', accent: Object.keys(ACCENTS), emblem: 'crown', portrait: {} },
    ...Object.entries(PORTRAIT_CHOICES).flatMap(([field, choices]) =>
      Object.keys(choices).map((choice) => ({ setting: 'sea', portrait: { [field]: choice } })),
    ),
  ];
  for (const recipe of recipes) {
    const svg = drawRecipe('test', recipe, 224);
    assert.ok(!/NaN|undefined|\[object/.test(svg), JSON.stringify(recipe));
    assert.ok(svg === drawRecipe('test', recipe, 224), JSON.stringify(recipe));
  }
});
