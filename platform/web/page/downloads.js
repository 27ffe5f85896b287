import {readBody} from './body.js';

const SETTINGS_FILE = 'settings.json';
/** The settings that may name a file beside the page. The game reads those without waiting, so they come first. */
const FILE_SETTINGS = ['remoteConfig'];
const RETRY_MILLISECONDS = 10000;

/** Nothing when the host has no such file. */
async function fetchBytes(url, cache, onProgress = () => {}) {
  const response = await fetch(url, {cache});
  if (response.status === 404) return null;
  if (!response.ok) throw new Error(`${url} answered ${response.status}`);
  return readBody(response, onProgress);
}

async function fetchRequired(url, ...options) {
  const bytes = await fetchBytes(url, ...options);
  if (!bytes) throw new Error(`${url} is missing`);
  return bytes;
}

const parseJson = bytes => JSON.parse(new TextDecoder().decode(bytes));

function filesNamedIn(settingsBytes) {
  try {
    const settings = parseJson(settingsBytes);
    return FILE_SETTINGS.map(key => settings[key]).filter(value => typeof value === 'string' && /^[^:]+$/.test(value));
  } catch {
    return [];  // The game says what is wrong with them.
  }
}

/** The files that tools/web/pack.py lists in contents.json, and the settings. */
export class Downloads {
  #assets = new Map();
  #lateAssets = new Map();  // The address of each that is neither here nor on its way.
  #settings = new Map();

  /** Fetches all that the first frame needs, and returns the program: its WebAssembly and what creates it. */
  async start(onProgress) {
    const [program] = await Promise.all([this.#fetchGame(onProgress), this.#fetchSettings()]);
    return program;
  }

  asset(name) {
    if (this.#lateAssets.has(name)) this.#fetchLate(name);
    return this.#assets.get(name) ?? null;
  }

  setting(path) {
    return this.#settings.get(path) ?? null;
  }

  async #fetchGame(onProgress) {
    const contents = parseJson(await fetchRequired('contents.json', 'no-cache'));
    const files = [contents.wasm, contents.pack];
    const received = files.map(() => 0);
    const sum = numbers => numbers.reduce((a, b) => a + b);
    const fetchCounted = (file, index) => fetchRequired(file.url, 'default', length => {
      received[index] = length;
      onProgress(sum(received) / sum(files.map(({size}) => size)));
    });
    const [script, wasm, pack] = await Promise.all([import(`./${contents.script.url}`), ...files.map(fetchCounted)]);

    for (const [name, [begin, end]] of Object.entries(contents.packed)) this.#assets.set(name, pack.subarray(begin, end));
    this.#lateAssets = new Map(Object.entries(contents.late).map(([name, {url}]) => [name, url]));
    return {create: script.default, wasm};
  }

  async #fetchSettings() {
    const bytes = await fetchBytes(SETTINGS_FILE, 'no-cache');
    this.#settings.set(SETTINGS_FILE, bytes);
    for (const path of filesNamedIn(bytes)) this.#settings.set(path, await fetchBytes(path, 'no-cache').catch(() => null));
  }

  async #fetchLate(name) {
    const url = this.#lateAssets.get(name);
    this.#lateAssets.delete(name);
    try {
      this.#assets.set(name, await fetchRequired(url));
    } catch {
      setTimeout(() => this.#lateAssets.set(name, url), RETRY_MILLISECONDS);
    }
  }
}
