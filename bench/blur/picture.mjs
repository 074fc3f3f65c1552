// The picture both benchmarks blur: smooth gradients with a hard-edged pattern over them.
export const kWidth = 1280;
export const kHeight = 720;
export const kRadius = 127;

export function samplePicture() {
  const p = new Uint8Array(kWidth * kHeight * 4);
  for (let y = 0; y < kHeight; ++y) {
    for (let x = 0; x < kWidth; ++x) {
      const i = (y * kWidth + x) * 4;
      const check = ((x >> 5) + (y >> 5)) & 1 ? 96 : 0;
      p[i] = (x * 255 / kWidth + check) & 255;
      p[i + 1] = (y * 255 / kHeight) & 255;
      p[i + 2] = (x + y + check) & 255;
      p[i + 3] = 255 - check;
    }
  }
  return p;
}
