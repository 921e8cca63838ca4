/*
 * Builds a shader program from one source file that holds both stages, told apart by a define. The
 * constructor expands includes, compiles the text twice, links, and then looks up the uniforms.
 * Errors at any step surface in the link status, and the log gets the messages of both stages and
 * the linker together.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <sstream>

#include "engine/render/embedded_shader.h"
#include "platform/log.h"

namespace bawl::gl {
namespace {

// The file's text, with each #include line replaced by the file that it names.
std::string Expand(const std::string& file) {
  constexpr std::string_view kInclude = "#include \"";
  const std::string_view source = EmbeddedShader(file);
  // A missing file becomes a compile error that names it, so it is reported like any other broken
  // shader.
  if (source.empty()) return "#error There is no shader " + file + "\n";
  std::string text;
  std::istringstream lines{std::string(source)};
  for (std::string line; std::getline(lines, line);) {
    // The name runs from the end of the prefix to the last quote: in #include "fog.glsl" that is 8
    // characters from position 10. Included files are expanded in turn, so they must not include
    // each other in a circle.
    text += line.starts_with(kInclude) ? Expand(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()))
                                       : line + "\n";
  }
  return text;
}

// Returns the compiler's messages.
std::string AttachStage(GLuint program, GLenum stage, const std::string& body) {
  // The version has to be the first line, so the caller's defines can only come after it.
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n#define {}\n{}",
                                       stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", body);
  const char* characters = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  std::array<char, 2048> messages{};
  glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion here, and goes once the constructor detaches
  // it.
  glDeleteShader(shader);
  return messages.data();
}

}  // namespace

Program::Program(const std::string& shader, const std::string& defines) : name_(glCreateProgram()) {
  // The defines come first, so that they also reach the included files.
  const std::string body = defines + Expand(shader + ".glsl");
  std::string messages = AttachStage(name_, GL_VERTEX_SHADER, body);
  messages += AttachStage(name_, GL_FRAGMENT_SHADER, body);
  glLinkProgram(name_);
  // A linked program needs its stages no more, and they would keep their compiled forms while attached.
  std::array<GLuint, 2> stages{};
  GLsizei attached = 0;
  glGetAttachedShaders(name_, stages.size(), &attached, stages.data());
  for (GLsizei i = 0; i < attached; ++i) glDetachShader(name_, stages[i]);
  GLint status = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &status);
  linked_ = status == GL_TRUE;
  if (linked_) {
    FindUniforms();
  } else {
    std::array<char, 2048> linker{};
    glGetProgramInfoLog(name_, linker.size(), nullptr, linker.data());
    log::Fault("Shader {} does not compile: {}{}", shader, messages, linker.data());
  }
}

Program::~Program() { glDeleteProgram(name_); }

void Program::FindUniforms() {
  const auto find = [this](const char* uniform) { return glGetUniformLocation(name_, uniform); };
  locations_ = {.worldToClip = find("uWorldToClip"),
                .eye = find("uEye"),
                .time = find("uTime"),
                .viewSize = find("uViewSize"),
                .toSun = find("uToSun"),
                .lightColor = find("uLightColor"),
                .worldToShadow = find("uWorldToShadow"),
                .shadowTexel = find("uShadowTexel"),
                .objectToWorld = find("uObjectToWorld"),
                .joints = find("uJoints"),
                .slotColor = find("uSlotColor"),
                .slotFinish = find("uSlotFinish")};
  // glUniform1i sets the program in use. The units stay set from then on, and a location of -1 is
  // ignored.
  Use();
  glUniform1i(find("uTexture"), kTextureUnit);
  glUniform1i(find("uShadowMap"), kShadowUnit);

  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    // Names must fit in 63 characters, or they are cut short and not found.
    std::array<char, 64> uniform{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, i, uniform.size(), nullptr, &length, &type, uniform.data());
    // A leading underscore marks the uniforms that are filled by name; the others have their
    // places above.
    if (uniform[0] == '_') properties_.push_back({uniform.data(), find(uniform.data()), type});
  }
}

}  // namespace bawl::gl
