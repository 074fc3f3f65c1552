'use strict';
// Accounts, friends, notifications, graph users and recorded pushes in SQLite; photos as files.
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');
const Database = require('better-sqlite3');

const SCHEMA = `
CREATE TABLE IF NOT EXISTS users (
  id TEXT PRIMARY KEY, kind TEXT NOT NULL, dids TEXT, fbid TEXT, uname TEXT NOT NULL,
  email TEXT, chips INTEGER NOT NULL, level INTEGER NOT NULL DEFAULT 1, clp REAL NOT NULL DEFAULT 0,
  hcard TEXT, ukey TEXT NOT NULL, pushid TEXT, country TEXT, created INTEGER NOT NULL,
  bonus_date TEXT, bonus_day INTEGER NOT NULL DEFAULT 0, rounds_played INTEGER NOT NULL DEFAULT 0,
  rounds_won INTEGER NOT NULL DEFAULT 0, chips_won INTEGER NOT NULL DEFAULT 0, last_rwb INTEGER NOT NULL DEFAULT 0);
CREATE UNIQUE INDEX IF NOT EXISTS users_guest ON users(dids) WHERE kind = 'GUEST';
CREATE UNIQUE INDEX IF NOT EXISTS users_fb ON users(fbid) WHERE kind = 'FACEBOOK';
CREATE TABLE IF NOT EXISTS friends (a TEXT NOT NULL, b TEXT NOT NULL, PRIMARY KEY (a, b));
CREATE TABLE IF NOT EXISTS notifications (
  nid TEXT PRIMARY KEY, sender TEXT NOT NULL, receiver TEXT NOT NULL, msg TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS graph_users (token TEXT PRIMARY KEY, fbid TEXT NOT NULL, name TEXT NOT NULL, friends TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS pushes (id TEXT PRIMARY KEY, received INTEGER NOT NULL, body TEXT NOT NULL);
`;

const UPDATABLE = new Set([
  'uname', 'email', 'chips', 'level', 'clp', 'hcard', 'pushid', 'country', 'bonus_date', 'bonus_day',
  'rounds_played', 'rounds_won', 'chips_won', 'last_rwb',
]);

function newId() {
  return crypto.randomBytes(12).toString('hex');
}

class Store {
  constructor(dataDir) {
    fs.mkdirSync(dataDir, { recursive: true });
    this.photoDir = path.join(dataDir, 'photos');
    fs.mkdirSync(this.photoDir, { recursive: true });
    this.db = new Database(path.join(dataDir, 'devserver.db'));
    this.db.pragma('journal_mode = WAL');
    this.db.exec(SCHEMA);
  }

  close() {
    this.db.close();
  }

  // --- users ---
  createUser(fields) {
    const user = {
      id: newId(), kind: fields.kind, dids: fields.dids || null, fbid: fields.fbid || null,
      uname: fields.uname, email: fields.email || null, chips: fields.chips, ukey: this.newUserKey(),
      pushid: fields.pushid || null, country: fields.country || null, created: Date.now(),
    };
    this.db.prepare(`INSERT INTO users (id, kind, dids, fbid, uname, email, chips, ukey, pushid, country, created)
      VALUES (@id, @kind, @dids, @fbid, @uname, @email, @chips, @ukey, @pushid, @country, @created)`).run(user);
    return this.user(user.id);
  }

  newUserKey() {
    for (;;) {
      const key = `ZV${crypto.randomInt(10000000, 99999999)}`;
      if (!this.db.prepare('SELECT 1 FROM users WHERE ukey = ?').get(key)) return key;
    }
  }

  user(id) {
    return this.db.prepare('SELECT * FROM users WHERE id = ?').get(String(id)) || null;
  }

  guestByDevice(dids) {
    return this.db.prepare("SELECT * FROM users WHERE kind = 'GUEST' AND dids = ?").get(dids) || null;
  }

  facebookUser(fbid) {
    return this.db.prepare("SELECT * FROM users WHERE kind = 'FACEBOOK' AND fbid = ?").get(fbid) || null;
  }

  updateUser(id, fields) {
    const names = Object.keys(fields);
    for (const n of names) if (!UPDATABLE.has(n)) throw new Error(`not an updatable column: ${n}`);
    if (names.length === 0) return;
    const set = names.map((n) => `${n} = @${n}`).join(', ');
    this.db.prepare(`UPDATE users SET ${set} WHERE id = @id`).run({ ...fields, id });
  }

  // Removes the account and everything kept about it.
  deleteUser(id) {
    const user = this.user(id);
    if (!user) return false;
    this.db.transaction(() => {
      this.db.prepare('DELETE FROM notifications WHERE sender = ? OR receiver = ?').run(id, id);
      if (user.fbid) this.db.prepare('DELETE FROM friends WHERE a = ? OR b = ?').run(user.fbid, user.fbid);
      this.db.prepare('DELETE FROM users WHERE id = ?').run(id);
    })();
    fs.rmSync(this.photoPath(id), { force: true });
    return true;
  }

  topUsers(limit) {
    return this.db.prepare('SELECT id, uname, chips FROM users ORDER BY chips DESC, created ASC LIMIT ?').all(limit);
  }

  rankOf(user) {
    const row = this.db
      .prepare('SELECT COUNT(*) AS n FROM users WHERE chips > ? OR (chips = ? AND created < ?)')
      .get(user.chips, user.chips, user.created);
    return row.n + 1;
  }

  // --- friends (Facebook ids, both directions) ---
  addFriends(fbid, friendFbids) {
    const insert = this.db.prepare('INSERT OR IGNORE INTO friends (a, b) VALUES (?, ?)');
    this.db.transaction(() => {
      for (const other of friendFbids) {
        if (other === fbid) continue;
        insert.run(fbid, other);
        insert.run(other, fbid);
      }
    })();
  }

  // Accounts of the user's friends.
  friendAccounts(user) {
    if (!user.fbid) return [];
    return this.db.prepare(`SELECT u.* FROM friends f JOIN users u ON u.kind = 'FACEBOOK' AND u.fbid = f.b
      WHERE f.a = ? ORDER BY u.uname`).all(user.fbid);
  }

  areFriends(a, b) {
    if (!a.fbid || !b.fbid) return false;
    return !!this.db.prepare('SELECT 1 FROM friends WHERE a = ? AND b = ?').get(a.fbid, b.fbid);
  }

  // --- notifications ---
  addNotification(sender, receiver, msg) {
    const n = { nid: newId(), sender, receiver, msg, created: Date.now() };
    this.db.prepare('INSERT INTO notifications VALUES (@nid, @sender, @receiver, @msg, @created)').run(n);
    return n;
  }

  notificationsFor(receiver) {
    return this.db.prepare('SELECT * FROM notifications WHERE receiver = ? ORDER BY created, nid').all(receiver);
  }

  deleteNotification(nid, receiver) {
    return this.db.prepare('DELETE FROM notifications WHERE nid = ? AND receiver = ?').run(nid, receiver).changes > 0;
  }

  // --- social graph stand-in ---
  putGraphUser(g) {
    this.db.prepare('INSERT OR REPLACE INTO graph_users VALUES (?, ?, ?, ?)')
      .run(g.token, g.id, g.name, JSON.stringify(g.friends || []));
  }

  graphUserByToken(token) {
    const row = this.db.prepare('SELECT * FROM graph_users WHERE token = ?').get(String(token));
    return row ? { token: row.token, id: row.fbid, name: row.name, friends: JSON.parse(row.friends) } : null;
  }

  graphUserById(fbid) {
    const row = this.db.prepare('SELECT * FROM graph_users WHERE fbid = ?').get(String(fbid));
    return row ? { token: row.token, id: row.fbid, name: row.name, friends: JSON.parse(row.friends) } : null;
  }

  // --- pushes ---
  addPush(body) {
    const push = { id: newId(), received: Date.now(), body: JSON.stringify(body) };
    this.db.prepare('INSERT INTO pushes VALUES (@id, @received, @body)').run(push);
    return push.id;
  }

  pushes() {
    return this.db.prepare('SELECT * FROM pushes ORDER BY received, rowid').all()
      .map((p) => ({ id: p.id, receivedAt: new Date(p.received).toISOString(), body: JSON.parse(p.body) }));
  }

  // --- photos ---
  photoPath(userId) {
    if (!/^[0-9a-f]{24}$/.test(userId)) throw new Error('not a user id');
    return path.join(this.photoDir, `${userId}.img`);
  }

  savePhoto(userId, bytes) {
    const file = this.photoPath(userId);
    fs.writeFileSync(`${file}.tmp`, bytes);
    fs.renameSync(`${file}.tmp`, file);
  }

  photo(userId) {
    try {
      return fs.readFileSync(this.photoPath(userId));
    } catch {
      return null;
    }
  }
}

module.exports = { Store, newId };
