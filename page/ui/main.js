// Set-up runs once, in this order: the calculator (shown at load) and the equations pane, the
// links that follow their input, then the tabs (which may open another pane at once, or fill a
// pane from a link), then the Download menu, the examples' fold, the tab strip's cue and the skip
// link, and last the hook for other scripts. The other panes build their content when first
// opened, so a page opened on the calculator draws only it.
import { initCalc } from './calc.js';
import { initEq } from './eq.js';
import { initPaneLinks } from './pane-links.js';
import { initStates } from './states.js';
import { initPotentials } from './potentials.js';
import { initPractice, parseAns } from './practice.js';
import { initWorksheet } from './worksheet.js';
import { PR } from './practice-list.js';
import { ensureQuiz, initQuiz, QG } from './quiz.js';
import { equationsAt } from './equation-list.js';
import { initTabs, openTab } from './tabs.js';
import { initDownload } from './download.js';
import { initExamples } from './examples.js';
import { initTabStripCue } from './tab-strip-cue.js';
import { initSkipLink } from './skip-link.js';

const BUILD_ON_FIRST_OPEN = {
  states: initStates,
  redox: initPotentials,
  practice: () => { initPractice(); initWorksheet(); },
  quiz: ensureQuiz,
};

// The page is first drawn when set-up is over (style.css holds it back until then), so the
// browser lays it out and matches its fonts once, whole, rather than once half-built and again.
// Should set-up fail, the page is still shown.
try {
  initCalc();
  initEq();
  initQuiz();
  initPaneLinks();
  initTabs(BUILD_ON_FIRST_OPEN);
  initDownload();
  initExamples();
  initTabStripCue();
  initSkipLink();
  window.ON = { _t: { PR, QG, RX: equationsAt(0), parseAns }, open: openTab };
} finally {
  document.documentElement.classList.add('ready');
}
