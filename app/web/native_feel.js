// The page's side of feeling like a phone app (the app's side is app/web_native_feel.cpp): the back
// gesture as the back key, vibration, the drawing context lost and restored, sound and game held while
// the page is hidden, the screen kept awake during play, the pixel ratio, no browser gestures over the
// game, and the sound's AudioWorklet.
(function () {
  function app(name, arg) {
    var f = Module['_' + name];
    return typeof f === 'function' ? f(arg) : 0;
  }
  function visible() { return document.visibilityState !== 'hidden'; }

  // Back gesture or button. The page keeps one history entry of its own above where it came in; going
  // back from it is the app's back key, and the entry is put back, unless the app is in its menu with
  // nothing open: then the page leaves. Browsers skip entries made without a touch, so it is made at one.
  var leaving = false;
  function keepEntry() {
    if (leaving || (history.state && history.state.pastime === 'back')) return;
    history.pushState({ pastime: 'back' }, '');
  }
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (type) {
    window.addEventListener(type, function () { leaving = false; keepEntry(); }, true);
  });
  window.addEventListener('popstate', function () {
    if (leaving) return;
    if (app('pastime_back')) keepEntry();
    else { leaving = true; history.back(); }
  });
  // The app's own quit from the menu: past our entry and the one below it.
  Module.pastimeLeave = function () {
    leaving = true;
    history.go(history.state && history.state.pastime === 'back' ? -2 : -1);
  };

  // Vibration, where the browser has it; the app asks only while the vibration switch is on.
  Module.pastimeVibrate = function (ms) {
    if (typeof navigator.vibrate === 'function') {
      try { navigator.vibrate(ms); } catch (e) { /* a browser may refuse before the first touch */ }
    }
  };

  // The drawing context: phones drop it when a tab goes to the background or the GPU resets. Taking the
  // loss (preventDefault) lets the browser restore it; the app then makes its textures again.
  var canvas = Module.canvas;
  if (canvas) {
    canvas.addEventListener('webglcontextlost', function (e) {
      e.preventDefault();
      app('pastime_context_lost');
    }, false);
    canvas.addEventListener('webglcontextrestored', function () { app('pastime_context_restored'); }, false);
  }

  // The screen stays awake while a game is played and visible.
  var wantAwake = false, lock = null, asking = false;
  function followWakeLock() {
    var should = wantAwake && visible();
    if (should && !lock && !asking && navigator.wakeLock && navigator.wakeLock.request) {
      asking = true;
      navigator.wakeLock.request('screen').then(function (l) {
        asking = false;
        lock = l;
        l.addEventListener('release', function () { if (lock === l) lock = null; });
        followWakeLock();
      }, function () { asking = false; });
    } else if (!should && lock) {
      var held = lock;
      lock = null;
      held.release().catch(function () {});
    }
  }
  Module.pastimeKeepAwake = function (on) { wantAwake = on; followWakeLock(); };

  // Hidden: the game holds (the app skips its frames) and the sound stops; back: both go on.
  var audio = null, suspendedByPage = false;
  document.addEventListener('visibilitychange', function () {
    app('pastime_page_hidden', visible() ? 0 : 1);
    if (audio && audio.context) {
      if (!visible() && audio.context.state === 'running') {
        suspendedByPage = true;
        audio.context.suspend();
      } else if (visible() && suspendedByPage) {
        suspendedByPage = false;
        audio.context.resume();
      }
    }
    followWakeLock();
  });

  // Frozen (a phone's browser freezes a page in the background or to save power) the page runs
  // nothing, its frames neither: the game holds as when hidden, and the time counts one frame.
  document.addEventListener('freeze', function () { app('pastime_page_hidden', 1); });
  document.addEventListener('resume', function () { app('pastime_page_hidden', visible() ? 0 : 1); });

  // Lower pixel ratio while frames are slow: SDL rereads it on a resize. It starts at 2 (or the screen's
  // own when lower), as the app's choice does (app/pixel_ratio_governor.h), before SDL makes the window.
  Module.pastimePixelRatio = Math.min(2, window.devicePixelRatio || 1);
  Module.pastimeSetPixelRatio = function (ratio) {
    Module.pastimePixelRatio = ratio;
    window.dispatchEvent(new Event('resize'));
  };

  // No browser gestures over the game (pull-to-refresh, zoom, selection, the long-press menu), and the
  // game kept clear of a notch and rounded corners, where the page's backdrop shows (the page's viewport
  // covers the whole screen: viewport-fit=cover).
  var style = document.createElement('style');
  style.textContent = [
    'html, body { overscroll-behavior: none; touch-action: none; -webkit-user-select: none; user-select: none;',
    '  -webkit-touch-callout: none; -webkit-tap-highlight-color: transparent; }',
    '#canvas { top: env(safe-area-inset-top, 0px); left: env(safe-area-inset-left, 0px);',
    '  width: calc(100vw - env(safe-area-inset-left, 0px) - env(safe-area-inset-right, 0px));',
    '  height: calc(100vh - env(safe-area-inset-top, 0px) - env(safe-area-inset-bottom, 0px)); }',
  ].join('\n');
  document.head.appendChild(style);
  // The same gestures as events: the long-press menu, text selection, dragging, double-tap and pinch
  // zoom, pull-to-refresh and page scrolling.
  ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); }, { passive: false });
  });
  document.addEventListener('touchmove', function (e) { if (e.cancelable) e.preventDefault(); }, { passive: false });

  // Sound: the app mixes ahead of time every frame (Module.pastimeAudioWanted says how much) and posts
  // the interleaved frames here; an AudioWorklet plays them. Where worklets are missing (pages not
  // served securely) a ScriptProcessorNode plays the same queue.
  var processor = [
    'class PastimeOutput extends AudioWorkletProcessor {',
    '  constructor() { super(); this.queue = []; this.offset = 0; this.port.onmessage = (e) => this.queue.push(e.data); }',
    '  process(inputs, outputs) {',
    '    const out = outputs[0], left = out[0], right = out[1] || out[0];',
    '    let i = 0;',
    '    while (i < left.length && this.queue.length) {',
    '      const chunk = this.queue[0];',
    '      for (; i < left.length && this.offset < chunk.length; i++, this.offset += 2) { left[i] = chunk[this.offset]; right[i] = chunk[this.offset + 1]; }',
    '      if (this.offset >= chunk.length) { this.queue.shift(); this.offset = 0; }',
    '    }',
    '    for (; i < left.length; i++) { left[i] = 0; right[i] = 0; }',
    '    return true;',
    '  }',
    '}',
    "registerProcessor('pastime-output', PastimeOutput);",
  ].join('\n');
  var kLeadSeconds = 0.12;  // mixed ahead: long enough to ride out a slow frame

  // Made at the player's first touch or key rather than at the start: browsers keep sound off until
  // then anyway, and making a context holds the main thread a good while on a slow phone, which the
  // first frame should not wait for. The app says which rate and channels it mixes at.
  var wanted = null, contextFailed = false;
  function makeContext(rate, channels) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) { console.log('Sound is off: this browser has no Web Audio'); return null; }
    var context;
    try { context = new Context({ sampleRate: rate, latencyHint: 'interactive' }); } catch (e) {
      console.log('Sound is off: no audio context at ' + rate + ' Hz: ' + e);
      return null;
    }
    return startOutput(context, rate, channels);
  }
  Module.pastimeStartAudio = function (rate, channels) { wanted = { rate: rate, channels: channels }; };
  // Browsers start a context only from a touch's end, a click or a key; an earlier event makes it,
  // and the next one wakes it.
  function onGesture() {
    if (!audio && wanted && !contextFailed) {
      audio = makeContext(wanted.rate, wanted.channels);
      contextFailed = !audio;
    }
    if (audio && audio.context.state === 'suspended' && !suspendedByPage && visible()) audio.context.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) { window.addEventListener(type, onGesture, true); });
  function startOutput(context, rate, channels) {
    var output = { context: context, post: null, posted: 0, channels: channels, rate: rate };
    // The page's tests find the context under SDL's own name for it.
    Module.SDL2 = Module.SDL2 || {};
    Module.SDL2.audioContext = context;
    if (context.audioWorklet && typeof AudioWorkletNode === 'function') {
      var url = URL.createObjectURL(new Blob([processor], { type: 'text/javascript' }));
      context.audioWorklet.addModule(url).then(function () {
        var node = new AudioWorkletNode(context, 'pastime-output', { numberOfInputs: 0, outputChannelCount: [channels] });
        node.connect(context.destination);
        output.post = function (chunk) { node.port.postMessage(chunk, [chunk.buffer]); };
      }, function (e) { console.log('Sound is off: the audio worklet did not load: ' + e); });
    } else {
      var queue = [], offset = 0;
      var node = context.createScriptProcessor(1024, 0, channels);
      node.onaudioprocess = function (e) {
        var left = e.outputBuffer.getChannelData(0), right = e.outputBuffer.getChannelData(channels > 1 ? 1 : 0), i = 0;
        while (i < left.length && queue.length) {
          var chunk = queue[0];
          for (; i < left.length && offset < chunk.length; i++, offset += 2) { left[i] = chunk[offset]; right[i] = chunk[offset + 1]; }
          if (offset >= chunk.length) { queue.shift(); offset = 0; }
        }
        for (; i < left.length; i++) { left[i] = 0; right[i] = 0; }
      };
      node.connect(context.destination);
      output.post = function (chunk) { queue.push(chunk); };
    }
    return output;
  }
  // Frames to mix now: what keeps the lead ahead of what the context has played.
  Module.pastimeAudioWanted = function () {
    if (!audio || !audio.post || audio.context.state !== 'running') return 0;
    var played = Math.floor(audio.context.currentTime * audio.context.sampleRate);
    if (audio.posted < played) audio.posted = played;  // it ran dry: start again from now
    var want = Math.ceil(kLeadSeconds * audio.context.sampleRate) - (audio.posted - played);
    return want > 0 ? Math.ceil(want / 128) * 128 : 0;
  };
  Module.pastimeAudioPost = function (samples) {
    if (!audio || !audio.post) return;
    var chunk = new Float32Array(samples);  // a copy: the heap's view may move
    audio.posted += chunk.length / audio.channels;
    audio.post(chunk);
  };
})();
