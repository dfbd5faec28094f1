// The games' module (pastime_games.wasm, with its hashed name from the page's file list): fetched right
// after the menu's first frame, compiled off the main thread, linked into the running
// game, and its scenes handed to the engine. The request goes through the offline worker like every
// other file of the build. A failure says one line, tells the game (a waiting load is dropped) and
// tries again, a little later each time.
mergeInto(LibraryManager.library, {
  pastime_fetch_games__deps: ['$loadWebAssemblyModule'],
  pastime_fetch_games__sig: 'vi',
  pastime_fetch_games: function (engine) {
    var files = self['pastimeFiles'] || {};  // the page's list of the build's files
    var file = files['wasmGames'] ? files['wasmGames']['name'] : 'pastime_games.wasm';
    var retryMs = 2000;
    Module['pastimeGames'] = { 'state': 'waiting', 'failures': 0 };  // quoted: read by the tests, kept by Closure
    var status = Module['pastimeGames'];
    function attempt() {
      status['state'] = 'fetching';
      status['startedMs'] = performance.now();
      fetch(file).then(function (response) {
        if (!response.ok) throw new Error(file + ' answered ' + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        status['fetchedMs'] = performance.now();
        return WebAssembly.compile(bytes);
      }).then(function (module) {
        status['linkFromMs'] = performance.now();
        return loadWebAssemblyModule(module, { loadAsync: true, global: true, nodelete: true });
      }).then(function (exports) {
        status['linkMs'] = performance.now() - status['linkFromMs'];  // instantiate and constructors
        // The module's assets a few milliseconds' worth at a time, then its scenes, in tasks of their
        // own: none holds the main thread long.
        status['unpackMs'] = 0;  // the longest of those tasks
        function unpackFrom(index) {
          return new Promise(function (resolve) { setTimeout(resolve, 0); }).then(function () {
            if (index < 0) return;
            var from = performance.now();
            var next = exports['pastime_unpack_assets'](index, 8);
            status['unpackMs'] = Math.max(status['unpackMs'], performance.now() - from);
            return unpackFrom(next);
          });
        }
        return unpackFrom(0).then(function () {
          var from = performance.now();
          exports['pastime_provide_games'](engine);
          status['state'] = 'arrived';
          status['arrivedMs'] = performance.now();
          status['provideMs'] = status['arrivedMs'] - from;
        });
      }).catch(function (e) {
        status['state'] = 'failed';
        status['failures']++;
        console.log('Pastime: the games could not be loaded (' + (e && e.message || e) +
                    '); trying again in ' + retryMs / 1000 + ' s');
        Module['_pastime_games_module_failed']();
        setTimeout(attempt, retryMs);
        retryMs = Math.min(retryMs * 2, 30000);
      });
    }
    // At once: the fetch and the compile keep off the main thread, and a player may tap a game's card
    // as soon as the loading bar is gone.
    attempt();
  },
});
