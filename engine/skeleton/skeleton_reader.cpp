// Builds SkeletonData from a skeleton's JSON and its atlas, trusting neither.
#include "engine/skeleton/regions.h"
#include "engine/skeleton/skeleton_data.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace engine {
namespace {

using Json = rapidjson::Value;

// Loads a skeleton in stages: the atlas is parsed and its pages measured, then the JSON is parsed
// in place and walked once to fill a SkeletonData. Bones are read before slots, and both before
// skins and clips, because later parts name earlier ones and are stored by index. A bad value does
// not stop the walk at once; it sets a fault and yields a usable default. The data is handed out
// only if no fault was set, so those defaults never reach a caller.
constexpr double largestNumber = 1e6;
constexpr std::size_t mostBonesOrSlots = 1024;
constexpr std::size_t mostSkins = 64;
// Skins hold an array indexed by key, so this and the skin limit bound them together: 64 x 16384
// is 1048576 entries.
constexpr std::size_t mostAttachments = 16384;
// Each draw order lists every slot, so 4096 of them with 1024 slots come to 4194304 indices at
// most.
constexpr std::size_t mostDrawOrders = 4096;

std::string_view textOf(const Json& value) {
    return {value.GetString(), value.GetStringLength()};
}

std::string inQuotes(std::string_view name) {
    return '"' + std::string(name) + '"';
}

// Typed values out of JSON. It keeps the first fault and reads on with harmless values, so that the code that
// uses it runs straight.
class FieldReader {
protected:
    // Returns the condition itself, so a caller can both report a fault and branch on it. Later
    // faults are dropped, since they may only follow from the first.
    bool require(bool condition, std::string_view what, std::string_view name = {}) {
        if (!condition && fault.empty()) {
            fault = std::string(what) + (name.empty() ? "" : ' ' + inQuotes(name));
        }
        return condition;
    }

    // Null when it is absent.
    const Json& field(const Json& object, const char* name) {
        if (!require(object.IsObject(), "expected an object with", name)) {
            return nothing;
        }
        // An absent field and an explicit null look the same to callers, which test with IsNull.
        const auto found = object.FindMember(name);
        return found == object.MemberEnd() ? nothing : found->value;
    }

    // Null counts as empty without a fault, so optional sections need no check by the caller.
    Json::ConstObject members(const Json& value) {
        require(value.IsNull() || value.IsObject(), "expected an object");
        return (value.IsObject() ? value : noMembers).GetObject();
    }

    Json::ConstArray list(const Json& object, const char* name, std::size_t most = SIZE_MAX) {
        const Json& value = field(object, name);
        // An overlong list is replaced by an empty one, so the caller's loop never walks more than
        // `most` items.
        const bool sound = value.IsArray() && value.Size() <= most;
        require(sound || value.IsNull(), "bad or overlong list", name);
        return (sound ? value : noItems).GetArray();
    }

    float number(const Json& value) {
        // The range is checked on the double, before it is narrowed to float. The limit also keeps
        // later conversions to integers within range.
        const bool sound = value.IsNumber() && std::abs(value.GetDouble()) <= largestNumber;
        return require(sound, "a number is malformed or absurd") ? value.GetFloat() : 0;
    }

    // `usual` is only for an absent value; a malformed one gives 0 and a fault.
    float number(const Json& object, const char* name, float usual = 0) {
        const Json& value = field(object, name);
        return value.IsNull() ? usual : number(value);
    }

    // The view points into the JSON buffer, so whatever outlives the load must copy it into a
    // string.
    std::string_view text(const Json& object, const char* name, std::string_view usual = {}) {
        const Json& value = field(object, name);
        require(value.IsNull() || value.IsString(), "expected a text for", name);
        return value.IsString() ? textOf(value) : usual;
    }

    // Unlike the other getters this reports nothing: a value that is not a boolean counts as
    // absent.
    bool flag(const Json& object, const char* name, bool usual) {
        const Json& value = field(object, name);
        return value.IsBool() ? value.GetBool() : usual;
    }

    Color color(const Json& object) {
        const std::string_view digits = text(object, "color", "ffffffff");
        const char* const end = digits.data() + digits.size();
        std::uint32_t bits = 0;
        // Exactly eight hexadecimal digits pass. The pointer test refuses text whose tail is not a
        // digit, and eight digits always fit 32 bits.
        const bool sound = digits.size() == 8 && std::from_chars(digits.data(), end, bits, 16).ptr == end;
        require(sound, "bad colour", digits);
        // The first pair of digits is the highest byte: "ff8000c0" gives 255, 128, 0 and 192.
        const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
        return {byte(24), byte(16), byte(8), byte(0)};
    }

    // The getters return references and iterators into these three, so they have to be members and
    // not temporaries.
    const Json nothing;
    const Json noMembers{rapidjson::kObjectType};
    const Json noItems{rapidjson::kArrayType};
    std::string fault;
};

// Serves a single load, because its keys, draw order count and fault add up over the whole file.
class Reader : FieldReader {
public:
    Reader(const Atlas& atlas, SkeletonData& data) : atlas(atlas), data(data) {}

    std::string read(const Json& file) {
        data.pages = atlas.pages;
        // The default skin takes the first place before any skin is read, so it exists even if the
        // file lacks it.
        data.skins = {{.name = "default"}};
        readEach(list(file, "bones", mostBonesOrSlots), &Reader::readBone);
        require(!data.bones.empty(), "there are no bones");
        readEach(list(file, "slots", mostBonesOrSlots), &Reader::readSlot);
        readEach(members(field(file, "skins")), &Reader::readSkin);
        readEach(members(field(file, "animations")), &Reader::readClip);
        return fault;
    }

private:
    template <class Items, class Item>
    void readEach(const Items& items, void (Reader::*readOne)(const Item&)) {
        // The fault is tested between items only. An item that fails is still read to its end,
        // which is why every lookup must return something usable.
        for (auto item = items.begin(); item != items.end() && fault.empty(); ++item) {
            (this->*readOne)(*item);
        }
    }

    BonePlacement placement(const Json& object) {
        return {.position = {number(object, "x"), number(object, "y")},
                .rotation = number(object, "rotation"),
                .scale = {number(object, "scaleX", 1), number(object, "scaleY", 1)}};
    }

    // Index 0 after a failed lookup only lets the reading go on; the fault has already doomed the
    // result.
    std::size_t boneNamed(std::string_view name) {
        const std::optional<std::size_t> bone = data.findBone(name);
        require(bone.has_value(), "unknown bone", name);
        return bone.value_or(0);
    }

    std::size_t slotNamed(std::string_view name) {
        const std::optional<std::size_t> slot = data.findSlot(name);
        require(slot.has_value(), "unknown slot", name);
        return slot.value_or(0);
    }

    // Numbers each pair of slot and attachment name in order of first sight. Slots, skins and
    // clips all come through here, so the same pair has the same key everywhere: a first pair gets
    // 0, the next new one 1, and the first pair again 0. An empty name means no attachment and is
    // no fault.
    AttachmentKey keyOf(std::size_t slot, std::string_view name) {
        if (name.empty() || !require(keys.size() < mostAttachments, "too many attachments")) {
            return noAttachment;
        }
        return keys.try_emplace({slot, name}, keys.size()).first->second;
    }

    // A parent must stand before its child, which also rules out cycles.
    void readBone(const Json& bone) {
        // The parent is looked up before this bone is appended, so a bone that names itself as
        // parent is refused too.
        const std::string_view parent = text(bone, "parent");
        data.bones.push_back({.name = std::string(text(bone, "name")),
                              .parent = parent.empty() ? std::nullopt : std::optional(boneNamed(parent)),
                              .setup = placement(bone),
                              .inheritsScale = flag(bone, "inheritScale", true),
                              .inheritsRotation = flag(bone, "inheritRotation", true)});
    }

    void readSlot(const Json& slot) {
        // The slot is not in the list yet, so the list's size is the index it is about to get, and
        // its key is made with that.
        data.slots.push_back({.name = std::string(text(slot, "name")),
                              .bone = boneNamed(text(slot, "bone")),
                              .color = color(slot),
                              .attachment = keyOf(data.slots.size(), text(slot, "attachment")),
                              .additive = flag(slot, "additive", false)});
    }

    void readSkin(const Json::Member& source) {
        Skin skin{.name = std::string(textOf(source.name))};
        for (const auto& [slotName, attachments] : members(source.value)) {
            const std::size_t slot = slotNamed(textOf(slotName));
            for (const auto& [name, attachment] : members(attachments)) {
                const AttachmentKey key = keyOf(slot, textOf(name));
                // Attachments of other types are passed over without a fault, though their names
                // have taken a key by now.
                if (key != noAttachment && text(attachment, "type", "region") == "region") {
                    // Keys are handed out without gaps, so this size always covers `key`. It never
                    // shrinks the array, and entries that this skin lacks stay empty.
                    skin.attachments.resize(keys.size());
                    skin.attachments[key] = readAttachment(textOf(name), attachment);
                }
            }
        }
        // The file's own default skin replaces the empty one in front, so it does not count
        // against the limit.
        if (skin.name == data.skins.front().name) {
            data.skins.front() = std::move(skin);
        } else if (require(data.skins.size() < mostSkins, "too many skins")) {
            data.skins.push_back(std::move(skin));
        }
    }

    Attachment readAttachment(std::string_view name, const Json& source) {
        // The region's name comes from "path", else from "name", else from the attachment's own
        // name in the skin.
        const std::string_view path = text(source, "path", text(source, "name", name));
        const auto region = std::ranges::find(atlas.regions, path, &AtlasRegion::name);
        if (!require(region != atlas.regions.end(), "the atlas has no region", path)) {
            return {};
        }
        // Without a size in the JSON the picture keeps the pixel size it had before trimming.
        const Size size{number(source, "width", region->untrimmed.width),
                        number(source, "height", region->untrimmed.height)};
        return attachRegion(atlas, *region, placement(source), size);
    }

    // An array of four numbers is a Bezier curve and the text "stepped" a stepped one; an absent
    // or other value is linear.
    Curve curve(const Json& key) {
        const Json& shape = field(key, "curve");
        if (shape.IsArray() && require(shape.Size() == 4, "a curve needs four numbers")) {
            return {.shape = Curve::Shape::Bezier,
                    .control1 = {number(shape[0]), number(shape[1])},
                    .control2 = {number(shape[2]), number(shape[3])}};
        }
        const bool stepped = shape.IsString() && textOf(shape) == "stepped";
        return {.shape = stepped ? Curve::Shape::Stepped : Curve::Shape::Linear};
    }

    template <class ReadValue>
    auto readKeys(Clip& clip, const Json::ConstArray& source, ReadValue readValue) {
        // The key's value type is whatever `readValue` returns; the call inside decltype is never
        // run.
        std::vector<Key<decltype(readValue(nothing))>> read;
        read.reserve(source.Size());
        for (const Json& key : source) {
            const float time = number(key, "time");
            // Equal times are allowed and the first may not be negative: 0, 0.5, 0.5 passes, while
            // 0.5, 0.2 fails.
            require(time >= (read.empty() ? 0 : read.back().time), "keys are out of order in", clip.name);
            read.push_back({.time = time, .value = readValue(key), .curve = curve(key)});
            // The clip lasts until the latest key of all its timelines, draw orders included.
            clip.duration = std::max(clip.duration, time);
        }
        return read;
    }

    template <class Value, class ReadValue>
    void addTimeline(Clip& clip, std::vector<Timeline<Value>>& timelines, std::size_t target,
                     const Json::ConstArray& source, ReadValue readValue) {
        // An empty list adds no timeline, so those in the clip have at least one key.
        if (!source.Empty()) {
            timelines.push_back({.target = target, .keys = readKeys(clip, source, readValue)});
        }
    }

    void readBoneTimelines(Clip& clip, std::size_t bone, const Json& source) {
        addTimeline(clip, clip.rotations, bone, list(source, "rotate"),
                    [this](const Json& key) { return number(key, "angle"); });
        addTimeline(clip, clip.translations, bone, list(source, "translate"), [this](const Json& key) {
            return Vec2{number(key, "x"), number(key, "y")};
        });
        // An axis left out of a scale key means 1, not 0, which would flatten the bone.
        addTimeline(clip, clip.scales, bone, list(source, "scale"), [this](const Json& key) {
            return Vec2{number(key, "x", 1), number(key, "y", 1)};
        });
    }

    void readSlotTimelines(Clip& clip, std::size_t slot, const Json& source) {
        // A key without a name, or with a null one, yields noAttachment.
        addTimeline(clip, clip.attachments, slot, list(source, "attachment"),
                    [this, slot](const Json& key) { return keyOf(slot, text(key, "name")); });
        addTimeline(clip, clip.colors, slot, list(source, "color"),
                    [this](const Json& key) { return color(key); });
    }

    // A key moves some slots by an offset each; the others fill the gaps in their setup order.
    std::vector<std::size_t> readDrawOrder(const Json& key) {
        const std::size_t count = data.slots.size();
        if (!require(++drawOrders <= mostDrawOrders, "too many draw orders")) {
            return {};
        }
        // `count` marks a free place, since no slot has that index. With four slots and slot 0
        // moved by 2, the order goes from {4, 4, 0, 4} to {1, 2, 0, 3}.
        std::vector<std::size_t> order(count, count);
        std::vector<bool> moved(count);
        for (const Json& move : list(key, "offsets")) {
            const std::size_t slot = slotNamed(text(move, "slot"));
            // A move before the first place wraps round to a huge unsigned number, so the single
            // test against `count` catches both ends. That test must come first, as it guards the
            // indexing after it.
            const std::size_t place = slot + static_cast<std::ptrdiff_t>(number(move, "offset"));
            if (require(place < count && order[place] == count && !moved[slot], "bad draw order")) {
                order[place] = slot;
                moved[slot] = true;
            }
        }
        auto gap = order.begin();
        for (std::size_t slot = 0; slot < count; ++slot) {
            if (!moved[slot]) {
                // Each accepted move took one place and one slot, so a free place is left for
                // every unmoved slot and the search cannot fail. Places before `gap` are taken, so
                // it goes on from there.
                gap = std::find(gap, order.end(), count);
                *gap = slot;
            }
        }
        return order;
    }

    void readClip(const Json::Member& source) {
        Clip clip{.name = std::string(textOf(source.name))};
        for (const auto& [name, timelines] : members(field(source.value, "bones"))) {
            readBoneTimelines(clip, boneNamed(textOf(name)), timelines);
        }
        for (const auto& [name, timelines] : members(field(source.value, "slots"))) {
            readSlotTimelines(clip, slotNamed(textOf(name)), timelines);
        }
        // Both spellings are accepted; if neither is present, the list is simply empty.
        const char* orders = field(source.value, "drawOrder").IsNull() ? "draworder" : "drawOrder";
        clip.drawOrders = readKeys(clip, list(source.value, orders),
                                   [this](const Json& key) { return readDrawOrder(key); });
        data.clips.push_back(std::move(clip));
    }

    const Atlas& atlas;
    SkeletonData& data;
    // The names are views into the JSON buffer, which must outlive the reader.
    std::map<std::pair<std::size_t, std::string_view>, AttachmentKey> keys;
    // Counted over all clips together, not for each one.
    std::size_t drawOrders = 0;
};

} // namespace

LoadedSkeleton loadSkeleton(std::string_view json, std::string_view atlasText, const PageMeasure& measure) {
    Atlas atlas;
    std::string error = parseAtlas(atlasText, atlas);
    if (error.empty()) {
        // Page sizes must be known and checked before any skin is read, because attachments are
        // divided by them.
        error = measurePages(atlas, measure);
    }
    if (!error.empty()) {
        return {.error = error};
    }

    // The iterative parser cannot be made to overflow the stack by deep nesting.
    rapidjson::Document file;
    // Parsing in place rewrites this copy, and the document's strings point into it, so it has to
    // live until the reader is done.
    std::string buffer(json);
    if (file.ParseInsitu<rapidjson::kParseIterativeFlag>(buffer.data()).HasParseError()) {
        return {.error = "the JSON is malformed at byte " + std::to_string(file.GetErrorOffset())};
    }
    auto data = std::make_shared<SkeletonData>();
    error = Reader(atlas, *data).read(file);
    // A fault discards the partly filled data, so a caller gets either a complete skeleton or an
    // error.
    return {.data = error.empty() ? std::move(data) : nullptr, .error = error};
}

} // namespace engine
