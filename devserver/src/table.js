'use strict';
// One table: five seats, watchers, the room description, robots and the rhythm of rounds.
//
// Index: players and seats · room description · membership · chips · rounds · robots · timers
const { newId } = require('./store');
const { Round } = require('./round');
const robots = require('./robots');

const START_DELAY = 5000;
const NEXT_ROUND_DELAY = 6000;

class Table {
  constructor(ctx, { mode, boot, buyIn = 0, maxUser = 5 }) {
    this.ctx = ctx;
    this.id = newId();
    this.mode = mode; // "N" public, "T" tournament, "P" private
    this.boot = boot;
    this.buyIn = buyIn;
    this.seats = new Array(maxUser).fill(null);
    this.watchers = new Set();
    this.round = null;
    this.gst = 0; // 0 waiting, 1 starting, 2 playing, 3 showing the result
    this.crown = 0;
    this.tnumber = ctx.rng.int(1, 5);
    this.hasCelebrity = mode === 'N' && ctx.rng.chance(0.35);
    this.timers = new Set();
    this.startTimer = null;
    this.fillTimer = null;
    this.roundsPlayed = 0;
    this.lastStarter = -1;
    this.tournamentStarted = false;
    this.ledger = [];
    this.anomalies = [];
    this.scriptedHands = null;
    this.closed = false;
  }

  get ttype() {
    return this.mode === 'P' ? 'PR' : 'PU';
  }
  get maxBet() {
    return this.boot * 128;
  }
  get potLimit() {
    return this.boot * 1024;
  }
  get maxBlinds() {
    return 4;
  }
  // Seconds, as the setting says; the wire carries milliseconds (see describe()).
  get turnTimer() {
    return this.ctx.settings.turnTimer;
  }

  // --- players and seats ---
  players() {
    return this.seats.filter(Boolean);
  }

  humanSessions() {
    const list = this.players().filter((p) => p.session).map((p) => p.session);
    return [...list, ...this.watchers];
  }

  hasHumans() {
    return this.humanSessions().length > 0;
  }

  freeSeat() {
    return this.seats.findIndex((p) => p === null);
  }

  seatOf(player) {
    return this.seats.indexOf(player);
  }

  // --- room description ---
  userRecord(player, seated) {
    const state = this.round && this.round.state(player);
    return {
      id: player.id, un: player.name, ip: '', port: 0, rtype: player.rtype,
      isScrb: seated, isJoin: true, chips: player.chips, status: state && state.active ? 'playing' : 'waiting',
      blind: state ? !state.seen : true, chal: state ? state.seen : false, bcnt: state ? state.blindCount : 0,
      isRobot: player.isRobot ? 1 : 0,
    };
  }

  watcherRecord(session) {
    const user = this.ctx.store.user(session.uid);
    return {
      id: session.uid, un: user ? user.uname : '', ip: '', port: 0, rtype: 'N',
      isScrb: false, isJoin: true, chips: user ? user.chips : 0, isRobot: 0,
    };
  }

  describe() {
    const data = {
      _id: this.id,
      property: { maxUser: this.seats.length, turnTimer: this.turnTimer * 1000, tnumber: this.tnumber },
      bv: this.boot, mbet: this.maxBet, mblinds: this.maxBlinds, plimit: this.potLimit, ttype: this.ttype,
      mode: this.mode, gst: this.gst, cturn: this.round && this.round.turn >= 0 ? this.round.turn + 1 : 0,
      tchips: this.round ? this.round.pot : 0, usercount: this.players().length, autostart: true,
      autopack: true, lbchal: 0, lchal: 0, tcstatus: '', crown_seat: this.crown,
      join: [...this.watchers].map((s) => this.watcherRecord(s)),
    };
    this.seats.forEach((p, i) => {
      data[`u${i + 1}`] = p ? { lock: 1, sno: i + 1, ...this.userRecord(p, true) } : { lock: 0 };
    });
    return data;
  }

  // --- membership ---
  // Seats a player on seat `index`, telling the others ("NU"). The caller answers the player
  // first and then calls changed(), so that a round start never overtakes the answer.
  seat(player, index) {
    this.seats[index] = player;
    if (player.session) {
      player.session.table = this;
      this.watchers.delete(player.session);
    }
    this.broadcast('NU', { sno: index + 1, ...this.userRecord(player, true) }, player.session);
  }

  watch(session) {
    this.watchers.add(session);
    session.table = this;
    this.broadcast('NU', this.watcherRecord(session), session);
  }

  // Removes a seated player; `reason` "switch" is told to the leaver only.
  unseat(player, reason) {
    const index = this.seatOf(player);
    if (index < 0) return;
    this.seats[index] = null;
    if (this.crown === index + 1) this.crown = 0;
    const state = this.round && this.round.state(player);
    const base = { sno: index + 1, id: player.id, crown_seat: this.crown };
    const winC = player.session ? this.ctx.sessionResult(player) : 0;
    if (player.session) {
      player.session.send('RU', { ...base, winC, rtype: reason });
      player.session.table = null;
      player.session.player = null;
    }
    this.broadcast('RU', { ...base, winC: 0, rtype: '' }, player.session);
    if (state) this.round.leave(state);
    this.changed();
  }

  unwatch(session) {
    if (!this.watchers.delete(session)) return;
    const data = { sno: -1, id: session.uid, winC: 0, rtype: '', crown_seat: this.crown };
    session.send('RU', data);
    session.table = null;
    this.broadcast('RU', data, session);
    this.changed();
  }

  // After any change of membership: robots, the next round, or closing an empty table.
  changed() {
    if (this.closed) return;
    if (!this.hasHumans()) {
      this.close();
      return;
    }
    this.scheduleFill();
    this.maybeStart();
  }

  // --- chips ---
  // `outside` marks chips that leave or enter a player's stack outside the round's betting
  // (gifts, tips, bonuses), kept apart so the round's own books stay checkable.
  addChips(player, delta, outside = false) {
    player.chips += delta;
    const state = outside && this.round && this.round.state(player);
    if (state) this.round.outside += delta;
    if (!player.session) return;
    if (this.mode === 'T') {
      player.session.send('TUC', { chips: player.chips });
    } else {
      this.ctx.store.updateUser(player.id, { chips: player.chips });
      player.session.send('UC', { chips: player.chips });
    }
  }

  // --- rounds ---
  eligible() {
    return this.seats
      .map((player, index) => ({ player, index }))
      .filter(({ player }) => player && player.chips >= this.boot);
  }

  maybeStart() {
    if (this.round || this.startTimer || this.gst === 3 || this.closed) return;
    const ready = this.eligible().length;
    const needed = this.mode === 'T' && !this.tournamentStarted ? this.seats.length : 2;
    if (ready < needed) {
      this.gst = 0;
      return;
    }
    this.gst = 1;
    this.broadcast('GS', { timeToStart: this.ctx.clock.scaled(START_DELAY) });
    this.startTimer = this.timer(START_DELAY, () => {
      this.startTimer = null;
      const participants = this.eligible();
      if (participants.length < 2) {
        this.gst = 0;
        return;
      }
      if (this.mode === 'T') this.tournamentStarted = true;
      this.gst = 2;
      this.round = new Round(this, participants);
      this.round.start();
    });
  }

  roundOver(round, result) {
    this.round = null;
    this.gst = 3;
    this.roundsPlayed++;
    this.crown = result.winner ? result.winner.index + 1 : 0;
    this.ledger.push({ round: this.roundsPlayed, ...result, winner: result.winner ? result.winner.index + 1 : 0 });
    for (const s of round.states) this.ctx.recordRound(this, s, result.winner === s, s.paid, result.pot);
    const line = result.winner && result.winner.player.isRobot ? robots.winnerLine(this.ctx.rng) : null;
    if (line) {
      const p = result.winner.player;
      this.broadcast('SENDMSG', { msg: line, type: 'NORMAL', senderId: p.id, un: p.name, roomId: this.id });
    }
    this.timer(NEXT_ROUND_DELAY, () => {
      this.gst = 0;
      if (this.mode === 'T') this.ctx.tournamentStep(this);
      else this.robotsCome();
      this.changed();
    });
  }

  // --- robots ---
  robotsCome() {
    if (!this.ctx.robotsLeave) return;
    for (const p of this.players()) {
      if (p.isRobot && (p.chips < this.boot * 10 || this.ctx.rng.chance(0.08))) this.unseat(p, '');
    }
  }

  scheduleFill() {
    if (this.mode === 'P' || this.fillTimer || this.closed || !this.ctx.robotsArrive) return;
    if (this.mode === 'T' && this.tournamentStarted) return;
    const target = this.mode === 'T' ? this.seats.length : this.seats.length - 1;
    if (this.players().length >= target || this.freeSeat() < 0) return;
    this.fillTimer = this.timer(this.ctx.rng.int(1500, 3000), () => {
      this.fillTimer = null;
      if (!this.ctx.robotsArrive) return;
      const free = this.seats.map((p, i) => (p ? -1 : i)).filter((i) => i >= 0);
      if (free.length === 0 || this.players().length >= target) return;
      const celebrity = this.hasCelebrity && !this.players().some((p) => p.rtype === 'C');
      const robot = robots.createRobot(this.ctx.rng, this.boot, celebrity);
      if (this.mode === 'T') robot.chips = this.buyIn;
      this.seat(robot, this.ctx.rng.pick(free));
      this.changed();
    });
  }

  // --- messages and timers ---
  broadcast(en, data, except) {
    for (const session of this.humanSessions()) if (session !== except) session.send(en, data);
  }

  sendTo(player, en, data, opts) {
    if (player.session) player.session.send(en, data, opts);
  }

  timer(ms, fn) {
    const handle = this.ctx.clock.after(ms, () => {
      this.timers.delete(handle);
      if (!this.closed) fn();
    });
    this.timers.add(handle);
    return handle;
  }

  close() {
    this.closed = true;
    if (this.round) this.round.stop();
    this.round = null;
    for (const handle of this.timers) this.ctx.clock.cancel(handle);
    this.timers.clear();
    this.ctx.tableClosed(this);
  }

  summary() {
    return {
      id: this.id, mode: this.mode, boot: this.boot, gst: this.gst, pot: this.round ? this.round.pot : 0,
      seats: this.seats.map((p) => (p && { id: p.id, name: p.name, chips: p.chips, isRobot: p.isRobot, rtype: p.rtype })),
      watchers: [...this.watchers].map((s) => s.uid),
      ledger: this.ledger,
      anomalies: this.anomalies,
    };
  }
}

module.exports = { Table };
