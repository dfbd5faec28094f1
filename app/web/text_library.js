// The game's text drawn by the page's own text engine (platform/render/font_face_canvas.cpp): each font
// is a FontFace made from the font file's bytes the game already holds (so they are not fetched
// again), and lines are measured and drawn on one 2D canvas the page never shows.
mergeInto(LibraryManager.library, {
  $pastimeText: {fonts: {}, families: [], faces: [], context: null, font: ''},
  // The canvas set to draw in this font at this size; null while a font is still being read (a browser
  // may read one after the page's next task): text made then would keep another font.
  $pastimeTextContext__deps: ['$pastimeText'],
  $pastimeTextContext: function (font, size) {
    var text = pastimeText;
    for (var f = 0; f < text.faces.length; f++) if (text.faces[f]['status'] == 'loading') return null;
    if (!text.context) {
      text.context = document.createElement('canvas').getContext('2d', {'willReadFrequently': true});
      if (!text.context) return null;
    }
    // The asked-for font first, then the others for what it lacks.
    var key = font + ' ' + size + ' ' + text.families.length;
    if (text.font != key) {
      var families = ['"' + text.families[font] + '"'];
      for (var i = 0; i < text.families.length; i++) if (i != font) families.push('"' + text.families[i] + '"');
      text.context.font = size + 'px ' + families.join(', ');
      text.font = key;
    }
    return text.context;
  },
  // Signatures: the game's module is linked at load time, where a page function may be called by address.
  pastime_text_font__deps: ['$pastimeText'],
  pastime_text_font__sig: 'iii',
  pastime_text_font: function (bytes, length) {
    var key = bytes + ':' + length;
    if (key in pastimeText.fonts) return pastimeText.fonts[key];
    var family = 'pastime-text-' + pastimeText.families.length;
    try {
      var face = new window['FontFace'](family, HEAPU8.slice(bytes, bytes + length));
      document['fonts']['add'](face);
      if (face['status'] == 'error') return -1;
    } catch (e) {
      return -1;
    }
    pastimeText.families.push(family);
    pastimeText.faces.push(face);
    return pastimeText.fonts[key] = pastimeText.families.length - 1;
  },
  // Writes the line's advance and its ink left of the pen, right of it, above and below the baseline,
  // in whole pixels.
  pastime_text_measure__deps: ['$pastimeTextContext'],
  pastime_text_measure__sig: 'iiiiii',
  pastime_text_measure: function (font, size, text, length, out) {
    var context = pastimeTextContext(font, size);
    if (!context) return 0;
    var m = context.measureText(UTF8ToString(text, length));
    HEAP32[out >> 2] = Math.round(m['width']);
    HEAP32[(out >> 2) + 1] = Math.ceil(m['actualBoundingBoxLeft']);
    HEAP32[(out >> 2) + 2] = Math.ceil(m['actualBoundingBoxRight']);
    HEAP32[(out >> 2) + 3] = Math.ceil(m['actualBoundingBoxAscent']);
    HEAP32[(out >> 2) + 4] = Math.ceil(m['actualBoundingBoxDescent']);
    return 1;
  },
  // Draws the line white at (x, baseline) into width x height 32-bit pixels, whose top bytes are then
  // the coverage.
  pastime_text_draw__deps: ['$pastimeTextContext'],
  pastime_text_draw__sig: 'iiiiiiiiii',
  pastime_text_draw: function (font, size, text, length, x, baseline, pixels, width, height) {
    var context = pastimeTextContext(font, size);
    if (!context) return 0;
    var canvas = context.canvas;
    if (canvas.width < width || canvas.height < height) {
      canvas.width = Math.max(canvas.width, width);
      canvas.height = Math.max(canvas.height, height);
      // A canvas made larger forgets its state.
      pastimeText.font = '';
      pastimeTextContext(font, size);
    }
    context.clearRect(0, 0, width, height);
    context.fillStyle = '#fff';
    context.textBaseline = 'alphabetic';
    context.textAlign = 'left';
    context.fillText(UTF8ToString(text, length), x, baseline);
    // Copied whole: each pixel read as one little-endian word has its alpha in the top byte, as ARGB has
    // it (the game sets the colour bytes).
    HEAPU8.set(context.getImageData(0, 0, width, height).data, pixels);
    return 1;
  },
});
