'use strict';
// Request values arrive as JSON strings ("true", "12"); these read them leniently and safely.
function flag(v) {
  return v === true || v === 'true' || v === '1' || v === 1;
}

function int(v) {
  const n = typeof v === 'number' ? v : typeof v === 'string' && /^-?\d{1,10}$/.test(v.trim()) ? Number(v) : NaN;
  return Number.isSafeInteger(n) ? n : NaN;
}

function text(v) {
  return typeof v === 'string' ? v : typeof v === 'number' ? String(v) : '';
}

module.exports = { flag, int, text };
