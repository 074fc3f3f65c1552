'use strict';
// Test mode: scripted events for one client, so the client's tests can reach every path.
const { parseCard } = require('./cards');

const FAULTS = new Set(['garbage', 'cipher', 'json']);

class Control {
  constructor({ hub, store, clock, lobby }) {
    Object.assign(this, { hub, store, clock, lobby });
    this.signupRefusal = null;
  }

  takeSignupRefusal() {
    const r = this.signupRefusal;
    this.signupRefusal = null;
    return r;
  }

  target(body) {
    if (typeof body.uid === 'string') return this.hub.online(body.uid);
    if (body.latest === true) return this.hub.latest;
    return null;
  }

  run(body) {
    if (!body || typeof body !== 'object' || typeof body.action !== 'string') return fail('the body needs an "action"');
    const needsTarget = ['send', 'dropNext', 'corruptNext', 'close'].includes(body.action);
    const session = needsTarget ? this.target(body) : null;
    if (needsTarget && !session) return fail('no such client: give "uid" of a signed-in client or "latest": true');
    switch (body.action) {
      case 'send': {
        if (typeof body.en !== 'string' || body.en === '') return fail('"en" must be a code');
        session.send(body.en, body.data === undefined ? {} : body.data, { err: body.err === true, msg: body.msg });
        return { ok: true };
      }
      case 'refuseNextSignup':
        this.signupRefusal = {
          msg: typeof body.msg === 'string' ? body.msg : 'Sign-up refused.',
          data: body.data && typeof body.data === 'object' ? body.data : {},
        };
        return { ok: true };
      case 'dropNext':
        session.nextFault = 'drop';
        return { ok: true };
      case 'corruptNext': {
        const how = body.how === undefined ? 'garbage' : body.how;
        if (!FAULTS.has(how)) return fail('"how" is one of garbage, cipher, json');
        session.nextFault = how;
        return { ok: true };
      }
      case 'close': {
        const how = body.how === undefined ? 'drop' : body.how;
        if (how !== 'drop' && how !== 'disconnect') return fail('"how" is drop or disconnect');
        session.close(how);
        return { ok: true };
      }
      case 'setChips':
        return this.setChips(body);
      case 'nextDeal':
        return this.nextDeal(body);
      case 'graphUser': {
        const { token, id, name, friends = [] } = body;
        if (![token, id, name].every((v) => typeof v === 'string' && v !== '') || !Array.isArray(friends)) {
          return fail('graphUser needs token, id, name and a friends list');
        }
        this.store.putGraphUser({ token, id, name, friends: friends.map(String) });
        return { ok: true };
      }
      case 'robots': {
        const flags = ['arrive', 'leave'].filter((k) => body[k] !== undefined);
        if (flags.some((k) => typeof body[k] !== 'boolean')) return fail('"arrive" and "leave" are true or false');
        this.lobby.holdRobots(Object.fromEntries(flags.map((k) => [k, body[k]])));
        return { ok: true, arrive: this.lobby.robotsArrive, leave: this.lobby.robotsLeave };
      }
      case 'expireTurn': {
        const session = typeof body.uid === 'string' ? this.hub.online(body.uid) : null;
        const round = session && session.table && session.table.round;
        if (!round || !round.expireTurn()) return fail('expireTurn needs "uid" of someone at a table whose turn timer runs');
        return { ok: true };
      }
      case 'advanceDays': {
        if (!Number.isInteger(body.days)) return fail('"days" must be a whole number');
        this.clock.dayOffset += body.days;
        return { ok: true, today: this.clock.today() };
      }
      default:
        return fail(`unknown action ${body.action}`);
    }
  }

  // {"uid", "hands": {"<seat number>": ["K-14-", "L-14-", "C-14-"], ...}} for the next deal at
  // that user's table.
  nextDeal(body) {
    const session = typeof body.uid === 'string' ? this.hub.online(body.uid) : null;
    if (!session || !session.table) return fail('nextDeal needs "uid" of someone at a table');
    if (!body.hands || typeof body.hands !== 'object' || Array.isArray(body.hands)) return fail('"hands" must be an object');
    const hands = {};
    const seen = new Set();
    for (const [seat, texts] of Object.entries(body.hands)) {
      const n = Number(seat);
      if (!Number.isInteger(n) || n < 1 || n > session.table.seats.length) return fail(`no seat ${seat}`);
      const hand = Array.isArray(texts) && texts.length === 3 ? texts.map((t) => parseCard(String(t))) : [];
      if (hand.length !== 3 || hand.some((c) => !c)) return fail(`seat ${seat}: three cards like "K-14-"`);
      for (const t of texts) {
        if (seen.has(t)) return fail(`${t} is dealt twice`);
        seen.add(t);
      }
      hands[n] = hand;
    }
    session.table.scriptedHands = hands;
    return { ok: true };
  }

  setChips(body) {
    if (typeof body.uid !== 'string' || !this.store.user(body.uid)) return fail('no such user');
    if (!Number.isSafeInteger(body.chips) || body.chips < 0) return fail('"chips" must be a whole number, not negative');
    this.store.updateUser(body.uid, { chips: body.chips });
    const session = this.hub.online(body.uid);
    if (session && session.player && session.table && session.table.mode !== 'T') session.player.chips = body.chips;
    return { ok: true };
  }

  clients() {
    return [...this.hub.sessions.values()].map((s) => ({
      sid: s.sid, uid: s.uid, room: s.table ? s.table.id : null,
      seat: s.table && s.player ? s.table.seatOf(s.player) + 1 : 0,
    }));
  }

  rooms() {
    return [...this.lobby.tables.values()].map((t) => t.summary());
  }
}

function fail(error) {
  return { ok: false, error };
}

module.exports = { Control };
