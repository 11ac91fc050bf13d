// Placeholder until the calculator is written.
export function initCalc() {}
