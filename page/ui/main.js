// Set-up runs once, in this order: the calculator (shown at load), then the tabs (which may open
// another pane at once), then the Download menu, and last the hook for other scripts. The other
// panes build their content when first opened, so a page opened on the calculator draws only it.
import { initCalc } from './calc.js';
import { initStates } from './states.js';
import { initPractice, parseAns } from './practice.js';
import { initWorksheet } from './worksheet.js';
import { PR } from './practice-list.js';
import { ensureQuiz, initQuiz, QG, RX } from './quiz.js';
import { initTabs, openTab } from './tabs.js';
import { initDownload } from './download.js';

const BUILD_ON_FIRST_OPEN = {
  states: initStates,
  practice: () => { initPractice(); initWorksheet(); },
  quiz: ensureQuiz,
};

initCalc();
initQuiz();
initTabs(BUILD_ON_FIRST_OPEN);
initDownload();

window.ON = { _t: { PR, QG, RX, parseAns }, open: openTab };
