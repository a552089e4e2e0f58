/*
  Shared helper of the maths games in this folder.

  A game page holds <div id="stage"><div id="play">...</div></div> and calls game.setup().
  game.setup() adds the title bar (title, level, lives, score, time bar), the goal line,
  the start / win / game-over card and the question card, scales the stage to the pane
  (designed for 520 x 380) and runs the game clock.

  window.game, read by the pages and by scripted tests:
    score, level, lives       numbers shown in the title bar
    state                     'ready' | 'playing' | 'won' | 'over'
    paused                    true while a question card is open
    now                       game clock in milliseconds (moves only while playing)
    timeLeft                  milliseconds left on the countdown, if the game has one

  The clock moves in fixed steps of 1/60 s. game.fastForward(ms) advances it at once by ms
  (running every step, timer and countdown on the way) so that a script can play a timed
  game without waiting. A game with chance in it uses game.random(): the seed comes from
  "?seed=N" in the address when present, so a scripted play is the same every time.

  Options of game.setup(o):
    goal      the one-sentence goal shown under the title bar
    help      how to play, shown on the start card (keys and mouse)
    lives     lives at the start (0: no lives shown)
    hideLevel true: the title bar shows no level (the game still counts game.level)
    time      seconds of the countdown, 0 for none (game.setTimer can set it later)
    start()   resets the game's own state for a new game (score, level, lives already reset)
    step(dt)  moves the game by dt seconds; called only while playing and not paused
    draw()    draws a frame; called on every animation frame while the game runs, on the
              next frame after an input or a question opened or closed, and after fastForward;
              a game resting on a card asks for no frames
    key(name, event)  a key went down while playing (names: left right up down enter
              space esc backspace, '0'-'9', 'a'-'z', or the key itself)
    timeUp()  the countdown reached 0 (default: game over)

  Helpers: game.win(text) and game.over(text) end a game; addScore, setLevel, loseLife,
  setInfo, setGoal, setTimer update the bars; after(ms, fn) runs fn on the game
  clock; ask(q, done) pauses for a question made by question(kind) or levelQuestion(level);
  pop and banner show short words; button makes a button that leaves the keys to the game;
  canvas and point draw and read the mouse in design pixels; mouse, press and keyDown fire
  ordinary DOM events at design pixels, for scripted play; random, rand, pick and shuffle
  use the seed; roundRect, circle, text and star draw on a canvas; el makes an element;
  sumGame runs the two sum games.
*/
(function () {
  'use strict';

  var DESIGN_W = 520, DESIGN_H = 380, STEP = 1000 / 60;
  var opts = {};
  var timers = [];
  var canvases = [];
  var acc = 0, lastFrame = 0, scale = 1, timeTotal = 0, seed = 1;
  var askState = null;
  var endedAt = 0;

  var game = window.game = {
    score: 0, level: 1, lives: 0, state: 'ready', paused: false, now: 0, timeLeft: 0,
    held: {}
  };

  // ---- chance

  function readSeed() {
    var m = /[?&]seed=(\d+)/.exec(location.search);
    return m ? parseInt(m[1], 10) : Math.floor(Math.random() * 1000000000);
  }
  seed = readSeed();

  // A small generator with a 32-bit state (mulberry32).
  game.random = function () {
    seed = (seed + 0x6D2B79F5) | 0;
    var t = seed;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  game.rand = function (lo, hi) { return lo + Math.floor(game.random() * (hi - lo + 1)); };
  game.pick = function (list) { return list[Math.floor(game.random() * list.length)]; };
  game.shuffle = function (list) {
    for (var i = list.length - 1; i > 0; i--) {
      var j = Math.floor(game.random() * (i + 1));
      var t = list[i]; list[i] = list[j]; list[j] = t;
    }
    return list;
  };

  // ---- page building

  function el(tag, cls, text) {
    var e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined) e.textContent = text;
    return e;
  }
  game.el = el;
  function $(id) { return document.getElementById(id); }

  function buildFrame() {
    var stage = $('stage'), play = $('play');
    var top = el('div'); top.id = 'top';
    var title = el('span', '', document.title); title.id = 'gtitle';
    var level = el('span', 'hud'); level.id = 'hudLevel';
    var lives = el('span', 'hud'); lives.id = 'hudLives';
    var info = el('span', 'hud'); info.id = 'hudInfo';
    var score = el('span', 'hud'); score.id = 'hudScore';
    var bar = el('div'); bar.id = 'timebar'; bar.appendChild(el('i'));
    top.appendChild(title); top.appendChild(info); top.appendChild(level); top.appendChild(lives);
    top.appendChild(score); top.appendChild(bar);
    var goal = el('div', '', opts.goal || ''); goal.id = 'goal';
    stage.insertBefore(goal, play);
    stage.insertBefore(top, goal);

    var over = el('div', 'overlay'); over.id = 'overlay';
    var card = el('div', 'card');
    var big = el('div', 'big'); big.id = 'ovTitle';
    var msg = el('div', 'msg'); msg.id = 'ovMsg';
    var sub = el('div', 'sub'); sub.id = 'ovSub';
    var btn = el('button', 'btn'); btn.id = 'ovButton';
    btn.addEventListener('click', function () { game.start(); });
    card.appendChild(big); card.appendChild(msg); card.appendChild(sub); card.appendChild(btn);
    over.appendChild(card);
    stage.appendChild(over);

    var ask = el('div', 'overlay'); ask.id = 'askbox';
    var acard = el('div', 'card');
    acard.appendChild(el('div', 'sub', '答一答'));
    var q = el('div', 'question'); q.id = 'askText';
    var choices = el('div', 'choices'); choices.id = 'askChoices';
    var typed = el('div', 'typed'); typed.id = 'askTyped';
    acard.appendChild(q); acard.appendChild(choices); acard.appendChild(typed);
    ask.appendChild(acard);
    stage.appendChild(ask);

    var banner = el('div'); banner.id = 'banner';
    stage.appendChild(banner);
  }

  function showCard(title, message, sub, button) {
    $('ovTitle').textContent = title;
    $('ovMsg').textContent = message;
    $('ovSub').textContent = sub;
    $('ovButton').textContent = button;
    $('overlay').style.display = 'flex';
    $('overlay').className = 'overlay ' + game.state;
  }

  // ---- scaling to the pane

  function fit() {
    var w = window.innerWidth || DESIGN_W, h = window.innerHeight || DESIGN_H;
    scale = Math.max(0.5, Math.min(2.5, Math.min(w / DESIGN_W, h / DESIGN_H)));
    var stage = $('stage');
    stage.style.transform = 'scale(' + scale + ')';
    stage.style.left = Math.max(0, Math.floor((w - DESIGN_W * scale) / 2)) + 'px';
    stage.style.top = Math.max(0, Math.floor((h - DESIGN_H * scale) / 2)) + 'px';
    for (var i = 0; i < canvases.length; i++) sizeCanvas(canvases[i]);
    paint();
  }

  function sizeCanvas(c) {
    var k = scale * (window.devicePixelRatio || 1);
    c.width = Math.round(c.designW * k);
    c.height = Math.round(c.designH * k);
    c.style.width = c.designW + 'px';
    c.style.height = c.designH + 'px';
    c.getContext('2d').setTransform(k, 0, 0, k, 0, 0);
  }

  // A canvas drawn in design pixels (w x h) that stays sharp when the stage is scaled.
  game.canvas = function (c, w, h) {
    c.designW = w;
    c.designH = h;
    canvases.push(c);
    sizeCanvas(c);
    return c.getContext('2d');
  };

  // Where a mouse event falls on an element, in the element's design pixels.
  game.point = function (e, target) {
    var r = target.getBoundingClientRect();
    return {
      x: (e.clientX - r.left) * target.offsetWidth / r.width,
      y: (e.clientY - r.top) * target.offsetHeight / r.height
    };
  };

  // ---- HUD

  function hud() {
    $('hudScore').textContent = '得分 ' + game.score;
    $('hudLevel').textContent = '第 ' + game.level + ' 关';
    $('hudLevel').style.display = opts.hideLevel ? 'none' : '';
    var lives = $('hudLives');
    lives.style.display = opts.lives ? '' : 'none';
    lives.innerHTML = '';
    for (var i = 0; i < (opts.lives || 0); i++) lives.appendChild(el('i', i < game.lives ? 'heart' : 'heart lost'));
  }
  game.addScore = function (n) { game.score = Math.max(0, game.score + n); hud(); };
  game.setLevel = function (n) { game.level = n; hud(); };
  game.loseLife = function () { game.lives = Math.max(0, game.lives - 1); hud(); return game.lives; };
  game.setInfo = function (text) {
    var i = $('hudInfo');
    i.textContent = text;
    i.style.display = text ? '' : 'none';
  };
  game.setGoal = function (text) { $('goal').textContent = text; };

  function showTime() {
    var bar = $('timebar');
    bar.style.display = timeTotal > 0 ? '' : 'none';
    if (timeTotal > 0) {
      var share = Math.max(0, game.timeLeft / timeTotal);
      bar.firstChild.style.width = (share * 100) + '%';
      bar.className = share < 0.2 ? 'low' : '';
    }
  }
  // Starts a countdown of the given seconds (0 switches it off).
  game.setTimer = function (seconds) {
    timeTotal = seconds * 1000;
    game.timeLeft = timeTotal;
    showTime();
  };

  // A button that does not take the keyboard focus (so Space and Enter stay with the game).
  game.button = function (text, onClick, cls) {
    var b = el('button', 'btn ' + (cls || ''), text);
    b.addEventListener('mousedown', function (e) { e.preventDefault(); });
    b.addEventListener('click', function () { if (game.state === 'playing' && !game.paused) onClick(); });
    return b;
  };

  // ---- effects

  // A short text that floats up and fades, at design position x, y of the play area.
  game.pop = function (text, x, y, colour) {
    var p = el('div', 'pop', text);
    p.style.left = x + 'px';
    p.style.top = y + 'px';
    if (colour) p.style.color = colour;
    $('play').appendChild(p);
    setTimeout(function () { if (p.parentNode) p.parentNode.removeChild(p); }, 1200);
  };
  // A big word in the middle of the stage for a moment ("第 2 关").
  game.banner = function (text) {
    var b = $('banner');
    b.innerHTML = '';
    b.appendChild(el('span', '', text));
    b.style.fontSize = text.length > 9 ? '28px' : '';
    b.className = '';
    void b.offsetWidth;
    b.className = 'show';
  };

  // ---- clock

  // Runs fn after ms of game time (timers are dropped when a new game starts).
  game.after = function (ms, fn) { timers.push({ at: game.now + ms, fn: fn }); };

  function running() { return game.state === 'playing' && !game.paused; }

  function stepOnce() {
    game.now += STEP;
    for (var i = 0; i < timers.length;) {
      if (timers[i].at <= game.now) {
        var t = timers.splice(i, 1)[0];
        t.fn();
        if (!running()) return;
      } else i++;
    }
    if (timeTotal > 0) {
      game.timeLeft -= STEP;
      if (Math.floor((game.timeLeft + STEP) / 250) !== Math.floor(game.timeLeft / 250)) showTime();
      if (game.timeLeft <= 0) {
        game.timeLeft = 0;
        showTime();
        if (opts.timeUp) opts.timeUp(); else game.over('时间到了！');
        return;
      }
    }
    if (opts.step) opts.step(STEP / 1000);
  }

  function advance(ms) {
    acc += ms;
    while (acc >= STEP) {
      acc -= STEP;
      if (running()) stepOnce();
    }
  }

  // A game draws while it runs, and once after anything that may have changed it (an
  // input, a question opened or answered); resting on a card it asks for no frames at all,
  // leaving the processor, which the next page shares, alone.
  var dirty = false, asleep = false;

  // Every drawing goes through here: what it shows is up to date until something changes.
  function paint() {
    dirty = false;
    if (opts.draw) opts.draw();
  }

  function wake() {
    dirty = true;
    if (!asleep) return;
    asleep = false;
    lastFrame = 0; // the time asleep is not game time
    window.requestAnimationFrame(frame);
  }
  ['pointerdown', 'pointermove', 'pointerup', 'mousedown', 'mousemove', 'mouseup', 'click', 'dblclick', 'wheel',
   'keydown', 'keyup', 'touchstart', 'touchmove', 'touchend'].forEach(function (type) {
    window.addEventListener(type, wake, true);
  });

  function frame(t) {
    var dt = lastFrame ? Math.min(100, t - lastFrame) : 0;
    lastFrame = t;
    var live = running();
    advance(dt);
    if (!live && !running() && !dirty) {
      asleep = true;
      return;
    }
    paint();
    window.requestAnimationFrame(frame);
  }

  // Advances the game clock by ms at once (for scripted play); returns the state.
  game.fastForward = function (ms) {
    var steps = Math.round(ms / STEP);
    for (var i = 0; i < steps && running(); i++) stepOnce();
    paint();
    return game.state;
  };

  // ---- start and end

  game.start = function () {
    timers = [];
    acc = 0;
    game.now = 0;
    game.paused = false;
    game.held = {};
    closeAsk();
    game.score = 0;
    game.level = 1;
    game.lives = opts.lives || 0;
    game.setTimer(opts.time || 0);
    game.setInfo('');
    game.state = 'playing';
    wake();
    $('overlay').style.display = 'none';
    if (opts.start) opts.start();
    hud();
    paint();
  };

  function best() {
    var key = 'best:' + location.pathname.split('/').pop();
    var old = 0;
    try {
      old = parseInt(window.localStorage.getItem(key), 10) || 0;
      if (game.score > old) window.localStorage.setItem(key, String(game.score));
    } catch (e) { /* no storage: no best score */ }
    return Math.max(old, game.score);
  }

  function finish(state, title, message) {
    if (game.state !== 'playing') return;
    game.state = state;
    endedAt = Date.now();
    closeAsk();
    var b = best();
    showCard(title, message || '', '得分 ' + game.score + '　　最高 ' + b, '再玩一次');
    paint();
  }
  game.win = function (message) { finish('won', '你赢了！', message); };
  game.over = function (message) { finish('over', '游戏结束', message); };

  // ---- questions

  function choiceSet(answer, spread) {
    var list = [answer];
    var guard = 0;
    while (list.length < 3 && guard++ < 100) {
      var d = game.rand(1, spread) * (game.random() < 0.5 ? -1 : 1);
      var v = answer + d;
      if (v >= 0 && list.indexOf(v) < 0) list.push(v);
    }
    for (var extra = answer + 1; list.length < 3; extra++) if (list.indexOf(extra) < 0) list.push(extra);
    return game.shuffle(list);
  }

  // A question for the given kind: {text, answer, choices}. Kinds from easy to hard:
  // add10, sub10, add20, sub20, add100, sub100, mul, div, compare.
  game.question = function (kind) {
    var a, b, c, text, answer;
    switch (kind) {
      case 'add10': a = game.rand(1, 9); b = game.rand(1, 10 - a); answer = a + b; text = a + ' + ' + b; break;
      case 'sub10': a = game.rand(2, 10); b = game.rand(1, a - 1); answer = a - b; text = a + ' - ' + b; break;
      case 'add20': a = game.rand(3, 9); b = game.rand(11 - a, 9); answer = a + b; text = a + ' + ' + b; break;
      case 'sub20': a = game.rand(11, 18); b = game.rand(a - 9, 9); answer = a - b; text = a + ' - ' + b; break;
      case 'add100': a = game.rand(11, 79); b = game.rand(5, 99 - a); answer = a + b; text = a + ' + ' + b; break;
      case 'sub100': a = game.rand(30, 99); b = game.rand(5, a - 10); answer = a - b; text = a + ' - ' + b; break;
      case 'mul': a = game.rand(2, 9); b = game.rand(2, 9); answer = a * b; text = a + ' × ' + b; break;
      case 'div': b = game.rand(2, 9); answer = game.rand(2, 9); a = b * answer; text = a + ' ÷ ' + b; break;
      case 'compare':
        a = game.rand(3, 9); b = game.rand(2, 9); c = a + b + game.rand(-1, 1);
        answer = a + b > c ? '>' : (a + b < c ? '<' : '=');
        return { text: a + ' + ' + b + ' ○ ' + c, answer: answer, choices: ['>', '<', '='] };
      default: return game.question('add10');
    }
    return { text: text + ' = ?', answer: answer, choices: choiceSet(answer, answer > 20 ? 10 : 3) };
  };
  // A question that gets harder with the level (1 easy ... 5 and above hard).
  game.levelQuestion = function (level) {
    var kinds = [['add10', 'sub10'], ['add20', 'sub20', 'compare'], ['add20', 'sub20', 'add100'],
      ['add100', 'sub100', 'mul'], ['mul', 'div', 'add100', 'sub100']];
    return game.question(game.pick(kinds[Math.min(level, kinds.length) - 1]));
  };

  function closeAsk() {
    wake();
    askState = null;
    game.paused = false;
    var box = $('askbox');
    if (box) box.style.display = 'none';
  }

  function markChoice() {
    var buttons = $('askChoices').childNodes;
    for (var i = 0; i < buttons.length; i++) buttons[i].className = 'btn choice' + (i === askState.at ? ' sel' : '');
    $('askTyped').textContent = askState.typed;
  }

  function answer(value) {
    var s = askState;
    if (!s) return;
    closeAsk();
    var right = String(value) === String(s.q.answer);
    s.done(right, s.q);
  }

  // Pauses the game and asks q ({text, answer, choices}); done(right, q) runs after the
  // child answers by clicking a choice, by arrows + Enter, or by typing it + Enter.
  game.ask = function (q, done) {
    wake();
    askState = { q: q, done: done, at: 0, typed: '' };
    game.paused = true;
    $('askText').textContent = q.text;
    var box = $('askChoices');
    box.innerHTML = '';
    q.choices.forEach(function (c) {
      var b = el('button', 'btn choice', String(c));
      b.addEventListener('click', function () { answer(c); });
      box.appendChild(b);
    });
    markChoice();
    $('askbox').style.display = 'flex';
  };

  function askKey(name) {
    var s = askState, n = s.q.choices.length;
    if (name === 'left' || name === 'up') { s.at = (s.at + n - 1) % n; s.typed = ''; }
    else if (name === 'right' || name === 'down') { s.at = (s.at + 1) % n; s.typed = ''; }
    else if (/^[0-9]$/.test(name) || name === '<' || name === '>' || name === '=') s.typed = (s.typed + name).slice(-4);
    else if (name === 'backspace') s.typed = s.typed.slice(0, -1);
    else if (name === 'enter' || name === 'space') {
      if (s.typed) {
        for (var i = 0; i < n; i++) if (String(s.q.choices[i]) === s.typed) { answer(s.q.choices[i]); return; }
        answer(s.typed);
        return;
      }
      answer(s.q.choices[s.at]);
      return;
    }
    markChoice();
  }

  // ---- keyboard

  var NAMES = {
    ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down', Left: 'left', Right: 'right',
    Up: 'up', Down: 'down', Enter: 'enter', ' ': 'space', Spacebar: 'space', Escape: 'esc', Esc: 'esc',
    Backspace: 'backspace'
  };
  var CODES = { 37: 'left', 38: 'up', 39: 'right', 40: 'down', 13: 'enter', 32: 'space', 27: 'esc', 8: 'backspace' };

  function keyName(e) {
    // with a Chinese input method switched on, letters arrive as 'Process': read the key itself
    if (e.key === 'Process' && e.code) {
      var m = /^(?:Key|Digit|Numpad)([A-Z0-9])$/.exec(e.code);
      if (m) return m[1].toLowerCase();
    }
    if (e.key && NAMES[e.key]) return NAMES[e.key];
    if (e.key && e.key.length === 1) return e.key.toLowerCase();
    if (e.key) return e.key;
    var code = e.keyCode || e.which;
    if (CODES[code]) return CODES[code];
    return code ? String.fromCharCode(code).toLowerCase() : '';
  }

  document.addEventListener('keydown', function (e) {
    var name = keyName(e);
    if (/^(left|right|up|down|space|backspace)$/.test(name) && e.target.tagName !== 'INPUT') e.preventDefault();
    if (game.state !== 'playing') {
      // a key still held from the last moment of play does not start a new game at once
      if ((name === 'enter' || name === 'space') && !e.repeat && Date.now() - endedAt > 800) { e.preventDefault(); game.start(); }
      return;
    }
    if (askState) { e.preventDefault(); askKey(name); return; }
    game.held[name] = true;
    if (opts.key) opts.key(name, e);
  });
  document.addEventListener('keyup', function (e) { game.held[keyName(e)] = false; });

  // ---- helpers for scripted play (tests): ordinary DOM events at design coordinates

  game.mouse = function (type, target, x, y) {
    var r = target.getBoundingClientRect();
    var ev = new MouseEvent(type, {
      bubbles: true, cancelable: true, view: window, button: 0, buttons: type === 'mouseup' || type === 'mousemove' ? 0 : 1,
      clientX: r.left + x * r.width / target.offsetWidth, clientY: r.top + y * r.height / target.offsetHeight
    });
    target.dispatchEvent(ev);
  };
  game.press = function (key) {
    document.dispatchEvent(new KeyboardEvent('keydown', { key: key, bubbles: true, cancelable: true }));
    document.dispatchEvent(new KeyboardEvent('keyup', { key: key, bubbles: true, cancelable: true }));
  };
  game.keyDown = function (key, down) {
    document.dispatchEvent(new KeyboardEvent(down === false ? 'keyup' : 'keydown', { key: key, bubbles: true, cancelable: true }));
  };

  // ---- canvas drawing helpers

  game.roundRect = function (ctx, x, y, w, h, r) {
    ctx.beginPath();
    ctx.moveTo(x + r, y);
    ctx.arcTo(x + w, y, x + w, y + h, r);
    ctx.arcTo(x + w, y + h, x, y + h, r);
    ctx.arcTo(x, y + h, x, y, r);
    ctx.arcTo(x, y, x + w, y, r);
    ctx.closePath();
  };
  game.circle = function (ctx, x, y, r, fill, stroke, width) {
    ctx.beginPath();
    ctx.arc(x, y, r, 0, Math.PI * 2);
    if (fill) { ctx.fillStyle = fill; ctx.fill(); }
    if (stroke) { ctx.lineWidth = width || 2; ctx.strokeStyle = stroke; ctx.stroke(); }
  };
  game.text = function (ctx, text, x, y, size, colour, align, bold) {
    ctx.font = (bold === false ? '' : 'bold ') + size + 'px "Microsoft YaHei", "SimHei", sans-serif';
    ctx.fillStyle = colour;
    ctx.textAlign = align || 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText(text, x, y);
  };
  game.star = function (ctx, x, y, r, fill) {
    ctx.beginPath();
    for (var k = 0; k < 10; k++) {
      var a = -Math.PI / 2 + k * Math.PI / 5, rr = k % 2 ? r * 0.45 : r;
      ctx.lineTo(x + rr * Math.cos(a), y + rr * Math.sin(a));
    }
    ctx.closePath();
    ctx.fillStyle = fill;
    ctx.fill();
  };


  // ---- the two find-the-sum games (sum1.htm, sum2.htm) share this board

  // cfg: {goal, points (per number used), levels: [{min, max (of the numbers), terms (how many
  // numbers make the sum, one picked from the list), need (sums to find), time (seconds)}]}
  // The page holds <div id="sumside"> and <div id="grid"> inside #play.
  game.sumGame = function (cfg) {
    var COLS = 4, ROWS = 4, N = COLS * ROWS;
    var values = [], chosen = [], target = 0, found = 0, cursor = 0, tiles = [], renewed = [];
    var grid = $('grid');

    function lv() { return cfg.levels[game.level - 1]; }
    function fresh() { return game.rand(lv().min, lv().max); }

    function newTarget() {
      // The target is the sum of some tiles on the board, so a way always exists.
      var k = game.pick(lv().terms), idx = [];
      for (var i = 0; i < N; i++) idx.push(i);
      game.shuffle(idx);
      target = 0;
      for (var j = 0; j < k; j++) target += values[idx[j]];
      $('target').textContent = target;
      $('target').className = '';
      void $('target').offsetWidth;
      $('target').className = 'grow';
    }

    function total() {
      var s = 0;
      for (var i = 0; i < chosen.length; i++) s += values[chosen[i]];
      return s;
    }

    function show() {
      for (var i = 0; i < N; i++) {
        tiles[i].textContent = values[i];
        tiles[i].className = 'tile' + (chosen.indexOf(i) >= 0 ? ' on' : '') + (i === cursor ? ' cur' : '')
          + (renewed.indexOf(i) >= 0 ? ' new' : '');
      }
      renewed = [];
      var picked = chosen.map(function (i) { return values[i]; });
      $('sumline').textContent = picked.length ? picked.join(' + ') + ' = ' + total() : '点数字';
      var stars = '';
      for (var k = 0; k < lv().need; k++) stars += k < found ? '★' : '☆';
      $('found').textContent = stars;
    }

    function startLevel() {
      found = 0;
      chosen = [];
      renewed = [];
      for (var i = 0; i < N; i++) { values[i] = fresh(); renewed.push(i); }
      game.setTimer(lv().time);
      newTarget();
      show();
      game.banner('第 ' + game.level + ' 关');
    }

    function toggle(i) {
      if (game.state !== 'playing') return;
      cursor = i;
      var at = chosen.indexOf(i);
      if (at >= 0) chosen.splice(at, 1); else chosen.push(i);
      var s = total();
      var r = tiles[i].getBoundingClientRect(), pr = $('play').getBoundingClientRect();
      var x = (r.left - pr.left + r.width / 2) / scale, y = (r.top - pr.top) / scale;
      if (s === target) {
        var gain = cfg.points * chosen.length;
        game.addScore(gain);
        game.pop('+' + gain, x, y);
        chosen.forEach(function (c) { values[c] = fresh(); });
        renewed = chosen;
        chosen = [];
        found++;
        if (found >= lv().need) {
          var bonus = Math.ceil(game.timeLeft / 1000);
          game.addScore(bonus);
          if (game.level >= cfg.levels.length) {
            show();
            game.win('全部过关了，你是找数高手！');
            return;
          }
          game.setLevel(game.level + 1);
          startLevel();
          return;
        }
        newTarget();
      } else if (s > target) {
        game.pop('太多了', x, y, '#c0392b');
        chosen = [];
        grid.className = '';
        void grid.offsetWidth;
        grid.className = 'shake';
      }
      show();
    }

    for (var i = 0; i < N; i++) {
      var t = el('div', 'tile');
      t.setAttribute('data-i', i);
      t.addEventListener('mousedown', function (e) { e.preventDefault(); toggle(parseInt(this.getAttribute('data-i'), 10)); });
      grid.appendChild(t);
      tiles.push(t);
      values.push(0);
    }

    game.setup({
      goal: cfg.goal,
      help: '用鼠标点数字；也可以用方向键走，按空格选。按 Esc 全部放下。',
      time: 0,
      start: startLevel,
      key: function (name) {
        var r = Math.floor(cursor / COLS), c = cursor % COLS;
        if (name === 'left') c = (c + COLS - 1) % COLS;
        else if (name === 'right') c = (c + 1) % COLS;
        else if (name === 'up') r = (r + ROWS - 1) % ROWS;
        else if (name === 'down') r = (r + 1) % ROWS;
        else if (name === 'space' || name === 'enter') { toggle(cursor); return; }
        else if (name === 'esc' || name === 'backspace') { chosen = []; show(); return; }
        else return;
        cursor = r * COLS + c;
        show();
      },
      timeUp: function () { game.over('时间到了！这一关找到 ' + found + ' 次。'); }
    });
    game.sumTarget = function () { return target; };
  };

  // ---- set-up

  game.setup = function (o) {
    opts = o;
    buildFrame();
    game.lives = opts.lives || 0;
    hud();
    game.setInfo('');
    game.setTimer(0);
    fit();
    window.addEventListener('resize', fit);
    game.state = 'ready';
    showCard(document.title, opts.goal || '', opts.help || '', '开始');
    window.requestAnimationFrame(frame);
  };
})();
