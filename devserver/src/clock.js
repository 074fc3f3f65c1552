'use strict';
// Timers scaled by the speed factor, all cancellable at once when the server stops.
class Clock {
  constructor(speed = 1) {
    this.speed = speed > 0 ? speed : 1;
    this.timers = new Set();
    this.dayOffset = 0;
  }

  // Runs fn after `ms` game milliseconds; returns a handle for cancel().
  after(ms, fn) {
    const handle = setTimeout(() => {
      this.timers.delete(handle);
      try {
        fn();
      } catch (e) {
        // A fault in one table's timer must not take the whole server down.
        console.error('devserver: timer failed', e);
      }
    }, Math.max(0, ms / this.speed));
    this.timers.add(handle);
    return handle;
  }

  cancel(handle) {
    if (!handle) return;
    clearTimeout(handle);
    this.timers.delete(handle);
  }

  scaled(ms) {
    return Math.round(ms / this.speed);
  }

  now() {
    return Date.now() + this.dayOffset * 86400000;
  }

  // Calendar day (UTC) as YYYY-MM-DD, shifted by the test mode's day offset.
  today(deltaDays = 0) {
    return new Date(this.now() + deltaDays * 86400000).toISOString().slice(0, 10);
  }

  stop() {
    for (const handle of this.timers) clearTimeout(handle);
    this.timers.clear();
  }
}

module.exports = { Clock };
