// The 3D games' module (pastime3d.wasm, with its hashed name from the page's file list): fetched when
// the page is idle after the menu's first frame, compiled off the main thread, linked into the running
// game, and its scenes handed to the engine. The request goes through the offline worker like every
// other file of the build. A failure says one line, tells the game (a waiting load is dropped) and
// tries again, a little later each time.
mergeInto(LibraryManager.library, {
  pastime_fetch_3d_scenes__deps: ['$loadWebAssemblyModule'],
  pastime_fetch_3d_scenes__sig: 'vi',
  pastime_fetch_3d_scenes: function (engine) {
    var files = self['pastimeFiles'] || {};  // the page's list of the build's files
    var file = files['wasm3d'] ? files['wasm3d']['name'] : 'pastime3d.wasm';
    var retryMs = 2000;
    Module['pastime3d'] = { 'state': 'waiting', 'failures': 0 };  // quoted: read by the tests, kept by Closure
    var status = Module['pastime3d'];
    function attempt() {
      status['state'] = 'fetching';
      status['startedMs'] = performance.now();
      fetch(file).then(function (response) {
        if (!response.ok) throw new Error(file + ' answered ' + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        return WebAssembly.compile(bytes);
      }).then(function (module) {
        status['linkFromMs'] = performance.now();
        return loadWebAssemblyModule(module, { loadAsync: true, global: true, nodelete: true });
      }).then(function (exports) {
        exports['pastime_provide_3d_scenes'](engine);
        status['state'] = 'arrived';
        status['arrivedMs'] = performance.now();
        status['linkMs'] = status['arrivedMs'] - status['linkFromMs'];  // on the main thread: instantiate, constructors, scenes
      }).catch(function (e) {
        status['state'] = 'failed';
        status['failures']++;
        console.log('Pastime: the paint maze and the falling ball could not be loaded (' + (e && e.message || e) +
                    '); trying again in ' + retryMs / 1000 + ' s');
        Module['_pastime_3d_failed']();
        setTimeout(attempt, retryMs);
        retryMs = Math.min(retryMs * 2, 30000);
      });
    }
    if (typeof self['requestIdleCallback'] === 'function') self['requestIdleCallback'](attempt, { 'timeout': 1000 });
    else setTimeout(attempt, 0);
  },
});
