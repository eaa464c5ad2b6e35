// The geometry that the game walks on, read from content/maps/ and turned so that y runs down.

import fs from 'node:fs';
import { parse } from 'yaml';

const FOLDER = new URL('../../../../../content/maps/', import.meta.url);

const read = (name) => parse(fs.readFileSync(new URL(`${name}.yaml`, FOLDER), 'utf8'));
const turned = ([x, y]) => [x, -y];

export function worldLayout() {
  const world = read('world');
  const places = world.places.map((entry) => ({ ...entry, position: turned(entry.position) }));
  return { ...world, places };
}

export function localLayout(name) {
  const map = read(name);
  return {
    picture: map.picture,
    size: map.size,
    walkable: map.walkable.map(turned),
    obstacles: map.obstacles.map(({ look, outline }) => ({ look, outline: outline.map(turned) })),
    services: [map.shop, map.jobBoard, map.crafting].filter(Boolean).map(turned),
    spots: [map.start, map.exit, ...map.encounters].map(turned),
  };
}
