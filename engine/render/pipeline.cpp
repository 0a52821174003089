// Compiles the shaders and submits batches.
#include "engine/render/pipeline.h"

#include "engine/base/log.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// Draws batches in the order given, all with one program that multiplies the texture by a tint.
// The constructor builds the program, with these values as its attribute locations; `draw` sets
// what all batches share, and `drawBatch` then switches texture, filter and blending for each.
// Vertices are read straight from the batches' own memory, so no array buffer may be bound
// meanwhile.
enum Attribute : GLuint { Position, TextureCoordinate, Tint };

// Maps pixels of the frame to clip space: in a frame 800 wide, x = 200 becomes -0.5.
constexpr const char* vertexShader = R"(
    uniform vec2 frame;
    attribute vec2 position;
    attribute vec2 textureCoordinate;
    attribute vec4 tint;
    varying vec2 place;
    varying vec4 color;
    void main() {
        gl_Position = vec4(position / frame * 2.0 - 1.0, 0.0, 1.0);
        place = textureCoordinate;
        color = tint;
    })";

// Medium precision cannot address single pixels of a wide picture.
constexpr const char* fragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 place;
    varying vec4 color;
    void main() {
        gl_FragColor = texture2D(picture, place) * color;
    })";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program. A failed
    // compile is not checked here but surfaces when linking fails.
    glDeleteShader(shader);
}

void drawBatch(const Batch& batch) {
    if (batch.triangles.empty()) {
        return;
    }
    const GLint filter = batch.material.filtered ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, batch.material.texture);
    // Filters belong to the texture object, not to the draw call, so they are set anew for each
    // batch, which may share its texture with one filtered otherwise.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    if (batch.material.blended) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    const Vertex& first = batch.triangles.front();
    glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(TextureCoordinate, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.textureCoordinate);
    // Normalised, so that bytes from 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.triangles.size()));
}

} // namespace

Pipeline::Pipeline() : program(glCreateProgram()) {
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect only at the next link, so they are bound before it.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, TextureCoordinate, "textureCoordinate");
    glBindAttribLocation(program, Tint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        logWarning("the shaders cannot be built: %s", reason.data());
    }
}

void Pipeline::draw(std::span<const Batch> batches, PixelSize frame) const {
    glUseProgram(program);
    // Sets the uniform of the program in use, hence after `glUseProgram`.
    glUniform2f(glGetUniformLocation(program, "frame"), frame.width, frame.height);
    // Colours are premultiplied, so the source is added whole. With alpha 0 it is pure light: 100
    // over 50 gives 150.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Attribute attribute : {Position, TextureCoordinate, Tint}) {
        glEnableVertexAttribArray(attribute);
    }
    for (const Batch& batch : batches) {
        drawBatch(batch);
    }
}

} // namespace engine
