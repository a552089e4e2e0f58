// Runs in every document of a pane, in a world of its own: keeps the element ids the
// program shares with its mirror, replays the program's writes and reports the
// child's typing and clicks. CANCEL_CLICKS is filled in per pane.
(function () {
    'use strict';
    if (window.__tv) return;
    var tv = window.__tv = { gen: 0, byId: new Map(), bridge: null, queue: [] };
    var cancelClicks = CANCEL_CLICKS;

    function send(kind, id, value, checked) {
        var msg = [kind, tv.gen, id, value, checked];
        if (tv.bridge) tv.bridge.report(msg[0], msg[1], msg[2], msg[3], msg[4]);
        else tv.queue.push(msg);
    }

    function idOf(node) {
        for (var n = node; n; n = n.parentNode)
            if (n.nodeType === 1 && n.__tvid) return n.__tvid;
        return 0;
    }

    // Moves id stamps from attributes to properties, within root (the whole page unless given).
    tv.adopt = function (root) {
        var list = (root || document).querySelectorAll('[data-tvid]');
        for (var i = 0; i < list.length; ++i) {
            var el = list[i];
            var id = parseInt(el.getAttribute('data-tvid'), 10);
            el.removeAttribute('data-tvid');
            if (id > 0) {
                el.__tvid = id;
                tv.byId.set(id, el);
            }
        }
    };

    // Content about to be replaced leaves the id map: the map must not keep a page that
    // is gone alive in the renderer.
    function forget(root) {
        var list = root.getElementsByTagName('*');
        for (var i = 0; i < list.length; ++i) {
            var id = list[i].__tvid;
            if (id && tv.byId.get(id) === list[i]) tv.byId.delete(id);
        }
    }

    // A long list comes in two: its first screenful, which shows at once, and once that
    // has been painted the rest, which goes in blocks that the browser lays out only when
    // they scroll into view, so thousands of lines do not hold up the first paint.
    var BLOCK = 50000; // characters of markup
    tv.pending = null;

    function cutAfter(ends, from, size, total) {
        for (var i = 0; i < ends.length; ++i)
            if (ends[i] >= from + size && ends[i] < total) return ends[i];
        return total;
    }

    function appendBlock(p) {
        var to = cutAfter(p.ends, p.at, BLOCK, p.html.length);
        var box = document.createElement('div');
        box.style.contentVisibility = 'auto';
        box.style.containIntrinsicSize = 'auto ' + Math.ceil((to - p.at) * p.heightPerChar) + 'px';
        box.innerHTML = p.html.slice(p.at, to);
        tv.adopt(box);
        p.el.appendChild(box);
        p.at = to;
    }

    function writeFirstPart(el, html) {
        forget(el);
        el.innerHTML = html;
        tv.adopt(el);
        var p = tv.pending = { el: el, html: null, ends: [], at: 0, first: html.length, heightPerChar: 0 };
        requestAnimationFrame(function () {
            setTimeout(function () {
                if (tv.pending === p) send('painted', 0, '', false);
            }, 0);
        });
    }

    tv.more = function (gen, id, html, ends) {
        var p = tv.pending;
        if (tv.gen !== gen || !p || p.html !== null || tv.byId.get(id) !== p.el) return false;
        p.html = html;
        p.ends = ends;
        // The first part has been laid out for its paint: reading its height costs nothing.
        p.heightPerChar = p.el.getBoundingClientRect().height / p.first;
        var next = function () {
            if (tv.pending !== p) return;
            appendBlock(p);
            if (p.at >= p.html.length) tv.pending = null;
            else setTimeout(next, 0);
        };
        next();
        return true;
    };

    // Before anything else touches the page: the rest of a list still on its way goes in
    // now, unless the first write replaces the list anyway.
    function finishPending(ops) {
        var p = tv.pending;
        if (!p || p.html === null) return;
        tv.pending = null;
        if (ops && ops.length && ops[0][0] === 0) {
            var target = tv.byId.get(ops[0][1]);
            if (target && target.contains(p.el)) return;
        }
        while (p.at < p.html.length) appendBlock(p);
    }

    // A freshly loaded document: number every element, hand the stamped page over.
    tv.stamp = function (gen) {
        tv.byId = new Map();
        tv.pending = null;
        var all = document.getElementsByTagName('*');
        for (var i = 0; i < all.length; ++i) all[i].setAttribute('data-tvid', String(i + 1));
        var html = document.documentElement ? document.documentElement.outerHTML : '';
        if (document.doctype) html = new XMLSerializer().serializeToString(document.doctype) + html;
        tv.adopt();
        tv.gen = gen;
        return html;
    };

    // The document was written from the mirror, stamps included. Both this and replace
    // answer 'page' when an answer field took the keyboard.
    tv.restore = function (gen) {
        tv.byId = new Map();
        tv.pending = null;
        tv.adopt();
        tv.gen = gen;
        return tv.pageWritten() ? 'page' : true;
    };

    // A page the program read (from a file, or from the site whose page shows), written over
    // the document that shows instead of navigating: only over a document of the same origin
    // (a web page also over one of the program's files) and of no scripts (whose timers would
    // live on), in quirks mode, as a navigation to the page would make it. base: the page's
    // own address, for its relative pictures and links.
    tv.replace = function (gen, html, base) {
        try {
            var from = new URL(base);
            var over = from.origin === location.origin || (location.protocol === 'file:' && /^https?:$/.test(from.protocol));
            if (!over || document.scripts.length || document.compatMode !== 'BackCompat') return false;
            var doc = new DOMParser().parseFromString(html, 'text/html');
            var b = doc.createElement('base');
            b.setAttribute('href', base);
            doc.head.insertBefore(b, doc.head.firstChild);
            tv.pending = null;
            tv.byId = new Map();
            document.replaceChild(document.adoptNode(doc.documentElement), document.documentElement);
        } catch (e) {
            return false;
        }
        tv.adopt();
        tv.gen = gen;
        return tv.pageWritten() ? 'page' : true;
    };

    // The first field a child types into: a text field or a text area that shows.
    function firstAnswerField() {
        var list = document.querySelectorAll('input, textarea');
        for (var i = 0; i < list.length; ++i) {
            var f = list[i];
            var type = (f.getAttribute('type') || 'text').toLowerCase();
            if (f.tagName === 'INPUT' && type !== 'text') continue;
            if (f.disabled || f.readOnly || f.offsetParent === null) continue;
            return f;
        }
        return null;
    }

    // A page written afresh starts at its top, its first answer field ready for typing.
    tv.pageWritten = function () {
        window.scrollTo(0, 0);
        var f = firstAnswerField();
        if (!f) return false;
        f.focus({ preventScroll: true });
        return true;
    };

    // ops: [kind, id, name, text, flag], in the order the program made them.
    // Returns 'page' when the body was written afresh and an answer field took the focus,
    // 'stale' when an element written into is not in the document.
    tv.apply = function (gen, ops) {
        if (tv.gen !== gen) return false;
        finishPending(ops);
        var newPage = false, stale = false, marked = null;
        for (var i = 0; i < ops.length; ++i) {
            var op = ops[i];
            var el = tv.byId.get(op[1]);
            if (!el) {
                // The document does not hold what the program wrote into: it is rewritten whole.
                stale = true;
                continue;
            }
            try {
                switch (op[0]) {
                case 0:
                    if (op[5]) writeFirstPart(el, op[3]);
                    else {
                        forget(el);
                        el.innerHTML = op[3];
                        tv.adopt(el);
                    }
                    if (el === document.body) newPage = true;
                    break;
                case 1:
                case 2:
                    if (!marked && el.name === 'finish') marked = { button: el, next: el.nextSibling };
                    if (op[0] === 1) {
                        el.insertAdjacentHTML('afterend', op[3]);
                        tv.adopt(el.parentNode || document);
                    } else {
                        el.insertAdjacentText('afterend', op[3]);
                    }
                    break;
                case 3: if ('value' in el) el.value = op[3]; else el.setAttribute('value', op[3]); break;
                case 4: el.checked = op[4]; break;
                case 5: el.setAttribute(op[2], op[3]); break;
                case 6: el.removeAttribute(op[2]); break;
                }
            } catch (e) {
                // A write the browser refuses leaves that element as it was.
            }
        }
        if (stale) return 'stale';
        if (marked) showScore(marked);
        if (newPage && tv.pageWritten()) return 'page';
        return true;
    };

    // What marking wrote after the finish button (the score line) comes into view, the button
    // with it where both fit.
    function showScore(marked) {
        var b = marked.button;
        if (!b.isConnected || !b.parentNode) return;
        var range = document.createRange();
        range.setStartBefore(b);
        if (marked.next && marked.next.parentNode === b.parentNode) range.setEndBefore(marked.next);
        else range.setEndAfter(b.parentNode.lastChild);
        var r = range.getBoundingClientRect(), margin = 8, below = r.bottom + margin - window.innerHeight;
        if (below > 0) window.scrollBy(0, Math.min(below, r.top - margin));
        else if (r.top < 0) window.scrollBy(0, r.top - margin);
    }

    function press(el) {
        ['mousedown', 'mouseup', 'click'].forEach(function (type) {
            el.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, view: window, button: 0 }));
        });
    }

    // A question that shows after a countdown (the memory game's, once its cards turn): its
    // answer field takes the keyboard as it shows, unless the child is typing elsewhere, and
    // Enter in it hands the page in.
    var lateField = null;
    window.addEventListener('animationend', function (e) {
        var a = document.activeElement;
        if (a && (a.tagName === 'INPUT' || a.tagName === 'TEXTAREA') && !a.readOnly) return;
        var f = e.target && e.target.querySelector ? e.target.querySelector('input[name^=answer]') : null;
        if (!f || f.offsetParent === null) return;
        f.focus();
        lateField = f;
    }, true);
    window.addEventListener('keydown', function (e) {
        if (e.key !== 'Enter' || !lateField || e.target !== lateField) return;
        var finish = document.getElementsByName('finish')[0];
        if (!finish) return;
        e.preventDefault();
        press(finish);
    }, true);

    tv.type = function (gen, id, text) {
        finishPending(null);
        var el = tv.byId.get(id);
        if (tv.gen !== gen || !el || !el.isConnected) return false;
        if (el.focus) el.focus();
        el.value = text;
        el.dispatchEvent(new Event('input', { bubbles: true }));
        return true;
    };

    tv.click = function (gen, id) {
        finishPending(null);
        var el = tv.byId.get(id);
        if (tv.gen !== gen || !el || !el.isConnected) return false;
        press(el);
        return true;
    };

    ['mousedown', 'mouseup', 'click'].forEach(function (type) {
        window.addEventListener(type, function (e) {
            if (type === 'click' && cancelClicks) e.preventDefault();
            if (e.button !== 0) return;
            send(type, idOf(e.target), '', false);
        }, true);
    });
    ['input', 'change'].forEach(function (type) {
        window.addEventListener(type, function (e) {
            var t = e.target;
            if (!t || !t.__tvid) return;
            send(type, t.__tvid, t.value === undefined || t.value === null ? '' : String(t.value), !!t.checked);
        }, true);
    });

    function connect() {
        if (typeof QWebChannel === 'undefined' || !window.qt || !qt.webChannelTransport) {
            setTimeout(connect, 5);
            return;
        }
        new QWebChannel(qt.webChannelTransport, function (channel) {
            tv.bridge = channel.objects.tvBridge;
            var q = tv.queue;
            tv.queue = [];
            q.forEach(function (m) { tv.bridge.report(m[0], m[1], m[2], m[3], m[4]); });
        });
    }
    connect();
})();
