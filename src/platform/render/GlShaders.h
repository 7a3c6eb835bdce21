#pragma once

// GLSL 3.30 sources of the renderer's programs: the scene's meshes and sky, the upscale of a
// scaled scene pass, and the interface.
namespace br::GlShaders {

inline constexpr const char* MeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aWorld;
uniform mat4 uViewProjection;
uniform vec2 uUvOffset;
uniform vec2 uUvScale;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = aWorld * vec4(aPosition, 1.0);
    // Inverse transpose keeps normals upright under non-uniform scale.
    vNormal = transpose(inverse(mat3(aWorld))) * aNormal;
    vUv = aUv * uUvScale + uUvOffset;
    vColor = aColor;
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* MeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uMainTex;
uniform int uTextured;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    // Untextured materials skip the sampler, the dearest part of a software rasteriser.
    vec4 base = uColor * vColor;
    if (uTextured != 0) base *= texture(uMainTex, vUv);
    vec3 shaded = base.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDir), 0.0);
        // Ambient a little brighter from above than from below.
        float hemisphere = 0.8 + 0.2 * n.y;
        shaded = base.rgb * (uAmbient * hemisphere + uLightColor * diffuse);
    }
    shaded += uEmission;
    float distance = length(vWorld - uCameraPos);
    float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(shaded, uFogColor, fog), base.a);
}
)";

// The same look lit per vertex: light and tint are worked out at the corners, which matches
// per-pixel lighting on flat faces, and only the texture and fog are left per fragment. For
// software rasterisers, where every interpolated value and fragment instruction costs.
inline constexpr const char* MeshVertexLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aWorld;
uniform mat4 uViewProjection;
uniform vec2 uUvOffset;
uniform vec2 uUvScale;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uUnlit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
out vec4 vTint;
out vec2 vUv;
out vec3 vView;
void main() {
    vec4 world = aWorld * vec4(aPosition, 1.0);
    vec4 base = uColor * aColor;
    vec3 light = vec3(1.0);
    if (uUnlit == 0) {
        vec3 n = normalize(transpose(inverse(mat3(aWorld))) * aNormal);
        float diffuse = max(dot(n, -uLightDir), 0.0);
        light = uAmbient * (0.8 + 0.2 * n.y) + uLightColor * diffuse;
    }
    vTint = vec4(base.rgb * light, base.a);
    vUv = aUv * uUvScale + uUvOffset;
    vView = world.xyz - uCameraPos;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* MeshVertexLitFragment = R"(#version 330 core
in vec4 vTint;
in vec2 vUv;
in vec3 vView;
uniform sampler2D uMainTex;
uniform int uTextured;
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 shaded = vTint;
    if (uTextured != 0) shaded *= texture(uMainTex, vUv);
    float fog = clamp((length(vView) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001),
                      0.0, 1.0);
    fragColor = vec4(mix(shaded.rgb + uEmission, uFogColor, fog), shaded.a);
}
)";

// One triangle over the whole screen at the far plane, drawn after the meshes so only the
// pixels they left uncovered are shaded. The view ray is linear across the screen, so it is
// worked out per corner and interpolated.
inline constexpr const char* SkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 ndc = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

inline constexpr const char* SkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vRay);
    vec3 colour = dir.y >= 0.0 ? mix(uHorizon, uTop, sqrt(dir.y))
                               : mix(uHorizon, uGround, sqrt(-dir.y));
    float sun = max(dot(dir, uSunDir), 0.0);
    float sun4 = sun * sun * sun * sun;
    float sun16 = sun4 * sun4 * sun4 * sun4;
    colour += uSunColor * (step(0.9995, sun) * 0.9 + sun16 * 0.12);
    fragColor = vec4(colour, 1.0);
}
)";

// The scaled scene stretched over the whole target with linear filtering.
inline constexpr const char* UpscaleVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* UpscaleFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uScene, vUv).rgb, 1.0);
}
)";

// The interface: coloured, textured triangles in target pixels.
inline constexpr const char* UiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uTarget;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* UiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace br::GlShaders
