/* Vortally site script: enhances the statistics pages, which work fully
   without it. It
   - sorts every statistics table by a click on a column heading,
   - links every player name cell (marked data-player) whose player has a
     page,
   - opens the player search box of the navigation bar, whose data it
     loads only when the box is used,
   - explains the jargon of the headings with tooltips,
   - keeps a wide table's key columns (place, name, main figure) in view.
   Vortally writes the links of the player names into the pages; on a page
   that still loads Vortally-data.js (window.vortallyData) before this file,
   name cells that lack a link get one from it. Names are
   outside input: they reach the page only as text nodes, never as markup.
   Nothing is loaded from elsewhere. */
(function () {
  'use strict';

  // The directory of this script is the site directory: player page links
  // in the data are relative to it.
  var script = document.currentScript;
  var siteRoot = script ? new URL('.', script.src) : new URL('.', document.baseURI);

  var SPACE = /^[\s\u00a0]+|[\s\u00a0]+$/g;
  function clean(text) { return text.replace(/[\s\u00a0]+/g, ' ').replace(SPACE, ''); }
  function cellText(cell) { return clean(cell.textContent); }

  // --- Statistics tables ---------------------------------------------------
  // Every table is a frame (border=1) around a data table (border=0); bars
  // are one-cell tables with a width or height attribute, and a data table
  // holding height bars is a chart. The front page's leaders table is a
  // plain table of its own.
  function dataTables() {
    var found = [];
    document.querySelectorAll('table[border="1"] table[border="0"]:not([width]):not([height]), table.leaders')
      .forEach(function (table) {
        if (!table.querySelector('table[height]')) found.push(table);
      });
    return found;
  }

  function columnCount(row) {
    var n = 0;
    for (var i = 0; i < row.cells.length; ++i) n += row.cells[i].colSpan;
    return n;
  }

  function plainRow(row, columns) {
    if (row.cells.length !== columns || columnCount(row) !== columns) return false;
    // A row whose first cell is empty is a total or an aside.
    return cellText(row.cells[0]) !== '';
  }

  // The parts of a data table: its heading row (the first row), the body
  // rows that sort (the run of plain rows right after the heading) and the
  // row after them (totals, asides), which keeps its place.
  function tableParts(table) {
    var rows = table.rows;
    if (rows.length < 3) return null;
    var heading = rows[0];
    var columns = columnCount(heading);
    if (columns < 2) return null;
    // Repeated headings (lists set in several column groups) do not sort.
    var seen = {};
    for (var i = 0; i < heading.cells.length; ++i) {
      var text = cellText(heading.cells[i]);
      if (text !== '' && seen[text]) return null;
      seen[text] = true;
    }
    var body = [];
    for (var r = 1; r < rows.length && plainRow(rows[r], columns); ++r) body.push(rows[r]);
    if (body.length < 2) return null;
    return { heading: heading, body: body, after: rows[r] || null };
  }

  // The number a cell shows: counts, percentages, scores such as 12.5,
  // "5 of 13", and times as h:mm'ss or mm'ss (in seconds). NaN for text.
  function cellNumber(text) {
    var t = text.replace(/[\s\u00a0]+/g, '');
    var m = /^(\d+):(\d+)'(\d+)/.exec(t);
    if (m) return (+m[1]) * 3600 + (+m[2]) * 60 + (+m[3]);
    m = /^(\d+)'(\d+)/.exec(t);
    if (m) return (+m[1]) * 60 + (+m[2]);
    m = /^[-+]?\d+(\.\d+)?/.exec(t);
    return m ? parseFloat(m[0]) : NaN;
  }

  function sortKeys(rows, column) {
    var numeric = true;
    var keys = rows.map(function (row, index) {
      var text = cellText(row.cells[column]);
      var number = cellNumber(text);
      if (text !== '' && isNaN(number)) numeric = false;
      return { row: row, index: index, text: text.toLowerCase(), number: number };
    });
    return { numeric: numeric, keys: keys };
  }

  // Numbers sort largest first, texts A to Z; the second click reverses.
  // Empty cells go last either way; equal keys keep their order.
  function sortTable(parts, column, cell) {
    var sorted = sortKeys(parts.body, column);
    var current = cell.getAttribute('aria-sort');
    var ascending = current ? current === 'descending' : !sorted.numeric;
    sorted.keys.sort(function (a, b) {
      var aEmpty = sorted.numeric ? isNaN(a.number) : a.text === '';
      var bEmpty = sorted.numeric ? isNaN(b.number) : b.text === '';
      if (aEmpty !== bEmpty) return aEmpty ? 1 : -1;
      var order = 0;
      if (!aEmpty) {
        order = sorted.numeric ? a.number - b.number : a.text.localeCompare(b.text);
        if (!ascending) order = -order;
      }
      return order || a.index - b.index;
    });
    var parent = parts.body[0].parentNode;
    sorted.keys.forEach(function (key) { parent.insertBefore(key.row, parts.after); });
    parts.body = sorted.keys.map(function (key) { return key.row; });
    for (var i = 0; i < parts.heading.cells.length; ++i) {
      parts.heading.cells[i].removeAttribute('aria-sort');
    }
    cell.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
  }

  function makeSortable(table) {
    var parts = tableParts(table);
    if (!parts) return;
    table.classList.add('sortable');
    var column = 0;
    Array.prototype.forEach.call(parts.heading.cells, function (cell) {
      var at = column;
      column += cell.colSpan;
      if (cellText(cell) === '') return;
      cell.classList.add('sorter');
      cell.setAttribute('role', 'columnheader');
      cell.tabIndex = 0;
      if (!cell.title) cell.title = 'Sort by this column';
      function sort() { sortTable(parts, at, cell); }
      cell.addEventListener('click', sort);
      cell.addEventListener('keydown', function (event) {
        if (event.key === 'Enter' || event.key === ' ') {
          event.preventDefault();
          sort();
        }
      });
    });
  }

  // --- Player names --------------------------------------------------------
  var players = [];
  var pages = new Map();
  var data = window.vortallyData;
  if (data && Array.isArray(data.players)) {
    players = data.players.filter(function (p) { return p && typeof p.name === 'string'; });
    players.forEach(function (p) {
      if (typeof p.page === 'string' && p.page !== '') pages.set(p.name, new URL(p.page, siteRoot).href);
    });
  }

  // Turns the text of each name cell (a cell marked data-player by
  // Vortally) that holds exactly a player's name (blanks around it aside)
  // into a link to the player's page. Other cells are never linked, so a
  // player named "12" leaves the counts of 12 alone.
  function linkNames(root) {
    if (pages.size === 0) return;
    var hits = [];
    root.querySelectorAll('td[data-player]').forEach(function (cell) {
      if (cell.querySelector('a, td')) return;
      var walker = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT);
      for (var node = walker.nextNode(); node; node = walker.nextNode()) {
        // The mark after a bot's name is no name.
        if (node.parentNode.classList.contains('bot')) continue;
        var name = node.nodeValue.replace(SPACE, '');
        if (name !== '' && pages.has(name)) hits.push([node, name]);
      }
    });
    hits.forEach(function (hit) {
      var node = hit[0];
      var name = hit[1];
      var text = node.nodeValue;
      var start = text.indexOf(name);
      var link = document.createElement('a');
      link.href = pages.get(name);
      link.className = 'player-link';
      link.textContent = name;
      var rest = node.splitText(start);
      rest.nodeValue = text.slice(start + name.length);
      node.nodeValue = text.slice(0, start);
      node.parentNode.insertBefore(link, rest);
    });
  }

  // --- Search box -----------------------------------------------------------
  // Finds players by the beginning of any word of the name (words are parted
  // by blanks and other ASCII characters that are neither letters nor
  // digits), in any letter case; ranked players first, by place. Enter
  // opens the chosen (or first) player's page. The search data is split by
  // the first characters of the words (Vortally-search-<key>.js, listed in
  // Vortally-search.js) and loaded only when the box is used: the list of
  // keys when the box is first focused, then the one part a query needs.
  var KEY_DEPTH = 4;
  var SEARCH_LIMIT = 3000;  // most entries loaded for a query shorter than the keys
  var searchIndex = null;   // [[key, entries], ...] once loaded
  var shards = {};          // key -> entries, or a Promise while loading
  var waiting = {};         // key -> resolve functions of the loads under way
  var indexWaiting = [];

  window.vortallySearchIndex = function (keys) {
    searchIndex = Array.isArray(keys) ? keys : [];
    indexWaiting.splice(0).forEach(function (resolve) { resolve(searchIndex); });
  };
  window.vortallySearchShard = function (key, entries) {
    shards[key] = Array.isArray(entries) ? entries : [];
    (waiting[key] || []).forEach(function (resolve) { resolve(shards[key]); });
    delete waiting[key];
  };

  function loadScript(name, failed) {
    var element = document.createElement('script');
    element.src = new URL(name, siteRoot).href;
    element.charset = 'utf-8';
    element.onerror = failed;
    document.head.appendChild(element);
  }

  function loadIndex() {
    if (searchIndex) return Promise.resolve(searchIndex);
    return new Promise(function (resolve) {
      indexWaiting.push(resolve);
      if (indexWaiting.length === 1) {
        loadScript('Vortally-search.js', function () { window.vortallySearchIndex([]); });
      }
    });
  }

  function loadShard(key) {
    if (Array.isArray(shards[key])) return Promise.resolve(shards[key]);
    return new Promise(function (resolve) {
      if (!waiting[key]) {
        waiting[key] = [];
        loadScript('Vortally-search-' + key + '.js', function () { window.vortallySearchShard(key, []); });
      }
      waiting[key].push(resolve);
    });
  }

  // The key characters of a text: per code point an ASCII letter or digit
  // in lower case, '_' for everything else (as Vortally files the names).
  function keyOf(text) {
    var key = '';
    for (var c of text) {
      if (key.length === KEY_DEPTH) break;
      key += /^[A-Za-z0-9]$/.test(c) ? c.toLowerCase() : '_';
    }
    return key;
  }

  // True when a word of `name` (in lower case) begins with `query`.
  function wordStartsWith(name, query) {
    var at = 0;
    var after = true;  // the name's start, or after a separator
    for (var c of name) {
      var separator = /^[\x00-\x7f]$/.test(c) && !/^[a-z0-9]$/.test(c);
      if ((at === 0 || (after && !separator)) && name.startsWith(query, at)) return true;
      after = separator;
      at += c.length;
    }
    return false;
  }

  // The entries that may match `query`: those of the longest key the query
  // begins with, or of every key that begins with the (short) query while
  // they are few. Resolves to null when the query is too short.
  function candidates(query) {
    return loadIndex().then(function (index) {
      var key = keyOf(query);
      var best = null;
      var longer = [];
      var count = 0;
      index.forEach(function (item) {
        if (key.startsWith(item[0]) && (!best || item[0].length > best.length)) best = item[0];
        if (item[0].startsWith(key) && item[0] !== key) { longer.push(item[0]); count += item[1]; }
      });
      if (best) return loadShard(best);
      if (longer.length === 0) return [];
      if (count > SEARCH_LIMIT) return null;
      return Promise.all(longer.map(loadShard)).then(function (lists) {
        var seen = new Set();
        var all = [];
        lists.forEach(function (list) {
          list.forEach(function (entry) {
            if (!seen.has(entry[0])) { seen.add(entry[0]); all.push(entry); }
          });
        });
        return all;
      });
    });
  }

  function setUpSearch(form) {
    var input = form.querySelector('input');
    if (!input) return;
    var list = document.createElement('ul');
    list.className = 'search-results';
    list.id = 'search-results';
    list.setAttribute('role', 'listbox');
    list.hidden = true;
    form.appendChild(list);
    input.setAttribute('aria-controls', list.id);
    input.setAttribute('aria-autocomplete', 'list');
    var shown = [];
    var chosen = -1;
    var asked = 0;  // the number of the latest query: older answers are dropped

    function choose(index) {
      chosen = index;
      shown.forEach(function (item, i) { item.el.setAttribute('aria-selected', String(i === index)); });
    }

    function say(text) {
      var none = document.createElement('li');
      none.className = 'none';
      none.textContent = text;
      list.appendChild(none);
    }

    function show(query, entries) {
      list.textContent = '';
      shown = [];
      chosen = -1;
      list.setAttribute('data-query', query);  // which query the list answers
      if (entries === null) {
        say('type more of the name');
        list.hidden = false;
        return;
      }
      // A player is found by his name or by one of his other names (e[4]).
      var matches = entries.filter(function (e) {
        return typeof e[0] === 'string' && (wordStartsWith(e[0].toLowerCase(), query) ||
          (Array.isArray(e[4]) && e[4].some(function (other) {
            return typeof other === 'string' && wordStartsWith(other.toLowerCase(), query);
          })));
      });
      matches.sort(function (a, b) {
        var pa = typeof a[2] === 'number' ? a[2] : Infinity;
        var pb = typeof b[2] === 'number' ? b[2] : Infinity;
        return pa - pb || a[0].localeCompare(b[0]);
      });
      matches.slice(0, 12).forEach(function (e) {
        var item = document.createElement('li');
        item.setAttribute('role', 'option');
        var page = typeof e[1] === 'string' && e[1] !== '' ? new URL(e[1], siteRoot).href : null;
        var label = document.createElement(page ? 'a' : 'span');
        label.textContent = e[0];
        if (page) label.href = page;
        item.appendChild(label);
        var note = document.createElement('span');
        note.className = 'note';
        note.textContent = typeof e[2] === 'number' ? 'place ' + e[2]
          : (typeof e[3] === 'string' && e[3] ? e[3] : 'not ranked');
        item.appendChild(note);
        list.appendChild(item);
        shown.push({ el: item, page: page });
      });
      if (matches.length === 0) {
        say('No player found');
      } else if (matches.length > shown.length) {
        say((matches.length - shown.length) + ' more: type more of the name');
      }
      list.hidden = false;
    }

    function update() {
      var query = input.value.replace(SPACE, '').toLowerCase();
      var number = ++asked;
      if (query === '') {
        list.textContent = '';
        shown = [];
        chosen = -1;
        list.hidden = true;
        return;
      }
      candidates(query).then(function (entries) {
        if (number === asked) show(query, entries);
      });
    }

    input.addEventListener('input', update);
    input.addEventListener('keydown', function (event) {
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        if (shown.length === 0) return;
        event.preventDefault();
        var step = event.key === 'ArrowDown' ? 1 : shown.length - 1;
        choose(chosen < 0 ? (step === 1 ? 0 : shown.length - 1) : (chosen + step) % shown.length);
      } else if (event.key === 'Escape') {
        list.hidden = true;
      }
    });
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      // Enter before the answer to the last key stroke came: open what it finds.
      var number = asked;
      var query = input.value.replace(SPACE, '').toLowerCase();
      var go = function () {
        var pick = chosen >= 0 ? shown[chosen] : shown.find(function (item) { return item.page; });
        if (pick && pick.page) window.location.href = pick.page;
      };
      if (query === '') return;
      candidates(query).then(function (entries) {
        if (number === asked && shown.length === 0) show(query, entries);
        go();
      });
    });
    document.addEventListener('click', function (event) {
      if (!form.contains(event.target)) list.hidden = true;
    });
    input.addEventListener('focus', function () {
      loadIndex();
      if (input.value) update();
    });
    form.hidden = false;
  }

  // --- Tooltips ---------------------------------------------------------------
  var TIPS = {
    'Netto': 'Frags minus deaths minus suicides',
    'Netto%': 'Netto in percent of the incidents',
    'Netto %': 'Netto in percent of the incidents (frags and deaths with this weapon)',
    'N%': 'Netto in percent of the incidents',
    'F%': 'Frags in percent of the incidents',
    'F %': 'Frags with the weapon in percent of all incidents',
    'D%': 'Deaths in percent of the incidents',
    'D %': 'Deaths by the weapon in percent of all incidents',
    'S %': 'Suicides in percent of all incidents',
    'Incidents': 'Frags plus deaths plus suicides',
    'Map runs': 'Map runs the player took part in',
    'Rank': 'Rank score: the head-to-head results against the other ranked players',
    'HPH': 'Happenings (frags, suicides, events) per hour of the map run',
    'FPH': 'Frags per hour of play (net frags in the map runs of a player)',
    'DPH': 'Deaths per hour of play',
    'SPH': 'Suicides per hour of play',
    'IPH': 'Incidents per hour of play',
    'Suis': 'Suicides',
    'F-Row': 'Most frags in a row',
    'D-Row': 'Most deaths in a row',
    'Placed': 'Place among the players of the map run',
    'Intensity': 'Colour grade from hot (largest) to cool (smallest)'
  };

  // The ranking counts in fights among the ranked players only.
  var RANKING_TIPS = {
    'Opponents': 'Ranked opponents met: fragged by the player or fragging him',
    'Incidents vs. ranked': 'Frags and deaths in fights with ranked players',
    'Frags vs. ranked': 'Frags on ranked players',
    'Deaths vs. ranked': 'Deaths by ranked players, his suicides included as their frags',
    'Netto vs. ranked': 'Frags minus deaths in fights with ranked players',
    'All frags': 'Frags against everybody',
    'All deaths': 'Deaths against everybody'
  };

  function addTips(root) {
    root.querySelectorAll('td').forEach(function (cell) {
      var text = cellText(cell);
      var row = cell.parentNode;
      var ranking = /(^| )Rank( |$)/.test(cellText(row));
      var tip = (ranking && RANKING_TIPS[text]) || TIPS[text];
      if (!tip || cell.querySelector('table')) return;
      cell.title = tip;
      cell.classList.add('tip');
    });
  }

  // --- Key columns on narrow screens ----------------------------------------
  // When a data table is wider than its scrolling box, its place and name
  // columns and the figure after the name stick to the left edge (at most
  // four fifths of the box wide), so a row stays readable while the rest
  // scrolls.
  var NAME_HEADINGS = /^(player|map name|map|weapons?|form of death)$/i;

  function keyColumns(table) {
    var heading = table.rows[0];
    if (!heading) return 0;
    var column = 0;
    for (var i = 0; i < heading.cells.length; ++i) {
      var cell = heading.cells[i];
      // A name heading spanning the matrix row numbers ends the key there.
      if (NAME_HEADINGS.test(cellText(cell))) return column + cell.colSpan + (cell.colSpan > 1 ? 0 : 1);
      column += cell.colSpan;
    }
    return 1;
  }

  function pinKeyColumns(table) {
    var box = table.closest('.tablewrap');
    Array.prototype.forEach.call(table.querySelectorAll('td.key'), function (cell) {
      cell.classList.remove('key');
      cell.style.left = '';
    });
    if (!box || box.scrollWidth <= box.clientWidth + 1) return;
    var heading = table.rows[0];
    var wanted = Math.min(keyColumns(table), columnCount(heading) - 1);
    if (wanted < 1) return;
    // Edges of the columns, measured on the first row with a cell for each.
    var columns = columnCount(heading);
    var measure = Array.prototype.find.call(table.rows, function (row) {
      return row.cells.length === columns;
    });
    if (!measure) return;
    var lefts = [];
    var rights = [];
    for (var i = 0; i < wanted; ++i) {
      var edges = measure.cells[i].getBoundingClientRect();
      lefts[i] = edges.left;
      rights[i] = edges.right;
    }
    while (wanted > 1 && rights[wanted - 1] - lefts[0] > box.clientWidth * 0.8) --wanted;
    Array.prototype.forEach.call(table.rows, function (row) {
      var at = 0;
      for (var j = 0; j < row.cells.length && at < wanted; ++j) {
        var cell = row.cells[j];
        if (at + cell.colSpan <= wanted) {
          cell.classList.add('key');
          cell.style.left = Math.round(lefts[at] - lefts[0]) + 'px';
        }
        at += cell.colSpan;
      }
    });
  }

  function pinAll(tables) {
    tables.forEach(pinKeyColumns);
  }

  // --- Start ------------------------------------------------------------------
  function start() {
    var main = document.querySelector('main') || document.body;
    var tables = dataTables();
    linkNames(main);
    addTips(main);
    tables.forEach(makeSortable);
    document.querySelectorAll('form.search').forEach(setUpSearch);
    pinAll(tables);
    var pending = 0;
    window.addEventListener('resize', function () {
      cancelAnimationFrame(pending);
      pending = requestAnimationFrame(function () { pinAll(tables); });
    });
    document.documentElement.classList.add('vortally-js');
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
}());
