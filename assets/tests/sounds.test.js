import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { parse } from 'yaml';
import { writeWhole } from '../builder/files.js';
import { levels, buildSounds, twice } from '../builder/sounds.js';
import { buildTranslations, corrected } from '../builder/translations.js';

/** An empty project that is removed when the test ends. */
function project(context) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwick-sounds-'));
  context.after(() => fs.rmSync(root, { recursive: true }));
  return {
    root,
    write: (file, text) => writeWhole(path.join(root, file), text),
    read: (file) => fs.readFileSync(path.join(root, file), 'utf8'),
  };
}

const SCORE = (tune, bars, count = 4) => `X:${tune}
T:layer ${tune}
M:4/4
L:1/8
Q:1/4=120
K:C
V:1
%%MIDI program ${tune === 1 ? 73 : 40}
${bars}
V:2
%%MIDI program 0

${'[C,E,G,]8|'.repeat(count)}
`;

test('each voice of a score plays twice, and a blank line does not end it early', () => {
  const doubled = twice(SCORE(1, 'cdef gabc|'));
  assert.equal(doubled.match(/cdef gabc\|/g).length, 2);
  assert.equal(doubled.match(/\[C,E,G,\]8\|/g).length, 8);
  assert.equal(doubled.match(/%%MIDI program 0/g).length, 1);
  assert.doesNotMatch(doubled.split('V:1')[1], /\n\s*\n/);
});

test('a layer lasts one pass to the sample, loops without a jump, and is levelled', async (context) => {
  const { root, write, read } = project(context);
  const melody = 'c2e2 g2e2|f2a2 g4|e2c2 d2B,2|C8|';
  write('assets/sounds/music/tune.abc', `${SCORE(1, melody)}\n${SCORE(2, melody)}`);
  write('assets/sounds/sounds.yaml', 'tick: {sox: synth 0.1 sine 880 fade q 0.01 0.1 0.05}\n');
  assert.deepEqual(await buildSounds({ root, jobs: 2 }), []);

  const list = parse(read('build/assets/sounds.yaml'));
  assert.deepEqual(Object.keys(list).sort(), ['music/tune-1', 'music/tune-2', 'sounds/tick']);
  assert.equal(list['music/tune-1'].seconds, 8); // four bars of 4/4 at 120
  const layer = path.join(root, 'build/assets', list['music/tune-1'].file);
  const end = await levels(await cut(layer, 7.95, 0.05, root));
  const start = await levels(await cut(layer, 0, 0.05, root));
  assert.ok(Math.abs(end.rms - start.rms) < 6, `the seam jumps from ${end.rms} to ${start.rms} dB`);
  const whole = await levels(layer);
  assert.ok(Math.abs(whole.rms + 20) < 0.5 && whole.peak <= -0.9, JSON.stringify(whole));
});

test('a layer of another length and a score that abc2midi refuses are reported', async (context) => {
  const { root, write } = project(context);
  write('assets/sounds/music/uneven.abc', `${SCORE(1, 'C8|', 1)}\n${SCORE(2, 'C8|C8|', 2)}`);
  write('assets/sounds/music/broken.abc', SCORE(1, 'C8|]]]HHH', 1));
  write('assets/sounds/sounds.yaml', 'odd: {}\n');
  assert.deepEqual(await buildSounds({ root, jobs: 2 }), [
    'assets/sounds/sounds.yaml: odd: needs "abc" or "sox"',
  ]);
  write('assets/sounds/sounds.yaml', '{}\n');
  const faults = await buildSounds({ root, jobs: 2 });
  assert.equal(faults.length, 2, faults.join('\n'));
  assert.match(
    faults[0],
    /^assets\/sounds\/music\/broken\.abc: cannot make "music\/broken-1": the score: Error/,
  );
  assert.match(faults[1], /^assets\/sounds\/music\/uneven\.abc: its layers last 2, 4 s$/);
});

test('Traditional Chinese is made from the Simplified, with its corrections', async (context) => {
  const { root, write, read } = project(context);
  write('assets/translations/traditional.yaml', '遠端: 遠程\n');
  write('content/translations/Chinese/cards.yaml', 'Bow: 远程武器\nLine: "第一行\\n软件"\n');
  assert.deepEqual(await buildTranslations({ root }), []);
  const table = parse(read('build/assets/translations/TraditionalChinese/cards.yaml'));
  assert.deepEqual(table, { Bow: '遠程武器', Line: '第一行\n軟體' });
  assert.equal(corrected('遠端遠端', { 遠端: '遠程' }), '遠程遠程');
});

async function cut(file, from, seconds, root) {
  const { execFileSync } = await import('node:child_process');
  const out = path.join(root, `cut-${from}.wav`);
  execFileSync('sox', [file, out, 'trim', String(from), String(seconds)]);
  return out;
}
