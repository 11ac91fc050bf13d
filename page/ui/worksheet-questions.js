// The questions of a printed worksheet and their answer key: one topic and level, drawn the way
// practice draws them, in one or two versions (A and B, for neighbours) that share no source, so
// no formula or equation comes twice on a sheet or across its versions.
import { questionOn, sourcesOf } from './practice-questions.js';
import { shuf } from './random.js';

const VERSION_NAMES = ['A', 'B'];

// Questions on the given sources, up to size, skipping a source that offers none.
function questionsFrom(topic, sources, size) {
  const items = [];
  for (const source of sources) {
    if (items.length === size) break;
    const question = questionOn(topic, source);
    if (question) items.push(question);
  }
  return items;
}

/**
 * Sheets of up to size questions: [{ version, items }], one per version asked for; version is
 * null for a single sheet. Each version draws from its own share of the sources.
 */
export function drawWorksheet({ topic, level, size, versions = 1 }) {
  const sources = shuf(sourcesOf(topic, level));
  const share = Math.floor(sources.length / versions);
  return Array.from({ length: versions }, (_, k) => ({
    version: versions > 1 ? VERSION_NAMES[k] : null,
    items: questionsFrom(topic, sources.slice(k * share, (k + 1) * share), size),
  }));
}
