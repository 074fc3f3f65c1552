'use strict';
// The HTTP side of the game port: photos, gift pictures, the country lookup, the terms and policy
// pages, the social-graph and push stand-ins, and (test mode) the control endpoint.
const fs = require('fs');
const path = require('path');
const png = require('./png');
const gifts = require('./gifts');

const MAX_BODY = 4 * 1024 * 1024;
const MAX_PHOTO = 3 * 1024 * 1024;
const USER_PNG = /^\/([0-9a-f]{24})\.png$/;
const GIFT_PNG = /^\/gifts\/giftc1\/gift(\d{1,3})\.png$/;
const PAGES = {
  '/terms_and_condition/gdpr_terms_and_condition.html': 'terms.html',
  '/App_PrivacyPolicy/privacypolicy_new.html': 'privacy.html',
  '/store': 'store.html',
};

class HttpError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

function isLoopback(address) {
  return address === '127.0.0.1' || address === '::1' || address === '::ffff:127.0.0.1';
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const declared = Number(req.headers['content-length'] || 0);
    if (declared > MAX_BODY) return reject(new HttpError(413, 'body too large'));
    const parts = [];
    let size = 0;
    req.on('data', (c) => {
      size += c.length;
      if (size > MAX_BODY) {
        reject(new HttpError(413, 'body too large'));
        req.destroy();
      } else parts.push(c);
    });
    req.on('end', () => resolve(Buffer.concat(parts)));
    req.on('error', reject);
  });
}

// Form fields split by hand: the client sends Base64 unescaped, so "+" is a plus, not a space.
function parseForm(body) {
  const fields = {};
  for (const pair of body.split('&')) {
    const eq = pair.indexOf('=');
    if (eq <= 0) continue;
    try {
      fields[decodeURIComponent(pair.slice(0, eq))] = decodeURIComponent(pair.slice(eq + 1));
    } catch {
      throw new HttpError(400, 'malformed form encoding');
    }
  }
  return fields;
}

function pictureBytes(base64) {
  const clean = base64.replace(/[\r\n ]/g, '');
  if (clean.length === 0 || !/^[A-Za-z0-9+/]+={0,2}$/.test(clean)) throw new HttpError(400, 'av is not Base64');
  const bytes = Buffer.from(clean, 'base64');
  if (bytes.length > MAX_PHOTO) throw new HttpError(413, 'picture too large');
  const isPng = bytes.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]));
  const isJpeg = bytes[0] === 0xff && bytes[1] === 0xd8 && bytes[2] === 0xff;
  if (!isPng && !isJpeg) throw new HttpError(400, 'av is not a PNG or JPEG picture');
  return bytes;
}

function imageType(bytes) {
  return bytes[0] === 0xff ? 'image/jpeg' : 'image/png';
}

class HttpSide {
  constructor({ settings, store, hub, lobby, control, assetsDir, pagesDir }) {
    Object.assign(this, { settings, store, hub, lobby, control, assetsDir, pagesDir });
    this.generated = new Map();
  }

  handle(req, res) {
    this.route(req, res).catch((e) => {
      const status = e instanceof HttpError ? e.status : 500;
      if (status === 500) console.error('devserver: http', e);
      if (!res.headersSent) send(res, status, { 'Content-Type': 'application/json' }, JSON.stringify({ error: e.message }));
    });
  }

  async route(req, res) {
    const url = new URL(req.url, 'http://localhost');
    const p = url.pathname;
    const get = req.method === 'GET' || req.method === 'HEAD';
    if (p === '/uploads/' || p === '/uploads') {
      if (req.method !== 'POST') throw new HttpError(405, 'use POST');
      return this.upload(req, res);
    }
    if (p.startsWith('/control')) return this.controlRoute(req, res, p);
    if (p === '/push/notifications') return this.push(req, res);
    if (!get) throw new HttpError(405, 'use GET');
    // The client's reachability probe (its default address is this server's root).
    if (p === '/') return send(res, 200, { 'Content-Type': 'text/plain' }, 'ok');
    if (p === '/self') return send(res, 200, { 'Content-Type': 'text/plain' }, `success;${this.settings.country}`);
    if (PAGES[p]) return this.file(res, path.join(this.pagesDir, PAGES[p]), 'text/html; charset=utf-8');
    if (p === '/me' || p === '/me/friends') return this.graph(req, res, url);
    let m = USER_PNG.exec(p);
    if (m) return this.userPhoto(res, m[1]);
    m = GIFT_PNG.exec(p);
    if (m) return this.giftPicture(res, Number(m[1]));
    throw new HttpError(404, 'not found');
  }

  async upload(req, res) {
    const fields = parseForm((await readBody(req)).toString('latin1'));
    const id = fields.id || '';
    if (!/^[0-9a-f]{24}$/.test(id) || fields.av === undefined) throw new HttpError(400, 'the form needs id and av');
    if (!this.store.user(id)) throw new HttpError(404, 'unknown user');
    const session = this.hub.online(id);
    if (!session || session.ip !== req.socket.remoteAddress.replace(/^::ffff:/, '')) {
      throw new HttpError(403, 'sign in before uploading a photo');
    }
    this.store.savePhoto(id, pictureBytes(fields.av));
    json(res, 200, { success: true, id });
  }

  userPhoto(res, id) {
    if (this.store.user(id)) {
      const photo = this.store.photo(id);
      if (photo) return send(res, 200, { 'Content-Type': imageType(photo) }, photo);
      const picture = this.cached(`avatar-${id}`, () => png.avatar(parseInt(id.slice(0, 6), 16)));
      return send(res, 200, { 'Content-Type': 'image/png' }, picture);
    }
    const robot = this.lobby.robotById(id);
    if (!robot) throw new HttpError(404, 'unknown user');
    const assets = this.robotPhotos(robot.rtype === 'C');
    if (assets.length > 0) {
      return this.file(res, path.join(this.assetsDir, assets[robot.photo % assets.length]), 'image/png');
    }
    send(res, 200, { 'Content-Type': 'image/png' }, this.cached(`robot-${robot.photo}`, () => png.avatar(robot.photo)));
  }

  // The art's photos beside the gift pictures: a name with "celeb" is a celebrity's.
  robotPhotos(celebrity) {
    let names = [];
    try {
      names = fs.readdirSync(this.assetsDir).filter((n) => n.endsWith('.png') && !/^gift\d+\.png$/.test(n)).sort();
    } catch {
      return [];
    }
    const celebs = names.filter((n) => /celeb/i.test(n));
    const others = names.filter((n) => !/celeb/i.test(n));
    return celebrity && celebs.length ? celebs : others.length ? others : names;
  }

  giftPicture(res, n) {
    if (n < 1 || n > gifts.GIFT_COUNT) throw new HttpError(404, 'no such gift');
    const file = path.join(this.assetsDir, `gift${n}.png`);
    if (fs.existsSync(file)) return this.file(res, file, 'image/png');
    send(res, 200, { 'Content-Type': 'image/png' }, this.cached(`gift-${n}`, () => png.giftPicture(n)));
  }

  graph(req, res, url) {
    const auth = /^Bearer (.+)$/.exec(req.headers.authorization || '');
    const token = url.searchParams.get('access_token') || (auth ? auth[1] : '');
    const g = token ? this.store.graphUserByToken(token) : null;
    if (!g) {
      return json(res, 401, { error: { message: 'Invalid OAuth access token.', type: 'OAuthException', code: 190 } });
    }
    const friends = {
      data: g.friends.map((id) => {
        const f = this.store.graphUserById(id);
        return { id, name: f ? f.name : '' };
      }),
    };
    if (url.pathname === '/me/friends') return json(res, 200, friends);
    const fields = (url.searchParams.get('fields') || 'id,name').split(',').map((f) => f.trim());
    const out = {};
    if (fields.includes('id')) out.id = g.id;
    if (fields.includes('name')) out.name = g.name;
    if (fields.includes('friends')) out.friends = friends;
    json(res, 200, out);
  }

  async push(req, res) {
    if (req.method === 'GET') return json(res, 200, { notifications: this.store.pushes() });
    if (req.method !== 'POST') throw new HttpError(405, 'use GET or POST');
    let body;
    try {
      body = JSON.parse((await readBody(req)).toString('utf8'));
    } catch {
      throw new HttpError(400, 'the body is not JSON');
    }
    if (!body || !Array.isArray(body.include_player_ids)) throw new HttpError(400, 'include_player_ids must be an array');
    const id = this.store.addPush(body);
    json(res, 200, { id, recipients: body.include_player_ids.length });
  }

  async controlRoute(req, res, p) {
    if (!this.control || !isLoopback(req.socket.remoteAddress)) throw new HttpError(404, 'not found');
    if (req.method === 'GET' && p === '/control/clients') return json(res, 200, { clients: this.control.clients() });
    if (req.method === 'GET' && p === '/control/rooms') return json(res, 200, { rooms: this.control.rooms() });
    if (req.method !== 'POST' || p !== '/control') throw new HttpError(404, 'not found');
    let body;
    try {
      body = JSON.parse((await readBody(req)).toString('utf8'));
    } catch {
      return json(res, 400, { ok: false, error: 'the body is not JSON' });
    }
    const result = this.control.run(body);
    json(res, result.ok ? 200 : 400, result);
  }

  file(res, file, type) {
    fs.readFile(file, (err, bytes) => {
      if (err) return send(res, 404, { 'Content-Type': 'text/plain' }, 'not found');
      send(res, 200, { 'Content-Type': type }, bytes);
    });
  }

  cached(key, make) {
    if (!this.generated.has(key)) this.generated.set(key, make());
    return this.generated.get(key);
  }
}

function send(res, status, headers, body) {
  res.writeHead(status, { 'Cache-Control': 'no-store', ...headers });
  res.end(body);
}

function json(res, status, value) {
  send(res, status, { 'Content-Type': 'application/json' }, JSON.stringify(value));
}

module.exports = { HttpSide, isLoopback };
