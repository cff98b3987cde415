// The live page's script: follows the card's event stream and draws its state. Every text
// from the program goes in as plain text (textContent), never as markup. No framework,
// nothing fetched from elsewhere; the stream is tried again by itself while the card is away.
"use strict";

const texts = JSON.parse(document.getElementById("texts").textContent);
const query = new URLSearchParams(location.search);
const overlay = query.get("overlay") === "1";
const scale = Math.min(4, Math.max(0.25, parseFloat(query.get("scale")) || 1));
// In an overlay the scores and the chart show first, then what was possible.
const kScoresFirstMs = 15000;

const $ = (selector) => document.querySelector(selector);
const say = (text, ...values) =>
  values.reduce((out, value, i) => out.split("%" + (i + 1)).join(String(value)), text);

let state = null;
let connected = false;
let resultsSince = 0;

function show(section, on) { $(section).hidden = !on; }

function setText(selector, text) {
  const element = $(selector);
  if (element.textContent !== text) element.textContent = text;
}

function fillNames(list, names) {
  list.replaceChildren(...names.map((entry) => {
    const item = document.createElement("li");
    const name = document.createElement("span");
    name.className = "name";
    name.textContent = entry.name;
    name.title = entry.name;
    const points = document.createElement("span");
    points.className = "points";
    points.textContent = entry.points;
    item.append(name, points);
    return item;
  }));
}

function drawGrid(tiles) {
  const grid = $("#grid");
  if (grid.childElementCount !== 9)
    grid.replaceChildren(...Array.from({ length: 9 }, (_, i) => {
      const tile = document.createElement("span");
      if (i === 4) tile.className = "middle";
      return tile;
    }));
  tiles.forEach((tile, i) => {
    if (grid.children[i].textContent !== tile) grid.children[i].textContent = tile;
  });
}

function clockText(seconds) {
  return Math.floor(seconds / 60) + ":" + String(seconds % 60).padStart(2, "0");
}

const svgNs = "http://www.w3.org/2000/svg";
function svg(name, attributes, text) {
  const element = document.createElementNS(svgNs, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  if (text !== undefined) element.textContent = text;
  return element;
}

// Tonight's running totals: one line a player, named at its end; the leaders bolder.
// Drawn at the box's own width, so its labels keep their size on a phone.
function drawChart(box, chart) {
  const width = Math.max(320, box.clientWidth || 640), height = 300;
  const left = 40, right = Math.min(150, width * 0.35), top = 12, bottom = 30;
  const plotW = width - left - right, plotH = height - top - bottom;
  const x = (round) => left + (chart.rounds.top ? round / chart.rounds.top : 0) * plotW;
  const y = (points) => top + plotH - (chart.points.top ? points / chart.points.top : 0) * plotH;
  const drawing = svg("svg", { viewBox: `0 0 ${width} ${height}`, role: "img" });
  for (let p = 0; p <= chart.points.top; p += chart.points.step) {
    drawing.append(svg("line", { class: "grid", x1: left, x2: left + plotW, y1: y(p), y2: y(p) }));
    drawing.append(svg("text", { x: left - 6, y: y(p) + 5, "text-anchor": "end" }, p));
  }
  for (let r = 0; r <= chart.rounds.top; r += chart.rounds.step)
    drawing.append(svg("text", { x: x(r), y: height - 8, "text-anchor": "middle" }, r));
  drawing.append(svg("line", { class: "axis", x1: left, x2: left, y1: top, y2: top + plotH }));
  drawing.append(svg("line", { class: "axis", x1: left, x2: left + plotW, y1: top + plotH,
                               y2: top + plotH }));
  for (const line of chart.lines) {
    const points = [[0, 0], ...line.totals.map((total, i) => [i + 1, total])];
    drawing.append(svg("polyline", {
      class: line.top ? "top" : "", stroke: line.colour,
      points: points.map(([r, p]) => `${x(r)},${y(p)}`).join(" "),
    }));
    const [lastRound, lastPoints] = points[points.length - 1];
    const label = svg("text", { x: x(lastRound) + 6, y: y(lastPoints) + 5, fill: line.colour },
                      line.name + " " + lastPoints);
    drawing.append(label);
  }
  box.replaceChildren(drawing);
}

function render() {
  if (!connected || !state) {
    setText("#status", texts.waiting);
    for (const section of ["#play", "#scores", "#tonight", "#leaders", "#possible"])
      show(section, false);
    setText("#round", "");
    setText("#host", "");
    return;
  }
  const phase = state.phase;
  setText("#round", state.round > 0 && phase !== "between" ? say(texts.round, state.round) : "");
  setText("#host", state.host ? say(texts.hostedBy, state.host) : "");
  const status = { between: texts.next, timeup: texts.timeUp, results: texts.timeUp };
  setText("#status", status[phase] || "");

  const playing = phase === "round" || phase === "timeup";
  show("#play", playing);
  if (playing) {
    drawGrid(state.grid);
    setText("#clock", clockText(state.left));
    $("#clock").classList.toggle("low", phase === "round" && state.left <= 10);
    setText("#answered", say(texts.answered, state.answered));
  }

  const results = phase === "results";
  const possibleNow = results && state.possible &&
      (!overlay || Date.now() - resultsSince >= kScoresFirstMs);
  const scoresNow = results && (!overlay || !possibleNow);
  show("#scores", scoresNow);
  if (scoresNow) {
    setText("#scores h2", state.scores.length ? texts.scores : texts.noAnswers);
    fillNames($("#scores ol"), state.scores);
    setText("#scores .more", state.moreScores ? say(texts.more, state.moreScores) : "");
  }
  const chartNow = scoresNow || (phase === "between" && !overlay);
  show("#tonight", chartNow);
  if (chartNow) {
    setText("#tonight h2", texts.tonight);
    if (state.chart.lines.length) drawChart($("#tonight .chart"), state.chart);
    else $("#tonight .chart").replaceChildren(document.createTextNode(texts.noRounds));
    setText("#tonight .more", state.chart.others ? say(texts.more, state.chart.others) : "");
  }
  const leadersNow = phase === "between" && state.leaders.length > 0;
  show("#leaders", leadersNow);
  if (leadersNow) {
    setText("#leaders h2", texts.leaders);
    fillNames($("#leaders ol"), state.leaders);
  }
  show("#possible", Boolean(possibleNow));
  if (possibleNow) {
    const possible = state.possible;
    setText("#possible h2", texts.possible);
    setText("#possible .count", say(texts.possibleCount, possible.words, possible.points));
    setText("h3.longest", possible.longest.length ? texts.longest : "");
    setText("p.longest", possible.longest.join(" ").toUpperCase());
    const missed = possible.missed.join(" ").toUpperCase() +
        (possible.moreMissed ? " " + say(texts.more, possible.moreMissed) : "");
    setText("h3.missed", possible.missed.length ? texts.nobodyFound : "");
    setText("p.missed", missed);
  }
}

let stream = null;
function connect() {
  stream = new EventSource("/events");
  stream.onopen = () => { connected = true; render(); };
  stream.onmessage = (event) => {
    const next = JSON.parse(event.data);
    if (next.phase === "results" && (!state || state.phase !== "results")) resultsSince = Date.now();
    state = next;
    connected = true;
    render();
  };
  stream.onerror = () => {
    connected = false;
    render();
    // The browser tries again by itself unless it gave up; then so do we, a little later.
    if (stream.readyState === EventSource.CLOSED) {
      stream.close();
      setTimeout(connect, 2000);
    }
  };
}

document.title = texts.title;
document.body.classList.toggle("overlay", overlay);
document.body.style.setProperty("--scale", scale);
render();
connect();
// The overlay's turn from the scores to what was possible.
setInterval(() => { if (overlay && state && state.phase === "results") render(); }, 1000);
