// The Download menu and the offline copy: the page exactly as it was first read, captured in
// window.__SRC__ before any set-up ran, so nothing typed or opened since leaks into the copy.
import { $ } from './frame.js';

const OFFLINE_NAME = 'HVE_Oxidation_Numbers_Offline.html';

// One object URL is kept alive at a time: revoking it straight after the click can cancel the
// download in some browsers, and the page runs no timers, so the previous one goes on the next save.
let lastUrl = null;

function saveOffline() {
  if (lastUrl) URL.revokeObjectURL(lastUrl);
  const blob = new Blob([`<!DOCTYPE html>\n${window.__SRC__}`], { type: 'text/html' });
  lastUrl = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = lastUrl;
  link.download = OFFLINE_NAME;
  document.body.appendChild(link);
  link.click();
  link.remove();
}

export function initDownload() {
  const button = $('#dlBtn');
  const menu = $('#dlMenu');
  const show = (open) => {
    menu.hidden = !open;
    button.setAttribute('aria-expanded', String(open));
  };
  button.addEventListener('click', (event) => {
    event.stopPropagation();
    show(menu.hidden);
  });
  $('#dlOffline').addEventListener('click', saveOffline);
  // Runs after the item's own handler, so choosing it also closes the menu.
  document.addEventListener('click', () => show(false));
  document.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || menu.hidden) return;
    show(false);
    button.focus();
  });
}
