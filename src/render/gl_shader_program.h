#pragma once
// TGLShaderProgram: one GL program object, made with the GL 2.0 functions or
// the ARB shader-object functions. The kinds of program say in init how they
// are built; the vertex attributes they read are switched on while the
// program is in use.
#include <cstdint>
#include <initializer_list>
#include <vector>

class TLogContext;

// One stage of a program whose source is a file of the resources folder.
struct TShaderStageSource {
    int kind;               // a TGLShaderKind
    const char* fileName;
    const char* label;      // what the driver's report on its compile is logged under
};

class TGLShaderProgram {
public:
    // Makes the program object with the chosen function set; the name stays 0
    // when the driver has no such functions or gives none.
    explicit TGLShaderProgram(bool core);
    // Deletes the program object.
    virtual ~TGLShaderProgram();
    TGLShaderProgram(const TGLShaderProgram&) = delete;
    TGLShaderProgram& operator=(const TGLShaderProgram&) = delete;

    // Builds the program; the result is also kept in `ready`.
    virtual bool init() = 0;

    // Links the attached shaders; false without a program or when the driver
    // refuses, with the driver's report in the log.
    bool link(TLogContext* log);
    // Switches on the arrays of the program's vertex attributes that are not on
    // yet (the render manager keeps track) and makes the program current.
    void use();
    // Makes no program current and switches the program's attribute arrays off.
    void unuse();

    bool useCore = false;
    bool ready = false;
    uint32_t name = 0;

protected:
    // Builds the program inside a log section of the title and keeps the
    // result in `ready`; a failed build ends the section with the line that
    // says what goes without it.
    bool initInSection(const char* title, const char* withoutIt);
    // The steps of the build, reporting into the section.
    virtual bool build(TLogContext* log) = 0;
    // Makes a shader of each stage from its file, compiles them and links
    // them into the program; false, with the reason logged, at the first step
    // that fails. The shader objects go on return: the linked program keeps
    // their code.
    bool buildFromFiles(TLogContext* log, std::initializer_list<TShaderStageSource> stages);
    // The location of a vertex attribute the driver gave after linking, -1 for
    // none; a found location is registered with the render manager and taken
    // into the arrays use and unuse switch.
    int findAttribute(const char* attribute);

private:
    std::vector<int> usedAttribs;   // locations whose arrays use switches on
};
