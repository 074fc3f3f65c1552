'use strict';
// Live connections: one session per socket, at most one signed-in socket per user.
const wire = require('./wire');
const xxtea = require('xxtea-node');

class Session {
  constructor(hub, socket) {
    this.hub = hub;
    this.socket = socket;
    this.sid = socket.id;
    const address = socket.handshake.address || '';
    this.ip = address.replace(/^::ffff:/, '');
    this.port = (socket.request && socket.request.socket && socket.request.socket.remotePort) || 0;
    this.uid = null;
    this.table = null;
    this.closed = false;
    // Test mode: what happens to the next outgoing message ("drop", or a corruption kind).
    this.nextFault = null;
  }

  get signedIn() {
    return this.uid !== null;
  }

  send(en, data, opts = {}) {
    if (this.closed) return;
    const envelope = { en, data: data === undefined ? {} : data };
    if (opts.err) envelope.err = true;
    if (opts.msg !== undefined) envelope.msg = opts.msg;
    const fault = this.nextFault;
    this.nextFault = null;
    if (fault === 'drop') return;
    this.socket.emit('res', fault ? corrupt(this.hub.key, envelope, fault) : wire.encode(this.hub.key, envelope));
  }

  // "drop" ends the connection itself, as a lost network would; "disconnect" first says goodbye
  // on the socket.io level.
  close(how = 'drop') {
    if (how === 'disconnect') this.socket.disconnect(true);
    else this.socket.conn.close();
  }
}

function corrupt(key, envelope, how) {
  if (how === 'garbage') return '***not base64***';
  if (how === 'json') {
    return Buffer.from(xxtea.encrypt(Buffer.from(`{"en":"${envelope.en}",`), Buffer.from(key))).toString('base64');
  }
  // "cipher": the right length, the wrong bytes, so the length check fails.
  const bytes = Buffer.from(wire.encode(key, envelope), 'base64');
  for (let i = 0; i < bytes.length; i++) bytes[i] ^= 0x5a;
  return bytes.toString('base64');
}

class Hub {
  constructor(key) {
    this.key = key;
    this.sessions = new Map(); // sid -> Session
    this.byUser = new Map(); // uid -> Session
    this.latest = null;
  }

  add(socket) {
    const session = new Session(this, socket);
    this.sessions.set(session.sid, session);
    this.latest = session;
    return session;
  }

  remove(session) {
    session.closed = true;
    this.sessions.delete(session.sid);
    if (session.uid && this.byUser.get(session.uid) === session) this.byUser.delete(session.uid);
    if (this.latest === session) this.latest = null;
  }

  // Binds a session to a user; an older socket of the same user is closed.
  bind(session, uid) {
    const old = this.byUser.get(uid);
    session.uid = uid;
    this.byUser.set(uid, session);
    return old && old !== session ? old : null;
  }

  unbind(session) {
    if (session.uid && this.byUser.get(session.uid) === session) this.byUser.delete(session.uid);
    session.uid = null;
  }

  online(uid) {
    return this.byUser.get(uid) || null;
  }
}

module.exports = { Hub };
