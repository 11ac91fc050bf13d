// Set-up runs once, in this order: panes first, then the links that follow their input, then the
// tabs (which may open the quiz, or fill a pane from a link, at once), then the Download menu, and
// last the hook for other scripts.
import { initCalc } from './calc.js';
import { initEq } from './eq.js';
import { initPaneLinks } from './pane-links.js';
import { initStates } from './states.js';
import { initPractice, parseAns } from './practice.js';
import { PR } from './practice-list.js';
import { initQuiz, QG, RX } from './quiz.js';
import { initTabs, openTab } from './tabs.js';
import { initDownload } from './download.js';

initCalc();
initEq();
initStates();
initPractice();
initQuiz();
initPaneLinks();
initTabs();
initDownload();

window.ON = { _t: { PR, QG, RX, parseAns }, open: openTab };
