// SPDX-License-Identifier: GPL-3.0-or-later
// The game in a real browser (Debian's chromium, headless), at the address scripts/web --serve
// gives: node browser_test.mjs URL MENU_BMP SHOTS_DIR. The menu's picture must equal MENU_BMP
// (the simulator's shot of the same state) pixel for pixel, and the page must show it enlarged
// by the largest whole factor; the canvas at each step is written to SHOTS_DIR as a PNG file,
// for the shell to compare and for people to look at.
import fs from "node:fs";
import { createRequire } from "node:module";

// puppeteer-core lives outside the checkout, in the folder NODE_PATH names.
const require = createRequire(`${process.env.NODE_PATH}/`);
const puppeteer = require("puppeteer-core");

const [url, menuBmp, shots] = process.argv.slice(2);
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const failures = [];
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
}

// The simulator's shot: an 8-bit BMP, bottom-up, its palette in blue-green-red order.
function bmpPixels(path) {
  const file = fs.readFileSync(path);
  const offset = file.readUInt32LE(10), width = file.readInt32LE(18), height = file.readInt32LE(22);
  const palette = 14 + file.readUInt32LE(14);
  const rgb = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const index = file[offset + (height - 1 - y) * width + x];
      for (let c = 0; c < 3; c++) rgb[(y * width + x) * 3 + c] = file[palette + index * 4 + 2 - c];
    }
  }
  return rgb;
}

const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox"],
});
const origin = new URL(url).origin;
const outside = [];
const errors = [];
async function openPage(width, height) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  page.on("request", request => {
    const address = request.url();
    if (!address.startsWith(origin) && !address.startsWith("data:")) outside.push(address);
  });
  page.on("console", message => { if (message.type() === "error") errors.push(message.text()); });
  page.on("pageerror", error => errors.push(error.message));
  // Counts the page's animation frames: the game's loop asks for one before each frame.
  await page.evaluateOnNewDocument(() => {
    // A Czech browser: the game speaks the browser's language, and the simulator's shot is Czech.
    Object.defineProperty(navigator, "languages", { get: () => ["cs-CZ"] });
    window.framesAsked = 0;
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = callback => { window.framesAsked++; return request(callback); };
  });
  return page;
}

const canvasRgb = page => page.evaluate(() => {
  const data = document.getElementById("canvas").getContext("2d").getImageData(0, 0, 320, 200).data;
  const rgb = [];
  for (let i = 0; i < data.length; i += 4) rgb.push(data[i], data[i + 1], data[i + 2]);
  return rgb;
});
const differing = (a, b) => {
  let count = 0;
  for (let i = 0; i < a.length; i += 3) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) count++;
  }
  return count;
};
async function waitFor(page, condition, ms, what) {
  const end = Date.now() + ms;
  for (;;) {
    if (await condition()) { check(true, what); return true; }
    if (Date.now() > end) { check(false, what); return false; }
    await sleep(100);
  }
}
const iniText = page => page.evaluate(() => {
  try { return Module.FS.readFile("/home/web_user/.config/Voxmarra/Quillox.ini", { encoding: "utf8" }); }
  catch (error) { return ""; }
});
// The texts of the replays the browser keeps, by name.
const replayTexts = page => page.evaluate(() => {
  const folder = "/home/web_user/.local/share/Quillox/replays";
  try {
    return Module.FS.readdir(folder).filter(name => name.endsWith(".txt")).sort()
      .map(name => Module.FS.readFile(`${folder}/${name}`, { encoding: "utf8" }));
  } catch (error) { return []; }
});
// The canvas as the page holds it, 320 × 200, as a PNG file.
async function shoot(page, name) {
  const data = await page.evaluate(() => document.getElementById("canvas").toDataURL("image/png"));
  fs.writeFileSync(`${shots}/${name}.png`, Buffer.from(data.split(",")[1], "base64"));
}
// The loudest sample the page sent to the speakers over the next `ms` (SDL's sound reaches the
// browser through one script node; its output is read after SDL fills it).
async function soundPeak(page, ms) {
  await page.evaluate(() => {
    const node = Module.SDL2.audio.scriptProcessorNode;
    if (!node.measured) {
      const mix = node.onaudioprocess;
      node.onaudioprocess = event => {
        mix(event);
        for (const v of event.outputBuffer.getChannelData(0)) window.peak = Math.max(window.peak, Math.abs(v));
      };
      node.measured = true;
    }
    window.peak = 0;
  });
  await sleep(ms);
  return page.evaluate(() => window.peak);
}
// The page again with `ini` as the settings file the browser keeps, through the logo to the menu.
async function reopenWithSettings(page, ini, menu, what) {
  await page.evaluate(text => new Promise(resolve => {
    Module.FS.writeFile("/home/web_user/.config/Voxmarra/Quillox.ini", text);
    Module.FS.syncfs(false, resolve);
  }), ini);
  await page.reload();
  await waitFor(page, async () => (await canvasRgb(page)).some(v => v > 0), 10000, `the logo shows ${what}`);
  await press(page, "Space");
  await waitFor(page, async () => differing(await canvasRgb(page), menu) === 0, 10000, `the menu ${what}`);
}
// A frame or more between keys, as the game turns a help page on a key's release.
async function press(page, key, times = 1, gap = 300) {
  for (let i = 0; i < times; i++) { await page.keyboard.press(key); await sleep(gap); }
}

try {
  const menu = bmpPixels(menuBmp);
  const page = await openPage(1280, 800);
  await page.goto(url);
  check(await page.title() === "Quillox", "the page's title is Quillox");

  // The logo first (anything but black), then, after Space, the menu exactly as the simulator
  // shows it.
  await waitFor(page, async () => (await canvasRgb(page)).some(v => v > 0), 10000, "the logo shows");
  check(differing(await canvasRgb(page), menu) > 1000, "the logo is not the menu");
  await shoot(page, "logo");
  await press(page, "Space");
  await waitFor(page, async () => differing(await canvasRgb(page), menu) === 0, 10000,
                "the menu equals the simulator's shot");
  await shoot(page, "menu-1280x800");
  const box = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return [r.width, r.height, r.left, r.top];
  });
  check(box.join() === "1280,800,0,0", `1280 × 800 shows the picture at 4× (${box.join()})`);
  check(await page.evaluate(() => document.getElementById("sound").hidden),
        "the line about sound goes at the first key");

  // A table whose last row anyone beats, stored in the browser: a reload finds it.
  await page.evaluate(() => new Promise(resolve => {
    Module.FS.writeFile("/home/web_user/.config/Voxmarra/Quillox.ini", "[Quillox]\nscore5_points=0\n");
    Module.FS.syncfs(false, resolve);
  }));
  const seeded = await iniText(page);
  await page.reload();
  await waitFor(page, async () => (await iniText(page)) === seeded, 10000,
                "a reload finds the settings file the browser stored");
  await waitFor(page, async () => (await canvasRgb(page)).some(v => v > 0), 10000, "the logo shows again");
  await press(page, "Space");
  await waitFor(page, async () => differing(await canvasRgb(page), menu) === 0, 10000, "the menu again");

  // A game: Enter starts it, Space launches the ball, bricks break until the ball is lost.
  const beforeGame = await canvasRgb(page);
  await press(page, "Enter");
  await sleep(2000);
  const atStart = await canvasRgb(page);
  check(differing(atStart, beforeGame) > 10000, "Enter starts a game");
  await shoot(page, "play");
  const pageKeysScroll = await page.evaluate(() => window.scrollY);
  await page.keyboard.down("Space");
  await sleep(300);
  await page.keyboard.up("Space");
  check(pageKeysScroll === 0 && await page.evaluate(() => window.scrollY) === 0, "keys never scroll the page");
  await sleep(1500);
  await shoot(page, "play-ball");
  // The bricks' rows: what changed there beyond a ball's few pixels is bricks gone.
  const brickRows = rgb => rgb.slice(0, 320 * 100 * 3);
  await waitFor(page, async () => differing(brickRows(await canvasRgb(page)), brickRows(atStart)) > 400,
                20000, "the ball breaks bricks");
  // Balls launched until the last is lost: the game ends in the name entry, whose "NAPIŠ SVÉ
  // JMÉNO:" is the widest line on a light blue brush (the level's box is half as wide).
  const nameEntry = rgb => {
    for (let y = 0; y < 200; y++) {
      let count = 0;
      for (let i = y * 960; i < (y + 1) * 960; i += 3) {
        if (rgb[i] === 152 && rgb[i + 1] === 152 && rgb[i + 2] === 224) count++;
      }
      if (count > 90) return true;
    }
    return false;
  };
  await waitFor(page, async () => {
    await press(page, "Space", 1, 0);
    return nameEntry(await canvasRgb(page));
  }, 120000, "the game ends in the name entry");
  await shoot(page, "name-entry");
  await press(page, "Backspace", 7);
  for (const key of ["J", "A", "N"]) await press(page, key);
  await press(page, "Enter");
  await waitFor(page, async () => /JAN/.test(await iniText(page)), 5000, "the name is stored in the table");
  await shoot(page, "table");
  await waitFor(page, async () => (await replayTexts(page)).some(text => /JAN/.test(text)), 5000,
                "the game's replay is kept with the name");

  // Out of sight, the game asks for no frames and its music pauses; back in sight, both go on.
  await press(page, "Escape");
  await sleep(500);
  const heard = await soundPeak(page, 1000);
  check(heard > 0.05, `the menu's music sounds (peak ${heard.toFixed(3)})`);
  const other = await browser.newPage();
  await other.bringToFront();
  await sleep(500);
  const hidden = await page.evaluate(() => document.hidden);
  const asked = await page.evaluate(() => window.framesAsked);
  const heardHidden = await soundPeak(page, 1500);
  const askedHidden = (await page.evaluate(() => window.framesAsked)) - asked;
  check(hidden && askedHidden <= 1, `a hidden tab asks for no frames (hidden ${hidden}, ${askedHidden} asked)`);
  check(heardHidden === 0, `a hidden tab is silent (peak ${heardHidden})`);
  await other.close();
  await page.bringToFront();
  await sleep(500);
  const heardShown = await soundPeak(page, 1000);
  const askedShown = (await page.evaluate(() => window.framesAsked)) - asked;
  check(askedShown > 20, `the tab in sight again runs its frames (${askedShown})`);
  check(heardShown > 0.05, `the music goes on in sight (peak ${heardShown.toFixed(3)})`);

  // A reload, or another tab, finds the table kept, and its games.
  const stored = await iniText(page);
  const replays = JSON.stringify(await replayTexts(page));
  await page.reload();
  await waitFor(page, async () => (await iniText(page)) === stored && /JAN/.test(stored), 10000,
                "a reload finds the table with the name");
  await waitFor(page, async () => JSON.stringify(await replayTexts(page)) === replays, 10000,
                "a reload finds the replays kept");
  await press(page, "Space");
  await sleep(4000);
  await press(page, "ArrowDown", 2);
  await press(page, "Enter");
  await sleep(1000);
  await shoot(page, "table-after-reload");
  // Up chooses the last row, JAN's; Enter plays its game again, Esc comes back to the table.
  const table = await canvasRgb(page);
  await press(page, "ArrowUp");
  await press(page, "Enter");
  await sleep(1500);
  check(differing(await canvasRgb(page), table) > 10000, "the row's game plays again after a reload");
  await shoot(page, "replay-after-reload");
  await press(page, "Escape");
  // The table again, its last row highlighted.
  await waitFor(page, async () => differing(await canvasRgb(page), table) < 5000, 10000,
                "Esc goes back to the table");
  await sleep(500);
  check(JSON.stringify(await replayTexts(page)) === replays && (await iniText(page)) === stored,
        "watching changes no replay and no setting");

  // The settings screen: a value stepped and saved on leaving it.
  await press(page, "Escape");
  await sleep(500);
  await press(page, "ArrowUp");
  await press(page, "Enter");
  await sleep(1500);
  const beforeSettings = await iniText(page);
  await press(page, "ArrowDown");
  await press(page, "Enter");
  await sleep(300);
  await shoot(page, "settings");
  await press(page, "Escape");
  await waitFor(page, async () => (await iniText(page)) !== beforeSettings, 5000,
                "leaving the settings saves the value changed");

  // The help pages.
  await sleep(1000);
  await press(page, "ArrowDown", 2);
  await press(page, "Enter");
  await sleep(1500);
  await shoot(page, "help");

  // Mouse play: the page keeps the pointer during play and gives it back on Esc.
  await reopenWithSettings(page, "[Quillox]\novladani=1\n", menu, "for mouse play");
  const pointerKept = () => page.evaluate(() => document.pointerLockElement === document.getElementById("canvas"));
  check(!(await pointerKept()), "the menu leaves the pointer free");
  // A mouse player's pointer is over the picture; a browser locks it only at a key or click.
  await press(page, "Enter");
  await page.mouse.move(640, 400);
  await page.mouse.move(650, 400);
  await waitFor(page, async () => {
    await page.mouse.click(650, 400);
    return pointerKept();
  }, 5000, "mouse play keeps the pointer");
  await press(page, "Escape");
  await waitFor(page, async () => !(await pointerKept()), 5000, "Esc gives the pointer back");
  await page.close();

  // A browser that refuses storage: the game plays all the same, and the page says once that
  // nothing will be kept.
  const refused = await openPage(1280, 800);
  await refused.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = () => { throw new DOMException("storage refused", "SecurityError"); };
  });
  await refused.goto(url);
  await waitFor(refused, async () => (await canvasRgb(refused)).some(v => v > 0), 10000,
                "the logo shows with storage refused");
  check(await refused.evaluate(() => !document.getElementById("nothing-kept").hidden),
        "with storage refused the page says nothing will be kept");
  await press(refused, "Space");
  await waitFor(refused, async () => differing(await canvasRgb(refused), menu) === 0, 10000,
                "the menu with storage refused");
  await refused.close();

  // A larger page: the largest whole factor that fits.
  const big = await openPage(1920, 1080);
  await big.goto(url);
  await waitFor(big, async () => (await canvasRgb(big)).some(v => v > 0), 10000, "the logo shows at 1920 × 1080");
  await press(big, "Space");
  await waitFor(big, async () => differing(await canvasRgb(big), menu) === 0, 10000,
                "the menu at 1920 × 1080 equals the simulator's shot");
  const bigBox = await big.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return [r.width, r.height, r.left, r.top];
  });
  check(bigBox.join() === "1600,1000,160,40", `1920 × 1080 shows the picture at 5× (${bigBox.join()})`);
  await shoot(big, "menu-1920x1080");
  // The 4:3 look from the settings: 4 × 5, as the game's window shows it.
  await reopenWithSettings(big, "[Quillox]\npomer=1\n", menu, "at 4:3");
  const tallBox = await big.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return [r.width, r.height, r.left, r.top];
  });
  check(tallBox.join() === "1280,1000,320,40", `4:3 on 1920 × 1080 shows the picture at 4 × 5 (${tallBox.join()})`);
  await shoot(big, "menu-4-3");
  // "KONEC" ends the game: the page says so and offers to start again.
  await press(big, "ArrowDown", 5);
  await press(big, "Enter");
  await waitFor(big, () => big.evaluate(() => !document.getElementById("ended").hidden), 10000,
                "after KONEC the page offers to start again");
  await big.close();

  check(errors.length === 0, `no console error (${errors.join(" | ")})`);
  check(outside.length === 0, `no request outside ${origin} (${outside.join(" ")})`);
} catch (error) {
  check(false, `the test ran through: ${error.stack}`);
} finally {
  await browser.close();
}
process.exit(failures.length ? 1 : 0);
