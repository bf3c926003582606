#pragma once
// A linked GLSL ES 3.00 program. Uniforms whose names start with "_" are material
// properties: they are listed so that each draw can fill them from the renderer's
// property block, then the material, then the program's defaults.
#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace engine {

class GlProgram {
 public:
  // Compiles and links; throws std::runtime_error with the compiler's log on failure.
  GlProgram(const char* vertexSource, const char* fragmentSource, std::map<std::string, glm::vec4> defaults = {});
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const { glUseProgram(program_); }
  // The location of a uniform; -1 when the program has none of that name.
  GLint Location(const char* name) const { return glGetUniformLocation(program_, name); }
  // Sets every material-property uniform of the bound program.
  void ApplyProperties(const Material& material, const MaterialPropertyBlock* block) const;

 private:
  struct PropertyUniform {
    std::string name;
    GLint location = -1;
    GLenum type = GL_FLOAT;
    glm::vec4 fallback{0.0f};
  };
  void ListPropertyUniforms(const std::map<std::string, glm::vec4>& defaults);

  GLuint program_ = 0;
  std::vector<PropertyUniform> properties_;
};

}  // namespace engine
