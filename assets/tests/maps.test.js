import assert from 'node:assert/strict';
import { test } from 'node:test';
import { localLayout, worldLayout } from '../pictures/sets/world/maps/layout.js';
import { contains, distance, flatten } from '../pictures/toolkit/polygons.js';
import { polygon } from '../pictures/toolkit/shapes.js';

const MARKER_WIDTH = 48;

const edgeOf = (ring) => flatten(polygon(ring), 4)[0];

for (const { map } of worldLayout().places) {
  test(`everything on the map "${map}" stands on open ground that a 4:3 window shows`, () => {
    const { walkable, obstacles, services, spots } = localLayout(map);
    const isOpen = (point, blocking) =>
      contains(walkable, point) && !blocking.some(({ outline }) => contains(outline, point));

    assert.deepEqual(
      walkable.filter(([x, y]) => Math.abs(x) > 400 || Math.abs(y) > 300),
      [],
    );
    for (const obstacle of obstacles) {
      const others = obstacles.filter((other) => other !== obstacle);
      assert.ok(
        edgeOf(obstacle.outline).every((point) => isOpen(point, others)),
        `the ${obstacle.look} is not clear`,
      );
    }
    const points = [...services, ...spots];
    for (const point of points) {
      assert.ok(isOpen(point, obstacles), `${point} cannot be stood on`);
      const crowding = points.filter(
        (other) => other !== point && distance(other, point) < MARKER_WIDTH,
      );
      assert.deepEqual(crowding, [], `${point} is crowded`);
    }
  });
}
