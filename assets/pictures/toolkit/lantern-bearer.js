import { LAMPLIGHT } from './colour.js';
import { rim } from './filters.js';
import { lantern } from './lantern.js';
import { glow } from './light.js';
import { linear } from './paint.js';
import { group, line, path, place } from './svg.js';

const NEAR_BLACK = '#100d28';

/** The cloaked traveller, 200 tall and facing right. `placement` is as for `place`. */
export function lanternBearer(placement) {
  const boots = 'M-16 0l3-40h12l-1 34l9 6zM10 0l-2-40h13l2 34l10 6z';
  const cloak =
    'M-8-166C-2-186 22-182 27-160L24-140C34-132 34-118 52-116L50-103L30-104C32-74 36-50 34-30' +
    'C10-22-14-36-36-28C-56-22-72-34-96-30C-56-56-40-100-22-132Q-16-140-10-142L-30-150Z';
  const folds =
    'M-14-130C-24-90-40-60-62-36C-36-50-20-90-14-130M4-124C2-90-4-60-14-34C4-56 8-90 4-124';
  return place(
    placement,
    glow(65, -144, 190, LAMPLIGHT, 0.5),
    group(
      { filter: rim('#ffc87a', -2.6, 1.2, 1) },
      path(boots, NEAR_BLACK),
      path(cloak, linear(['#9a2844', '#3a1236'], 0.2, 1)),
    ),
    path(folds, NEAR_BLACK, { fillOpacity: 0.55 }),
    path('M24-166Q10-164 13-146L24-143Z', NEAR_BLACK),
    line('M50 0L54-180Q58-204 78-192', NEAR_BLACK, 4.5),
    line('M52 0L56-180', '#ffc87a', 1),
    line('M78-192v14', NEAR_BLACK, 1.5),
    lantern(78, -160, 40),
  );
}
