// What the page can ask the running app, for the browser test: the active scene and where a named
// control is on the page, with its text and switch state.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "app/web_loop.h"
#include "shell/constants.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/rect_transform.h"

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

// JSON: {"scene": NAME, "time": SECONDS, "found": BOOL, "x": CSS-PIXELS, "y": CSS-PIXELS, "text": TEXT,
// "on": BOOL}, the time being the game time so far, the position the centre of the active object of
// that name, from the page's top left.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pastime_probe(const char* name) {
    static std::string answer;
    platform::Runtime* runtime = WebRuntime();
    if (!runtime) return answer = "{\"scene\":\"\",\"found\":false}", answer.c_str();
    answer = "{\"scene\":" + Quoted(runtime->engine.scenes.GetActiveScene().name) +
             ",\"time\":" + std::to_string(runtime->engine.clock.time);
    platform::SceneObject* object = name && *name ? runtime->engine.Find(name) : nullptr;
    auto* rect = object ? dynamic_cast<platform::RectTransform*>(object->transform()) : nullptr;
    if (!rect) return answer += ",\"found\":false}", answer.c_str();
    platform::Vec2 pixel = runtime->CanvasToPixel(rect->WorldRect().Center());
    double ratio = emscripten_get_device_pixel_ratio();
    double x = pixel.x / ratio, y = (runtime->input.screenHeight - pixel.y) / ratio;
    answer += ",\"found\":true,\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y);
    platform::Text* text = object->GetComponent<platform::Text>();
    if (!text) text = object->GetComponentInChildren<platform::Text>();
    if (text) answer += ",\"text\":" + Quoted(text->text);
    if (auto* toggle = object->GetComponent<platform::Toggle>()) answer += toggle->isOn() ? ",\"on\":true" : ",\"on\":false";
    return answer += "}", answer.c_str();
}

// JSON: the game catalogue, game number order: [{"number": 1, "scene": "FourInARow"}, ...].
extern "C" EMSCRIPTEN_KEEPALIVE const char* pastime_games() {
    static std::string answer;
    answer = "[";
    for (const auto& [number, scene] : Base::Constants::SceneName) {
        if (answer.size() > 1) answer += ",";
        answer += "{\"number\":" + std::to_string(number) + ",\"scene\":" + Quoted(scene) + "}";
    }
    return answer += "]", answer.c_str();
}

// JSON: {"frames": N, "meanMs": MS, "maxMs": MS, "longestCountedMs": MS}, the app's own work per frame
// since the last call, and the longest frame time the game counted.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pastime_frame_stats() {
    static std::string answer;
    WebFrameStats stats = TakeWebFrameStats();
    double mean = stats.frames ? stats.totalMs / stats.frames : 0;
    answer = "{\"frames\":" + std::to_string(stats.frames) + ",\"meanMs\":" + std::to_string(mean) +
             ",\"maxMs\":" + std::to_string(stats.maxMs) +
             ",\"longestCountedMs\":" + std::to_string(stats.longestCountedSeconds * 1000) + "}";
    return answer.c_str();
}
