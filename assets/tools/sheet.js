// Draws a labelled contact sheet of the pictures in some YAML files, or of those whose names start
// with a prefix, and builds nothing else.

import { cacheFolderOf } from '../builder/assets.js';
import { readCatalogue } from '../builder/catalogue.js';
import { fail, PROJECT_ROOT, readArguments } from '../builder/command.js';
import { readRecipes } from '../builder/recipes.js';
import { writeSheets } from '../builder/sheet.js';

const USAGE = 'node assets/tools/sheet.js --out SHEET.jpg [--jobs N] (FILE.yaml | PREFIX)...';

async function picturesOf(source) {
  if (source.endsWith('.yaml')) return readRecipes(source, process.cwd());
  const { pictures, faults } = await readCatalogue(PROJECT_ROOT);
  return { pictures: pictures.filter(({ name }) => name.startsWith(source)), faults };
}

const { out, jobs, words } = readArguments(
  USAGE,
  { out: { type: 'string' } },
  { takesWords: true },
);
if (!out || words.length === 0) fail(`usage: ${USAGE}`);

const found = await Promise.all(words.map(picturesOf)).catch((error) => fail(error.message));
const pictures = found.flatMap((source) => source.pictures);
const faults = [
  ...found.flatMap((source) => source.faults),
  ...pictures.flatMap((picture) => picture.check?.() ?? []),
];
if (faults.length > 0) fail(...faults);
if (pictures.length === 0) fail('There are no such pictures.');
const files = await writeSheets(out, pictures, { jobs, cacheFolder: cacheFolderOf(PROJECT_ROOT) });
console.log(files.join('\n'));
