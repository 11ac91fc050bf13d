// Placeholder until the tabs are written.
export function openTab() {}
export function initTabs() {}
