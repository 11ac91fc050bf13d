// Placeholder until the quiz is written.
export const QG = [];
export const RX = [];
export function initQuiz() {}
export function ensureQuiz() {}
