const SYSTEMS = [[/Android/, 'Android'], [/iPhone|iPad/, 'iOS'], [/Windows/, 'Windows'], [/Mac OS/, 'macOS'],
                 [/CrOS/, 'ChromeOS'], [/Linux/, 'Linux']];

/** The only way on a page that is not served over HTTPS, as on a home network. */
function copyBySelecting(text) {
  const field = Object.assign(document.createElement('textarea'), {value: text, readOnly: true});
  field.style = 'position: fixed; top: 0; opacity: 0; user-select: text; -webkit-user-select: text';
  document.body.append(field);
  field.select();
  document.execCommand('copy');
  field.remove();
}

/** The other side of WebDevice. */
export const device = {
  model: /Mobi/.test(navigator.userAgent) ? 'Phone (browser)' : 'Computer (browser)',
  system: SYSTEMS.find(([pattern]) => pattern.test(navigator.userAgent))?.[1] ?? 'Unknown',

  vibrate(seconds) {
    // Before the first tap the browser would refuse, with an error on the console.
    if (navigator.userActivation?.hasBeenActive ?? true) navigator.vibrate?.(Math.ceil(seconds * 1000));
  },

  /**
   * Returns whether there is a share sheet; without one, or if it fails, the text is copied. The PNG picture, if any,
   * is attached where the sheet takes files; its bytes are good for this call only.
   */
  share(text, picture, name) {
    if (!navigator.share) {
      this.copy(text);
      return false;
    }
    const files = picture ? [new File([picture.slice()], name, {type: 'image/png'})] : [];
    const withPicture = files.length > 0 && (navigator.canShare?.({text, files}) ?? false);
    navigator.share(withPicture ? {text, files} : {text}).catch(error => error.name === 'AbortError' || this.copy(text));
    return true;
  },

  copy(text) {
    if (!navigator.clipboard) return copyBySelecting(text);
    navigator.clipboard.writeText(text).catch(() => copyBySelecting(text));
  },

  /** Web addresses only: another kind could run a script as this page. */
  open(url) {
    if (/^https?:\/\//.test(url)) window.open(url, '_blank', 'noopener');
  },
};
