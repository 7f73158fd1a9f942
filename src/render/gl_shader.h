#pragma once
// TGLShader: one GL shader object, made with the GL 2.0 functions or, on older
// drivers, with the ARB shader-object functions. Shader objects live only
// while a program is being built.
#include <cstdint>

class TGLShaderProgram;
class TLogContext;

// The stages a shader can be made for.
enum TGLShaderKind : int {
    skVertexShader = 0,
    skGeometryShader = 1,
    skFragmentShader = 2,
    skShaderKindCount = 3
};

class TGLShader {
public:
    // The most of a driver's compile or link report that is logged.
    static constexpr int infoLogSize = 1024;

    TGLShader() = default;
    // Deletes the shader object when one is left.
    ~TGLShader();
    TGLShader(const TGLShader&) = delete;
    TGLShader& operator=(const TGLShader&) = delete;

    // Makes a shader object of the kind with the chosen function set; the name
    // stays 0 for an unknown kind or a driver without the functions.
    void create(bool core, int kind);
    // Deletes the shader object when there is one; the name becomes 0.
    void destroy();
    // Hands the texts to the driver as the shader's source, one string each.
    void setSource(const char* const* texts, int count);
    // Compiles the source; false without a shader or when the driver refuses
    // it, with the driver's report in the log under the label.
    bool compile(TLogContext* log, const char* label);
    // Attaches the shader to the program's name.
    void attach(const TGLShaderProgram& program);

    bool useCore = false;
    uint32_t name = 0;
};
