const MOST_FINGERS = 10;

/** The canvas's size, and what the player and the browser do to it, kept for WebWindow to take once a frame. */
export class Screen {
  #canvas = document.getElementById('canvas');
  #safeArea = document.getElementById('safe-area');
  #keyboard = document.getElementById('keyboard');
  #events = [];
  #fingers = new Array(MOST_FINGERS).fill(null);  // The latest event of the pointer that has each number.

  constructor() {
    // Pointer events, unlike emscripten's touch events, keep fractions of a CSS pixel, and a stroke needs them.
    const canvas = this.#canvas;
    canvas.addEventListener('pointerdown', event => this.#press(event));
    canvas.addEventListener('pointermove', event => this.#follow('move', event));
    canvas.addEventListener('pointerup', event => this.#follow('up', event));
    canvas.addEventListener('pointercancel', event => this.#cancel(event));
    // Safari magnifies and zooms in spite of the style sheet.
    for (const type of ['touchstart', 'touchmove', 'contextmenu']) {
      canvas.addEventListener(type, event => event.cancelable && event.preventDefault(), {passive: false});
    }

    for (const type of ['focus', 'blur']) addEventListener(type, () => this.post(type));
    // The field is emptied after each input, so that what it holds is only ever what was just typed.
    this.#keyboard.addEventListener('input', event => {
      if (this.#keyboard.value) this.post('text', 0, 0, 0, this.#keyboard.value);
      this.#keyboard.value = '';
    });
    this.#keyboard.addEventListener('keydown', event => {
      if (['Backspace', 'Enter', 'ArrowLeft', 'ArrowRight'].includes(event.key)) {
        event.preventDefault();
        this.post('key', 0, 0, 0, event.key);
      }
    });
    document.addEventListener('visibilitychange', () => {
      this.#fingers.fill(null);
      this.post(document.hidden ? 'hide' : 'show');
    });
  }

  post(type, finger = 0, x = 0, y = 0, text = '') {
    this.#events.push({type, finger, x, y, text});
  }

  /** Focuses the hidden field while the game takes typing, which raises a phone's keyboard. */
  setTyping(isTyping) {
    if (isTyping) this.#keyboard.focus({preventScroll: true});
    else this.#keyboard.blur();
  }

  takeEvents() {
    return this.#events.splice(0);
  }

  /** Gives the canvas the device's pixels, and returns its size and the safe area's insets in them. */
  fit() {
    const whole = this.#canvas.getBoundingClientRect();
    const safe = this.#safeArea.getBoundingClientRect();
    const pixels = length => Math.max(0, Math.round(length * devicePixelRatio));
    const [width, height] = [pixels(whole.width), pixels(whole.height)];
    if (this.#canvas.width !== width || this.#canvas.height !== height) Object.assign(this.#canvas, {width, height});
    return {width, height, insetTop: pixels(safe.top - whole.top), insetBottom: pixels(whole.bottom - safe.bottom)};
  }

  #fingerOf(event) {
    return this.#fingers.findIndex(latest => latest?.pointerId === event.pointerId);
  }

  #press(event) {
    const finger = this.#fingers.indexOf(null);
    if (event.button !== 0 || finger < 0 || this.#fingerOf(event) >= 0) return;
    // Keeps the keyboard up: the game itself decides when a press ends the typing.
    if (document.activeElement === this.#keyboard) event.preventDefault();
    this.#canvas.setPointerCapture(event.pointerId);
    this.#fingers[finger] = event;
    this.#follow('down', event);
  }

  #follow(type, event) {
    const finger = this.#fingerOf(event);
    if (finger < 0) return;
    this.#fingers[finger] = type === 'up' ? null : event;
    const box = this.#canvas.getBoundingClientRect();
    this.post(type, finger, (event.clientX - box.left) * devicePixelRatio,
              (box.bottom - event.clientY) * devicePixelRatio);
  }

  // A cancelled pointer has no position of its own.
  #cancel(event) {
    const latest = this.#fingers[this.#fingerOf(event)];
    if (latest) this.#follow('up', latest);
  }
}
