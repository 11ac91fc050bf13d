// On a narrow screen the tab strip scrolls sideways; its cut edges fade (style.css) so that the
// tabs beyond them are seen to be there. The strip's `data-cut` names the edges with tabs beyond.
import { $ } from './frame.js';

// Less than a pixel of scroll left is rounding, not a hidden tab.
const SLACK = 1;

function cutEdges(strip) {
  const beyond = strip.scrollWidth - strip.clientWidth - strip.scrollLeft;
  return [strip.scrollLeft > SLACK && 'start', beyond > SLACK && 'end'].filter(Boolean).join(' ');
}

// Read on scroll and after layout (the observer's turn), never forcing a layout of its own.
export function initTabStripCue() {
  const strip = $('nav.tabs');
  const mark = () => {
    const cut = cutEdges(strip);
    if (cut) strip.dataset.cut = cut;
    else delete strip.dataset.cut;
  };
  strip.addEventListener('scroll', mark, { passive: true });
  new ResizeObserver(mark).observe(strip);
}
