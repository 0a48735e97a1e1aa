#!/usr/bin/env node
// Serves the browser build on this machine only (127.0.0.1), for `make web-play` and the
// browser tests:   node scripts/web/serve.mjs build-web [--port N]
// Files are served from the folder as they are, wasm with its own type so the browser compiles
// it while it downloads; nothing outside the folder and nothing but regular files.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// The file under one of the folders that a request's path names, or null. MOUNTS maps a path
// prefix ("/", "/scenarios/") to a folder.
function fileFor(mounts, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const prefix = Object.keys(mounts).filter((p) => decoded.startsWith(p)).sort((a, b) => b.length - a.length)[0];
  if (!prefix) return null;
  const root = path.resolve(mounts[prefix]);
  let file = path.resolve(root, '.' + path.posix.normalize('/' + decoded.slice(prefix.length)));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    if (fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    return fs.statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

/// Starts serving MOUNTS on 127.0.0.1 (port 0: any free one); resolves to { server, url }.
export function serve(mounts, port = 0) {
  const server = http.createServer((request, response) => {
    const file = request.method === 'GET' || request.method === 'HEAD'
      ? fileFor(mounts, new URL(request.url, 'http://localhost').pathname) : null;
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
      'Content-Length': fs.statSync(file).size,
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') response.end();
    else fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const folder = args.find((a, i) => !a.startsWith('--') && args[i - 1] !== '--port');
  const portAt = args.indexOf('--port');
  const port = portAt >= 0 ? Number(args[portAt + 1]) : 8080;
  if (!folder || !fs.existsSync(path.join(folder, 'index.html')) || !Number.isInteger(port)) {
    console.error('usage: serve.mjs FOLDER [--port N]   (FOLDER holds index.html: run make web first)');
    process.exit(2);
  }
  let served;
  try {
    served = await serve({ '/': folder }, port);
  } catch (error) {
    if (error.code !== 'EADDRINUSE') throw error;
    served = await serve({ '/': folder }, 0); // the usual port is taken: any free one will do
  }
  console.log(`Novela is served at ${served.url} (Ctrl+C stops it)`);
}
