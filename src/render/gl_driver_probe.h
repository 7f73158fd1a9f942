#pragma once
// TGLDriverProbe: the one place the platform check asks the driver what it
// offers: strings, integer limits, extensions and whether the entry points of
// a feature were found. The base asks GL and GLEW; a test derives from it and
// answers otherwise, so the fallbacks a real driver cannot be made to take
// (missing entry points, tiny textures, no blit) run too.
#include <string>

// The groups of entry points the check needs, each all or nothing.
enum class TGLEntryGroup : int {
    coreBuffers,     // generate, bind, data, delete buffer objects (GL 1.5)
    arbBuffers,      // the same from GL_ARB_vertex_buffer_object
    coreAttribs,     // vertex attribute pointer, enable and disable array (GL 2.0)
    arbAttribs,      // the same from GL_ARB_vertex_program
    coreShaders,     // the fourteen shader and program functions of GL 2.0
    arbShaders       // the eleven functions of GL_ARB_shader_objects
};

class TGLDriverProbe {
public:
    TGLDriverProbe() = default;
    TGLDriverProbe(const TGLDriverProbe&) = delete;
    TGLDriverProbe& operator=(const TGLDriverProbe&) = delete;
    virtual ~TGLDriverProbe() = default;

    // glGetString of the name (GL_VENDOR, GL_VERSION, ...); empty when GL
    // gives none.
    virtual std::string getString(unsigned name);
    // glGetIntegerv of the name; 0 when GL reports an error for it.
    virtual int getInteger(unsigned name);
    // Whether the driver offers the extension (GLEW's answer).
    virtual bool hasExtension(const char* name);
    // How many entry points of the group are there (not null).
    virtual int presentEntryPoints(TGLEntryGroup group);
    // Makes the group's ARB functions stand in for the core ones (buffers and
    // attribute arrays), for drivers below the version that has them.
    virtual void adoptARB(TGLEntryGroup group);

    // How many entry points the group has.
    static int entryPointCount(TGLEntryGroup group);
};
