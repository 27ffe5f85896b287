import {readBody} from './body.js';

const LONGEST_ANSWER = 4 << 20;

function requireHttps(url) {
  if (new URL(url).protocol !== 'https:') throw new Error('only https addresses are allowed');
}

async function request(url, json, timeoutSeconds) {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), timeoutSeconds * 1000);
  const posting = {method: 'POST', body: json, headers: {'Content-Type': 'application/json'}};
  try {
    requireHttps(url);
    // A browser would follow a redirect to any host before telling where it went, so none is followed.
    const response = await fetch(
        url, {signal: abort.signal, cache: 'no-store', credentials: 'omit', referrerPolicy: 'no-referrer',
              redirect: 'error', ...(json && posting)});
    const body = await readBody(response, length => {
      if (length > LONGEST_ANSWER) throw new Error('the answer is too long');
    });
    return {status: response.status, body, error: ''};
  } catch (error) {
    return {status: 0, body: '', error: abort.signal.aborted ? 'timed out' : error.message};
  } finally {
    clearTimeout(timer);
    abort.abort();
  }
}

/** The other side of WebNetwork. */
export const network = {
  /** Returns an object whose `answer` is null until the request has ended. */
  send(url, json, timeoutSeconds) {
    const progress = {answer: null};
    request(url, json, timeoutSeconds).then(answer => progress.answer = answer);
    return progress;
  },

  isOnline: () => navigator.onLine,
};
