// Checks a recipe. A fault is { path, message }, where `path` lists the keys that lead to it.

import { PORTRAIT_CHOICES, PORTRAIT_COLOURS } from '../portraits/portrait.js';
import { panesOf } from '../toolkit/glass.js';
import { GLAZES, isColour } from '../toolkit/glazes.js';
import { isIcon } from '../toolkit/icons.js';
import { ACCENTS } from './accents.js';
import { EMBLEM_CORNERS, SETTINGS } from './picture.js';
import { SKIES } from './stage.js';

export const isMap = (value) =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const shown = (value) => JSON.stringify(value);
const names = (table) => Object.keys(table).join(', ');
const isKeyOf = (table, value) => typeof value === 'string' && Object.hasOwn(table, value);

// A rule takes a value and its path, and returns the faults that it finds.
const rule = (holds, wanted) => (value, path) =>
  holds(value) ? [] : [{ path, message: `${shown(value)} is not ${wanted}` }];

const oneOf = (table) => rule((value) => isKeyOf(table, value), `one of ${names(table)}`);

const colourOr = (table) =>
  rule(
    (value) => isKeyOf(table, value) || (typeof value === 'string' && isColour(value)),
    `a "#rrggbb" colour or one of ${names(table)}`,
  );

const number = (low, high) =>
  rule(
    (value) => typeof value === 'number' && value >= low && value <= high,
    `a number from ${low} to ${high}`,
  );

const oneOrMore = (each) => (value, path) =>
  Array.isArray(value)
    ? value.flatMap((item, index) => each(item, [...path, index]))
    : each(value, path);

const mapOf = (checkEntry) => (value, path) =>
  isMap(value)
    ? Object.entries(value).flatMap(([key, item]) => checkEntry(key, item, [...path, key]))
    : [{ path, message: `${shown(value)} is not a map` }];

const fields = (rules) =>
  mapOf((key, value, path) =>
    isKeyOf(rules, key)
      ? rules[key](value, path)
      : [{ path, message: `unknown field; there are ${names(rules)}` }],
  );

const missing = (path, field) => [{ path: [...path, field], message: 'is missing' }];
const isSubject = (value) => typeof value === 'string' && isIcon(value);
const subject = rule(isSubject, 'a known subject; search with assets/tools/subjects.js');
const glaze = colourOr(GLAZES);

function glass(value, path) {
  const count = [value].flat().length;
  if (count < 1 || count > 3) return [{ path, message: 'takes one, two or three glazes' }];
  return oneOrMore(glaze)(value, path);
}

/** The rules for the fields that a subject and an emblem share. */
function figureRules(figure) {
  const count = isSubject(figure?.subject) ? panesOf(figure.subject).length : Infinity;
  const pane = rule(
    (value) => Number.isInteger(value) && value >= 0 && value < count,
    `a pane number from 0 to ${count - 1}`,
  );
  return {
    subject,
    glass,
    panes: mapOf((key, value, path) => [
      ...pane(/^\d+$/.test(key) ? Number(key) : key, path),
      ...glaze(value, path),
    ]),
    glow: oneOrMore(pane),
    flip: rule((value) => typeof value === 'boolean', 'true or false'),
    rotate: number(-360, 360),
    scale: number(0.3, 2),
  };
}

function emblem(value, path) {
  if (!isMap(value)) return subject(value, path);
  const faults = fields({ ...figureRules(value), at: oneOf(EMBLEM_CORNERS) })(value, path);
  return 'subject' in value ? faults : [...faults, ...missing(path, 'subject')];
}

const rulesFor = (tables, ruleOf) =>
  Object.fromEntries(Object.entries(tables).map(([field, table]) => [field, ruleOf(table)]));

const portrait = fields({
  ...rulesFor(PORTRAIT_CHOICES, oneOf),
  ...rulesFor(PORTRAIT_COLOURS, colourOr),
  marks: oneOrMore(oneOf(PORTRAIT_CHOICES.marks)),
});

export function checkRecipe(recipe) {
  const isPair = (value) =>
    Array.isArray(value) && value.length === 2 && value.every(Number.isFinite);
  const faults = fields({
    ...figureRules(recipe),
    setting: oneOf(SETTINGS),
    sky: oneOf(SKIES),
    accent: oneOrMore(oneOf(ACCENTS)),
    shift: rule(isPair, 'two numbers, [right, down]'),
    seed: rule(Number.isInteger, 'a whole number'),
    emblem,
    portrait,
  })(recipe, []);
  if (!isMap(recipe)) return faults;
  if (!('setting' in recipe)) faults.push(...missing([], 'setting'));
  if (!('subject' in recipe || 'portrait' in recipe)) faults.push(...missing([], 'subject'));
  return faults;
}
