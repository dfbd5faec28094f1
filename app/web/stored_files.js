// The data folder of the browser build: a folder in memory that the app reads and writes as on a
// desktop, kept in the page's IndexedDB one entry a file (the database is named after the folder,
// store FILE_DATA, each entry {timestamp, mode, contents}: the layout earlier builds wrote).
//
// Read entry by entry before the app starts: what can be placed is used; what cannot (a key outside
// the folder, a malformed entry, a path that clashes with another) is moved under SET_ASIDE with its
// own name, said once on the page, and never written over. A write puts the files the app changed
// and removes those it moved or deleted, never an entry it did not read. Tabs of the page take turns
// through a Web Lock, and a file another tab stored since this one last saw it is merged (the app's
// own rules for the settings and the statistics) before it is written. A write that fails, or does not finish in time
// (a full quota), is said on the page and tried again; storage cleared under the page is opened anew
// and given the whole current state.
Module.preRun = Module.preRun || [];
(function () {
  var DIR = '/home/web_user/.local/share/pastime';
  var SET_ASIDE = DIR + '.set-aside/';
  var STORE = 'FILE_DATA';
  var VERSION = 21;
  var WRITE_TIMEOUT_MS = 10000;
  var RETRY_MS = [1000, 2000, 5000, 10000, 30000];

  var db = null;
  var stored = {};      // path -> mtime (ms) of the copy this tab last read or wrote
  var seenText = {};    // path -> text of that copy, for the files that merge
  var busy = false, again = false, failures = 0, retryTimer = 0;

  // Files another tab may have written too, and how two copies become one.
  function mergedByTheApp(file) {
    return function (base, ours, theirs) {
      return Module.ccall('pastime_merge_stored', 'string', ['string', 'string', 'string', 'string'], [file, base, ours, theirs]);
    };
  }
  var mergers = {
    'settings.json': mergedByTheApp('settings.json'),
    // Each tab's games are added to the other's, not written over them.
    'statistics.json': mergedByTheApp('statistics.json')
  };

  // A one-line notice on the page, as the desktop build writes a line to its log.
  Module.pastimeNotices = [];
  Module.pastimeNotice = function (line) {
    console.log(line);
    Module.pastimeNotices.push(line);
    if (typeof document === 'undefined') return;
    if (!document.body) {
      document.addEventListener('DOMContentLoaded', function () { Module.pastimeNotice.show(line); });
      return;
    }
    Module.pastimeNotice.show(line);
  };
  Module.pastimeNotice.show = function (line) {
    var bar = document.getElementById('pastime-notice');
    if (!bar) {
      bar = document.createElement('div');
      bar.id = 'pastime-notice';
      bar.setAttribute('role', 'status');
      bar.style.cssText = 'position:fixed;left:0;right:0;bottom:0;padding:10px 16px;font:16px sans-serif;' +
        'color:#fff;background:rgba(33,33,33,0.92);text-align:center;z-index:10;pointer-events:none';
      document.body.appendChild(bar);
      // It stays until the player has had time to read it and touches the page.
      document.addEventListener('pointerdown', function () {
        if (Date.now() - bar.shownAt >= 2500) bar.style.display = 'none';
      }, true);
    }
    bar.textContent = line;
    bar.style.display = 'block';
    bar.shownAt = Date.now();
  };

  function reason(error) { return error ? (error.name || '') + (error.message ? ': ' + error.message : '') : 'unknown'; }

  function open(done) {
    var request;
    try { request = indexedDB.open(DIR, VERSION); } catch (e) { return done(e); }
    request.onupgradeneeded = function () {
      var store = request.result.objectStoreNames.contains(STORE)
        ? request.transaction.objectStore(STORE) : request.result.createObjectStore(STORE);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = function () {
      db = request.result;
      // The browser closes the connection when the site's storage is cleared: open anew, write all.
      db.onclose = function () { db = null; stored = {}; seenText = {}; Module.pastimePersist(); };
      db.onversionchange = function () { db.close(); db = null; stored = {}; seenText = {}; };
      done(null);
    };
    request.onerror = function () { done(request.error); };
  }

  function relative(path) { return path.slice(DIR.length + 1); }
  function text(bytes) { return new TextDecoder().decode(bytes); }

  // Puts one stored entry in the folder; a reason when it cannot be.
  function place(key, entry) {
    if (typeof key !== 'string' || key.indexOf(DIR + '/') !== 0 || key.split('/').indexOf('..') >= 0) return 'it is outside the data folder';
    if (!entry || typeof entry.mode !== 'number') return 'it is not a stored file';
    var time = entry.timestamp instanceof Date ? entry.timestamp.getTime() : Date.now();
    try {
      if (FS.isDir(entry.mode)) {
        FS.mkdirTree(key);
      } else if (FS.isFile(entry.mode) && (entry.contents instanceof Uint8Array || Array.isArray(entry.contents))) {
        var parent = key.slice(0, key.lastIndexOf('/'));
        FS.mkdirTree(parent);
        FS.writeFile(key, new Uint8Array(entry.contents));
        if (mergers[relative(key)]) seenText[key] = text(FS.readFile(key));
      } else {
        return 'it is not a stored file';
      }
      FS.utime(key, time, time);
    } catch (e) {
      return 'it clashes with another stored entry (' + reason(e) + ')';
    }
    stored[key] = time;
    return '';
  }

  // Moves an entry the app cannot use out of its way, under its own name; said once.
  function setAside(store, key, entry, why) {
    var name = SET_ASIDE + encodeURIComponent(String(key));
    store.put(entry, name);
    store.delete(key);
    console.log('Stored entry ' + String(key) + ': ' + why + '; kept aside as ' + name);
    Module.pastimeNotice('A stored file could not be used (' + why + '); it is kept aside');
  }

  function load(done) {
    open(function (error) {
      if (error) {
        Module.pastimeNotice('Progress cannot be kept in this browser (' + reason(error) + ')');
        return done();
      }
      var transaction = db.transaction([STORE], 'readwrite');
      var store = transaction.objectStore(STORE);
      var entries = [];
      var cursor = store.openCursor();
      cursor.onsuccess = function () {
        var at = cursor.result;
        if (at) { entries.push([at.primaryKey, at.value]); return at.continue(); }
        // Parents before their children.
        entries.sort(function (a, b) { return String(a[0]) < String(b[0]) ? -1 : 1; });
        entries.forEach(function (e) {
          if (typeof e[0] === 'string' && e[0].indexOf(SET_ASIDE) === 0) return;
          if (e[0] === DIR) { stored[DIR] = 0; return; }
          var why = place(e[0], e[1]);
          if (why) setAside(store, e[0], e[1], why);
        });
      };
      transaction.oncomplete = function () { done(); };
      transaction.onerror = transaction.onabort = function () {
        Module.pastimeNotice('Stored progress could not be read (' + reason(transaction.error) + ')');
        done();
      };
    });
  }

  // The folder as it is now: path -> {mode, mtime}.
  function walk(path, into) {
    var stat = FS.stat(path);
    into[path] = { mode: stat.mode, mtime: stat.mtime.getTime() };
    if (!FS.isDir(stat.mode)) return;
    FS.readdir(path).forEach(function (name) { if (name !== '.' && name !== '..') walk(path + '/' + name, into); });
  }

  function scheduleRetry(why) {
    if (failures === 0) Module.pastimeNotice('Progress could not be stored (' + why + '); trying again');
    var wait = RETRY_MS[Math.min(failures, RETRY_MS.length - 1)];
    failures++;
    clearTimeout(retryTimer);
    retryTimer = setTimeout(Module.pastimePersist, wait);
  }

  function write(finished) {
    var local = {};
    walk(DIR, local);
    var transaction, settled = false;
    try { transaction = db.transaction([STORE], 'readwrite'); } catch (e) { db = null; stored = {}; return finished(e); }
    var store = transaction.objectStore(STORE);
    var written = {}, texts = {}, failure = null;
    // A put refused at once (a full quota, an entry that cannot be stored) stops the whole write.
    function guarded(step) {
      return function () {
        try { step.apply(this, arguments); } catch (e) { failure = failure || e; try { transaction.abort(); } catch (x) { /* over */ } }
      };
    }
    guarded(function () {
      Object.keys(local).forEach(function (path) {
        if (path === DIR || stored[path] === local[path].mtime) return;
        var entry = { timestamp: new Date(local[path].mtime), mode: local[path].mode };
        if (!FS.isDir(local[path].mode)) entry.contents = FS.readFile(path);
        var merge = mergers[relative(path)];
        if (!merge) { store.put(entry, path); written[path] = local[path].mtime; return; }
        // Another tab may have stored this file since this tab last saw it: merge, then write.
        var get = store.get(path);
        get.onsuccess = guarded(function () {
          var theirs = get.result, ours = text(entry.contents);
          // A file this tab has not seen stored yet merges from nothing.
          var base = seenText[path] !== undefined ? seenText[path] : '';
          if (theirs && theirs.contents && text(theirs.contents) !== base) {
            var merged = merge(base, ours, text(theirs.contents));
            if (merged) {
              FS.writeFile(path, merged);
              ours = merged;
              entry.contents = FS.readFile(path);
              local[path].mtime = FS.stat(path).mtime.getTime();
              entry.timestamp = new Date(local[path].mtime);
            }
          }
          store.put(entry, path);
          written[path] = local[path].mtime;
          texts[path] = ours;
        });
      });
      // What the app moved or deleted since: only entries this tab read or wrote.
      Object.keys(stored).forEach(function (path) { if (path !== DIR && !local[path]) store.delete(path); });
    })();
    var timer = setTimeout(function () {
      if (settled) return;
      settled = true;
      try { transaction.abort(); } catch (e) { /* already over */ }
      finished(new Error('the write did not finish in ' + WRITE_TIMEOUT_MS / 1000 + ' s'));
    }, WRITE_TIMEOUT_MS);
    transaction.oncomplete = function () {
      clearTimeout(timer);
      if (settled) return;
      settled = true;
      Object.keys(stored).forEach(function (path) { if (path !== DIR && !local[path]) { delete stored[path]; delete seenText[path]; } });
      Object.keys(written).forEach(function (path) { stored[path] = written[path]; });
      Object.keys(texts).forEach(function (path) { seenText[path] = texts[path]; });
      finished(null);
    };
    transaction.onerror = transaction.onabort = function (event) {
      if (event && event.preventDefault) event.preventDefault();
      clearTimeout(timer);
      if (settled) return;
      settled = true;
      finished(failure || transaction.error || new Error('the write was stopped'));
    };
  }

  function run() {
    busy = true;
    function finished(error) {
      busy = false;
      if (error) {
        console.log('Settings not stored: ' + reason(error));
        scheduleRetry(reason(error));
        return;
      }
      if (failures > 0) Module.pastimeNotice('Progress stored again');
      failures = 0;
      Module.pastimeStored++;
      if (again) { again = false; run(); }
    }
    function withDatabase(body) {
      if (db) return body();
      open(function (error) { if (error) { busy = false; scheduleRetry(reason(error)); } else body(); });
    }
    function locked(body) {
      // Tabs of the page take turns, so each merges what the one before it stored.
      if (navigator.locks) {
        navigator.locks.request('pastime-stored-files', function () {
          return new Promise(function (release) { body(function (error) { release(); finished(error); }); });
        });
      } else {
        body(finished);
      }
    }
    withDatabase(function () { locked(function (done) { try { write(done); } catch (e) { done(e); } }); });
  }

  // Module.pastimeStored counts the finished writes.
  Module.pastimeStored = 0;
  Module.pastimePersist = function () { if (busy) again = true; else run(); };

  Module.preRun.push(function () {
    FS.mkdirTree(DIR);
    addRunDependency('stored-files');
    load(function () { removeRunDependency('stored-files'); });
  });
})();
