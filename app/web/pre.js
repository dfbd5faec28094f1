// The stored settings live in the browser's IndexedDB: the settings folder is an IDBFS mount,
// read before the app starts and written back after every save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var dir = '/home/web_user/.local/share/pastime';
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('stored-settings');
  FS.syncfs(true, function (err) {
    if (err) console.log('Stored settings not read: ' + err);
    removeRunDependency('stored-settings');
  });
});

// Writes the files back to IndexedDB; a save while one is under way is written after it.
// Module.pastimeStored counts the finished writes.
Module.pastimeStored = 0;
Module.pastimePersist = (function () {
  var busy = false, again = false;
  function run() {
    busy = true;
    FS.syncfs(false, function (err) {
      if (err) console.log('Settings not stored: ' + err);
      else Module.pastimeStored++;
      busy = false;
      if (again) { again = false; run(); }
    });
  }
  return function () { if (busy) again = true; else run(); };
})();
