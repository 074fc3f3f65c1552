// The npm stack blur on the same 1280 x 720 picture at the same radius; prints the median time
// of one blur in the line format of the C++ benchmark so the run script can compare them.
import { imageDataRGBA } from 'stackblur-canvas';
import { samplePicture, kWidth, kHeight, kRadius } from './picture.mjs';

const runs = Number(process.argv[2] ?? 15);
const picture = samplePicture();
const imageData = { data: new Uint8ClampedArray(picture.length), width: kWidth, height: kHeight };
const times = [];
for (let i = 0; i < runs + 2; ++i) {
  imageData.data.set(picture);
  const start = process.hrtime.bigint();
  imageDataRGBA(imageData, 0, 0, kWidth, kHeight, kRadius);
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  if (i >= 2) times.push(ms);  // the first runs warm the JIT up
}
times.sort((a, b) => a - b);
console.log(`stackblur-canvas_median_ms ${times[Math.floor(times.length / 2)].toFixed(3)}`);
