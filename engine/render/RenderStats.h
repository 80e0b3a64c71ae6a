#pragma once
/// What the renderer did in its last frame; tests and benchmarks read it.
struct RenderStats {
    /// Every glDraw* call of the frame: shadow, scene, effects and UI passes.
    int drawCalls = 0;
    /// Scene draw calls of meshes (each batch is one instanced draw).
    int meshBatches = 0;
    /// Mesh renderers drawn, summed over cameras.
    int meshesDrawn = 0;
    /// Mesh renderers drawn into the shadow map.
    int shadowCasters = 0;
    int triangles = 0;
    int particles = 0;
    int trailSegments = 0;
    /// UI rectangles and glyphs.
    int uiQuads = 0;

    static RenderStats& lastFrame() {
        static RenderStats stats;
        return stats;
    }
};
