#include "app/page_access.h"

#include "platform/runtime/runtime.h"
#include "shell/announcements.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The live region is made by the game rather than the page's markup, so every page that hosts the game
// has it; it is hidden from sight, not from screen readers.
EM_JS(void, pastime_announce, (const char* text), {
    var region = document.getElementById('pastime-live');
    if (!region) {
        region = document.createElement('div');
        region.id = 'pastime-live';
        region.setAttribute('aria-live', 'polite');
        region.setAttribute('role', 'status');
        region.style.cssText = 'position:absolute;width:1px;height:1px;margin:-1px;padding:0;overflow:hidden;' +
                               'clip:rect(0 0 0 0);clip-path:inset(50%);white-space:nowrap;border:0';
        document.body.appendChild(region);
    }
    region.textContent = UTF8ToString(text);
});
EM_JS(void, pastime_title, (const char* text), { document.title = UTF8ToString(text); });
EM_JS(int, pastime_reduced_motion, (), {
    return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
});

bool SystemAsksReducedMotion() { return pastime_reduced_motion() != 0; }

std::unique_ptr<Announcements> StartPageAnnouncements(platform::Runtime& runtime) {
    return std::make_unique<Announcements>(
        runtime.engine, [](const std::string& title) { pastime_title(title.c_str()); },
        [](const std::string& text) { pastime_announce(text.c_str()); });
}
#else
bool SystemAsksReducedMotion() { return false; }

std::unique_ptr<Announcements> StartPageAnnouncements(platform::Runtime&) { return nullptr; }
#endif
