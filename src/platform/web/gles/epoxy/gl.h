// The browser's GL is WebGL 2, which is OpenGL ES 3.0 with nothing to load at run time: the
// renderer's GL header resolves here, to emscripten's ES 3 declarations, instead of to the
// desktop's function loader. Where WebGL 2 is narrower than ES 3, the few calls the renderer
// makes are given their nearest WebGL form here, so the renderer itself stays one code.
#pragma once

#include <GLES3/gl3.h>

#include <cstdio>

// The context's version as the loader would give it (major * 10 + minor), read from the string
// the context itself reports ("OpenGL ES 3.0 (WebGL 2.0 ...)").
inline int epoxy_gl_version() {
    const char* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    if (!text || std::sscanf(text, "OpenGL ES %d.%d", &major, &minor) != 2) return 0;
    return major * 10 + minor;
}

// Emscripten maps a buffer into a scratch block and copies exactly the mapped range back at the
// unmap; it takes only the write-and-invalidate form, which for such a copy means the same as
// any other write-only mapping.
inline void* WebMapBufferRange(GLenum target, GLintptr offset, GLsizeiptr length,
                               GLbitfield access) {
    if (access & GL_MAP_READ_BIT) return nullptr;
    return glMapBufferRange(target, offset, length,
                            GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
}
#define glMapBufferRange WebMapBufferRange

// A browser never lets the page's thread wait for the GPU (its longest allowed wait is zero):
// the browser paces the frames itself, so a wait becomes a look.
inline GLenum WebClientWaitSync(GLsync sync, GLbitfield flags, GLuint64) {
    return glClientWaitSync(sync, flags, 0);
}
#define glClientWaitSync WebClientWaitSync
