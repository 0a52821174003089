// Writes events as JSON.
#include "hosts/drive/event.h"

#include <array>
#include <charconv>
#include <cmath>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace pasture::drive {
namespace {

// A bad command is quoted in its error, and may hold any bytes.
std::string asValidUtf8(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        rapidjson::MemoryStream rest(text.data(), text.size());
        unsigned codePoint = 0;
        const bool wellFormed = rapidjson::UTF8<>::Decode(rest, &codePoint);
        // After a malformed sequence only one byte is skipped, so a good character right behind it
        // survives. The bytes 61 FF 62 become "a", U+FFFD, "b". Each pass removes at least one
        // byte, which ends the loop.
        const std::size_t length = wellFormed ? rest.Tell() : 1;
        valid += wellFormed ? text.substr(0, length) : "\uFFFD";
        text.remove_prefix(length);
    }
    return valid;
}

// Writes a single event: the visitor picks the overload of fields for its type, and field picks
// the overload of value for each content. Neither the buffer nor the writer is reset, so toJson
// makes a new object each time.
class EventWriter {
public:
    std::string write(const Event& event) {
        json.SetMaxDecimalPlaces(4);
        json.StartObject();
        std::visit([this](const auto& what) { fields(what); }, event.what);
        json.Key("t");
        // Rounded beforehand because the writer's limit on decimal places only truncates: 0.66666
        // becomes 0.6667 here, not 0.6666.
        json.Double(std::round(event.seconds * 1e4) / 1e4);
        json.EndObject();
        // Copied out, since the buffer dies with this object.
        return {buffer.GetString(), buffer.GetSize()};
    }

private:
    void fields(const SceneStarted& scene) {
        field("event", "scene");
        field("class", scene.className);
    }
    void fields(const SoundStarted& sound) {
        field("event", "sound");
        field("file", sound.file);
        field("loop", sound.loop);
    }
    void fields(const MusicStarted& music) {
        field("event", "music");
        field("file", music.file);
        field("loop", music.loop);
    }
    void fields(const SoundStopped& sound) {
        field("event", "stopped");
        field("file", sound.file);
    }
    void fields(const HostCalled& call) {
        field("event", "host");
        field("method", call.method);
        field("args", call.args);
    }
    void fields(const HttpRequested& request) {
        field("event", "http");
        field("url", request.url);
    }
    void fields(const Missing& missing) {
        field("event", "missing");
        field("name", missing.name);
    }
    void fields(const TreeNode& root) {
        field("event", "tree");
        field("root", root);
    }
    void fields(const Error& error) {
        field("event", "error");
        field("text", error.text);
    }
    void fields(Done /*done*/) { field("event", "done"); }

    void value(const TreeNode& node) {
        json.StartObject();
        // An empty string leaves its key out altogether, so a reader must take a missing key for
        // empty.
        fieldIfSet("class", node.className);
        fieldIfSet("file", node.file);
        fieldIfSet("text", node.text);
        fieldIfSet("clip", node.clip);
        field("x", node.position.x);
        field("y", node.position.y);
        field("z", node.z);
        field("scaleX", node.scaleX);
        field("scaleY", node.scaleY);
        field("rotation", node.rotation);
        field("opacity", node.opacity);
        field("visible", node.visible);
        field("box", std::vector{node.box.x, node.box.y, node.box.width, node.box.height});
        // Goes through the vector overload back to this one for each child, and ends at nodes
        // without children, which write an empty array.
        field("children", node.children);
        json.EndObject();
    }
    void value(const JavaValue& argument) {
        std::visit([this](const auto& held) { value(held); }, argument);
    }
    // Needed for string literals: without it they would convert to bool rather than to
    // std::string, and be written as true.
    void value(const char* text) { json.String(text); }
    void value(const std::string& text) {
        // The writer does not check the encoding by default, so the text is repaired first. The
        // length is passed along, which keeps zero bytes inside the text.
        const std::string valid = asValidUtf8(text);
        json.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
    }
    void value(std::monostate /*nothing*/) { json.Null(); }
    void value(bool flag) { json.Bool(flag); }
    void value(int number) { json.Int(number); }
    // The shortest digits that give the same float back.
    void value(float number) {
        // JSON has no number for infinity or NaN.
        if (!std::isfinite(number)) {
            json.Null();
            return;
        }
        std::array<char, 32> digits{};
        // to_chars adds no terminator, so the length comes from the end pointer. The raw value
        // also bypasses the four-place limit set in write, which would spoil small floats.
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        json.RawValue(digits.data(), end - digits.data(), rapidjson::kNumberType);
    }
    template <class Item>
    void value(const std::vector<Item>& items) {
        json.StartArray();
        for (const Item& item : items) {
            value(item);
        }
        json.EndArray();
    }

    template <class Value>
    void field(const char* name, const Value& content) {
        json.Key(name);
        value(content);
    }
    void fieldIfSet(const char* name, const std::string& text) {
        if (!text.empty()) {
            field(name, text);
        }
    }

    rapidjson::StringBuffer buffer;
    // Must stay below buffer, which it is initialised with.
    rapidjson::Writer<rapidjson::StringBuffer> json{buffer};
};

} // namespace

std::string toJson(const Event& event) {
    return EventWriter().write(event);
}

} // namespace pasture::drive
