import { parseSpecies } from './species.js';
import { parseEquation } from './equation.js';
import { balance, atomTable } from './balance.js';
import { fHTML, spHTML, eqHTML, hh, fmtON } from './display.js';
import { oxNums } from './solver.js';
import { halfMethod } from './half-reaction.js';
import { gcd, lcm } from './rational.js';
import { cell } from './cell.js';
import { tableCouples } from './couples.js';
import { redox } from './redox.js';
import { atomOx } from './atom-ox.js';

//! HVE equation balancing engine: parser, matrix balancer, oxidation numbers, half-reaction method
// The order of the members is the engine's published interface; scripts that list it rely on it.
export const BAL = Object.freeze({
  parseEquation,
  parseSpecies,
  balance,
  atomTable,
  eqHTML,
  oxNums,
  fmtON,
  halfMethod,
  fHTML,
  spHTML,
  hh,
  gcd,
  lcm,
  redox,
  atomOx,
  cell,
  potentials: tableCouples,
});
