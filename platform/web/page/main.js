import {liftCover, showMessage, showProgress} from './cover.js';
import {device} from './device.js';
import {Downloads} from './downloads.js';
import {network} from './network.js';
import {Screen} from './screen.js';
import {keepSoundRunning} from './sound.js';
import {Storage} from './storage.js';

function canRun() {
  const probe = document.createElement('canvas').getContext('webgl2');
  probe?.getExtension('WEBGL_lose_context')?.loseContext();
  return probe && typeof WebAssembly === 'object';
}

async function start() {
  const downloads = new Downloads();
  const {create, wasm} = await downloads.start(showProgress).catch(error => {
    showMessage('The game could not be downloaded. Check your connection.', 'Try again');
    throw error;
  });

  const screen = new Screen();
  const stop = (text, buttonLabel) => {
    showMessage(text, buttonLabel);
    screen.post('quit');
  };
  const storage = new Storage(() => stop('The game is open in another tab.', 'Play here'));
  document.getElementById('canvas').addEventListener(
      'webglcontextlost', () => stop('The browser needed the graphics for something else.', 'Play on'));

  const launcher = {
    isVerbose: new URLSearchParams(location.search).has('verbose'),
    seed: Math.floor(Math.random() * Number.MAX_SAFE_INTEGER),
    onFirstFrame: liftCover,
    onQuit: () => showMessage('The game has closed.', 'Start again'),
    onFailure: reason => showMessage(reason, 'Try again'),
  };
  window.zelvantra = await create({
    wasmBinary: wasm,
    page: {launcher, screen, storage, downloads, network, device},
    printErr: line => console.log(line),
  });
  keepSoundRunning(window.zelvantra);
}

for (const type of ['error', 'unhandledrejection']) {
  addEventListener(type, () => showMessage('Something went wrong.', 'Start again'));
}

if (canRun()) {
  start();
} else {
  showMessage('Zelvantra needs WebGL2, which this browser lacks or has switched off. ' +
              'Update the browser, or switch on its hardware acceleration.');
}
