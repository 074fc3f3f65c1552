// Node.js peer of bench_net_pipeline: the same corpus, the same two paths, with the npm
// xxtea-node package and JSON.parse / JSON.stringify. Prints one JSON line of rates.
'use strict';
const fs = require('fs');
const path = require('path');
const xxtea = require('xxtea-node');

const key = Buffer.from('k5rw8qm4td6yb7ne');
const corpus = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'corpus.json'), 'utf8'));
const texts = corpus.messages.map((m) =>
  Buffer.from(xxtea.encrypt(Buffer.from(JSON.stringify(m)), key)).toString('base64'));

let seen = 0;
const read = (status, message) => { seen += Object.keys(message.data).length; };
const handlers = {
  PT: read,
  SM: read,
  WIN: read,
  PLAY: (status, message) => {
    const data = message.data;
    const seats = [];
    for (let i = 1; i <= data.property.maxUser; i++) {
      const u = data['u' + i];
      if (u && u.lock !== undefined) seats.push(u.lock === 1 ? { ...u } : {});
    }
    seen += seats.length;
  },
};

function onResponse(text) {
  const plain = xxtea.decrypt(Buffer.from(text, 'base64'), key);
  if (!plain) return;
  let message;
  try { message = JSON.parse(Buffer.from(plain).toString('utf8')); } catch (e) { return; }
  if (typeof message.en !== 'string') return;
  const status = message.err === true ? 1 : 0;
  const handler = handlers[message.en];
  if (handler) handler(status, message);
}

// Members in byte order of their names, values as strings, as the client writes them.
function sortedText(object) {
  const out = {};
  for (const name of Object.keys(object).sort()) {
    const v = object[name];
    out[name] = typeof v === 'object' ? JSON.parse(sortedText(v)) : String(v);
  }
  return JSON.stringify(out);
}

const roomId = '5f1e0c7a9b3d2a0012345678';
const requests = [
  () => ['SM', { uid: 'user1', sno: 2, side_show: false, show: false, roomId, pack: false,
    doubleBet: false }],
  () => ['SENDMSG', { type: 'NORMAL', roomId, receiverId: '', msg: 'Nice hand! / well played' }],
  () => ['PLAY', { mode: 'N', maxUser: 5, buyin: 12500 }],
];
const emitted = [];
function request(i) {
  const [code, data] = requests[i % 3]();
  const plain = '{"en":"' + code + '","data":' + sortedText(data) + '}';
  emitted.push(Buffer.from(xxtea.encrypt(Buffer.from(plain), key)).toString('base64'));
  if (emitted.length === 1024) emitted.length = 0;
}

function rate(fn, seconds) {
  for (let i = 0; i < 20000; i++) fn(i);  // warm up the JIT
  let n = 0;
  const start = process.hrtime.bigint();
  const limit = BigInt(Math.round(seconds * 1e9));
  let elapsed = 0n;
  while (elapsed < limit) {
    for (let j = 0; j < 1000; j++) fn(n++);
    elapsed = process.hrtime.bigint() - start;
  }
  return n / (Number(elapsed) / 1e9);
}

const messagesPerSecond = rate((i) => onResponse(texts[i % texts.length]), 2);
const requestsPerSecond = rate(request, 2);
if (seen === 0) throw new Error('no handler was reached');
console.log(JSON.stringify({ messagesPerSecond: Math.round(messagesPerSecond),
  requestsPerSecond: Math.round(requestsPerSecond) }));
