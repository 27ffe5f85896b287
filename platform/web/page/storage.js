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

/** The same length for every tab, so that a new claim fits in the room of the old one; and in the order of starting. */
function newToken() {
  return `${String(Date.now()).padStart(16, '0')}/${String(Math.random()).slice(2, 12).padEnd(10, '0')}`;
}

/**
 * Files in localStorage, a character a byte. Two tabs would save over each other's progress, so only the one that
 * started last may write; a tab that could not claim the storage when it started, as when it was full, claims it at
 * its first change unless a later tab has. `write` and `remove` return why they failed, or ''.
 */
export class Storage {
  #token = newToken();
  #hasClaimed = this.#claim();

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

  /** Removing the old claim first leaves room for the new one in a full storage. */
  #claim() {
    return failureOf(() => {
      localStorage.removeItem(OWNER);
      localStorage.setItem(OWNER, this.#token);
    }) === '';
  }

  #isTakenOver() {
    const owner = getItem(OWNER);
    return owner !== null && owner !== this.#token && (this.#hasClaimed || owner > this.#token);
  }

  #change(action) {
    if (this.#isTakenOver()) return 'the game is open in another tab';
    this.#hasClaimed ||= this.#claim();
    if (!this.#hasClaimed) return 'the browser\'s storage for this page is full or switched off';
    return failureOf(action);
  }
}
