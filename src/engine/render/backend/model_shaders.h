/*
 * Lights instanced models in GLSL: the vertex stage places a mesh by its instance's matrix and
 * hands down normal, half vector, colour and finish, and the fragment stage turns these into one
 * premultiplied colour. Neither string has a version line or defines of its own, so these have to
 * go in front before compiling. The outputs of the one must keep the names and types that the
 * other reads.
 */
#pragma once

/// The shaders of models, compiled with TEXTURED and LAMPS only where those are needed.
namespace thistlecap::model_shaders {

// The matrix takes up locations 4 to 7, one for a column, so modelColor starts at 8. Under a
// mirroring matrix the cofactors flip the normal, and the sign of the determinant turns it back.
inline constexpr const char* vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat4 toWorld;
layout(location = 8) in vec4 modelColor;
layout(location = 9) in vec3 glossGlowLayer;
layout(location = 10) in vec4 pictureArea;
uniform mat4 toClip;
uniform vec4 eye; // With w = 0, the direction in which it lies.
uniform vec3 toSun;
out vec3 place;
out vec3 normal;
out vec3 halfway;
out vec4 color;
out vec2 uv;
flat out vec3 finish;

void main() {
    place = (toWorld * vec4(position, 1.0)).xyz;
    gl_Position = toClip * vec4(place, 1.0);
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    // Unlike an inverse, the cofactors also serve a model that is scaled flat.
    vec3 turned = mat3(cross(y, z), cross(z, x), cross(x, y)) * vertexNormal;
    normal = turned * inversesqrt(max(dot(turned, turned), 1e-30)) * (dot(cross(x, y), z) < 0.0 ? -1.0 : 1.0);
    halfway = normalize(normalize(eye.xyz - place * eye.w) + toSun);
    color = vertexColor * modelColor;
    uv = pictureArea.xy + vertexUv * pictureArea.zw;
    finish = glossGlowLayer;
})";

// Sunlight begins at a dot product of about -0.47, is 0.34 at 0 and full from about 0.92. A lamp
// at half its range has strength 0.5, squared to 0.25. The atlas's colours are added without their
// alpha, so they must come premultiplied.
inline constexpr const char* fragment = R"(
in vec3 normal;
in vec3 halfway;
in vec4 color;
flat in vec3 finish;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 ambient;
#ifdef TEXTURED
in vec2 uv;
uniform sampler2DArray atlas;
#endif
#ifdef LAMPS
in vec3 place;
uniform vec4 lampPlaces[4]; // With the reciprocal of their range.
uniform vec3 lampColors[4];
#endif
out vec4 result;

void main() {
    vec3 facing = normal * inversesqrt(max(dot(normal, normal), 1e-12));
    vec3 surface = color.rgb;
#ifdef TEXTURED
    vec4 print = texture(atlas, vec3(uv, finish.z));
    surface = surface * (1.0 - print.a) + print.rgb;
#endif
    // The light wraps a little round the shaded side, which keeps toys soft.
    vec3 light = ambient + sunColor * clamp(dot(facing, toSun) * 0.72 + 0.34, 0.0, 1.0);
#ifdef LAMPS
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - place;
        float range = max(length(toLamp), 1e-6);
        float strength = max(1.0 - range * lampPlaces[i].w, 0.0);
        light += lampColors[i] * strength * strength * max(dot(facing, toLamp) / range * 0.7 + 0.3, 0.0);
    }
#endif
    float glint = smoothstep(0.955, 1.0, dot(facing, normalize(halfway)));
    vec3 lit = min(surface * mix(light, vec3(1.0), finish.y), 1.0);
    result = vec4(mix(lit, vec3(1.0), glint * glint * finish.x), 1.0) * color.a;
})";

} // namespace thistlecap::model_shaders
