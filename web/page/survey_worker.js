// The survey of every pair, off the page's thread: a core of its own, the
// map and the search with its rules from the page, a few jobs at a time with the share
// done after each, and the summary and heat at the end.
import createZandrelCore from './zandrel-core.mjs';

const kJobsPerStep = 40;
const ready = createZandrelCore();

self.onmessage = async (event) => {
  const { values, choice } = event.data;
  const core = await ready;
  const session = new core.MapSession();
  session.setValues(values);
  session.surveyBegin(choice, -1);
  let done = 0;
  while ((done = session.surveyStep(kJobsPerStep)) < 1) self.postMessage({ progress: done });
  self.postMessage({ progress: 1, summary: session.surveySummary(), heat: session.surveyHeat() });
  session.delete();
};
