'use strict';
// Command line: --port PORT --host HOST --data DIR [--config FILE] [--test] [--seed N] [--speed F]
function parseArgs(argv) {
  const options = { port: 8007, host: '127.0.0.1', data: null, config: null, test: false, seed: undefined, speed: 1 };
  const valueOf = (i, name) => {
    if (i + 1 >= argv.length) throw new Error(`${name} needs a value`);
    return argv[i + 1];
  };
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    switch (arg) {
      case '--port': {
        const port = Number(valueOf(i++, arg));
        if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error('--port: not a port number');
        options.port = port;
        break;
      }
      case '--host':
        options.host = valueOf(i++, arg);
        break;
      case '--data':
        options.data = valueOf(i++, arg);
        break;
      case '--config':
        options.config = valueOf(i++, arg);
        break;
      case '--test':
        options.test = true;
        break;
      case '--seed': {
        const seed = Number(valueOf(i++, arg));
        if (!Number.isInteger(seed)) throw new Error('--seed: not a whole number');
        options.seed = seed;
        break;
      }
      case '--speed': {
        const speed = Number(valueOf(i++, arg));
        if (!(speed > 0) || !Number.isFinite(speed)) throw new Error('--speed: must be a positive number');
        options.speed = speed;
        break;
      }
      default:
        throw new Error(`unknown argument ${arg}`);
    }
  }
  if (!options.data) throw new Error('--data DIR is required');
  if ((options.seed !== undefined || options.speed !== 1) && !options.test) {
    throw new Error('--seed and --speed are test-mode switches: add --test');
  }
  return options;
}

module.exports = { parseArgs };
