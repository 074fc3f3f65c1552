'use strict';
// Entry point: node devserver --port PORT --host HOST --data DIR [--config FILE] [--test] [--seed N] [--speed F]
const { parseArgs } = require('./args');
const { loadSettings } = require('./settings');
const { startServer } = require('./server');

async function main() {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
    options.settings = loadSettings(options.config);
  } catch (e) {
    console.error(`devserver: ${e.message}`);
    console.error('usage: node devserver --port PORT --host HOST --data DIR [--config FILE] [--test] [--seed N] [--speed F]');
    process.exit(2);
  }
  const server = await startServer(options);
  console.log(`devserver listening on ${options.host}:${server.port}${options.test ? ' (test mode)' : ''}`);
  let stopping = false;
  const stop = async () => {
    if (stopping) return;
    stopping = true;
    await server.close();
    process.exit(0);
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

main().catch((e) => {
  console.error(`devserver: ${e.message}`);
  process.exit(1);
});
