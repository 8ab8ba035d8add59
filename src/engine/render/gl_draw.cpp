/*
 * Turns frame and draw descriptions into OpenGL uniforms, state and draw calls. SetFrameUniforms
 * makes the program current and loads what one camera's draws share; Draw never binds a program
 * itself, so it must follow with the same program. Draw sets its depth, cull and blend state
 * afresh and restores nothing, so that state carries over to whatever is drawn next.
 */
#include "engine/render/gl_draw.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

void SetFrameUniforms(const Program& p, const FrameUniforms& f) {
    const FrameLights& L = *f.lights;
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(f.viewProj));
    glUniform3fv(p.sunDirection, 1, glm::value_ptr(L.sunDirection));
    glUniform3fv(p.sunColor, 1, glm::value_ptr(L.sunColor));
    glUniform3fv(p.sky, 1, glm::value_ptr(L.sky));
    glUniform3fv(p.ground, 1, glm::value_ptr(L.ground));
    glUniform3fv(p.cameraPosition, 1, glm::value_ptr(f.eye));
    glUniform3fv(p.rimColor, 1, glm::value_ptr(f.rimColor));
    glUniform1i(p.pointCount, L.pointCount);
    glUniform4fv(p.pointPosition, kMaxPointLights, glm::value_ptr(L.pointPosition[0]));
    glUniform3fv(p.pointColor, kMaxPointLights, glm::value_ptr(L.pointColor[0]));
    glUniform3fv(p.fogColor, 1, glm::value_ptr(f.fogColor));
    glUniform2f(p.fogRange, f.fogRange.x, f.fogRange.y);
    glUniform1i(p.texture, 0);
}

int Draw(const Program& p, const DrawCall& c) {
    const Material& m = *c.material;
    glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(c.model));
    // The inverse transpose keeps normals square to the surface under uneven scale: with scale (2,
    // 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched edge
    // (2, -1, 0).
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(c.model)));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(p.uvTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
    glm::vec4 colour = m.color;
    colour.w *= m.AlphaAmount();
    glUniform4fv(p.color, 1, glm::value_ptr(colour));
    glUniform1f(p.rim, c.rim);
    if (c.bones) {
        glUniform1i(p.influences, c.mesh->influences);
        // glBindBufferBase also binds the buffer to the plain GL_UNIFORM_BUFFER target, which is
        // where glBufferSubData writes; the buffer must already have room for the whole palette.
        glBindBufferBase(GL_UNIFORM_BUFFER, kBoneBlockBinding, c.boneBuffer);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(c.bones->size() * sizeof(glm::mat4)),
                        c.bones->data());
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, c.texture);

    if (m.depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
    if (m.cull == CullMode::Back && c.mayCull) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(c.mirrored ? GL_CW : GL_CCW);
    } else {
        glDisable(GL_CULL_FACE);
    }
    switch (m.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha has factors of its own so that coverage builds up: 0.5 over 0.5 gives 0.5 +
            // 0.5 * 0.5 = 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
    auto [first, whole] = c.mesh->ranges[c.subMesh];
    // Clamping skip first keeps the unsigned subtraction from wrapping. Of 36 indices, skip 30
    // with a limit of 12 draws 6, two triangles; skip 40 becomes 36 and draws none.
    const uint32_t skip = std::min(whole, c.skip);
    const uint32_t count = std::min(whole - skip, c.indices);
    first += skip;
    glBindVertexArray(c.mesh->vao);
    const size_t indexSize = c.mesh->indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), c.mesh->indexType,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * indexSize));
    return static_cast<int>(count / 3);
}

}  // namespace engine::gl
