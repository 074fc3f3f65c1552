'use strict';
// The tables of the server and the room and round requests: finding, creating, joining, sitting,
// standing, switching, leaving, tournaments, and the moves that go to a table's round.
const { Table } = require('./table');
const { flag, int, text } = require('./fields');

const KNOCKOUT_BOOTS = 10;
const BOOTS_TO_PLAY = 100;

class Lobby {
  constructor({ settings, store, hub, clock, rng, progress }) {
    this.settings = settings;
    this.store = store;
    this.hub = hub;
    this.clock = clock;
    this.rng = rng;
    this.progress = progress;
    this.tables = new Map();
    // Test mode may hold robots still: no robot sits down, or none leaves between rounds.
    this.robotsArrive = true;
    this.robotsLeave = true;
  }

  holdRobots({ arrive = this.robotsArrive, leave = this.robotsLeave }) {
    this.robotsArrive = arrive;
    this.robotsLeave = leave;
    if (arrive) for (const t of this.tables.values()) t.scheduleFill();
  }

  // --- what tables ask of the server ---
  sessionResult(player) {
    const user = this.store.user(player.id);
    return user ? user.chips - player.accountAtJoin : 0;
  }

  recordRound(table, state, won, paid, pot) {
    const p = state.player;
    if (p.isRobot) {
      p.stats.roundP++;
      if (won) p.stats.roundW++;
      p.stats.aWinC += won ? pot - paid : -paid;
      return;
    }
    const atTable = !state.left && p.session && p.session.table === table ? table : null;
    this.progress.afterRound(p, { won, paid, pot, cards: state.cards, table: atTable });
  }

  tableClosed(table) {
    this.tables.delete(table.id);
    for (const session of table.humanSessions()) session.table = null;
  }

  // Between tournament rounds: the boot doubles every two rounds, short stacks are knocked out,
  // and the last player standing wins five buy-ins.
  tournamentStep(table) {
    if (table.roundsPlayed % 2 === 0) table.boot *= 2;
    for (const p of table.players()) if (p.chips < KNOCKOUT_BOOTS * table.boot) table.unseat(p, '');
    const left = table.players();
    if (table.tournamentStarted && left.length === 1) {
      const winner = left[0];
      if (!winner.isRobot) this.progress.credit(winner.id, table.buyIn * 5);
      table.unseat(winner, '');
    }
  }

  // --- joining ---
  humanPlayer(session, user, stack) {
    return {
      id: user.id, name: user.uname, isRobot: false, rtype: 'N', chips: stack, session, accountAtJoin: user.chips,
    };
  }

  // The highest boot that leaves the player a hundred boots to play with.
  publicBoot(chips) {
    const boots = [...this.settings.publicBoots].sort((a, b) => a - b);
    let chosen = null;
    for (const b of boots) if (chips >= b * BOOTS_TO_PLAY) chosen = b;
    if (chosen === null && chips >= boots[0]) chosen = boots[0];
    return chosen;
  }

  findTable(mode, boot, buyIn, exclude) {
    for (const t of this.tables.values()) {
      if (t.mode !== mode || t.boot !== boot || t.closed || t === exclude || t.freeSeat() < 0) continue;
      if (mode === 'T' && (t.tournamentStarted || t.buyIn !== buyIn)) continue;
      return t;
    }
    return this.newTable({ mode, boot, buyIn });
  }

  newTable(opts) {
    const table = new Table(this, opts);
    this.tables.set(table.id, table);
    return table;
  }

  // Leaves whatever table the session is at, from a seat or from watching.
  leaveTable(session, reason = '') {
    const table = session.table;
    if (!table) return;
    if (session.player && table.seatOf(session.player) >= 0) table.unseat(session.player, reason);
    else table.unwatch(session);
    session.table = null;
    session.player = null;
  }

  sitAt(session, table, player, reply, extra = {}) {
    session.player = player;
    table.seat(player, table.freeSeat());
    session.send(reply, { ...table.describe(), ...extra });
    table.changed();
  }

  play(session, user, data) {
    const mode = text(data.mode);
    if (mode !== 'N' && mode !== 'T') return refuse(session, 'PLAY', 'unknown mode');
    this.leaveTable(session);
    if (mode === 'N') {
      const boot = this.publicBoot(user.chips);
      if (boot === null) return refuse(session, 'PLAY', "you don't have enough chips to play");
      return this.sitAt(session, this.findTable('N', boot, 0), this.humanPlayer(session, user, user.chips), 'PLAY');
    }
    const buyIn = int(data.buyin);
    if (!this.settings.tableBuyIns.includes(buyIn)) return refuse(session, 'PLAY', 'not a tournament buy-in');
    const cost = buyIn + Math.floor(buyIn / 25);
    if (user.chips < cost) return refuse(session, 'PLAY', "you don't have enough chips to play");
    const table = this.findTable('T', Math.max(1, Math.floor(buyIn / 50)), buyIn);
    this.progress.credit(user.id, -cost);
    const player = this.humanPlayer(session, user, buyIn);
    player.accountAtJoin = user.chips;
    this.sitAt(session, table, player, 'PLAY');
  }

  privateTable(session, user, data) {
    const boot = int(data.bv);
    if (!this.settings.privateBuyIns.includes(boot)) return refuse(session, 'PRR', 'not a private table boot');
    if (user.chips < boot) return refuse(session, 'PRR', "you don't have enough chips to play");
    this.leaveTable(session);
    this.sitAt(session, this.newTable({ mode: 'P', boot }), this.humanPlayer(session, user, user.chips), 'PRR');
  }

  joinById(session, user, data) {
    const table = this.tables.get(text(data.roomId));
    if (!table || table.closed) return refuse(session, 'JRB', 'this table is closed');
    if (table === session.table) return session.send('JRB', table.describe());
    if (table.mode === 'T') return refuse(session, 'JRB', 'tournament tables cannot be joined');
    this.leaveTable(session);
    const wantsSeat = data.isSubscribe === undefined || flag(data.isSubscribe);
    if (wantsSeat && table.freeSeat() >= 0 && user.chips >= table.boot) {
      return this.sitAt(session, table, this.humanPlayer(session, user, user.chips), 'JRB');
    }
    table.watch(session);
    session.send('JRB', table.describe());
    table.changed();
  }

  // A watcher takes a chosen seat.
  sitDown(session, user, data) {
    const table = session.table;
    const index = int(data.sno) - 1;
    if (!table || !table.watchers.has(session)) return refuse(session, 'SR', 'watch a table first');
    if (table.mode === 'T') return refuse(session, 'SR', 'not at a tournament table');
    if (index < 0 || index >= table.seats.length || table.seats[index]) return refuse(session, 'SR', 'that seat is taken');
    if (user.chips < table.boot) return refuse(session, 'SR', "you don't have enough chips to play");
    const player = this.humanPlayer(session, user, user.chips);
    session.player = player;
    table.seat(player, index);
    session.send('SR', {
      ...table.describe(), id: user.id, sno: index + 1, un: user.uname, isScrb: true, isJoin: true, ip: '', port: 0,
    });
    table.changed();
  }

  // A seated player stands up and watches.
  standUp(session, user) {
    const table = session.table;
    const player = session.player;
    if (!table || !player || table.seatOf(player) < 0) return refuse(session, 'USR', 'not seated');
    if (table.mode === 'T') return refuse(session, 'USR', 'not at a tournament table');
    const index = table.seatOf(player);
    table.seats[index] = null;
    session.player = null;
    table.watchers.add(session);
    const record = table.watcherRecord(session);
    session.send('USR', { ...record, sno: index + 1, crown_seat: table.crown });
    table.broadcast('RU', { sno: index + 1, id: user.id, winC: 0, rtype: '', crown_seat: table.crown }, session);
    table.broadcast('NU', record, session);
    const state = table.round && table.round.state(player);
    if (state) table.round.leave(state);
    table.changed();
  }

  leave(session) {
    if (!session.table) return refuse(session, 'RU', 'not at a table');
    this.leaveTable(session);
  }

  switchTable(session, user) {
    const old = session.table;
    if (!old || !session.player || old.mode !== 'N') {
      return refuse(session, 'SWITCH', 'only a seated player of a public table can switch');
    }
    this.leaveTable(session, 'switch');
    const fresh = this.store.user(user.id);
    const boot = this.publicBoot(fresh.chips);
    if (boot === null) return refuse(session, 'SWITCH', "you don't have enough chips to play");
    const table = this.findTable('N', boot, 0, old.closed ? null : old);
    session.player = this.humanPlayer(session, fresh, fresh.chips);
    table.seat(session.player, table.freeSeat());
    session.send('SWITCH', table.describe(), { msg: 'switched to a new table' });
    table.changed();
  }

  tableUserInfo(session, data) {
    const table = session.table;
    const index = int(data.sno) - 1;
    const p = table && table.seats[index];
    if (!p) return refuse(session, 'TUI', 'no player on that seat');
    if (p.isRobot) {
      const s = p.stats;
      return session.send('TUI', {
        sno: index + 1, id: p.id, un: p.name, chips: p.chips, roundP: s.roundP, roundW: s.roundW, aWinC: s.aWinC, cli: s.cli,
      });
    }
    const u = this.store.user(p.id);
    if (!u) return refuse(session, 'TUI', 'no player on that seat');
    session.send('TUI', {
      sno: index + 1, id: p.id, un: u.uname, chips: p.chips, roundP: u.rounds_played, roundW: u.rounds_won,
      aWinC: u.chips_won, cli: u.level,
    });
  }

  // --- the round ---
  roundState(session) {
    const table = session.table;
    const round = table && table.round;
    return round && session.player ? round.state(session.player) : null;
  }

  move(session, data) {
    const state = this.roundState(session);
    if (!state) return refuse(session, 'SM', 'not playing this round');
    const m = {
      double: flag(data.doubleBet), pack: flag(data.pack), show: flag(data.show), sideShow: flag(data.side_show),
    };
    const error = session.table.round.move(state, m, () => session.send('SM', { sno: state.index + 1 }));
    if (error) refuse(session, 'SM', error);
  }

  see(session) {
    const state = this.roundState(session);
    const error = state ? session.table.round.see(state) : 'not playing this round';
    if (error) refuse(session, 'SHOW_CARD', error);
  }

  sideShowAnswer(session, data) {
    const state = this.roundState(session);
    const accepted = flag(data.isSideShowAccepted);
    const error = state ? session.table.round.answerSideShow(state, accepted) : 'not playing this round';
    if (error) refuse(session, 'SIDE_SHOW_REQUEST_PROCESS', error);
  }

  pack(session) {
    const state = this.roundState(session);
    if (!state || !state.active) return refuse(session, 'PACK', 'not playing this round');
    session.table.round.fold(state);
  }

  // The moves of the round under way, the last "msc" of them (all when it is not a number).
  lastMoves(session, data) {
    const round = session.table && session.table.round;
    const moves = round ? round.moves : [];
    const count = int(data.msc);
    session.send('GLM', { ms: count >= 0 ? moves.slice(Math.max(0, moves.length - count)) : moves });
  }

  robotById(id) {
    for (const t of this.tables.values()) for (const p of t.players()) if (p.isRobot && p.id === id) return p;
    return null;
  }

  stop() {
    for (const t of [...this.tables.values()]) t.close();
  }
}

function refuse(session, en, msg) {
  session.send(en, { msg }, { err: true, msg });
}

module.exports = { Lobby, refuse };
