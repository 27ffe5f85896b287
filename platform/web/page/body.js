/** The whole body of a response. `onProgress` hears the bytes so far, and may throw to give up. */
export async function readBody(response, onProgress) {
  const reader = response.body?.getReader();
  const chunks = [];
  let length = 0;
  for (let part; reader && !(part = await reader.read()).done;) {
    chunks.push(part.value);
    onProgress(length += part.value.length);
  }
  return new Uint8Array(await new Blob(chunks).arrayBuffer());
}
