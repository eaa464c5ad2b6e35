// Finds every picture that the game has.
//
// A picture is { name, size, density, opaque, border, data, draw }, as docs/pictures.md describes. The
// catalogue adds its `origin`, for messages, and a `fingerprint` that changes when it may have.

import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { codeHash, filesBelow, hash } from './files.js';
import { readRecipes, recipeFiles } from './recipes.js';

async function picturesOfSet(file, root) {
  const { pictures = [] } = await import(pathToFileURL(file));
  const code = codeHash(file);
  return pictures.map((picture) => ({
    ...picture,
    origin: path.relative(root, file),
    fingerprint: picture.data ? hash(code, JSON.stringify(picture.data)) : code,
  }));
}

function duplicates(pictures) {
  const first = new Map();
  return pictures.flatMap(({ name, origin }) => {
    if (first.has(name)) return [`${origin}: "${name}" is also drawn by ${first.get(name)}`];
    first.set(name, origin);
    return [];
  });
}

/** The `pictures` of the project at `root`, and the `faults` met in listing them. */
export async function readCatalogue(root) {
  const sets = filesBelow(path.join(root, 'assets/pictures/sets'), '.js');
  const drawn = await Promise.all(sets.map((file) => picturesOfSet(file, root)));
  const read = recipeFiles(root).map((file) => readRecipes(file, root));
  const pictures = [...drawn.flat(), ...read.flatMap((file) => file.pictures)];
  return { pictures, faults: [...read.flatMap((file) => file.faults), ...duplicates(pictures)] };
}
