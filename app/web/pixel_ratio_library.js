// The pixel ratio SDL draws the canvas at: the screen's own, or a lower one the app chose while frames
// were slow (Module.pastimePixelRatio, set by web/native_feel.js).
mergeInto(LibraryManager.library, {
  // The screen's own ratio, where the app's choice starts from.
  // Signatures: the game's module is linked at load time, where a page function may be called by address.
  pastime_device_pixel_ratio__sig: 'd',
  pastime_device_pixel_ratio: function () {
    return (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1;
  },
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    var device = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    var chosen = Module['pastimePixelRatio'];
    return chosen > 0 && chosen < device ? chosen : device;
  },
});
