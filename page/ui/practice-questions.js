// The kinds of question practice and worksheets ask, each made from one source (a formula, an
// equation, a half-equation) with the engine's answer. A question record:
//   { topic, source, prompt, answer, working, check(text) }
// prompt, answer and working are markup built from fixed lists and the engine's own markup;
// check(text) gives null for no answer, { unreadable } for text it cannot read, else
// { right, mistake } with the recognised mistake's sentence, or null.
import { B, F } from './frame.js';
import { parseAns, judge } from './answer-reading.js';
import { valueMistake } from './mistakes.js';
import { formulasAt } from './practice-list.js';
import { equationsAt, equationRecord } from './equation-list.js';
import { valuesOf } from './result-values.js';
import { rnd, shuf } from './random.js';

export const TOPICS = [
  ['value', 'Oxidation number of an element'],
  ['roles', 'Which element is oxidised or reduced'],
  ['agents', 'Oxidising and reducing agent'],
  ['electrons', 'Electrons in a half-equation'],
];
// Elements whose value is a fixed rule rather than something to work out...
const NEVER_ASKED = new Set(['H', 'O', 'K', 'Na', 'Li', 'F']);
// ...except in the species where that rule is the very point of the question.
const ASKED_ANYWAY = {
  O: new Set(['H2O2', 'Na2O2', 'KO2', 'OF2', 'BaO2']),
  H: new Set(['NaH', 'CaH2', 'LiAlH4', 'NaBH4', 'SiH4']),
};
const UNREADABLE = {
  number: 'Type a number such as +6, −2 or 8/3.',
  count: 'Type a whole number such as 2.',
  symbol: 'Type an element symbol such as Fe.',
  species: 'Type a formula from the equation, such as Cu^2+.',
};
const SYMBOL = /^[A-Za-z][a-z]?$/;
const OTHER_ROLE = { oxidised: 'reduced', reduced: 'oxidised' };
const MOVES = { oxidised: 'rises', reduced: 'falls' };
const AGENT_ROLE = { oxidising: 'reduced', reducing: 'oxidised' };
export const AGENTS_OF = { oxidising: 'oxidisingAgents', reducing: 'reducingAgents' };
export const OTHER_AGENT = { oxidising: 'reducing', reducing: 'oxidising' };
const ELECTRON_SIDE = { red: 'left', ox: 'right' };

const plural = (n, word) => `${n} ${word}${n === 1 ? '' : 's'}`;
const sameSpecies = (a, b) => a.f === b.f && a.charge === b.charge;

// An element with a single known value that is not on the excluded list.
export function askable(result, symbol, excluded) {
  return result.on[symbol] != null && valuesOf(result, symbol).length === 1 && !excluded.has(symbol);
}

/** The elements a question about this formula may ask for, in the solver's order. */
export function candidates(formula, result) {
  return Object.keys(result.on).filter((symbol) =>
    ASKED_ANYWAY[symbol]?.has(formula) || askable(result, symbol, NEVER_ASKED));
}

/** What the mistakes module needs to know about one asked element. */
export function valueFacts(species, result, symbol) {
  const others = Object.keys(result.on)
    .filter((other) => other !== symbol && result.on[other] != null)
    .map((other) => [other, result.on[other]]);
  // Values of single atoms where the engine can tell them apart.
  const atomValues = (B.atomOx?.(species) ?? []).filter((atom) => atom.el === symbol).map((atom) => atom.value);
  return { symbol, value: result.on[symbol], others, atomValues, count: species.counts[symbol], charge: species.charge };
}

function valueQuestion(f, s, r, symbol) {
  const value = r.on[symbol];
  const facts = valueFacts(s, r, symbol);
  return {
    topic: 'value',
    source: f,
    prompt: `What is the oxidation number of <b>${symbol}</b> in ${B.fHTML(s)}?`,
    answer: `${symbol} is ${F(value)}.`,
    working: r.how.join(' '),
    check(text) {
      const answer = parseAns(text);
      if (answer === null) return null;
      if (Number.isNaN(answer)) return { unreadable: UNREADABLE.number };
      if (judge(text, value)) return { right: true, mistake: null };
      return { right: false, mistake: valueMistake(answer, facts)?.text ?? null };
    },
  };
}

const equationMarkup = (eq) => B.eqHTML(eq.L, eq.R, eq.cl, eq.cr);
const elementsOf = (eq) => new Set([...eq.L, ...eq.R].flatMap((sp) => Object.keys(sp.counts)));

// One sentence per change, each element once.
function changesSaid(redox) {
  const said = new Map();
  for (const c of redox.changes) {
    said.set(`${c.el} ${c.before} ${c.after}`,
      `${c.el} goes from ${F(c.before)} to ${F(c.after)}: its oxidation number ${MOVES[c.role]}, so it is ${c.role}.`);
  }
  return [...said.values()].join(' ');
}

/** "Which element is oxidised (or reduced)?", answered by the engine's roles. */
function roleQuestion(eq, redox, role) {
  const symbol = redox[role][0];
  const other = redox[OTHER_ROLE[role]][0];
  const inEquation = elementsOf(eq);
  return {
    topic: 'roles',
    source: eq.text,
    prompt: `Which element is <b>${role}</b> in ${equationMarkup(eq)}?`,
    answer: `${symbol} is ${role}.`,
    working: changesSaid(redox),
    check(text) {
      const typed = text.trim();
      if (!typed) return null;
      if (!SYMBOL.test(typed)) return { unreadable: UNREADABLE.symbol };
      const named = [...inEquation].find((el) => el.toLowerCase() === typed.toLowerCase());
      if (named === symbol) return { right: true, mistake: null };
      if (named === other) {
        return { right: false, mistake: `${other} is ${OTHER_ROLE[role]}: its oxidation number ${MOVES[OTHER_ROLE[role]]}.` };
      }
      if (named) return { right: false, mistake: `${named} keeps its oxidation number here.` };
      return { right: false, mistake: `${typed} is not in this equation.` };
    },
  };
}

function agentSaid(eq, redox, agent, index) {
  const change = redox.changes.find((c) => c.from === index && c.role === AGENT_ROLE[agent]);
  return `${B.fHTML(eq.L[index])} holds the element that is ${change.role} (${change.el} ${F(change.before)} → ${F(change.after)}), so it is the ${agent} agent.`;
}

/** "Which species is the oxidising (or reducing) agent?", answered by the engine's roles. */
export function agentQuestion(eq, redox, agent) {
  const index = redox[AGENTS_OF[agent]][0];
  const otherIndex = redox[AGENTS_OF[OTHER_AGENT[agent]]][0];
  const species = eq.L[index];
  return {
    topic: 'agents',
    source: eq.text,
    prompt: `Which species is the <b>${agent} agent</b> in ${equationMarkup(eq)}?`,
    answer: `${B.fHTML(species)} is the ${agent} agent.`,
    working: `${agentSaid(eq, redox, agent, index)} ${agentSaid(eq, redox, OTHER_AGENT[agent], otherIndex)}`,
    check(text) {
      if (!text.trim()) return null;
      let typed;
      try {
        typed = B.parseSpecies(text.trim());
      } catch {
        return { unreadable: UNREADABLE.species };
      }
      if (sameSpecies(typed, species)) return { right: true, mistake: null };
      if (sameSpecies(typed, eq.L[otherIndex])) {
        return { right: false, mistake: `That is the ${OTHER_AGENT[agent]} agent: it is ${AGENT_ROLE[OTHER_AGENT[agent]]}.` };
      }
      if (eq.R.some((sp) => sameSpecies(typed, sp))) {
        return { right: false, mistake: 'That species is made by the reaction; the agents are among the reactants.' };
      }
      return { right: false, mistake: null };
    },
  };
}

const chargeOf = (terms) => terms.reduce((sum, [sp, c]) => sum + sp.charge * c, 0);
const chargeText = (q) => (q > 0 ? `+${q}` : q < 0 ? `−${-q}` : '0');
const withoutElectrons = (terms) => terms.filter(([sp]) => !sp.e);

/** "How many electrons balance this half-equation?", on a half the engine balanced. */
function electronQuestion(source, half) {
  const L = withoutElectrons(half.L);
  const R = withoutElectrons(half.R);
  const side = ELECTRON_SIDE[half.type];
  return {
    topic: 'electrons',
    source,
    prompt: `Balance this half-equation: how many electrons? ${B.hh(L, R)}`,
    answer: `${plural(half.n, 'electron')}, on the ${side}.`,
    working: `The charge on the left is ${chargeText(chargeOf(L))} and on the right ${chargeText(chargeOf(R))}; `
      + `${plural(half.n, 'electron')} on the ${side} make the two sides equal.`,
    check(text) {
      const answer = parseAns(text);
      if (answer === null) return null;
      if (!Number.isInteger(answer)) return { unreadable: UNREADABLE.count };
      if (answer === half.n) return { right: true, mistake: null };
      if (answer === -half.n) return { right: false, mistake: `Count the electrons: their number is positive, and they go on the ${side}.` };
      return { right: false, mistake: null };
    },
  };
}

// A half the method balanced with no species on both sides, so that it reads as a textbook
// half-equation.
function cleanHalf(half) {
  const left = new Set(half.L.map(([sp]) => sp.f + sp.charge));
  return !half.R.some(([sp]) => left.has(sp.f + sp.charge));
}

// The equations are a fixed list, so each is split once rather than on every draw.
const halvesByText = new Map();

function splitHalves(text) {
  const { L, R } = equationRecord(text);
  try {
    const { ox, red } = B.halfMethod(L, R, 'acidic');
    return [ox, red].filter(cleanHalf).map((half) => ({ id: `${text} (${half.type})`, half }));
  } catch {
    // An equation the method cannot split into two halves gives no half-equation to ask about.
    return [];
  }
}

function halvesOf(text) {
  if (!halvesByText.has(text)) halvesByText.set(text, splitHalves(text));
  return halvesByText.get(text);
}

// A question on an equation, with a random one of the two roles or agents asked for.
function onEquation(ask, choices) {
  return (text) => {
    const eq = equationRecord(text);
    return ask(eq, B.redox(eq.L, eq.R, eq.cl, eq.cr), rnd(choices));
  };
}

// For each topic: the sources a level offers, and a question made from one of them (with a
// random choice of element or role inside it), or null when the source offers none.
const KINDS = {
  value: {
    sources: (level) => formulasAt(level),
    make(f) {
      const s = B.parseSpecies(f);
      const r = B.oxNums(s);
      const found = candidates(f, r);
      return found.length ? valueQuestion(f, s, r, rnd(found)) : null;
    },
  },
  roles: {
    sources: (level) => equationsAt(level),
    make: onEquation(roleQuestion, ['oxidised', 'reduced']),
  },
  agents: {
    sources: (level) => equationsAt(level),
    make: onEquation(agentQuestion, ['oxidising', 'reducing']),
  },
  electrons: {
    sources: (level) => equationsAt(level).flatMap(halvesOf),
    make: ({ id, half }) => electronQuestion(id, half),
  },
};

/** The sources of a topic at a level: formulas, equations or half-equations. */
export const sourcesOf = (topic, level) => KINDS[topic].sources(level);

/** A question of the topic on this source, or null when it offers none. */
export const questionOn = (topic, source) => KINDS[topic].make(source);

// The name a question carries of its source: the formula or equation text, or the half's id.
const sourceId = (source) => source.id ?? source;

/** A random question of the topic at the level, on a source not in avoid where one is left. */
export function drawQuestion(topic, level, avoid = new Set()) {
  const all = sourcesOf(topic, level);
  const fresh = all.filter((source) => !avoid.has(sourceId(source)));
  for (const pool of [fresh, all]) {
    for (const source of shuf(pool)) {
      const question = questionOn(topic, source);
      if (question) return question;
    }
  }
  return null;
}
