// Reads the picture recipes in YAML files.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { LineCounter, parseDocument } from 'yaml';
import { checkRecipe, isMap } from '../pictures/cards/check.js';
import { drawRecipe } from '../pictures/cards/picture.js';
import { codeHash, filesBelow, hash } from './files.js';

const SIDE = 224;
const DRAWING_CODE = codeHash(fileURLToPath(import.meta.url));

/** The picture that a recipe makes. */
export function recipePicture(name, recipe) {
  return {
    name,
    size: [SIDE, SIDE],
    opaque: true,
    fingerprint: hash(DRAWING_CODE, JSON.stringify(recipe)),
    draw: () => drawRecipe(name, recipe, SIDE),
  };
}

/** Cards are named by their `uniqueID`, and free-standing pictures by their `name`. */
function nameOf(entry) {
  if ('uniqueID' in entry) return `cards/${entry.uniqueID}`;
  return 'kind' in entry ? undefined : entry.name?.toString();
}

/** The `pictures` of one file, each with a `check()`, and the `faults` met in reading it. */
export function readRecipes(file, root) {
  const lineCounter = new LineCounter();
  const yaml = parseDocument(fs.readFileSync(file, 'utf8'), { lineCounter, prettyErrors: false });
  const at = (offset) => `${path.relative(root, file)}:${lineCounter.linePos(offset).line}`;
  /** Where the value at `keys` is written or, if it is not there, the nearest one around it. */
  const where = (keys) => {
    const range = yaml.getIn(keys, true)?.range;
    return range ? at(range[0]) : where(keys.slice(0, -1));
  };

  const [pictures, faults] = [
    [],
    yaml.errors.map((error) => `${at(error.pos[0])}: ${error.message}`),
  ];
  const entries = faults.length > 0 ? [] : (yaml.toJS({ maxAliasCount: -1 }) ?? []);
  if (!Array.isArray(entries)) return { pictures, faults: [`${at(0)}: expected a list`] };

  entries.forEach((entry, index) => {
    if (!isMap(entry) || !('picture' in entry)) return;
    const name = nameOf(entry);
    if (!name) {
      faults.push(`${where([index])}: ${'kind' in entry ? 'uniqueID' : 'name'}: is missing`);
      return;
    }
    const describe = (fault) => {
      const keys = ['picture', ...fault.path];
      return `${where([index, ...keys])}: ${keys.join('.')}: ${fault.message}`;
    };
    const check = () => checkRecipe(entry.picture).map(describe);
    pictures.push({ ...recipePicture(name, entry.picture), origin: where([index]), check });
  });
  return { pictures, faults };
}

export const recipeFiles = (root) =>
  ['content/cards', 'assets/pictures/recipes'].flatMap((folder) =>
    filesBelow(path.join(root, folder), '.yaml'),
  );
