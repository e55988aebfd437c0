// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser build costs: page load to the first picture (10 loads, median and range), and
// the share of one core that all of headless chromium's processes take over SECONDS on the menu
// and in the demo (their user and system time from /proc), with the page's own main-thread busy
// time from the DevTools protocol's Performance metrics beside it.
//   NODE_PATH=.../node_modules node browser_cost.mjs URL [SECONDS]
import fs from "node:fs";
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";

const require = createRequire(`${process.env.NODE_PATH}/`);
const puppeteer = require("puppeteer-core");
const [url, secondsText = "20"] = process.argv.slice(2);
const seconds = Number(secondsText);
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const ticks = Number(execFileSync("getconf", ["CLK_TCK"]).toString());

function processTree(root) {
  const children = new Map();
  for (const pid of fs.readdirSync("/proc").filter(name => /^\d+$/.test(name))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push({ pid: Number(pid), cpu: Number(fields[11]) + Number(fields[12]) });
    } catch { /* gone meanwhile */ }
  }
  let total = 0;
  const walk = pid => { for (const child of children.get(pid) || []) { total += child.cpu; walk(child.pid); } };
  walk(root);
  return total / ticks;
}

const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args: ["--no-sandbox"] });
const root = browser.process().pid;
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 800 });

const firstPicture = [];
for (let i = 0; i < 10; i++) {
  await page.goto("about:blank");
  await page.goto(url, { waitUntil: "domcontentloaded" });
  const ms = await page.evaluate(() => new Promise(resolve => {
    const canvas = document.getElementById("canvas");
    const look = () => {
      const data = canvas.width === 320 && canvas.getContext("2d").getImageData(0, 0, 320, 200).data;
      if (data && data.some((v, j) => j % 4 !== 3 && v > 0)) resolve(performance.now());
      else setTimeout(look, 2);
    };
    look();
  }));
  firstPicture.push(ms);
}
firstPicture.sort((a, b) => a - b);
console.log(`page load to the first picture: median ${firstPicture[5].toFixed(0)} ms [${firstPicture[0].toFixed(0)}–${firstPicture[9].toFixed(0)}]`);

const client = await page.target().createCDPSession();
await client.send("Performance.enable");
const busy = async () => (await client.send("Performance.getMetrics")).metrics.find(m => m.name === "TaskDuration").value;
async function measure(what) {
  const cpu0 = processTree(root), busy0 = await busy(), t0 = Date.now();
  await sleep(seconds * 1000);
  const wall = (Date.now() - t0) / 1000;
  const cpu = (processTree(root) - cpu0) / wall * 100, main = (await busy() - busy0) / wall * 100;
  console.log(`${what}: chromium ${cpu.toFixed(1)} % of a core (the page's main thread ${main.toFixed(1)} %)`);
}
await page.keyboard.press("Space");
await sleep(4000);
await measure("menu");
for (let i = 0; i < 4; i++) { await page.keyboard.press("ArrowDown"); await sleep(200); }
await page.keyboard.press("Enter");
await sleep(2000);
await measure("demo");
await browser.close();
