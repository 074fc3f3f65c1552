'use strict';
// Small generated PNG pictures for a missing photo or gift picture.
const zlib = require('zlib');

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// `pixel(x, y)` returns [r, g, b, a].
function encodePng(width, height, pixel) {
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) {
    const row = y * (width * 4 + 1);
    for (let x = 0; x < width; x++) raw.set(pixel(x, y), row + 1 + x * 4);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0)),
  ]);
}

// A round head-and-shoulders figure on a coloured disc; the colour follows the seed.
function avatar(seed, size = 90) {
  const hue = (seed * 47) % 360;
  const [r, g, b] = hsl(hue, 0.55, 0.55);
  const c = size / 2;
  return encodePng(size, size, (x, y) => {
    const d = Math.hypot(x - c, y - c);
    if (d > c - 1) return [0, 0, 0, 0];
    const head = Math.hypot(x - c, y - size * 0.38) < size * 0.17;
    const body = Math.hypot(x - c, y - size * 0.95) < size * 0.38;
    return head || body ? [245, 245, 245, 255] : [r, g, b, 255];
  });
}

// A wrapped box with a ribbon, coloured by gift number.
function giftPicture(n, size = 64) {
  const [r, g, b] = hsl((n * 67) % 360, 0.6, 0.5);
  return encodePng(size, size, (x, y) => {
    const inBox = x > size * 0.15 && x < size * 0.85 && y > size * 0.3 && y < size * 0.9;
    const ribbon = Math.abs(x - size / 2) < size * 0.06 || Math.abs(y - size * 0.45) < size * 0.05;
    if (!inBox) return [0, 0, 0, 0];
    return ribbon ? [250, 215, 60, 255] : [r, g, b, 255];
  });
}

function hsl(h, s, l) {
  const k = (n) => (n + h / 30) % 12;
  const a = s * Math.min(l, 1 - l);
  const f = (n) => l - a * Math.max(-1, Math.min(k(n) - 3, 9 - k(n), 1));
  return [f(0), f(8), f(4)].map((v) => Math.round(v * 255));
}

module.exports = { encodePng, avatar, giftPicture };
