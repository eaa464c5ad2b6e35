// The named kinds of coloured glass.

import { darken, lighten, mix } from './colour.js';

/** `ramp` runs from light to deep; `partners` are the glazes that go with it unless told. */
const glaze = (ramp, partners, shine) => ({
  ramp: ramp.split(' '),
  partners: partners.split(' '),
  shine,
});

export const GLAZES = {
  steel: glaze('#f4f9ff #b4cbe8 #6379b0', 'gold blood', '#5fe6ff'),
  iron: glaze('#a9b6d6 #66739c #383c68', 'copper steel', '#ff9a3a'),
  gold: glaze('#fff0a0 #f5b93a #c8701e', 'blood ivory', '#5fe6ff'),
  copper: glaze('#ffd0a0 #e08a4c #9a4430', 'sea gold', '#7dffe0'),
  fire: glaze('#ffe870 #ff8f26 #d82a34', 'storm blood', '#fff3b0'),
  frost: glaze('#f6ffff #96e0fa #4a84e0', 'ivory water', '#d8ffff'),
  water: glaze('#9ff0f4 #34a0e6 #2846b4', 'frost ivory', '#d8ffff'),
  sea: glaze('#b0f8d8 #2cb8a8 #1a6288', 'gold ivory', '#fff08a'),
  storm: glaze('#fffbd0 #ffe04a #f09a2a', 'frost royal', '#e8fbff'),
  bone: glaze('#fffbe8 #ead9b0 #a88a78', 'sand ivory', '#5dffb0'),
  ivory: glaze('#ffffff #f6f0e4 #b0b4d8', 'gold frost', '#5fe6ff'),
  fur: glaze('#f4c482 #c47c3c #7a402e', 'bone wood', '#ffe14a'),
  wolf: glaze('#eef0fa #9ea8c8 #545a8c', 'ivory iron', '#ffd23a'),
  amber: glaze('#ffc870 #f07e2c #b8402a', 'ivory wood', '#fff08a'),
  leaf: glaze('#d6f07a #62b844 #1f7454', 'wood gold', '#ffe14a'),
  venom: glaze('#f0ff7a #8cd62c #2c8a48', 'leaf bone', '#f4ff7a'),
  holy: glaze('#ffffff #ffeeb0 #f0b04a', 'gold frost', '#fffbe6'),
  shadow: glaze('#9278d0 #523c94 #2a1e58', 'arcane steel', '#7dffc0'),
  arcane: glaze('#f8b8ff #ac5cea #5434b8', 'frost gold', '#7ff4ff'),
  blood: glaze('#ff8468 #dc2c3c #84163e', 'gold bone', '#ffe14a'),
  rose: glaze('#ffe0e4 #f888b0 #b8408a', 'leaf gold', '#fff3b0'),
  royal: glaze('#8cb0ff #3f5cd4 #2a2888', 'gold ivory', '#ffe98a'),
  stone: glaze('#d4d4dc #8e94b0 #565478', 'iron leaf', '#5fe6ff'),
  sand: glaze('#fff0c4 #e6bc74 #b0743e', 'sea copper', '#5fe6ff'),
  skin: glaze('#ffe0c0 #eeb088 #b8705c', 'royal gold', '#ffe98a'),
  wood: glaze('#dca460 #a06634 #5c3228', 'leaf gold', '#ffd76a'),
  ghost: glaze('#f4fff8 #a4f0d8 #4c9cb8', 'frost shadow', '#ffffff'),
};

export const isColour = (text) => /^#[0-9a-f]{6}$/i.test(text);

/** The glaze of that name, or one made around a '#rrggbb' colour. */
export function glazeOf(name) {
  if (!isColour(name)) return GLAZES[name];
  const deep = mix(darken(name, 0.25), '#5a1460', 0.12);
  return { ramp: [lighten(name, 0.42), name, deep], partners: [name, name], shine: '#ffe98a' };
}

export const colourOf = (name) => glazeOf(name).ramp[1];

/** The main, second and third glaze: those given, and then the partners of the first. */
export function completeGlazes(names) {
  const partners = glazeOf(names[0]).partners;
  return [...names, ...partners.filter((name) => !names.includes(name)), ...partners].slice(0, 3);
}
