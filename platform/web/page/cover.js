// What stands in front of the canvas while the game is not running.
const [cover, progress, caption, message, restart] =
    ['cover', 'progress', 'caption', 'message', 'restart'].map(id => document.getElementById(id));

restart.addEventListener('click', () => location.reload());

export function showProgress(fraction) {
  progress.value = fraction;
}

/** At once, for a fading cover would show through the game's first screens. */
export function liftCover() {
  if (!message.textContent) cover.classList.add('lifted');
}

/** The first message stays: what follows from it would only hide the cause. The button reloads the page. */
export function showMessage(text, buttonLabel) {
  if (message.textContent) return;
  message.textContent = text;
  restart.textContent = buttonLabel ?? '';
  restart.hidden = !buttonLabel;
  progress.hidden = caption.hidden = true;
  cover.classList.remove('lifted');
}
