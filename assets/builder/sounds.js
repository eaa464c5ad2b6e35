// Builds the music and the sounds from their scores and recipes in assets/sounds. See
// docs/sounds.md.
//
// A score in assets/sounds/music/NAME.abc is one piece of layered music: each of its tunes is a
// layer, "music/NAME-1" and so on, and all have the same length. Each layer is rendered twice over
// and the second pass kept, so that it begins with the echo of its own end and loops without a
// seam. The sounds of assets/sounds/sounds.yaml are made by sox or played from a short score. Every
// clip is brought to the same loudness, kept below full scale, and written as Ogg Vorbis.

import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import YAML from 'yaml';
import { codeHash, filesBelow, hash, writeIfChanged } from './files.js';
import { midiSeconds } from './midi.js';
import { inParallel } from './render.js';

const RATE = 44100;
const SOUND_FONT = '/usr/share/sounds/sf3/MuseScore_General.sf3';
/** Loudness, as the mean square level in decibels below full scale, and the highest peak. */
export const LOUDNESS = { music: -20, sound: -17, peak: -1 };

const run = (program, options) =>
  new Promise((resolve, reject) => {
    execFile(program, options, { maxBuffer: 64 << 20 }, (error, stdout, stderr) =>
      error
        ? reject(new Error(`${program}: ${stderr || error.message}`))
        : resolve(stdout + stderr),
    );
  });

/** The mean square and peak levels of a sound file, in decibels. */
export async function levels(file) {
  const report = await run('sox', [file, '-n', 'stats']);
  const level = (label) => Number(report.match(new RegExp(`${label}\\s+(-?[\\d.]+|-inf)`))[1]);
  return { rms: level('RMS lev dB'), peak: level('Pk lev dB') };
}

export async function secondsOf(file) {
  return Number(await run('soxi', ['-D', file]));
}

/** abc2midi reports a fault in the score and exits 0 all the same. */
async function scoreToMidi(abc, work) {
  const score = path.join(work, 'score.abc');
  const midi = path.join(work, 'score.mid');
  fs.writeFileSync(score, abc);
  const report = await run('abc2midi', [score, '1', '-o', midi]);
  const fault = report.split('\n').find((line) => /^Error/.test(line));
  if (fault || !fs.existsSync(midi)) throw new Error(`the score: ${fault ?? 'no MIDI was made'}`);
  return midi;
}

async function midiToWave(midi, work) {
  const wave = path.join(work, 'played.wav');
  await run('fluidsynth', [
    '-ni',
    '-q',
    '-F',
    wave,
    '-r',
    String(RATE),
    '-g',
    '0.6',
    SOUND_FONT,
    midi,
  ]);
  return wave;
}

/** Each voice's music over again, so that the tune plays twice. Voices stand in blocks. */
export function twice(abc) {
  const lines = abc.split('\n');
  const bodyStart = lines.findIndex((line) => /^V:/.test(line));
  if (bodyStart < 0) throw new Error('the score names no voice');
  const out = lines.slice(0, bodyStart);
  let block = [];
  const flush = () => {
    // A blank line would end the tune.
    const [head, ...music] = block.filter((line) => line.trim() !== '');
    if (head !== undefined) out.push(head, ...music, ...music.filter((line) => !/^%%/.test(line)));
    block = [];
  };
  for (const line of lines.slice(bodyStart)) {
    if (/^V:/.test(line)) flush();
    block.push(line);
  }
  flush();
  return out.join('\n');
}

/** The tunes of a score, each numbered 1 on its own, and without the blank lines that would end it. */
export function tunesOf(abc) {
  return abc
    .split(/^(?=X:)/m)
    .filter((tune) => /^X:/.test(tune))
    .map(
      (tune) =>
        tune
          .replace(/^X:.*/, 'X:1')
          .replace(/\n\s*(?=\n)/g, '')
          .trimEnd() + '\n',
    );
}

async function levelled(wave, target, work) {
  const { rms, peak } = await levels(wave);
  if (!Number.isFinite(rms)) throw new Error('it is silent');
  const gain = Math.min(target - rms, LOUDNESS.peak - peak);
  const out = path.join(work, 'levelled.wav');
  await run('sox', [wave, '-r', String(RATE), '-c', '2', '-b', '16', out, 'gain', gain.toFixed(2)]);
  return out;
}

async function encode(wave, work) {
  const ogg = path.join(work, 'clip.ogg');
  await run('oggenc', ['-Q', '-q', '5', '-o', ogg, wave]);
  return fs.readFileSync(ogg);
}

/**
 * A layer of a score: the second of two passes, cut to one pass's length to the sample. The MIDI
 * file begins with a short pause, which two passes have once and one pass has too.
 */
async function renderLayer(tune, work) {
  const once = midiSeconds(fs.readFileSync(await scoreToMidi(tune, work)));
  const twiceMidi = await scoreToMidi(twice(tune), work);
  const both = midiSeconds(fs.readFileSync(twiceMidi));
  const played = await midiToWave(twiceMidi, work);
  const toSamples = (seconds) => `${Math.round(seconds * RATE)}s`;
  const loop = path.join(work, 'loop.wav');
  await run('sox', [played, loop, 'trim', toSamples(once), toSamples(both - once)]);
  return encode(await levelled(loop, LOUDNESS.music, work), work);
}

/** A sound from a short score, with its echo, and without the silence after it. */
async function renderPlayedSound(abc, work) {
  const played = await midiToWave(await scoreToMidi(abc, work), work);
  const trimmed = path.join(work, 'trimmed.wav');
  await run('sox', [played, trimmed, 'reverse', 'silence', '1', '0.01', '-70d', 'reverse']);
  return encode(await levelled(trimmed, LOUDNESS.sound, work), work);
}

/** A sound made by sox: each chain of effects is one voice, and the voices are mixed. */
async function renderSynthSound(chains, work) {
  const voices = [];
  for (const [index, chain] of chains.entries()) {
    const voice = path.join(work, `voice${index}.wav`);
    await run('sox', [
      '-n',
      '-r',
      String(RATE),
      '-c',
      '2',
      '-b',
      '32',
      voice,
      ...chain.split(/\s+/),
    ]);
    voices.push(voice);
  }
  const mixed = path.join(work, 'mixed.wav');
  if (voices.length === 1) fs.copyFileSync(voices[0], mixed);
  else await run('sox', ['-m', ...voices, mixed]);
  return encode(await levelled(mixed, LOUDNESS.sound, work), work);
}

/** Every clip to build, each with its name, what it is made from, and how. */
export function readRecipes(root) {
  const folder = path.join(root, 'assets/sounds');
  const clips = [];
  for (const score of filesBelow(path.join(folder, 'music'), '.abc')) {
    const stem = path.basename(score, '.abc');
    const tunes = tunesOf(fs.readFileSync(score, 'utf8'));
    tunes.forEach((tune, index) => {
      clips.push({
        name: `music/${stem}-${index + 1}`,
        origin: path.relative(root, score),
        bundle: stem,
        recipe: tune,
        make: renderLayer,
      });
    });
  }
  const list = path.join(folder, 'sounds.yaml');
  for (const [name, recipe] of Object.entries(YAML.parse(fs.readFileSync(list, 'utf8')) ?? {})) {
    const origin = `${path.relative(root, list)}: ${name}`;
    if (recipe.abc)
      clips.push({ name: `sounds/${name}`, origin, recipe: recipe.abc, make: renderPlayedSound });
    else if (recipe.sox) {
      const chains = [recipe.sox].flat();
      clips.push({
        name: `sounds/${name}`,
        origin,
        recipe: chains.join('\n'),
        make: (_, work) => renderSynthSound(chains, work),
      });
    } else throw new Error(`${origin}: needs "abc" or "sox"`);
  }
  return clips;
}

const fileOf = (clip) => `audio/${clip.name}.ogg`;

function manifestOf(entries) {
  const lines = entries.map(
    ({ clip, seconds }) =>
      `${JSON.stringify(clip.name)}: {file: "${fileOf(clip)}", seconds: ${seconds.toFixed(4)}}\n`,
  );
  return lines.sort().join('') || '{}\n';
}

/** The layers of a bundle must last equally long, or they drift apart as they loop. */
function unevenBundles(entries) {
  const lengths = new Map();
  for (const { clip, seconds } of entries) {
    if (clip.bundle) lengths.set(clip.bundle, [...(lengths.get(clip.bundle) ?? []), seconds]);
  }
  return [...lengths]
    .filter(([, seconds]) => Math.max(...seconds) - Math.min(...seconds) > 0.001)
    .map(
      ([bundle, seconds]) =>
        `assets/sounds/music/${bundle}.abc: its layers last ${seconds.join(', ')} s`,
    );
}

/** Brings build/assets/audio and its list up to date. Returns the faults, as lines of text. */
export async function buildSounds({ root, jobs, onProgress = () => {} }) {
  const output = path.join(root, 'build/assets');
  const stamps = path.join(root, 'build/asset-stamps/sounds');
  const builder = codeHash(fileURLToPath(import.meta.url));
  const faults = [];
  let clips;
  try {
    clips = readRecipes(root);
  } catch (error) {
    return [error.message];
  }
  const entries = [];
  let done = 0;
  await inParallel(clips, jobs, async (clip) => {
    const file = path.join(output, fileOf(clip));
    const stampFile = path.join(stamps, hash(clip.name));
    const stamp = hash(builder, clip.recipe);
    try {
      const fresh =
        fs.existsSync(file) &&
        fs.existsSync(stampFile) &&
        fs.readFileSync(stampFile, 'utf8') === stamp;
      if (!fresh) {
        const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tarnwick-sound-'));
        try {
          writeIfChanged(file, await clip.make(clip.recipe, work));
        } finally {
          fs.rmSync(work, { recursive: true, force: true });
        }
        writeIfChanged(stampFile, stamp);
      }
      entries.push({ clip, seconds: await secondsOf(file) });
    } catch (error) {
      faults.push(`${clip.origin}: cannot make "${clip.name}": ${error.message}`);
    }
    onProgress(++done, clips.length);
  });
  faults.push(...unevenBundles(entries));
  const wanted = new Set(clips.map((clip) => path.join(output, fileOf(clip))));
  for (const stray of filesBelow(path.join(output, 'audio')))
    if (!wanted.has(stray)) fs.rmSync(stray);
  writeIfChanged(path.join(output, 'sounds.yaml'), manifestOf(entries));
  return faults;
}
