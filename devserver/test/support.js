'use strict';
// Shared by the tests: a server on a free loopback port with a temporary data folder, and a
// scripted client that speaks the wire format like the game does.
const fs = require('fs');
const os = require('os');
const path = require('path');
const xxtea = require('xxtea-node');
const { io: ioV4 } = require('socket.io-client');
const ioV2 = require('socket.io-client-v2');
const { startServer } = require('../src/server');
const { loadSettings } = require('../src/settings');
const wire = require('../src/wire');

const KEY = 'k5rw8qm4td6yb7ne';
const PREFIX = 'Qp3z';
const SUFFIX = '7vKm';

function tempDir() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'devserver-test-'));
}

async function start({ speed = 40, seed = 1, settings = {}, test = true, assetsDir } = {}) {
  const data = tempDir();
  const server = await startServer({
    port: 0, host: '127.0.0.1', data, test, seed, speed, assetsDir,
    settings: { ...loadSettings(null), ...settings },
  });
  const close = server.close.bind(server);
  server.close = async () => {
    await close();
    removeDir(data);
  };
  server.url = `http://127.0.0.1:${server.port}`;
  return server;
}

function removeDir(dir) {
  fs.rmSync(dir, { recursive: true, force: true });
}

// The client writes every value as a string and sorts members by name.
function clientText(value) {
  if (value && typeof value === 'object' && !Array.isArray(value)) {
    const keys = Object.keys(value).sort();
    return `{${keys.map((k) => `${JSON.stringify(k)}:${clientText(value[k])}`).join(',')}}`;
  }
  return JSON.stringify(String(value));
}

function encrypt(plain) {
  return Buffer.from(xxtea.encrypt(Buffer.from(plain, 'utf8'), Buffer.from(KEY))).toString('base64');
}

class Client {
  constructor(url, { version = 4 } = {}) {
    this.socket = version === 3
      ? ioV2(url, { transports: ['websocket'], forceNew: true, reconnection: false })
      : ioV4(url, { transports: ['websocket'], forceNew: true, reconnection: false });
    this.inbox = [];
    this.arrivals = []; // every code in the order it came
    this.waiters = [];
    this.socket.on('res', (t) => {
      let m = null;
      try {
        m = JSON.parse(xxtea.decryptToString(t, KEY));
      } catch {
        m = { en: '<undecodable>', raw: t };
      }
      this.inbox.push(m);
      this.arrivals.push(m.en);
      this.waiters = this.waiters.filter((w) => !w.check());
    });
  }

  connected() {
    return new Promise((resolve, reject) => {
      if (this.socket.connected) return resolve();
      this.socket.once('connect', resolve);
      this.socket.once('connect_error', reject);
    });
  }

  send(en, data = {}) {
    this.socket.emit('req', encrypt(`{"en":"${en}","data":${clientText(data)}}`));
  }

  // The first message (from the start of the inbox, or after `since`) with that code that passes
  // `match`; messages before it stay for later waits.
  next(en, match = () => true, timeout = 8000) {
    return new Promise((resolve, reject) => {
      const check = () => {
        const i = this.inbox.findIndex((m) => m.en === en && match(m));
        if (i < 0) return false;
        const [m] = this.inbox.splice(i, 1);
        clearTimeout(timer);
        resolve(m);
        return true;
      };
      const timer = setTimeout(() => {
        this.waiters = this.waiters.filter((w) => w.check !== check);
        reject(new Error(`no ${en} within ${timeout} ms; inbox: ${this.inbox.map((m) => m.en).join(' ')}`));
      }, timeout);
      if (!check()) this.waiters.push({ check });
    });
  }

  async request(en, data, answer = en) {
    this.send(en, data);
    return this.next(answer);
  }

  drop(en) {
    this.inbox = this.inbox.filter((m) => m.en !== en);
  }

  signUpData({ name, device, fb, token, vno = '1.0', ak = 'zarnovi-app-1', country = 'IN' }) {
    return {
      ak, country_code: country, det: 'ANDROID', dids: wire.hashChain(PREFIX, SUFFIX, device), email: '-',
      enc_fbid: fb ? wire.hashChain(PREFIX, SUFFIX, fb) : '-', fbid: fb || '-', isConsent: 1,
      oft: fb ? token : 'vemq', pushid: `push-${device}`, uname: name, ut: fb ? 'FACEBOOK' : 'GUEST', vno,
    };
  }

  async signUp(options) {
    await this.connected();
    const reply = await this.request('SIGNUP', this.signUpData(options));
    if (!reply.err) this.uid = reply.data._id;
    return reply;
  }

  close() {
    this.socket.close();
  }
}

async function guest(server, name, options = {}) {
  const c = new Client(server.url, options);
  c.device = options.device || `dev-${name}-${Math.random()}`;
  const reply = await c.signUp({ ...options, device: c.device, name });
  if (reply.err) throw new Error(`sign-up refused: ${reply.msg}`);
  return c;
}

async function control(server, body) {
  const res = await fetch(`${server.url}/control`, { method: 'POST', body: JSON.stringify(body) });
  return { status: res.status, body: await res.json() };
}

// Polls `check` (which may be async) until it holds; fails naming `what` after `timeout` ms.
async function until(check, what, timeout = 8000) {
  const end = Date.now() + timeout;
  while (!(await check())) {
    if (Date.now() > end) throw new Error(`not within ${timeout} ms: ${what}`);
    await new Promise((r) => setTimeout(r, 20));
  }
}

async function onlineUids(server) {
  const { clients } = await (await fetch(`${server.url}/control/clients`)).json();
  return clients.map((c) => c.uid);
}

module.exports = { start, Client, guest, control, until, onlineUids, tempDir, removeDir, clientText, KEY, PREFIX, SUFFIX };
