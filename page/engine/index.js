// The page's first script: the only names it makes global are ELS, OST and BAL.
import { ELS } from './elements.js';
import { OST } from './oxidation-states.js';
import { BAL } from './bal.js';

Object.assign(globalThis, { ELS, OST, BAL });
