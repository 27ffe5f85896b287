/**
 * Keeps the program's audio context running while the page is shown. A browser lets it start only in a gesture, and
 * a finger's counts when it lifts, which emscripten does not wait for; a phone call may stop it again at any time.
 */
export function keepSoundRunning(program) {
  const context = () => program.AL.currentCtx?.audioCtx;
  const resume = () => context()?.state !== 'running' && context()?.resume().catch(() => {});
  for (const type of ['pointerdown', 'pointerup', 'touchend']) addEventListener(type, resume);
  document.addEventListener('visibilitychange', () => document.hidden ? context()?.suspend().catch(() => {}) : resume());
}
