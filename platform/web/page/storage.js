const PREFIX = 'zelvantra/';
const OWNER = `${PREFIX}owner`;
const BYTES_PER_CALL = 8192;

/** Even looking at localStorage throws where the player has blocked it. */
function getItem(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

function failureOf(action) {
  try {
    action();
    return '';
  } catch (error) {
    return error.message || error.name;
  }
}

function toCharacters(bytes) {
  let text = '';
  for (let at = 0; at < bytes.length; at += BYTES_PER_CALL) {
    text += String.fromCharCode.apply(null, bytes.subarray(at, at + BYTES_PER_CALL));
  }
  return text;
}

/**
 * Files in localStorage, a character a byte. Two tabs would save over each other's progress, so only the one that
 * started last may write. `write` and `remove` return why they failed, or ''.
 */
export class Storage {
  #token = String(Math.random());
  #hasClaimed = failureOf(() => localStorage.setItem(OWNER, this.#token)) === '';

  /** Calls `onTakenOver` when another tab has started the game. */
  constructor(onTakenOver) {
    // A tab that was frozen hears no storage event, and looks when it is shown again.
    for (const type of ['storage', 'visibilitychange']) {
      addEventListener(type, () => this.#isTakenOver() && onTakenOver());
    }
  }

  read(name) {
    const text = getItem(PREFIX + name);
    if (text === null) return null;
    const bytes = new Uint8Array(text.length);
    for (let at = 0; at < text.length; ++at) bytes[at] = text.charCodeAt(at);
    return bytes;
  }

  write(name, bytes) {
    return this.#change(() => localStorage.setItem(PREFIX + name, toCharacters(bytes)));
  }

  remove(name) {
    return this.#change(() => localStorage.removeItem(PREFIX + name));
  }

  #isTakenOver() {
    return this.#hasClaimed && (getItem(OWNER) ?? this.#token) !== this.#token;
  }

  #change(action) {
    return this.#isTakenOver() ? 'the game is open in another tab' : failureOf(action);
  }
}
