// Builds the game's pictures, fonts, music, sounds and Traditional Chinese into build/assets.
// See docs/pictures.md and docs/sounds.md.

import { buildAssets } from './builder/assets.js';
import { fail, PROJECT_ROOT, readArguments } from './builder/command.js';
import { buildSounds } from './builder/sounds.js';
import { buildTranslations } from './builder/translations.js';

/**
 * Counts the work up under `label`: a terminal gets one line that counts, a log gets a line for
 * every tenth of the work.
 */
const progressOf = (label) => (done, count) => {
  const text = `${label}: ${done}/${count}`;
  const tenth = (number) => Math.floor((10 * number) / count);
  if (process.stdout.isTTY) process.stdout.write(`\r${text}${done === count ? '\n' : ''}`);
  else if (tenth(done) > tenth(done - 1)) console.log(text);
};

const { jobs, only } = readArguments('node assets/build.js [--jobs N] [--only PREFIX]', {
  only: { type: 'string' },
});
const result = await buildAssets({
  root: PROJECT_ROOT,
  jobs,
  only,
  onProgress: progressOf('Drawing pictures'),
});
if (result.faults.length > 0) fail(...result.faults);
console.log(`Pictures: ${result.total}, of which ${result.drawn} updated.`);
const soundFaults = await buildSounds({
  root: PROJECT_ROOT,
  jobs,
  onProgress: progressOf('Playing the music and sounds into files'),
});
console.log('Writing the Traditional Chinese');
const otherFaults = [...soundFaults, ...(await buildTranslations({ root: PROJECT_ROOT }))];
if (otherFaults.length > 0) fail(...otherFaults);
