// The game's sound starts the page's audio worklet (web/native_feel.js) at its rate and channels.
mergeInto(LibraryManager.library, {
  pastime_start_page_audio__sig: 'vii',  // called by address too: the module is linked at load time
  pastime_start_page_audio: function (rate, channels) {
    if (Module['pastimeStartAudio']) Module['pastimeStartAudio'](rate, channels);
  },
});
