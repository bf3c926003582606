// The browser build played in headless Chromium: the autopilot completes day 1 and the page
// shows its report; a screenshot of day 1 in play is not blank; a second load with the same
// browser profile goes on with day 2 and the money kept. Prints the figures of the page
// (download size, page load to first frame, frame times) as JSON lines starting "figure".
//   node tests/web/browser_test.js BUILD_WEB_DIR OUT_DIR
// playwright-core comes from NODE_PATH (scripts/web installs it); the browser is Debian's.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {chromium} = require('playwright-core');

const [root, outDir] = process.argv.slice(2);
const kBrowserFlags = ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
const kRunMs = 600000;  // a generous bound on one page's run; the run itself decides how long it takes
const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.json': 'application/json'};
// A repeatable run: every frame the same step, many of them in each of the browser's frames.
const kQuery = 'autoplay=1&days=1&fixed-dt=0.033333';

let passed = 0;
let failed = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (ok) passed++;
  else failed++;
}

// The build folder on a port of 127.0.0.1 that the system picks; nothing outside it is served.
function serve(folder) {
  const base = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.resolve(base, '.' + (name === '/' ? '/index.html' : name));
    if (!file.startsWith(base + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
      'Content-Length': fs.statSync(file).size,
    });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Distinct colours of an 8-bit RGB or RGBA PNG, as Chromium writes its screenshots.
function distinctColours(png) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString('ascii', offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const previous = Buffer.alloc(stride);
  const row = Buffer.alloc(stride);
  const colours = new Set();
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? row[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      let predictor = 0;
      if (filter === 1) predictor = a;
      else if (filter === 2) predictor = b;
      else if (filter === 3) predictor = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[i] = (line[i] + predictor) & 0xff;
    }
    for (let x = 0; x < width; x += 2) colours.add(row.readUIntBE(x * channels, 3));
    row.copy(previous);
  }
  return colours.size;
}

// One page load with the profile: waits for the run's end and returns its report and figures.
async function play(profile, url, onPlaying) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args: kBrowserFlags,
    viewport: {width: 360, height: 640},  // a phone's size; fewer pixels for the software GPU to fill
  });
  const page = context.pages()[0] || await context.newPage();
  const lines = [];
  page.on('console', message => lines.push(message.text()));
  page.on('pageerror', error => lines.push('page error: ' + error.message));
  const bytes = {};
  page.on('response', async response => {
    const name = path.basename(new URL(response.url()).pathname);
    if (/\.(wasm|data|js)$/.test(name)) bytes[name] = Number(response.headers()['content-length'] || 0);
  });
  await page.goto(url);
  await page.waitForFunction(() => Module.firstFrameMs !== undefined, null, {timeout: 120000});
  const firstFrameMs = await page.evaluate(() => Module.firstFrameMs);
  if (onPlaying) await onPlaying(page, lines);
  await page.waitForSelector('body[data-finished="1"]', {state: 'attached', timeout: kRunMs});
  // The last commit's copy to the browser's storage must end before the browser closes.
  await page.waitForFunction(() => !Module.storageSync || !Module.storageSync.running, null, {timeout: 30000});
  const text = await page.textContent('#report');
  await context.close();
  let report = null;
  try {
    report = JSON.parse(text);
  } catch (e) {
    console.log(lines.slice(-40).join('\n'));
  }
  return {report, firstFrameMs, bytes, lines};
}

// Day 1 in play: once the level document has arrived and the game scene has run a while.
async function screenshotInPlay(page, lines) {
  const start = Date.now();
  while (!lines.some(line => line.includes('level document received')) && Date.now() - start < 120000)
    await page.waitForTimeout(200);
  await page.waitForTimeout(3000);
  const png = await page.screenshot({path: path.join(outDir, 'day1.png')});
  const colours = distinctColours(png);
  check(colours >= 50, `the screenshot of day 1 in play is not blank (${colours} colours)`);
}

async function main() {
  fs.mkdirSync(outDir, {recursive: true});
  const server = await serve(root);
  const origin = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'washday-profile-'));
  try {
    const first = await play(profile, `${origin}?${kQuery}`, screenshotInPlay);
    const r1 = first.report || {};
    fs.writeFileSync(path.join(outDir, 'day1_report.json'), JSON.stringify(r1, null, 1));
    check(r1.exit === 'days' && r1.days_completed === 1, `the autopilot completes day 1 (exit ${r1.exit})`);
    check((r1.errors || []).length === 0, `no errors in the run (${JSON.stringify(r1.errors || [])})`);
    const save1 = r1.save || {};
    check(save1.data_day_index === 1, `day 2 is next (data_day_index ${save1.data_day_index})`);

    // A reload with the same profile and no autopilot: the game scene of day 2 with the money kept. Its requests
    // (the tracking check's time-out, the level document) take wall time, so the run plays in real time, for
    // long enough however fast the frames are.
    const second = await play(profile, `${origin}?seconds=20`);
    const r2 = second.report || {};
    const save2 = r2.save || {};
    check(r2.scene === 'game' && save2.data_day_index === 1, `the reload plays day 2 (scene ${r2.scene})`);
    check(save2.data_money === save1.data_money && save1.data_money > 0,
          `the money is kept across the reload (${save1.data_money} then ${save2.data_money})`);

    const total = Object.values(first.bytes).reduce((a, b) => a + b, 0);
    const figures = {
      download_bytes: first.bytes, download_total_mb: +(total / 1048576).toFixed(2),
      first_frame_ms: Math.round(first.firstFrameMs), reload_first_frame_ms: Math.round(second.firstFrameMs),
      day1_frame_ms: r1.frame_ms, day1_frames: r1.frames, day1_sim_seconds: r1.sim_seconds,
      day1_wall_seconds: r1.wall_seconds,
    };
    console.log('figure ' + JSON.stringify(figures));
    fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 1));
  } finally {
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch(error => {
  console.log('FAILED: ' + (error && error.stack || error));
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
