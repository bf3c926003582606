/*
 * Compiles two shaders, links them, then asks GL which active uniforms are material properties and
 * remembers their location, type and fallback. ApplyProperties walks that list for a draw, so a
 * new property needs only a declaration in the shader, not code here. Failures throw from the
 * constructor after the GL objects made so far are deleted.
 */
#include "engine/render/gl_program.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace engine {
namespace {

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one character is kept, so data() points to real storage even when GL reports no log.
  std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  return log;
}

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    // The log has to be read before the shader is deleted.
    const std::string log = ShaderLog(shader);
    glDeleteShader(shader);
    throw std::runtime_error(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, std::map<std::string, glm::vec4> defaults) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  // A constructor that throws never runs its destructor, so the vertex shader is deleted here if
  // the fragment shader fails, and the program below if linking does.
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Deleting attached shaders only marks them; GL keeps them until the program itself goes.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
    glDeleteProgram(program_);
    throw std::runtime_error(std::string("shader link: ") + log);
  }
  ListPropertyUniforms(defaults);
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

void GlProgram::ListPropertyUniforms(const std::map<std::string, glm::vec4>& defaults) {
  GLint count = 0;
  glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[128] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
    // "_Color" as a vec4 or "_FillAmount" as a float is listed; "uTexture" is not. Uniforms the
    // shader does not use are inactive and do not appear at all.
    if (name[0] != '_' || (type != GL_FLOAT && type != GL_FLOAT_VEC4)) continue;
    const auto fallback = defaults.find(name);
    properties_.push_back(
        {name, Location(name), type, fallback == defaults.end() ? glm::vec4(0.0f) : fallback->second});
  }
}

// The program must be in use. Each listed uniform is written on every call, so no value lingers
// from the previous draw.
void GlProgram::ApplyProperties(const Material& material, const MaterialPropertyBlock* block) const {
  for (const PropertyUniform& property : properties_) {
    const glm::vec4 v = FindProperty(material, block, property.name).value_or(property.fallback);
    // Values travel as vec4; a float uniform takes the x component.
    if (property.type == GL_FLOAT) glUniform1f(property.location, v.x);
    else glUniform4fv(property.location, 1, glm::value_ptr(v));
  }
}

}  // namespace engine
