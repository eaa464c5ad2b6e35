import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { parse } from 'yaml';
import { buildAssets } from '../builder/assets.js';
import { writeWhole } from '../builder/files.js';

const CARDS = 'content/cards/test.yaml';
const card = (id, recipe) => `- uniqueID: ${id}\n  kind: Spell\n  picture: ${recipe}\n`;

/** An empty project that is removed when the test ends. */
function project(context) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwick-assets-'));
  context.after(() => fs.rmSync(root, { recursive: true }));
  const output = (file) => path.join(root, 'build/assets', file);
  return {
    output,
    write: (file, text) => writeWhole(path.join(root, file), text),
    build: (options) => buildAssets({ root, jobs: 2, ...options }),
    manifest: () => parse(fs.readFileSync(output('pictures.yaml'), 'utf8')),
  };
}

test('a bad recipe is reported with its file, line and field', async (context) => {
  const { write, build } = project(context);
  const fox = (more) => card('Fox', `{subject: fox, setting: forest, ${more}}`);
  const cases = [
    [card('Fox', '{subject: foxx, setting: forest}'), '3: picture.subject: "foxx"'],
    [card('Fox', '\n    subject: fox\n    setting: mall'), '5: picture.setting: "mall"'],
    [card('Fox', '{subject: fox}'), '3: picture.setting: is missing'],
    [card('Fox', 'fox'), '3: picture: "fox" is not a map'],
    [fox('colour: red'), '3: picture.colour: unknown field'],
    [fox('accent: [snow, constructor]'), '3: picture.accent.1: "constructor"'],
    [fox('glass: []'), '3: picture.glass: takes one'],
    [fox('panes: {99: gold}'), '3: picture.panes.99: 99 is not a pane number'],
    [fox('emblem: {at: top-left}'), '3: picture.emblem.subject: is missing'],
    [fox('portrait: {hair: perm}'), '3: picture.portrait.hair: "perm"'],
    [fox('subject: deer'), '3: Map keys must be unique'],
    [fox('') + fox(''), '4: "cards/Fox" is also drawn by'],
    ['- {kind: Spell, name: Fox, picture: {}}', '1: uniqueID: is missing'],
  ];
  for (const [text, expected] of cases) {
    write(CARDS, text);
    const { faults, drawn } = await build();
    const start = `${CARDS}:${expected}`;
    assert.deepEqual(
      faults.map((fault) => fault.slice(0, start.length)),
      [start],
    );
    assert.equal(drawn, 0);
  }
});

test('only what changed is drawn again, and what is gone is removed', async (context) => {
  const { write, build, manifest, output } = project(context);
  const fox = card(`"../Fox's Den"`, '{subject: fox, setting: forest}');
  write(CARDS, fox + card('Deer', '{subject: deer, setting: forest}'));
  assert.equal((await build({ only: 'cards/D' })).drawn, 1);
  assert.deepEqual(Object.keys(manifest()), ['cards/Deer']);
  assert.equal((await build()).drawn, 1);
  assert.equal((await build()).drawn, 0);

  const deerFile = output(manifest()['cards/Deer'].file);
  const before = fs.readFileSync(deerFile);
  write(CARDS, fox + card('Deer', '{subject: deer, setting: glacier}'));
  assert.equal((await build()).drawn, 1);
  assert.ok(!fs.readFileSync(deerFile).equals(before));

  const foxFile = output(manifest()["cards/../Fox's Den"].file);
  assert.equal(path.dirname(foxFile), output('pictures/cards/%2e%2e'));
  fs.rmSync(foxFile);
  write(CARDS, fox);
  assert.equal((await build()).drawn, 1);
  assert.equal(
    execFileSync('identify', ['-format', '%m %wx%h', '-'], {
      input: fs.readFileSync(foxFile),
    }).toString(),
    'JPEG 448x448',
  );
  assert.ok(!fs.existsSync(deerFile));
});

test('a picture drawn in code follows the modules that it imports', async (context) => {
  const { write, build, manifest } = project(context);
  write('package.json', '{"type": "module"}');
  write('assets/pictures/plate.js', `export const draw = () => '<circle r="4"/>';`);
  write(
    'assets/pictures/sets/plates.js',
    `import { draw } from '../plate.js';
     export const pictures = [{ name: 'ui/plate', size: [8, 6], border: [1, 2, 3, 2], draw }];`,
  );
  await build();
  assert.deepEqual(manifest(), {
    'ui/plate': { file: 'pictures/ui/plate.png', size: [8, 6], border: [1, 2, 3, 2] },
  });
  assert.equal((await build()).drawn, 0);
  write('assets/pictures/plate.js', `export const draw = () => '<circle r="5"/>';`);
  assert.equal((await build()).drawn, 1);
});
