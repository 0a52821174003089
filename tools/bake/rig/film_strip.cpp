// Draws a baked character for people to look at, posed by the game's own loader and tracks.
#include "engine/skeleton/pose.h"
#include "engine/skeleton/tracks.h"
#include "tools/bake/core/manifest.h"
#include "tools/bake/stages.h"
#include "tools/bake/svg/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using engine::Rect;
using engine::Vec2;

// Loads a baked skeleton, poses it through the engine and draws one PNG: a large portrait at rest
// above a row of eight frames for each chosen clip. drawFilmStrips reads and checks the files,
// shoot turns a clip into a Strip of finished poses, and drawSheet measures those poses before it
// can size the image. Sheet holds the drawing state, with one canvas to draw on and one for the
// page that pictures are cut from. Skeletons have y up and the sheet has y down, so figures pass
// through a view made by fit.
constexpr int sheetWidth = 1600;
constexpr int portraitHeight = 640;
constexpr int framesInRow = 8;
constexpr int captionHeight = 16;
constexpr float cellWidth = float{sheetWidth} / framesInRow;
constexpr float tallestCell = 210;

struct Ink {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
};
constexpr Ink paper{0.80, 0.91, 0.93};
constexpr Ink faint{0, 0, 0, 0.13};
constexpr Ink pen{0.1, 0.1, 0.25};
constexpr Ink marker{0.85, 0, 0.5};

Rect unite(const Rect& a, const Rect& b) {
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {low.x, low.y, std::max(a.right(), b.right()) - low.x, std::max(a.top(), b.top()) - low.y};
}

// Shows all of `subject`, y up, as large as it will go in `frame`, y down.
engine::Transform fit(const Rect& subject, const Rect& frame) {
    // The tighter side decides: a subject of 100 x 200 in a frame of 400 x 400 gets scale 2, not
    // 4. With the subject's centre at y 100, ty is 200 + 200 = 400, so y 0 lands on the lower edge
    // and y 200 on the upper.
    const float scale = std::min(frame.width / subject.width, frame.height / subject.height);
    return {.a = scale,
            .d = -scale,
            .tx = frame.centre().x - subject.centre().x * scale,
            .ty = frame.centre().y + subject.centre().y * scale};
}

bool isLocator(const engine::BoneData& bone) {
    return !bone.name.starts_with('_');
}

class Sheet {
public:
    Sheet(Image& image, Image& page) : canvas(image), pageCanvas(page), pageSize(page.width, page.height) {
        use(paper);
        cairo_paint(canvas);
        cairo_set_font_size(canvas, 13);
        cairo_set_line_width(canvas, 1);
    }

    void write(Vec2 at, const std::string& text, Ink ink = pen) {
        use(ink);
        cairo_move_to(canvas, at.x, at.y);
        cairo_show_text(canvas, text.c_str());
    }

    void rule(Vec2 from, Vec2 to, Ink ink) {
        use(ink);
        cairo_move_to(canvas, from.x, from.y);
        cairo_line_to(canvas, to.x, to.y);
        cairo_stroke(canvas);
    }

    void drawGrid(const engine::Transform& view) {
        const Rect seen = view.inverse().value_or(view).apply(Rect{0, 0, sheetWidth, portraitHeight});
        const int step = seen.height > 700 ? 100 : 50;
        // The division rounds towards zero, so with a step of 50 a left edge of -230 starts at
        // -200 and one of 130 at 100. Starting on a multiple of the step makes a line fall on 0.
        for (int x = static_cast<int>(seen.x) / step * step; x < seen.right(); x += step) {
            const float column = view.apply(Vec2(x, 0)).x;
            rule({column, 0}, {column, portraitHeight}, x == 0 ? pen : faint);
            write({column + 2, 12}, std::to_string(x));
        }
        for (int y = static_cast<int>(seen.y) / step * step; y < seen.top(); y += step) {
            const float row = view.apply(Vec2(0, y)).y;
            rule({0, row}, {sheetWidth, row}, y == 0 ? pen : faint);
            write({2, row - 2}, std::to_string(y));
        }
    }

    void drawFigure(const engine::Pose& pose, const engine::Transform& view) {
        std::vector<engine::PosedQuad> quads;
        pose.collectQuads(quads);
        // Later quads paint over earlier ones, so the order from collectQuads decides what lies in
        // front.
        for (const engine::PosedQuad& quad : quads) {
            drawQuad(quad, view);
        }
    }

    void markLocators(const engine::Pose& pose, const engine::Transform& view, bool named) {
        const float arm = named ? 6 : 2;
        for (std::size_t bone = 0; bone < pose.bones().size(); ++bone) {
            if (isLocator(pose.data().bones[bone])) {
                const Vec2 at = view.apply(pose.bones()[bone].worldPosition);
                rule(at - Vec2{arm, 0}, at + Vec2{arm, 0}, marker);
                rule(at - Vec2{0, arm}, at + Vec2{0, arm}, marker);
                write(at + Vec2{5, -4}, named ? pose.data().bones[bone].name : "", marker);
            }
        }
    }

private:
    void use(Ink ink) { cairo_set_source_rgba(canvas, ink.red, ink.green, ink.blue, ink.alpha); }

    // The baker never turns a region, so the fourth corner is its top left on the page.
    void drawQuad(const engine::PosedQuad& quad, const engine::Transform& view) {
        const Vec2 corner{quad.texels[3].x * pageSize.x, quad.texels[3].y * pageSize.y};
        const Vec2 size = Vec2{quad.texels[1].x * pageSize.x, quad.texels[1].y * pageSize.y} - corner;
        const Vec2 origin = view.apply(quad.corners[3]);
        // Sheet pixels for one picture pixel along each edge: a picture 50 wide whose top edge
        // spans 100 on the sheet gives a step of length 2.
        const Vec2 across = (view.apply(quad.corners[2]) - origin) / size.x;
        const Vec2 down = (view.apply(quad.corners[0]) - origin) / size.y;
        // A quad squashed to a line has a matrix without an inverse, which would put the cairo
        // canvas into a lasting error state and stop all later drawing on it.
        if (across.x * down.y == across.y * down.x) {
            return;
        }
        const cairo_matrix_t matrix{across.x, across.y, down.x, down.y, origin.x, origin.y};
        cairo_save(canvas);
        cairo_transform(canvas, &matrix);
        cairo_rectangle(canvas, 0, 0, size.x, size.y);
        // cairo ties a source to the coordinates in force when it is set, so this has to follow
        // the transform. The shift brings the region's corner to the origin, and the rectangle
        // keeps its neighbours on the page out.
        cairo_set_source_surface(canvas, cairo_get_target(pageCanvas), -corner.x, -corner.y);
        cairo_fill(canvas);
        cairo_restore(canvas);
    }

    Canvas canvas;
    Canvas pageCanvas;
    Vec2 pageSize;
};

struct Strip {
    std::string caption;
    std::vector<engine::Pose> frames;
};

Strip shoot(const std::shared_ptr<const engine::SkeletonData>& data, const engine::Clip& clip) {
    Strip strip{.caption = clip.name + "  (" + formatNumber(clip.duration) + " s)"};
    engine::Pose pose(data);
    engine::Tracks tracks(data);
    tracks.set(0, clip.name, false);
    for (int frame = 0; frame < framesInRow; ++frame) {
        tracks.apply(pose);
        pose.updateWorld();
        strip.frames.push_back(pose);
        // Time moves on after the pose is kept, so a clip of 2 s is shown at 0, 0.25 and so on to
        // 1.75, without its very end.
        tracks.advance(clip.duration / framesInRow);
    }
    return strip;
}

void drawPortrait(Sheet& sheet, const engine::Pose& rest) {
    // Takes in the origin, and below it the bones that lie outside the pictures, so that the axes
    // and the markers stay in sight.
    Rect subject = unite(rest.boundingBox(), {});
    for (const engine::Bone& bone : rest.bones()) {
        subject = unite(subject, Rect::around(bone.worldPosition, {}));
    }
    const engine::Transform view = fit(subject, {60, 24, sheetWidth - 120, portraitHeight - 48});
    sheet.drawGrid(view);
    sheet.drawFigure(rest, view);
    sheet.markLocators(rest, view, true);
}

Error drawSheet(const engine::Pose& rest, const std::vector<Strip>& strips, Image& page, const Path& file) {
    Rect subject = unite(rest.boundingBox(), {});
    // One box around the frames of all strips gives every cell the same scale, so that clips can
    // be compared.
    for (const Strip& strip : strips) {
        for (const engine::Pose& frame : strip.frames) {
            subject = unite(subject, frame.boundingBox());
        }
    }
    // A subject of 100 x 80 in a cell 200 wide needs a height of 160; one of 100 x 150 would need
    // 300 and is held to 210.
    const float cellHeight = std::ceil(std::min(tallestCell, cellWidth * subject.height / subject.width));
    Image image(sheetWidth, portraitHeight + static_cast<int>(strips.size() * (cellHeight + captionHeight)));
    Sheet sheet(image, page);
    drawPortrait(sheet, rest);
    float top = portraitHeight;
    for (const Strip& strip : strips) {
        sheet.write({4, top + captionHeight - 3}, strip.caption);
        Rect cell{0, top + captionHeight, cellWidth, cellHeight};
        // ty is where y 0 lands, the same along the whole row because its cells differ in x alone.
        const float ground = fit(subject, cell).ty;
        sheet.rule({0, ground}, {sheetWidth, ground}, faint);
        for (const engine::Pose& frame : strip.frames) {
            sheet.drawFigure(frame, fit(subject, cell));
            sheet.markLocators(frame, fit(subject, cell), false);
            cell.x += cellWidth;
        }
        // With y down, top() is the lower edge of the cell, where the next caption begins.
        top = cell.top();
    }
    return writePng(file, image);
}

} // namespace

Error drawFilmStrips(const Path& pack, const std::string& name, const std::vector<std::string>& clips,
                     const Path& file) {
    const Result<std::string> json = readFile(pack / (name + ".json"));
    const Result<std::string> atlas = readFile(pack / (name + ".atlas"));
    if (!json || !atlas) {
        return json ? atlas.error() : json.error();
    }
    const auto [data, error] = engine::loadSkeleton(*json, *atlas);
    if (!data) {
        return name + ": " + error;
    }
    Result<Image> page = readPng(pack / data->pages.front().image);
    if (!page) {
        return page.error();
    }
    // An unknown name is an error here, as the loop below would pass over it without a word.
    for (const std::string& clip : clips) {
        if (data->findClip(clip) == nullptr) {
            return name + " has no clip " + clip;
        }
    }
    std::vector<Strip> strips;
    // Rows follow the order of the skeleton's clips, and a name given twice still makes one row.
    for (const engine::Clip& clip : data->clips) {
        if (clips.empty() || std::ranges::count(clips, clip.name) > 0) {
            strips.push_back(shoot(data, clip));
        }
    }
    return drawSheet(engine::Pose(data), strips, *page, file);
}

} // namespace bake
