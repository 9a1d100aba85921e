/*
 * Turns each DrawCall into one indexed OpenGL ES draw, using a single shader program and one
 * vertex array. Build makes these objects once; each frame then starts with BeginFrame, and Draw
 * refills the two shared buffers and sets blending and depth afresh. Textures are mirrored on
 * demand: Bind creates or refreshes the GL copy when a draw needs it, and BeginFrame frees the
 * copies whose Texture is gone. The drawable size given to BeginFrame also decides how much
 * ReadPixels captures.
 */
#include "engine/render/GlRenderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 u_transform;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_transform * vec4(a_position, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  o_color = texture(u_texture, v_uv) * v_color;
}
)";

GLuint CompileShader(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  // Failure returns 0 instead, a name GL never gives a shader, so Build can test the result like a
  // flag.
  if (ok == GL_TRUE) return shader;
  char message[1024] = {};
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  Log::Error(std::string("GL shader does not compile: ") + message);
  glDeleteShader(shader);
  return 0;
}

// Works on whichever texture is bound, so the caller must bind first.
void SetTextureParameters(TextureFormat format) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (format == TextureFormat::Coverage8) {
    // Coverage reads as white with that alpha, so one shader draws glyphs and pictures.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
}

GLenum PixelFormat(TextureFormat format) {
  return format == TextureFormat::Rgba8 ? GL_RGBA : GL_RED;
}

GLint InternalFormat(TextureFormat format) {
  return format == TextureFormat::Rgba8 ? GL_RGBA8 : GL_R8;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create() {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  // When Build fails, dropping the renderer runs the destructor over whatever was made so far; GL
  // ignores the names that are still 0.
  if (!renderer->Build()) return nullptr;
  return renderer;
}

bool GlRenderer::Build() {
  const GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vertex || !fragment) {
    // One of the two may have compiled and needs deleting; deleting name 0 does nothing.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here and live on until the program is deleted.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    char message[1024] = {};
    glGetProgramInfoLog(program_, sizeof message, nullptr, message);
    Log::Error(std::string("GL program does not link: ") + message);
    return false;
  }
  transformLocation_ = glGetUniformLocation(program_, "u_transform");
  glUseProgram(program_);
  // The sampler reads unit 0, the one Draw makes active. Setting a uniform needs the program in
  // use, hence the call before it.
  glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);

  glGenVertexArrays(1, &vertexArray_);
  // The vertex array records the index buffer binding and, with each attribute pointer, the vertex
  // buffer bound at that moment. It must therefore be bound before them, and Draw gets the whole
  // layout back by binding it alone.
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  // The colour bytes are normalised: 255 reaches the shader as 1.0 and 51 as 0.2.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));

  // A single white texel serves draws without a texture: multiplying by 1 leaves the vertex colour
  // as it is, so the same shader fits.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  SetTextureParameters(TextureFormat::Rgba8);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // Rows are tightly packed. Under GL's default alignment of 4, a one-byte-per-texel image 5 wide
  // would be read at 8 bytes a row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    Log::Error("GL set-up failed with error " + std::to_string(error));
    return false;
  }
  return true;
}

GlRenderer::~GlRenderer() {
  for (auto& [id, resident] : textures_) glDeleteTextures(1, &resident.name);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteProgram(program_);
}

void GlRenderer::BeginFrame(int drawableWidth, int drawableHeight, const Color& background) {
  ForgetDeadTextures();
  drawableWidth_ = drawableWidth;
  drawableHeight_ = drawableHeight;
  // glClear obeys the scissor box and the depth mask, which the previous frame's draws may have
  // narrowed or switched off. Both are opened up first so that the whole drawable is wiped.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, drawableWidth, drawableHeight);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, drawableWidth, drawableHeight);
  glDisable(GL_CULL_FACE);
}

void GlRenderer::SetViewport(const PixelViewport& viewport) {
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  // The viewport alone does not limit glClear; the scissor box keeps a later Clear inside this
  // area.
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

void GlRenderer::Clear(const Color* color, bool depth) {
  GLbitfield mask = 0;
  if (color) {
    glClearColor(color->r, color->g, color->b, color->a);
    mask |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    // An earlier draw may have turned depth writes off, and the clear would then leave the depth
    // buffer untouched.
    glDepthMask(GL_TRUE);
    mask |= GL_DEPTH_BUFFER_BIT;
  }
  if (mask) glClear(mask);
}

void GlRenderer::Draw(const DrawCall& call) {
  if (call.vertices.empty() || call.indices.empty()) return;
  glUseProgram(program_);
  glBindVertexArray(vertexArray_);
  glActiveTexture(GL_TEXTURE0);
  // Bind works on the active texture unit and may upload, so the unit is chosen before it.
  glBindTexture(GL_TEXTURE_2D, Bind(call.state.texture));
  ApplyState(call.state);
  glUniformMatrix4fv(transformLocation_, 1, GL_FALSE, call.transform.data());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.vertices.size_bytes()),
               call.vertices.data(), GL_STREAM_DRAW);
  // The index buffer needs no bind of its own, since the vertex array bound above brings it along.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.indices.size_bytes()),
               call.indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::ApplyState(const DrawState& state) {
  switch (state.blend) {
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own source factor of 1 so that an opaque target stays opaque: 0.5 over 1
      // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Only colour is added; the target's alpha is kept.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
  }
  if (state.depthTest) {
    glEnable(GL_DEPTH_TEST);
    // Geometry at exactly the depth already stored still passes, so a later draw covers an equal
    // earlier one.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
}

unsigned GlRenderer::Bind(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->width() == 0 || texture->height() == 0) return white_;
  // A new id gets an entry of width 0, which differs from the non-empty texture's size and sends
  // Upload down its full path.
  Resident& resident = textures_[texture->id()];
  if (!resident.name) {
    glGenTextures(1, &resident.name);
    resident.texture = texture;
  }
  glBindTexture(GL_TEXTURE_2D, resident.name);
  Upload(resident, *texture);
  // Must follow Upload, which may reset the wrap mode to clamping.
  if (resident.repeat != texture->repeat()) {
    const GLint wrap = texture->repeat() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    resident.repeat = texture->repeat();
  }
  return resident.name;
}

void GlRenderer::Upload(Resident& resident, Texture& texture) {
  const TextureFormat format = texture.format();
  if (resident.width != texture.width() || resident.height != texture.height() ||
      resident.format != format) {
    SetTextureParameters(format);
    glTexImage2D(GL_TEXTURE_2D, 0, InternalFormat(format), texture.width(), texture.height(), 0,
                 PixelFormat(format), GL_UNSIGNED_BYTE, texture.pixels().data());
    resident.width = texture.width();
    resident.height = texture.height();
    resident.format = format;
    // SetTextureParameters has just set clamping, so the record must say so; otherwise Bind would
    // skip restoring repeat after a resize.
    resident.repeat = false;
    // The whole image has been sent, so pending changes are dropped rather than uploaded again at
    // the next draw.
    texture.TakeDirty();
    return;
  }
  const TexelRect dirty = texture.TakeDirty();
  if (dirty.empty()) return;
  // The dirty part lies inside full-width rows. For a patch 4 texels wide in a 256-wide texture,
  // GL must step 256 texels between rows, not 4.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
  glTexSubImage2D(GL_TEXTURE_2D, 0, dirty.x0, dirty.y0, dirty.width(), dirty.height(),
                  PixelFormat(format), GL_UNSIGNED_BYTE,
                  texture.row(dirty.y0) + static_cast<size_t>(dirty.x0) * texture.bytesPerPixel());
  // Back to tightly packed rows, as the full uploads expect.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlRenderer::ForgetDeadTextures() {
  // The map holds weak pointers, so it never keeps a Texture alive; the GL copy outlasts its owner
  // until the next BeginFrame at most while frames keep running.
  std::erase_if(textures_, [](auto& entry) {
    if (!entry.second.texture.expired()) return false;
    glDeleteTextures(1, &entry.second.name);
    return true;
  });
}

std::shared_ptr<Texture> GlRenderer::ReadPixels() {
  // Both sizes are 0 until the first BeginFrame, so an earlier capture gives null.
  if (drawableWidth_ <= 0 || drawableHeight_ <= 0) return nullptr;
  auto image = std::make_shared<Texture>(drawableWidth_, drawableHeight_);
  std::vector<uint8_t> pixels(static_cast<size_t>(drawableWidth_) * drawableHeight_ * 4);
  glReadPixels(0, 0, drawableWidth_, drawableHeight_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
  // glReadPixels gives the bottom row first, as textures keep them.
  image->WriteRegion(0, 0, drawableWidth_, drawableHeight_, pixels.data(),
                     static_cast<std::ptrdiff_t>(drawableWidth_) * 4);
  return image;
}

}  // namespace engine
